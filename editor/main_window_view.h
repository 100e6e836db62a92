// What the main window's model (TForm1, editor/main_window_model.h) asks of
// its window: repainting the pictures it rendered, the caption, the footer
// and floating messages, the paper's cursor, the menus it rebuilds or pops
// up, the focus and the footer's edit boxes, and the questions and dialogs
// of its commands.  The window (editor/ui/main_window.h) implements it and
// attaches itself with TForm1::SetView; until then, and in tests that need
// no window, the model talks to a headless view that shows nothing and
// answers every question with Cancel.  Tests replace it with a scripted fake
// (tests/support/fake_main_window_view.h).
//
// Subsystems that the window hands work to (block editor, character tools,
// tutorials, media, page and material dialogs) have their own services
// beside this file, installed program-wide (editor/*_services.h).
//
// All texts are GBK model text; file names are model paths.
#pragma once

#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"

namespace hlxk {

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
// The page dialog's values: the paper, the document sound, note and GIF loop
// count (handed back unchanged), the frame rate and, for program runs, the
// speech timing: a second's pause between spoken sentences and the fine
// tune of the speech's sync (0 … 20).
struct TPageSetupRequest {
  int width = 800, height = 600;
  AnsiString sound, note;
  int fps = 12, gifLoops = 0;
  bool showFps = true;
  bool showSpeechPause = false;
  bool speechPauseOn = false;
  int speechSync = 0;
};

// --- Merging documents -------------------------------------------------------------------
// The choices of the add-to dialog "加入选项".
struct TAddToOptions {
  enum Choice : int { kFromFirstPage = 0, kAfter = 1, kBefore = 2 };
  int choice = kFromFirstPage;  // "从第一页开始加入", "加在后面", "加在前面"
  bool continuous = false;      // "连续"
};
// The file list dialog of the split-screen, interleave, link and combine
// commands: its mode (0 "分屏设置", 1 "穿插设置", 2 "链接文件", 3 "组合文件"),
// the chosen files in order, the direction of mode 0 (0 "上下", 1 "左右")
// and the seconds of mode 1.
struct TMergeFilesRequest {
  int mode = 0;
  std::vector<AnsiString> files;
  int direction = 0;
  AnsiString seconds = "1";
};
// --- end of merging documents -------------------------------------------------------------

// The group paste dialog's fields: columns 横排数量, rows 竖排数量, the gaps
// 间距 and the two staggered switches 错位排列.
struct TGroupPasteRequest {
  AnsiString columns = "3", rows = "2", columnGap = "0", rowGap = "0";
  bool staggerColumns = false, staggerRows = false;
};

// The uniform shift dialog Tdlg_xy (the boxes Ed_X, Ed_Y) and the uniform
// zoom dialog Tdlg_zoom (the factor box Ed, the switch CB_Fat "人物胖瘦"),
// with the caption; the radio group 人脸/全身 is offered only with
// faceChoice.  Asked: a non-empty x, y or factor is put into its box, an
// empty one leaves the box as it was last.  Answered: the boxes' texts,
// face telling 人脸, fat telling CB_Fat.
struct TUniformChangeRequest {
  AnsiString caption;
  bool faceChoice = false, face = false;
  AnsiString x, y, factor;
  bool fat = false;
};

// --- Layer dialogs ---------------------------------------------------------------------------
// The layer operation dialog Tdlg_layer_Rotate: set up with the operation
// (0 "图层旋转", 1 "图层删除", 2 "图层复制", 3 "多图层上锁", 4 "自选图层合并",
// 5 "保留自选图层", 6 "图层作为背景", 7 "图层拉伸", 8 "图层裁剪"), the current
// page's layers (the locked ones ticked, else the current one) and the
// pages; answered with the ticked layers (list positions), the run of pages
// (indexes from 0), the rotation's angle (negative for "右转"), 逐渐旋转 and
// 立体方式, and the stretch factors.
struct TLayerPageChoice {
  int operation = 8;
  int currentLayer = -1, layerCount = 0, pageCount = 0, currentPage = 0;
  std::vector<int> locked;
  std::vector<int> layers;
  int firstPage = 0, lastPage = -1;
  double angle = 0;
  bool gradual = false, solid = false;
  double stretchX = 1, stretchY = 1;
};

// The page motion and page effect dialogs: set up with the document's page
// count, frame rate, whether it has a sound, and the length last confirmed
// (pages or seconds); answered with the kind, the direction and switches
// (motion only: 循环, 局部), 循环加页, the strength and the pages of the run.
struct TPageRunChoice {
  int pageCount = 0, frameRate = 12;
  bool hasSound = false, byPages = false;
  double length = 2;
  int kind = 0, direction = 0, strength = 100, runPages = 0;
  bool loop = false, local = false, loopPages = true;
};

// What the gradual page dialog answered.
struct TPageZoomChoice {
  int choice = 0, strength = 5;
};

// What the page deletion dialog answered.
struct TPageDeletionChoice {
  int choice = -1;
  bool bySeconds = true;
  std::vector<bool> ticks;
};

// The perspective part of Tdlg_layer_pro: strength 0 … 100, the receding
// side (0 地面, 1 天空, 2 左, 3 右), 平面 (flat) or 立体, and the way
// (0 越来越远, 1 越来越近, 2 静止).
struct TLayerPerspective {
  int strength = 50, side = 0;
  bool flat = false;
  int way = 0;
};

// The layer transform dialog Tdlg_layer_pro ("自选图层" with a layer list,
// "新合并的图层" without one when layerCount is 0): set up with the gaps,
// the current layer, the pages and the remembered shift direction
// (0 向左, 1 向右, 2 向上, 3 向下) and strength; answered with the four
// switches 移动, 缩放, 逐渐移位, 透视 and their values.
struct TLayerTransformRequest {
  int dx = 0, dy = 0, currentLayer = -1, layerCount = 0, pageCount = 0, currentPage = 0;
  int direction = 0, strength = 5;
  std::vector<int> layers;
  int firstPage = 0, lastPage = -1;
  bool move = false, zoom = false, shift = false, perspective = false, centre = false;
  AnsiString x = "10", y = "10", zoomFactor = "1";
  TLayerPerspective view;
  bool NothingChosen() const { return !move && !zoom && !shift && !perspective; }
};

// The layer reorder dialog Tdlg_layer_relayout: the list's lines in their
// new order (layer numbers from 1), the range choice (TPageRangeKind) and,
// for 自选页, the run of pages.
struct TLayerOrderRequest {
  int layerCount = 0, pageCount = 0, currentPage = 0;
  std::vector<AnsiString> lines;
  int rangeKind = 1;
  int firstPage = 0, lastPage = -1;
};

// The layer motion dialog Tdlg_layer_move: the motion (0 "匀速直线运动" …
// 8 "素材滚动"), the strength and the run of pages.
struct TLayerMotionRequest {
  int currentPage = 0, pageCount = 0;
  int motion = 0, strength = 10;
  int firstPage = 0, lastPage = -1;
};
// --- end of layer dialogs ----------------------------------------------------------------------

class TMainWindowView {
 public:
  virtual ~TMainWindowView() = default;

