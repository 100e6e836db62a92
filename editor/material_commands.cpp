// The main window's material commands: pages, the current layer and the
// selection saved as material files (.sc vector materials, .gsc picture
// materials of numbered frames), a material of the browser taken into the
// place tool, the commands on every group of one name, point optimisation,
// groups outside the paper deleted, and one layer replaced on every page.
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "document/frame_sequence.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/every_page_change.h"
#include "editor/figure_page_checks.h"
#include "editor/main_window_model.h"
#include "editor/material_placing.h"
#include "editor/page_services.h"
#include "editor/program_window_operations.h"
#include "foundation/material_files.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/png_image.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// An existing material file kept in a new block is read whole; a larger
// one is refused rather than read.

void Notice(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

// The name of the group last selected, for the commands on every group of
// that name; empty, after saying so, when none was.
AnsiString ChosenGroupName(const TForm1& form) {
  const AnsiString name = form.SelectionState.LastGroupName;
  if (name.empty()) Notice("未选素材"_gbk);
  return name;
}

// Any answer other than Yes counts as a no, so a box that is merely closed never overwrites or
// changes anything.
bool AskYes(const AnsiString& text) {
  return platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes;
}

// The file's name without folder and extension.
AnsiString BareName(const AnsiString& path) {
  // The folder goes first, then the extension is replaced by nothing: "mat/tree.sc" gives "tree".
  return platform::ChangeFileExt(platform::ExtractFileName(path), "");
}

// A picture cannot be part of a vector material: with one on the pages
// looked at, the question; false when the user cancels.
bool AcceptDroppingPictures(TDocument& doc, int first, int last) {
  // Nothing is removed here; the method only asks. The loop ends at the first page with a picture,
  // and with last = -1 (no pages) it does not run, so the answer is true without a question.
  bool pictures = false;
  for (int i = std::max(first, 0); i <= last && !pictures; ++i) {
    TP* page = doc.Page(i);
    if (page == nullptr) continue;
    // Parsing comes before the test, so that HasNoPictures judges the page's parsed content.
    page->ParseRawText();
    pictures = !page->HasNoPictures();
  }
  if (!pictures) return true;
  return platform::Ui().ShowMessage("含有图片等不可作为素材元素，将自动去掉这些元素"_gbk, "告知"_gbk,
                                    platform::kMsgOkCancel) == platform::kIdOk;
}

// SaveSCDialog: the chosen file, empty when cancelled.
AnsiString AskMaterialFile(const AnsiString& preset) {
  platform::FileDialogRequest request;
  request.filter = "矢量素材文件( *.sc )|*.sc|图片素材文件( *.gsc )|*.gsc"_gbk;
  request.defaultPath = preset;
  request.defaultExt = "sc";
  // An existing file gets the material's own questions (overwrite or add).
  request.confirmOverwrite = false;
  return platform::Ui().AskSaveFileName(request);
}

// The renaming that the material name list asks for.
class TFormNaming : public TMaterialNaming {
 public:
  // The form is held by reference, so an object of this class must not outlive it.
  explicit TFormNaming(TForm1& form) : form_(form) {}
  TStringList GroupNames() override { return form_.MaterialNamesInDocument(); }
  bool RenameEverywhere(const AnsiString& old_name, const AnsiString& new_name) override {
    return form_.RenameMaterialEverywhere(old_name, new_name);
  }

 private:
  TForm1& form_;
};

}  // namespace

// --- Writing material files -------------------------------------------------------------------

