// The main window's commands on the current page's selection: copy, cut
// and paste of element blocks through the system clipboard (plain text),
// delete, select all, back and front, and the selection read as text.
#include <algorithm>
#include <cstdlib>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "document/layer.h"
#include "document/page.h"
#include "document/pasted_text_check.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "shapes/picture_loading.h"
#include "shapes/png_image.h"
#include "shapes/picture_store.h"
#include "shapes/screen_capture.h"
#include "editor/media_services.h"
#include "platform/clock.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool FigureInJointEditing(TP& page) {
  TL* layer = page.Current();
  return layer != nullptr && layer->SelectedShapeKind() == 2222 &&
         layer->SelectedShapeMode() == 2;
}

// The largest picture file the paste takes.
constexpr qint64 kMaxPastedFileBytes = qint64{256} << 20;

// The clipboard's picture; a null picture without one or without a
// graphical session.
QImage ClipboardImage() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr || QGuiApplication::platformName().isEmpty()) return {};
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr || !clipboard->mimeData() || !clipboard->mimeData()->hasImage())
    return {};
  return clipboard->image();
}

// After a group was deleted on several pages: the lists, the page and the
// panels are shown again.
void RefreshAfterEverywhere(TForm1& form) {
  form.RefreshLists();
  form.RenderPage();
  form.UpdateSelectionPanels();
}

}  // namespace

// --- The selection as text and text into the page -------------------------------------------------

AnsiString TForm1::SelectionText() {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  return layer != nullptr ? layer->WriteSelectionText() : AnsiString{};
}

void TForm1::InsertTextIntoPage(const AnsiString& text, int x, int y, bool select, bool offset) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  InvalidatePageCache();
  page->AddMaterial(text, x, y, select, offset);
}

bool TForm1::IsAutoGroupName(const AnsiString& name) {
  const std::size_t cut = name.find('_');
  return EqualsNoCase(cut == AnsiString::npos ? std::string_view(name)
                                              : std::string_view(name).substr(0, cut),
                      "~auto");
}

// --- Deleting ------------------------------------------------------------------------------------

bool TForm1::DeleteGroupEverywhere(const AnsiString& name) {
  if (name.empty()) return false;
  bool any = false;
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    page->PlaybackCached = false;
    page->ThumbCached = false;
    if (page->DeleteNamedGroups(name)) any = true;
  }
  if (any) Doc.DocModified = true;
  return any;
}

void TForm1::DeleteSelection() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  Doc.DocModified = true;
  TL* layer = page->Current();
  const AnsiString name =
      layer != nullptr ? layer->QueryCommand(Doc.SideStream(), "Get_GName") : AnsiString{};
  if (Doc.PageCount > 1 && IsAutoGroupName(name)) {
    PushLayerUndo();
    if (DeleteGroupEverywhere(name)) RefreshAfterEverywhere(*this);
    return;
  }
  PushLayerUndo();
  if (layer != nullptr && layer->DeleteSelection(Doc.SideStream())) {
    InvalidatePageCache();
    RenderPage();
    UpdateSelectionPanels();
  }
}

void TForm1::DeleteForCut() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  PushLayerUndo();
  Doc.DocModified = true;
  TL* layer = page->Current();
  const AnsiString name =
      layer != nullptr ? layer->QueryCommand(Doc.SideStream(), "Get_GName") : AnsiString{};
  if (Doc.PageCount > 1 && IsAutoGroupName(name)) {
    if (DeleteGroupEverywhere(name)) RefreshAfterEverywhere(*this);
  } else if (layer != nullptr && layer->DeleteSelectedShapes(Doc.SideStream())) {
    RenderPage();
  }
  InvalidatePageCache();
}

// --- Order ---------------------------------------------------------------------------------------

namespace {

// The selection one end of the layer's order: a figure in joint editing
// moves its joint by the named skeleton command, anything else by the
// layer's own step.
void ReorderSelection(TForm1& form, const char* skeleton_command, void (TL::*layer_step)()) {
  TP* page = form.CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return;
  if (FigureInJointEditing(*page))
    form.PageNamedCommand(skeleton_command, 0, "1");
  else
    (layer->*layer_step)();
  form.Doc.DocModified = true;
  form.InvalidatePageCache();
  form.RenderPage();
}

}  // namespace