  // --- Pictures and panels --------------------------------------------------------------
  // Paper.OnPaint: the window copies PaperBmp (or UnderlayBmp) to the screen.
  virtual void PaperPaint() = 0;
  // The paper widget's new size and place in the scroll box.
  virtual void PaperResized() = 0;
  // The tutorial's full screen: with on the menu bar, the tool bars, the
  // page and layer lists and the hint panel go and the side notice (the
  // column given, its font size when not 0) stands at the paper's left;
  // off brings them back and empties the notice.
  virtual void ShowTutorialFullScreen(bool on, const AnsiString& column, int fontSize) = 0;
  // The page list's / the layer list's picture changed (with the count labels).
  virtual void PageListPaint() = 0;
  virtual void LayerListPaint() = 0;
  // A selection dragged on the paper while the pointer lies over the page
  // list or the layer list: the window's drag-and-drop onto that list
  // begins (true); its drops come back through the lists' drop handlers.
  virtual bool BeginListDrag() { return false; }
  // UiColour changed: the window paints its panels.
  virtual void SchemeColourChanged() = 0;
  // The colour panel changed (mixer shown or hidden, values, palette).
  virtual void ColourPanelChanged() = 0;
  // The hand picture panel moved to HandPanelTop (wheel over the hand area).
  virtual void HandPanelMoved() = 0;
  // The tracing settings changed: the tracing popup's ticks follow them.
  virtual void TracingTicksChanged() {}
  // The pinned strip Pn_Hang scrolls by the pixels (false at its end) / is
  // hidden at a press on or beside the paper.
  virtual bool ScrollPinnedStrip(int pixels) = 0;
  virtual void HidePinnedStrip() = 0;
  // The tool panels that fit the selection.
  virtual void SelectionPanelsChanged() = 0;
  // A panel menu (Shadow_Menu, Skeleton_sel_Menu, Skeleton_Menu1 and 2,
  // add_border_Menu, Draw_tx_Menu with its tag) at the cursor
  // + (2, 2); nothing where the window has no such menu.
  virtual void PanelMenu(const AnsiString& /*menu*/, int /*tag*/) {}
  // The floating panel or the footer hint panel changed
  // (TMessagePanels::PnFloat, TMessagePanels::PnFootHint): the window shows them and
  // (re)starts its timers as the model's timers say.
  virtual void MessagePanelsChanged() {}
  // The mouse cursor in the window's client coordinates.
  virtual TPoint CursorInClient() { return {}; }
  // The small borderless boxes at the mouse (Tdlg_ang_in, Tdlg_info): the
  // box's text, OK answered true; the question's modal result (1 for OK,
  // 2 when cancelled).
  virtual bool SmallInputBox(const AnsiString& /*prompt*/, AnsiString& /*text*/, int /*width*/) {
    return false;
  }
  virtual int SmallQuestionBox(const AnsiString& /*question*/) { return 2; }
  // SB_As_Back and SB_Create_Mov were shown or hidden (AsBackShown …).
  virtual void PasteButtonsChanged() = 0;
  // A side panel over the paper area (TForm1::PnScr, PnSuitView, PnJpg)
  // was shown or hidden.
  virtual void SidePanelsChanged() {}
  // The selection's rectangle into the coordinate boxes / these values into
  // the coordinate boxes Ed_X, Ed_Y, Ed_W, Ed_H.
  virtual void ShowSelectionRect() = 0;
  virtual void ShowCoordinates(int x, int y, int w, int h) = 0;

