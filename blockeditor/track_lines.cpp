/*
 * Reshapes track lines and carries edited points between the paper and the selected statement
 * line. The free functions rework a plain point list. TTrackLineEditor puts an edit shape on the
 * current page and remembers its layer and group; commands then change the points, Refresh
 * redraws, and SaveTrackLineEdit reads them back as page coordinates and stores them in the line
 * at model_.SelStart. EditShapeKind, set by PlaceEditShape, decides whether a track line or a
 * drawn shape is saved.
 */
#include "blockeditor/track_lines.h"

#include <cmath>

#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "blockeditor/design_edit_window.h"
#include "editor/block_editor_paper.h"
#include "foundation/caches.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

// Replaces the picked point by three: two points 4 apart with a tip 20 away between them. A picked
// (50,50) turned Left becomes (50,48), (70,50), (50,52), and picked moves on to the tip. An empty
// answer means done; any other text is the refusal, with the points unchanged.
AnsiString TrackUTurn(TmyPoD& points, int& picked, TUTurn turn) {
  const int n = static_cast<int>(points.size());
  if (picked < 0 || picked >= n) return "未选点"_gbk;
  if (picked == 0) return "不能是第一个点"_gbk;
  if (picked == n - 1) return "不能是最后一个点"_gbk;
  const TPointD p = points[static_cast<size_t>(picked)];
  TPointD a, tip, b;
  switch (turn) {
    case TUTurn::Left: a = {p.x, p.y - 2}, tip = {p.x + 20, p.y}, b = {p.x, p.y + 2}; break;
    case TUTurn::Right: a = {p.x, p.y - 2}, tip = {p.x - 20, p.y}, b = {p.x, p.y + 2}; break;
    case TUTurn::Up: a = {p.x - 2, p.y}, tip = {p.x, p.y + 20}, b = {p.x + 2, p.y}; break;
    case TUTurn::Down: a = {p.x - 2, p.y}, tip = {p.x, p.y - 20}, b = {p.x + 2, p.y}; break;
  }
  // The write through the iterator has to come before the insert, which may move the vector's
  // storage.
  const auto at = points.begin() + picked;
  *at = a;
  points.insert(at + 1, {tip, b});
  picked += 1;
  return {};
}

// The closing point lies 2 left of and 2 above the first, not on it: a first point (100,80) adds
// (98,78).
void TrackCloseLoop(TmyPoD& points) {
  if (points.empty()) return;
  points.push_back({points.front().x - 2, points.front().y - 2});
}

// Only the two end points count; those between are replaced. Ends at x 0 and 100 with n = 5 give
// 0, 25, 50, 75, 100. Refusing n of 2 or less also keeps the divisor n - 1 above zero.
bool TrackEvenPoints(TmyPoD& points, int n) {
  if (n <= 2 || points.size() < 2) return false;
  const TPointD a = points.front(), b = points.back();
  TmyPoD out;
  for (int k = 0; k < n; ++k)
    out.push_back({a.x + (b.x - a.x) * k / (n - 1), a.y + (b.y - a.y) * k / (n - 1)});
  points = out;
  return true;
}

namespace {

// The midpoint kept as its text form, as the point texts are.
TPointD TextMidpoint(const TPointD& p, const TPointD& q) {
  return {TextToReal(RealToText((p.x + q.x) / 2)), TextToReal(RealToText((p.y + q.y) / 2))};
}

}  // namespace

// Each round halves the gap behind the first point, so points crowd at the start and spread
// towards the end: from 0 to 80 with n = 5 come 0, 10, 20, 40, 80.
bool TrackAcceleratePoints(TmyPoD& points, int n) {
  if (n <= 2 || points.size() < 2) return false;
  TmyPoD out{points.front(), points.back()};
  for (int k = 0; k < n - 2; ++k) out.insert(out.begin() + 1, TextMidpoint(out[0], out[1]));
  points = out;
  return true;
}

// The mirror case halves the gap before the last point: from 0 to 80 with n = 5 come 0, 40, 60,
// 70, 80.
bool TrackDeceleratePoints(TmyPoD& points, int n) {
  if (n <= 2 || points.size() < 2) return false;
  TmyPoD out{points.front(), points.back()};
  for (int k = 0; k < n - 2; ++k) {
    const size_t last = out.size() - 1;
    out.insert(out.begin() + static_cast<long>(last), TextMidpoint(out[last - 1], out[last]));
  }
  points = out;
  return true;
}

namespace {

TG* FirstSelected(TP& page) {
  const auto [li, gi] = page.FirstSelectedGroup();
  TL* layer = page.Layer(li);
  return layer != nullptr ? layer->Group(gi) : nullptr;
}

}  // namespace

