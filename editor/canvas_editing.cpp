// Canvas editing operations of TForm1: creating elements of a kind code and
// the small wrappers that hand a press, a drag or a release to the current
// layer of the current page and render when something changed.
#include <algorithm>
#include <cstdlib>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/canvas_tools/hover_code.h"
#include "editor/main_window_model.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/colour_math.h"
#include "shapes/link_line.h"
#include "shapes/picture_store.h"
#include "shapes/shape.h"
#include "shapes/png_image.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

// --- Element creation --------------------------------------------------------------------------

int TForm1::AddElement(int x, int y, int width, int height, int kind, const AnsiString& text,
                       const AnsiString& picture_name, bool select, bool render) {
  // Without a page nothing is made and the answer is -1. Otherwise the answer is what AddShape
  // returned, which InsertHeldPicture takes as a failure when it is negative.
  TP* page = CurrentPage();
  if (page == nullptr) return -1;
  page->ParseRawText();
  // DeselectPage is used instead of DropSelection because the latter renders, and whether this
  // call draws is left to the render argument.
  DeselectPage();
  AnsiString parameters;
  switch (kind) {
    // These kinds take the caller's text unchanged as their parameters. A kind named in no case
    // gets empty parameters, and a text passed for it is dropped.
    case 0:
    case 2:
    case 3:
    case 33:
    case 250:
    case 2222:
    case 3000:
    case 3100:
    case 10101:
    case 4004:
      parameters = text;
      break;
    case 4:
      if (!text.empty()) {
        parameters = text;
      } else {
        // Without a text the element starts from the text tool's settings, as name=value entries
        // that each end in a tab, the last one too. A size of 24 with shading off gives
        // "FontSize=24", then the other entries, with "FontShade=0" among them.
        parameters = "FontSize=" + IntToText(TextFontSize) + "\t" + "FontName=" + TextFontName +
                     "\t" + "FontShadeW=" + IntToText(TextShadeWidth) + "\t" + "FontV=" +
                     Flag(TextVertical) + "\t" + "FontStyle=" + Flag(TextFontStyle) + "\t" +
                     "FontShade=" + Flag(TextShade) + "\t" + "FontHollow=" + Flag(TextHollow) +
                     "\t";
      }
      break;
    case 81:
    case 281:
      // An empty text stands for the current line width, so a LineWidth of 3 makes the parameter
      // "3".
      parameters = !text.empty() ? text : IntToText(LineWidth);
      break;
    case 1010:
    case 1011:
      // These two kinds ignore the caller's text and take the window's dot drawing text.
      parameters = View().DotDrawingText();
      break;
    default:
      break;
  }
  // A picture element names its picture in the side file.
  if (kind == 3 && parameters.empty()) parameters = picture_name;
  const int index =
      page->AddShape(x, y, width, height, kind, CurColour, parameters, {}, 0, 0, false, select);
  // The page has changed, so neither its playback nor its thumbnail may count as cached any
  // longer. This happens even when render is false.
  page->PlaybackCached = false;
  page->ThumbCached = false;
  Doc.DocModified = true;
  // A caller that passes false can add several elements and draw once, but then has to call
  // RenderPage and UpdateSelectionPanels itself.
  if (render) {
    RenderPage();
    UpdateSelectionPanels();
  }
  return index;
}

namespace {

// The fill of the element just made (the layer's selection).  A white light
// dot or a black dark one keeps its plain form, which a colour change
// refuses; it still takes the colour, so that what is saved and what later
// lightens or darkens it starts from the colour it was made in.
void FillNewElement(TL& layer, int colour) {
  layer.SetBrushColour(colour);
  for (int i = 0; i < layer.GroupCount; ++i) {
    TG* g = layer.Group(i);
    // Only selected groups that are not deleted are filled. This relies on AddElement having
    // dropped the old selection and selected the new element, otherwise older elements would be
    // recoloured too.
    if (g->Deleted || g->G_select <= 0) continue;
    for (int k = 0; k < g->UnitCount; ++k)
      if (TU* u = g->Unit(k); !u->deleted) u->BrushColor = colour;
  }
}

}  // namespace