bool TForm1::WriteMaterialBlockFile(const AnsiString& file, const AnsiString& name, bool plain_question,
                                    bool offer_adding, int count, const AnsiString& text) {
  // Stays empty for a new file and for an overwrite; only the choice to add fills it with the old
  // file's content.
  AnsiString kept;
  const bool exists = platform::FileExists(file);
  // Three ways to treat an existing file: plain_question asks only about overwriting, offer_adding
  // lets the user add or overwrite, and with both false the file is replaced without a question.
  if (plain_question) {
    if (exists && !AskYes("文件存在，覆盖吗?"_gbk)) return false;
  } else if (offer_adding && exists) {
    if (count > 1 && !AskYes(IntToText(count) + "项全部添加吗?"_gbk)) return false;
    const int answer = PageServices().AskAddOrOverwriteMaterial();
    // Yes adds and No overwrites, so cancelling has to be told apart from No; every other answer
    // ends the save with the file untouched.
    if (answer != platform::kIdYes && answer != platform::kIdNo) return false;
    if (answer == platform::kIdYes) {
      std::string old;
      // Reading fails before anything is written, so an old file that cannot be read, or is over
      // the size limit, keeps its content instead of being replaced by the new block alone.
      const platform::FileResult read = platform::ReadWholeFile(file, old, kMaxMaterialFileBytes);
      if (!read) {
        Notice("读取原素材文件失败（"_gbk + read.reason + "），没有保存："_gbk + "\r\n" + file);
        return false;
      }
      kept = std::move(old);
    }
  }
  // The file is not appended to: the kept content and the new text are laid out together and the
  // whole is written in one go.
  const AnsiString out = MaterialFileLayout(name, SuitSpeed, kept, text);
  const platform::FileResult written = platform::WriteWholeFile(file, out);
  if (!written) {
    Notice(platform::SaveFailedMessage(written, file));
    return false;
  }
  return true;
}

bool TForm1::SaveOneAsMaterial(TMaterialSource source, const AnsiString& suit_style) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  // Splits the four sources in two: the page kinds check only the current page for pictures and
  // suggest the document's own name, the layer and the selection check all pages.
  const bool page_source = source == TMaterialSource::kPage || source == TMaterialSource::kPageAsOneGroup;
  // The page commands look at the page they save, the others at every page.
  if (page_source ? !AcceptDroppingPictures(Doc, Doc.CurPage, Doc.CurPage)
                  : !AcceptDroppingPictures(Doc, 0, Doc.PageCount - 1))
    return false;
  // A layer, or a page of a document without a file name, leaves this empty; a selection suggests
  // only the document's folder.
  AnsiString preset;
  if (page_source && !Doc.DocFileName.empty())
    preset = platform::ChangeFileExt(Doc.DocFileName, ".sc");
  else if (source == TMaterialSource::kSelection)
    preset = platform::ExtractFilePath(Doc.DocFileName);
  const AnsiString file = AskMaterialFile(preset);
  if (file.empty()) return false;
  const AnsiString name = BareName(file);
  page->ParseRawText();
  // Frame rectangles are deleted before any text is taken, so that they do not end up in the
  // material.
  page->DeleteFrameRects();
  AnsiString text;
  switch (source) {
    case TMaterialSource::kPage:
      text = page->GetMaterialText(suit_style, Doc.PaperWidth, Doc.PaperHeight) + "\r\n";
      break;
    case TMaterialSource::kPageAsOneGroup:
      text = page->GetPageAsMaterial(suit_style) + "\r\n";
      break;
    case TMaterialSource::kLayer:
      text = page->GetCurrentLayerMaterialText();
      break;
    case TMaterialSource::kSelection:
      text = page->GetSelectionMaterialText();
      break;
  }
  MarkPagePicturesStale(*page);
  // With a count of 1 the "add all" question is skipped and an existing file leads straight to the
  // choice between adding and overwriting.
  return WriteMaterialBlockFile(file, name, false, true, 1, text);
}

void TForm1::M_Save_SC_AClick() {
  if (TutorialTakesButton("M_Save_SC_A")) return;
  // A seven-view figure is brought to its standard size first; saving it
  // then asks only whether to overwrite.
  const bool plain = NormaliseStandardPersonPages(Doc);
  if (EqualsNoCase(platform::ExtractFileExt(Doc.DocFileName), ".sc")) {
    // A document opened from a material file goes back to that file.
    ResaveMaterialDocument(Doc.DocFileName, true, plain);
  } else {
    // A document that is not a single figure has each page saved as one group; a single figure
    // goes through the suit text of its pages instead.
    SavePagesAsMaterial(true, true, !DocumentIsSingleFigure(Doc), plain);
  }
  ClearProgramPickCaches();
}

