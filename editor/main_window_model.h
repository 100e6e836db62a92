// The main window's state without a window: the open document (its pages,
// paper and files are the document's, see document/document_file.h), the
// working folders, the off-screen pictures the canvas is rendered into, the
// tool mode and colours, and the operations that grow the document and
// render the current page.  The window (editor/ui/main_window.h) owns one
// TForm1, shows PaperBmp on its canvas and routes its menus here, so tests
// drive everything below without a window.
//
// Methods by file:
//   main_window_model.cpp   creation, start choice, destruction, pages
//   canvas_rendering.cpp    rendering the current page, paper size,
//                           thumbnails and list scrolling
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "document/document_commands.h"
#include "document/document_file.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/string_list.h"
#include "shapes/points.h"

namespace hlxk {

class TMainSettings;

inline constexpr int kPaletteCells = 26;

// The start pads' choices (the start dialog's result).
enum TStartChoice : int {
  kStartOpenFile = 1,
  kStartClosed = 2,
  kStartClassroom = 3,
  kStartDemo = 4,
  kStartProject = 5,
  kStartOpenChosenFile = 6,
  kStartDrawing = 7,
  kStartVideo = 8,
  kStartProgramming = 9,
  kStartPhoneUpload = 1001,
  kStartPhoneDownload = 1002,
};

// What the page dialog shows and answers.
struct TPageSetupRequest {
  int width = 800, height = 600;
  AnsiString sound;
  int fps = 12;
  bool showFps = true;
  bool showSpeechPause = false;
  bool speechPauseOn = false;
  int speechPauseMs = 0;
};

// What the start choice and the window need of subsystems built elsewhere
// (the start dialog, the workspaces, the phone sharing).  The defaults do
// nothing, so the empty first page stays.
struct TMainWindowHooks {
  // Shows the start dialog modally: the choice, remember set when its
  // "记住选项，下次自动打开" box was ticked, chosen_file the file picked in it.
  std::function<int(const TStringList& recent, bool& remember, AnsiString& chosen_file)>
      showStartDialog;
  // The commands a choice runs (open-file dialog, classroom, demo, project,
  // video and programming workspaces, phone upload and download, history
  // popup, new document).
  std::function<void(int choice)> runStartCommand;
  // Pops up the history menu (the drawing start choice, when it holds entries).
  std::function<void()> showHistoryPopup;
  // Paper.OnPaint: the window copies PaperBmp (or UnderlayBmp) to the screen.
  std::function<void()> paperPaint;
  // The paper widget's new size and place in the scroll box.
  std::function<void()> paperResized;
  std::function<void(const AnsiString& caption)> captionChanged;
  // The page list's picture changed.
  std::function<void()> pageListPaint;

  // --- Document commands' dialogs and later subsystems -------------------------------
  // The page dialog (Tdlg_page): false when not confirmed.
  std::function<bool(TPageSetupRequest& request)> pageSetupDialog;
  // The number dialog: false when cancelled.
  std::function<bool(const AnsiString& caption, int& value)> askNumber;
  // The layer dialog in its keep-chosen-layers mode: the checked list
  // positions; false when cancelled.
  std::function<bool(std::vector<int>& checked)> chooseLayersToKeep;
  // Merging (a file, or choosing one) and adding to other files.
  std::function<void(const AnsiString& path)> mergeFile;
  std::function<void()> chooseFileToMerge;
  std::function<void(const AnsiString& path)> addDocumentToFile;
  std::function<void()> chooseFileToAddTo;
  // The history, merge and add-to menu entries changed.
  std::function<void()> historyMenusChanged;
  // Dropped files that are not documents (videos, pictures, sounds).
  std::function<void(const AnsiString& path)> openDroppedFile;
  // The material choice for placing a character (1 when placed).
  std::function<int()> chooseMaterialToPlace;
  // The speech-synthesis dialog: the sound file it made, empty when
  // cancelled.
  std::function<AnsiString()> synthesizeSpeech;
  // The length of a sound file in seconds.
  std::function<double(const AnsiString& path)> measureSoundSeconds;
};


class TForm1 : public TDocumentHost {
 public:
  TForm1();
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // --- Creation, start choice, destruction -------------------------------------------
  // The creation handler's core: defaults, folders (from the settings that
  // the program entry read), recent files, off-screen pictures, palette,
  // the first page with one empty layer, the side file; DocModified false.
  void FormCreate(TMainSettings& settings);
  // Shows the start dialog (or takes the remembered choice) and runs it;
  // the choice.
  int RunStartChoice();
  // The first paint of the window: restores an emergency save when there is
  // one, else runs the start choice unless the program was started for a
  // tutorial (teach argument, pending tutorial download).  True when the
  // start choice ran.
  bool FirstPaint(bool teach_argument, bool tutorial_download_pending);
  // Keeps the remembered start choice, closes the side file (deleting an
  // empty one) and frees the pictures.
  void FormDestroy();