void TForm1::AddShapeFromDrag(int x1, int y1, int x2, int y2) {
  // The two points may come in either order. A drag from (50,80) to (20,100) gives left 20, top
  // 80, width 30 and height 20.
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  const int width = std::abs(x2 - x1), height = std::abs(y2 - y1);
  const int kind = ArmedShapeKind();
  // A plain click, or a drag exactly along one axis, has no area. The kinds 0, 3000 and 3100 then
  // go without the "rect=1" entry.
  const bool sized = width > 0 && height > 0;
  TP* page = CurrentPage();
  switch (kind) {
    case 0: {
      AnsiString text;
      if (!LightSetting.empty()) text = "light=" + LightSetting;
      // The entries are joined by a line break only when there is a first one: a LightSetting of
      // "2" gives "light=2\r\nrect=1", an empty one just "rect=1".
      if (sized) text += (text.empty() ? "" : "\r\n") + AnsiString("rect=1");
      AddElement(left, top, width, height, kind, text, {}, true, true);
      break;
    }
    case 4: {
      // One text element per line of the tool's text at the left-top point.
      const AnsiString tool_text =
          View().TextToolText();
      AddTextLines(left, top, tool_text);
      // The placed element waits for the user's text, typed over it.
      if (page != nullptr && page->Current() != nullptr && page->Current()->GroupCount > 0) {
        TL& layer = *page->Current();
        // The placeholder is taken to be the last group of the layer, since it was added just now.
        // It is remembered by page, layer and group index instead of by pointer, and
        // PlacedTextLayer checks these again before a commit or cancel uses them.
        PlacedText = {true, Doc.CurPage, page->CurrentLayer, layer.GroupCount - 1, left, top, {}};
        // The font is read back from the placed unit. The size is rounded down to a whole number
        // and bold is the only style carried over; a group without units leaves the font at its
        // default.
        if (const TG* placed = layer.Group(layer.GroupCount - 1); placed != nullptr && placed->UnitCount > 0) {
          const TU& u = *placed->Unit(0);
          PlacedText.font.Name = u.FontName;
          PlacedText.font.SetSize(FloorToInt(u.FontSize));
          PlacedText.font.Style = u.FontStyle ? platform::TFontStyles{platform::fsBold} : 0;
        }
        const TRectD b = layer.GetSelectionBounds();
        // Bounds without width or height would leave the edit field no room, so a box of 40 by 30
        // at the drag's corner replaces them.
        const TRect box = b.right > b.left && b.bottom > b.top
                              ? TRect{static_cast<int>(b.left), static_cast<int>(b.top),
                                      static_cast<int>(b.right), static_cast<int>(b.bottom)}
                              : TRect{left, top, left + 40, top + 30};
        View().EditPlacedText(box, tool_text);
      }
      break;
    }
    case 3000:
    case 3100: {
      AnsiString text = "light=" + IntToText(FlowStyle);
      if (sized) text += "\r\nrect=1";
      AddElement(left, top, width, height, kind, text, {}, true, true);
      break;
    }
    case 10101: {
      // The numbers H1Click asked for, else the table dialog now.
      AnsiString rows = TableRows, cols = TableCols;
      // The stored numbers serve one table only. Clearing them makes the next table ask again,
      // unless new numbers are set before it. With 3 and 4 the parameters become "row=3\tcol=4".
      TableRows.clear();
      TableCols.clear();
      if (rows.empty() || cols.empty()) View().AskTableSize(rows, cols);
      AddElement(left, top, width, height, kind, "row=" + Trim(rows) + "\tcol=" + Trim(cols), {},
                 true, true);
      break;
    }
    default:
      AddElement(left, top, width, height, kind, {}, {}, true, true);
      break;
  }
  // Light and dark dots and bands take the paper's colour where they were
  // made, lightened or darkened.
  if (page != nullptr && (kind == 5 || kind == 7 || kind == 6 || kind == 8)) {
    // Kinds 5 and 7 lighten the picked pixel and kinds 6 and 8 darken it, both by 60. The result
    // is also handed on as the current colour.
    const int colour = (kind == 5 || kind == 7) ? LightenColor(PickedPixel, 60)
                                                : DarkenColor(PickedPixel, 60);
    if (TL* layer = page->Current()) FillNewElement(*layer, colour);
    SetCurrentColour(colour);
    // AddElement has already rendered the element in its first colour, so the cache has to go and
    // the page has to be drawn a second time.
    InvalidatePageCache();
    RenderPage();
  }
  // Outside the draw mode ArmedShapeKind returns the mode number itself, which is why a kind can
  // be compared with kToolSpray. The spray stays armed for the next drag; another tool makes one
  // element and falls back to selecting.
  if (kind != kToolSpray) {
    DrawArmed = false;
    ToolMode = kToolSelect;
  }
  UpdateSelectionPanels();
}

