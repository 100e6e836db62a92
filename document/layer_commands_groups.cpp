// More doors through which one named edit or query of the layer reaches
// every group: names and pictures, material replacement, the figure texts
// and figure tests, region tools, splits and the shape-style queries.
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/group.h"
#include "document/layer.h"
#include "foundation/text_helpers.h"
#include "platform/string_list.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

bool Live(const TG& g) { return !g.Deleted; }
bool IsFigure(const TU& u) { return !u.deleted && u.Shape == kSkeletonFigureKind; }

// The first live skeleton figure of the group in point editing.
TU* PointEditedFigure(TG& g) {
  for (int k = 0; k < g.UnitCount; ++k) {
    TU* u = g.Unit(k);
    if (IsFigure(*u) && u->select == 2) return u;
  }
  return nullptr;
}

// A selected live stamp shape whose drawing text puts headed pieces at its
// points, as the path-stamp painter draws them (34-75, 300-500 and the
// self-drawn 1010; the older layouts of 29, 30 and 32 have no piece heads).
bool CarriesDecorations(const TU& u) {
  if (u.deleted || u.select <= 0 || u.Text.empty()) return false;
  const int c = u.Shape;
  return (c >= 34 && c <= 75) || (c >= 300 && c <= 500) || c == 1010;
}

// The shape blocks of a run of G blocks, without their G and GEnd lines.
AnsiString WithoutGroupLines(const AnsiString& blocks) {
  TStringList lines;
  lines.SetText(blocks);
  AnsiString out;
  for (int i = 0; i < lines.Count(); ++i) {
    if (lines[i] == "G" || lines[i] == "GEnd") continue;
    out += lines[i] + "\r\n";
  }
  return out;
}

}  // namespace

bool TL::EditPointCoordinate(QIODevice*, int code, std::string_view value) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->SetTypedValue(code, value);
  return false;
}

std::optional<AnsiString> TL::GroupNameCommand(std::string_view name, std::string_view value) {
  std::optional<AnsiString> answer;
  for (int i = 0; i < GroupCount; ++i)
    if (std::optional<AnsiString> given = Group(i)->PictureCommand(name, value)) answer = std::move(given);
  return answer;
}

bool TL::ReplaceNamedMaterial(QIODevice*, std::string_view kind, std::string_view material_text,
                              std::string_view new_name, std::string_view name) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    // Without a new name the group keeps its own.
    const AnsiString keep = new_name.empty() ? g.GName : AnsiString(new_name);
    if (g.ReplaceNamedContent(kind, material_text, keep, name)) any = true;
  }
  return any;
}

bool TL::ReplaceSelectedMaterial(QIODevice*, std::string_view kind,
                                 std::string_view material_text) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->ReplaceSelectedContent(kind, material_text)) any = true;
  return any;
}

AnsiString TL::NamedGroupCopyText(std::string_view name, bool ignore_ascii_case) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (ignore_ascii_case ? !EqualsNoCase(g.GName, name) : g.GName != name) continue;
    // A figure group is copied as the figure's own block with the bones in
    // its paint order, as the selected figure is; any other group in its
    // material form.
    const int k = g.FirstLiveUnit();
    AnsiString text = k >= 0 && IsFigure(*g.Unit(k)) ? g.WriteText(true, GroupPartList(i))
                                                      : g.WriteMaterialText(false, {});
    if (!text.empty()) return text;
  }
  return {};
}

bool TL::ReplaceSelectedShapesByMaterial(std::string_view material_text, double factor) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->ReplaceSelectedUnits(material_text, factor)) any = true;
  return any;
}

bool TL::ApplyExpressionToSelected(std::string_view expression) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (g.G_select > 0 && g.ApplyFaceExpression(expression)) return true;
  }
  return false;
}

bool TL::FigureJointAt(int x, int y) {
  for (int i = 0; i < GroupCount; ++i)
    if (TU* f = PointEditedFigure(*Group(i))) return Figures().JointAt(*f, x, y);
  return false;
}

bool TL::MakeCartoonHeads(std::string_view text) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->MakeCartoonHead(text)) any = true;
  return any;
}

bool TL::MakeCartoonFaces(std::string_view text) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->MakeCartoonFace(text)) any = true;
  return any;
}

