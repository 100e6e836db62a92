/*
 * Puts generated animation and chosen motions onto document pages. Automatic animation fills a
 * dialog from the document and selection, then writes its frames into the open document. The
 * motion entries prepare the shared chooser with a person, run it, offer to save the drawing,
 * start a new document and hand the chooser to MotionToNewPages. That last step places the frames
 * from page 0 and centres the figure, so it relies on the new document being started already.
 */
#include <QTabWidget>

#include "chartools/auto_animation_output.h"

#include <algorithm>

#include "chartools/ui/auto_animate_dialog.h"
#include "chartools/ui/character_tools.h"
#include "chartools/ui/motion_dialog.h"
#include "chartools/ui/small_character_dialogs.h"
#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/block_editor_documents.h"
#include "editor/main_display.h"
#include "editor/material_placing.h"
#include "editor/open_document.h"
#include "editor/page_pictures.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/ui_services.h"
#include "platform/paths.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The selected groups of the current layer: their text, their box on the
// paper and "face" when the first is a face part.
struct TSelectionItem {
  AnsiString text, kind;
  double x = 0, y = 0, w = 0, h = 0;
};

// Gives an item with empty text when there is no current layer or nothing is selected; the caller
// tests the text before using the box.
TSelectionItem SelectionItem(TDocument& doc) {
  TSelectionItem item;
  TP* page = doc.Current();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return item;
  item.text = layer->WriteSelectionText();
  if (item.text.empty()) return item;
  bool any = false;
  double l = 0, t = 0, r = 0, b = 0;
  for (int i = 0; i < layer->GroupCount; ++i) {
    TG& g = *layer->Group(i);
    if (g.Deleted || g.G_select <= 0) continue;
    if (!any && IsFaceName(g.GName)) item.kind = "face";
    const TRectD box = g.GetBounds();
    // The first counted group sets the box and later ones widen it. Starting from the zeros
    // instead would pull the box to the paper's origin.
    l = any ? std::min(l, box.left) : box.left;
    t = any ? std::min(t, box.top) : box.top;
    r = any ? std::max(r, box.right) : box.right;
    b = any ? std::max(b, box.bottom) : box.bottom;
    any = true;
  }
  // Edges become position and size: groups spanning 10 to 30 and 25 to 60 across give x 10 and w
  // 50.
  item.x = l;
  item.y = t;
  item.w = r - l;
  item.h = b - t;
  return item;
}

// The person as the chooser takes it: a material text's first group, a
// material name's (the standard person when empty or unknown).
AnsiString PersonText(const AnsiString& person) {
  // A line break marks person as material text; without one it is looked up as a material name.
  AnsiString text = person.find('\n') != AnsiString::npos ? person : GetMaterialText(person);
  if (Trim(text).empty()) text = GetMaterialText(StandardPersonName());
  return FirstMaterialGroup(text);
}

// The frames' figures stand where the player built them; the whole motion
// is moved so that the first frame's figure, all its parts counted, stands
// in the middle of the paper.
void CentreFiguresOnPaper(TDocument& doc, const AnsiString& name, int frames) {
  // Finds the first group of that name on a page, ignoring case and searching the layers in order;
  // null when the page or the group is absent.
  const auto named = [&](int p) -> TG* {
    TP* page = doc.Page(p);
    if (page == nullptr) return nullptr;
    for (int l = 0; l < page->LayerCount; ++l)
      for (int g = 0; g < page->Layer(l)->GroupCount; ++g)
        if (EqualsNoCase(page->Layer(l)->Group(g)->GName, name)) return page->Layer(l)->Group(g);
    return nullptr;
  };
  TG* first = named(0);
  if (first == nullptr) return;
  const TRectD box = first->GetFullBounds();
  // A box without width or height has no usable middle, so the figures stay where they are.
  if (box.right <= box.left || box.bottom <= box.top) return;
  // On paper 800 wide, a first figure spanning 100 to 300 has its middle at 200, so dx is 400 -
  // 200 = 200. The same shift goes to the later frames, which keeps their movement relative to the
  // first.
  const double dx = doc.PaperWidth / 2.0 - (box.left + box.right) / 2;
  const double dy = doc.PaperHeight / 2.0 - (box.top + box.bottom) / 2;
  for (int p = 0; p < frames; ++p)
    if (TG* g = named(p)) g->MoveBy(dx, dy);
}

}  // namespace

