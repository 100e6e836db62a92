// Motion modes of a group that follow a path or a limit: the tracks, the
// entries from outside the page, the picture reveals and the rising,
// falling and drifting modes.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "document/group.h"
#include "foundation/caches.h"
#include "foundation/text_helpers.h"
#include "runtime/group_motion.h"
#include "shapes/png_image.h"

namespace hlxk {

// --- Tracks -----------------------------------------------------------------------------------

namespace group_motion {

namespace {

// The box centre on the point when it lies inside the page, else the group
// off the page to the top left.
void PlaceOnPoint(TG& g, const TPoint& p, int W, int H) {
  // The comparisons are strict, so a point on the page edge, such as (0, 50), counts as outside.
  if (p.x > 0 && p.x < W && p.y > 0 && p.y < H) g.MoveCenterTo(p.x, p.y);
  else g.MoveOffPageTopLeft();
}

// Index of the point of lap position k on a track of n points: on later
// laps the repeated start point is skipped.
int LapIndex(int k, int n) {
  // With n = 5, position 4 gives 4 and position 5 gives 1 instead of 0. The caller must rule out n
  // = 0, which would divide by zero.
  int i = k % n;
  if (i == 0 && k != 0) i = (k + 1) % n;
  return i;
}

}  // namespace

bool StepTrackMode(TStep& s) {
  TG& g = s.g;
  const std::string_view mode = g.mode_style;
  const bool follow = mode == "沿轨迹线"_gbk || mode == "沿轨迹线消失"_gbk;
  const bool back_and_forth = mode == "沿轨迹线来回"_gbk;
  if (!follow && !back_and_forth) return false;
  const int n = static_cast<int>(g.TrackPoints.size());
  // Leaves before the divisions by n below. A figure with an action track is not placed by this
  // mode, yet the word counts as handled.
  if (PlaysActionTrack(g) || n == 0) return true;
  // The corrected divisor is stored, since a value of 0 would break the remainder and the
  // divisions that follow.
  if (g.TrackStepDivisor < 1) g.TrackStepDivisor = 1;
  const int step = g.TrackStepDivisor;
  if (g.mode_idx % step == 0) {
    // With a divisor of 3 the counts 0, 3 and 6 use points 0, 1 and 2; the counts between them
    // leave the group where it is.
    const int k = g.mode_idx / step;
    if (follow) {
      // Stays -1 once an open track has run out, which leaves the group on its last point.
      int i = -1;
      if (g.IsClosedTrack()) i = LapIndex(k, n);
      else if (k < n) i = k;
      if (i >= 0) {
        s.result.turn_h = g.TrackTurnsHorizontally(i, n);
        s.result.turn_v = g.TrackTurnsVertically(i, n);
        PlaceOnPoint(g, g.TrackPoints[static_cast<size_t>(i)], s.W, s.H);
      }
    } else {
      const int i = LapIndex(k, n);
      // The way back reads the same list from its end: with n = 5, i = 1 takes point 3.
      const int used = g.mode_old_ang == 1 ? n - i - 1 : i;
      PlaceOnPoint(g, g.TrackPoints[static_cast<size_t>(used)], s.W, s.H);
      if (i == n - 1) s.result.turn_h = true;
    }
  }
  // Both divisions together ask whether mode_idx has reached n * step: 10 points with a divisor of
  // 3 end at count 30. StepMotion passes over the deleted group from the next frame on.
  if (mode == "沿轨迹线消失"_gbk && g.mode_idx / n / step >= 1) g.Deleted = true;
  return true;
}

// --- Entries and reveals ------------------------------------------------------------------------

namespace {

// A picture made from a colour word ("--红色--") instead of a file.
bool IsColourPicture(const AnsiString& name) {
  return name.size() > 4 && name.compare(0, 2, "--") == 0 && name.compare(name.size() - 2, 2, "--") == 0;
}

void StepReveal(TG& g, std::string_view mode) {
  if (!g.Picture || g.Picture->Empty()) return;
  const bool from_file = !g.graph_file.empty() && !IsColourPicture(g.graph_file);
  // 图片-上拉 also works on a picture that comes from a colour word or from no file; the other three
  // reveals need a real file.
  if (mode != "图片-上拉"_gbk && !from_file) return;
  // Each step starts again from this saved copy, because the picture itself already carries the
  // cover of the step before.
  if (g.mode_idx == 0 || !g.RevealSaved) g.RevealSaved = std::make_unique<QImage>(g.Picture->Image());
  // The saved picture goes back unchanged, with its alpha, and the transparent colour is switched
  // off.
  if (g.mode_idx == 10) {
    g.Picture->SetImage(*g.RevealSaved);
    g.Picture->Transparent = false;
    return;
  }
  if (g.mode_idx > 10) return;
  QImage work = g.RevealSaved->convertToFormat(QImage::Format_RGB32);
  const int w = work.width(), h = work.height();
  const bool vertical = mode == "图片-下拉"_gbk || mode == "图片-上拉"_gbk;
  // The uncovered length grows by tenths: a height of 200 at count 3 gives k = 80, so 图片-下拉 covers
  // the lower 120 rows. At count 9 k is the full length and the cover is empty.
  const int k = FloorToInt((vertical ? h : w) * (g.mode_idx + 1) / 10.0);
  QRect cover;
  if (mode == "图片-下拉"_gbk) cover = QRect(0, k, w, h - k);
  else if (mode == "图片-上拉"_gbk) cover = QRect(0, 0, w, h - k);
  else if (mode == "图片-左拉"_gbk) cover = QRect(k, 0, w - k, h);
  else cover = QRect(0, 0, w - k, h);
  if (cover.width() > 0 && cover.height() > 0) {
    QPainter p(&work);
    p.fillRect(cover, QColor(66, 1, 1));
  }
  // The cover colour is declared transparent, so the covered part is not drawn. It has to stay
  // equal to the colour of fillRect above.
  g.Picture->SetImage(work);
  g.Picture->Transparent = true;
  g.Picture->TransparentColor = static_cast<TColor>(0x010142);  // RGB(66, 1, 1)
}

void StepEntry(TG& g, std::string_view mode, int W, int H) {
  const TRectD b = g.GetBounds();
  const bool from_left = mode == "左边进入"_gbk, from_right = mode == "右边进入"_gbk;
  const bool from_top = mode == "上边进入"_gbk;
  if (g.mode_idx == 0) {
    // The span is the way from just outside the page edge to the start place: a group with its
    // right edge at 300 starts 300 further left, with that edge at 0.
    if (from_left) g.enter_span_x = b.right;
    else if (from_right) g.enter_span_x = W - b.left;
    else if (from_top) g.enter_span_y = b.bottom;
    else g.enter_span_y = H - b.top;
  }
  // The size word stretches the entry: 大 has rank 4, so count 8 gives p = 2 and 0.8 of the span is
  // still to go.
  const int p = g.mode_idx / SizeRank(g.mode_ori);
  // At p = 10 the part is 0 and the group stands exactly on its start place; after that this mode
  // no longer sets its centre.
  if (p > 10) return;
  const double part = (10 - p) / 10.0;
  if (from_left) g.MoveCenterTo(g.start_cx - g.enter_span_x * part, g.start_cy);
  else if (from_right) g.MoveCenterTo(g.start_cx + g.enter_span_x * part, g.start_cy);
  else if (from_top) g.MoveCenterTo(g.start_cx, g.start_cy - g.enter_span_y * part);
  else g.MoveCenterTo(g.start_cx, g.start_cy + g.enter_span_y * part);
}

}  // namespace

bool StepEntryOrReveal(TStep& s) {
  const std::string_view mode = s.g.mode_style;
  if (mode == "图片-下拉"_gbk || mode == "图片-上拉"_gbk || mode == "图片-左拉"_gbk ||
      mode == "图片-右拉"_gbk) {
    StepReveal(s.g, mode);
    return true;
  }
  if (mode == "左边进入"_gbk || mode == "右边进入"_gbk || mode == "上边进入"_gbk ||
      mode == "下边进入"_gbk) {
    StepEntry(s.g, mode, s.W, s.H);
    return true;
  }
  return mode == "动图动作"_gbk || mode == "活动"_gbk;  // paced by the frame step
}

// --- Rising and falling -------------------------------------------------------------------------

namespace {

void SetDirection(TG& g, const AnsiString& word) {
  if (g.mode_ori != word) g.mode_ori = word;
}

// Changes the act word alone; the mode word stays, and 掉在地上 tests the act word to know that the
// fall is over.
void Stop(TG& g) { g.act_name = "停止"_gbk; }

// Up by q (accumulated: acc_dy grows, the group goes to bind - acc).
void MoveUp(TG& g, int q) {
  if (!Accumulates(g)) {
    g.MoveBy(0, -q);
    return;
  }
  g.acc_dy += q;
  g.MoveBy(g.bind_dx, g.bind_dy - g.acc_dy);
}

void MoveDown(TG& g, int q) {
  if (!Accumulates(g)) {
    g.MoveBy(0, q);
    return;
  }
  // acc_dy is a distance that grows here as it does in MoveUp; the sign comes in only when the
  // move is made.
  g.acc_dy += q;
  g.MoveBy(g.bind_dx, g.bind_dy + g.acc_dy);
}

// The drift of the floating modes: sideways by dx, up or down by v.
void Drift(TG& g, int dx, int v, bool up) {
  if (!Accumulates(g)) {
    g.MoveBy(dx, up ? -v : v);
    return;
  }
  g.acc_dx += dx;
  g.acc_dy += v;
  g.MoveBy(g.bind_dx + g.acc_dx, up ? g.bind_dy - g.acc_dy : g.bind_dy + g.acc_dy);
}

// A group risen above the page comes back at its bottom.
void WrapUp(TG& g, int H) {
  // The centre decides, and 0 still counts as on the page: on a height of 600 a plain group
  // centred at -5 comes back at 595.
  if (Centre(g).y >= 0) return;
  if (Accumulates(g)) g.MoveBy(g.bind_dx, H + g.bind_dy);
  else g.MoveBy(0, H);
}

}  // namespace

bool StepRiseOrFall(TStep& s) {
  TG& g = s.g;
  const std::string_view mode = g.mode_style;
  const int H = s.H;
  // A group bound to a target is left alone by the modes that end by themselves; the continuous
  // ones move it all the same.
  const bool bound = !g.Binding.target.empty();
  const auto rf = [&](const char* slot) { return RememberedRandomFraction(g.GName, slot); };
  // q, the sideways drift and the vertical part of the floating modes.
  const auto floating = [&](int& dx, int& v) {
    const int q = std::abs(g.StepVector().y);
    const double rf0 = rf("0");
    const double rf1 = rf("1");
    // A step of 10 with fractions 0.3 and 0.5 gives dx = 5 - 3 = 2 and v = 2: sideways either way,
    // vertically at most half the step.
    dx = q / 2 - FloorToInt(q * rf0);
    v = FloorToInt((q / 2) * rf1);
    return rf1;
  };
  if (mode == "连续飘升"_gbk) {
    int dx = 0, up = 0;
    floating(dx, up);
    Drift(g, dx, up, true);
    WrapUp(g, H);
  } else if (mode == "上升"_gbk || mode == "连续上升"_gbk) {
    const bool once = mode == "上升"_gbk;
    if (once && bound) return true;
    SetDirection(g, "上"_gbk);
    MoveUp(g, std::abs(g.StepVector().y));
    if (once) {
      const TRectD b = g.GetBounds();
      // The group stops when its centre is more than its own height above the page, so it is fully
      // out of sight.
      if (Centre(g).y < -(b.bottom - b.top)) Stop(g);
    } else {
      WrapUp(g, H);
    }
  } else if (mode == "飘升"_gbk) {
    if (bound) return true;
    SetDirection(g, "上"_gbk);
    int dx = 0, up = 0;
    const double rf1 = floating(dx, up);
    g.MoveBy(dx, -up);
    const int cy = Centre(g).y;
    // On a height of 600 it stops above 60 at the latest. Between 60 and 200 it stops in frames
    // whose fraction lies from 3/7 up to 4/7, so groups come to rest at different heights.
    if (cy < H / 10 || (cy < H / 3 && FloorToInt(rf1 * 7) == 3)) Stop(g);
  } else if (mode == "连续下落"_gbk || mode == "下落"_gbk) {
    const bool once = mode == "下落"_gbk;
    if (once && bound) return true;
    SetDirection(g, "下"_gbk);
    MoveDown(g, std::abs(g.StepVector().y));
    const int cy = Centre(g).y;
    if (once) {
      const TRectD b = g.GetBounds();
      if (cy > H + (b.bottom - b.top)) Stop(g);
    } else if (cy > H) {
      if (Accumulates(g)) {
        // The total is set so that anchor_y + acc_dy is about 0, which starts the fall again from
        // the top of the page; later steps add to it.
        g.acc_dy = -FloorToInt(g.anchor_y);
        g.MoveBy(g.bind_dx, g.bind_dy + g.acc_dy);
      } else {
        g.MoveBy(0, -H);
      }
    }
  } else if (mode == "飘落"_gbk || mode == "连续飘落"_gbk) {
    const bool once = mode == "飘落"_gbk;
    if (once && bound) return true;
    SetDirection(g, "下"_gbk);
    int dx = 0, down = 0;
    const double rf1 = floating(dx, down);
    Drift(g, dx, down, false);
    const int cy = Centre(g).y;
    if (once) {
      // The mirror of 飘升: on a height of 600 it stops below 540, or below 400 in a frame with the
      // fitting fraction.
      if (cy > 9 * H / 10 || (cy > 2 * H / 3 && FloorToInt(rf1 * 7) == 3)) Stop(g);
    } else if (cy > H) {
      if (Accumulates(g)) g.MoveBy(g.bind_dx, g.bind_dy - H);
      else g.MoveBy(0, -H);
    }
  } else if (mode == "掉在地上"_gbk) {
    if (bound) return true;
    if (g.act_name != "停止"_gbk) {
      MoveDown(g, g.act_value);
      if (Centre(g).y > 95 * H / 100) Stop(g);
    } else if (Accumulates(g)) {
      // An accumulating group is posed anew every frame, so after landing it needs its total again
      // to stay down.
      g.MoveBy(g.bind_dx, g.bind_dy + g.acc_dy);
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace group_motion

}  // namespace hlxk
