// Named edit commands of a shape: the element group passes each of its
// shapes a text of "name=value" lines (line width, rotation, mirroring,
// colour brightness, one-pixel moves and size steps, and queries that answer
// with a derived outline text).
#include <algorithm>
#include <string_view>

#include "foundation/text_helpers.h"
#include "platform/string_list.h"
#include "shapes/colour_math.h"
#include "shapes/coordinate_limit.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

// Lighter and darker use the same step.
constexpr int kBrightnessStep = 2;

// What one command line asks of the rest of the command text.
enum class Outcome { kNone, kChange, kStop, kChangeStop };

// Whole pixels, rounded down: 10 per mille of 130 is 1.3, so 1.
int BorderPixels(int per_mille, int m) { return FloorToInt(per_mille / 1000.0 * m); }

// The border (per mille of the larger box side) grows by at least two
// pixels.  A box without size cannot grow a border.
void GrowBorder(TU& u) {
  if (u.border_width >= 990) return;
  const int m = std::max(u.Width, u.Height);
  // Without a size the search below would never end, as every width would give 0 pixels.
  if (m <= 0) return;
  const int g = BorderPixels(u.border_width, m);
  // Searches for the smallest per mille value that gives two more pixels. On a side of 130, 10
  // gives 1 pixel, so the search stops at 24 (3.12 pixels).
  int j = u.border_width + 1;
  while (BorderPixels(j, m) < g + 2) ++j;
  u.border_width = j;
}

void ShrinkBorder(TU& u) {
  if (u.border_width <= 0) return;
  const int m = std::max(u.Width, u.Height);
  if (m <= 0) {
    // Without a box every border is 0 pixels: the step ends at 0.
    u.border_width = 0;
    return;
  }
  const int t = BorderPixels(u.border_width, m);
  // Goes down until two pixels are gone or 0 is reached. On a side of 130, 24 gives 3 pixels and
  // the search stops at 15 (1.95), so shrinking does not exactly undo a growing step.
  int j = u.border_width - 1;
  while (j > 0 && BorderPixels(j, m) > t - 2) --j;
  u.border_width = std::max(j, 0);
}

Outcome LineAdd(TU& u, AnsiString& answer) {
  if (IsFigureKind(u.Shape)) {
    u.PenWidth += 1;
    // The new width is applied through FigureApplyLineWidth when the figure is selected whole; in
    // part editing the step goes to FigureLineStep instead.
    if (u.select == 1)
      u.FigureApplyLineWidth();
    else
      u.FigureLineStep(1);
    u.light_x += 1;
    return Outcome::kChange;
  }
  // When the stretch along the pin takes the step, stamp scale, pen and border stay as they are.
  // The colour merge below moves on in both cases.
  if (!u.StretchAlongPin(1.1)) {
    u.dot_xi = ClampStampScale(u.dot_xi * 1.1);
    if (u.HasPenLine()) {
      u.PenWidth += 1;
      GrowBorder(u);
      answer = RealToText(u.PenWidth);
    }
  }
  if (u.color_merge > 0) {
    u.color_merge_per += 10;
    // Runs round from 10 to 90: 90 plus 10 reaches 100 and starts again at 10. LineDec goes the
    // other way, from 10 to 90.
    if (u.color_merge_per >= 100) u.color_merge_per = 10;
  }
  return Outcome::kChange;
}

Outcome LineDec(TU& u, AnsiString& answer) {
  if (IsFigureKind(u.Shape)) {
    u.PenWidth = std::max(0.0, u.PenWidth - 1);
    if (u.select == 1)
      u.FigureApplyLineWidth();
    else
      u.FigureLineStep(-1);
    if (u.light_x > 2) {
      u.light_x -= 1;
      return Outcome::kChange;
    }
    return Outcome::kNone;
  }
  if (!u.StretchAlongPin(0.9)) {
    u.dot_xi *= 0.9;
    if (u.HasPenLine()) {
      if (u.PenWidth > 0) {
        // A pen narrower than one pixel ends at no pen, never below.
        u.PenWidth = std::max(0.0, u.PenWidth - 1);
        answer = RealToText(u.PenWidth);
      }
      // The border shrinks even when the pen is already at 0, while the answer is written only if
      // the pen width was stepped.
      ShrinkBorder(u);
    }
  }
  if (u.color_merge > 0) {
    u.color_merge_per -= 10;
    if (u.color_merge_per <= 0) u.color_merge_per = 90;
  }
  return Outcome::kChange;
}