namespace {

// The placeholder of the text tool, when it is still where it was placed.
TL* PlacedTextLayer(TForm1& form) {
  const TForm1::TPlacedText& placed = form.PlacedText;
  TP* page = form.Doc.Page(placed.page);
  // A placeholder on a page other than the current one counts as gone, because the callers go on
  // to work with the current page.
  if (page == nullptr || placed.page != form.Doc.CurPage) return nullptr;
  TL* layer = page->Layer(placed.layer);
  return layer != nullptr && placed.group >= 0 && placed.group < layer->GroupCount ? layer : nullptr;
}

}  // namespace

void TForm1::CommitPlacedText(const AnsiString& text) {
  if (!PlacedText.pending) return;
  // Text of nothing but blanks counts as no text, and the placeholder is removed without a
  // replacement.
  if (Trim(text).empty()) {
    CancelPlacedText();
    return;
  }
  TL* layer = PlacedTextLayer(*this);
  // The flag falls before the layer is checked, so a placeholder that can no longer be found is
  // given up for good, and a second commit or cancel returns at once.
  PlacedText.pending = false;
  if (layer == nullptr) return;
  layer->DeleteGroupAt(PlacedText.group);
  TP* page = CurrentPage();
  // The user may have chosen another layer while typing. The placeholder's layer is made current
  // for the deselection and the new text, then the user's choice is put back.
  const int current = page->CurrentLayer;
  page->CurrentLayer = PlacedText.layer;
  DropSelection();
  AddTextLines(PlacedText.x, PlacedText.y, text);
  page->CurrentLayer = current;
  Doc.DocModified = true;
  RenderPage();
  UpdateSelectionPanels();
}

void TForm1::CancelPlacedText() {
  if (!PlacedText.pending) return;
  TL* layer = PlacedTextLayer(*this);
  PlacedText.pending = false;
  if (layer == nullptr) return;
  // The index is valid only while PlacedTextLayer has just confirmed it, so nothing that changes
  // the groups may come between that check and this deletion.
  layer->DeleteGroupAt(PlacedText.group);
  InvalidatePageCache();
  RenderPage();
  UpdateSelectionPanels();
}

void TForm1::AddShapeFromDragSeparated(int x1, int y1, int x2, int y2) {
  AddShapeFromDrag(x1, y1, x2, y2);
  TP* page = CurrentPage();
  if (page == nullptr) return;
  TL* layer = page->Current();
  // An empty text means there was nothing to separate, and the shape stays as AddShapeFromDrag
  // left it, still selected.
  const AnsiString text = layer != nullptr ? layer->SeparateDecorations() : AnsiString{};
  if (text.empty()) return;
  // The shape is deselected before the separated parts are inserted, so it does not stay selected
  // together with them.
  DropSelection();
  InsertTextIntoPage(text, 0, 0, true, false);
  Doc.DocModified = true;
  RenderPage();
  UpdateSelectionPanels();
}

