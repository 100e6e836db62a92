// The block-program editor window Tdlg_program_graph: a window without a
// border that stays on top at the right edge of the screen.  From the top:
// the title strip PnCaption (drag moves the window, double click switches
// the size), the toolbar PnTop with the size, close and auto-hide buttons,
// the canvas Paper (program and palette, painted by the model) and the
// statement panel PnB at the bottom.  Everything the mouse and the edit
// menu do goes to the model (blockeditor/program_graph_model.h), so it is
// tested without a window; the window only turns Qt events into its calls.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "blockeditor/block_editor_hosts.h"
#include "blockeditor/canvas_sync.h"
#include "blockeditor/design_edit_window.h"
#include "blockeditor/editor_frame.h"
#include "blockeditor/file_panel_model.h"
#include "blockeditor/file_panel_operations.h"
#include "blockeditor/file_row_opening.h"
#include "blockeditor/folder_share.h"
#include "blockeditor/frame_sequence_preview.h"
#include "blockeditor/program_graph_model.h"
#include "blockeditor/program_run.h"
#include "blockeditor/statement_video_preview.h"
#include "blockeditor/track_lines.h"
#include "blockeditor/tutorial_program_ops.h"
#include "blockeditor/work_folder_services.h"
#include "blockeditor/video_projects.h"
#include "editor/block_editor_main_window.h"
#include "blockeditor/tutorial_script.h"
#include "blockeditor/ui/material_picker_owner.h"
#include "blockeditor/ui/program_graph_questions.h"
#include "blockeditor/ui/quick_panels_owner.h"
#include "blockeditor/ui/statement_panel_view.h"

class QAction;
class QBoxLayout;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class QToolButton;