// Brightness of the colours: lighter or darker by the same step.
Outcome Brightness(TU& u, bool lighter, bool pen_too) {
  // One helper serves both directions, so the branches below need not tell them apart for plain
  // colours.
  auto step = [lighter](int c) {
    return lighter ? ColorLighterBy(c, kBrightnessStep) : ColorDarkerBy(c, kBrightnessStep);
  };
  if (u.Shape == kSkeletonFigureKind && u.select != 1) {
    // In part editing only the part picked on the selected bone.
    if (lighter)
      u.LightenSelectedPart(kBrightnessStep);
    else
      u.DarkenSelectedPart(kBrightnessStep);
  } else if (IsFigureKind(u.Shape)) {
    // A figure selected whole shades every part of every bone.
    if (lighter)
      u.LightenFill(kBrightnessStep);
    else
      u.DarkenFill(kBrightnessStep);
  } else if (u.Shape == TShapeKind::kLine || u.Shape == TShapeKind::kWaveLine) {
    // A line keeps its two colours apart: each takes the step on its own, whatever pen_too says.
    u.BrushColor = step(u.BrushColor);
    u.PenColor = step(u.PenColor);
  } else {
    u.BrushColor = step(u.BrushColor);
    // The pen takes over the new fill colour instead of being stepped itself, so a different
    // border colour is lost here.
    if (pen_too) u.PenColor = u.BrushColor;
  }
  return Outcome::kChange;
}

// In point editing the selected vertex moves, or the selection of a figure. Only when neither
// applies does the whole shape move.
Outcome MoveOnePixel(TU& u, int dx, int dy) {
  if (u.select < 1) return Outcome::kStop;
  if (u.select == 2) {
    const bool figure = IsFigureKind(u.Shape);
    // po_idx can be negative or past the end; a shape that is not a figure then falls through to
    // the move of the whole shape.
    if (u.po_idx >= 0 && static_cast<size_t>(u.po_idx) < u.Po.size()) {
      if (figure && u.joint_mode) {
        u.FigureMoveSelection(dx, dy);
      } else {
        TPointD& v = u.Po[static_cast<size_t>(u.po_idx)];
        v.x += dx;
        v.y += dy;
        u.NormalizeUnlessPicture();
      }
      // Stops here, so later lines of the same command text are not run for this shape.
      return Outcome::kChangeStop;
    }
    if (figure) {
      u.FigureMoveSelection(dx, dy);
      return Outcome::kChangeStop;
    }
  }
  // Moves are clamped so that repeated steps cannot carry the shape past the coordinate limit.
  u.Left = ClampCoordinate(u.Left + dx);
  u.Top = ClampCoordinate(u.Top + dy);
  return Outcome::kChange;
}

