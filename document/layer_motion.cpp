// The layer's own motion while a program runs: the mode words, the speed
// and direction tables, the track, and one step of each mode per frame.
// The random element moves and the drifts are in layer_motion_random.cpp.
#include <cstdlib>
#include <utility>

#include "document/layer.h"
#include "platform/clock.h"
#include "platform/gbk.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool IsLeftWord(std::string_view w) {
  return w == "左"_gbk || w == "左上"_gbk || w == "左下"_gbk;
}

bool IsRightWord(std::string_view w) {
  return w == "右"_gbk || w == "右上"_gbk || w == "右下"_gbk;
}

int RandomInt(int n) { return platform::Random().Random(n); }

}  // namespace

// --- Mode, words and track ----------------------------------------------------------------

bool TL::IsTrackMode(std::string_view mode) {
  return mode == "沿轨迹线"_gbk || mode == "沿轨迹线消失"_gbk || mode == "沿轨迹线来回"_gbk;
}

void TL::SetLayerMode(std::string_view mode, std::string_view word, std::string_view speed,
                      std::string_view extra, std::string_view track_text) {
  MotionMode.assign(mode);
  MotionWord.assign(word);
  MotionSpeed.assign(speed);
  MotionExtra.assign(extra);
  MotionSteps = -1;
  if (IsTrackMode(mode)) SetTrackPoints(track_text);
}

void TL::SetTrackPoints(std::string_view text) {
  // The group's track parser reads the same x,y; text.
  TG parser;
  parser.ParseTrackPoints(text);
  LayerTrack = parser.TrackPoints;
}

bool TL::IsTrackClosed() const {
  if (LayerTrack.size() <= 2) return false;
  const TPoint& a = LayerTrack.front();
  const TPoint& b = LayerTrack.back();
  return std::abs(a.x - b.x) < 6 && std::abs(a.y - b.y) < 6;
}

int TL::MotionDivisor() const {
  const std::string_view w = MotionSpeed;
  if (w == "中速"_gbk) return 2;
  if (w == "低速"_gbk) return 3;
  if (w == "极低速"_gbk) return 4;
  return 1;  // "高速" and any other word
}

TPoint TL::MotionStep() const {
  const int s = MotionMode == "快速移动"_gbk ? 50 : 20;
  struct TRow {
    AnsiString word;
    int dx;
    int dy;
  };
  // Directions in units of s, sizes as they are.
  static const TRow kDirections[] = {{"上"_gbk, 0, -1},   {"下"_gbk, 0, 1},    {"左"_gbk, -1, 0},
                                     {"右"_gbk, 1, 0},    {"左上"_gbk, -1, -1}, {"左下"_gbk, -1, 1},
                                     {"右上"_gbk, 1, -1}, {"右下"_gbk, 1, 1}};
  static const TRow kSizes[] = {{"特大"_gbk, 200, 200}, {"大"_gbk, 130, 130}, {"中"_gbk, 80, 80},
                                {"小"_gbk, 50, 50},     {"特小"_gbk, 20, 20}};
  for (const TRow& r : kDirections)
    if (MotionWord == r.word) return TPoint{r.dx * s, r.dy * s};
  for (const TRow& r : kSizes)
    if (MotionWord == r.word) return TPoint{r.dx, r.dy};
  return TPoint{};  // "无" and any other word
}

// --- One step -----------------------------------------------------------------------------------