namespace hlxk {

class TBarProgress;
class TFlowLayout;
class TChatBox;
class TFilePanelMedia;
class Tdlg_read_sj;
class Tdlg_search_files;
class Tdlg_sj_download;
class TStatementPanelView;
class TMaterialPickerPanel;
class TQuickPropertyPanels;
class TTransparentPanel;
class Tdlg_program_graph;
class Tdlg_program_graph_new;

// The canvas Paper: shows the model's CanvasBmp and hands it the mouse, the
// wheel and the scrolling keys.
class TBlockPaper : public QWidget {
  Q_OBJECT
 public:
  TBlockPaper(Tdlg_program_graph& owner, TProgramGraphModel& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Tdlg_program_graph& owner_;
  TProgramGraphModel& model_;
  QTimer* scrollTimer_ = nullptr;  // Timer_scroll: edge scrolling of a drag
};

// The window is its model's view (blockeditor/program_graph_view.h): what
// it does not show stays headless; and the window of its design sync and
// track-line editor (blockeditor/design_edit_window.h).
class Tdlg_program_graph : public QWidget,
                           private THeadlessProgramGraphView,
                           private TDesignEditWindow,
                           private TMaterialPickerOwner,
                           private TQuickPanelsOwner,
                           private TFileOperationsOwner,
                           private TVideoProjectsOwner,
                           private TRunStateObserver,
                           private TRecordingObserver,
                           private TSegmentTimesObserver,
                           private TStatementPanelOwner,
                           private TTutorPanel,
                           private TCurrentFolderObserver,
                           private TFolderShareObserver {
  Q_OBJECT
 public:
  // The runs draw on the main window's paper and end in its current page,
  // the files chosen open in its document (none: the runs are only shown in
  // the window's own run object, and files open nowhere).
  explicit Tdlg_program_graph(const TBlockEditorHosts& hosts = {}, QWidget* parent = nullptr);
  ~Tdlg_program_graph() override;

  TProgramGraphModel Model;
  // The private page, interpreter and runtime the runs use, for the
  // window's whole life.
  std::unique_ptr<TBlockProgramRun> Run;
  // The main window beside the editor: where its paper ends on the screen,
  // the room it makes beside it, its page panel and toolbars, its close and
  // its debug window.  None: the editor covers what it covers (the paper's
  // right edge 0, no page panel) and "退出程序" closes every window.
  TBlockEditorMainWindow* MainWindow = nullptr;
  // The window's questions and modal dialogs (program_graph_questions.h);
  // none: the window's own.
  TProgramGraphQuestions* Questions = nullptr;
  const TBlockEditorHosts& Hosts() const { return hosts_; }

  bool Maximised = false;
  int SavedHeight = 0;
  bool AutoHidden = false;

  TBlockPaper* Paper() const { return paper_; }
  QWidget* PnCaption() const { return caption_; }
  QToolButton* SB_Max() const { return sbMax_; }
  QToolButton* SB_Win() const { return sbWin_; }
  QWidget* PnB() const { return pnB_; }
  QWidget* Overlay() const;
  QLabel* PnHint() const { return hint_; }
  QMenu* PopupMenu1() const { return popupMenu1_; }
  QTimer* Timer_auto_hide() const { return timerAutoHide_; }
  QToolButton* SB_Play() const { return sbPlay_; }
  QToolButton* SB_Stop() const { return sbStop_; }
  QTimer* RunTimer() const { return timerRun_; }

  // The play button: pending edits are committed, the program runs from
  // the event loop (a second press during a run ends it).
  void SB_PlayClick();
  // The stop button (also the main window's Esc and other windows).
  void SB_StopClick();
  // The program's file, pack loop count and drawing person go to the run
  // object before any run, recording or preview starts.
  void HandProgramToRun();
  // A double click on a 视频 statement: its element's video plays on the
  // main window's page (Timer_MP4_play, 100 ms), until its last frame or the
  // next run.
  void PreviewStatementVideo(const AnsiString& line);
  // "调试运行-跳过打包模块(&H)": a run without the pack modules;
  // "调试运行-字幕(&W)": a run of the timed statements only.
  void N9Click();
  // Whether a run of the kind has something to run (or a run under way to
  // end).
  enum class TRunKind { Whole, Selected, Timed };
  bool CanRun(TRunKind kind) const;
  void RunTimedOnly();
  // The record button "生成视频或动图" (program_graph_window_record.cpp): the
  // saved program recorded into a video, an animated picture beside it or an
  // animation document, as the export dialog's choices say.
  void SpeedButton1Click();
  // What a recording made: the share dialog for a video or GIF, the pages
  // document opened in the main window, or the ffmpeg log when nothing was
  // made.
  void ShowRecordingResult(const TRecordingResult& result);
  // Save As under a .gsc name: the program recorded into that frame
  // sequence (transparent PNG frames of the paper's size).
  void RecordToFrameSequence(const AnsiString& gscFile) override;
  // PnPack's 运行 (the selected statements) and 从当前位置开始运行.
  void RunSelection(bool toTheEnd);

  // --- Statement panel, statement buttons, in-place editor, packs
  // (program_graph_window_panels.cpp) ---------------------------------------
  TStatementPanelView& StatementPanel() const { return *panelView_; }
  QWidget* PnPack() const { return pnPack_; }
  QWidget* PnBreak() const { return pnBreak_; }
  QWidget* PnPackPara() const { return pnPackPara_; }
  QLineEdit* Edd() const { return edd_; }
  QWidget* PnEdd() const { return pnEdd_; }
  QMenu* Del_Menu() const { return delMenu_; }
  QMenu* Copy_Menu() const { return copyMenu_; }
  // After a click selected a statement: the floating button panels.
  void ShowStatementButtons();
  void HideStatementButtons();
  // Every repaint of the canvas: the panel follows the selection, the
  // floating panels stay in front, the edit box follows its row.
  void RefreshFloatingPanels() override;
  // The toolbar's 插入说话 and 插入标签.
  void InsertStatementButton(const AnsiString& keyword);
  // The pack items of the edit menu.
  void N_Save_PackClick();
  void N10Click();
  void Debug_PackClick();

  void SB_MaxClick();
  void SB_WinClick();
  void PnCaptionDblClick();
  void ReapplyWindowSize();
  void SpeedButton25Click();
  void Timer_auto_hideTimer(bool pointerInside);
  void UnhideWindow();
  // A short message over the bottom of the canvas for 10 seconds; kind 1
  // makes it a link to the program's folder.
  void ShowHintMessage(const AnsiString& text, int kind);
  void SetTeacherMode(bool on);
  void EnableStatementPanel(bool on);
  void OverlayClick();
  void SetTeacherStripVisible(bool on);

  // --- The left button strip and the teacher strip
  // (program_graph_window_left_strip.cpp) ----------------------------------
  // PNL, left of the canvas: the statement insertion buttons, the
  // file-panel buttons, the pointer's coordinates on the main paper and the
  // progress panel PnBar with PBar and PBarB (lent to the share dialog).
  QWidget* PNL() const { return pnl_; }
  QWidget* PnLL() const { return teacherStrip_; }
  QLabel* LabX() const { return labX_; }
  QLabel* LabY() const { return labY_; }
  QWidget* PnBar() const { return pnBar_; }
  QProgressBar* PBar() const { return pBar_; }
  QProgressBar* PBarB() const { return pBarB_; }
  // The strip's resize handler: the file-panel buttons and the bars placed.
  void PNLResize();
  // The main paper's pointer.
  void ShowPointerCoordinates(int x, int y);
  // The canvas (and the teacher strip, as wide as the program column when
  // it shows) laid out for the window's size.
  void LayoutCanvas();
  // The teacher strip's row under the point (-1: none), and a click on it:
  // the statement panel shows that teacher statement read-only.
  int TeacherRowAt(int x, int y) const;
  void PaperLLMouseUp(int x, int y);
  // --- Run menu, partial runs, design preview and the generated programs
  // (program_graph_window_runs.cpp) ------------------------------------------
  QToolButton* BnRun() const { return bnRun_; }
  QToolButton* SB_C() const { return sbC_; }
  QMenu* Run_Menu() const { return runMenu_; }
  QMenu* LanguageMenu() const { return languageMenu_; }
  QTimer* Timer_run_layout() const { return timerRunLayout_; }
  QDialog* GeneratedProgramView() const { return generatedView_; }
  // BnRun pops up Run_Menu, SB_C the language menu, at the cursor + (2, 2).
  void BnRunClick();
  void SB_CClick();
  // 从当前位置开始(&C), 分段内运行(&P), 运行所选模块(&B).
  void RunFromHereClick();
  void I_Run_PartClick();
  void MenuItem3Click();
  // Edits start the layout timer; when it fires the main page shows the
  // design up to the selected statement.
  void StartLayoutTimer() override;
  void DesignPreview();
  // The main page's elements of the selected statement are selected there.
  void MarkSelectedElements();
  // 生成C语言代码 / 生成Python语言代码: the program's text in the language's
  // editor (the block editor then closes), or shown here when no editor
  // window takes it.
  void N_to_CClick();
  void N_to_PClick();

  // --- Further commands (program_graph_window_commands.cpp) ---------------
  QMenu* Paste_Txt_Menu() const { return pasteTxtMenu_; }
  QMenu* TrackMenu() const { return trackMenu_; }
  QMenu* Rubbish_Menu() const { return rubbishMenu_; }
  QMenu* FileMenu() const { return fileMenu_; }
  QMenu* PickerMenu() const { return pickerMenu_; }
  QMenu* HistoryMenu() const { return historyMenu_; }
  QWidget* PnLeft() const { return pnLeft_; }
  QWidget* PnLoop() const { return pnLoop_; }
  QListWidget* ListFile() const { return listFile_; }
  // "粘贴(&V)": a text on the clipboard opens the 说话/字幕 menu.
  void PasteClick();
  // Paste_Txt_Menu's items with the pending text.
  void PasteTextAs(bool subtitles);
  // "插入文件": a program or text file appended as a new segment or page.
  void ImportTextAsSection();
  // "说话转语音文件": the selected speech's sound file saved under a name.
  void SpeechToSoundFile();
  // "退出程序": after the program's save question the main window closes,
  // asking its own for its document.
  void SpeedButton13Click();
  void SB_mainWinClick();
  // "打开文件面板" / "关闭文件面板".
  void ShowFilePanel(bool on);
  void FillFileList();
  // The file panel's row of that name becomes the current one.
  void SelectFileInPanel(const AnsiString& name);
  // After a recording or conversion wrote `path`: listed and selected when
  // the panel shows its folder.
  void RefreshForOutput(const AnsiString& path);
  // Before a recording: the program's folder becomes the panel's when it
  // shows another.
  void ShowProgramFolder();
  // A program opened or saved under a new name: the panel opens on its
  // folder with its row selected.
  void ShowProgramInPanel();
  // The automatic refresh, then (when it did not refill the list) the
  // panel's tools enabled by the selected row; with preview, a picture,
  // material or video row shown on the main paper.
  void UpdateFileTools(bool preview);
  // A folder in the desktop's file manager (the path line's double click,
  // "外部打开当前文件夹(&O)", "外部打开文件夹(&F)" and the favourites).
  static void OpenFolderExternally(const AnsiString& folder);
  void OpenCurrentFolderExternally();
  // The folder picker preset to the project base folder; another folder
  // chosen becomes the base folder (written) and the current one: true.
  bool ChooseWorkPath();
  // --- The file panel's media tools (program_graph_window_media.cpp) -------
  // The tools on the panel's folder, ffmpeg running in the program folder.
  TFilePanelMedia FileMedia();
  // The slicing panel Pn_Voice_Cut over the list: its "确定" slices the
  // selected video every Cut_UpDown seconds, "取消" only hides it.
  void SliceSelectedVideo();
  // The transcode panel Pn_Vedio_Code over the list: its "确定" converts the
  // selected video with the codec chosen in CB_Vedio_code ("压缩": a smaller
  // bit-rate).
  void TranscodeSelectedVideo();
  // Whether Timer_MP4_play plays a preview on the main paper.
  bool PreviewPlaying() const;
  // "视频剪辑": the video's frames edited; the result selected, the source
  // deleted after "删除原视频?".
  void CutSelectedVideo();
  // The video tool window "视频剪辑" on the file, modally; what it made is
  // selected in the panel.
  void ShowVideoCutDialog(const AnsiString& path);
  // A merge kind of the merge dialog on the panel's candidates.
  void MergeFiles(int kind);
  // The share dialog's answer after a recording of `file`: merge, cut or
  // slice on it in the file panel; other answers do nothing here.
  void FollowShareAnswer(int answer, const AnsiString& file);
  // An animated material played on the main window's page, fitted to the
  // program canvas, until a double click on the canvas or a run.
  void PreviewFrameSequence(const AnsiString& path);
  // Both previews of Timer_MP4_play end.
  void StopPreviews();
  bool FrameSequencePreviewing() const { return framePreview_.Active(); }
  // "图片缩放与裁剪" on the selected picture row (LL_bmp_cut).
  void ZoomAndCropSelectedPicture();
  // A double click on a media row: .gsc rows preview, picture rows zoom and
  // crop.  False for other rows.
  bool OpenMediaRow(const AnsiString& path);
  // --- Video projects (program_graph_window_projects.cpp) ------------------
  TVideoProjects& Projects() { return projects_; }
  // "新建视频项目": a name asked below (or centred over) the control, the
  // project made and a new program started in it.
  void NewVideoProject(QWidget* near, bool centred);
  // The "新建" row's chooser answered: 1 a new folder, 6 a new project
  // (centred over the list), 7 a new program; anything else nothing.
  void NewItemRow(int choice);
  // The project name dialog (empty: cancelled).
  AnsiString AskProjectName(QWidget* near, bool centred, const AnsiString& base);
  // The back button "回到原文件夹" (also the up button while visiting).
  void ProjectBack();
  void OpenTempMaterialFolder(bool messages);
  // The back, resource, temporary-folder and copy-in buttons and the up
  // button's hint after a visit opened or closed.
  void ShowProjectButtons();
  // "新建": 程序文件, 文本文件, 素材文件, 动作文件, 表情文件 or 手形文件.
  void NewFileCommand(const AnsiString& kind);
  // Video creation: the start pad, once per window life, 100 ms after the
  // window shows; its answer acts when it closes.
  void OfferVideoStart();
  void VideoStartAnswer(int answer, const AnsiString& chosenFile);
  // "去掉所有设计隐藏素材，全部显示".
  void SpeedButton29Click();

  // --- The file panel (program_graph_window_file_panel.cpp) ----------------
  TFilePanelModel& FilePanel() { return filePanel_; }
  // The panel lists a folder (its folder commands are greyed without one).
  bool FolderListed() const { return !filePanel_.CurrentFolder.empty(); }
  // --- Opening rows, naming and drops (program_graph_window_file_rows.cpp)
  // "重命名(&R)" (the selected row) and "新建文件夹(&L)" (a proposed name)
  // in the name panel PnFolder; its "确定" applies EdTxt.
  void L_RenameClick();
  void L_newfolderClick();
  void BnFolder_OKClick();
  QWidget* PnFolder() const { return pnFolder_; }
  QLineEdit* EdTxt() const { return edTxt_; }
  // The in-place name editor ListFile_Edit over a row (a long press or a
  // click on its icon); Enter (or a press on the list) renames when the
  // text changed, Esc leaves it.
  QLineEdit* ListFile_Edit() const { return listFileEdit_; }
  void OpenListFileEdit(int row);
  void FinishListFileEdit(bool apply);
  // A file dropped on the window (or its canvas) from outside, while the
  // panel shows: copied into the current folder, its statements inserted,
  // selected.
  void AcceptDroppedFile(const AnsiString& path);
  // A .log row: its text shown in the text dialog, in its mode "空" (OK
  // checks the line lengths), modally.
  void ShowTextFile(const AnsiString& path);
  // "从其他文件夹导入素材文件": files of another folder copied in.
  void SpeedButton18Click();
  // --- Folder-side commands (program_graph_window_folders.cpp) -------------
  // The file menu's items and the panel's tools by the selected row; paste
  // when a copied folder may come here, or the clipboard holds a picture or
  // an existing file.
  void FileMenuPopup();
  void UpdatePasteTools();
  // "查找文件": a file found is selected in its folder (a program opened).
  void SB_Close_TeachClick();
  // "下载到手机": a picture or a text to the phone picture page, another
  // file to the phone download.
  void L_down_to_sjClick();
  void PhoneDownload(const AnsiString& file, const AnsiString& text);
  // The block editor closes and the C-like ("c"), Python-like ("p") or
  // web-page ("j") editor shows.
  void SwitchToTextEditor(const std::string& letter);
  // A sharing server's error, shown over the bottom panel until clicked.
  void ShowServerError(const AnsiString& message);
  QLabel* PhoneRowCode() const { return phoneRowCode_; }
  // The folder becomes the panel's: listed, shown in the path line, and
  // the shared work folder.
  void SetCurrentFolder(const AnsiString& folder);
  // The panel's rows again from the model (the selection kept).
  void ShowFileRows();
  // Double click, Enter, "打开(&O)": the selected row opened by its kind
  // and extension (blockeditor/file_row_opening.h).
  void OpenSelectedRow();
  // "历史文件夹": the recent folders; a chosen one opens with its first
  // program (or an empty program when it has none).
  void SpeedButton26Click();
  // A recent folder chosen: after the program's save question, opened when
  // it is still there, else "不存在！".
  void ChooseRecentFolder(const AnsiString& folder);
  void OpenRecentFolder(const AnsiString& folder);
  // The file panel's "临摹视频动作" on a selected video.
  void TraceSelectedVideo();
  // LL_WebClick (program_graph_window_publish.cpp): the selected video (or
  // the one beside a selected program) on the clipboard, then the video
  // site list opens the chosen site.
  void LL_WebClick();
  AnsiString VideoToPublish() const;
  // The hint panel's "发送": the program shared (not under a Chinese name).
  void SB_HintbClick();
  void ShowLoopPanel(bool on);
  // The new and edit commands of a picker kind, beside its kind button.
  void ShowPickerCommands(const AnsiString& kind) override;
  // The commands that make a new item of a picker kind, by caption: sc
  // "一般素材(&A)", "人物素材(&B)" (when the face builder is there); act
  // "新建动作"; exp "新建表情"; bk "动画文件(&A)", "图片文件(&B)".
  static std::vector<AnsiString> NewItemCaptions(const AnsiString& kind);
  void RunNewItemCommand(const AnsiString& caption);
  // A new material or background is drawn in the main window: its next
  // save dialog starts with the filter (1 documents, 2 vector materials)
  // in the folder.  False without the main window's paper.
  bool DrawNewInMainWindow(int saveFilter, const AnsiString& folder);
  // "图片文件(&B)": a picture fitted to the paper into the user resource
  // folder (asking before one of its name is replaced): its name there;
  // nothing when cancelled.
  std::optional<AnsiString> NewBackgroundPicture();
  // The picker's SB_Make: a kind with one command runs it, sc and bk pop
  // up SCMenu or BkMenu.
  void SB_MakeClick(const AnsiString& kind);
  QMenu* SCMenu() const { return scMakeMenu_; }
  QMenu* BkMenu() const { return bkMakeMenu_; }
  // SB_Edit: the action or expression opened for editing on the selected
  // statement's speaker (EditActionOrExpression); other kinds do nothing.
  void EditPickedItem(const AnsiString& kind, const AnsiString& item);
  // The material the selected statement acts on (MaterialAboveOrFirst);
  // empty without a selection.
  AnsiString MaterialOfSelection() const;
  // The figure a motion file opened from the file panel is shown on: the
  // material of the nearest "调出素材" at or above the row, else of the
  // program's first one; empty when there is none.
  AnsiString FigureOfStatement(int row) const;
  // The main window's material and document list panel filled: the
  // material files the program loads (from its work folder, then the user
  // resource folder) and the drawings of the panel's folder.
  void FillMainMaterialLists();
  // The search label Lab: the palette's filter typed on the canvas; a
  // double click empties it.
  QLabel* Lab() const { return lab_; }
  // The hidden key box Edit1 holds the text (pinyin initials), and the
  // palette shows what it finds, as when the letters are typed.
  void SetKeyEditText(const AnsiString& text);
  // A double click on the selected statement (a run going on stops).
  void DoubleClickStatement();

  // --- Picker and quick property panels (program_graph_window_tools.cpp) --
  TMaterialPickerPanel& PnSort() const { return *picker_; }
  TQuickPropertyPanels& QuickPanels() const { return *quickPanels_; }
  // The selected row was clicked again: its quick property panel shows in
  // place of the statement buttons.
  void ShowQuickPanel();
  void HideQuickPanels();
  // The hidden key edit Edit1 of the canvas: letters filter the palette by
  // their pinyin initials, Enter (and Space on an empty edit) plays the
  // selected subtitle or action statement, Esc drops the carried speaker
  // and stops a running program; true when the key was taken.
  bool Edit1KeyPress(const QString& text, bool enter, bool escape);
  // Esc stops a running program, wherever in the window it was pressed.
  void StopRunOnEsc();
  // 运行 of the subtitle panel: the selected 字幕 or 动作表情 played alone.
  void SB_Word_PlayClick();
  // The main window's reports while the paper shows the design picture.
  void SyncFromCanvas(bool fromWheel, int x, int y);
  // A click on the main paper while points are taken (PointTaking 1 … 5):
  // 1 writes ed_x, ed_y; 2 alternates ed_x1, ed_y1 and ed_x2, ed_y2; 3, 4
  // and 5 write the distance from the click before as ed_dx, ed_dy /
  // ed_w, ed_h / ed_wh (the larger).  Every second point of 2 to 5
  // previews the drawing statement.  A new statement starts afresh.
  void TakePaperPoint(int x, int y);
  void SaveTrackLineEdit();
  // A command of the track-line menu by its caption ("向左掉头" …); the
  // point sets ask "输入点数" first.
  void TrackLineMenu(const AnsiString& command);
  // The tutorial player's operations on the two programs
  // (tutorial_program_ops.h); the statement panel follows.
  bool TutorialProgramStep(const AnsiString& step, const AnsiString& argument);
  bool TakeTeacherProgram();
  // The edited track line turned about its pin (its box centre without
  // one) by the angle in degrees.
  void RotateTrackLine(double angle);
  // A double click on a 人物动作 or 人物表情 naming an action or expression:
  // played by the picker's preview on the material of the 调出素材 above.
  void PreviewMotionStatement();
  // The developer menu TestMenu (a right press on the toolbar while the
  // developer marker file is there).
  QMenu* TestMenu() const { return testMenu_; }

  // --- Demos, folder packages and the help show
  // (program_graph_window_demos.cpp) ------------------------------------------
  QToolButton* SB_Demo() const { return sbDemo_; }
  QTimer* Timer_Play() const { return timerPlay_; }
  // "教学示例与教学短视频": the demo list under the button; its choice opens
  // a package file (after the save question), watches a demonstration
  // read-only or opens one for editing.
  void SB_DemoClick();
  // The file panel's "文件夹压缩打包": the current folder into a .gpk.
  void N1Click();
  // "共享文件夹，供其他电脑下载文件": the folder shown now shared on the
  // network, or (after a question) no longer; the server also stops when
  // the window closes.
  void SpeedButton38Click();
  TFolderShare& FolderShare() { return folderShare_; }
  // "从手机上传文件(右键到暂存文件夹)": files from a phone into the current
  // folder (toStage: the temporary material folder is visited first,
  // without messages).
  void SpeedButton17Click(bool toStage);
  // Files from a phone into the current folder through the upload dialog
  // the upload row shows the code of (one server on the phone port), with
  // its video tools: the panel lists again selecting the last file
  // received, then the answer 6 cuts that video ("视频剪辑") and 7 extracts
  // its sound ("提取声音").
  void ReceiveFromPhoneHere();
  // The folder the file panel shows (the work folder until it shows one).
  AnsiString CurrentFolder() const;
  // The start screen's help show: its names loaded once, the background
  // and the looping start sound on this window's runtime; then each call
  // runs one help program not shown yet in this cycle, background kept.
  void LoadHelpShow(const AnsiString& background, const AnsiString& sound);
  void PlayRandomHelpProgram();

  // --- Run debugging aids (program_graph_window_debug.cpp) ----------------
  QPlainTextEdit* PnInfo() const { return pnInfo_; }
  QTimer* Timer_Info() const { return timerInfo_; }
  QDialog* DebugWindow() const { return debugWindow_; }
  // "调试信息(&E)": the debug panel filled and shown at the paper's bottom
  // left, refreshed every second while it shows (Esc hides it).
  void E1Click();
  // 窄屏显示 185, 宽屏显示 the paper's width.
  void SetDebugPanelWidth(int width);
  // The debug window, made on first use, with the text when one is given.
  void ShowDebugWindow(const AnsiString& text);
  // While tracing: the interpreter's debug text and the runtime's trace.
  void UpdateDebugWindow(bool fromRequest);
  // The highlight timer's tick: the interpreter's key wait updates the
  // debug window, its 调试信息 statement opens it with tracing on; else the
  // row of the statement being played is marked.
  void Timer_show_pro_idxTimer();

  // --- Tutorials written from the program
  // (program_graph_window_tutorials.cpp) -------------------------------------
  // What the tutorial generators read: the statements shown, the catalogue,
  // the program's 题目, file name and saved text.
  TTutorialSource TutorialSource() const;
  // The steps of a tutorial for the program (last < 0: the whole program),
  // and the lesson script titled `title` (tutorial_script.h).
  void GenerateTutorial(TStringList& target, const AnsiString& title, int last, int first) const;
  void GenerateLessonScript(const AnsiString& title, TStringList& target) const;
  // The edit menu's generators: "自动生成电脑版语音教程" (the whole
  // program), "自动生成选择行教程" (the selected statements; "没有选择行?"
  // without a selection) and "自动生成手机版语音教程" (the lesson script);
  // the steps go to the tutorial editor (BlockEditorDialogs).
  enum class TTutorialKind { WholeProgram, SelectedRows, Lesson };
  void WriteTutorialSteps(TTutorialKind kind);

  // --- The new-program wizard (program_graph_window_wizard.cpp) -----------
  // "新建" in video creation: the dialog "新建文件" proposes a name in the
  // current folder and starts from the file panel's selected sound or
  // lyrics; 确定 builds and saves the first statements
  // (new_program_builder.h), 导入 copies a program under the new name and
  // opens it, "创建一个人物素材" closes the editor for the main window's
  // person maker.  Cancelling changes nothing.
  void NewProgramWizard();
  // The dialog, made on first use.
  Tdlg_program_graph_new& NewProgramDialog();
  // The file panel's opening of a template (.gmd): after the save question
  // it is unpacked into its own folder and opened (program_templates.h),
  // a lead actor may be replaced and its videos get their frames.  It never
  // starts by itself: the hint says to press play.
  void OpenTemplateFile(const AnsiString& file);

  // Opens the edit menu at the screen point + (2, 2).
  void OpenEditMenu(const QPoint& globalPos);
  // "关闭本窗口": the program goes to the autosave file, the window hides.
  void CloseEditor();

  // The file buttons "新建", "打开文件", "保存文件" and "另存为": each asks
  // the model's file command; a replaced program stops a run that is going
  // on, leaves the teacher view and empties the statement panel.
  void SBNewClick();
  void SB_OpenClick();
  void SB_SaveClick();
  void SB_SaveAsClick();
  // "打开文件所在文件夹(&F)": the program's folder in the file browser;
  // "文件没有保存" for an untitled program.
  void I_OpenDirClick();

  // --- Ready-made statements, speakers and roles, the command box
  // (program_graph_window_insertions.cpp, chat_box.cpp) --------------------
  // The name of the file panel's selected file (empty when none or when a
  // folder row is selected).
  AnsiString SelectedFileName() const;
  TChatBox& ChatBox() const { return *chatBox_; }
  QToolButton* SB_Chat() const { return sbChat_; }
  QMenu* Word_Menu() const { return wordMenu_; }
  QMenu* SC_Menu() const { return scMenu_; }
  QMenu* say_Menu() const { return sayMenu_; }
  QMenu* Chg_SC_Menu() const { return chgScMenu_; }
  QMenu* VoiceNameMenu() const { return voiceNameMenu_; }
  QMenu* VoiceSpeedMenu() const { return voiceSpeedMenu_; }
  // The role replacements' choices, through the installed questions when
  // there are some, else the pickers: a role of the program and the
  // material replacing it ("角色替换", Tdlg_Chg_SC beside SB_Cgh_SC, its
  // materials listed again only for another folder); the role an outside
  // material replaces (Tdlg_replace_sc); the lead actor replaced
  // (Tdlg_replace_actor).  False or empty when cancelled.
  bool ChooseRoleAndMaterial(const TStringList& roles, AnsiString& role, AnsiString& material);
  AnsiString ChooseRoleToReplace(const TStringList& roles);
  AnsiString ChooseLeadActor(const TStringList& actors);
  // The speaker chosen for "人物(&P)" and "设置说话人": empty when cancelled
  // or none; the window's own choice is the speaker chooser at the pointer.
  AnsiString ChosenSpeaker();
  // "字幕设置(&S)" and "封面设置(&F)": the cached run frames are forgotten,
  // the setting is selected or inserted.
  void S7Click();
  void F2Click();
  // "设置说话人": a speaker chosen among the person materials, then the
  // speaker of every statement of the program.
  void N24Click();
  // "所选素材作为绘画人(&P)".
  void P3Click();
  // The role menu's items and the voice and speed menus.
  void BuildCommonRoleMenu();
  void BuildVoiceNameMenu();
  void BuildVoiceSpeedMenu();
  void A5Click();
  // "外部素材替换(&B)": a material file copied into the file panel's folder
  // takes the place of a role.
  void ReplaceRoleFromFile();
  void ReplaceLeadActor(bool showMessage);
  // A file given to the editor (dropped on the canvas, the first file of a
  // paste, taken in by the file panel): the statement it stands for, or the
  // selected statement's editor; a text file offers the 说话/字幕 menu.
  void DropFiles(const AnsiString& path);
  // "导入剧本文件": a text file's lines appended as speech.
  void SB_InClick();
  // "编辑说话文字或歌词字幕": the program's words in the text dialog
  // ("文字编辑", with the choice 说话/字幕), written back on OK.
  void N15Click();
  using TWordsEdit = hlxk::TWordsEdit;
  // The person materials of the user resource folder, then of the work
  // folder (file names).
  TStringList PersonMaterialFiles() const;

  // --- Work-folder services, files dropped on the canvas, the new cartoon
  // figure and the screen grab (program_graph_window_work_folder.cpp) ------
  QTimer* Timer_Pvw() const { return timerPvw_; }
  QMenu* New_SC_Menu() const { return newScMenu_; }
  // The file preview ends: the paper shows its page again.
  void Timer_PvwTimer();
  // A picture, material or video of the file panel previewed in the paper's
  // top-left corner until Timer_Pvw fires (5 s after the last preview).
  void PreviewFileOnPaper(const AnsiString& path);
  // A file panel row of a text (edited with its sound) or a motion-track or
  // expression file (a long track offered for splitting and not opened, a
  // short one opened on the figure of the selected statement by the main
  // window's motion editing); false for other kinds.
  bool OpenWorkFolderFile(const AnsiString& path);
  // The text file (soundFile: the text file of that sound) in the text
  // dialog; after OK the panel lists again with the text file selected.
  void EditTextFile(const AnsiString& path, bool soundFile);
  // "文本文件(&C)": a new text file in the panel's folder, edited.
  void NewTextFile();
  // A file dropped on the program canvas at (x, y): from the file panel it
  // goes to the statement under the pointer (DropFiles); from outside it is
  // first copied into the panel's folder, and only while the panel shows.
  void DropFileOnCanvas(const AnsiString& path, bool fromPanel, int x, int y);
  // "动漫人物(&A)": a cartoon figure made by the face builder into the
  // panel's folder and, when the user wants, its statements run.
  void P_cartonClick();
  // "抓屏获取图片或视频".
  void SB_Copy_MP4Click();

  // --- Actions, expressions and the drawing hand
  // (program_graph_window_motion_menus.cpp) ---------------------------------
  QMenu* Act_Menu() const { return actMenu_; }
  QMenu* Draw_Hand_Menu() const { return drawHandMenu_; }
  // "插入/编辑人物动作表情" (and the statement button SB_Act): on a person
  // statement Act_Menu ("插入(&A)", "编辑(&E)") pops up, otherwise a
  // "动作表情" is inserted at once.
  void SpeedButton33Click();
  // "编辑(&E)": the selected statement's action, else expression, for editing.
  void N23Click();
  // The action (when real), else the expression, opened in the main window:
  // its file in the file panel's folder (made from the built-in text when
  // missing), the temporary folder emptied, the program autosaved and the
  // editor closed, then the main window lays it out on the speaker.
  void EditActionOrExpression(const AnsiString& speaker, const AnsiString& action, const AnsiString& expression);
  AnsiString SpeakerOfSelected() const;
  // The picker list's "编辑动作(&E)" / "编辑表情(&E)": the selected entry's
  // text laid out in the main window on the selected statement's figure.
  void Edit_act_expClick();
  // The drawing hand's pen 0 … 4 (false when it is the pen already).
  bool SetDrawingPen(int n);
  // "突出绘画线(&L)": the drawing lines emphasised or not.
  void M_Draw_LineClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The model's view (program_graph_window.cpp).
  void ShowCanvas(const platform::TBitmap& canvas) override;
  void ShowTeacher(const platform::TBitmap& teacher) override;
  void CaptionChanged() override;
  void BlockColumnMoved(bool left) override;
  void ShowHint(const AnsiString& text) override;
  void ShowFloatMessage(const AnsiString& text) override;
  void Trace(std::string_view keyword, std::string_view text) override;
  std::optional<TPoint> PlaceOffset(const AnsiString& element, const AnsiString& target,
                                    const AnsiString& place) override;
  std::optional<int> SoundSeconds(const AnsiString& path) override;
  std::optional<AnsiString> RandomDefaultAction() override;
  void DesignChanged() override;
  void ParamWritten(const AnsiString& line) override;
  void PlayAfterOpen() override;
  void ReleaseMediaFiles() override;
  void ShowFileInPanel(const AnsiString& folder, const AnsiString& file) override;
  // The design sync's and the track-line editor's window.
  void InvalidateFrameCache(int statement) override;
  void UpdateBoundMoveOffsets(const AnsiString& material, int x, int y) override;
  void StatementPanelChanged() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The picker panel's owner.
  void WritePickedText(const AnsiString& editor, const AnsiString& text) override;
  void StartPickedDesignPreview() override;
  void PickedActionDefaultsApplied() override;
  void MakePickerItem(const AnsiString& kind) override;
  void EditPickerItem(const AnsiString& kind, const AnsiString& item) override;
  void EditPickerListItem() override;
  QRect PickerArea() const override;
  void FocusCanvasAfterPicker() override;
  void PickerPreviewShown() override;
  // The quick property panels' owner.
  void QuickPanelLineChanged() override;
  void StartQuickDesignPreview() override;
  void PlayQuickStatement() override;
  void QuickTrackCommand(int command, int step) override;
  void ReplaceAllSpeakers() override;
  // The file operations' owner.
  void ReleasePlayersForFiles() override;
  AnsiString OpenProgramPath() override;
  void OpenProgramRenamed(const AnsiString& newPath) override;
  bool PutFilesOnClipboard(const TStringList& files) override;
  TStringList ClipboardFilesToPaste() override;
  AnsiString ClipboardTextToPaste() override;
  AnsiString SaveClipboardPictureIn(const AnsiString& folder) override;
  int AskCopyOrMove(const AnsiString& text) override;
  // The video projects' owner.
  int AskKeepDestination(const AnsiString& text) override;
  TMoveClashAnswer AskOverwrite(const AnsiString& text) override;
  AnsiString ChooseMoveFolder(const AnsiString& start) override;
  AnsiString MoveDestination() override;
  void RememberMoveDestination(const AnsiString& folder) override;
  // The run started or ended: the play and stop buttons swap, the run and
  // countdown timers go or stop.
  void RunningChanged(bool running) override;
  // The window's own recording ended (observed only while it runs).
  void RecordingFinished(const TRecordingResult& result) override;
  void SegmentTimesReached(const TStringList& times) override;
  // The statement panel's owner (with ShowPickerCommands).
  void StatementLayoutShown(const TPanelLayout& layout) override;
  void PickerEditorEntered(const AnsiString& kind, const AnsiString& text) override;
  // The tutor's panel.
  bool SetTutorPanelEditor(int n, const AnsiString& text) override;
  void BuildTutorPanel() override;
  // The work folder follows the panel's folder; the pick lists read from it
  // start afresh.
  void CurrentFolderChanged(const AnsiString& folder) override;
  // The folder share's errors, over the bottom panel.
  void FolderShareError(const AnsiString& message) override;
  // The debug aids watch the runs too: the statement being played is
  // highlighted while a run goes, the debug window updated after it.
  class TDebugRunWatch : public TRunStateObserver {
   public:
    explicit TDebugRunWatch(Tdlg_program_graph& window) : window_(window) {}
    void RunningChanged(bool running) override;

   private:
    Tdlg_program_graph& window_;
  };

  void ApplyFrame(const TEditorFrame& frame);
  TEditorFrameInput FrameInput() const;
  // The frame of the sizing, after the main window made room for it.
  TEditorFrame FrameBesidePaper(bool maximised);
  void BuildEditMenu();
  void UpdateEditMenu();
  void PlayProgram(bool skipPackModules, bool timedOnly, bool cacheFrames = false);
  void BuildFloatingPanels();
  void BuildInPlaceEditor();
  void BuildPackFields();
  void PlaceInPlaceEditor();
  void UpdateCaption();
  void ProgramReplaced();
  void BuildRunMenus(QWidget* top, TFlowLayout* row);
  void AddGeneratorMenuItems();
  void ShowGeneratedProgram(bool python);
  void BuildMoreCommands(QWidget* top, TFlowLayout* topRow, QBoxLayout* middle);
  void BuildStatementTools(QWidget* top, TFlowLayout* topRow, QBoxLayout* outer);
  void ApplyDropResult(const TProgramGraphModel::TDropResult& result);
  void UpdateMoreEditMenu();
  void BuildPickerAndQuickPanels();
  void BuildDemoCommands(QWidget* top, TFlowLayout* topRow);
  void BuildSharingCommands();
  void BuildFilePanelCommands();
  void BuildFileOperationCommands();
  void BuildMediaCommands();
  // A media command: on the row under the list's cursor, not in demo mode
  // nor while another converts, its progress on PBar in PnBar, the folder
  // listed again afterwards.
  std::function<void()> MediaCommand(std::function<void()> slot);
  // The slicing and transcode panels, hidden until their commands.
  void BuildMediaPanels();
  // One of the small media panels shown across the file panel at `top`,
  // the other one hidden.
  void ShowMediaPanel(QWidget* panel, int top);
  void BuildNameEditors();
  void BuildFolderCommands();
  // A tool button at the end of the file panel's tool row.
  QToolButton* AddFilePanelTool(const char* name, const char* text, const AnsiString& hint,
                                std::function<void()> clicked);
  bool CanPasteHere() const;
  void UpdatePhoneRow();
  void StopPhoneRow();
  // The phone-upload dialog "从手机读文件", made on first use.
  Tdlg_read_sj& PhoneUploadDialog();
  void OpenFolderRow(const AnsiString& folder);
  void OpenInMainWindow(const AnsiString& path, int docKind, bool newDocument);
  void BuildDebugAids(QWidget* top, TFlowLayout* topRow);
  void BuildWorkFolderServices();
  // A file menu item: nothing in demo mode; the panel's selection taken
  // from the list first, its rows shown again afterwards.
  QAction* AddFileMenuItem(const AnsiString& caption, const char* name, std::function<void()> slot);
  // A file command on the row under the list's cursor, the rows shown
  // again afterwards; nothing in demo mode.
  void RunFileCommand(const std::function<void()>& slot);
  void StartFileDrag();
  void BuildTutorialCommands();
  void BuildLeftStrip(TFlowLayout* topRow, QBoxLayout* middle);
  void BuildProjectCommands();
  void BuildMotionMenus(QWidget* top, TFlowLayout* topRow);

  TBlockEditorHosts hosts_;
  QWidget* caption_ = nullptr;
  QToolButton* sbMax_ = nullptr;
  QToolButton* sbWin_ = nullptr;
  QToolButton* sbAutoHide_ = nullptr;
  QWidget* teacherStrip_ = nullptr;
  QWidget* pnl_ = nullptr;
  QLabel* labX_ = nullptr;
  QLabel* labY_ = nullptr;
  QWidget* pnBar_ = nullptr;
  QProgressBar* pBar_ = nullptr;
  QProgressBar* pBarB_ = nullptr;
  bool teacherClickArmed_ = false;
  std::unique_ptr<TBarProgress> recordProgress_;  // PBar in PnBar
  TBlockPaper* paper_ = nullptr;
  QWidget* pnB_ = nullptr;
  TTransparentPanel* overlay_ = nullptr;
  QLabel* hint_ = nullptr;
  QMenu* popupMenu1_ = nullptr;
  QTimer* timerHint_ = nullptr;
  QTimer* timerAutoHide_ = nullptr;
  QToolButton* sbPlay_ = nullptr;
  QToolButton* sbStop_ = nullptr;
  QTimer* timerRun_ = nullptr;  // turns the run's statements, one frame a turn
  QTimer* timerSecond_ = nullptr;  // the countdown's seconds
  TStatementPanelView* panelView_ = nullptr;
  QWidget* pnPack_ = nullptr;
  QWidget* pnBreak_ = nullptr;
  QToolButton* bnPaste_ = nullptr;
  QToolButton* bnPack_ = nullptr;
  QToolButton* bnFold_ = nullptr;
  QToolButton* sbP_ = nullptr;         // 分段
  QToolButton* sbPDel_ = nullptr;      // 分段临时删除
  QToolButton* sbPRestore_ = nullptr;  // 分段恢复
  QMenu* copyMenu_ = nullptr;          // Copy_Menu of a segment head
  QMenu* teacherMenu_ = nullptr;       // LLMenu of the teacher strip
  QAction* copyOne_ = nullptr;
  QAction* clearHold_ = nullptr;
  QAction* openFolder_ = nullptr;
  QToolButton* sbEye1_ = nullptr;  // 设计时显示
  QToolButton* sbEye0_ = nullptr;  // 设计时隐藏
  QToolButton* sbAct_ = nullptr;   // 插入人物动作表情
  QMenu* delMenu_ = nullptr;
  QAction* delPart_ = nullptr;
  QWidget* pnPackPara_ = nullptr;
  QLineEdit* packFields_[3] = {};
  bool packFilling_ = false;
  QLineEdit* edd_ = nullptr;
  QWidget* pnEdd_ = nullptr;
  QAction* pack_ = nullptr;
  QAction* savePack_ = nullptr;
  QAction* debugPack_ = nullptr;
  QPoint dragFrom_;
  bool captionPressed_ = false;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* cut_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
  QAction* tempDelete_ = nullptr;
  QAction* expandAll_ = nullptr;
  QToolButton* bnRun_ = nullptr;
  QToolButton* sbC_ = nullptr;
  QMenu* runMenu_ = nullptr;
  QMenu* languageMenu_ = nullptr;
  QAction* runPart_ = nullptr;
  QTimer* timerRunLayout_ = nullptr;
  QTimer* timerMp4Play_ = nullptr;  // Timer_MP4_play
  TStatementVideoPreview videoPreview_;
  TFrameSequencePreview framePreview_;
  QDialog* generatedView_ = nullptr;
  QPlainTextEdit* generatedText_ = nullptr;
  QMenu* pasteTxtMenu_ = nullptr;
  QMenu* trackMenu_ = nullptr;
  QMenu* historyMenu_ = nullptr;
  QMenu* rubbishMenu_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* pickerMenu_ = nullptr;
  QAction* mergeMoves_ = nullptr;
  QAction* eraser_ = nullptr;
  QAction* teachEdit_ = nullptr;
  QAction* speechToFile_ = nullptr;
  QToolButton* sbMainWin_ = nullptr;
  QToolButton* sbLeft_ = nullptr;
  QToolButton* sbRight_ = nullptr;
  QToolButton* sbHintb_ = nullptr;
  QWidget* pnLeft_ = nullptr;
  QListWidget* listFile_ = nullptr;
  TFilePanelModel filePanel_;  // the file panel's rows and folder
  TFilePanelOperations fileOps_{filePanel_};
  TVideoProjects projects_{filePanel_};
  QMenu* scPathMenu_ = nullptr;  // sc_path_menu
  AnsiString movedTo_;           // where projects went, without a main window
  bool videoStartOffered_ = false;
  QWidget* pnFolder_ = nullptr;       // the name panel
  QLineEdit* edTxt_ = nullptr;        // its edit; edTxtTag_ 1, 11 or 2
  int edTxtTag_ = 0;
  AnsiString labNew_;                 // Lab_New: the path whose name is edited
  QLineEdit* listFileEdit_ = nullptr;  // the in-place name editor
  AnsiString listFileEditPath_;
  int listFileEditKind_ = 0;
  bool listFileEditChanged_ = false;
  QTimer* timerListFileEdit_ = nullptr;  // Timer_ListFile_Edit: the long press
  TRowSoundToggle rowSound_;           // the sound row's play and stop
  AnsiString panelProgram_;  // the program last opened from its row (runs on the next)
  QLabel* pnBMessage_ = nullptr;    // a server error over PnB
  QLabel* phoneRowCode_ = nullptr;  // the upload row's QR code
  Tdlg_read_sj* phoneRow_ = nullptr;
  AnsiString phoneRowFolder_;  // the folder the upload row receives into
  Tdlg_search_files* searchFiles_ = nullptr;
  Tdlg_sj_download* phonePictures_ = nullptr;
  QWidget* pnLoop_ = nullptr;
  QSpinBox* edLoop_ = nullptr;
  TMaterialPickerPanel* picker_ = nullptr;
  TQuickPropertyPanels* quickPanels_ = nullptr;
  AnsiString edit1Text_;  // Edit1
  QToolButton* sbDemo_ = nullptr;
  TFlowLayout* filePanelTools_ = nullptr;  // the file panel's tool rows
  QMenu* audioCutMenu_ = nullptr;         // Audio_cut_Menu
  bool mediaBusy_ = false;                // a media tool is converting
  QWidget* pnVoiceCut_ = nullptr;         // Pn_Voice_Cut, the slicing panel
  QSpinBox* cutUpDown_ = nullptr;         // Cut_UpDown: seconds per slice
  QWidget* pnVedioCode_ = nullptr;        // Pn_Vedio_Code, the transcode panel
  QComboBox* cbVedioCode_ = nullptr;      // CB_Vedio_code
  TFolderShare folderShare_;
  QTimer* timerPlay_ = nullptr;  // Timer_Play: the opened package's run
  QPlainTextEdit* pnInfo_ = nullptr;
  QTimer* timerInfo_ = nullptr;
  QTimer* timerShowProIdx_ = nullptr;
  TDebugRunWatch debugRunWatch_{*this};
  QDialog* debugWindow_ = nullptr;
  QPlainTextEdit* debugText_ = nullptr;
  TChatBox* chatBox_ = nullptr;
  QToolButton* sbChat_ = nullptr;
  QMenu* wordMenu_ = nullptr;
  QMenu* scMenu_ = nullptr;
  QMenu* sayMenu_ = nullptr;
  QMenu* chgScMenu_ = nullptr;
  QMenu* voiceNameMenu_ = nullptr;
  QMenu* voiceSpeedMenu_ = nullptr;
  QMenu* commonRoleMenu_ = nullptr;
  QMenu* actMenu_ = nullptr;
  QMenu* drawHandMenu_ = nullptr;
  TCanvasSync sync_{Model, hosts_.paper};
  TTrackLineEditor tracks_{Model, hosts_.paper};
  TTutorialProgramOps tutorialOps_{Model, tracks_};
  QMenu* testMenu_ = nullptr;
  QTimer* timerPvw_ = nullptr;
  QMenu* scMakeMenu_ = nullptr;
  QMenu* bkMakeMenu_ = nullptr;
  QLabel* lab_ = nullptr;
  // TakePaperPoint's state: the statement it takes points for, the two-click
  // toggle, the click before.
  int pickStatement_ = -1;
  bool pickSecond_ = false;
  bool pickHasPoint_ = false;
  QPoint pickPoint_;
  QMenu* newScMenu_ = nullptr;
  QPoint listPress_;
  bool listArmed_ = false;  // a press on a file row may start a drag
  Tdlg_program_graph_new* newDialog_ = nullptr;
  bool TestMenuPress(QObject* watched, QEvent* event);
};

}  // namespace hlxk
