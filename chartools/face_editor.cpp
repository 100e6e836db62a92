// The face editor's figure: set-up, figure text in and out, templates,
// element groups, undo and the commands of the tool panel.
#include "chartools/face_editor.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "foundation/list_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/shape.h"
#include "shapes/png_image.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
// Serves both as the mode passed to BeginEdit and as the caption that IsTracing compares, so the
// two must stay the same text.
const AnsiString kTraceMode = "描字"_gbk;

AnsiString GBlock(const AnsiString& body) { return "G\r\n" + body + "GEnd\r\n"; }

void Say(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }
}  // namespace

// --- Templates ---------------------------------------------------------------------

TFaceTemplate FindFaceTemplate(const AnsiString& library, const AnsiString& name) {
  // Success shows in a non-empty text; otherwise problem holds the message to display. A library
  // without block names and a missing block get different messages.
  TFaceTemplate out;
  const TStringList list(library);
  TStringList names;
  ListMaterialBlockNames(list, names);
  if (names.Empty()) {
    out.problem = "头像模板文件不存在或已损坏，图形没有改变"_gbk;
    return out;
  }
  out.text = FindMaterialBlock(list, name);
  // A block without its G ... GEnd group is as good as none.
  if (out.text.find("GEnd") == AnsiString::npos) {
    out.text.clear();
    out.problem = "没有找到头像模板: "_gbk + name;
  }
  return out;
}

// Read from the program's Qt resources at the first call and kept. A failed read is kept too, as
// an empty text, which FindFaceTemplate then reports as a problem.
const AnsiString& BuiltinFaceTemplates() {
  static const AnsiString text = [] {
    QFile file(QStringLiteral(":/chartools/face_templates.txt"));
    if (!file.open(QIODevice::ReadOnly)) return AnsiString{};
    const QByteArray bytes = file.readAll();
    return AnsiString(bytes.constData(), static_cast<size_t>(bytes.size()));
  }();
  return text;
}

// --- Life ----------------------------------------------------------------------------

TFaceEditor::TFaceEditor() { SetCanvasSize(800, 800); }
TFaceEditor::~TFaceEditor() = default;

bool TFaceEditor::IsTracing() const { return Caption == kTraceMode; }

// The index may be -1, out of range or point at a shape marked deleted; these cases give null, so
// callers need one test.
TU* TFaceEditor::EditedShape() const {
  const int i = MainGroup.EditedUnit;
  if (i < 0 || i >= MainGroup.UnitCount) return nullptr;
  TU* u = MainGroup.Unit(i);
  return u->deleted ? nullptr : u;
}

// An element marked deleted keeps its place in ElementGroups, so the index alone does not prove
// that there is a current element.
TG* TFaceEditor::CurrentElement() const {
  if (CurElement < 0 || CurElement >= static_cast<int>(ElementGroups.size())) return nullptr;
  TG* g = ElementGroups[static_cast<size_t>(CurElement)].get();
  return g->Deleted ? nullptr : g;
}

// Edit commands go to the current element when there is one, else to the main group, which then
// works on its own selected shapes.
TG& TFaceEditor::Target() {
  TG* g = CurrentElement();
  return g != nullptr ? *g : MainGroup;
}

// The index is reset together with the list, since it would otherwise point into elements that no
// longer exist.
void TFaceEditor::FreeElementGroups() {
  ElementGroups.clear();
  CurElement = -1;
}

// Clears the selection in both places where it is held, the main group and the elements, along
// with the edited shape, its chosen point and the current element.
void TFaceEditor::DeselectAll() {
  MainGroup.G_select = 0;
  for (int i = 0; i < MainGroup.UnitCount; ++i) {
    MainGroup.Unit(i)->select = 0;
    MainGroup.Unit(i)->po_idx = -1;
  }
  MainGroup.EditedUnit = -1;
  for (auto& g : ElementGroups) {
    g->G_select = 0;
    g->ClearUnitSelection();
  }
  CurElement = -1;
}

// Makes one main-group shape the edited one; -1 just ends the editing. An index of 0 or more must
// be below UnitCount, as it is not checked here.
void TFaceEditor::EditShape(int index, int state) {
  for (int i = 0; i < MainGroup.UnitCount; ++i)
    if (i != index) MainGroup.Unit(i)->select = 0;
  MainGroup.G_select = 0;
  MainGroup.EditedUnit = index;
  if (index < 0) return;
  TU* u = MainGroup.Unit(index);
  // A shape with Ustyle 1 does not take state 2, the state in which Cut can remove a single point;
  // it stays at 1 whatever was asked for.
  u->select = u->Ustyle == 1 ? 1 : state;
  if (u->select == 2) MainGroup.G_select = 2;
}

