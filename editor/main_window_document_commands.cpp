// The document commands of the main window: the save question, new
// documents in their variants, import, the recent-file menus, page setup,
// the document sound and saving single pages or page ranges.
#include <QFile>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "document/document_commands.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "editor/media_services.h"
#include "editor/page_services.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/picture_loading.h"
#include "shapes/picture_store.h"
#include "shapes/png_image.h"

namespace hlxk {

using namespace hlxk::literals;

// --- Save question and closing ---------------------------------------------------------------

int TForm1::AskSaveChangesAnswer() {
  // An unmodified document, or one whose start cover is playing, gives kIdOk without a question;
  // callers that test for kIdCancel simply go on.
  if (!Doc.DocModified || Cover.StartCoverPlaying) return platform::kIdOk;
  int answer = platform::Ui().ShowMessage("保存文件吗?"_gbk, "提示"_gbk, platform::kMsgYesNoCancel);
  // A Yes whose save was cancelled or failed must not let the document be
  // replaced unsaved.
  if (answer == platform::kIdYes && !Doc.SaveCommand()) answer = platform::kIdCancel;
  // Reached with Yes after a successful save and with No. After Cancel the marker stays, because
  // the document remains open with its changes.
  if (answer != platform::kIdCancel) Doc.RemoveEmergencyMarker();
  return answer;
}

bool TForm1::AskSaveChanges() { return AskSaveChangesAnswer() != platform::kIdCancel; }

bool TForm1::OpenDocumentAsked(const AnsiString& path) {
  // The order of the two tests matters: the file is opened only once the question was not
  // cancelled, and a failed open skips the menus and the display.
  if (!AskSaveChanges() || !Doc.OpenByExtension(path)) return false;
  BuildHistoryMenus();
  ShowLoadedDocument();
  return true;
}

bool TForm1::FormCloseQuery() {
  // Temporary files above 10 GB first, then running programs are told to
  // stop, then the save question (Cancel keeps the window open).
  AskCleanTempFilesAtClose();
  runContext_.StopRequested = true;
  EscPressed = true;
  return AskSaveChanges();
}

// --- New documents ----------------------------------------------------------------------------

void TForm1::ResetDocument() {
  // Both names are emptied before OpenSideFile runs further down, so that it does not start from
  // the previous document's names.
  Doc.DocFileName.clear();
  Doc.SideFileName.clear();
  Doc.EditMode = 0;
  Doc.MainWavFile.clear();
  Doc.MainNote.clear();
  PageGroupMode = false;
  // The window and the document each keep a copy of the page background, and likewise of the tool
  // mode below; the chained assignments set both so that they do not drift apart.
  PageBackColour = Doc.PageBackColour = platform::RGB(255, 255, 255);
  PageListTop = LayerListTop = 0;
  ToolMode = Doc.ToolMode = kToolSelect;
  Doc.FadeKind = Doc.FadeAmount = 0;
  FlashMode = 0;
  Doc.LockedLayers.clear();
  ForgetBackgroundCache();
  Doc.FreeAllPages(true);
  // BackBmp may still be null here. If it exists, its whole area is painted white to match the
  // page background set above.
  if (BackBmp) {
    BackBmp->Canvas->Brush->Color = platform::RGB(255, 255, 255);
    BackBmp->Canvas->Brush->Style = platform::bsSolid;
    BackBmp->Canvas->FillRect(TRect{0, 0, BackBmp->Width(), BackBmp->Height()});
  }
  Doc.OpenSideFile();
  Doc.CurPage = 0;
  AppendNewPage();
  // The reset itself counts as a change. A caller that wants a clean new document has to clear the
  // flag afterwards, as NewDocument does.
  Doc.DocModified = true;
  CurPageRow = 0;
  ScrollPageListToCurrent();
}

void TForm1::NewDocument() {
  ResetDocument();
  N_CmpLast = false;
  UpdateCaption({});
  RenderPage();
  RefreshLists();
  // Last, because ResetDocument leaves the flag true; with it cleared, closing an untouched new
  // document brings no save question.
  Doc.DocModified = false;
}

void TForm1::SB_NewClick() {
  if (TutorialTakesClick()) return;
  StopPlayback();
  if (!AskSaveChanges()) return;
  // Tested before NewDocument replaces the pages, so it judges the old document: the lines of an
  // empty one are cleared, while this step leaves those of a document with content alone.
  if (IsDocumentEmpty()) {
    Doc.LocateLinesX.clear();
    Doc.LocateLinesY.clear();
  }
  NewDocument();
  Doc.DocKind = 0;
  BuildHistoryMenus();
}

void TForm1::N134Click() {
  StopPlayback();
  if (!AskSaveChanges()) return;
  // The chosen paper size and frame rate are in Doc before NewDocument runs; ResetDocument assigns
  // neither, so the new document keeps them.
  if (!PageSetup(true, true)) return;
  NewDocument();
  BuildHistoryMenus();
}

// Makes the current page a document of its own by way of a file: the page is saved to _tmp.tmp in
// the program folder, that file is opened in place of the whole document, and MakeDocumentUntitled
// then cuts the tie to the temporary name.
void TForm1::New_PageClick() {
  if (TutorialTakesClick()) return;
  StopPlayback();
  TP* page = CurrentPage();
  if (page == nullptr || !AskSaveChanges()) return;
  Doc.LockedLayers.clear();
  page->ParseRawText();
  page->DropOffPaperGroups(Doc.PaperWidth, Doc.PaperHeight);
  const AnsiString file = ExeDir + "\\_tmp.tmp";
  // The page has to be on disk before anything is opened over it. If the save fails, the method
  // ends here with the old pages still loaded.
  if (!Doc.SavePage(Doc.CurPage, file)) return;
  PageGroupMode = false;
  Doc.EditMode = 0;
  PageListTop = LayerListTop = 0;
  PageBackColour = Doc.PageBackColour = platform::RGB(255, 255, 255);
  ForgetBackgroundCache();
  if (!Doc.OpenDocument(file, true)) return;
  Doc.MainWavFile.clear();
  Doc.MainNote.clear();
  // The pictures of the page move into the new, empty untitled side file.
  MakeDocumentUntitled(Doc);
  UpdateCaption({});
  Doc.FadeKind = Doc.FadeAmount = 0;
  // Cleared after the steps above, so the extracted page counts as unchanged until it is edited.
  Doc.DocModified = false;
  BuildHistoryMenus();
}

void TForm1::Y2Click() {
  StopPlayback();
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return;
  if (!AskSaveChanges()) return;
  // Copied out now, since NewDocument frees all pages: `page` and `layer` must not be used after
  // that call.
  const AnsiString text = layer->GetText();
  // The layer's pictures go along into the new document's side file.
  TCarriedPictures pictures;
  pictures.Take(Doc.SideStream(), TDocument::UsedSideFileNamesInText(text));
  NewDocument();
  // The stream is asked for again instead of being held across NewDocument, which opens the side
  // file anew. The pictures go in before the text that names them is added and drawn.
  pictures.PutInto(Doc.SideStream());
  BuildHistoryMenus();
  TP* fresh = CurrentPage();
  if (fresh == nullptr) return;
  fresh->ParseRawText();
  // The text goes to the current layer, or to layer 0 if the fresh page has none current; a page
  // without layers takes nothing.
  if (TL* target = fresh->Current() != nullptr ? fresh->Current() : fresh->Layer(0)) {
    target->AddMaterial({}, {}, text, 0, 0, false, false);
  }
  RenderPage();
  RefreshLists();
}

namespace {

// The common end of B14Click and NL1Click, which change the pages in place. The result becomes
// untitled, so that the next save asks for a name instead of writing over the file the pages came
// from.
void MakeUntitledAfterPageChange(TForm1& form) {
  MakeDocumentUntitled(form.Doc);
  form.Doc.LockedLayers.clear();
  form.UpdateCaption({});
  form.Doc.FadeKind = form.Doc.FadeAmount = 0;
  form.Doc.DocModified = false;
  form.BuildHistoryMenus();
  form.RenderPage();
  form.RefreshLists();
}

}  // namespace

void TForm1::B14Click() {
  platform::Ui().ProgressStart({}, Doc.PageCount);
  // The pages are emptied one by one rather than removed, so the document keeps its page count.
  for (int i = 0; i < Doc.PageCount; ++i) {
    Doc.Page(i)->ResetToEmptyLayer();
    platform::Ui().ProgressStep(1);
  }
  platform::Ui().ProgressFinish();
  MakeUntitledAfterPageChange(*this);
}

void TForm1::NL1Click() {
  if (CurrentPage() == nullptr) return;
  std::vector<int> checked;
  // A cancelled dialog and an empty choice both end here, so KeepLayersOnly is not called with an
  // empty list.
  if (!View().ChooseLayersToKeep(checked) || checked.empty()) return;
  platform::Ui().ProgressStart({}, Doc.PageCount);
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    page->ParseRawText();
    page->KeepLayersOnly(checked);
    platform::Ui().ProgressStep(1);
  }
  platform::Ui().ProgressFinish();
  MakeUntitledAfterPageChange(*this);
}