// One-pixel size steps; in point editing the same keys step the selection.
Outcome SizeStep(TU& u, int dw, int dh) {
  if (u.select < 1) return Outcome::kStop;
  // Shrinking needs two pixels to shrink from; the downward step keeps the
  // height test when it grows.
  if (dw < 0 && u.Width < 2) return Outcome::kStop;
  if (dh != 0 && u.Height < 2) return Outcome::kStop;
  if (u.select == 2) {
    if (IsFigureKind(u.Shape))
      u.FigureSelectNeighbour(dw, dh);
    else if (dw < 0)
      u.SelectNeighbourLeft(u.po_idx);
    else if (dw > 0)
      u.SelectNeighbourRight(u.po_idx);
    else if (dh < 0)
      u.SelectNeighbourUp(u.po_idx);
    else
      u.SelectNeighbourDown(u.po_idx);
    return Outcome::kChange;
  }
  // The start values and BeginTransform() must come before ResizeTo(), which works from the state
  // at the start of the resize.
  u.start_dot_xi = u.dot_xi;
  u.start_width = u.Width;
  u.start_height = u.Height;
  u.BeginTransform();
  const int w = u.Width + dw;
  const int h = u.Height + dh;
  u.ResizeTo(w, h);
  // Set after the resize, while the old size is still needed. As shrinking requires at least 2
  // beforehand, the result is never below 1.
  u.Width = w;
  u.Height = h;
  return Outcome::kChange;
}

// Goes back to the points and the position together; restoring just one of them would shift the
// shape.
void RestoreFromBase(TU& u) {
  u.PointsFromBase();
  u.Left = u.base_left;
  u.Top = u.base_top;
}

Outcome RotateBackAndForth(TU& u, QIODevice* picture_store) {
  // The base is stored only at the start of a cycle. Later steps return to it first, so the tilts
  // do not add up.
  if (u.angle_BF == 0)
    u.StoreBase();
  else
    RestoreFromBase(u);
  // The steps run 0, 1, -1 and back to 0, which tilts by 15, then -15, then 0 degrees from the
  // base.
  u.angle_BF = u.angle_BF == 0 ? 1 : u.angle_BF == 1 ? -1 : 0;
  u.TiltAboutCentre(picture_store, u.angle_BF * 15);
  return Outcome::kNone;
}

Outcome Rotate(TU& u, QIODevice* picture_store, double a) {
  u.RotateAroundPin(picture_store, a);
  // The total is not wrapped here. RotationDegrees() takes the remainder, so 36 steps of 10 count
  // as 0 degrees and the unturned picture is used again.
  u.angle += a;
  return Outcome::kNone;
}

// Queries: the result text is cleared first and filled only for a selected
// shape.
template <typename Fill>
Outcome Query(TU& u, AnsiString& answer, Fill fill) {
  // Cleared even for an unselected shape, so an earlier answer cannot be taken for this one's.
  answer.clear();
  if (u.select < 1) return Outcome::kStop;
  answer = fill();
  return Outcome::kNone;
}