void TForm1::SendSelectionBack() {
  ReorderSelection(*this, "skeleton_place_before", &TL::SendToBack);
}

void TForm1::BringSelectionFront() {
  ReorderSelection(*this, "skeleton_place_back", &TL::BringToFront);
}

// --- Clipboard -----------------------------------------------------------------------------------

bool TForm1::EditBoxFocused(bool* group_name_box) {
  bool name_box = false;
  const bool focused = View().EditBoxFocused(name_box);
  if (group_name_box) *group_name_box = focused && name_box;
  return focused;
}

void TForm1::CopyFigure() { CopyFigureElement(); }

void TForm1::CopyFigureElement() {
  if (CurrentPage() == nullptr) return;
  // Through the command road: the page is redrawn and marked modified.
  RouteNamedCommand("skeleton_copy_to", "1", 0);
  if (LastCommandAnswer.empty())
    Messages.ShowFloatMessage("未选元素"_gbk);
  else
    SetClipboardText(LastCommandAnswer);
}

namespace {

// How far a paste lands from the copy pasted before it.
constexpr int kPasteStep = 20;

// The copy step shared by copy and cut; false when an edit box had the
// focus (then only the group-name box gives its selected text).
bool CopyStep(TForm1& form, bool cut) {
  bool name_box = false;
  if (form.EditBoxFocused(&name_box)) {
    if (name_box) SetClipboardText(form.View().TakeGroupNameSelection(cut));
    return false;
  }
  TP* page = form.CurrentPage();
  if (page != nullptr && FigureInJointEditing(*page)) {
    form.CopyFigure();
  } else {
    const AnsiString text = form.SelectionText();
    SetClipboardText(text);
    // The copied elements stay on the page unless they are cut.
    form.PasteTrail = {form.Doc.CurPage, text, cut ? 0 : 1};
  }
  return true;
}

}  // namespace

void TForm1::Clip_CopyClick() { CopyStep(*this, false); }

void TForm1::Clip_CutClick() {
  if (CopyStep(*this, true)) DeleteForCut();
}

void TForm1::Clip_PasteClick() {
  // 1. A footer edit box has the focus: only the group-name box takes the
  // text, in place of its selected text.
  bool name_box = false;
  if (EditBoxFocused(&name_box)) {
    if (name_box) {
      View().PasteIntoGroupNameBox(ClipboardText());
      InvalidatePageCache();
    }
    return;
  }
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  // 2. A selected skeleton figure (or one in the detail-repair window)
  // takes the paste onto one of its parts.
  const bool repair_figure = (ToolMode == kToolDetailRepair || ToolMode == kToolFreeBend) &&
                             CharacterToolServices().RepairSelectedKind() == 2222;
  TL* layer = page->Current();
  if (repair_figure || (layer != nullptr && layer->SelectedShapeKind() == 2222 &&
                        layer->SelectedShapeMode() > 0)) {
    PasteFigureElement();
    return;
  }
  // 3. Picture files on the clipboard: the first one, when it is a picture.
  if (const AnsiString file = ClipboardFiles(false); !file.empty()) {
    TPngImage png;
    if (QFileInfo(platform::ModelToQPath(file)).size() > kMaxPastedFileBytes) {
      Messages.ShowFloatMessage("图片文件太大，没有粘贴"_gbk);
    } else if (const AnsiString problem = PictureFileProblem(file); !problem.empty()) {
      Messages.ShowFloatMessage(problem);
    } else if (LoadImageAsPng(png, file)) {
      HeldPicture = png.Image().convertToFormat(QImage::Format_ARGB32);
      InsertHeldPicture(true);
      UpdateSelectionPanels();
    }
    return;
  }
  // 4. A bitmap: a picture element, with SB_As_Back over its top right.
  if (const QImage image = ClipboardImage(); !image.isNull()) {
    PushLayerUndo();
    HeldPicture = image.convertToFormat(QImage::Format_ARGB32);
    DropSelection();
    InsertHeldPicture(true);
    UpdateSelectionPanels();
    if (TL* layer = page->Current()) {
      const TRectD b = layer->GetSelectionBounds();
      if (b.right >= b.left && b.bottom >= b.top) {
        AsBackShown = true;
        AsBackAt = {static_cast<int>(b.right) + PaperLeft - kAsBackButtonWidth,
                    static_cast<int>(b.top) + PaperTop - kAsBackButtonHeight};
        View().PasteButtonsChanged();
      }
    }
    InvalidatePageCache();
    return;
  }
  // 5. Text: element blocks into the current layer, or else text elements.
  const AnsiString text = ClipboardText();
  if (text.empty()) return;
  // The clipboard is outside input: an oversized or broken element block
  // is refused with a message and the page stays as it was.
  if (const AnsiString problem = PastedTextProblem(text); !problem.empty()) {
    Messages.ShowFloatMessage(problem);
    return;
  }
  InvalidatePageCache();
  bool panel_visible = false;
  if (View().PasteIntoTextPanel(panel_visible) || panel_visible)
    return;
  if (page->Current() == nullptr) return;
  PushLayerUndo();
  DropSelection();
  // Pasted again onto a page that holds it, each copy lands a step further
  // on; text lines go where the user is looking.
  const int earlier = NextPasteOnPage(text);
  InsertTextIntoPage(text, kPasteStep * earlier, kPasteStep * earlier, true, false);
  if (TL* layer = page->Current(); layer == nullptr || layer->SelectedShapeCount() == 0) {
    TRect seen = View().VisiblePaperArea();
    if (seen.right <= seen.left || seen.bottom <= seen.top) seen = {0, 0, PaperWidth, PaperHeight};
    const int step = earlier % 8;
    AddTextLines(seen.left + 40 + kPasteStep * step, seen.top + 40 + 2 * kPasteStep * step, text);
  }
  Doc.DocModified = true;
  RenderPage();
  UpdateSelectionPanels();
}