namespace {

// Adds the material of one layer of page `other` to the current layer. The source is the layer
// with the same index: with layer 2 current, layer 2 of the other page is read, and if that page
// has no such layer nothing changes.
void CopyLayerFrom(TForm1& form, int other) {
  TP* page = form.CurrentPage();
  TP* source = form.Doc.Page(other);
  if (page == nullptr || source == nullptr) return;
  page->ParseRawText();
  const int i = page->CurrentLayer;
  TL* layer = page->Layer(i);
  if (layer == nullptr) return;
  source->ParseRawText();
  TL* from = source->Layer(i);
  if (from == nullptr) return;
  layer->AddMaterial({}, {}, from->GetText(), 0, 0, false, false);
  // The layer's content has changed, so what was cached for playing this page must not be used
  // again.
  page->PlaybackCached = false;
  form.Doc.DocModified = true;
  form.RenderPage();  // redraws the layer's row too
}

}  // namespace

// Answers beforehand whether copying from page `other` would bring anything. It picks the layer by
// the same index as CopyLayerFrom, so the two must be changed together; the current page itself is
// refused as a source.
bool TForm1::LayerToCopyFrom(int other) {
  TP* page = CurrentPage();
  TP* source = Doc.Page(other);
  if (page == nullptr || source == nullptr || source == page) return false;
  page->ParseRawText();
  source->ParseRawText();
  const TL* from = source->Layer(page->CurrentLayer);
  if (page->Current() == nullptr || from == nullptr) return false;
  // GroupCount includes groups marked Deleted, so the count alone is not enough: a layer with
  // three groups, all deleted, gives false.
  for (int i = 0; i < from->GroupCount; ++i)
    if (!from->Group(i)->Deleted) return true;
  return false;
}