  // The application's handler of exceptions that reach the message loop:
  // the message goes to the footer hint, no dialog, the loop goes on.
  static void ShowExceptionInHint(const AnsiString& message);

  // --- Pages ----------------------------------------------------------------------------
  TP* CurrentPage() const { return Doc.Current(); }
  int AppendPage(bool with_layer) { return Doc.AppendPage(with_layer); }
  int AppendNewPage();
  void CopyBackgroundTexts(int index);
  void AddPageAndShow();
  void AddLayerAndShow();
  bool IsDocumentEmpty() const;

  // --- Canvas rendering (canvas_rendering.cpp) -------------------------------------------
  void RenderPage() override;
  void RefreshPage();
  void InvalidatePageCache();
  void DrawPageTo(TBitmap& picture, int page, bool fill, bool paint_flag1, bool paint_flag2,
                  bool frame);
  void DrawSelectionMarks(TBitmap& picture);
  // Every locate line of the document across the picture, 1 pixel: red for
  // a selected line, RGB(232,142,118) otherwise; nothing when hidden.
  void DrawLocateLines(TBitmap& picture);
  // Background text (a layer or material text) onto the picture; with apply
  // its first Background_str/Bk_str and BackColor/main_backcolor values fill
  // and pattern the picture first (page index's back colour when it has no
  // colour).  Nothing for an empty text.
  void DrawBackgroundText(int index, TBitmap& picture, bool apply, const AnsiString& text);
  // A built-in background ("aa_bk_cloud1" …) onto the picture.
  void DrawResourceBackground(int index, TBitmap& picture, const AnsiString& resource_name);
  void DrawLayerAlone(TBitmap& picture, int layer);
  void PaperPaint();
  void SetPaperSize(int width, int height);
  void RestorePaperSize();
  void ResizePaper(int width, int height, bool left_aligned);
  void ScrollBox1Resize();
  void UpdateCountLabels();
  void ScrollPageListToCurrent();
  void ScrollLayerListToCurrent();
  void DrawPageThumb(int row, int page, const TBitmap* picture);
  void DrawCurrentPageThumb(int row, int page);
  void DrawPageThumbRow(int row, int page);
  // The page's thumbnail into PageThumbBmp (rendered from the page when its
  // cached thumbnail is stale); false when the page does not exist.
  bool LoadPageThumb(int page);
  void RefreshPageList();
  void RefreshLayerView(int layer);
  // The handle mark under the mouse (a shape's marker or a group's centre
  // mark of the current layer); repaints when it changed.
  void UpdateHoverMark(int x, int y);
  // The background cache for the page: rebuilt only when its keys changed.
  void PrepareBackground(int page);
  void ForgetBackgroundCache() override;

  // --- TDocumentHost ----------------------------------------------------------------------
  void PaperResized() override;
  void RefreshLists() override;
  void UpdateCaption(const AnsiString& path) override;
  void ShowPageCount(int pages) override;
  void AddRecentFile(const AnsiString& path) override;

  // --- Document commands (main_window_document_commands.cpp) ------------------------------
  // The save question "保存文件吗?": kIdYes, kIdNo or kIdCancel (kIdOk when
  // nothing was asked).  A Yes whose save did not happen answers kIdCancel.
  int AskSaveChangesAnswer();
  bool AskSaveChanges() override;
  // The close question; false keeps the window open.
  bool FormCloseQuery();
  void ResetDocument();
  void NewDocument();
  void SB_NewClick();
  void N134Click();
  void New_PageClick();
  void Y2Click();
  void B14Click();
  void NL1Click();
  void N1Click();
  void NE1Click();
  // New dialogue documents: spoken by speech synthesis (T4Click) or from a
  // sound file (V7Click); false when nothing became the document sound.
  bool T4Click();
  bool V7Click();
  void N_inFileClick();
  bool ImportFile(const AnsiString& path);
  void BuildHistoryMenus();
  void HistoryMenuClick(const AnsiString& caption, int tag);
  void AddToMenuClick(const AnsiString& caption, int tag);
  void PageSetClick() { PageSetup(false, true); }
  bool PageSetup(bool clear_sound, bool show_fps);
  void SetDocumentSound(const AnsiString& path);
  bool R3Click();
  bool U4Click();
  AnsiString DefaultFileName() override;
  TRectD DocumentBounds();
  // Files dropped on the window: documents (.hl, .sc) open after the save
  // question, other files go to the dropped-file opener; folders are skipped.
  void DropFiles(const std::vector<AnsiString>& paths);
  // The watermark text on an exported picture, only while WatermarkOn.
  void DrawWatermark(TBitmap& picture) const;
  bool WatermarkOn = false;
  // The sound length kept for matching the page count to the sound.
  double SoundSeconds = 0;