int TForm1::NextPasteOnPage(const AnsiString& text) {
  if (PasteTrail.page != Doc.CurPage || PasteTrail.text != text) PasteTrail = {Doc.CurPage, text, 0};
  return PasteTrail.count++;
}

int TForm1::AddTextLines(int x, int y, const AnsiString& text) {
  // The elements take their default size: a given size would scale the
  // font to it.
  TStringList lines;
  lines.SetText(text);
  if (lines.Count() == 0) lines.Add({});
  int added = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    AnsiString settings = "FontSize=20";
    if (!Trim(lines[i]).empty()) {
      settings += "\ttext=" + lines[i];
      AddElement(x, y, 0, 0, 4, settings, {}, true, true);
      ++added;
    } else if (i == 0) {
      settings += "\ttext="_gbk + "文字"_gbk;
      AddElement(x, y, 0, 0, 4, settings, {}, true, true);
      ++added;
    }
    y += 40;
    if (y > PaperHeight) {
      y = 40;
      x += 120;
    }
  }
  return added;
}

// --- Select all ----------------------------------------------------------------------------------

int TForm1::SelectAllShapes() {
  TP* page = CurrentPage();
  if (page == nullptr) return 0;
  page->ParseRawText();
  // A hidden layer shows nothing to select.
  TL* layer = page->Current();
  const int n = layer != nullptr && !layer->bl_hide ? layer->SelectAll() : 0;
  UpdateSelectionPanels();
  RenderPage();
  return n;
}

void TForm1::M_SelectAllClick() {
  const int n = SelectAllShapes();
  if (n > 0) Messages.ShowFloatMessage("基本元素: "_gbk + IntToText(n) + " 项"_gbk);
}

bool TForm1::MoveSelectedShapesBy(int dx, int dy) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  TL* layer = page->Current();
  const bool moved = layer != nullptr && layer->MoveSelectedShapesBy(dx, dy);
  if (moved) InvalidatePageCache();
  return moved;
}

// --- Group paste, the pasted picture as background, screen grabs ---------------------------------