void TForm1::N1Click() {
  // Page 0 has no page before it, and a CurPage of -1 fails the same test.
  if (Doc.CurPage > 0) CopyLayerFrom(*this, Doc.CurPage - 1);
}

void TForm1::NE1Click() {
  // With 5 pages and CurPage 4 the test 4 + 1 < 5 fails, so the last page copies nothing. The
  // first test keeps a CurPage of -1 from copying page 0.
  if (Doc.CurPage >= 0 && Doc.CurPage + 1 < Doc.PageCount) CopyLayerFrom(*this, Doc.CurPage + 1);
}

namespace {

// The common part of the dialogue documents: a new document with a
// character; false when the question or the placing was cancelled.
bool StartDialogueDocument(TForm1& form) {
  form.StopPlayback();
  if (!form.AskSaveChanges()) return false;
  form.NewDocument();
  form.BuildHistoryMenus();
  AnsiString entry;
  // Only 1 counts as placed. By now the old document has been replaced, so a false from here
  // leaves the new one open, whereas a false from the save question leaves the old one.
  return PageServices().ChooseMaterialToPlace(entry, false) == 1;
}

void TakeDialogueSound(TForm1& form, const AnsiString& path) {
  form.SetDocumentSound(path);
  form.SoundSeconds = form.View().MeasureSoundSeconds(path);
  // NewDocument cleared the flag and SetDocumentSound does not set it, so it is set here; the save
  // question then covers the added sound.
  form.Doc.DocModified = true;
}

}  // namespace