// --- Set-up ---------------------------------------------------------------------------

void TFaceEditor::BeginEdit(const AnsiString& caption, const AnsiString& mode, const AnsiString& text) {
  FigureFile.clear();
  if (mode != kTraceMode) {
    GridShown = true;
    // Forgetting the last traced text and font makes the comparison below differ when tracing is
    // next entered with a text or font, so the figure is built anew.
    TraceText.clear();
    TraceFont.clear();
    Caption = caption.empty() ? "脸"_gbk : caption;
  } else {
    GridShown = false;
    Caption = kTraceMode;
    // The same text in the same font keeps the tracing figure as it was left; a change of either
    // one starts again with a single square.
    if (text != TraceText || caption != TraceFont) {
      TraceText = text;
      TraceFont = caption;
      FreeElementGroups();
      MainGroup.Clear();
      // On the canvas of 800 set by the constructor, a is 640, and the square's points are 0,0;
      // 640,0; 640,640 and 0,640, placed at 30,30.
      const int a = CanvasWidth() * 4 / 5;
      const AnsiString side = IntToText(a);
      MainGroup.AddUnit(30, 30, 0, 0, TShapeKind::kArea, 0,
                        "po=0,0;" + side + ",0;" + side + "," + side + ";0," + side + ";", {}, 0, 0,
                        false);
      TU* u = MainGroup.Unit(MainGroup.UnitCount - 1);
      u->PenColor = 255;
      u->light = 14;
      EditShape(MainGroup.UnitCount - 1, 2);
    }
  }
  // The undo texts belong to the previous figure; stepping back must not bring that one into the
  // new edit.
  UndoList.Clear();
  UndoPos = -1;
  PartName = mode;
  if (!text.empty() && mode != kTraceMode) {
    LoadFigureText(text);
  } else if (text.empty() && MainGroup.LiveUnitCount() == 0 && ElementGroups.empty()) {
    const TFaceTemplate t = FindFaceTemplate(BuiltinFaceTemplates(), "小弟弟"_gbk);
    if (!t.text.empty()) LoadFigureText(t.text);
  }
  GridMode = 0;
  RedrawCanvas();
}

// Splits a figure text in two: shapes with a group number become elements of their own, one TG per
// number, and the rest stays in the main group. GetGroupText joins them again.
void TFaceEditor::LoadFigureText(const AnsiString& text) {
  FreeElementGroups();
  MainGroup.ClearLocatePoints();
  MainGroup.ReplaceFromText(text);
  MainGroup.EnterArcMode();
  const int groups = MainGroup.MaxGroupNumber();
  if (groups <= 0) return;
  for (int g = 1; g <= groups; ++g) {
    auto element = std::make_unique<TG>();
    element->LoadText(GBlock(MainGroup.GroupNumberText(g, {})), 0, 0, false, true);
    // Inside its own TG the number has no more use; GetGroupText gives a new one from the
    // element's place in the list.
    for (int i = 0; i < element->UnitCount; ++i) element->Unit(i)->Group = 0;
    element->UpdateBox();
    ElementGroups.push_back(std::move(element));
  }
  MainGroup.DeleteGroupedUnits();
  // The main group is rebuilt from its own text to shed the shapes just moved out. The two locate
  // points are carried over by hand, so that the rebuild cannot alter them.
  const TPointD locate[2] = {MainGroup.Locate_Po[0], MainGroup.Locate_Po[1]};
  const AnsiString rest = MainGroup.WriteText(true, {});
  MainGroup.ReplaceFromText(rest.empty() ? GBlock({}) + "\r\n" : rest);
  // With no ungrouped shapes left, the group was loaded from an empty block and is now cleared, so
  // the figure consists of its elements alone.
  if (rest.empty()) MainGroup.Clear();
  MainGroup.Locate_Po[0] = locate[0];
  MainGroup.Locate_Po[1] = locate[1];
  MainGroup.EnterArcMode();
}

// On failure the message is shown and false returned before anything is touched, so the current
// figure stays.
bool TFaceEditor::LoadTemplate(const AnsiString& name, const AnsiString& library) {
  const TFaceTemplate t = FindFaceTemplate(library, name);
  if (t.text.empty()) {
    Say(t.problem);
    return false;
  }
  LoadFigureText(t.text);
  RedrawCanvas();
  return true;
}

