// The scene effects drawn with the lent effect pictures: clouds, flying
// birds, falling leaves, twinkling stars, glints on water, a rising or
// setting sun or moon, swimming fish and waves.  Each is ORed into the
// frame over the background (black parts of a picture leave the frame as
// it is).  Their particles are made when a picture background loads; most
// of them move every frame, the clouds every 10th and the fish every 5th
// of the counted frames.
#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "runtime/runtime_object.h"
#include "runtime/runtime_state.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Turns the word in BkEffect into moving pictures over the frame. A table row gives the effect and
// its first picture; SetUpPictureParticles then fills the shared SceneParticles list, and
// PaintPictureEffect draws the particles and moves them on for the next frame. A and B of a
// particle mean something different for each effect, so the set-up has to run again when the word
// changes, before the next painting. The waves alone use no particles. The Picture values index
// EffectPictures, so their order must match the table of lent pictures.
enum Picture {
  kCloud = 0, kBirdRaised, kBirdLevel, kLeaf1, kLeaf2, kLeaf3, kSparkle, kMoon, kSun, kFish,
  kGlint, kRipple
};

enum class Effect { kNone, kClouds, kCloudSheet, kBirds, kLeaves, kStars, kGlints, kRise, kSet, kFish, kWaves };

struct TEffectWord {
  const char* word;
  Effect effect;
  int count;    // particles of a fixed count (birds, fish)
  Picture picture;  // the sun or the moon
};

// For birds and leaves the picture is the first of a consecutive run, which PaintPictureEffect
// checks up to kBirdLevel or kLeaf3.
const TEffectWord kWords[] = {
    {"云朵", Effect::kClouds, 3, kCloud},      {"一片云", Effect::kCloudSheet, 0, kCloud},
    {"单飞鸟", Effect::kBirds, 1, kBirdRaised}, {"双飞鸟", Effect::kBirds, 2, kBirdRaised},
    {"落叶", Effect::kLeaves, 0, kLeaf1},      {"星星闪烁", Effect::kStars, 0, kSparkle},
    {"波光点点", Effect::kGlints, 0, kGlint},  {"太阳升", Effect::kRise, 1, kSun},
    {"月亮升", Effect::kRise, 1, kMoon},       {"太阳落", Effect::kSet, 1, kSun},
    {"月亮落", Effect::kSet, 1, kMoon},        {"一条鱼", Effect::kFish, 1, kFish},
    {"两条鱼", Effect::kFish, 2, kFish},       {"波浪", Effect::kWaves, 0, kRipple},
};

// The match is exact, on GBK bytes. The result points into the static table, and null means that
// the word belongs to no picture effect.
const TEffectWord* FindEffect(std::string_view word) {
  for (const TEffectWord& w : kWords)
    if (word == platform::Utf8ToGbk(w.word)) return &w;
  return nullptr;
}

// Draws with OR and returns to plain copying.
class TOrDrawing {
 public:
  explicit TOrDrawing(TCanvas& c) : c_(c) { c_.CopyMode = platform::cmSrcPaint; }
  // Sets plain copying whatever mode was in force before, so that the page's layers painted later
  // are not ORed too.
  ~TOrDrawing() { c_.CopyMode = platform::cmSrcCopy; }
  void Draw(int x, int y, const platform::TBitmap& p) { c_.Draw(x, y, p); }
  void Stretch(int l, int t, int r, int b, const platform::TBitmap& p) { c_.StretchDraw({l, t, r, b}, p); }

 private:
  TCanvas& c_;
};

}  // namespace