  // --- Caption, messages, cursor --------------------------------------------------------
  virtual void CaptionChanged(const AnsiString& caption) = 0;
  // The footer message (5 s) and the floating message (3 s).
  virtual void FootMessage(const AnsiString& text) = 0;
  virtual void FloatMessage(const AnsiString& text) = 0;
  // The paper's cursor changed (TForm1::PaperCursor).
  virtual void CursorChanged() = 0;

  // --- Menus ----------------------------------------------------------------------------
  // The history, merge and add-to menu entries changed (TForm1::HistoryItems …).
  virtual void HistoryMenusChanged() = 0;
  // Pops up the history menu (the drawing start choice, when it holds entries).
  virtual void ShowHistoryPopup() = 0;
  // The paper's context menu at the mouse position plus (2, 2).
  virtual void PaperMenu() = 0;
  // The decoration menu of the "点缀" button.
  virtual void DecorationMenu() = 0;

  // --- Focus and the footer's edit boxes ----------------------------------------------------
  // A press on the paper: Edit1 (the paper's key receiver) takes the focus.
  virtual void FocusEdit1() = 0;
  // Whether one of the footer edit boxes has the focus, and whether it is
  // the group-name box; its selected text (taken out with cut); the
  // clipboard text pasted in place of its selection.
  virtual bool EditBoxFocused(bool& group_name_box) = 0;
  virtual AnsiString TakeGroupNameSelection(bool cut) = 0;
  virtual void PasteIntoGroupNameBox(const AnsiString& text) = 0;
  // The part of the paper the user sees (paper coordinates; empty when the
  // view cannot tell: the whole paper).
  virtual TRect VisiblePaperArea() = 0;
  // Paste with the text panel PnTxt: visible tells whether it is shown; its
  // box EdTxt takes the paste when it has the focus (true then).
  virtual bool PasteIntoTextPanel(bool& visible) = 0;