void TFaceEditor::ClearFigure() {
  FreeElementGroups();
  MainGroup.Clear();
  MainGroup.G_select = 0;
  FigureFile.clear();
  RedrawCanvas();
}

// --- Output ------------------------------------------------------------------------------

AnsiString TFaceEditor::GetGroupText() {
  MainGroup.OptimizePoints();
  if (IsTracing()) return MergeFaceShapes();
  if (EqualsNoCase(PartName, "Face")) {
    for (int i = 0; i < MainGroup.UnitCount; ++i) {
      TU* u = MainGroup.Unit(i);
      if (EqualsNoCase(u->UName, "Face") || EqualsNoCase(u->UName, "Mouth_U") ||
          EqualsNoCase(u->UName, "Mouth_D"))
        u->light = 0;
    }
    MainGroup.GName = "Face";
  } else {
    MainGroup.GName.clear();
  }
  MainGroup.DesignLines.Clear();
  // Default points are stored only if the figure has none and the grid is shown; tracing, which
  // hides the grid, has already returned above.
  if (!MainGroup.HasLocatePoints() && GridShown) {
    // The stored points are taken from the group's box origin.
    MainGroup.UpdateBox();
    const TPoint top = DefaultTopPoint(), bottom = DefaultBottomPoint();
    MainGroup.Locate_Po[0] = {top.x - MainGroup.BoxX, top.y - MainGroup.BoxY};
    MainGroup.Locate_Po[1] = {bottom.x - MainGroup.BoxX, bottom.y - MainGroup.BoxY};
  }
  AnsiString body = MainGroup.WriteKeys(false, true, {});
  for (size_t i = 0; i < ElementGroups.size(); ++i) {
    TG& g = *ElementGroups[i];
    if (g.Deleted) continue;
    g.OptimizePoints();
    // The number is the list place plus one, and deleted elements still count: of three elements
    // with the second deleted, the numbers written are 1 and 3.
    g.SetGroupNumber(static_cast<int>(i) + 1);
    body += g.WriteKeys(false, false, {});
  }
  return GBlock(body);
}

// Joins the outlines of the figure into a single shape, with one run of points and a list of the
// places where one outline ends and the next begins.
AnsiString TFaceEditor::MergeFaceShapes() {
  MainGroup.GName.clear();
  MainGroup.DesignLines.Clear();
  TStringList lines;
  AnsiString unused;
  MainGroup.AddPointTexts(lines, unused);
  TStringList more;
  for (auto& g : ElementGroups) {
    if (g->Deleted) continue;
    g->OptimizePoints();
    g->AddPointTexts(more, unused);
    for (const AnsiString& line : more) lines.Add(line);
  }
  AnsiString points, breaks;
  int total = 0;
  for (const AnsiString& line : lines) {
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    points += line.substr(eq + 1);
    // The part before the equals sign is a count, and the breaks are running totals: lines
    // counting 4 and 3 give "4,7,". Lines without an equals sign are passed over.
    total += TextToInt(std::string_view(line).substr(0, eq));
    breaks += IntToText(total) + ",";
  }
  return "G\r\nU=1\r\nPenWidth=1\r\nPenColor=3352989\r\nBrushColor=3352989\r\npo_break=" + breaks +
         "\r\npo=" + points + "\r\nUEnd\r\nGEnd\r\n";
}

bool TFaceEditor::OpenFigureFile(const AnsiString& file) {
  const AnsiString text = platform::FileExists(file) ? ReadTextFile(file) : AnsiString{};
  // The text is tried in a separate group first, so a missing file or one without shapes leaves
  // the current figure and FigureFile as they are.
  TG probe;
  probe.LoadText(text, 0, 0, false, true);
  if (probe.LiveUnitCount() == 0) {
    Say((platform::FileExists(file) ? "文件中没有图形: "_gbk : "文件不存在: "_gbk) + file);
    return false;
  }
  FigureFile = file;
  LoadFigureText(text);
  RedrawCanvas();
  return true;
}

// Goes through GetGroupText, so saving has the same effects on the figure as handing its text out.
// FigureFile is left as it was.
bool TFaceEditor::SaveToFile(const AnsiString& file) {
  return WriteTextFile(GetGroupText(), file) == 1;
}

// Puts _B before the extension, so face.txt gives face_B.txt; without an opened file there is no
// proposal.
AnsiString TFaceEditor::SaveAsProposal() const {
  if (FigureFile.empty()) return {};
  const AnsiString ext = platform::ExtractFileExt(FigureFile);
  return platform::ChangeFileExt(FigureFile, "") + "_B" + ext;
}

