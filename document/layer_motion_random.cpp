// The layer's random element steps (move, zoom, turn) and the drifts of
// its elements: drifting and falling down, drifting and rising up, once or
// in a loop round the paper.
#include <algorithm>
#include <vector>

#include "document/layer.h"
#include "document/scene_services.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/gbk.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

int RandomInt(int n) { return platform::Random().Random(n); }
void Reseed() { platform::Random().Randomize(); }

bool HasTag(const TG& g) { return g.GName.find('$') != AnsiString::npos; }

// The step size of the drifts: sx when not 0, else sy when not 0, else 30.
int DriftSize(int sx, int sy) { return sx != 0 ? sx : sy != 0 ? sy : 30; }

bool IsStopped(const TG& g) { return g.act_name == "停止"_gbk; }

// One drift: sideways s div 2 - random(sx), down (or up) random(s div 2).
void Drift(TG& g, int sx, int s, bool down) {
  const int d = RandomInt(sx);
  const int f = RandomInt(s / 2);
  g.MoveBy(s / 2 - d, down ? f : -f);
}

// The end of a drift or fall: the one-way steps stop an element past
// nine tenths of the paper (or, by chance, past two thirds) in the
// direction of travel; the loops bring it round to the other edge.
void AfterStep(TG& g, int H, bool down, bool loop) {
  const int y = g.CenterPoint().y;
  if (loop) {
    if (down && y > H) g.MoveBy(0, -H);
    if (!down && y < 0) g.MoveBy(0, H);
    return;
  }
  const bool stop = down ? y > 9 * H / 10 || (y > 2 * H / 3 && RandomInt(7) == 3)
                         : y < H / 10 || (y < H / 3 && RandomInt(7) == 3);
  if (stop) g.act_name = "停止"_gbk;
}

// One step of the drift family: a random drift or a straight fall (rise)
// of s, downward or upward, once (stopped elements stay) or in a loop
// (every element moves).
struct TDriftKind {
  bool drift;
  bool down;
  bool loop;
};

void StepElements(TL& layer, int sx, int sy, int H, TDriftKind kind) {
  const auto [drift, down, loop] = kind;
  const int s = DriftSize(sx, sy);
  if (drift) Reseed();
  for (int i = 0; i < layer.GroupCount; ++i) {
    TG& g = *layer.Group(i);
    if (!loop && IsStopped(g)) continue;
    if (drift)
      Drift(g, sx, s, down);
    else
      g.MoveBy(0, down ? s : -s);
    AfterStep(g, H, down, loop);
  }
}

}  // namespace

// --- Random steps of the elements ------------------------------------------------------------

void TL::RandomMoveElements(int rx, int ry, int paper_width, int paper_height) {
  Reseed();
  // Bases of the families whose first draw stayed in range, sorted, each
  // once (ASCII case ignored).
  std::vector<AnsiString> bases;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    const int dx = rx / 2 - RandomInt(rx);
    const int dy = ry / 2 - RandomInt(ry);
    if (!scene_steps::InMoveRange(g, dx, dy, paper_width, paper_height)) continue;
    if (!HasTag(g)) {
      g.MoveBy(dx, dy);
      continue;
    }
    const AnsiString base(scene_names::BaseOf(g.GName));
    const AnsiString key = UpperAscii(base);
    const auto at = std::lower_bound(bases.begin(), bases.end(), key);
    if (at == bases.end() || *at != key) bases.insert(at, key);
  }
  for (const AnsiString& base : bases) {
    const int dx = rx / 2 - RandomInt(rx);
    const int dy = ry / 2 - RandomInt(ry);
    for (int i = 0; i < GroupCount; ++i) {
      TG& g = *Group(i);
      if (!HasTag(g) || !EqualsNoCase(scene_names::BaseOf(g.GName), base)) continue;
      if (scene_steps::InMoveRange(g, dx, dy, paper_width, paper_height)) g.MoveBy(dx, dy);
    }
  }
}

void TL::RandomZoomElements(int range) {
  Reseed();
  for (int i = 0; i < GroupCount; ++i)
    Group(i)->ZoomAtCenter(1 + (range / 2 - RandomInt(range)) / 100.0);
}

void TL::RandomRotateElements(QIODevice* picture_store, int range) {
  Reseed();
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    QIODevice* const kept = g.TransformPictureStore;
    g.TransformPictureStore = picture_store;
    g.Rotate(range / 2 - RandomInt(range));
    g.TransformPictureStore = kept;
  }
}

// --- Drifts -------------------------------------------------------------------------------------

void TL::DriftDown(int sx, int sy, int paper_height) {
  StepElements(*this, sx, sy, paper_height, {.drift = true, .down = true, .loop = false});
}

void TL::DriftDownLoop(int sx, int sy, int paper_height) {
  StepElements(*this, sx, sy, paper_height, {.drift = true, .down = true, .loop = true});
}

void TL::FallDown(int sx, int sy, int paper_height) {
  StepElements(*this, sx, sy, paper_height, {.drift = false, .down = true, .loop = false});
}

void TL::FallDownLoop(int sx, int sy, int paper_height) {
  StepElements(*this, sx, sy, paper_height, {.drift = false, .down = true, .loop = true});
}

void TL::DriftUp(int sx, int sy, int paper_height) {
  StepElements(*this, sx, sy, paper_height, {.drift = true, .down = false, .loop = false});
}

void TL::DriftUpLoop(int sx, int sy, int paper_height) {
  StepElements(*this, sx, sy, paper_height, {.drift = true, .down = false, .loop = true});
}

void TL::RiseUp(int sx, int sy, int paper_height) {
  StepElements(*this, sx, sy, paper_height, {.drift = false, .down = false, .loop = false});
}

void TL::RiseUpLoop(int sx, int sy, int paper_height) {
  StepElements(*this, sx, sy, paper_height, {.drift = false, .down = false, .loop = true});
}

}  // namespace hlxk