// Only the last live unit of the first selected element is looked at; a track line with another
// live unit after it is not found.
TU* SelectedTrackLine(TP& page) {
  TG* g = FirstSelected(page);
  if (g == nullptr) return nullptr;
  const int last = g->LastLiveUnit();
  if (last < 0 || g->Unit(last)->Shape != kTrackLineShape) return nullptr;
  return g->Unit(last);
}

// Points are kept relative to the unit's Left and Top, so these are added before flooring: Left
// 10.5 and a point at 3.2 give 13. The first live unit of the kind supplies the text, one "x,y;"
// for each point.
AnsiString SelectedShapePointsText(TP& page, int kind) {
  TG* g = FirstSelected(page);
  if (g == nullptr) return {};
  for (int i = 0; i < g->UnitCount; ++i) {
    const TU& u = *g->Unit(i);
    if (u.deleted || u.Shape != kind) continue;
    AnsiString text;
    for (const TPointD& p : u.Po)
      text += IntToText(FloorToInt(u.Left + p.x)) + "," + IntToText(FloorToInt(u.Top + p.y)) + ";";
    return text;
  }
  return {};
}

// --- The editor on the paper --------------------------------------------------------------------

TTrackLineEditor::TTrackLineEditor(TProgramGraphModel& model, TBlockEditorPaper* paper)
    : model_(model), paper_(paper) {}

bool TTrackLineEditor::PlaceEditShape(std::string_view points, int kind) {
  TP* page = paper_ ? paper_->CurrentPage() : nullptr;
  if (page == nullptr) return false;
  // Held by reference, so the assignment below updates the member and the next call for the same
  // kind finds the element again.
  TEditGroupRef& remembered = kind == kTrackLineShape ? TrackEditGroup : ShapeEditGroup;
  const int w = paper_->PaperSize().x, h = paper_->PaperSize().y;
  // Without points: from the selected element (or the centre) towards the
  // paper's middle.
  int cx = w / 2, cy = h / 2;
  TPointD end{cx + 100.0, cy + 50.0};
  if (TG* g = FirstSelected(*page)) {
    const TRectD b = g->GetBounds();
    cx = FloorToInt((b.left + b.right) / 2);
    cy = FloorToInt((b.top + b.bottom) / 2);
    // On a paper 960 by 540, an element centred at (700,100) gets the end (600,150).
    end = {cx > w / 2 ? cx - 100.0 : cx + 100.0, cy > h / 2 ? cy - 50.0 : cy + 50.0};
  }
  TL* layer = page->Layer(remembered.layer);
  // An unset reference, a missing layer or a missing group all lead to a new element.
  TG* g = remembered.IsSet() && layer ? layer->Group(remembered.group) : nullptr;
  if (g == nullptr) {
    TL* current = page->Current();
    if (current == nullptr) return false;
    // The new element is the one selection, as a shape added on the paper is.
    page->DeselectAll();
    const int gi = current->AddGroup(w / 2 - 50, h / 2 - 50);
    g = current->Group(gi);
    if (g == nullptr) return false;
    g->AddUnit();
    g->Unit(g->UnitCount - 1)->Shape = kind;
    g->SelectWhole();
    remembered = {page->CurrentLayer, gi};
  }
  const int index = g->IndexOfShape(kind);
  if (index < 0) return false;
  TU& u = *g->Unit(index);
  u.select = 2;
  // With Left and Top at 0 the points set below are page coordinates, the form in which
  // SelectedShapePointsText gives them back.
  u.Left = u.Top = 0;
  if (kind == 0) u.light = 12;
  if (!points.empty()) {
    u.SetPoText(points);
  } else if (kind == kTrackLineShape) {
    u.Po = {TPointD{static_cast<double>(cx), static_cast<double>(cy)}, end};
  } else {
    // A rectangle of 200 by 100 around the centre, from the top left corner down the left side.
    u.Po = {TPointD{cx - 100.0, cy - 50.0}, TPointD{cx - 100.0, cy + 50.0}, TPointD{cx + 100.0, cy + 50.0},
            TPointD{cx + 100.0, cy - 50.0}};
  }
  EditShapeKind = kind;
  PointTaking = 100;
  return Refresh(u);
}

// The unit is normalized before the element's box is updated, and the page is painted last so that
// it shows both. The box is that of the first selected element.
bool TTrackLineEditor::Refresh(TU& u) {
  u.Normalize();
  if (TP* page = paper_ ? paper_->CurrentPage() : nullptr)
    if (TG* g = FirstSelected(*page)) g->UpdateBox();
  if (paper_) paper_->RenderPage();
  return true;
}

