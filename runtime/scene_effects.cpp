// Weather and scenery over the background picture: rain, snow, darkening,
// brightening, drifting bubbles and the flash (and, through
// scene_picture_effects.cpp, the effects drawn with pictures), painted into
// the frame being composed after the background and before the page's
// layers.  Bubbles keep
// their particles from frame to frame (set up when a picture background is
// loaded); rain and snow are new random marks every frame.
#include <algorithm>
#include <vector>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "runtime/runtime_object.h"
#include "runtime/runtime_state.h"
#include "shapes/pixel_effects.h"

namespace hlxk {

using namespace hlxk::literals;

std::vector<TSceneParticle>& SceneParticles() {
  static std::vector<TSceneParticle> particles;
  return particles;
}

namespace {

bool IsBubbleEffect(std::string_view e) {
  return e == "气泡漂移"_gbk || e == "气泡上升"_gbk || e == "气泡下降"_gbk;
}

// Grid cell d and largest mark c of the rain and snow words; false for
// other words.
bool WeatherGrid(std::string_view e, bool& snow, int& d, int& c) {
  struct TRow {
    const char* word;
    bool snow;
    int d, c;
  };
  static const TRow kRows[] = {{"下大雨", false, 20, 20}, {"下中雨", false, 40, 10},
                               {"下小雨", false, 60, 5},  {"下大雪", true, 40, 8},
                               {"下中雪", true, 60, 6},   {"下小雪", true, 80, 4}};
  for (const TRow& row : kRows) {
    if (e != platform::Utf8ToGbk(row.word)) continue;
    snow = row.snow;
    d = row.d;
    c = row.c;
    return true;
  }
  return false;
}

// Every pixel inside any of the ellipses moves the percentage toward white.
void LightenEllipses(platform::TBitmap& frame, const std::vector<TSceneParticle>& bubbles,
                     double percent) {
  const int w = frame.Width(), h = frame.Height();
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = frame.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      bool inside = false;
      for (const TSceneParticle& b : bubbles) {
        if (b.A <= 0 || b.B <= 0) continue;
        const double dx = static_cast<double>(x - b.X) / b.A;
        const double dy = static_cast<double>(y - b.Y) / b.B;
        if (dx * dx + dy * dy <= 1.0) {
          inside = true;
          break;
        }
      }
      if (!inside) continue;
      for (int k = 0; k < 3; ++k) {
        std::uint8_t& c = row[x * platform::TBitmap::kBytesPerPixel + k];
        c = static_cast<std::uint8_t>(std::min(255, static_cast<int>(c + percent / 100 * (255 - c))));
      }
    }
  }
}

}  // namespace

void TXK::SetUpSceneParticles() {
  if (!IsBubbleEffect(BkEffect)) {
    SetUpPictureParticles();
    return;
  }
  platform::RandomSource& r = Random();
  const int W = PaperWidth, H = PaperHeight;
  std::vector<TSceneParticle>& particles = SceneParticles();
  particles.resize(static_cast<size_t>(10 + r.Random(6)));
  for (TSceneParticle& p : particles) {
    p.X = r.Random(W);
    p.Y = r.Random(H);
    p.A = 2 + r.Random(30);
    p.B = 2 + r.Random(30);
  }
}

void TXK::PaintSceneEffects(platform::TBitmap& frame) {
  PaintBackgroundStep(frame);
  const AnsiString& e = BkEffect;
  if (e.empty()) return;
  platform::RandomSource& r = Random();
  const int W = PaperWidth, H = PaperHeight;
  TCanvas& c = *frame.Canvas;
  bool snow = false;
  int d = 0, longest = 0;
  if (WeatherGrid(e, snow, d, longest)) {
    if (BkPaused) return;
    c.Pen->Color = clWhite;
    c.Pen->Width = 1;
    for (int i = 0; i <= W / d; ++i)
      for (int j = 0; j <= H / d; ++j) {
        const int x = i * d + d / 2 - r.Random(d);
        const int y = j * d + d / 2 - r.Random(d);
        const int len = r.Random(longest);
        if (len <= 0) continue;
        if (snow) {
          c.Ellipse(x - len, y - len, x, y);
        } else {
          c.MoveTo(x, y);
          c.LineTo(x, y + len);
        }
      }
    return;
  }
  if (e == "变暗"_gbk || e == "变亮"_gbk) {
    if (BkPaused) return;
    const double p = BkZoomDir;
    const double f = (1 + 0.1 * BackgroundStep(BkSpeed)) * p;
    if (e == "变暗"_gbk) DarkenBitmap(frame, f);
    else LightenBitmap(frame, f);
    if (p <= 50) BkZoomDir = f;
    return;
  }
  if (IsBubbleEffect(e)) {
    std::vector<TSceneParticle>& bubbles = SceneParticles();
    LightenEllipses(frame, bubbles, 20);
    for (TSceneParticle& b : bubbles) {
      const int nx = b.X + 3 - r.Random(6);
      if (nx > 0 && nx + b.A < W) b.X = nx;
      if (e == "气泡上升"_gbk) {
        // A bubble that leaves the paper at the top comes back from the
        // bottom.
        b.Y -= r.Random(6);
        if (b.Y + b.B < 0) b.Y = H + b.B;
      } else if (e == "气泡下降"_gbk) {
        b.Y += r.Random(6);
        if (b.Y > H) b.Y = 0;
      } else {
        const int ny = b.Y + r.Random(6);
        if (ny > 0 && ny + b.B < H) b.Y = ny;
      }
    }
    return;
  }
  if (PaintPictureEffect(frame)) return;
  if (e == "闪光"_gbk) {
    if (run_.SceneEffectFrame % 10 >= 5) LightenBitmap(frame, 30);
    ++run_.SceneEffectFrame;
  }
}

}  // namespace hlxk