void TL::RegionRotateSelected(int ex, int ey, double angle, QIODevice*, int rx, int ry) {
  const int first = FirstSelectedGroup(true);
  if (first >= 0) Group(first)->RegionRotate(ex, ey, rx, ry, angle);
}

void TL::RegionScaleSelected(int ex, int ey, double factor, int rx, int ry) {
  const int first = FirstSelectedGroup(true);
  if (first >= 0) Group(first)->RegionScale(ex, ey, rx, ry, factor);
}

// The self-drawn decoration of the only selected group: its whole-number
// box width, "=", and the compact drawing lines of its outline shapes
// (kinds 0, 2, 77, 78, 81, 200 and 281) separated by TAB; empty when the
// group has none of them, so that nothing is armed that would draw nothing.
AnsiString TL::DecorationText() {
  if (SelectedGroupCount() != 1) return {};
  const int first = FirstSelectedGroup(false);
  if (first < 0) return {};
  TG& g = *Group(first);
  AnsiString lines;
  for (int k = 0; k < g.UnitCount; ++k) {
    TU& u = *g.Unit(k);
    if (u.deleted) continue;
    const AnsiString line = u.CompactLine();
    if (line.empty()) continue;
    if (!lines.empty()) lines += "\t";
    lines += line;
  }
  if (lines.empty()) return {};
  const TRectD b = g.GetBounds();
  return IntToText(static_cast<int>(std::floor(b.right - b.left))) + "=" + lines;
}

AnsiString TL::FirstPoseLine() {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!Live(g)) continue;
    const AnsiString parts = GroupPartList(i);
    for (int k = 0; k < g.UnitCount; ++k) {
      AnsiString line = g.Unit(k)->GetPoseLine(parts);
      if (!line.empty()) return line;
    }
  }
  return {};
}

AnsiString TL::FirstExpressionText() {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!Live(g)) continue;
    for (int k = 0; k < g.UnitCount; ++k) {
      if (!IsFigure(*g.Unit(k))) continue;
      AnsiString text = g.Unit(k)->ExpressionText();
      if (!text.empty()) return text;
    }
  }
  return {};
}

bool TL::ConvertSelectedEllipses() {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (Live(g) && g.G_select > 0 && g.ConvertSelectedEllipses()) any = true;
  }
  return any;
}

TBreakApartText TL::SplitText() {
  TBreakApartText out;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!Live(g) || g.G_select <= 0) continue;
    if (g.Style == 1) {
      out.shadow = true;
      continue;
    }
    for (int k = 0; k < g.UnitCount; ++k) {
      const TU& u = *g.Unit(k);
      if (u.deleted) continue;
      out.text += "G\r\n" + g.Unit(k)->BlockText({}) + "GEnd\r\n";
    }
  }
  return out;
}

AnsiString TL::SelectedFigureGroupsText(bool part) {
  AnsiString out;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->G_select > 0) out += Group(i)->SplitFigureText(part);
  return out;
}

AnsiString TL::PointEditedShapesText(bool part) {
  AnsiString out;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->G_select == 3) out += Group(i)->SplitEditedUnitText(part);
  return out;
}

// Every group's selected decoration stamps become plain shapes: the pieces
// each stamp draws at its points, as one G block per group; the stamps are
// marked deleted.
AnsiString TL::SeparateDecorations() {
  AnsiString out;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    AnsiString shapes;
    for (int k = 0; k < g.UnitCount; ++k) {
      TU& u = *g.Unit(k);
      if (!CarriesDecorations(u)) continue;
      const AnsiString stamps = u.StampPathsAtArcPoints();
      if (stamps.empty()) continue;
      shapes += WithoutGroupLines(stamps);
      u.deleted = true;
    }
    if (!shapes.empty()) out += "G\r\n" + shapes + "GEnd\r\n";
  }
  return out;
}

AnsiString TL::SplitSelectionText(bool part) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    // Only a group with a selection is split; the others stay whole.
    if (!Live(g) || g.FirstSelectedUnit() < 0) continue;
    AnsiString text = g.SplitSelectionText(part);
    if (!text.empty()) return text;
  }
  return {};
}

}  // namespace hlxk