  // --- Questions and dialogs --------------------------------------------------------------
  // Shows the start dialog modally: the choice, remember set when its
  // "记住选项，下次自动打开" box was ticked, chosen_file the file picked in it.
  virtual int ShowStartDialog(const TStringList& recent, bool& remember,
                              AnsiString& chosen_file) = 0;
  // The page dialog (Tdlg_page): false when not confirmed.
  virtual bool PageSetupDialog(TPageSetupRequest& request) = 0;
  // The number dialog: false when cancelled.
  virtual bool AskNumber(const AnsiString& caption, int& value) = 0;
  // The layer dialog in its keep-chosen-layers mode: the checked list
  // positions; false when cancelled.
  virtual bool ChooseLayersToKeep(std::vector<int>& checked) = 0;
  // The list dialog (Tdlg_com_list) with its caption and entries, the
  // selected one first: the index confirmed, -1 when cancelled.
  virtual int ChooseFromList(const AnsiString& caption, const std::vector<AnsiString>& items,
                             int selected) = 0;
  // The picture open dialog: the chosen file, empty when cancelled.
  virtual AnsiString OpenPictureFile() = 0;
  // The dot-drawing text of the dot-drawing kinds 1010 and 1011.
  virtual AnsiString DotDrawingText() = 0;
  // The table dialog's row and column texts (left as they are when cancelled).
  virtual void AskTableSize(AnsiString& rows, AnsiString& cols) = 0;
  // The grid dialog at the cursor with the cell width and height: false
  // when cancelled.
  virtual bool AskGridSize(int& /*width*/, int& /*height*/) { return false; }
  // The group paste dialog "粘贴一组": false when cancelled.
  virtual bool AskGroupPaste(TGroupPasteRequest& /*request*/) { return false; }
  // The uniform shift dialog Tdlg_xy and the uniform zoom dialog Tdlg_zoom,
  // both kept from their first use: false when not confirmed.
  virtual bool AskUniformShift(TUniformChangeRequest& /*request*/) { return false; }
  virtual bool AskUniformZoom(TUniformChangeRequest& /*request*/) { return false; }
  // The text of the "字" tool's element.
  virtual AnsiString TextToolText() = 0;
  // The "字" tool placed its element with that text over the box (paper
  // coordinates): the view lets the user type the element's text there and
  // answers TForm1::CommitPlacedText (Enter, the focus leaving) or
  // TForm1::CancelPlacedText (Esc).
  virtual void EditPlacedText(const TRect& box, const AnsiString& text) = 0;
  // "合并文件选项": 0 "加在后面", 1 "从第一页开始合并", 2 "从当前页开始合并",
  // 3 "加在前面"; -1 when cancelled.
  virtual int MergeOptionsDialog() = 0;
  // "加入选项" (Tdlg_file_merge): false when not confirmed.
  virtual bool AddToOptionsDialog(TAddToOptions& options) = 0;
  // The file list dialog Tdlg_split_scr in its mode: false when not confirmed.
  virtual bool MergeFilesDialog(TMergeFilesRequest& request) = 0;
  // A merge or an add-to from the history menus changed the document.
  virtual void DocumentMerged() = 0;
  // Shows a folder (model path) in the platform's file manager.
  virtual void OpenFolder(const AnsiString& folder) = 0;
  // The length of a sound file in seconds (0 when unknown).
  virtual double MeasureSoundSeconds(const AnsiString& path) = 0;
  // Opens a file (model path) with the desktop's program for its type.
  virtual void OpenFileOnDesktop(const AnsiString& /*path*/) {}
  // The notice picture window (Tdlg_gif) with the picture, its link and
  // screen position; false when it does not take the picture.
  virtual bool ShowNoticePicture(const AnsiString& /*path*/, const AnsiString& /*link*/,
                                 int /*position*/) {
    return false;
  }
  // "背景逐渐调亮或调暗" (Tdlg_bk_adjust): kind 0 unchanged, 1 brighten,
  // 2 darken, amount 0 … 100, shown and answered in place; false cancelled.
  virtual bool AskBackgroundFade(int& /*kind*/, int& /*amount*/) { return false; }
  // The layer dialog choosing the layers that become the background: the
  // checked list positions; false when cancelled (the keep-layers dialog
  // unless the window has its own).
  virtual bool ChooseLayersForBackground(std::vector<int>& checked) {
    return ChooseLayersToKeep(checked);
  }
  // The open dialog with several files chosen (model paths); empty when
  // cancelled.
  virtual std::vector<AnsiString> AskPictureFiles(const AnsiString& /*filter*/) { return {}; }
  // The layer layout dialog Tdlg_layer_layout_b on the layer's L block,
  // shown without waiting.
  virtual void ShowLayerLayoutDialog(const AnsiString& /*layerText*/) {}
  // The layer-operation dialog (Tdlg_layer_Rotate) choosing layers and a
  // run of pages: "所有页", "当前页", "当前页以下", "当前页以上" or "自选页".
  // False when cancelled.
  virtual bool ChooseLayersAndPages(TLayerPageChoice& /*choice*/) { return false; }
  // --- Layer dialogs (editor/ui/layer_dialogs.h); false when cancelled ---------------------
  virtual bool AskLayerTransform(TLayerTransformRequest& /*request*/) { return false; }
  virtual bool AskLayerOrder(TLayerOrderRequest& /*request*/) { return false; }
  virtual bool AskLayerMotion(TLayerMotionRequest& /*request*/) { return false; }
  // Tdlg_layer_TX: the effect (0 … 27) and the strength 0 … 100.
  virtual bool AskLayerEffect(int& /*effect*/, int& /*strength*/) { return false; }
  // Tdlg_split_layer: 0 "保留有活动人物的图层", 1 "去掉有活动人物的图层", -1
  // cancelled.
  virtual int AskFigureLayerSplit() { return -1; }
  // The shadow angle (0 正投, 60 右斜30度 … −15 左斜75度); false when
  // cancelled.
  virtual bool AskShadowAngle(int& /*angle*/) { return false; }
  // The page selection dialog Tdlg_pages_select ("页面选择") for a document
  // of that many pages: the ticked pages (indexes from 0) and the choice
  // (0 "放入新图层", 1 "替换同序号图层"); false when cancelled.
  virtual bool AskPagesForLayer(int /*pageCount*/, std::vector<int>& /*pages*/, int& /*choice*/) {
    return false;
  }
  // --- end of layer dialogs ----------------------------------------------------------------