void TL::StepMotion(int n, int paper_width, int paper_height, QIODevice* picture_store) {
  const std::string_view mode = MotionMode;
  if (mode.empty() || mode == "静止"_gbk || mode == "清除模式"_gbk || mode == "活动"_gbk) return;
  if (n % MotionDivisor() != 0) return;
  if (mode == "闪动"_gbk) {
    RuntimeHidden = !RuntimeHidden;
    return;
  }
  const int W = paper_width, H = paper_height;
  if (MotionSteps == 0) {
    MotionX = W / 2;
    MotionY = H / 2;
    MotionBack = 0;
  }
  ++MotionSteps;

  const TPoint step = MotionStep();
  const int sx = step.x, sy = step.y;
  if (mode == "移动"_gbk || mode == "快速移动"_gbk) {
    MoveBy(sx, sy);
  } else if (mode == "沿轨迹线"_gbk) {
    const int count = static_cast<int>(LayerTrack.size());
    if (count < 2) return;
    int i = MotionSteps;
    if (IsTrackClosed()) {
      i %= count;
      if (i == 0 && MotionSteps != 0) {
        // The closing step from the last point back to the first is skipped.
        const int old = MotionSteps;
        ++MotionSteps;
        i = (old + 1) % count;
      }
    } else if (i < 0 || i >= count) {
      return;
    }
    if (i <= 0) return;
    const TPoint& a = LayerTrack[static_cast<size_t>(i - 1)];
    const TPoint& b = LayerTrack[static_cast<size_t>(i)];
    MoveBy(b.x - a.x, b.y - a.y);
  } else if (mode == "来回移动"_gbk) {
    if (MotionBack == 1) {
      MoveBy(-sx, -sy);
      MotionX -= sx;
      MotionY -= sy;
    } else {
      MoveBy(sx, sy);
      MotionX += sx;
      MotionY += sy;
    }
    if (!(MotionX > 0 && MotionX < W) || !(MotionY > 0 && MotionY < H))
      MotionBack = MotionBack == 1 ? 0 : 1;
  } else if (mode == "整体随机移动"_gbk) {
    platform::Random().Randomize();
    const int dx = sx / 2 - RandomInt(sx);
    const int dy = sy / 2 - RandomInt(sy);
    MoveBy(dx, dy);
  } else if (mode == "素材随机移动"_gbk) {
    RandomMoveElements(sx, sy, W, H);
  } else if (mode == "素材随机缩放"_gbk) {
    RandomZoomElements(10);
  } else if (mode == "素材随机旋转"_gbk) {
    RandomRotateElements(picture_store, 20);
  } else if (mode == "循环移动"_gbk) {
    // Along one axis; half a paper past the edge the layer jumps back by a
    // whole paper (backwards: toward negative coordinates).
    const auto cycle = [this](int& pos, int step, int size, bool horizontal, bool backwards) {
      MoveBy(horizontal ? step : 0, horizontal ? 0 : step);
      pos += step;
      if (backwards ? pos >= -(size / 2) : pos <= size + size / 2) return;
      pos = size / 2;
      const int jump = backwards ? size : -size;
      MoveBy(horizontal ? jump : 0, horizontal ? 0 : jump);
    };
    const std::string_view w = MotionWord;
    if (IsLeftWord(w))
      cycle(MotionX, sx, W, true, true);
    else if (IsRightWord(w))
      cycle(MotionX, sx, W, true, false);
    else if (w == "上"_gbk)
      cycle(MotionY, sy, H, false, true);
    else if (w == "下"_gbk)
      cycle(MotionY, sy, H, false, false);
  } else if (mode == "整体随机缩放"_gbk) {
    const TRectD b0 = GetBounds();
    platform::Random().Randomize();
    const double t = 1 + (10 - RandomInt(20)) / 100.0;
    Scale(t, t);
    const TRectD b1 = GetBounds();
    MoveBy((b0.left + b0.right) / 2 - (b1.left + b1.right) / 2,
           (b0.top + b0.bottom) / 2 - (b1.top + b1.bottom) / 2);
  } else if (mode == "整体随机旋转"_gbk) {
    platform::Random().Randomize();
    RotateAbout(picture_store, W / 2, H / 2, 10 - RandomInt(20));
  } else {
    // The drift family of the elements.
    using TDriftStep = void (TL::*)(int, int, int);
    static const std::pair<AnsiString, TDriftStep> kDrifts[] = {
        {"素材漂落"_gbk, &TL::DriftDown},     {"素材连续漂落"_gbk, &TL::DriftDownLoop},
        {"素材下落"_gbk, &TL::FallDown},      {"素材连续下落"_gbk, &TL::FallDownLoop},
        {"素材漂升"_gbk, &TL::DriftUp},       {"素材连续漂升"_gbk, &TL::DriftUpLoop},
        {"素材上下"_gbk, &TL::RiseUp},        {"素材连续上升"_gbk, &TL::RiseUpLoop}};
    for (const auto& [word, drift] : kDrifts)
      if (mode == word) (this->*drift)(sx, sy, H);
  }
}

// --- Cyclic move ---------------------------------------------------------------------------------

void TL::PrepareCyclicMove(int paper_width, int paper_height) {
  if (MotionMode != "循环移动"_gbk) return;
  MotionSavedText = GetText();
  const std::string_view w = MotionWord;
  int dx = 0, dy = 0;
  if (IsLeftWord(w))
    dx = paper_width;
  else if (IsRightWord(w))
    dx = -paper_width;
  else if (w == "上"_gbk)
    dy = paper_height;
  else if (w == "下"_gbk)
    dy = -paper_height;
  else
    return;
  AddMaterial({}, {}, MotionSavedText, dx, dy, false, false);
}

void TL::FinishCyclicMove() {
  if (MotionMode != "循环移动"_gbk) return;
  // Without a saved text (no prepare since the last finish) the layer stays
  // as it is rather than losing its groups.
  if (MotionSavedText.empty()) return;
  FreeGroups();
  AddMaterial({}, {}, MotionSavedText, 0, 0, false, false);
  MotionSavedText.clear();
}

}  // namespace hlxk