// --- Undo ------------------------------------------------------------------------------------

void TFaceEditor::PushUndo() {
  if (UndoList.Count() >= kFaceUndoDepth) UndoList.Delete(UndoList.Count() - 1);
  UndoList.Insert(0, MainGroup.WriteText(true, {}));
  UndoPos = -1;
}

// UndoPos is the index of the entry now shown, -1 when nothing is undone. The first call loads
// entry 0, the next entry 1, and at the oldest entry the call does nothing.
void TFaceEditor::Undo() {
  if (UndoPos + 1 >= UndoList.Count()) return;
  ++UndoPos;
  MainGroup.ReplaceFromText(UndoList[UndoPos]);
  MainGroup.EnterArcMode();
  RedrawCanvas();
}

void TFaceEditor::Redo() {
  if (UndoPos < 0) return;
  --UndoPos;
  if (UndoPos >= 0) {
    MainGroup.ReplaceFromText(UndoList[UndoPos]);
    MainGroup.EnterArcMode();
  }
  RedrawCanvas();
}

// Works down from the narrowest choice: the current element, then the edited shape or its chosen
// point, then whatever main-group shapes are selected.
void TFaceEditor::Cut() {
  if (TG* g = CurrentElement()) {
    PushUndo();
    g->Deleted = true;
    CurElement = -1;
  } else if (TU* u = EditedShape()) {
    if (u->select == 2) {
      PushUndo();
      // With more than three points, the chosen point goes by itself. A shape of three points or
      // fewer is deleted whole, as too few would be left for an area.
      if (u->po_idx >= 0 && u->Po.size() > 3)
        u->DeleteSelectedPoint();
      else
        u->deleted = true;
    } else {
      u->deleted = true;
    }
    // Removing just a point leaves the shape in editing; once the shape itself is gone, the index
    // must not stay on it.
    if (u->deleted) MainGroup.EditedUnit = -1;
  } else {
    bool any = false;
    for (int i = 0; i < MainGroup.UnitCount; ++i) {
      const TU* u = MainGroup.Unit(i);
      any = any || (!u->deleted && (u->select > 0 || MainGroup.G_select == 1));
    }
    // The undo text is taken only when something will be deleted, so a cut with nothing selected
    // adds no empty step.
    if (any) {
      PushUndo();
      for (int i = 0; i < MainGroup.UnitCount; ++i) {
        TU* u = MainGroup.Unit(i);
        if (!u->deleted && (u->select > 0 || MainGroup.G_select == 1)) u->MarkDeleted(PictureStore);
      }
      MainGroup.G_select = 0;
      MainGroup.EditedUnit = -1;
    }
  }
  RedrawCanvas();
}

// --- Commands ----------------------------------------------------------------------------------

void TFaceEditor::SetTool(int tool) {
  EditTool = tool;
  // A stroke begun with the previous tool must not be continued by the new one.
  strokeStarted_ = false;
}

void TFaceEditor::PolygonButton() {
  TU* u = EditedShape();
  // For an unnamed shape of kind 0 outside tracing, the button first asks the group for a derived
  // shape. An empty answer falls through to the polygon tool.
  if (!IsTracing() && u != nullptr && u->Shape == 0 && u->UName.empty()) {
    AnsiString answer;
    MainGroup.ExecEditCommand(PictureStore, "get_add_dark_txt=1", &answer);
    if (!answer.empty()) {
      const int before = MainGroup.UnitCount;
      // The answer may be bare keys or a full shape block; bare keys get the U lines around them,
      // so that LoadText reads them as one shape.
      MainGroup.LoadText(answer.find("U=1") == AnsiString::npos ? "U=1\r\n" + answer + "\r\nUEnd\r\n" : answer,
                         0, 0, false, false);
      if (MainGroup.UnitCount > before) EditShape(MainGroup.UnitCount - 1, 2);
      RedrawCanvas();
      return;
    }
  }
  SetTool(kFaceToolPolygon);
}

// Tells whether the brush is now on. Switching it on drops the points of the last stroke.
bool TFaceEditor::ToggleBrush() {
  if (EditTool == kFaceToolBrush) {
    SetTool(kFaceToolNone);
    return false;
  }
  SetTool(kFaceToolBrush);
  StrokePoints.clear();
  return true;
}