bool TForm1::T4Click() {
  if (!StartDialogueDocument(*this)) return false;
  const AnsiString sound = MediaServices().SynthesizeSpeech();
  // Without a sound the command ends, but the new document and the character placed in it stay.
  if (sound.empty()) return false;
  TakeDialogueSound(*this, sound);
  return true;
}

bool TForm1::V7Click() {
  if (!StartDialogueDocument(*this)) return false;
  // From here on this differs from T4Click only in the source of the sound, which is a chosen file
  // instead of synthesized speech.
  platform::FileDialogRequest request;
  request.filter = "语音文件( *.wav;*.mp3;*.m4a )|*.wav;*.mp3;*.m4a|视频文件( *.mp4 )|*.mp4|所有文件( *.* )|*.*"_gbk;
  const AnsiString sound = platform::Ui().AskOpenFileName(request);
  if (sound.empty()) return false;
  TakeDialogueSound(*this, sound);
  return true;
}

// --- Import ------------------------------------------------------------------------------------

void TForm1::N_inFileClick() {
  // An empty document is replaced without asking, as there is no content to lose.
  if (!IsDocumentEmpty() &&
      platform::Ui().ShowMessage("导入的文件将全部替换现有内容，继续导入吗？"_gbk, "提示"_gbk,
                                 platform::kMsgYesNo) != platform::kIdYes) {
    return;
  }
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kOpenDocumentFilter);
  request.defaultPath = platform::ExtractFilePath(Doc.DocFileName);
  const AnsiString chosen = platform::Ui().AskOpenFileName(request);
  if (chosen.empty()) return;
  ImportFile(chosen);
  BuildHistoryMenus();
}

// Loads the file as a template: its content replaces the open document, which then goes untitled.
// It asks nothing itself, so callers settle that first: N_inFileClick puts the question, and
// HistoryMenuClick calls it only for an empty document.
bool TForm1::ImportFile(const AnsiString& path) {
  Doc.LockedLayers.clear();
  if (!Doc.OpenDocument(path, true)) return false;
  // The template's pictures are in its own side file; they are copied into
  // the untitled one, which the imported document uses from now on.
  QFile template_store(platform::ModelToQPath(platform::ChangeFileExt(path, ".hlt")));
  // A missing store, one that cannot be opened and one for which CheckSideFile returns a problem
  // text all count as no store; null is then passed on and the import still goes through.
  const bool has_store = template_store.exists() && template_store.open(QIODevice::ReadOnly) &&
                         TDocument::CheckSideFile(&template_store).empty();
  MakeDocumentUntitled(Doc, has_store ? &template_store : nullptr);
  UpdateCaption({});
  Doc.FadeKind = Doc.FadeAmount = 0;
  Doc.DocModified = false;
  return true;
}

// --- Recent files ------------------------------------------------------------------------------

void TForm1::BuildHistoryMenus() {
  // The lists depend on the open document's name as well as on the recent files, so this has to
  // run again after each change of DocFileName. That is why the commands that open or replace a
  // document end with it.
  MergeItems = MergeMenuItems(RecentFiles, Doc.DocFileName);
  AddToItems = MergeItems;
  HistoryItems = HistoryMenuItems(RecentFiles, Doc.DocFileName);
  View().HistoryMenusChanged();
}

// The merge and add-to entries run the merge commands below; the window then
// shows the changed document.
void TForm1::HistoryMenuClick(const AnsiString& caption, int tag) {
  // Tag 0 opens the entry's file, 1 merges it and 2 lets the user choose a file; other tags do
  // nothing. The path from the caption matters for 0 and 1 only.
  const AnsiString path = PathOfMenuCaption(caption);
  if (tag == 0) {
    // The open document is replaced: the save question comes first.
    if (!AskSaveChanges()) return;
    if (Doc.OpenByExtension(path)) BuildHistoryMenus();
  } else if (tag == 1) {
    // With nothing to merge into, the file is imported instead and the result is an untitled
    // document.
    if (IsDocumentEmpty()) {
      ImportFile(path);
      BuildHistoryMenus();
    } else {
      Merge.MergeFile(path);
      View().DocumentMerged();
    }
  } else if (tag == 2) {
    Merge.ChooseFileToMerge();
    View().DocumentMerged();
  }
}

