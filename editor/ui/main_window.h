// The main window TForm1 on Qt Widgets: the menus, the page list, the
// drawing canvas (the paint box `Paper` in the scroll box `ScrollBox1`,
// showing the off-screen paper picture), the footer with the hint panel
// `PnFootHint`.  Its state and commands are the model's (TForm1 in
// editor/main_window_model.h); the window only shows them and routes the
// user's actions there.
#pragma once

#include <QMainWindow>
#include <QPalette>
#include <QString>
#include <map>
#include <vector>
#include <memory>

#include "editor/main_window_model.h"
#include "editor/block_editor_main_window.h"
#include "editor/ui/paper_widget.h"

class QAction;
class QCursor;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QLabel;
class QProgressBar;
class QScrollArea;
class QTimer;
class QToolButton;

namespace hlxk {

namespace platform {
class QtUiServices;
}
class TMainSettings;
class TAutosaveDriver;

// The page list and the layer list: each shows its off-screen picture and
// hands the mouse, double clicks and the canvas selection dragged onto it
// to the main window's list handlers.
class ThumbListWidget : public QWidget {
 public:
  ThumbListWidget(TForm1& form, bool pages, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

  TForm1& form_;
  const bool pages_;
};

// The page list.
class PageListWidget : public ThumbListWidget {
  Q_OBJECT
 public:
  PageListWidget(TForm1& form, QWidget* parent) : ThumbListWidget(form, true, parent) {}
};

class EditorInput;
class ElementPanelHost;

// The window is the model's view (TMainWindowView); what it does not show
// yet answers as without a window (THeadlessWindowView).
class MainWindow : public QMainWindow, public THeadlessWindowView, public TBlockEditorMainWindow {
  Q_OBJECT

 public:
  // Runs the creation handler; ui receives the footer hints.
  MainWindow(platform::QtUiServices& ui, TMainSettings& settings, QWidget* parent = nullptr);
  ~MainWindow() override;

  TForm1& Form() { return form_; }
  QLabel* FootHint() const { return PnFootHint; }
  PaperWidget* Paper() const { return paper_; }
  // The page list, the layer list, the tool bars and the menu, shown or
  // hidden together (the block editor switches them); whether the page
  // list shows is whether they do.
  bool PagePanelShown() const override;
  void ShowToolPanels(bool shown) override;
  // The block editor's view of this window (editor/block_editor_main_window.h).
  int PaperRight() const override;
  void CloseMainWindow() override { close(); }
  void ShowDebugText() override;
  // A window standing at the right of the screen (the block editor) needs
  // `width` pixels there: the paper moves to the left of its area and, when
  // that is not room enough, the page list steps aside.  0 puts both back.
  // Answers the paper's right edge on the screen.
  int KeepPaperClearOf(int width) override;
  // Whether the start choice has run (at the first paint).
  bool StartChoiceDone() const { return startChoiceDone_; }
  // Runs the first-paint step (emergency restore or start choice) now when
  // it has not run yet.
  void RunStartChoiceOnce();
  // The start choice will not run: a document given at start takes its
  // place (call before the window is shown).
  void SkipStartChoice() { startChoiceDone_ = true; }
  // Saves the window's picture (PNG) to a file-system path; false on failure.
  bool GrabToFile(const QString& fsPath);

  // Menu commands.
  void NewPageCommand();
  void NewLayerCommand();
  void OpenCommand();
  // Opens the document (model path) and shows its first page; false (the
  // open document stays) when it cannot be opened.
  bool OpenFile(const AnsiString& path);
  bool SaveCommand();
  bool SaveAsCommand();
  // A second start of the program: the window comes to the front and opens
  // the file (file-system path, or empty) as a dropped file would open.
  void TakeSecondStart(const QString& fileFsPath);
  // Opens dropped files (model paths): documents after the save question,
  // other files by their openers.
  void OpenDroppedFiles(const std::vector<AnsiString>& paths);