  AnsiString LastMaterialName;
  bool StartCoverPlaying = false;
  // The speech pause of the page dialog, kept for the whole run.
  bool SpeechPauseOn = false;
  int SpeechPauseMs = 0;
  // The entries of the menus "历史文件(&H)", "合并文件(&L)" and "加到其他文件(&E)".
  std::vector<THistoryMenuItem> HistoryItems, MergeItems, AddToItems;

  // ============================ fields =======================================
  TDocument Doc{this};
  TMainSettings* Settings = nullptr;
  TMainWindowHooks Hooks;

  // Folders (model paths without a trailing separator).
  AnsiString ExeDir, WorkDir, BackupDir, TempDir, ProTempDir, PlayDir, Mp4TempDir, ProjMovePath;

  // Off-screen pictures.
  std::unique_ptr<TBitmap> PaperBmp, BackBmp, UnderlayBmp, PageThumbBmp, LayerThumbBmp,
      PageListBmp, LayerListBmp, ColorBoxBmp, ReplaceCursorBmp, GaugeBmp;

  // The paper widget and its scroll box (client size).
  int PaperWidth = 0, PaperHeight = 0, PaperLeft = 4, PaperTop = 2;
  int ScrollClientWidth = 0, ScrollClientHeight = 0;
  int HScrollRange = 0, VScrollRange = 0;
  bool PageListVisible = true;
  int PageListWidth = 190, PageListHeight = 600;
  int LayerListWidth = 190, LayerListHeight = 600;

  // Editor state.
  int ToolMode = 0;
  int CurColour = platform::RGB(0, 128, 0);
  int BorderColour = 0;
  int PageBackColour = platform::RGB(255, 255, 255);
  std::array<int, kPaletteCells> ColourPalette{};
  int PaletteSlot = 25;
  int ColourCells = 26;
  int MarkColour = platform::RGB(230, 50, 135);
  int UiColour = platform::RGB(240, 240, 240);
  AnsiString MainColor = "0";
  AnsiString TextFontName;
  int TextFontSize = 50;
  int TextShadeWidth = 3;
  bool TextHollow = false, TextVertical = false, TextFontStyle = false, TextShade = false;
  int LineWidth = 1;
  int CurPageRow = 0;
  int HoverCode = -1;
  int StartIdx = -1;
  int CurrentStartChoice = -1;
  AnsiString BuildNo = "33";
  AnsiString MaterialHeadKey;
  AnsiString TeachVoice = "VW liang";
  AnsiString ProgramLanguage = "g";
  AnsiString FfmpegWordSizeAtStart = "64";
  AnsiString FfmpegWordSize = "64";
  AnsiString ProgramVoice = "aisBABYXu";
  TStringList RecentFiles;
  TStringList ToolPoints;
  bool DebugOutputOn = false;

  // Rendering state.
  AnsiString BgCacheKey;
  bool BgCacheValid = false;
  int RenderMs = 0;
  bool RenderSuspended = false;
  bool HideBackground = false;
  int FlashMode = 0;
  TRect HoverMark;
  bool HoverMarkShown = false;
  int HoverMarkLayer = -1, HoverMarkGroup = -1;
  bool GridShown = false;
  int GridWidth = 10, GridHeight = 10;
  int PageListTop = 2, PageThumbLeft = 20, PageThumbWidth = 100, PageRowHeight = 100;
  int PageThumbHeight = 120;
  bool GroupedPageList = false;
  int LayerListTop = 2, LayerThumbLeft = 20, LayerThumbWidth = 100, LayerThumbHeight = 120;
  int SavedPaperWidth = 0, SavedPaperHeight = 0;
  int TutorMarginWidth = 0, TutorMarginTop = 0;
  // Menu switches read by the renderer.
  bool N_CmpLast = false;        // "上一张图自动垫底比较(&J)"
  bool N_Layer = false;          // "只显示当前编辑图层(&L)"
  bool M_locateline_hide = false;  // "隐藏定位线(&I)"
  // Positions (in Doc.LocateLinesX / LocateLinesY) of the selected locate lines.
  std::vector<int> SelectedLocateLinesX, SelectedLocateLinesY;
  // Texts of the count labels Lab_Papers and Lab_Layers.
  AnsiString Lab_Papers, Lab_Layers;
  AnsiString Caption;
  // The mouse position on the paper (colour-replace cursor).
  int MouseX = 0, MouseY = 0;
};

// The 26 colour-box cells at creation; the last is the current colour.
std::array<int, kPaletteCells> DefaultPalette(int current_colour);

}  // namespace hlxk