void TForm1::AddToMenuClick(const AnsiString& caption, int tag) {
  // Only tag 2 asks for a file; any other tag takes the path from the entry's caption.
  if (tag == 2)
    Merge.ChooseFileToAddTo();
  else
    Merge.AddDocumentToFile(PathOfMenuCaption(caption));
  View().DocumentMerged();
}

void TForm1::ListFromFirstPage() {
  // Without pages CurPage becomes -1, which index tests such as those in N1Click and NE1Click turn
  // away.
  Doc.CurPage = Doc.PageCount > 0 ? 0 : -1;
  CurPageRow = 0;
}

// --- Page setup and the document sound ------------------------------------------------------------

bool TForm1::PageSetup(bool clear_sound, bool show_fps) {
  if (clear_sound) {
    Doc.MainWavFile.clear();
    Doc.MainNote.clear();
  }
  TPageSetupRequest request;
  request.width = Doc.PaperWidth;
  request.height = Doc.PaperHeight;
  request.sound = Doc.MainWavFile;
  request.note = Doc.MainNote;
  request.fps = Doc.FrameRate;
  request.gifLoops = Doc.GifLoops;
  request.showFps = show_fps;
  // The frame rate and the speech options exclude each other: a dialog that shows one hides the
  // other, and the speech values are read back below only if they were shown.
  request.showSpeechPause = !show_fps;
  request.speechPauseOn = SpeechPauseOn;
  request.speechSync = SpeechSyncTune;
  // The dialog works on the request, so a cancel writes none of its values back.
  if (!View().PageSetupDialog(request)) return false;
  if (request.showSpeechPause) {
    SpeechPauseOn = request.speechPauseOn;
    SpeechSyncTune = request.speechSync;
  }
  // One bad side replaces both: 1024 x 0 becomes 800 x 600, not 1024 x 600.
  if (request.width <= 0 || request.height <= 0) {
    request.width = 800;
    request.height = 600;
  }
  // A rate of zero or less falls back to 12, so Doc.FrameRate is positive after an accepted setup.
  Doc.FrameRate = request.fps > 0 ? request.fps : 12;
  Doc.GifLoops = request.gifLoops;
  Doc.MainNote = request.note;
  // Set through SetDocumentSound rather than by assignment, so that the copy in the side file
  // follows the path.
  SetDocumentSound(Trim(request.sound));
  Doc.PaperWidth = request.width;
  Doc.PaperHeight = request.height;
  SetPaperSize(request.width, request.height);
  Doc.DocModified = true;
  RefreshLists();
  return true;
}

void TForm1::SetDocumentSound(const AnsiString& path) {
  const AnsiString old = Doc.MainWavFile;
  Doc.MainWavFile = path;
  // The path is assigned before this test, so a change of upper and lower case alone is still
  // taken over while the stored copy is left as it is.
  if (EqualsNoCase(old, path)) return;
  QIODevice* store = Doc.SideStream();
  // Without a side file, or with a read-only one, only the path changes.
  if (store == nullptr || Doc.SideFileReadOnly) return;
  // The old sound's copy stays while a saved document names it (the save
  // drops it); the new one is added once.
  if (!old.empty() && !PictureStoreIsKept(store, old)) PictureStoreDelete(store, old);
  // A negative index means the store has no entry of that name. The path serves both as the
  // entry's name and as the file to read.
  if (!path.empty() && PictureStoreFind(store, path) < 0) PictureStoreAddFile(store, path, path);
}

// --- Saving pages -----------------------------------------------------------------------------------

bool TForm1::R3Click() {
  if (CurrentPage() == nullptr) return false;
  StopPlayback();
  const AnsiString path = AskDocumentSaveName(DefaultFileName());
  if (path.empty()) return false;
  return Doc.SavePage(Doc.CurPage, path);
}

bool TForm1::U4Click() {
  if (CurrentPage() == nullptr) return false;
  StopPlayback();
  int n = 1;
  if (!View().AskNumber("请输入页数"_gbk, n) || n < 1) return false;
  const AnsiString path = AskDocumentSaveName(DefaultFileName());
  if (path.empty()) return false;
  // The number includes the current page, and the range is cut at the last page: with 10 pages,
  // CurPage 7 and n 5, min(9, 11) gives 9, so pages 7 to 9 are saved.
  const int last = std::min(Doc.PageCount - 1, Doc.CurPage + n - 1);
  return Doc.SavePageRange(Doc.CurPage, last, path);
}

