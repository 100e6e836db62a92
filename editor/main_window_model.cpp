// The main window's creation, start choice and end, and the operations that
// grow the open document.
#include "editor/main_window_model.h"

#include "document/emergency_save.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "editor/block_editor_services.h"
#include "editor/media_services.h"
#include "editor/page_services.h"
#include "editor/settings_file.h"
#include "editor/tutorial_services.h"
#include "foundation/caches.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/temp_folders.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "textlang/text_program_events.h"

namespace hlxk {

using namespace hlxk::literals;
using platform::RGB;

int SchemeColourOf(const AnsiString& main_color) {
  if (main_color == "1") return RGB(189, 215, 248);
  if (main_color == "2") return RGB(236, 235, 232);
  if (main_color == "3") return RGB(250, 234, 205);
  if (main_color == "4") return RGB(250, 226, 252);
  return RGB(232, 250, 210);
}

std::array<int, kPaletteCells> DefaultPalette(int current_colour) {
  return {RGB(0, 0, 0),       RGB(127, 127, 127), RGB(255, 255, 255), RGB(0, 52, 114),
          RGB(255, 182, 30),  RGB(132, 90, 51),   RGB(22, 133, 169),  RGB(22, 169, 81),
          RGB(255, 242, 223), RGB(157, 41, 51),   RGB(243, 104, 56),  RGB(255, 70, 31),
          RGB(191, 36, 42),   RGB(255, 198, 75),  RGB(233, 187, 29),  RGB(255, 71, 119),
          RGB(255, 179, 167), RGB(240, 0, 86),    RGB(244, 121, 131), RGB(255, 0, 255),
          RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),
          RGB(0, 0, 255),     current_colour};
}

TForm1::TForm1() {
  TextFontName = "宋体"_gbk;
  MaterialHeadKey = "HL_Material=" + BuildNo;
  ColourPalette = DefaultPalette(CurColour);
}

TForm1::~TForm1() = default;

namespace {

// The lines of a text file (model path); empty when it cannot be read.
TStringList ReadLines(const AnsiString& path) {
  TStringList lines;
  std::string bytes;
  if (platform::ReadWholeFile(path, bytes)) lines.SetText(bytes);
  return lines;
}

std::unique_ptr<TBitmap> NewBitmap(int w, int h) { return std::make_unique<TBitmap>(w, h); }

// The paper's pictures are of the document's paper size rounded down to
// even pixels.
int EvenPaperSide(int side) { return side / 2 * 2; }

}  // namespace

TForm1::TPaperPictures TForm1::MakePaperPictures(int docPaperWidth, int docPaperHeight) {
  const int w = EvenPaperSide(docPaperWidth), h = EvenPaperSide(docPaperHeight);
  return {NewBitmap(w, h), NewBitmap(w, h)};
}