bool TForm1::InsertHeldPicture(bool select) {
  if (HeldPicture.isNull() || CurrentPage() == nullptr) return false;
  // A paper size that is not set, zero or less, is replaced by the picture's own size, which
  // leaves nothing to shrink in that direction.
  const int max_w = PaperWidth > 0 ? PaperWidth : HeldPicture.width();
  const int max_h = PaperHeight > 0 ? PaperHeight : HeldPicture.height();
  const TSize size = ShrinkToFit(HeldPicture.width(), HeldPicture.height(), max_w, max_h);
  // Unused side files are dropped before the new picture is stored. Until AddElement runs no
  // element names that picture, so a later cleanup would count it as unused.
  Doc.DropUnusedSideFile(Doc.UsedSideFileNames());
  const AnsiString name = Pictures.NewPictureStoreName();
  TPngImage png;
  png.SetImage(HeldPicture);
  // A negative answer means the picture was not stored. The method stops here, so no element can
  // name a picture that does not exist.
  if (PictureStoreAddPng(Doc.SideStream(), name, png) < 0) {
    Messages.ShowFloatMessage("图片保存失败"_gbk);
    return false;
  }
  // The picture is centred: on a paper of 800 by 600 a size of 400 by 300 lands at (200,150).
  const int left = (PaperWidth - size.cx) / 2, top = (PaperHeight - size.cy) / 2;
  // The name is passed as the text, which AddElement takes as the parameters of kind 3; the
  // picture name argument would count only if that text were empty.
  return AddElement(left, top, size.cx, size.cy, 3, name, name, select, true) >= 0;
}

// --- Page wrappers -------------------------------------------------------------------------------

namespace {

TL* CurrentLayerOf(TP* page) {
  // A null page passes through as a null layer, so the callers need a single check. The page's
  // text is parsed first because Current is asked for right after.
  if (page == nullptr) return nullptr;
  page->ParseRawText();
  return page->Current();
}

// Whether a link line of a visible shape of the layer has a point within
// 3 pixels of (x, y).
bool NearLinkLinePoint(const TL* layer, int x, int y) {
  if (layer == nullptr || layer->bl_hide) return false;
  for (int i = 0; i < layer->GroupCount; ++i) {
    const TG* g = layer->Group(i);
    if (g == nullptr || g->Deleted) continue;
    for (int k = 0; k < g->UnitCount; ++k) {
      const TU* u = g->Unit(k);
      // One near point is enough, so the search ends at the first hit. Units without a link line
      // are passed over.
      if (u != nullptr && u->line_crosser && u->line_crosser->NearPoint(x, y)) return true;
    }
  }
  return false;
}

}  // namespace

void TForm1::ClickSelectAt(int x, int y, bool right, bool skip) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  if (TL* layer = page->Current()) layer->ClickSelect(x, y, right ? 1 : 0, skip);
  RenderPage();
}

bool TForm1::StartEdit(int x, int y, TShiftState shift) {
  TP* page = CurrentPage();
  TL* layer = CurrentLayerOf(page);
  if (layer == nullptr) return false;
  // The answer true says that a layer received the press, not that something was hit. Nothing is
  // rendered here.
  layer->PressForTransform(x, y, shift.shift, shift.ctrl, shift.alt);
  return true;
}

bool TForm1::StartPointEdit(int x, int y) {
  TP* page = CurrentPage();
  TL* layer = CurrentLayerOf(page);
  if (layer == nullptr) return false;
  // With several groups selected, a code below the vertex codes is reset to 0 before the press;
  // codes from kVertex up are kept. DragHandle later reads the same HoverCode.
  if (HoverCode < HoverValue(THoverCode::kVertex) && layer->SelectedGroupCount() > 1) HoverCode = 0;
  layer->PressForShapes(x, y);
  return true;
}

bool TForm1::EndShapeEdit(int, int) {
  TP* page = CurrentPage();
  TL* layer = CurrentLayerOf(page);
  if (layer == nullptr) return false;
  // A layer without a current group has nothing to commit and still answers true, unlike
  // CommitPointEdit, which answers false there.
  if (TG* group = layer->Current()) group->CommitVertexDrag();
  return true;
}

bool TForm1::ReleaseSelectedShapes(int x, int y) {
  TP* page = CurrentPage();
  TL* layer = CurrentLayerOf(page);
  return layer != nullptr && layer->CommitPendingShapes(x, y);
}

bool TForm1::CommitPointEdit(int, int) {
  TP* page = CurrentPage();
  TL* layer = CurrentLayerOf(page);
  TG* group = layer != nullptr ? layer->Current() : nullptr;
  return group != nullptr && group->FinishEdit();
}

bool TForm1::RebaseAfterEdit(int, int) {
  TP* page = CurrentPage();
  TL* layer = CurrentLayerOf(page);
  TG* group = layer != nullptr ? layer->Current() : nullptr;
  return group != nullptr && group->RebaseAfterEdit();
}