AnsiString TForm1::DefaultFileName() {
  return DefaultDocumentName(LastMaterialName, platform::Clock().Now());
}

AnsiString TForm1::SaveAsFolder() { return PageServices().ListedDocumentFolder(); }

void TForm1::DocumentSavedAs(const AnsiString& path) { PageServices().DocumentSavedAs(path); }

TRectD TForm1::DocumentBounds() {
  // The box starts inside out, so that the first page's bounds replace it in each min and max. A
  // document without pages returns it unchanged, with left greater than right; callers can tell
  // the empty case by that.
  TRectD bounds{100000, 100000, -100000, -100000};
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    page->ParseRawText();
    const TRectD r = page->GetBounds();
    bounds.left = std::min(bounds.left, r.left);
    bounds.top = std::min(bounds.top, r.top);
    bounds.right = std::max(bounds.right, r.right);
    bounds.bottom = std::max(bounds.bottom, r.bottom);
  }
  return bounds;
}

void TForm1::DropFiles(const std::vector<AnsiString>& paths) {
  // Folders are skipped and the files handled one after another, so of two dropped documents the
  // second is opened over the first, after its own save question if one is due.
  for (const AnsiString& path : paths)
    if (!platform::DirectoryExists(path)) OpenDroppedFile(path);
}

void TForm1::OpenDroppedFile(const AnsiString& path) {
  // The last dot counts and case does not: Photo.Old.PNG gives "png". Without any dot the
  // extension is empty, matches no list below, and the file is ignored.
  const size_t dot = path.rfind('.');
  const AnsiString ext = dot == AnsiString::npos ? AnsiString() : LowerAscii(path.substr(dot + 1));
  const auto is = [&ext](std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&ext](const char* n) { return ext == n; });
  };
  if (is({"mp4", "avi"})) {
    MediaServices().ShowVideoPlayer(path);
  } else if (is({"png", "jpg", "jpeg", "bmp", "gif", "tif"})) {
    TPngImage png;
    // Asked before loading, so that a problem reaches the user as text; an empty answer means the
    // file can be tried.
    if (const AnsiString problem = PictureFileProblem(path); !problem.empty()) {
      Messages.ShowFloatMessage(problem);
    } else if (LoadImageAsPng(png, path)) {
      // Converted whatever the file's own pixel format was, so InsertHeldPicture gets ARGB32 from
      // each kind of picture.
      HeldPicture = png.Image().convertToFormat(QImage::Format_ARGB32);
      InsertHeldPicture(true);
      UpdateSelectionPanels();
    }
  } else if (is({"hl", "sc"})) {
    if (AskSaveChanges() && Doc.OpenByExtension(path)) BuildHistoryMenus();
  } else if (is({"wav", "mp3", "m4a"})) {
    MediaServices().OpenDroppedFile(path);
  }
}

// --- Emergency save, repair, backups, the document's folder ---------------------------------

int TForm1::ChooseFromList(const AnsiString& caption, const std::vector<AnsiString>& items,
                           int selected) {
  return View().ChooseFromList(caption, items, selected);
}

void TForm1::N_UrgertClick() {
  // A failed save says why itself.
  if (Doc.EmergencySave()) Messages.ShowFootMessage("紧急保存完毕"_gbk);
}

void TForm1::Z2Click() { Doc.RepairLastFile(); }

bool TForm1::O4Click() {
  if (!Doc.FindBackupsCommand()) return false;
  // A document file is read again by the restore; any other kind cannot
  // be, so it becomes untitled and its next save asks for a name instead
  // of writing over the restored copy.
  if (!EqualsNoCase(platform::ExtractFileExt(Doc.DocFileName), ".hl")) {
    MakeDocumentUntitled(Doc);
    UpdateCaption({});
  }
  BuildHistoryMenus();
  RenderPage();
  RefreshLists();
  return true;
}

void TForm1::N255Click() {
  const AnsiString& path = Doc.DocFileName;
  if (path.empty()) return;
  // The folder is what precedes the last backslash: C:\work\a.hl opens C:\work. A name with no
  // backslash, or with its only one at the start, opens nothing.
  const size_t slash = path.rfind('\\');
  if (slash == AnsiString::npos || slash == 0) return;
  View().OpenFolder(path.substr(0, slash));
}