bool TTrackLineEditor::Command(std::string_view caption, int n) {
  // Redrawing is handled first because it needs no selected track line, unlike the commands below.
  if (caption == "重画轨迹线"_gbk) return ResetEditShape(kTrackLineShape);
  TP* page = paper_ ? paper_->CurrentPage() : nullptr;
  TU* u = page ? SelectedTrackLine(*page) : nullptr;
  if (u == nullptr) return false;
  // The shape's points relative to its Left/Top are shifted alike, so the
  // commands work on them as they stand.
  bool changed = false;
  const struct {
    const char* caption;
    TUTurn turn;
  } kTurns[] = {{"向左掉头", TUTurn::Left}, {"向右掉头", TUTurn::Right}, {"向上掉头", TUTurn::Up}, {"向下掉头", TUTurn::Down}};
  for (const auto& t : kTurns) {
    // The table's captions are UTF-8 and the caption passed in is GBK, so each is converted before
    // comparing.
    if (caption != platform::Utf8ToGbk(t.caption)) continue;
    const AnsiString refusal = TrackUTurn(u->Po, u->po_idx, t.turn);
    if (!refusal.empty()) {
      if (Window) Window->ShowHint(refusal);
      return false;
    }
    changed = true;
  }
  if (caption == "循环线接头"_gbk) {
    TrackCloseLoop(u->Po);
    changed = !u->Po.empty();
  } else if (caption == "匀速线"_gbk) {
    changed = TrackEvenPoints(u->Po, n);
  } else if (caption == "加速线"_gbk) {
    changed = TrackAcceleratePoints(u->Po, n);
  } else if (caption == "减速线"_gbk) {
    changed = TrackDeceleratePoints(u->Po, n);
  }
  // An unknown caption, an n of 2 or less, or too few points end here, before anything is redrawn
  // or saved.
  if (!changed) return false;
  Refresh(*u);
  SaveTrackLineEdit();
  return true;
}

bool TTrackLineEditor::SaveTrackLineEdit() {
  if (Window) Window->InvalidateFrameCache(model_.SelStart);
  TempFilesStale = true;
  if (EditShapeKind == 0) return SaveShapeEdit();
  const AnsiString points = EditedPoints(TrackEditGroup, kTrackLineShape, "老师的轨迹线不能修改"_gbk);
  if (points.empty()) return false;
  return Store(points);
}

bool TTrackLineEditor::SaveShapeEdit() {
  const AnsiString points = EditedPoints(ShapeEditGroup, 0, "老师的形状不能修改"_gbk);
  if (points.empty()) return false;
  // 形状:<name>,自绘:<points>: the first item and the second's label kept.
  const AnsiString params(StatementParamText(model_.ProgramLines[model_.SelStart]));
  // Only the first comma splits, since the points behind it hold commas of their own: A:b,C:old
  // becomes A:b,C: followed by the new points.
  const size_t comma = params.find(',');
  const AnsiString rest = comma == AnsiString::npos ? AnsiString() : params.substr(comma + 1);
  return Store(params.substr(0, comma) + "," + SplitBefore(":", rest) + ":" + points);
}

// An empty answer tells the callers to store nothing. The range check of SelStart here also covers
// SaveShapeEdit and Store, which index ProgramLines without one, so it has to run before them.
AnsiString TTrackLineEditor::EditedPoints(const TEditGroupRef& ref, int kind, const AnsiString& refusal) {
  if (model_.TeacherMode) {
    if (paper_) paper_->ShowFloatMessage(refusal);
    return {};
  }
  if (model_.SelStart < 0 || model_.SelStart >= model_.ProgramLines.Count()) return {};
  TP* page = paper_ ? paper_->CurrentPage() : nullptr;
  if (page == nullptr) return {};
  TL* layer = ref.IsSet() ? page->Layer(ref.layer) : nullptr;
  if (TG* g = layer ? layer->Group(ref.group) : nullptr) {
    // The first release on the line only selects it.
    if (g->G_select == 0) {
      g->G_select = 1;
      paper_->RenderPage();
      return {};
    }
    // The release after the selecting one raises G_select from 1 to 2 and goes on to read the
    // points.
    if (g->G_select == 1) g->G_select = 2;
  }
  return SelectedShapePointsText(*page, kind);
}

bool TTrackLineEditor::Store(const AnsiString& params) {
  const StatementLineParts parts = SplitStatementLine(model_.ProgramLines[model_.SelStart]);
  // Keyword, id and attributes are carried over and only the parameters change; a line without an
  // id gets a fresh stamp.
  AnsiString line = parts.keyword + "=" + params + kStatementIdMark + (parts.hasId ? parts.id : UniqueStamp());
  if (parts.hasAttributes) line += "\t" + parts.attributes;
  model_.ProgramLines[model_.SelStart] = line;
  model_.Modified = true;
  model_.Refresh();
  return true;
}

}  // namespace hlxk