bool TForm1::CommitPointEditKeepBase(int, int) {
  TP* page = CurrentPage();
  TL* layer = CurrentLayerOf(page);
  TG* group = layer != nullptr ? layer->Current() : nullptr;
  return group != nullptr && group->FinishEditKeepBox();
}

bool TForm1::MoveSelectionBy(int dx, int dy) {
  TP* page = CurrentPage();
  TL* layer = CurrentLayerOf(page);
  // The document is marked as modified and drawn only when the layer reports a change, so a
  // refused move costs no render.
  if (layer == nullptr || !layer->MoveSelectionBy(dx, dy)) return false;
  Doc.DocModified = true;
  RenderPage();
  return true;
}

bool TForm1::DragHandle(int x, int y, bool keep_proportions) {
  TP* page = CurrentPage();
  TL* layer = CurrentLayerOf(page);
  // The handle comes from HoverCode, not from the pointer, so the drag keeps its handle when the
  // pointer runs ahead of it.
  if (layer == nullptr || !layer->DragHandle(x, y, HoverCode, keep_proportions)) return false;
  Doc.DocModified = true;
  RenderPage();
  return true;
}

bool TForm1::DragSelectedPoints(int x, int y, int dx, int dy) {
  TP* page = CurrentPage();
  TL* layer = CurrentLayerOf(page);
  if (layer == nullptr || !layer->DragStep(x, y, dx, dy)) return false;
  RenderPage();
  return true;
}

bool TForm1::DragEditedVertices(int x, int y, int dx, int dy) {
  TP* page = CurrentPage();
  TL* layer = CurrentLayerOf(page);
  if (layer == nullptr || !layer->DragVertices(x, y, dx, dy)) return false;
  RenderPage();
  return true;
}

bool TForm1::DeselectPage() {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  ExitEditShown = false;
  TextPanelShown = false;
  // The command is sent to the current layer before Deselect, while the selection still stands.
  PageNamedCommand("sel_kg_proc_round_ang", 0, "1");
  TL* layer = page->Current();
  return layer != nullptr && layer->Deselect();
}

bool TForm1::DropSelection() {
  // When nothing was deselected there is no render either. Callers that have changed something
  // else must therefore render themselves, as CommitPlacedText does.
  if (!DeselectPage()) return false;
  RenderPage();
  return true;
}

bool TForm1::LeavePointEditing() {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  ExitEditShown = false;
  TextPanelShown = false;
  TL* layer = page->Current();
  // The layer only leaves vertex mode here; unlike DeselectPage, this sends no Deselect.
  return layer != nullptr && layer->LeaveVertexMode();
}

bool TForm1::IsOnSelection(int x, int y) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  TL* layer = page->Current();
  return layer != nullptr && layer->PointOnSelection(x, y);
}

bool TForm1::IsNearSelectedFigure(int x, int y) {
  TP* page = CurrentPage();
  TL* layer = CurrentLayerOf(page);
  return layer != nullptr && layer->SelectedFigurePartAt(x, y);
}

int TForm1::FirstShapeSelectState(int, int) {
  TP* page = CurrentPage();
  if (page == nullptr) return 0;
  page->ParseRawText();
  TL* layer = page->Current();
  return layer != nullptr ? layer->FirstShapeSelectState() : 0;
}

bool TForm1::AddOrRemovePoint(int x, int y) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  bool point_changed = false;
  TL* layer = page->Current();
  const bool changed = layer != nullptr && layer->ClickPoints(x, y, &point_changed);
  // The flag is raised here and never lowered, so a click that changes no point leaves an earlier
  // true standing.
  if (point_changed) PressEditedPoint = true;
  // A point click has no answer.
  LastCommandAnswer.clear();
  RenderPage();
  return changed;
}

bool TForm1::DeselectOtherLayers() {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  if (!page->DeselectOtherLayers()) return false;
  RenderPage();
  return true;
}

bool TForm1::ToggleSelectAt(int x, int y) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  TL* layer = page->Current();
  if (!(layer != nullptr && layer->ToggleSelectAt(x, y))) return false;
  RenderPage();
  return true;
}