// Saves to the given file without a file dialog. The picture question comes first, so a refusal
// leaves pages and file as they are, and DocModified is cleared only after a successful write.
bool TForm1::ResaveMaterialDocument(const AnsiString& file, bool offer_adding, bool plain_question) {
  if (!AcceptDroppingPictures(Doc, 0, Doc.PageCount - 1) ||
      !WritePagesMaterialFile(0, file, false, plain_question, offer_adding))
    return false;
  Doc.DocModified = false;
  return true;
}

bool TForm1::OpenMaterialAsDocument(const AnsiString& path) {
  // The material is read before the open document is given up, so a file that fails to read leaves
  // the current document in place.
  const TMaterialFileRead read = ReadMaterialFile(path);
  if (!read) {
    platform::Ui().ShowMessage(read.message, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  StopPlayback();
  NewDocument();
  // With a .sc path as the document's name, M_Save_SC_AClick later writes back to this file
  // instead of asking for one.
  Doc.DocFileName = path;
  // Pictures added from now on go to the side file of the document saved
  // beside the material.
  Doc.OpenSideFile();
  PlaceMaterialOnPages(read.name, {}, false, false, read.text);
  Doc.CurPage = 0;
  CurPageRow = 0;
  ShowSuitViewButton(Doc.HasSuitPages());
  UpdateCaption(path);
  RenderPage();
  RefreshLists();
  UpdateSelectionPanels();
  // This has to come after the placing, which sets DocModified for each group it adds; otherwise a
  // freshly opened material would count as changed.
  Doc.DocModified = false;
  return true;
}

bool TForm1::SavePagesAsMaterial(bool all_pages, bool ask_pictures, bool one_group, bool plain_question) {
  if (Doc.PageCount <= 0) return false;
  const int first = all_pages ? 0 : std::max(Doc.CurPage, 0);
  if (ask_pictures && !AcceptDroppingPictures(Doc, 0, Doc.PageCount - 1)) return false;
  AnsiString preset = BareName(Doc.DocFileName);
  // The item last used in the browser wins over the document's name as the suggestion.
  if (!LastBrowserItem.empty()) preset = BareName(LastBrowserItem);
  const AnsiString file = AskMaterialFile(preset);
  if (file.empty()) return false;
  // The extension of the chosen file decides the format. The picture format has no use for
  // one_group or plain_question, which concern only the vector file.
  if (EqualsNoCase(platform::ExtractFileExt(file), ".gsc")) return WritePictureMaterialFile(first, file);
  return WritePagesMaterialFile(first, file, one_group, plain_question, true);
}

// Adds one text per page from `first` to the last page. The number of texts later serves as the
// count in the "add all" question, so three pages ask about three items.
void TForm1::CollectPageMaterialTexts(int first, TStringList& texts, bool one_group) {
  for (int i = std::max(first, 0); i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    page->ParseRawText();
    texts.Add(one_group ? page->GetPageAsMaterial({}) : page->GetSuitMaterialText(Doc.PaperWidth, Doc.PaperHeight));
  }
}

bool TForm1::WritePagesMaterialFile(int first, const AnsiString& file, bool one_group, bool plain_question,
                                    bool offer_adding) {
  // The inner max keeps the upper bound of the clamp from falling below the lower one. Without
  // pages, first becomes 0 and last is -1, and the next test ends the call.
  first = std::clamp(first, 0, std::max(Doc.PageCount - 1, 0));
  const int last = Doc.PageCount - 1;
  if (last < first) return false;
  if (first == last) {
    Doc.Page(first)->ParseRawText();
    Doc.Page(first)->DeleteFrameRects();
  } else {
    // Every page of the material carries the same frame, so that the pages
    // stay aligned when they are placed one per page.
    const TRectD bounds = DocumentBounds();
    // Bounds with right < left or bottom < top describe no content, and then no frame is set. The
    // frames must be in place before the texts are collected below, since they are meant to be
    // part of them.
    if (bounds.right >= bounds.left && bounds.bottom >= bounds.top)
      for (int i = first; i <= last; ++i) Doc.Page(i)->SetFrameRect(bounds);
  }
  const AnsiString name = BareName(file);
  LastMaterialName = name;
  TStringList texts;
  CollectPageMaterialTexts(first, texts, one_group);
  AnsiString text;
  for (int i = 0; i < texts.Count(); ++i) text += texts[i] + "\r\n";
  // The result is kept rather than returned at once, because the frames set above have to come off
  // the pages whether the user refuses, the write fails or it succeeds.
  const bool written = WriteMaterialBlockFile(file, name, plain_question, offer_adding, texts.Count(), text);
  if (Doc.PageCount > 1)
    for (int i = first; i <= last; ++i) {
      TP* page = Doc.Page(i);
      page->ParseRawText();
      page->DeleteFrameRects();
      MarkPagePicturesStale(*page);
    }
  // Cleared even when nothing was written, so the next save suggests the document's name again.
  LastBrowserItem.clear();
  return written;
}

bool TForm1::RenderPageAsTransparentPng(TBitmap& picture, int index, const AnsiString& file) {
  TP* page = Doc.Page(index);
  if (page == nullptr) return false;
  page->ParseRawText();
  const int back = page->BackColor;
  // White is the transparent colour of the PNG, so pure white left in the drawing would vanish
  // along with the background. The replacement therefore has to precede the drawing.
  page->ReplacePureWhite();
  page->BackColor = platform::RGB(255, 255, 255);
  DrawPageTo(picture, index, true, false, false, false);
  // The page's own background colour was white only for the drawing and is put back before the
  // file is saved, so a failed save does not leave it changed.
  page->BackColor = back;
  TPngImage png;
  png.Assign(picture);
  png.Transparent = true;
  png.TransparentColor = platform::RGB(255, 255, 255);
  return png.SaveToFile(file);
}

bool TForm1::WritePictureMaterialFile(int first, const AnsiString& file) {
  const TRectD b = DocumentBounds();
  // Stricter than the test for vector materials: content without width or height is refused too,
  // since it would give a picture of no size.
  if (b.right <= b.left || b.bottom <= b.top) {
    Notice("页面上没有内容，没有保存"_gbk);
    return false;
  }
  const AnsiString folder = platform::JoinPath(TempDir, "gsc");
  // Build is handed the folder, not a list of frames, so files left by an earlier, longer save
  // must go first: an old 00012.png could otherwise join a material of three frames. Subfolders
  // are left alone.
  if (platform::DirectoryExists(folder)) {
    for (const platform::FolderEntry& e : platform::ListFolder(folder))
      if (!e.isFolder) QFile::remove(platform::ModelToQPath(platform::JoinPath(folder, e.name)));
  } else if (!platform::ForceDirectories(folder)) {
    Notice(platform::SaveFailedMessage(platform::FileResult::Failed(platform::WriteReason(errno)), file));
    return false;
  }
  // The content with a tenth of its size as margin on every side, at most
  // the paper.
  const int w = std::min(2 * static_cast<int>(std::floor((b.right - b.left) / 10)) +
                             static_cast<int>(std::ceil(b.right)) - static_cast<int>(std::floor(b.left)),
                         Doc.PaperWidth);
  const int h = std::min(2 * static_cast<int>(std::floor((b.bottom - b.top) / 10)) +
                             static_cast<int>(std::ceil(b.bottom)) - static_cast<int>(std::floor(b.top)),
                         Doc.PaperHeight);
  if (w <= 0 || h <= 0) return false;
  // These are sums of two edges, twice the centre, and are halved below. For content from 10 to
  // 210 on wide enough paper, w = 2 * 20 + 200 = 240, cx = 220 and dx = 120 - 110 = 10; the
  // content moves to 20 … 220 and has 20 free on both sides.
  const int cx = static_cast<int>(std::floor(b.right + b.left)), cy = static_cast<int>(std::floor(b.bottom + b.top));
  TBitmap frame_picture(w, h);
  const int dx = w / 2 - cx / 2, dy = h / 2 - cy / 2;
  bool drawn = true;
  // k numbers the frames from 1 whatever page the saving starts at. The first frame that fails
  // ends the loop, and Build is then not called.
  for (int i = std::max(first, 0), k = 1; i < Doc.PageCount && drawn; ++i, ++k) {
    TP* page = Doc.Page(i);
    page->ParseRawText();
    page->MoveBy(dx, dy);
    char frame[16];
    std::snprintf(frame, sizeof frame, "%05d.png", k);
    drawn = RenderPageAsTransparentPng(frame_picture, i, platform::JoinPath(folder, frame));
    // The shift is undone before the loop looks at the result, so a failed frame does not leave
    // its page displaced.
    page->MoveBy(-dx, -dy);
    MarkPagePicturesStale(*page);
  }
  Tgsc gsc;
  if (!drawn || !gsc.Build(folder, file)) {
    Notice("保存图片素材失败，原来的文件没有改动："_gbk + "\r\n" + file);
    return false;
  }
  LastBrowserItem.clear();
  return true;
}

// --- Placing and taking -----------------------------------------------------------------------

int TForm1::PlaceMaterialOnPages(const AnsiString& name, const AnsiString& file, bool one_group, bool select,
                                 const AnsiString& text) {
  // The form serves as both the open document and the display. The hlxk:: is needed because this
  // member hides the free function of the same name.
  return hlxk::PlaceMaterialOnPages(*this, *this, name, file, {one_group, select}, text);
}

AnsiString TForm1::PickMaterialGroupText() { return PageServices().ChooseMaterialText(); }

int TForm1::N_SC_GetClick() {
  // 2 is the answer for nothing taken, as in TakeMaterial, which gives 1 after a material was
  // taken.
  if (TutorialTakesButton("N_SC_Get")) return 2;
  return TakeMaterial();
}

int TForm1::TakeMaterial() {
  TMaterialTake take;
  // The list is tested for being empty before its first text is looked at; a first text of blanks
  // only counts as nothing taken.
  if (!PageServices().ChooseMaterialToTake(take) || take.texts.Empty() || Trim(take.texts[0]).empty()) return 2;
  PlaceGroupCount = take.allGroups ? take.texts.Count() : 1;
  // One text is placed on the page clicked on; several go one per page
  // from it.
  TTakenMaterial taken{take.name, take.file, {}, {}, take.width, take.height, take.centreX, take.centreY};
  if (take.texts.Count() == 1)
    taken.text = take.texts[0];
  else
    taken.texts = take.texts;
  // This must be set before K8Click, which copies the held material from it and would otherwise
  // call back into this method.
  TakenMaterial = std::move(taken);
  // The placing starts at the middle of the paper, in whole numbers: a width of 1001 gives 500.
  PlaceX = LastX = Doc.PaperWidth / 2;
  PlaceY = LastY = Doc.PaperHeight / 2;
  K8Click();
  // HeldWidth and HeldHeight are filled by K8Click, so the size can be compared with the paper
  // only after that call.
  if (HeldHeight >= Doc.PaperHeight || HeldWidth >= Doc.PaperWidth)
    ShowFloatMessage("素材大小超过画布，推动鼠标滚轮上、下、左、右移位"_gbk);
  return 1;
}

// Arms the place tool with the material last taken, so it can be used again without choosing anew.
// With none taken it goes to TakeMaterial, which calls back here once TakenMaterial is set, so the
// two do not go round in a circle.
void TForm1::K8Click() {
  if (!TakenMaterial) {
    TakeMaterial();
    return;
  }
  const TTakenMaterial& taken = *TakenMaterial;
  // Text and list are both assigned although only one of them is filled; the empty one clears what
  // an earlier material left behind.
  HeldMaterial = taken.text;
  HeldMaterialList = taken.texts;
  PlaceMaterialName = taken.name;
  PlaceMaterialFile = taken.file;
  HeldWidth = taken.width;
  HeldHeight = taken.height;
  HeldCentreX = taken.centreX;
  HeldCentreY = taken.centreY;
  DropCount = 0;
  OneTimePlacement = false;
  ToolMode = kToolDropHeld;
  DrawArmed = false;
  SetPaperCursor(kCursorMultiDrag);
}

// --- Every group of one name ------------------------------------------------------------------

TStringList TForm1::MaterialNamesInDocument() {
  TStringList names;
  platform::Ui().ProgressStart({}, Doc.PageCount);
  for (int i = 0; i < Doc.PageCount; ++i) {
    platform::Ui().ProgressStep(1);
    Doc.Page(i)->CollectGroupNames(names);
  }
  platform::Ui().ProgressFinish();
  // A reference to the list's own lines, so the steps below change `names` itself.
  std::vector<AnsiString>& lines = names.Lines();
  // Capitals come first, so that "tree" and "Tree" become equal; sorting then puts equal names
  // side by side, which std::unique relies on. From "tree", "", "Tree" and "box" remain "BOX" and
  // "TREE".
  for (AnsiString& n : lines) n = UpperAscii(n);
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  lines.erase(std::remove(lines.begin(), lines.end(), AnsiString()), lines.end());
  return names;
}

// Blank names are refused. True means that the change ran over the pages, not that a group of the
// old name was found.
bool TForm1::RenameMaterialEverywhere(const AnsiString& old_name, const AnsiString& new_name) {
  if (Doc.PageCount <= 0 || Trim(old_name).empty() || Trim(new_name).empty()) return false;
  ChangeEveryPage(*this, [&](int, TP& page) { page.RenameGroups(old_name, new_name); });
  ShowEveryPageChanged(*this);
  return true;
}

void TForm1::G5Click() {
  TFormNaming naming(*this);
  // This list only tells whether there are names at all; the window gets the naming object and
  // asks it for names itself.
  if (naming.GroupNames().Empty()) {
    Notice("没有找到有名字的素材"_gbk);
    return;
  }
  PageServices().ShowMaterialNames(naming);
}

void TForm1::E9Click() {
  const AnsiString name = ChosenGroupName(*this);
  if (name.empty()) return;
  TUniformChangeRequest request;
  request.caption = name + "-统一移位"_gbk;
  request.faceChoice = SkeletonPanelVisible;
  // The distances last measured with the guides are offered as the shift, so a measured gap can be
  // applied directly.
  request.x = IntToText(Guides.MeasuredWidth());
  request.y = IntToText(Guides.MeasuredHeight());
  if (!View().AskUniformShift(request)) return;
  // The face answer counts only when the choice was offered, that is, with the skeleton panel
  // visible; -1 stands for no such restriction.
  const int part = request.faceChoice && request.face ? 20 : -1;
  const int dx = TextToInt(Trim(request.x)), dy = TextToInt(Trim(request.y));
  ChangeEveryPage(*this, [&](int, TP& page) { page.MoveNamedGroups(name, part, dx, dy); });
  ShowEveryPageChanged(*this);
}

void TForm1::F9Click() {
  const AnsiString name = ChosenGroupName(*this);
  if (name.empty()) return;
  TUniformChangeRequest request;
  request.caption = "统一缩放"_gbk + name;
  request.faceChoice = SkeletonPanelVisible;
  if (!View().AskUniformZoom(request)) return;
  const double factor = TextToDouble(Trim(request.factor));
  // Written as a negation so that a NaN is refused along with zero and negative factors.
  if (!(factor > 0)) return;
  const AnsiString part = request.faceChoice && request.face ? AnsiString("20") : AnsiString();
  ChangeEveryPage(*this, [&](int, TP& page) { page.ScaleNamedMaterial(name, part, factor); });
  ShowEveryPageChanged(*this);
}

// --- Optimising, deleting outside the paper, replacing a layer ----------------------------------

namespace {

bool AskOptimise() {
  return AskYes("优化后，原图设计尺寸比当前画面大的，再放大会有适当变形。优化吗？"_gbk);
}

// The common end of the optimising commands. It does not mark any page's pictures as stale; the
// commands for one page do that themselves before calling it.
void ShowOptimised(TForm1& form) {
  form.Doc.DocModified = true;
  form.InvalidatePageCache();
  form.RenderPage();
  Notice("优化完毕"_gbk);
}

}  // namespace

void TForm1::A7Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  if (!HasSelection()) {
    Notice("未选素材"_gbk);
    return;
  }
  if (!AskOptimise()) return;
  // The undo step is taken after the question and before the change, so a refusal leaves no step
  // behind.
  PushLayerUndo();
  if (TL* layer = page->Current()) layer->OptimizeSelectedPoints();
  MarkPagePicturesStale(*page);
  ShowOptimised(*this);
}

void TForm1::J9Click() {
  TP* page = CurrentPage();
  if (page == nullptr || !AskOptimise()) return;
  // All layers of the page change, so the whole page is kept for undo here, where the commands on
  // one layer push only that layer.
  Doc.SavePageUndoSnapshot();
  page->ParseRawText();
  page->OptimizeAllPoints();
  MarkPagePicturesStale(*page);
  ShowOptimised(*this);
}

void TForm1::L12Click() {
  if (Doc.PageCount <= 0 || !AskOptimise()) return;
  ChangeEveryPage(*this, [](int, TP& page) { page.OptimizeAllPoints(); });
  RefreshPageList();
  ShowOptimised(*this);
}

void TForm1::M8Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  // Parsing comes before Current(), so that the layer is looked up in the parsed page.
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr || !AskOptimise()) return;
  PushLayerUndo();
  layer->OptimizeAllPoints();
  MarkPagePicturesStale(*page);
  ShowOptimised(*this);
}