void TForm1::FormCreate(TMainSettings& settings, TPaperPictures made) {
  Settings = &settings;
  // Editor defaults.
  ToolMode = kToolSelect;
  HoverCode = -1;
  Doc.FrameRate = 12;
  FlashMode = 0;
  Doc.FadeKind = 0;
  Doc.FadeAmount = 0;
  PageThumbHeight = 120;
  PageListTop = 2;
  LayerListTop = 2;
  Doc.DocHeadKey = "quhuazone=" + BuildNo;
  MaterialHeadKey = "HL_Material=" + BuildNo;
  UpdateCaption({});

  // Folders: the program entry made them and read the settings.
  ExeDir = settings.ExeDir;
  while (!ExeDir.empty() && ExeDir.back() == '\\') ExeDir.pop_back();
  BackupDir = ExeDir + "\\backup";
  WorkDir = ExeDir + "\\" + "我的资源"_gbk;
  platform::ForceDirectories(WorkDir);
  TempDir = settings.TempDir.empty() ? ExeDir + "\\temp" : settings.TempDir;
  ProjMovePath = settings.ProjMovePath;
  ProTempDir = TempDir + "\\pro";
  Mp4TempDir = TempDir + "\\tmpmp4";
  PlayDir = TempDir + "\\play";
  EnsureTempFolders(ExeDir, TempDir);
  InitWorkCaches(ExeDir, TempDir);
  Doc.ExeDir = ExeDir;
  Doc.TempDir = TempDir;
  Doc.BackupDir = BackupDir;
  StartIdx = settings.StartIdx;
  MainColor = settings.MainColor;
  TeachVoice = settings.TeachVoice;
  ProgramLanguage = settings.ProgramLanguage;
  FfmpegWordSizeAtStart = FfmpegWordSize = settings.ffmpeg_ver;

  const AnsiString history = ExeDir + "\\his_files.ini";
  if (platform::FileExists(history)) RecentFiles = ReadLines(history);
  Doc.NewSideFileName = ExeDir + "\\_new_tmp.hlt";
  DebugOutputOn = platform::FileExists(ExeDir + "\\hlxk.dpr");

  // Colours and off-screen pictures.
  CurColour = RGB(0, 128, 0);
  BorderColour = 0;
  PageBackColour = RGB(255, 255, 255);
  PaperWidth = EvenPaperSide(Doc.PaperWidth);
  PaperHeight = EvenPaperSide(Doc.PaperHeight);
  const auto fits = [this](const std::unique_ptr<TBitmap>& b) {
    return b && b->Width() == PaperWidth && b->Height() == PaperHeight;
  };
  if (!fits(made.paper) || !fits(made.back)) made = MakePaperPictures(Doc.PaperWidth, Doc.PaperHeight);
  PaperBmp = std::move(made.paper);
  BackBmp = std::move(made.back);
  UnderlayBmp = NewBitmap(100, 100);
  PageThumbBmp = NewBitmap(100, 100);
  LayerThumbBmp = NewBitmap(100, 100);
  PageListBmp = NewBitmap(PageListWidth, PageListHeight);
  LayerListBmp = NewBitmap(LayerListWidth, LayerListHeight);
  ColorBoxBmp = NewBitmap(40, 26 * 16);  // a column of 26 cells until ColorBox is sized
  ReplaceCursorBmp = NewBitmap(32, 24);
  Mixer.GaugeBmp = NewBitmap(200, 12);
  TextFontName = "宋体"_gbk;
  TextFontSize = 50;
  TextShadeWidth = 3;
  TextHollow = TextVertical = TextFontStyle = TextShade = false;
  ColourPalette = DefaultPalette(CurColour);
  PaletteSlot = 25;
  ColourCells = 26;
  DrawColourBox();
  UiColour = SchemeColour();
  ApplySchemeColour();
  Updater.ExeDir = ExeDir;
  Updater.OwnBuild = BuildNo;
  if (settings.bl_upexe)
    ApplyPendingUpdate();
  else
    CheckForUpdate();
  {
    const int w = PaperWidth > 0 && PaperHeight > 0 ? PaperWidth : 4;
    const int h = PaperWidth > 0 && PaperHeight > 0 ? PaperHeight : 3;
    PageThumbWidth = PageThumbHeight * w / h;
    PageRowHeight = PageThumbHeight;
    LayerThumbWidth = w * 120 / h;
  }

  // The document: one page with one empty layer, the untitled side file.
  Doc.FreeAllPages(true);
  Doc.AppendPage(true);
  Doc.CurPage = 0;
  CurPageRow = 0;
  Doc.OpenSideFile();
  Doc.DocModified = false;
}