 protected:
  // Tab never moves the focus between the window's controls.
  bool focusNextPrevChild(bool) override { return true; }
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  // Opens within the screen's available area (editor/window_placement.h),
  // where it last was; RememberPlace stores the place when it closes.
  void PlaceOnScreen();
  void RememberPlace();
  // Closes every other visible window of the program that is not one of
  // this window's own; false when one of them stays open.
  bool CloseOtherWindows();
  void PlacePaper();
  void RefreshTitle();
  // The title's unsaved mark ("*") as the document's modified flag is.
  void ShowModifiedMark();
  void RefreshCounts();

  platform::QtUiServices& ui_;
  TMainSettings& settings_;
  TForm1 form_;
  QLabel* PnFootHint = nullptr;
  QLabel* Lab_Papers = nullptr;
  QLabel* Lab_Layers = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  PaperWidget* paper_ = nullptr;
  PageListWidget* PaperList = nullptr;
  QAction* N_CmpLast = nullptr;
  QAction* N_Layer = nullptr;
  QAction* M_locateline_hide = nullptr;
  QAction* M_MP41 = nullptr;  // "生成视频(&MP4)"
  // The progress panel of long tasks (platform::Ui()'s progress), hidden
  // while none runs.
  QProgressBar* PBar = nullptr;
  bool startChoiceDone_ = false;
  bool startChoiceQueued_ = false;  // asked for at the paper's first paint
  bool destroyed_ = false;
  // The background emergency copies of unsaved changes (editor/autosave.h).
  std::unique_ptr<TAutosaveDriver> autosave_;

  // --- Start workspaces, history popup, tool cursors, scheme colours, paper feedback ---
 public:
  // The history menu "历史文件(&H)" (popped up by the drawing start choice).
  QMenu* HistoryMenu() const { return M_His; }
  // The layer list beside the paper.
  QWidget* LayerListView() const { return LayerList; }
  // The paper's cursor for a cursor code (TForm1::PaperCursor): a
  // Qt::CursorShape value or one of the program's tool cursors 109 … 117.
  static QCursor ToolCursor(int code);

 protected:
  // Files dropped on the window (documents open, other files go to their
  // openers).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectWindowSide();
  void ApplySchemeColour();
  QPalette schemePaletteBefore_;
  bool schemePaletteSaved_ = false;
  bool pageListAside_ = false;  // hidden by KeepPaperClearOf
  void FillHistoryMenu();
  QMenu* M_His = nullptr;
  QWidget* paperFeedback_ = nullptr;
  QWidget* LayerList = nullptr;
  // --- end of start workspaces … --------------------------------------------------------