void TCharacterTools::RunAutoAnimation() {
  TDocument& doc = hosts_.document.Document();
  if (doc.Current() == nullptr) return;
  Tdlg_auto_Animate& dialog = AutoAnimateDialog(hosts_.folders);
  if (const TBitmap* paper = hosts_.display.PaperBitmap(); paper != nullptr && !paper->Empty())
    dialog.SetPaperPicture(paper->Image());
  const int width = hosts_.pictures.PaperPixelWidth(), height = hosts_.pictures.PaperPixelHeight();
  dialog.Prepare(PagesToNextVoicePoint(doc), doc.FrameRate, !doc.MainWavFile.empty(), width, height);
  // Without a selection the dialog's item is left alone.
  if (const TSelectionItem selection = SelectionItem(doc); !selection.text.empty())
    dialog.SetItemFromSelection(selection.kind, selection.text, selection.x, selection.y, selection.w, selection.h);
  if (dialog.exec() != 1) return;
  TAutoAnimation& model = dialog.Model();
  if (!model.LastText.empty()) hosts_.documents.ProposeDocumentName(model.LastText);
  doc.DocModified = true;
  doc.FrameRate = model.FrameRate;
  TAutoAnimationRun run;
  run.groupName = model.GeneratedGroupName(platform::Clock().Now());
  if (model.Items.empty()) {
    platform::Ui().ShowMessage("没有选素材"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  run.pictureStore = dialog.PictureStore();
  // The shadow, when asked for, steps once more over the pages the frames
  // end with.
  const int pages_after = std::max(doc.PageCount, doc.CurPage + model.TotalFrames());
  // With 10 pages, CurPage 4 and 12 frames, pages_after is max(10, 16) = 16. The progress total is
  // then 12, or 28 with the shadow.
  platform::Ui().ProgressStart("自动生成动画"_gbk, model.TotalFrames() + (model.Shadow ? pages_after : 0));
  // Taken before WriteAutoAnimation touches the pages, so undo can return to the drawing without
  // the frames.
  doc.SaveUndoSnapshot();
  WriteAutoAnimation(hosts_.document, model, run);
  platform::Ui().ProgressFinish();
  hosts_.display.InvalidatePageCache();
  hosts_.display.RenderPage();
  hosts_.display.RefreshLists();
}

void TCharacterTools::ChooseMotionForSelection() {
  TDocument& doc = hosts_.document.Document();
  TP* page = doc.Current();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  const int selected = layer != nullptr ? layer->FirstSelectedGroup(false) : -1;
  if (selected < 0) {
    hosts_.display.ShowFloatMessage("请先选择一个人物"_gbk);
    return;
  }
  // A library material names no file: the figure's own text then.
  AnsiString file = layer->Group(selected)->SC_File;
  // A path whose file is gone is treated like no path, so the figure's own text is used below.
  if (!file.empty() && !platform::FileExists(file)) file.clear();
  const AnsiString figure =
      file.empty() ? layer->ExecCommand("skeleton_get_kg_toText", "1").value_or(AnsiString{}) : AnsiString{};
  // Neither a file nor a figure text means the selected group is not a person the chooser can use.
  if (file.empty() && Trim(figure).empty()) {
    hosts_.display.ShowFloatMessage("请先选择一个人物"_gbk);
    return;
  }
  Tdlg_motion& chooser = MotionDialog();
  chooser.Prepare(figure, file);
  if (chooser.exec() != 1) return;
  // The motion goes into a new document: the drawing is offered for saving first.
  if (!hosts_.documents.AskSaveChanges()) return;
  doc.SaveUndoSnapshot();
  hosts_.documents.StartNewDocument();
  MotionToNewPages(chooser);
}

// Expects a fresh document and a chooser that has its frames. The time-stamped name ties the steps
// together: the groups are made under it, and CentreFiguresOnPaper finds them by it.
void TCharacterTools::MotionToNewPages(Tdlg_motion& chooser) {
  TDocument& doc = hosts_.document.Document();
  const AnsiString name = "人_"_gbk + ShortTimeStamp(platform::Clock().Now());
  TStringList block;
  chooser.Chooser().FrameGroups(name, block);
  // Read before placing adds pages, since ShowPlacedMaterial needs the earlier count.
  const int before = doc.PageCount;
  doc.CurPage = 0;
  const int frames = PlaceMaterialOnPages(hosts_.document, hosts_.display, name, {}, {true, false}, block.Text());
  CentreFiguresOnPaper(doc, name, frames);
  // Set back to the first page after placing, before the display is updated.
  doc.CurPage = 0;
  doc.DocModified = true;
  ShowPlacedMaterial(doc, hosts_.display, before);
  hosts_.display.ShowPage(0);
}

// Tab 0 is for tracks and tab 1 for expressions. A file takes precedence over text, and with both
// empty the chooser opens on what Prepare gave it. ChooseMotionFromText with isTrack true, for
// example, arrives as tab 0, reads the text as a track and ends with document kind 2.
bool TCharacterTools::ChooseForPerson(const AnsiString& person, int tab, const AnsiString& file,
                                      const AnsiString& text, bool isTrack) {
  Tdlg_motion& chooser = MotionDialog();
  chooser.Prepare(PersonText(person), {});
  chooser.PageControl1->setCurrentIndex(tab);
  AnsiString why;
  if (!file.empty())
    why = tab == 0 ? chooser.Chooser().ReadTrackFile(file) : chooser.Chooser().ReadExpressionFile(file);
  else if (!text.empty())
    why = isTrack ? chooser.Chooser().ReadTrackText(text, {}) : chooser.Chooser().ReadExpressionText(text);
  // A failed read is only reported; the chooser still opens, so the user can pick something else.
  if (!why.empty()) platform::Ui().ShowMessage(why, "提示"_gbk, platform::kMsgOk);
  chooser.DrawPreview();
  chooser.Timer1.start();
  // Accepting without frames counts as cancelled. This is tested before the save question, so the
  // open document is not replaced for nothing.
  if (chooser.exec() != 1 || chooser.Chooser().Player().FrameCount() == 0) return false;
  if (!hosts_.documents.AskSaveChanges()) return false;
  hosts_.documents.StartNewDocument();
  hosts_.documents.SetDocumentKind(tab == 0 ? 2 : 3);
  MotionToNewPages(chooser);
  return true;
}

bool TCharacterTools::ChooseStandardMotion(const AnsiString& person, bool expressions) {
  return ChooseForPerson(person, expressions ? 1 : 0, {}, {}, false);
}

bool TCharacterTools::ChooseMotionFromFile(const AnsiString& person, const AnsiString& file) {
  // The extension alone decides, ignoring case: .hap is read as an expression, any other file as a
  // track.
  const bool expression = EqualsNoCase(platform::ExtractFileExt(file), ".hap");
  return ChooseForPerson(person, expression ? 1 : 0, file, {}, !expression);
}

bool TCharacterTools::ChooseMotionFromText(const AnsiString& person, const AnsiString& text, bool isTrack) {
  return ChooseForPerson(person, isTrack ? 0 : 1, {}, text, isTrack);
}

bool TCharacterTools::AskTrackScale(AnsiString& scale) {
  // The hlxk:: prefix is needed because this member hides the free function of the same name. An
  // empty scale is offered as 1, and on cancel the caller's value is kept.
  if (hlxk::AskTrackScale(scale.empty() ? AnsiString("1") : scale) != 1) return false;
  scale = TrackScaleDialog().GetScale();
  return true;
}

}  // namespace hlxk
