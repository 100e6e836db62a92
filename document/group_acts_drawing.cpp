// The drawing effects of a group: the runtime's modes 绘画特效1/2 and
// 动态绘画1/2 reveal a group shape by shape (or a person part by part) as
// if it were being drawn, one partial-draw step per frame, with the drawing
// hand following the pen.
#include <algorithm>

#include "document/drawing_effect_services.h"
#include "document/group.h"
#include "foundation/run_context.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

bool IsEndingWord(std::string_view w) {
  return w == "绘画特效结束"_gbk || w == "动态绘画结束"_gbk;
}

// The modes that draw the last shape first (and persons' bodies at once).
bool IsReverseWord(std::string_view w) { return w == "绘画特效2"_gbk || w == "动态绘画2"_gbk; }

// Frames per shape by the speed word.
int DrawPace(std::string_view speed) {
  if (speed == "极高速"_gbk) return 2;
  if (speed == "高速"_gbk) return 5;
  if (speed == "中速"_gbk) return 10;
  if (speed == "低速"_gbk) return 20;
  if (speed == "极低速"_gbk) return 30;
  return 5;
}

// Smallest size that is drawn stroke by stroke, by the size word.
int DrawSizeThreshold(std::string_view size) {
  if (size == "特大"_gbk) return 120;
  if (size == "大"_gbk) return 60;
  if (size == "中"_gbk) return 20;
  if (size == "小"_gbk) return 10;
  if (size == "特小"_gbk) return 5;
  return 20;
}

// Only the first member of a family draws: no tag, or the tag "0".
bool IsFirstOfFamily(const AnsiString& name) {
  const size_t d = name.find('$');
  return d == AnsiString::npos || name.substr(d + 1) == "0";
}

void ReportDrawingTime(TG& g, TRunContext& run) {
  if (g.time_reported) return;
  g.time_reported = true;
  const AnsiString seconds = IntToText(g.mode_idx / 10);
  if (run.DrawingTimeReport.empty())
    run.DrawingTimeReport = "绘画耗时:"_gbk + seconds;
  else
    run.DrawingTimeReport += "," + seconds;
}

// The drawing order of a person part by its name, else by its bone's start
// joint.
int PartOrder(const FigureDrawingParts::Part& p) {
  static const char* names[] = {"Face",    "Eye_L",   "Eye_R",   "Eye_L_B", "Eye_R_B",
                                "Brow_L",  "Brow_R",  "Nose",    "Mouth_C", "Mouth_U",
                                "Mouth_D", "Mouth",   "Tooth",   "Ear_L",   "Ear_R",
                                "Other",   "Hair"};
  for (int i = 0; i < static_cast<int>(std::size(names)); ++i)
    if (EqualsNoCase(p.UName, names[i])) return i;
  switch (p.start_joint) {
    case 0: return 20;
    case 1: return 21;
    case 5: return 22;
    case 9: return 23;
    case 11: return 24;
    case 15: return 25;
    case 2: return 26;
    case 3: return 27;
    case 6: return 28;
    case 7: return 29;
    case 12: return 30;
    case 13: return 31;
    case 16: return 32;
    case 17: return 33;
    default: return 50;
  }
}

int FirstFigureUnit(const TG& g) {
  const int i = g.FirstLiveUnit();
  return i >= 0 && g.Unit(i)->Shape == kSkeletonFigureKind ? i : -1;
}

}  // namespace