// For a word that is not in the table the particles stay as they were.
void TXK::SetUpPictureParticles() {
  const TEffectWord* e = FindEffect(BkEffect);
  if (e == nullptr) return;
  platform::RandomSource& r = Random();
  const int W = PaperWidth, H = PaperHeight;
  std::vector<TSceneParticle>& ps = SceneParticles();
  // A growing array keeps its old particles and zero-fills the new ones.
  const auto size = [&ps](int n) { ps.resize(static_cast<size_t>(std::max(0, n))); };
  // B keeps the drawn width, and 0.39 is the cloud picture's 38 / 97 proportion; the painter uses
  // the same factor. With s = 200 the height is 78, so the corner lies 100 left of the centre and
  // 39 above it.
  const auto cloud = [&r](TSceneParticle& p, int cx, int cy, int base) {
    const int s = base + r.Random(250);
    p.X = cx - s / 2;
    p.Y = cy - static_cast<int>(std::floor(s * 0.39)) / 2;
    p.A = 0;
    p.B = s;
  };
  switch (e->effect) {
    case Effect::kClouds: {
      size(3);
      run_.SceneEffectFrame = 0;
      // Three centres for the three particles; another number of clouds needs changes here, in
      // size and in the loop. The height on the page follows from the paper's width: W = 800 gives
      // the centres 200, 400 and 600 at about y = 133.
      const int centres[] = {W / 4, W / 2, 3 * W / 4};
      for (int i = 0; i < 3; ++i) {
        const int cx = centres[i] + 20 - r.Random(40);
        const int cy = W / 6 + 10 - r.Random(20);
        cloud(ps[i], cx, cy, 100);
      }
      break;
    }
    case Effect::kCloudSheet: {
      // Rounds up, so that the columns span the full width: W = 800 gives 6 columns. The rows
      // cover a depth of W / 3: 266 / 60 rounds up to 5, which makes 30 clouds.
      const int cols = (W + 149) / 150;
      const int rows = static_cast<int>(std::ceil((W / 3) / 60.0));
      size(cols * rows);
      run_.SceneEffectFrame = 0;
      for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
          const int cx = col * 150 + 40 - r.Random(80);
          const int cy = row * 60 + 10 - r.Random(20);
          cloud(ps[static_cast<size_t>(row * cols + col)], cx, cy, 97);
        }
      break;
    }
    case Effect::kBirds:
    case Effect::kFish:
      size(e->count);
      for (TSceneParticle& p : ps) {
        p.X = W / 2 + 20 - r.Random(40);
        if (e->effect == Effect::kBirds) {
          p.Y = W / 6 + 10 - r.Random(20);
          // Starts with raised wings. The reset is needed because a particle kept from an earlier
          // effect may hold any A.
          p.A = 0;
        } else {
          p.Y = H - 30 - r.Random(30);
        }
      }
      break;
    case Effect::kLeaves:
      size(10 + r.Random(12));
      for (TSceneParticle& p : ps) {
        p.X = r.Random(W);
        p.Y = r.Random(H);
        p.A = r.Random(3);
      }
      break;
    case Effect::kStars:
    case Effect::kGlints:
      size(10 + r.Random(12));
      for (TSceneParticle& p : ps) {
        p.X = r.Random(W);
        // Stars fill the upper third of the paper, glints the lower third.
        p.Y = e->effect == Effect::kStars ? r.Random(H / 3) : H - r.Random(H / 3);
        // A is the mark's size, the height of a star or the width of a glint. B is its starting
        // place in the blink cycle, random so that the marks do not blink together.
        p.A = 2 + r.Random(18);
        p.B = r.Random(20);
      }
      break;
    case Effect::kRise:
      size(1);
      ps[0].X = W / 2;
      ps[0].Y = H / 2;
      break;
    case Effect::kSet:
      size(1);
      ps[0].X = W / 2;
      ps[0].Y = 0;
      // Without this, a first particle kept from a finished sunset would still have A = 1 and the
      // new one would never be drawn.
      ps[0].A = 0;
      break;
    default:
      break;
  }
}