int TForm1::RunStartChoice() {
  bool remember = false;
  AnsiString chosen_file;
  int choice;
  if (StartIdx < 0) {
    // The start animation plays behind the pad (the pad starts its run).
    Cover.ShowStartTexts();
    Cover.ChooseCoverBackground();
    choice = View().ShowStartDialog(RecentFiles, remember, chosen_file);
    // Taking a workspace ends it; a pad closed otherwise leaves it playing
    // until the paper is pressed.
    if (choice != kStartClosed) Cover.StopTimedGraphRun();
    const int remembered = remember ? choice : -1;
    if (remembered != StartIdx) {
      StartIdx = remembered;
      if (Settings != nullptr) {
        Settings->StartIdx = StartIdx;
        Settings->WriteSettings();
      }
    }
  } else {
    choice = StartIdx;
  }
  CurrentStartChoice = StartIdx;
  switch (choice) {
    case kStartOpenChosenFile:
      if (!chosen_file.empty()) Doc.OpenByExtension(chosen_file);
      break;
    case kStartOpenFile:
      Doc.OpenCommand();
      break;
    case kStartDrawing:
      NewDocument();
      BuildHistoryMenus();
      if (!HistoryItems.empty()) View().ShowHistoryPopup();
      break;
    case kStartPhoneUpload:
    case kStartPhoneDownload:
      // A fresh document first; the phone dialogs are the media tools'.
      NewDocument();
      if (choice == kStartPhoneUpload)
        MediaServices().ReceiveFromPhone({}, {}, false);
      else
        MediaServices().PhoneDownload();
      break;
    case kStartClassroom:
      I_net_teachClick();
      break;
    case kStartDemo:
      OpenDemoDocument();
      break;
    case kStartProject:
      M_ProjectClick();
      break;
    case kStartVideo:
      P10Click();
      break;
    case kStartProgramming:
      P14Click();
      break;
    default:
      break;  // the empty first page stays
  }
  RenderPage();
  return choice;
}

void TForm1::ShowLoadedDocument() {
  if (Doc.CurPage < 0 && Doc.PageCount > 0) Doc.CurPage = 0;
  CurPageRow = std::max(0, Doc.CurPage);
  ForgetBackgroundCache();
  RenderPage();
  RefreshPageList();
}

bool TForm1::RestoreLeftWork() {
  // What writers killed mid-write left in the program's own folders goes
  // (a document's own folder is tidied when that document is saved next).
  for (const AnsiString& dir : {Doc.ExeDir, Doc.TempDir, Doc.BackupDir}) platform::RemoveStaleTemporaries(dir);
  // A copy the autosave left is offered first; a declined one is not restored.
  if (!OfferAutosaveRestore(Doc) || !Doc.RestoreEmergencySave()) return false;
  ShowLoadedDocument();
  return true;
}

bool TForm1::FirstPaint(bool teach_argument, bool tutorial_download_pending) {
  if (RestoreLeftWork()) return false;
  // --- lessons
  if (teach_argument || tutorial_download_pending) {
    RenderPage();
    if (teach_argument) {
      // The lessons open over a start background.
      Cover.ChooseCoverBackground();
      TutorialServices().OpenLessons(true);
    } else if (Settings != nullptr &&
               !TutorialServices().OpenPendingTutorial(Settings->TeachDownFile)) {
      // A downloaded tutorial is played once; it stays pending only when it
      // needs a newer program.
      Settings->TeachDownFile.clear();
      Settings->WriteSettings();
    }
    return false;
  }
  // --- end of lessons
  RunStartChoice();
  return true;
}

void TForm1::FormDestroy() {
  if (StartIdx != -1 && StartIdx != CurrentStartChoice && Settings != nullptr) {
    StartIdx = CurrentStartChoice;
    Settings->StartIdx = StartIdx;
    Settings->WriteSettings();
  }
  // A titled document's side file that is still empty is not kept (unless
  // another program edits that document).
  if (!Doc.DocFileName.empty()) {
    Doc.CloseSideFile();
    const AnsiString side = platform::ChangeFileExt(Doc.DocFileName, ".hlt");
    const QString fs = platform::ModelToQPath(side);
    if (!Doc.DocumentReadOnly && platform::FileExists(side) && QFileInfo(fs).size() == 0) QFile::remove(fs);
  }
  if (Doc.SideFile) {
    const qint64 size = Doc.SideFile->size();
    const QString path = Doc.SideFile->fileName();
    Doc.SideFile.reset();
    if (size <= 0) QFile::remove(path);
  }
  if (Settings != nullptr && FfmpegWordSize != FfmpegWordSizeAtStart) {
    Settings->ffmpeg_ver = FfmpegWordSize;
    Settings->WriteSettings();
  }
  PaperBmp.reset();
  BackBmp.reset();
  UnderlayBmp.reset();
  PageThumbBmp.reset();
  LayerThumbBmp.reset();
  PageListBmp.reset();
  LayerListBmp.reset();
  ColorBoxBmp.reset();
  ReplaceCursorBmp.reset();
  Mixer.GaugeBmp.reset();
}