bool TG::StartDrawingEffect(TRunContext& run, std::string_view word) {
  if (G_Hide || !IsFirstOfFamily(GName)) return true;
  if (IsEndingWord(word)) {
    run.DrawingHandShown = false;
    for (int i = 0; i < UnitCount; ++i) {
      TU* u = Unit(i);
      u->Hide = false;
      u->draw_in_progress = false;
      u->draw_hand_follows = false;
      u->draw_step = 0;
    }
    return true;
  }
  int& begun = Runtime.action_index;
  int& stroke = Runtime.expression_index;
  if (mode_idx == 0) {
    for (int i = 0; i < UnitCount; ++i) Unit(i)->Hide = true;
    begun = action_loop_from;
    stroke = 1;
  }
  const int pace = DrawPace(mode_speed);
  const bool reverse = IsReverseWord(word);
  const int b = reverse ? UnitCount - begun - 1 : begun;
  if (b < 0 || b >= UnitCount) {
    ReportDrawingTime(*this, run);
    run.DrawingHandShown = false;
    return true;
  }
  TU* u = Unit(b);
  u->Hide = false;
  run.DrawingHandShown = true;
  u->draw_hand_follows = true;
  u->draw_outline_black = run.DrawingLineOption;
  if (u->SetDrawProgress(stroke, pace, DrawSizeThreshold(mode_ori))) {
    ++stroke;
    return true;
  }
  stroke = 1;
  if (u->bl_quick_draw && !u->group_no.empty()) {
    // The rest of a quickly drawn group of shapes appears at once.
    const int step = reverse ? -1 : 1;
    for (int n = 0, j = b + step; n < 10000 && j >= 0 && j < UnitCount; ++n, j += step) {
      TU* next = Unit(j);
      if (next->group_no != u->group_no) break;
      next->Hide = false;
      ++begun;
    }
  }
  ++begun;
  return true;
}

bool TG::BuildDrawOrder(int figure_index) {
  draw_order.Clear();
  if (figure_index < 0 || figure_index >= UnitCount) return false;
  TU& figure = *Unit(figure_index);
  if (figure.Shape != kSkeletonFigureKind) return false;
  std::vector<AnsiString> lines;
  for (const FigureDrawingParts::Part& p : FigureDrawing().ListParts(figure)) {
    FigureDrawing().SetPartHidden(figure, p.bone, p.part, true);
    lines.push_back(IntToTextPadded(PartOrder(p), 2) + "=" + IntToText(p.bone) + "," +
                    IntToText(p.part));
  }
  std::sort(lines.begin(), lines.end());
  for (const AnsiString& line : lines) draw_order.Add(line);
  return true;
}

bool TG::StepFigureDrawing(TRunContext& run, std::string_view word) {
  const int fi = FirstFigureUnit(*this);
  if (fi < 0) return false;
  TU& figure = *Unit(fi);
  FigureDrawingParts& parts = FigureDrawing();
  if (IsEndingWord(word)) {
    run.DrawingHandShown = false;
    for (const FigureDrawingParts::Part& p : parts.ListParts(figure)) {
      parts.SetPartHidden(figure, p.bone, p.part, false);
      parts.ClearPartialDraw(figure, p.bone, p.part);
    }
    draw_order.Clear();
    return true;
  }
  int& begun = Runtime.action_index;
  int& stroke = Runtime.expression_index;
  if (mode_idx == 0) {
    BuildDrawOrder(fi);
    begun = action_loop_from;
    stroke = 1;
  }
  const int pace = DrawPace(mode_speed);
  if (begun < 0 || begun >= draw_order.Count()) {
    draw_order.Clear();
    ReportDrawingTime(*this, run);
    run.DrawingHandShown = false;
    return true;
  }
  const AnsiString& entry = draw_order[begun];
  const int order = TextToInt(SplitBefore("=", entry));
  const AnsiString where = SplitAfter("=", entry);
  const int bone = TextToInt(SplitBefore(",", where));
  const int part = TextToInt(SplitAfter(",", where));
  parts.SetPartHidden(figure, bone, part, false);
  run.DrawingHandShown = true;
  int s = DrawSizeThreshold(mode_ori);
  if (IsReverseWord(word) && order >= 20) s = 0;  // body parts appear at once
  if (parts.StepPartialDraw(figure, bone, part, stroke, pace, s, run.DrawingLineOption)) {
    ++stroke;
  } else {
    stroke = 1;
    ++begun;
  }
  return true;
}

}  // namespace hlxk