// False means that no shape is being edited and the eraser could not start; switching the eraser
// off gives true as well.
bool TFaceEditor::ToggleEraser() {
  if (EditTool == kFaceToolEraser) {
    SetTool(kFaceToolNone);
    return true;
  }
  if (EditedShape() == nullptr) {
    Say("未选元素"_gbk);
    return false;
  }
  SetTool(kFaceToolEraser);
  return true;
}

// An empty result has two causes, told apart by named_part: a shape with a part name, which must
// not be copied, or no edited shape.
AnsiString TFaceEditor::EditedShapeText(bool& named_part) {
  named_part = false;
  TU* u = EditedShape();
  if (u == nullptr) return {};
  if (!u->UName.empty()) {
    named_part = true;
    return {};
  }
  return GBlock(u->BlockText({}));
}

bool TFaceEditor::CopyEditedShape() {
  bool named = false;
  const AnsiString text = EditedShapeText(named);
  if (named) {
    Say("五官不可复制"_gbk);
    return false;
  }
  if (text.empty()) return false;
  const int before = MainGroup.UnitCount;
  // The copy lies 20 to the right and 20 down, so that it does not hide the original. The count
  // shows whether a shape was really added before the last one is edited.
  MainGroup.LoadText(text, 20, 20, false, false);
  if (MainGroup.UnitCount > before) EditShape(MainGroup.UnitCount - 1, 2);
  RedrawCanvas();
  return true;
}

// Uses the same three cases as Cut, so a change to what Cut removes has to be made here too.
bool TFaceEditor::CanCut() const {
  if (CurrentElement() != nullptr || EditedShape() != nullptr) return true;
  for (int i = 0; i < MainGroup.UnitCount; ++i) {
    const TU* u = MainGroup.Unit(i);
    if (!u->deleted && (u->select > 0 || MainGroup.G_select == 1)) return true;
  }
  return false;
}

bool TFaceEditor::AnythingUnselected() const {
  for (const auto& g : ElementGroups)
    if (!g->Deleted && g->G_select != 1) return true;
  for (int i = 0; i < MainGroup.UnitCount; ++i) {
    const TU* u = MainGroup.Unit(i);
    if (!u->deleted && u->select != 1) return true;
  }
  return false;
}

void TFaceEditor::SelectAll() {
  for (auto& g : ElementGroups) g->G_select = 1;
  for (int i = 0; i < MainGroup.UnitCount; ++i) MainGroup.Unit(i)->select = 1;
  RedrawCanvas();
}

// With neither an element nor a shape chosen, the whole main group is selected first, so the
// command has something to work on.
void TFaceEditor::TurnTarget(const AnsiString& command) {
  if (CurrentElement() == nullptr && EditedShape() == nullptr) MainGroup.SelectWhole();
  Target().ExecEditCommand(PictureStore, command);
  RedrawCanvas();
}

// While the tracing frame is edited the turns turn the tracing picture.
void TFaceEditor::RotateLeft() {
  if (TraceEditMode)
    RotateTracePicture(-5);
  else
    TurnTarget("rotate_left=1");
}

void TFaceEditor::RotateRight() {
  if (TraceEditMode)
    RotateTracePicture(5);
  else
    TurnTarget("rotate_right=1");
}

// While the tracing picture is edited the sign is reversed: 5 degrees pass -5 on, the same value
// that RotateLeft uses.
void TFaceEditor::RotateBy(double degrees) {
  if (TraceEditMode)
    RotateTracePicture(-degrees);
  else
    TurnTarget("rotate_ang=" + RealToText(degrees));
}
void TFaceEditor::MirrorVertical() { TurnTarget("rotate_ver=1"); }

// A whole figure is flipped directly about freshly computed bounds; a chosen element or shape goes
// through the edit command instead.
void TFaceEditor::MirrorHorizontal() {
  if (CurrentElement() == nullptr && EditedShape() == nullptr) {
    MainGroup.RecalcBounds();
    MainGroup.FlipHorizontal();
  } else {
    Target().ExecEditCommand(PictureStore, "rotate_hor=1");
  }
  RedrawCanvas();
}

// For an element or a shape only the sign of step counts, as it picks the command; for the whole
// main group the value itself is passed on.
void TFaceEditor::StepBorder(int step) {
  const char* command = step > 0 ? "face_line_add" : "face_line_dec";
  if (TG* g = CurrentElement())
    g->ExecEditCommand(PictureStore, AnsiString(command) + "_all=1");
  else if (EditedShape() != nullptr)
    MainGroup.ExecEditCommand(PictureStore, AnsiString(command) + "=1");
  else
    MainGroup.ChangePenWidth(step);
  RedrawCanvas();
}