// --- Face editing on the selected figure -------------------------------------------------------

bool TForm1::OpenFaceEditor(const AnsiString& name, AnsiString& text, int flag) {
  return CharacterToolServices().FaceEditor(name, text, flag);
}

// --- Opening a document file ------------------------------------------------------------------

void TForm1::DocumentReading() { PageGroupMode = false; }

void TForm1::DocumentOpened() {
  PageListTop = LayerListTop = 2;
  CurPageRow = 0;
}

// --- Undo and redo ------------------------------------------------------------------------------

void TForm1::UndoExecute() {
  // Undo ends free bending: both copies of the tool mode go back to selecting before anything is
  // taken back.
  if (ToolMode == kToolFreeBend) ToolMode = Doc.ToolMode = kToolSelect;
  StopPlayback();
  if (CurrentPage() == nullptr) return;
  UndoStep();
  // Also after a snapshot undo: the restored pages hold other selections.
  UpdateSelectionPanels();
}

bool TForm1::UndoStep() {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  if (HandTrialMode == 1 || HandTrialMode == 2) {
    // The hand shape on trial is taken back; the layer history stays.
    if (!RestoreTriedHand()) return false;
    InvalidatePageCache();
    RenderPage();
    // False although the picture changed: the result tells whether the history moved, and here it
    // did not.
    return false;
  }
  // Noted before UndoCommand runs, because the branch below needs to know what kind of snapshot
  // was there to be taken back.
  const bool whole_document = Doc.SnapshotIsDocument;
  const bool moved = Doc.UndoCommand();
  if (whole_document) {
    // The pages were read anew: the page list follows them.
    RebuildPageGroups();
    // A CurPage of -1 is raised to 0, so PageListIndexOf does not get a negative page.
    CurPageRow = PageListIndexOf(std::max(0, Doc.CurPage));
    ScrollPageListToCurrent();
  }
  return moved;
}

void TForm1::ReUnDoExecute() {
  RedoStep();
  UpdateSelectionPanels();
}

bool TForm1::RedoStep() {
  if (TP* page = CurrentPage()) page->ParseRawText();
  return Doc.RedoCommand();
}

bool TForm1::CanUndo() const {
  const TP* page = CurrentPage();
  if (page == nullptr) return false;
  // Any one of three sources is enough: a snapshot of the whole document, a page snapshot (index 0
  // or higher) or the page's own history.
  return Doc.SnapshotIsDocument || Doc.PageSnapshotIndex >= 0 || page->CanUndo();
}

bool TForm1::CanRedo() const {
  const TP* page = CurrentPage();
  // Snapshots do not count here, unlike in CanUndo; only the page's own history can be redone.
  return page != nullptr && page->CanRedo();
}

// --- The logo picture of video exports ---------------------------------------------------------

void TForm1::ApplyProgramPage(TP& runPage, int backColour) {
  TP* page = Doc.Current();
  if (!page) return;
  page->ParseRawText();
  // Taken after parsing and before FreeLayers, so that the snapshot holds the layers that the
  // program's page is about to replace.
  Doc.SavePageUndoSnapshot();
  page->FreeLayers();
  page->InsertText(runPage.GetTextWithVoice(), 0, 0, false);
  // If the replacement leaves no layer current, the first one is chosen, provided the inserted
  // text brought any.
  if (page->CurrentLayer < 0 && page->LayerCount > 0) page->CurrentLayer = 0;
  page->BackColor = backColour;
  Doc.DocModified = true;
  RenderPage();
}

bool TForm1::OpenRecordedPages(const AnsiString& path) {
  // The recording takes the open document's place: its changes are asked
  // about first (cancel keeps it, the recording stays in the file).
  if (!AskSaveChanges() || !Doc.OpenByExtension(path)) return false;
  // The recording is a new, untitled document.
  MakeDocumentUntitled(Doc);
  UpdateCaption({});
  RenderPage();
  return true;
}

void TForm1::RepaintPaper() { View().PaperPaint(); }

}  // namespace hlxk