  // --- The model's view (TMainWindowView) ------------------------------------------------
 public:
  void PaperPaint() override;
  void PaperResized() override;
  void ShowTutorialFullScreen(bool on, const AnsiString& column, int fontSize) override;
  void PageListPaint() override;
  void LayerListPaint() override;
  bool BeginListDrag() override;
  void SchemeColourChanged() override;
  void SidePanelsChanged() override;
  void ColourPanelChanged() override;
  void HandPanelMoved() override;
  void TracingTicksChanged() override;  // tracing_frames_menu.cpp
  void HidePinnedStrip() override;
  bool ScrollPinnedStrip(int pixels) override;
  void ShowCoordinates(int x, int y, int w, int h) override;
  void CaptionChanged(const AnsiString& caption) override;
  void CursorChanged() override;
  void HistoryMenusChanged() override;
  void ShowHistoryPopup() override;
  void PaperMenu() override;
  void FocusEdit1() override;
  bool EditBoxFocused(bool& group_name_box) override;
  AnsiString TakeGroupNameSelection(bool cut) override;
  void PasteIntoGroupNameBox(const AnsiString& text) override;
  int ShowStartDialog(const TStringList& recent, bool& remember,
                      AnsiString& chosen_file) override;
  bool PageSetupDialog(TPageSetupRequest& request) override;
  bool AskNumber(const AnsiString& caption, int& value) override;
  bool ChooseLayersToKeep(std::vector<int>& checked) override;
  int ChooseFromList(const AnsiString& caption, const std::vector<AnsiString>& items,
                     int selected) override;
  AnsiString OpenPictureFile() override;
  void EditPlacedText(const TRect& box, const AnsiString& text) override;
  TRect VisiblePaperArea() override;
  void DecorationMenu() override;
  int MergeOptionsDialog() override;
  bool AddToOptionsDialog(TAddToOptions& options) override;
  bool MergeFilesDialog(TMergeFilesRequest& request) override;
  void DocumentMerged() override;
  void OpenFolder(const AnsiString& folder) override;
  double MeasureSoundSeconds(const AnsiString& path) override;
  void OpenFileOnDesktop(const AnsiString& path) override;
  bool ShowNoticePicture(const AnsiString& path, const AnsiString& link, int position) override;
  bool AskBackgroundFade(int& kind, int& amount) override;
  std::vector<AnsiString> AskPictureFiles(const AnsiString& filter) override;
  // The element tools' dialogs (editor/ui/element_tools_ui.h).
  bool AskGridSize(int& width, int& height) override;
  bool AskGroupPaste(TGroupPasteRequest& request) override;
  void AskTableSize(AnsiString& rows, AnsiString& cols) override;
  // The layer-operation dialog (editor/ui/paper_frame_menus.cpp).
  // The layer dialogs (editor/ui/layer_dialogs.cpp).
  bool ChooseLayersAndPages(TLayerPageChoice& choice) override;
  bool AskLayerTransform(TLayerTransformRequest& request) override;
  bool AskLayerOrder(TLayerOrderRequest& request) override;
  bool AskLayerMotion(TLayerMotionRequest& request) override;
  bool AskLayerEffect(int& effect, int& strength) override;
  int AskFigureLayerSplit() override;
  bool AskShadowAngle(int& angle) override;
  // The list commands' questions (editor/ui/list_command_dialogs.cpp).
  int AskYesNo(const AnsiString& question) override;
  bool AskPageZoom(int kind, int pageCount, TPageZoomChoice& choice) override;
  bool AskPageShift(int pageCount, TPageZoomChoice& choice) override;
  bool AskPagesToDelete(int frameRate, int pageCount, TPageDeletionChoice& choice) override;
  bool AskPagesForLayer(int pageCount, std::vector<int>& pages, int& choice) override;
  bool AskPageOrder(int pageCount, std::vector<AnsiString>& lines) override;
  bool AskUniformShift(TUniformChangeRequest& request) override;
  bool AskUniformZoom(TUniformChangeRequest& request) override;
  // The page effect and layer layout dialogs (editor/ui/layer_effect_dialogs.cpp).
  bool AskPageMotion(TPageRunChoice& choice) override;
  bool AskPageEffect(TPageRunChoice& choice) override;
  void ShowLayerLayoutDialog(const AnsiString& layerText) override;

 private:
  // The key and wheel filter (null before it is installed and once it is gone).
  EditorInput* input_ = nullptr;
  // --- end of the model's view -------------------------------------------------------------

  // --- Element panels, floating messages, small boxes (main_window_panels.cpp) -------------
 public:
  void SelectionPanelsChanged() override;
  // "作为背景" over the top right of a pasted picture while AsBackShown.
  void PasteButtonsChanged() override;
  void PanelMenu(const AnsiString& menu, int tag) override;
  void MessagePanelsChanged() override;
  TPoint CursorInClient() override;
  bool SmallInputBox(const AnsiString& prompt, AnsiString& text, int width) override;
  int SmallQuestionBox(const AnsiString& question) override;
  ElementPanelHost* PanelHost() const { return panelHost_; }
  QLabel* FloatPanel() const { return PnFloat; }
  // A menu that a panel button pops up by its name (Shadow_Menu …); the
  // window keeps it.
  void RegisterPanelMenu(const QString& name, QMenu* menu);

 protected:
  // The model centres its floating panel in the client area.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildElementPanels();
  ElementPanelHost* panelHost_ = nullptr;
  QLabel* PnFloat = nullptr;
  QLabel* LabAdv = nullptr;  // the tutorial's side notice, made when first shown
  QToolButton* SB_As_Back = nullptr;  // made at the first pasted picture
  // The model timers' starts the QTimers were last started for.
  bool footHintShown_ = false;
  std::map<QString, QMenu*> panelMenus_;
  // --- end of element panels ------------------------------------------------------------------
};

}  // namespace hlxk