void TForm1::SB_GroupClick() {
  if (TutorialTakesButton("SB_Group")) return;
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  const AnsiString text = ClipboardText();
  if (page->Current() == nullptr || text.empty()) return;
  if (const AnsiString problem = PastedTextProblem(text); !problem.empty()) {
    Messages.ShowFloatMessage(problem);
    return;
  }
  TGroupPasteRequest request;
  if (!View().AskGroupPaste(request)) return;
  InvalidatePageCache();
  // The counts are capped: each copy is a whole paste.
  const int columns = std::clamp(TextToInt(Trim(request.columns)), 0, 100);
  const int rows = std::clamp(TextToInt(Trim(request.rows)), 0, 100);
  PushLayerUndo();
  const int column_gap = TextToInt(Trim(request.columnGap));
  const int row_gap = TextToInt(Trim(request.rowGap));
  int w = 0, h = 0;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      int dy = i * (row_gap + h), dx = j * (column_gap + w);
      if (request.staggerColumns && j % 2 == 1) dy += h / 2;
      if (request.staggerRows && i % 2 == 1) dx += w / 2;
      DeselectPage();
      InsertTextIntoPage(text, dx, dy, true, false);
      if ((w == 0 || h == 0) && page->Current() != nullptr) {
        const TRectD b = page->Current()->GetSelectionBounds();
        if (b.right >= b.left && b.bottom >= b.top) {
          if (w == 0) w = static_cast<int>(b.right - b.left);
          if (h == 0) h = static_cast<int>(b.bottom - b.top);
        }
      }
    }
  Doc.DocModified = true;
  RenderPage();
  UpdateSelectionPanels();
}

void TForm1::SB_As_BackClick() {
  AsBackShown = false;
  View().PasteButtonsChanged();
  TP* page = CurrentPage();
  const QImage image = ClipboardImage();
  if (page == nullptr || image.isNull() || PaperWidth <= 0 || PaperHeight <= 0) return;
  // The largest part of the picture with the paper's proportions, centred.
  const double m = std::min(static_cast<double>(image.width()) / PaperWidth,
                            static_cast<double>(image.height()) / PaperHeight);
  const int cw = static_cast<int>(std::floor(PaperWidth * m));
  const int ch = static_cast<int>(std::floor(PaperHeight * m));
  const QImage part = image.copy((image.width() - cw) / 2, (image.height() - ch) / 2, cw, ch)
                          .scaled(PaperWidth, PaperHeight, Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_ARGB32);
  DeleteSelection();
  // The background is a picture of the side file, saved with the document.
  const AnsiString name = "bk_" + DateTimeStamp(platform::Clock().Now());
  TPngImage png;
  png.SetImage(part);
  if (PictureStoreAddPng(Doc.SideStream(), name, png) < 0) {
    Messages.ShowFloatMessage("图片保存失败"_gbk);
    return;
  }
  page->Bk_File = "Bmp";
  page->Bk_data = name;
  Doc.DocModified = true;
  ForgetBackgroundCache();
  for (int i = 0; i < Doc.PageCount; ++i) Doc.Page(i)->PlaybackCached = Doc.Page(i)->ThumbCached = false;
  InvalidatePageCache();
  RenderPage();
  RefreshPageList();
}

bool GrabScreenPart(int mode, QImage& part, int& colour) {
  MediaServices().HideMainWindow();
  const TSize size = DesktopSize();
  TBitmap screen(std::max(1, size.cx), std::max(1, size.cy));
  CaptureDesktopInto(screen);
  TRect chosen;
  int picked = 0;
  const bool ok = MediaServices().ScreenCut(mode, screen, chosen, picked);
  MediaServices().RestoreMainWindow();
  if (!ok) return false;
  if (mode == 1) {
    colour = picked;
    return true;
  }
  // A selection dragged past the screen's edge keeps only what it covers.
  const int left = std::max(0, std::min(chosen.left, chosen.right));
  const int top = std::max(0, std::min(chosen.top, chosen.bottom));
  const int right = std::min(screen.Width(), std::max(chosen.left, chosen.right));
  const int bottom = std::min(screen.Height(), std::max(chosen.top, chosen.bottom));
  if (right <= left || bottom <= top) return false;
  part = screen.Image().copy(left, top, right - left, bottom - top);
  return true;
}

void TForm1::S3Click() {
  QImage part;
  int colour = 0;
  if (!GrabScreenPart(0, part, colour)) return;
  HeldPicture = part.convertToFormat(QImage::Format_ARGB32);
  if (HeldPicture.isNull() || CurrentPage() == nullptr) return;
  PushLayerUndo();
  DropSelection();
  InsertHeldPicture(true);
  UpdateSelectionPanels();
  InvalidatePageCache();
}

void TForm1::B3Click() {
  QImage unused;
  int colour = 0;
  if (!GrabScreenPart(1, unused, colour)) return;
  SetCurrentColour(colour);
  // The current-colour cell flashes to show where the colour went.
  CellHint.Start(1);
}

}  // namespace hlxk