Outcome RunLine(TU& u, QIODevice* picture_store, std::string_view name, std::string_view value,
                bool pen_too, AnsiString& answer) {
  // Names match without regard to case. A name that fits no test ends at the last line with kNone,
  // so it is skipped and the following lines still run.
  auto is = [name](std::string_view command) { return EqualsNoCase(name, command); };
  if (is("line_add")) return LineAdd(u, answer);
  if (is("set_flow_box")) {
    // An unselected or different shape ignores the value but does not stop the remaining lines,
    // unlike the moves and size steps.
    if (u.select >= 1 && u.Shape == TShapeKind::kTextFrame) u.light = TextToInt(value);
    return Outcome::kNone;
  }
  if (is("set_flow_arrow")) {
    if (u.select >= 1 && u.Shape == TShapeKind::kSymbolBox) u.light = TextToInt(value);
    return Outcome::kNone;
  }
  if (is("rotate_left")) return Rotate(u, picture_store, 10);
  if (is("rotate_right")) return Rotate(u, picture_store, -10);
  if (is("rotate_left90")) return Rotate(u, picture_store, 90);
  if (is("rotate_right90")) return Rotate(u, picture_store, -90);
  if (is("rotate_BF")) return RotateBackAndForth(u, picture_store);
  if (is("rotate_ver")) {
    u.MirrorVertical(picture_store, u.TopInt(), u.Height);
    return Outcome::kNone;
  }
  if (is("rotate_hor")) {
    u.Mirror(picture_store, u.LeftInt(), u.Width);
    return Outcome::kNone;
  }
  if (is("line_dec")) return LineDec(u, answer);
  if (is("shape")) {
    if (u.select < 1) return Outcome::kStop;
    // Every value other than "1" and "2" gives kind 0, an empty one included.
    u.Shape = value == "1" ? 1 : value == "2" ? 2 : 0;
    return Outcome::kChange;
  }
  if (is("color_light")) return Brightness(u, true, pen_too);
  if (is("color_light_border")) {
    u.PenColor = ColorLighterBy(u.PenColor, kBrightnessStep);
    return Outcome::kChange;
  }
  if (is("color_dark")) return Brightness(u, false, pen_too);
  if (is("color_dark_border")) {
    u.PenColor = ColorDarkerBy(u.PenColor, kBrightnessStep);
    return Outcome::kChange;
  }
  if (is("move_left")) return MoveOnePixel(u, -1, 0);
  if (is("move_up")) return MoveOnePixel(u, 0, -1);
  if (is("move_right")) return MoveOnePixel(u, 1, 0);
  if (is("move_down")) return MoveOnePixel(u, 0, 1);
  if (is("move_left_size")) return SizeStep(u, -1, 0);
  if (is("move_right_size")) return SizeStep(u, 1, 0);
  if (is("move_up_size")) return SizeStep(u, 0, -1);
  if (is("move_down_size")) return SizeStep(u, 0, 1);
  if (is("get_skeleton_txt")) {
    return Query(u, answer, [&u]() -> AnsiString {
      // Without points, or for a shape that is neither kind of figure, the answer stays empty.
      if (u.Po.empty()) return {};
      if (u.Shape == kSkeletonFigureKind) return u.LimbShapesText();
      if (u.Shape == kStickFigureKind) return u.StickLimbShapesText();
      return {};
    });
  }
  // The percentage is part of the command name, as in get_add_border_txt_15; other numbers are not
  // recognised.
  for (int percent : {5, 10, 15, 20}) {
    if (is("get_add_border_txt_" + IntToText(percent)))
      return Query(u, answer, [&u, percent] { return u.BorderBandLines(percent); });
  }
  if (is("get_add_light_txt")) return Query(u, answer, [&u] { return u.LightPatchLines(); });
  if (is("get_add_dark_txt")) return Query(u, answer, [&u] { return u.DarkPatchLines(); });
  if (is("get_add_color_txt_1")) return Query(u, answer, [&u] { return u.ColourBandsText(1); });
  if (is("get_add_color_txt_0")) return Query(u, answer, [&u] { return u.ColourBandsText(0); });
  return Outcome::kNone;
}

}  // namespace

// Runs the lines in order and returns true when at least one reported a change. Rotations,
// mirroring and queries report none, so a text made of these alone returns false although the
// shape may have turned. All lines share one answer, and a later one replaces an earlier one.
bool TU::DoEditCommand(QIODevice* picture_store, std::string_view command, bool require_selection,
                       bool pen_too, AnsiString& answer) {
  if (require_selection && select < 1) return false;
  TStringList lines;
  lines.SetText(command);
  bool changed = false;
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string_view line = lines[i];
    const size_t eq = line.find('=');
    // A line without "=" is all name with an empty value, so "rotate_left" and "rotate_left=" do
    // the same. Only the first "=" splits.
    const std::string_view name = eq == std::string_view::npos ? line : line.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : line.substr(eq + 1);
    const Outcome outcome = RunLine(*this, picture_store, name, value, pen_too, answer);
    // A change is kept even if a later line stops the run. For an unselected shape with
    // require_selection off, "line_add" followed by "move_left" returns true, and the lines after
    // the move are dropped.
    if (outcome == Outcome::kChange || outcome == Outcome::kChangeStop) changed = true;
    if (outcome == Outcome::kStop || outcome == Outcome::kChangeStop) break;
  }
  return changed;
}

}  // namespace hlxk