void TFaceEditor::BorderWider() { StepBorder(1); }
void TFaceEditor::BorderThinner() { StepBorder(-1); }

// Being listed in po_del is the on state, so a second call for the same point takes it out again.
// A point must be chosen first.
void TFaceEditor::TogglePointEdges() {
  TU* u = EditedShape();
  if (u == nullptr || u->po_idx < 0) return;
  auto it = std::find(u->po_del.begin(), u->po_del.end(), u->po_idx);
  if (it != u->po_del.end())
    u->po_del.erase(it);
  else
    u->po_del.push_back(u->po_idx);
  RedrawCanvas();
}

// Walks in a ring: live main-group shapes, live elements, then the first shape again. With shapes
// 0, 1 (deleted) and 2 and one element, the order is 0, 2, the element, 0.
void TFaceEditor::NextPart() {
  const auto firstLiveElement = [this]() {
    for (size_t i = 0; i < ElementGroups.size(); ++i)
      if (!ElementGroups[i]->Deleted) return static_cast<int>(i);
    return -1;
  };
  const auto editFirstShape = [this]() {
    const int first = MainGroup.FirstLiveUnit();
    DeselectAll();
    if (first >= 0) EditShape(first, 2);
  };
  if (CurrentElement() == nullptr) {
    int next = -1;
    for (int i = MainGroup.EditedUnit + 1; i < MainGroup.UnitCount; ++i)
      if (!MainGroup.Unit(i)->deleted) {
        next = i;
        break;
      }
    if (next >= 0) {
      DeselectAll();
      EditShape(next, 2);
    } else if (const int e = firstLiveElement(); e >= 0) {
      DeselectAll();
      CurElement = e;
      ElementGroups[static_cast<size_t>(e)]->G_select = 1;
    } else {
      editFirstShape();
    }
  } else {
    // The next element is looked up before DeselectAll, which resets CurElement to -1 and with it
    // the starting point of the search.
    int next = -1;
    for (size_t i = static_cast<size_t>(CurElement) + 1; i < ElementGroups.size(); ++i)
      if (!ElementGroups[i]->Deleted) {
        next = static_cast<int>(i);
        break;
      }
    DeselectAll();
    if (next >= 0) {
      CurElement = next;
      ElementGroups[static_cast<size_t>(next)]->G_select = 1;
    } else {
      editFirstShape();
    }
  }
  RedrawCanvas();
}

// A single shape joins the main group and is edited there; a text with several shapes becomes an
// element of its own, centred on the canvas.
void TFaceEditor::PasteElementText(const AnsiString& text) {
  if (Trim(text).empty()) return;
  DeselectAll();
  auto element = std::make_unique<TG>();
  element->LoadText(text, 0, 0, false, true);
  if (element->LiveUnitCount() == 0) return;
  if (element->LiveUnitCount() == 1) {
    const int before = MainGroup.UnitCount;
    MainGroup.LoadText(text, 20, 20, false, false);
    if (MainGroup.UnitCount > before) EditShape(MainGroup.UnitCount - 1, 2);
  } else {
    element->UpdateBox();
    // On a canvas 800 wide, a box 200 wide at 50 gives dx 250, so it comes to stand at 300. The
    // floor below keeps the shift in whole pixels.
    const double dx = (CanvasWidth() - element->BoxW) / 2 - element->BoxX;
    const double dy = (CanvasHeight() - element->BoxH) / 2 - element->BoxY;
    element->MoveBy(std::floor(dx), std::floor(dy));
    element->UpdateBox();
    element->G_select = 1;
    ElementGroups.push_back(std::move(element));
    CurElement = static_cast<int>(ElementGroups.size()) - 1;
  }
  RedrawCanvas();
}

namespace {
// The element groups rebuilt from their texts with the current one moved
// to the end (front) or the start (back).
void ReorderElements(std::vector<std::unique_ptr<TG>>& groups, int& current, bool front) {
  if (current < 0 || current >= static_cast<int>(groups.size())) return;
  // The group is moved out before erase, which would otherwise destroy it; the index then follows
  // it to its new place.
  std::unique_ptr<TG> moved = std::move(groups[static_cast<size_t>(current)]);
  groups.erase(groups.begin() + current);
  if (front) {
    groups.push_back(std::move(moved));
    current = static_cast<int>(groups.size()) - 1;
  } else {
    groups.insert(groups.begin(), std::move(moved));
    current = 0;
  }
}
}  // namespace