bool TForm1::SelectInRect(int x1, int y1, int x2, int y2) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  TL* layer = page->Current();
  const bool changed = layer != nullptr && layer->SelectInRect(std::min(x1, x2), std::min(y1, y2),
                                                               std::max(x1, x2), std::max(y1, y2));
  // The page is rendered before the rectangle is painted. The rectangle is drawn even when the
  // selection stayed the same, because it has to follow the pointer.
  if (changed) RenderPage();
  DrawDragRectangle(x1, y1, x2, y2);
  return changed;
}

// --- Hover code, layer choice, list drag, drag rectangle ------------------------------------------

int TForm1::LocateLineCodeAt(int x, int y) const {
  // The code of a line is the base of its direction plus its index, which DragLocateLine subtracts
  // again. A level line with index 2 at y 100 is hit from 97 to 103 and gives kLocateLineY + 2. Of
  // two close lines the first in the list wins.
  if (M_locateline_hide) return -1;
  // Where lines cross, the horizontal one is hit.
  for (size_t i = 0; i < Doc.LocateLinesY.size(); ++i)
    if (Doc.LocateLinesY[i] - 3 <= y && y <= Doc.LocateLinesY[i] + 3)
      return HoverValue(THoverCode::kLocateLineY) + static_cast<int>(i);
  for (size_t i = 0; i < Doc.LocateLinesX.size(); ++i)
    if (Doc.LocateLinesX[i] - 3 <= x && x <= Doc.LocateLinesX[i] + 3)
      return HoverValue(THoverCode::kLocateLineX) + static_cast<int>(i);
  return HoverValue(THoverCode::kNothing);
}

bool TForm1::IsOnDirectionCaption(int x, int y) const {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  const TRect& r = page->OrientationCaptionRect;
  // An empty rectangle means there is no caption to hit. The right and lower edges lie outside, as
  // usual for a TRect.
  if (r.right <= r.left || r.bottom <= r.top) return false;
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

int TForm1::HoverCodeAt(int x, int y) {
  // The caption comes before shapes and locate lines, so what lies beneath it cannot be hovered.
  if (IsOnDirectionCaption(x, y)) {
    Messages.ShowFootMessage("点击换方向"_gbk);
    return HoverValue(THoverCode::kDirectionCaption);
  }
  TP* page = CurrentPage();
  LastHitNearLinkPoint = false;
  if (page == nullptr) return HoverValue(THoverCode::kNothing);
  page->ParseRawText();
  TL* layer = page->Current();
  const int code = layer != nullptr ? layer->HandleAt(x, y) : -1;
  LastHitNearLinkPoint = NearLinkLinePoint(layer, x, y);
  // A locate line lies over the inside of a shape in point editing.
  if (code >= 0 && !IsHover(code, THoverCode::kInPointEditing)) return code;
  const int line = LocateLineCodeAt(x, y);
  if (IsLocateLine(line)) return line;
  return code;
}

bool TForm1::SelectLayerAt(int x, int y) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  const int layer = page->LayerUnderPoint(x, y);
  if (layer < 0) return false;
  // A locked layer cannot be chosen by clicking its content. The answer is true only when the
  // current layer really changes, so a click on the current layer gives false as well.
  if (std::find(Doc.LockedLayers.begin(), Doc.LockedLayers.end(), layer) !=
      Doc.LockedLayers.end())
    return false;
  if (layer == page->CurrentLayer) return false;
  page->CurrentLayer = layer;
  ScrollLayerListToCurrent();
  RefreshLayerView(layer);
  return true;
}

bool TForm1::BeginListDrag() {
  // The window drags the selection when the pointer has left the paper for
  // one of the lists.
  return View().BeginListDrag();
}

void TForm1::DrawDragRectangle(int x1, int y1, int x2, int y2) {
  // The corners are stored in order whatever the direction of the drag. The rectangle stays shown
  // until something clears DragRectShown, as the next press does in TakePressPoint.
  DragRect = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  DragRectShown = true;
  PaperPaint();
}

int TForm1::SelectedCount() {
  TP* page = CurrentPage();
  if (page == nullptr) return 0;
  page->ParseRawText();
  TL* layer = page->Current();
  return layer != nullptr ? layer->SelectedShapeCount() : 0;
}

}  // namespace hlxk