void TForm1::ShowExceptionInHint(const AnsiString& message) {
  platform::Ui().ShowStatusHint(message);
}

// --- Pages ----------------------------------------------------------------------------------

int TForm1::AppendNewPage() {
  const int index = Doc.AppendPage(true);
  CopyBackgroundTexts(index);
  return index;
}

void TForm1::CopyBackgroundTexts(int index) {
  if (index <= 0) return;
  TP* page = Doc.Page(index);
  TP* previous = Doc.Page(index - 1);
  if (page == nullptr || previous == nullptr) return;
  page->Bk_File = previous->Bk_File;
  page->Bk_str = previous->Bk_str;
  page->Bk_data = previous->Bk_data;
}

void TForm1::AddPageAndShow() {
  const int index = AppendNewPage();
  Doc.CurPage = index;
  Doc.DocModified = true;
  if (PageGroupMode) RebuildPageGroups();
  CurPageRow = PageListIndexOf(index);
  ScrollPageListToCurrent();
  RenderPage();
  RefreshLists();
}

void TForm1::ShowPage(int index) {
  Doc.CurPage = index;
  CurPageRow = PageListIndexOf(index);
  ScrollPageListToCurrent();
  RenderPage();
  RefreshLists();
  UpdateSelectionPanels();
}

void TForm1::AddLayerAndShow() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  Doc.DocModified = true;
  page->ParseRawText();
  page->AddLayer();
  ScrollLayerListToCurrent();
  RefreshLayerList();
  RenderPage();
}

bool TForm1::IsDocumentEmpty() const {
  if (Doc.PageCount >= 2) return false;
  TP* first = Doc.Page(0);
  if (first == nullptr) return true;
  first->ParseRawText();
  if (first->LayerCount >= 2) return false;
  TL* layer = first->Layer(0);
  return layer == nullptr || layer->IsEmpty();
}

// --- Tool bar place -------------------------------------------------------------

int TForm1::Panel1Resize(int panel1_width, int pn_width) const {
  const int left = PageListVisible ? (panel1_width - pn_width) / 2 : (PaperWidth - pn_width) / 2 + 8;
  return std::max(0, left);
}

// --- Host answers -----------------------------------------------------------------------------

void TForm1::PaperResized() { ResizePaper(Doc.PaperWidth, Doc.PaperHeight, false); }

void TForm1::RefreshLists() {
  RefreshPageList();
  RefreshLayerList();
}

void TForm1::UpdateCaption(const AnsiString& path) {
  Caption = "智能趣画短片1.0."_gbk + BuildNo;
  if (!path.empty()) Caption += "[" + platform::DisplayPath(path) + "]";
  View().CaptionChanged(Caption);
}

void TForm1::ShowPageCount(int pages) { Lab_Papers = IntToText(pages) + "页"_gbk; }

void TForm1::AddRecentFile(const AnsiString& path) {
  // Already first (an open adds its file as the document takes it, the
  // window again): the list and its file stay as they are.
  if (RecentFiles.Count() > 0 && RecentFiles[0] == path) return;
  if (!AddToRecentList(RecentFiles, path)) return;
  if (!ExeDir.empty()) platform::WriteWholeFile(ExeDir + "\\his_files.ini", RecentFiles.Text());
  BuildHistoryMenus();
}

// --- Workspaces of the start choice ------------------------------------------------------

void TForm1::I_net_teachClick() {
  StartSoundOwed = false;
  TutorialServices().OpenClassroom();
}

void TForm1::M_ProjectClick() {
  MediaServices().OpenProject();
}