// The order of the shapes in the group text is their stacking order, so the group is rebuilt with
// the selected ones last for the front, or first for the back.
void TFaceEditor::ReorderShapes(bool front) {
  const AnsiString selected = MainGroup.SelectedUnitsText({});
  const AnsiString rest = MainGroup.WriteUnselectedText({});
  const TPointD locate[2] = {MainGroup.Locate_Po[0], MainGroup.Locate_Po[1]};
  MainGroup.ReplaceFromText(GBlock(front ? rest + selected : selected + rest));
  MainGroup.Locate_Po[0] = locate[0];
  MainGroup.Locate_Po[1] = locate[1];
  MainGroup.EnterArcMode();
  DeselectAll();
  // Old indices no longer hold after the rebuild. The moved shape is found by its place, the last
  // live one in front or the first at the back.
  const int moved = front ? MainGroup.LastLiveUnit() : MainGroup.FirstLiveUnit();
  if (moved >= 0) EditShape(moved, 1);
}

void TFaceEditor::BringToFront() {
  if (CurrentElement() != nullptr)
    ReorderElements(ElementGroups, CurElement, true);
  else if (EditedShape() != nullptr)
    ReorderShapes(true);
  RedrawCanvas();
}

void TFaceEditor::SendToBack() {
  if (CurrentElement() != nullptr)
    ReorderElements(ElementGroups, CurElement, false);
  else if (EditedShape() != nullptr)
    ReorderShapes(false);
  RedrawCanvas();
}

// Resizing is for the main group alone, so a current element ends the call. The edited shape, or
// else the whole group, is selected before the base sizes are stored.
void TFaceEditor::EnterResizeMode() {
  if (CurrentElement() != nullptr) return;
  ResizeMode = true;
  if (TU* u = EditedShape()) {
    u->select = 1;
  } else {
    MainGroup.SelectWhole();
  }
  MainGroup.StoreBase();
  MainGroup.NormalizeUnits();
  RedrawCanvas();
}

void TFaceEditor::ResizeButton() {
  if (CurrentElement() != nullptr) return;
  PanMode = false;
  if (GridMode == 1) GridMode = 0;
  if (ResizeMode) {
    ResizeMode = false;
    // Leaving the mode gives the shape back the state that EditShape would set, as EnterResizeMode
    // had forced it to 1.
    if (TU* u = EditedShape()) u->select = u->Ustyle == 1 ? 1 : 2;
    RedrawCanvas();
    return;
  }
  EnterResizeMode();
}

void TFaceEditor::ToggleHidden() {
  if (TU* u = EditedShape()) u->Hide = !u->Hide;
  RedrawCanvas();
}

void TFaceEditor::DropArcs() {
  MainGroup.DropArcMode();
  RedrawCanvas();
}

void TFaceEditor::LeaveArcs() {
  MainGroup.LeaveArcMode();
  RedrawCanvas();
}

bool TFaceEditor::HasCurvedShapes() const {
  for (int i = 0; i < MainGroup.UnitCount; ++i)
    if (!MainGroup.Unit(i)->deleted && MainGroup.Unit(i)->arc_mode) return true;
  return false;
}

bool TFaceEditor::ThinningChangesPoints() {
  // Thinned on a copy of the group's text (what OK gives back), its shapes
  // keeping their outlines as curves where the group's do.
  const AnsiString before = MainGroup.WriteText(true, {});
  TG copy;
  copy.ReplaceFromText(before);
  int c = 0;
  // Pairs the shapes of the two groups. c moves on for live shapes alone, because the copy comes
  // from a text written without the deleted ones.
  for (int i = 0; i < MainGroup.UnitCount && c < copy.UnitCount; ++i) {
    const TU* u = MainGroup.Unit(i);
    if (u->deleted) continue;
    if (u->arc_mode) copy.Unit(c)->EnterArcMode();
    ++c;
  }
  copy.ThinPoints();
  return copy.WriteText(true, {}) != before;
}

void TFaceEditor::ThinPoints() {
  MainGroup.ThinPoints();
  RedrawCanvas();
}

bool TFaceEditor::EyeballItemShown() const {
  const TU* u = EditedShape();
  return u != nullptr && u->Shape == 100;
}

bool TFaceEditor::EyeballsOn() const {
  const TU* u = EditedShape();
  return u != nullptr && !u->no_eyeball;
}

void TFaceEditor::ToggleEyeballs() {
  if (TU* u = EditedShape()) u->no_eyeball = !u->no_eyeball;
  RedrawCanvas();
}