void TForm1::M9Click() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  // The index is taken from the current page once and then used on every page.
  const int l = page->CurrentLayer;
  if (l < 0 || !AskOptimise()) return;
  ChangeEveryPage(*this, [&](int, TP& p) {
    // Pages may have fewer layers than the current one; those without this layer are left as they
    // are.
    if (p.ValidLayer(l)) p.Layer(l)->OptimizeAllPoints();
  });
  RefreshPageList();
  ShowOptimised(*this);
}

void TForm1::S11Click() {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return;
  // Pushed beforehand, because the number of groups deleted is known only once they are gone.
  PushLayerUndo();
  const int n = layer->DeleteGroupsOutside(0, 0, Doc.PaperWidth, Doc.PaperHeight);
  if (n == 0) {
    Notice("未发现不可见素材"_gbk);
    return;
  }
  MarkPagePicturesStale(*page);
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
  RefreshLayerList();
  Notice("已删除 "_gbk + IntToText(n) + " 项。"_gbk);
}

void TForm1::Y4Click() {
  TP* current = CurrentPage();
  if (current == nullptr || current->Current() == nullptr) return;
  const int index = current->CurrentLayer;
  // Taken once before the pages are changed, so every page receives the same text.
  const AnsiString text = current->GetCurrentLayerText();
  const int self = Doc.CurPage;
  ChangeEveryPage(*this, [&](int i, TP& page) {
    // The source page is skipped, as its layer already has the content. A page too short is
    // skipped too: index 2 on a page of two layers changes nothing, and no layer is added.
    if (i == self || index >= page.LayerCount) return;
    TL& layer = *page.Layer(index);
    layer.FreeGroups();
    // The layer was emptied just before, so this replaces rather than adds. The text goes in
    // without a name, file or shift, unselected and not merged into one group.
    layer.AddMaterial({}, {}, text, 0, 0, false, false);
  });
  ShowEveryPageChanged(*this);
}

}  // namespace hlxk