namespace {

// The video and programming workspaces start alike: the save question
// first (a Yes still writes the pictures into the side file), then the
// block language, the paper size kept for the way back, no start sound
// owed, and a new empty document without guide lines.
void EnterBlockWorkspace(TForm1& form, int choice) {
  if (!form.AskSaveChanges()) return;
  form.OpenProgramming();
  form.CurrentStartChoice = choice;
  form.ProgramLanguage = "g";
  form.SavedPaperWidth = form.PaperWidth;
  form.SavedPaperHeight = form.PaperHeight;
  StartSoundOwed = false;
  if (choice == kStartVideo)
    BlockEditorServices().OpenVideoCreation();
  else
    BlockEditorServices().OpenProgramming();
}

}  // namespace

void TForm1::StopProgramRun() {
  if (ProgramLanguage == "g")
    BlockEditorServices().Stop();
  else
    TextEditors().StopCLike();
  runContext_.CLikeEventsActive = false;
}

bool TForm1::Edit1KeyPress(char& key) {
  if (key != 27) return false;
  key = 0;
  return true;
}

void TForm1::OpenProgramming() {
  StopProgramRun();
  // The side file closes; left empty it is deleted.
  const AnsiString side = Doc.SideFileName;
  Doc.CloseSideFile();
  if (!side.empty() && platform::FileExists(side) && QFileInfo(platform::ModelToQPath(side)).size() == 0)
    QFile::remove(platform::ModelToQPath(side));
  NewDocument();
  Doc.DocKind = 0;
  Doc.LocateLinesX.clear();
  Doc.LocateLinesY.clear();
  RenderPage();
}

void TForm1::P10Click() { EnterBlockWorkspace(*this, kStartVideo); }

void TForm1::P14Click() { EnterBlockWorkspace(*this, kStartProgramming); }

void TForm1::PutToolsAway() {
  ToolMode = kToolSelect;
  View().CursorChanged();
  HideElementPanels();
  View().SelectionPanelsChanged();
}

bool TForm1::OpenDemoDocument() {
  const AnsiString path = ExeDir + "\\demo.hl";
  if (!platform::FileExists(path) && !FetchDemoDocument(ExeDir)) {
    platform::Ui().ShowMessage("没有发现示例文件"_gbk, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  if (!Doc.OpenByExtension(path)) return false;
  Doc.CurPage = Doc.PageCount > 0 ? 0 : -1;
  ShowLoadedDocument();
  MediaServices().StartPlayback(0, true);
  return true;
}

// --- Cursors and scheme colours --------------------------------------------------------------

int TForm1::ToolModeCursor() const { return CanvasTools.Armed(*this).Cursor(*this); }

void TForm1::SetPaperCursor(int cursor) {
  PaperCursor = cursor;
  View().CursorChanged();
}

void TForm1::ApplyToolCursor() { SetPaperCursor(ToolModeCursor()); }

int TForm1::SchemeColour() {
  UiColour = SchemeColourOf(MainColor);
  return UiColour;
}

void TForm1::ApplySchemeColour() {
  View().SchemeColourChanged();
}

void TForm1::Bk_ColorClick(int tag) {
  MainColor = std::to_string(tag);
  SchemeColour();
  ApplySchemeColour();
  if (Settings != nullptr) {
    Settings->MainColor = MainColor;
    Settings->WriteSettings();
  }
  RefreshPageList();
  RefreshLayerList();
}

// --- Temporary files -------------------------------------------------------------------------

double TForm1::TempFilesSizeGB() {
  return MediaServices().TempFilesSizeGB(ExeDir, TempDir);
}

TStringList TForm1::CleanTempFiles() {
  TStringList stayed;
  CleanTempContent(ExeDir, TempDir, stayed);
  return stayed;
}

void TForm1::AskCleanTempFilesAtClose() {
  const double gb = TempFilesSizeGB();
  if (gb <= 10) return;
  if (platform::Ui().ShowMessage("临时文件占用空间太多("_gbk + RealToText(gb) + "G),清除吗？"_gbk,
                                 "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes)
    CleanTempFiles();
}

}  // namespace hlxk