// --- Part names, symmetry, face picture -----------------------------------------------------------

void TFaceEditor::FillPartList(TStringList& list) const {
  list.Clear();
  if (Caption == "脸"_gbk) {
    ListFacePartNames(list, false);
  } else if (Caption == "左脚"_gbk || Caption == "右脚"_gbk) {
    list.Add({});
    list.Add("脚"_gbk);
  } else if (Caption == "胸部-衣"_gbk) {
    list.Add({});
    list.Add("衣领"_gbk);
  } else if (Caption == "臀部-裙"_gbk) {
    list.Add({});
    list.Add("腰带"_gbk);
  }
}

AnsiString TFaceEditor::EditedPartName() const {
  const TU* u = EditedShape();
  return u == nullptr ? AnsiString{} : FacePartCaptionOfKey(u->UName);
}

// A name has an effect beyond the label: once UName is filled, CopyEditedShape and SymmetricCopy
// refuse the shape.
void TFaceEditor::SetEditedPartName(const AnsiString& text) {
  TU* u = EditedShape();
  if (u == nullptr) return;
  const AnsiString name = Trim(text);
  u->UName = name.empty() ? AnsiString{} : FacePartKey(name);
}

// Mirrors the current element, or else the edited shape, to the other side of the grid's vertical
// middle. The original stays, and the copy becomes the current one.
bool TFaceEditor::SymmetricCopy() {
  const double cx = GridLeft + GridWidth / 2;
  if (TG* g = CurrentElement()) {
    g->UpdateBox();
    const double L = g->BoxX, W = g->BoxW;
    auto copy = std::make_unique<TG>();
    copy->LoadText(g->WriteText(true, {}), 0, 0, false, true);
    DeselectAll();
    copy->G_select = 1;
    copy->ExecEditCommand(PictureStore, "rotate_hor=1");
    copy->UpdateBox();
    // The new left edge is 2cx - L - W: with the middle at 400, a box at 100 that is 50 wide lands
    // at 650, ending 300 right of the middle as the original began 300 left of it.
    copy->MoveBy((2 * cx - L - W) - copy->BoxX, 0);
    copy->UpdateBox();
    ElementGroups.push_back(std::move(copy));
    CurElement = static_cast<int>(ElementGroups.size()) - 1;
    RedrawCanvas();
    return true;
  }
  TU* u = EditedShape();
  if (u == nullptr) return false;
  if (!u->UName.empty()) {
    Say("五官不可复制"_gbk);
    return false;
  }
  u->Normalize();
  // Place and width are read before the load and the flip, as the copy's position is worked out
  // from the original's, not from where the flip leaves it.
  const double L = u->Left, W = u->Width;
  const int before = MainGroup.UnitCount;
  MainGroup.LoadText(GBlock(u->BlockText({})), 0, 0, false, false);
  if (MainGroup.UnitCount == before) return false;
  EditShape(MainGroup.UnitCount - 1, 2);
  MainGroup.ExecEditCommand(PictureStore, "rotate_hor=1");
  TU* copy = MainGroup.Unit(MainGroup.UnitCount - 1);
  copy->Normalize();
  copy->Left = 2 * cx - L - W;
  RedrawCanvas();
  return true;
}

// The first live shape of the main group carries the face picture, so reordering or deleting
// shapes can change which one that is.
TU* TFaceEditor::FacePictureShape() {
  const int i = MainGroup.FirstLiveUnit();
  return i < 0 ? nullptr : MainGroup.Unit(i);
}

void TFaceEditor::SetFacePicture(const QImage& png) {
  TU* u = FacePictureShape();
  if (u == nullptr || png.isNull()) return;
  TPngImage picture;
  picture.SetImage(png);
  u->SetFacePicture(&picture);
  RedrawCanvas();
}

void TFaceEditor::DropFacePicture() {
  TU* u = FacePictureShape();
  if (u == nullptr) return;
  u->ClearFacePicture();
  // Back to the plain kind 0 without a picture name, so the shape remains as an ordinary outline.
  u->Shape = 0;
  u->png_name.clear();
  RedrawCanvas();
}

// Spares only the shape that holds the face picture. The others are marked deleted and keep their
// indices, and the elements are not touched.
void TFaceEditor::DeleteOtherShapes() {
  TU* keep = FacePictureShape();
  for (int i = 0; i < MainGroup.UnitCount; ++i)
    if (MainGroup.Unit(i) != keep) MainGroup.Unit(i)->deleted = true;
  RedrawCanvas();
}

}  // namespace hlxk