  // --- Page and layer list commands ------------------------------------------------------
  // The small yes/no popup just above the pointer (Tdlg_yesno): 1 for yes,
  // 2 otherwise.
  virtual int AskYesNo(const AnsiString& /*question*/) { return 2; }
  // The page order dialog Tdlg_page_layout ("页面重排") for a document of
  // that many pages: its list, one page number a line; false when
  // cancelled.
  virtual bool AskPageOrder(int /*pageCount*/, std::vector<AnsiString>& /*lines*/) { return false; }
  // The gradual page dialog Tdlg_page_zoom of kind 0 zoom, 1 rotate or 2
  // squeeze for a document of that many pages: the choice (0 放大/左旋/纵向,
  // 1 缩小/右旋/横向) and the speed 0 … 200; false when cancelled.
  virtual bool AskPageZoom(int /*kind*/, int /*pageCount*/, TPageZoomChoice& /*choice*/) { return false; }
  // The gradual shift dialog Tdlg_sc_loop_move in its page mode: the choice
  // (0 左移, 1 右移, 2 上移, 3 下移) and the step 0 … 200 pixels a page.
  virtual bool AskPageShift(int /*pageCount*/, TPageZoomChoice& /*choice*/) { return false; }
  // "页面运动" (Tdlg_page_motion) and "页面特效" (Tdlg_page_TX): false when
  // cancelled.
  virtual bool AskPageMotion(TPageRunChoice& /*choice*/) { return false; }
  virtual bool AskPageEffect(TPageRunChoice& /*choice*/) { return false; }
  // The page deletion dialog Tdlg_pages_selectb ("页面删除") set up with the
  // frame rate and page count: its GetChoice (1 all ticked, -1 none, 0 some),
  // whether it lists seconds (按秒) and the tick of each row; false when
  // cancelled.
  virtual bool AskPagesToDelete(int /*frameRate*/, int /*pageCount*/, TPageDeletionChoice& /*choice*/) {
    return false;
  }
};

// The view without a window: nothing is shown, the footer message goes to
// the footer hint of the user-interface services, the start dialog answers
// kStartClosed, the other questions Cancel, the "字" tool's text is "字" and
// its element keeps it.
class THeadlessWindowView : public TMainWindowView {
 public:
  void PaperPaint() override {}
  void PaperResized() override {}
  void ShowTutorialFullScreen(bool, const AnsiString&, int) override {}
  void PageListPaint() override {}
  void LayerListPaint() override {}
  void SchemeColourChanged() override {}
  void ColourPanelChanged() override {}
  void HandPanelMoved() override {}
  bool ScrollPinnedStrip(int) override { return false; }
  void HidePinnedStrip() override {}
  void SelectionPanelsChanged() override {}
  void PasteButtonsChanged() override {}
  void ShowSelectionRect() override {}
  void ShowCoordinates(int, int, int, int) override {}
  void CaptionChanged(const AnsiString&) override {}
  void FootMessage(const AnsiString& text) override;
  void FloatMessage(const AnsiString&) override {}
  void CursorChanged() override {}
  void HistoryMenusChanged() override {}
  void ShowHistoryPopup() override {}
  void PaperMenu() override {}
  void DecorationMenu() override {}
  void FocusEdit1() override {}
  bool EditBoxFocused(bool&) override { return false; }
  AnsiString TakeGroupNameSelection(bool) override { return {}; }
  void PasteIntoGroupNameBox(const AnsiString&) override {}
  TRect VisiblePaperArea() override { return {}; }
  bool PasteIntoTextPanel(bool&) override { return false; }
  int ShowStartDialog(const TStringList&, bool&, AnsiString&) override { return kStartClosed; }
  bool PageSetupDialog(TPageSetupRequest&) override { return false; }
  bool AskNumber(const AnsiString&, int&) override { return false; }
  bool ChooseLayersToKeep(std::vector<int>&) override { return false; }
  int ChooseFromList(const AnsiString&, const std::vector<AnsiString>&, int) override {
    return -1;
  }
  AnsiString OpenPictureFile() override { return {}; }
  AnsiString DotDrawingText() override { return {}; }
  void AskTableSize(AnsiString&, AnsiString&) override {}
  AnsiString TextToolText() override;
  void EditPlacedText(const TRect&, const AnsiString&) override {}
  int MergeOptionsDialog() override { return -1; }
  bool AddToOptionsDialog(TAddToOptions&) override { return false; }
  bool MergeFilesDialog(TMergeFilesRequest&) override { return false; }
  void DocumentMerged() override {}
  void OpenFolder(const AnsiString&) override {}
  double MeasureSoundSeconds(const AnsiString&) override { return 0; }
};

// Where the objects the main window's model owns find the window's services:
// the view attached now (the headless view until the window attaches
// itself), asked at each use since the window attaches later.
class TMainWindowViewSource {
 public:
  virtual ~TMainWindowViewSource() = default;
  virtual TMainWindowView& View() const = 0;
};

}  // namespace hlxk