// Returns true for each word in the table, even when a picture is lacking and nothing is drawn;
// false lets PaintSceneEffects go on to the flash.
bool TXK::PaintPictureEffect(platform::TBitmap& frame) {
  const TEffectWord* e = FindEffect(BkEffect);
  if (e == nullptr) return false;
  const bool counted = e->effect != Effect::kBirds && e->effect != Effect::kLeaves;
  const auto picture = [this](int i) { return EffectPictures[static_cast<size_t>(i)]; };
  // Every picture the effect draws must have been lent.
  const int first = e->picture;
  // Birds check pictures 1 and 2, leaves 3 to 5, the others just their own. The cases below
  // dereference the pictures without testing them again.
  const int last = e->effect == Effect::kBirds ? kBirdLevel : e->effect == Effect::kLeaves ? kLeaf3 : first;
  for (int i = first; i <= last; ++i)
    if (picture(i) == nullptr || picture(i)->Empty()) return true;
  platform::RandomSource& r = Random();
  const int W = PaperWidth, H = PaperHeight;
  const int frame_no = run_.SceneEffectFrame;
  TOrDrawing draw(*frame.Canvas);
  int nx = 0, ny = 0;
  // Only proposes a place in nx and ny. The cases accept each axis by itself, so a mark stopped at
  // the side can still move up or down.
  const auto jitter = [&](const TSceneParticle& p) {
    nx = p.X + 3 - r.Random(6);
    ny = p.Y + 3 - r.Random(6);
  };
  switch (e->effect) {
    case Effect::kBirds: {
      const platform::TBitmap& bird = *picture(kBirdRaised);
      for (TSceneParticle& p : SceneParticles()) {
        draw.Draw(p.X, p.Y, *picture(p.A == 0 ? kBirdRaised : kBirdLevel));
        p.A = p.A == 0 ? 1 : 0;  // the wings beat every frame
        jitter(p);
        if (nx > 0 && nx + bird.Width() < W) p.X = nx;
        if (ny > 0 && ny + bird.Height() < H / 3) p.Y = ny;  // birds keep to the upper third
      }
      break;
    }
    case Effect::kLeaves:
      for (TSceneParticle& p : SceneParticles()) {
        const platform::TBitmap& leaf = *picture(p.A == 1 ? kLeaf2 : p.A == 2 ? kLeaf3 : kLeaf1);
        draw.Draw(p.X, p.Y, leaf);
        jitter(p);
        if (nx > 0 && nx + leaf.Width() < W) p.X = nx;
        p.Y += r.Random(6);
        if (p.Y > H) p.Y = 0;  // the leaf starts again at the top
      }
      break;
    case Effect::kClouds:
    case Effect::kCloudSheet: {
      const platform::TBitmap& cloud = *picture(kCloud);
      for (TSceneParticle& p : SceneParticles()) {
        draw.Stretch(p.X, p.Y, p.X + p.B, p.Y + static_cast<int>(std::floor(p.B * 0.39)), cloud);
        // Drawn every frame but moved only when the count divides by 10; frame_no is 0 after the
        // set-up, so the first painting already moves them.
        if (frame_no % 10 != 0) continue;
        jitter(p);
        // The limits use the unstretched picture, so a wide cloud may hang over the right edge.
        // One starting at X = -60 keeps its X, since a step adds at most 3.
        if (nx > 0 && nx + cloud.Width() < W) p.X = nx;
        if (ny > 0 && ny + cloud.Height() < H / 3) p.Y = ny;
      }
      break;
    }
    case Effect::kFish: {
      const platform::TBitmap& fish = *picture(kFish);
      for (TSceneParticle& p : SceneParticles()) {
        draw.Draw(p.X, p.Y, fish);
        if (frame_no % 5 != 0) continue;
        jitter(p);
        if (nx > 0 && nx + fish.Width() < W) p.X = nx;
        if (ny > H / 2 && ny + fish.Height() < H) p.Y = ny;
      }
      break;
    }
    case Effect::kRise: {
      const platform::TBitmap& body = *picture(e->picture);
      for (TSceneParticle& p : SceneParticles()) {
        draw.Draw(p.X, p.Y, body);
        if (p.Y - 1 + body.Height() <= H) --p.Y;
      }
      break;
    }
    case Effect::kSet: {
      const platform::TBitmap& body = *picture(e->picture);
      for (TSceneParticle& p : SceneParticles()) {
        if (p.A == 1) continue;  // set below the horizon for good
        draw.Draw(p.X, p.Y, body);
        // With H = 600 and a body 39 high, the last drawing is at Y = 261, where the next step
        // would pass the middle at 300.
        if (p.Y + 1 + body.Height() > H / 2) p.A = 1;
        else ++p.Y;
      }
      break;
    }
    case Effect::kStars:
    case Effect::kGlints: {
      const platform::TBitmap& mark = *picture(e->picture);
      const bool stars = e->effect == Effect::kStars;
      for (TSceneParticle& p : SceneParticles()) {
        const int phase = p.B % 20;
        // Counts before the hidden phase is skipped; otherwise a mark would stay hidden for good.
        // One starting at 7 shows for three frames, hides for ten, then shows for ten.
        ++p.B;
        if (phase >= 10) continue;  // ten frames shown, ten hidden
        // The other side follows the picture's proportions and is at least 1: A = 16 gives a star
        // 13 wide or a glint 9 high.
        if (stars)
          draw.Stretch(p.X, p.Y, p.X + std::max(1, p.A * mark.Width() / mark.Height()), p.Y + p.A, mark);
        else
          draw.Stretch(p.X, p.Y, p.X + p.A, p.Y + std::max(1, p.A * mark.Height() / mark.Width()), mark);
      }
      break;
    }
    case Effect::kWaves: {
      const platform::TBitmap& ripple = *picture(kRipple);
      // With H = 600 the waves fill about y = 400 to 600, one ripple per 40 by 40 cell. Places and
      // widths are drawn anew every frame, so nothing needs setting up.
      const int band = H / 3, base = H - band;
      for (int i = 0; i <= W / 40; ++i)
        for (int j = 0; j <= band / 40; ++j) {
          const int x = i * 40 + 20 - r.Random(40);
          const int y = base + j * 40 + 20 - r.Random(40);
          const int w = 10 + r.Random(30);
          draw.Stretch(x, y, x + w, y + w / 2, ripple);
        }
      break;
    }
    default:
      break;
  }
  // One step per painting, not per particle. The flash counts with the same field.
  if (counted) ++run_.SceneEffectFrame;
  return true;
}

}  // namespace hlxk
