// The main window's state without a window: the open document (its pages,
// paper and files are the document's, see document/document_file.h), the
// working folders, the off-screen pictures the canvas is rendered into, the
// tool mode and colours, and the operations that grow the document and
// render the current page.  The window (editor/ui/main_window.h) owns one
// TForm1, attaches itself as its view (TMainWindowView, main_window_view.h),
// shows PaperBmp on its canvas and routes its menus here, so tests drive
// everything below without a window.  Work for later subsystems goes to
// their services (block_editor_services.h, character_tool_services.h,
// tutorial_services.h, media_services.h, page_services.h).
//
// Methods by file:
//   main_window_model.cpp   creation, start choice, destruction, pages
//   canvas_rendering.cpp    rendering the current page, paper size,
//                           thumbnails and list scrolling
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "document/document_commands.h"
#include "document/document_file.h"
#include "editor/colour_palette.h"
#include "editor/tutorial_player_host.h"
#include "editor/face_editor_host.h"
#include "editor/hand_shapes.h"
#include "editor/suit_preview_host.h"
#include "editor/canvas_tools/canvas_tools.h"
#include "editor/colour_cell_hint.h"
#include "editor/colour_mixer.h"
#include "editor/colour_step_repeat.h"
#include "editor/detail_repair_lens.h"
#include "editor/document_merge.h"
#include "editor/element_panel_commands.h"
#include "editor/block_editor_documents.h"
#include "editor/block_editor_folders.h"
#include "editor/block_editor_paper.h"
#include "foundation/build_number.h"
#include "editor/element_panels.h"
#include "editor/form_timers.h"
#include "editor/layer_menu_commands.h"
#include "editor/main_display.h"
#include "editor/guide_lines.h"
#include "editor/list_scroll.h"
#include "editor/main_window_view.h"
#include "editor/message_panels.h"
#include "editor/motion_preview.h"
#include "editor/notice_pictures.h"
#include "editor/open_document.h"
#include "editor/page_backgrounds.h"
#include "editor/page_pictures.h"
#include "editor/page_playing.h"
#include "editor/picture_import.h"
#include "editor/paper_drawing.h"
#include "editor/paper_frames.h"
#include "editor/program_run_host.h"
#include "editor/selection_panel_state.h"
#include "editor/self_update.h"
#include "editor/side_panels.h"
#include "editor/start_cover.h"
#include "editor/text_properties.h"
#include "editor/tool_modes.h"
#include "editor/lesson_host.h"
#include "editor/web_user.h"
#include "editor/work_folders.h"
#include "editor/workspace_entry.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/input_events.h"
#include "platform/points.h"
#include "platform/string_list.h"

class QIODevice;

namespace hlxk {

class TMainSettings;


class TForm1 : public TDocumentHost,
              public TBlockEditorFolders,
              public TProgramRunHost,
              public TBlockEditorPaper,
              public TBlockEditorDocuments,
              public TWorkFolders,
              public TOpenDocument,
              public TPagePictures,
              public TMainDisplay,
              public TPaperDrawing,
              public TWebUser,
              public TWorkspaceEntry,
              public TLessonHost,
              public TMainWindowViewSource,
              private TColourMixerHost,
              private TPageBackgroundHost,
              private TPictureImportHost,
              private TDocumentMergeHost,
              private TDetailRepairHost,
              private TStartCoverPaper,
              private TPagePlayingPaper,
              private TListScrollHost,
              private TColourStepHost,
              private TLayerMenuHost,
              private TTextPropertyHost,
              public TFaceEditorHost,
              public TSuitPreviewHost,
              public TTutorialPlayerHost,
              private TUpdateCheckAnswer {
 public:
  TForm1();
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // --- Creation, start choice, destruction -------------------------------------------
  // The creation handler's core: defaults, folders (from the settings that
  // the program entry read), recent files, off-screen pictures, palette,
  // the first page with one empty layer, the side file; DocModified false.
  // The paper's two pictures are `made` when they are of the new document's
  // paper size (MakePaperPictures), else made here.
  struct TPaperPictures {
    std::unique_ptr<TBitmap> paper, back;
  };
  void FormCreate(TMainSettings& settings, TPaperPictures made = {});
  // The paper's two pictures (PaperBmp, BackBmp) for a document, white, of
  // its paper size rounded down to even pixels.  They are some megabytes,
  // whose first touch costs a page fault every 4 KB: a window may make them
  // on a thread of their own while it builds its widgets.  Reads only the
  // two sizes given.
  static TPaperPictures MakePaperPictures(int docPaperWidth, int docPaperHeight);
  // Shows the start dialog (or takes the remembered choice) and runs it;
  // the choice.
  int RunStartChoice();
  // The first paint of the window: restores an emergency save when there is
  // one, else runs the start choice unless the program was started for a
  // tutorial: the teach argument opens the lesson window with the tutor's
  // greeting; a pending downloaded tutorial (setting teach_down_file) is
  // opened, and the setting cleared unless it needs a newer program still.
  // True when the start choice ran.
  bool FirstPaint(bool teach_argument, bool tutorial_download_pending);
  // The emergency copy a crash or the last run left, restored (an
  // autosave's copy after the question "上次文件修复"); true when it was.
  // The first paint starts with it; so does a start given a document, which
  // is then not opened.
  bool RestoreLeftWork();
  // Keeps the remembered start choice, closes the side file (deleting an
  // empty one) and frees the pictures.
  void FormDestroy();

  // The application's handler of exceptions that reach the message loop:
  // the message goes to the footer hint, no dialog, the loop goes on.
  static void ShowExceptionInHint(const AnsiString& message);

  // --- Pages ----------------------------------------------------------------------------
  TP* CurrentPage() const override { return Doc.Current(); }
  int AppendNewPage() override;
  void CopyBackgroundTexts(int index);
  void AddPageAndShow() override;
  // Makes the page current and shows it: the paper, the page list and the
  // page's own layer list (rows for its layers only), the panels.
  void ShowPage(int index) override;
  void AddLayerAndShow();
  // Shows a document just loaded or merged: the first page when none is
  // current, its row in the page list, the page painted afresh.
  void ShowLoadedDocument();
  bool IsDocumentEmpty() const override;

  // --- Canvas rendering (canvas_rendering.cpp) -------------------------------------------
  void RenderPage() override;
  // A block program run's page into the current page: an undo snapshot of
  // that page first, then its layers replaced by the run page's text with
  // voice keys, its back colour the run's; the page is rendered.
  void ApplyProgramPage(TP& runPage, int backColour) override;
  // The run context of every program that runs on the paper (block and
  // text runs alike): the paper's press, key and wheel handlers and the
  // stop commands write into it (foundation/run_context.h).
  TRunContext& RunContext() override { return runContext_; }
  // A program's picture on the paper in place of the page: the last frame
  // of a finished text-program run (RunResultShown, until the page is
  // rendered again) or the block editor's video preview.  A press on the
  // paper ends it and does nothing else; true when one was ended.
  bool RunResultShown = false;
  void ShowRunResult(const TBitmap& frame);
  bool EndProgramPreview();
  void RefreshPage() override;
  void InvalidatePageCache() override;
  void DrawPageTo(TBitmap& picture, int page, bool fill, bool paint_flag1, bool paint_flag2,
                  bool frame) override;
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
  void ResizePaper(int width, int height, bool left_aligned);
  void ScrollBox1Resize();
  void UpdateCountLabels();
  void ScrollPageListToCurrent() override;
  void ScrollLayerListToCurrent() override;
  void DrawPageThumb(int row, int page, const TBitmap* picture);
  void DrawCurrentPageThumb(int row, int page);
  // The paper shows the previous page beneath the current one
  // ("上一张图自动垫底比较"); the current page's thumbnail is then drawn
  // from the page alone rather than from the paper (null source).
  bool PaperShowsUnderlay() const;
  const TBitmap* CurrentPageThumbSource() const;
  void DrawPageThumbRow(int row, int page);
  // The page's thumbnail into PageThumbBmp (rendered from the page when its
  // cached thumbnail is stale); false when the page does not exist.
  bool LoadPageThumb(int page);
  void RefreshPageList() override;
  // The page list's picture, drawn now (RefreshPageList also shows it).
  void DrawPageList();
  // While set, the page list draws only the current page's thumbnail (from
  // the paper) and the layer list no thumbnail at all, a blank paper in
  // every other row: the window sets it until its lists first paint, so
  // that opening a document does not render the thumbnails before the
  // window shows at all; EndListThumbsDeferral clears it and draws both
  // lists whole.
  bool ListThumbsDeferred = false;
  void EndListThumbsDeferral();
  // While ListThumbsDeferred is set, a list is not drawn when asked
  // (RefreshPageList, RefreshLayerList, a page shown): it is marked due and
  // drawn as it paints (DrawDueList, called by the list's paint), so that
  // nothing of the lists is drawn before the window first paints.
  bool PageListDue = false, LayerListDue = false;
  void DrawDueList(bool pages);
  // The lists' pictures take the lists' heights (PageListHeight,
  // LayerListHeight), which the window sets as the lists are resized.
  void FitListPictures();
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
  // Page playback (editor/page_playing.h): its stop, which most commands
  // call first, and the footer's "播放".
  void StopPlayback() override { PagePlaying.Stop(); }
  void StartPagePlayback(bool loop) override { PagePlaying.Start(loop); }
  void StopTimedGraphRun() override { Cover.StopTimedGraphRun(); }
  TPagePlaying PagePlaying{*this, *this, *this};
  void PutToolsAway() override;

  // --- Document commands (main_window_document_commands.cpp) ------------------------------
  // The save question "保存文件吗?": kIdYes, kIdNo or kIdCancel (kIdOk when
  // nothing was asked).  A Yes whose save did not happen answers kIdCancel.
  int AskSaveChangesAnswer();
  bool AskSaveChanges() override;
  // After the save question, the file opened by its extension and shown
  // (its first page, the history menus built again); false when the
  // question was cancelled or the file did not open.
  bool OpenDocumentAsked(const AnsiString& path) override;
  // A saved document in the block program's folder empties its frame
  // cache; a ".gm" package is played by the block editor
  // (program_window_operations.cpp).
  void DocumentSaved(const AnsiString& path) override;
  bool OpenOtherKind(std::string_view extension, const AnsiString& path) override;
  // --- Motion tracks (motion_track_save.cpp) --------------------------------------------
  // The scale written as track_bg= when a track is saved (empty: none).
  AnsiString TrackScale;
  // The document save's companion files: a .trk after the track-scale
  // question (Cancel: nothing written, false), a .hap (WriteExpressionFile),
  // the .sc of a document opened from or saved as a material file
  // (ResaveMaterialDocument, no questions but the picture one).
  bool WriteCompanion(std::string_view extension, const AnsiString& path) override;
  // The poses of the pages (from the first page, else from the current one)
  // as a track file: name=, track_bg= when a scale is set, one track= line
  // per page whose first figure gives a pose.  "未发现人物" and nothing
  // written when no page does; a failed write says why.
  bool SaveMotionTrack(const AnsiString& file, bool from_first_page);
  // --- Motions as pages (motion_track_pages.cpp) ---
  // The person whose motion or expressions are made (empty: 标准人).
  AnsiString MotionPersonName;
  // "保存动作(&T)": the track save dialog (the document's name proposed),
  // then SaveMotionTrack from the first page.
  void SaveMotionAs();
  // "打开动作(&N)" / "打开表情(&O)": the open dialog; a file that reads and
  // holds a track (expressions) becomes a new document (after the save
  // question), one page per frame.  A damaged one is refused with a message
  // and the open document stays.  False when nothing opened.
  bool OpenMotionFileAsNewDocument(bool is_motion);
  // The same for a file opened by its extension (the save question asked
  // already): the new document keeps the file's name.
  bool OpenMotionDocument(const AnsiString& path, bool is_motion);
  // The file's text (no file: none) laid out on the figure; false when the
  // file is refused (the user told).
  bool OpenMotionAsPages(const AnsiString& file, const AnsiString& figure, bool is_motion);
  // The motion (expression) text on the figure text (empty: the material
  // MotionPersonName, else 标准人), frame k on page k from page 0 (pages
  // appended); without a motion text the figure alone on the pages.
  // TrackScale becomes the text's track_bg value.  Page 0 current.
  bool LayMotionTextAsPages(const AnsiString& motion, const AnsiString& figure, bool is_motion);
  // The figure text given, else the material MotionPersonName (标准人 when
  // empty), else the built-in standard bodies.
  AnsiString MotionPersonText(const AnsiString& figure) const;
  // The frames alone, the number laid out (no rendering).
  int LayMotionFrames(const AnsiString& motion, const AnsiString& figure, bool is_motion);
  // "人物动作(&R)": a new motion document with the person on its first page.
  void MakePersonMotion(const AnsiString& figure);
  void R11Click();
  // The motion file's text after the checks, empty (the user told) when it
  // cannot be read or holds no track (expression).
  AnsiString ReadMotionFile(const AnsiString& file, bool is_motion);
  // --- end of motion tracks ---------------------------------------------------------------
  // --- Expression files, head-part and suit documents (person_documents.cpp) --------------
  // The expression of each page (its first figure's) as an expression file:
  // name= the file's name, one face= line per page.  "未发现人物表情" and
  // nothing written when no page has one; a failed write says why.  True
  // when written (the document then counts as saved).
  bool WriteExpressionFile(const AnsiString& path);
  // 保存表情 (N5): the file asked for, proposed with the document's name.
  void N5Click();
  // A new expression document of the selected person: four pages, the
  // mouth shapes 0 to 3, in expression editing (EditMode 3).  "未发现人物"
  // and nothing changed without a selected person.
  void NewExpressionFile();
  // 人物表情 (N198, File, New): the whole current page selected first when
  // nothing is, then NewExpressionFile.
  void N198Click();
  // The head-part template documents of File, New, 人物头部 (tag 7 the
  // grown-up hair, 17 the child's hair, 8 face, 2 brows, 4 eyes, 5 nose,
  // 6 mouth, 10 ears): one page of suit style 200 + tag (EditMode 4).
  void NewHeadPartDocument(int tag);
  // The facing angle (0 front, -30 … -150 one side, 180 back, 30 … 150 the
  // other) of the page last chosen in the page list: the suit preview and
  // the body choice read it.
  int CurOrientation = 0;
  // The float message "第<n>页与本页方向重复" naming the first other page
  // of the current page's suit style and facing angle; false (nothing
  // shown) without one.
  bool WarnRepeatedDirection();
  // 人物套装-男装 / 女装 (N132 "suit_boy", D15 "suit_girl"): the built-in
  // suit's parts on pages from the first.
  void NewSuitDocument(const AnsiString& name);
  // 作为裙子 (I_suit_As, page popup): the current page's suit style cycles
  // (none to skirt "10", "10" and trousers top "30" in turn, "0" and "100",
  // "14" and "18"; other styles stay); a skirt page gets its positioning
  // block.
  void I_suit_AsClick();
  // The caption 作为裙子 shows under for the current page's suit style
  // ("10" 作为裤头, "30" 作为裙子, "100" 作为短衣, "0" 作为长衣, "18" 作为左脚,
  // "14" 作为右脚; another style below 1000 keeps 作为裙子), or 作为裙子 on a
  // page without one while some page of the document has one; empty: the
  // item is hidden (also without a current page).
  AnsiString SuitItemCaption();
  // 脱下套装 (P9, replace_unit_Menu): the clothes of the selected person
  // (joints 0, 6, 7, 8, 10, 16, 17, 18, an empty line for a bone without
  // clothes) written as a suit material file, then opened when asked; the
  // file written (empty when cancelled or not written).
  AnsiString P9Click();
  // --- end of expression files, head-part and suit documents --------------------------------
  // --- Hand and foot motion files (suit_motion_files.cpp) -------------------------------------
  // 新建手部动作文件 / 新建脚部动作文件 (SpeedButton94 / 95): after the save
  // question a motion document of two pages, the selected person's hands
  // (joints 4 and 8, styles 1100 and 1101) or feet (14 and 18, 1200 and
  // 1201) fitted to the paper; the person is the suit preview's body.
  // "未发现人物" and nothing changed without a selected person.
  void NewMotionFile(bool feet);
  void SpeedButton94Click() { NewMotionFile(false); }
  void SpeedButton95Click() { NewMotionFile(true); }
  // The motion file asked for (empty when cancelled).
  AnsiString AskMotionFile();
  // 编辑手脚动作文件 (SpeedButton96): the file opened as the document (after
  // the save question), edited as a motion document.  A file without
  // styled groups is refused with a message.
  bool EditMotionFile(const AnsiString& path);
  void SpeedButton96Click() { EditMotionFile(AskMotionFile()); }
  // 加载手脚动作文件 (SpeedButton97): the file's frames (each its SC_speed
  // times) from the current page on, pages appended as copies of the page
  // before, each frame worn by the groups named like the selected one; one
  // whole-document undo step.  The pages a frame was worn on; a file
  // without styled groups is refused and nothing changes.
  int LoadMotionFile(const AnsiString& path);
  void SpeedButton97Click() { LoadMotionFile(AskMotionFile()); }
  // --- end of hand and foot motion files ------------------------------------------------------
  // --- Tracing actions from a video (video_tracing.cpp) ---------------------------------------
  // The frames listed in place of the layers (TracingFolder the video's
  // frame folder, empty while none is listed), sorted; the frame chosen (-1
  // none); the horizontal place of a narrow frame in its box (N_Act_Align's
  // Tag: 0 left, 1 centre, 2 right).
  TStringList TracingFrameList;
  int TraceFrameIndex = -1, TracingAlign = 1;
  // P13 "播放(&P)": the frames shown in the chosen frame's slot, one per tick.
  TFormTimer Timer_act_jpg = TFormTimer::Repeating(100);
  bool TracingFramesListed() const;
  // "临摹视频动作" (N_Open_act_Jpg): the video asked for (the last one
  // proposed), then OpenVideoTracing.
  void N_Open_act_JpgClick();
  // The video's frames extracted once into its cache folder (a folder
  // holding frames is used as it is), its settings read, then a new person
  // motion document (after the save question) with the frames listed; the
  // motion drawn before (the video's name with .hl) opened.  A video that
  // gives no frame is refused with ffmpeg's log and nothing changes.
  bool OpenVideoTracing(const AnsiString& video) override;
  static bool HasTracingFrames(const AnsiString& folder);
  // The folder's frames listed from the top (every second one while
  // halved, TracingHalve); an empty folder leaves the layers listed.
  void LoadTracingFrames(const AnsiString& folder);
  // The frames in view drawn into the layer list (each frame's thumbnail
  // kept beside it as a .bmp), the chosen one framed red, numbered from 1.
  void PaintTracingFrames();
  void DrawTracingFrames();  // into the list's picture only
  bool DrawTracingFrame(int i, int y);
  void DeleteTracingCompanions();
  // A press on the list: the frame under it chosen (the playing stops).
  void PickTracingFrame(int y);
  // The double click: the chosen frame under the current page.
  bool PutTracingFrameUnderPage();
  // 居左 / 居中 / 居右 (0, 1, 2): the thumbnails made again.
  void SetTracingAlign(int align);
  // 截取: the frames before tens-of-frames `begin` (from 1) and from
  // `end` x 10 on (end 0: none) taken out of the list.
  void CutTracingFrames(int begin, int end);
  // 删除上面的 / 删除下面的: the frames before or after the chosen one
  // (Can…: a frame is chosen and there are frames on that side).
  bool CanDeleteTracingFramesAround(bool before) const;
  void DeleteTracingFramesAround(bool before);
  // 清除图片: the current page's underlay removed (Has…: it has one).
  bool HasTracingPicture() const;
  void ClearTracingPicture();
  void PlayTracingFrames();
  void Timer_act_jpgTimer();
  // 关闭临摹图: the layers listed again.
  void CloseTracingFrames();
  // --- end of tracing actions from a video -------------------------------------------------------
  // The close question; false keeps the window open.
  bool FormCloseQuery();
  void ResetDocument();
  void NewDocument() override;
  void SB_NewClick();
  void N134Click();
  void New_PageClick();
  void Y2Click();
  void B14Click();
  void NL1Click();
  void N1Click();
  void NE1Click();
  // Whether the page `other` has groups in the current layer's place, so
  // that N1Click (other: the page before) or NE1Click (after) adds some.
  bool LayerToCopyFrom(int other);
  // New dialogue documents: spoken by speech synthesis (T4Click) or from a
  // sound file (V7Click); false when nothing became the document sound.
  bool T4Click();
  bool V7Click();
  void N_inFileClick();
  bool ImportFile(const AnsiString& path) override;
  void BuildHistoryMenus() override;
  void HistoryMenuClick(const AnsiString& caption, int tag);
  void AddToMenuClick(const AnsiString& caption, int tag);
  void PageSetClick() { PageSetup(false, true); }
  bool PageSetup(bool clear_sound, bool show_fps);
  void SetDocumentSound(const AnsiString& path) override;
  bool R3Click();
  bool U4Click();
  AnsiString DefaultFileName() override;
  // Save As starts in the folder of the list panel's first document and
  // lists that folder again after saving into it (PageServices).
  AnsiString SaveAsFolder() override;
  void DocumentSavedAs(const AnsiString& path) override;
  TRectD DocumentBounds();
  // Files dropped on the window, each by OpenDroppedFile; folders are
  // skipped.
  void DropFiles(const std::vector<AnsiString>& paths);
  // One dropped file by its extension (ASCII case ignored): mp4 and avi
  // play in the video player, pictures are placed on the page, hl and sc
  // open after the save question, wav, mp3 and m4a go to the sound
  // clipper; anything else does nothing.
  void OpenDroppedFile(const AnsiString& path);
  // The list dialog of the document commands (finding backups).
  int ChooseFromList(const AnsiString& caption, const std::vector<AnsiString>& items,
                     int selected) override;
  // "故障时紧急保存(&Z)", "上次文件修复(&K)", "寻找自动备份文件(&O)" (true when a
  // backup replaced the document), "打开文件夹".
  void N_UrgertClick();
  void Z2Click();
  bool O4Click();
  void N255Click();
  // The face drawing dialog on a group text; whether it was confirmed
  // (text: the dialog's group text).
  bool OpenFaceEditor(const AnsiString& name, AnsiString& text, int flag);
  // A document file replaces the pages: the grouped page list goes off;
  // once opened the page and layer lists start at their tops.
  void DocumentReading() override;
  void DocumentOpened() override;
  // The undo action "撤消" (Ctrl+Z) and the redo action "还原" (Ctrl+Alt+Z)
  // in their ordinary mode: the newest snapshot once, else the current
  // layer's history.  CanUndo / CanRedo enable them.
  void UndoExecute();
  void ReUnDoExecute();
  bool CanUndo() const;
  bool CanRedo() const;
  // The sound length kept for matching the page count to the sound.
  double SoundSeconds = 0;

  AnsiString LastMaterialName;
  // The speech pause of the page dialog, kept for the whole run.
  bool SpeechPauseOn = false;
  int SpeechSyncTune = 0;
  // The entries of the menus "历史文件(&H)", "合并文件(&L)" and "加到其他文件(&E)".
  std::vector<THistoryMenuItem> HistoryItems, MergeItems, AddToItems;

  // ============================ fields =======================================
  TDocument Doc{this};
  TMainSettings* Settings = nullptr;
  // The window's services (the headless view until the window attaches
  // itself); SetView(nullptr) puts the headless view back.  The caller
  // keeps the view alive while it is attached.
  TMainWindowView& View() const override { return *view_; }
  void SetView(TMainWindowView* view) { view_ = view != nullptr ? view : &headlessView_; }

  // Folders (model paths without a trailing separator).
  AnsiString ExeDir, WorkDir, BackupDir, TempDir, ProTempDir, PlayDir, Mp4TempDir, ProjMovePath;
  // "挂起": the selection pinned (with its centre, size and the paper's
  // centre before its text) and deleted; false without a selection.
  bool SB_HangClick();
  // A click on the pinned strip's thumbnail `index` (its place in
  // list.txt): the element into the hand for one placement.
  bool PickFromHangShelf(int index);
  // The frame folder of the video traced now (its copy_from.ini keeps the
  // underlay's settings); empty while none is traced (OpenTracingFolder).
  AnsiString TracingFolder;

  // Off-screen pictures.
  std::unique_ptr<TBitmap> PaperBmp, BackBmp, UnderlayBmp, PageThumbBmp, LayerThumbBmp,
      PageListBmp, LayerListBmp, ColorBoxBmp, ReplaceCursorBmp;

  // The paper widget and its scroll box (client size).
  int PaperWidth = 0, PaperHeight = 0, PaperLeft = 4, PaperTop = 2;
  int ScrollClientWidth = 0, ScrollClientHeight = 0;
  int HScrollRange = 0, VScrollRange = 0;
  bool PageListVisible = true;
  int PageListWidth = 190, PageListHeight = 600;
  int LayerListWidth = 190, LayerListHeight = 600;

  // Editor state.  The tool mode (editor/tool_modes.h) arms the tool of
  // the paper that CanvasTools holds for it.
  int ToolMode = kToolSelect;
  TCanvasTools CanvasTools;
  // Arms the drawing tool of a shape kind (TShapeKind; the spray's own
  // mode for kToolSpray).
  void ArmShapeKind(int kind);
  // The kind the armed drawing tool draws.
  int ArmedShapeKind() const;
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
  AnsiString BuildNo = kProgramBuildNumber;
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
  int FlashMode = 0;
  TRect HoverMark;
  bool HoverMarkShown = false;
  int HoverMarkLayer = -1, HoverMarkGroup = -1;
  bool GridShown = false;
  int GridWidth = 10, GridHeight = 10;
  int PageListTop = 2, PageThumbLeft = 20, PageThumbWidth = 100, PageRowHeight = 100;
  int PageThumbHeight = 120;
  int LayerListTop = 2, LayerThumbLeft = 20, LayerThumbWidth = 100, LayerThumbHeight = 120;
  // The paper's size when a block workspace was entered, given back when
  // the workspace is left (RestorePaperSize); 0 while none was entered.
  int SavedPaperWidth = 0, SavedPaperHeight = 0;
  int TutorMarginWidth = 0, TutorMarginTop = 0;
  // Menu switches read by the renderer.
  bool N_CmpLast = false;        // "上一张图自动垫底比较(&J)"
  bool N_Layer = false;          // "只显示当前编辑图层(&L)"
  bool M_locateline_hide = false;  // "隐藏定位线(&I)"
  // Texts of the count labels Lab_Papers and Lab_Layers.
  AnsiString Lab_Papers, Lab_Layers;
  AnsiString Caption;
  // The mouse position on the paper (colour-replace cursor).
  int MouseX = 0, MouseY = 0;

  // --- Canvas mouse tools, drawing tool buttons, canvas editing -------------------------
  // (canvas_mouse_tools*.cpp, drawing_tools*.cpp, canvas_editing*.cpp)
  // SB_As_Back (at AsBackAt, paper-area coordinates) after a pasted
  // picture, and SB_Create_Mov.
  bool AsBackShown = false, CreateMovShown = false;
  TPoint AsBackAt;
  static constexpr int kAsBackButtonWidth = 60, kAsBackButtonHeight = 22;

  // Mouse events of the paint box Paper (button, held keys, paper point).
  void PaperMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void PaperMouseMove(TShiftState shift, int x, int y);
  void PaperMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // The second press of a double click: a press with shift.dbl set.
  void PaperDblClick(TMouseButton button, TShiftState shift, int x, int y);
  // The double click's own step before that press (editor/paper_double_click.cpp):
  // a running program's double-click handler, then by the selection: the
  // picked corner becomes an arc, a group named JPG_File asks for a
  // picture, a face group opens in the face drawing dialog (and keeps its
  // place and size on OK), an area toggles flat and wire-frame display.
  void PaperDoubleClick();
  // Makes the paper ignore its next press (a dialog opened by the first).
  bool SkipNextPaperDown = false;
  void ChooseGroupPicture();
  // The current group reloaded from the text, put back into its box.
  void ReplaceGroupKeepBox(const AnsiString& text);
  // The paper's click: to the running program's click handler.
  void PaperClick();
  // A press in ScrollBox1 beside the paper (paper coordinates, outside it).
  void ScrollBox1MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void StopStartSound();
  // Tools the mouse handlers call.
  // The layer undo step before an edit of the current layer (undo and redo:
  // main_window_document_commands.cpp); 0 without a current page.
  int PushLayerUndo() override;
  // The footer hint and the floating message (Messages below), under the
  // names the canvas tools and the later windows call.
  void ShowFootMessage(const AnsiString& text) override { Messages.ShowFootMessage(text); }
  void ShowFloatMessage(const AnsiString& text) override { Messages.ShowFloatMessage(text); }
  // While the tutor waits for the teacher's end position: the float message
  // "等老师点完结束位置后再点"; answers WaitTeacherEnd.
  bool TutorWaitMessage();
  // Why a picture file (model path) cannot be taken, in the user's words
  // ("图片打不开", or too large for the picture reader's limit, which the
  // text names); empty when it can be read.
  static AnsiString PictureFileProblem(const AnsiString& file);
  void UpdateSelectionPanels() override;
  // The zoom tool (tool mode 1001) on or off: switching it on lets the page
  // remember its content bounds and shows the zoom panel; EndZoomMode ends it.
  void Bn_ZoomClick();
  void EndZoomMode();
  // A click of the zoom tool at a paper point: left zooms in, right out
  // (one page undo snapshot per zoom session); false unless the tool is on.
  bool ZoomToolClick(TMouseButton button, int x, int y);
  // The zoom panel's sizes (zoom_size_commands.cpp): like the previous or
  // the next page ("没有上一页", "没有下一页" at the ends), the remembered
  // size ("没有原始大小" without one), a fraction 0.1 … 0.9 of the paper;
  // FitPageToBounds scales and moves the current page's content onto the
  // target bounds (nothing when either has no area).
  void MatchPreviousPageSize();
  void MatchNextPageSize();
  void RestoreOriginalSize();
  void ScalePageToFraction(double f);
  void FitPageToPaperFraction(int index, double f);
  void FitPageToBounds(const TRectD& target);
  void ZoomInAt(int x, int y);
  bool ZoomOutAt(int x, int y);
  void MovePageBy(int dx, int dy);
  bool RubAt(int x, int y, bool second_variant);
  bool FinishPointShape();
  void AddStrokePoint(int x, int y);
  void FinishStroke(TShiftState shift);
  // The freehand stroke being drawn, as points.
  std::vector<TPoint> StrokeLine() const override;
  void DrawPointToolOverlay();
  void PlaceHeldMaterial(TShiftState shift, int x, int y);
  void StampHeldMaterial(TMouseButton button, int x, int y);
  void PageNamedCommand(const AnsiString& name, int number, const AnsiString& text);
  bool PageCommand(const AnsiString& command);
  bool CanToggleCorners();
  bool DragLocateLine(int code, int x, int y);
  bool EndLocateLineDrag(int code, int x, int y);
  bool EndLocateLineClick(int code, int x, int y);
  int PaperPixel(int x, int y) const;

  // Drawing tool buttons.
  void ArmTool(int kind);
  void SpeedButton15Click();
  void SpeedButton13Click();
  void SpeedButton1Click();
  void SpeedButton16Click();
  void SpeedButton23Click();
  void SpeedButton24Click();
  void SpeedButton25Click();
  void SpeedButton26Click();
  void SpeedButton29Click();
  void SpeedButton14Click();
  void PlacePicture(bool trace, bool small_window);
  void N_LayerClick();

  // Canvas editing operations on the current page's current layer.
  int AddElement(int x, int y, int width, int height, int kind, const AnsiString& text,
                 const AnsiString& picture_name, bool select, bool render);
  void AddShapeFromDrag(int x1, int y1, int x2, int y2);
  void AddShapeFromDragSeparated(int x1, int y1, int x2, int y2);
  bool InsertHeldPicture(bool select);
  void ClickSelectAt(int x, int y, bool right, bool skip = false);
  bool StartEdit(int x, int y, TShiftState shift);
  bool StartPointEdit(int x, int y);
  bool EndShapeEdit(int x, int y);
  bool ReleaseSelectedShapes(int x, int y);
  bool CommitPointEdit(int x, int y);
  bool RebaseAfterEdit(int x, int y);
  bool CommitPointEditKeepBase(int x, int y);
  bool MoveSelectionBy(int dx, int dy);
  bool DragHandle(int x, int y, bool keep_proportions);
  bool DragSelectedPoints(int x, int y, int dx, int dy);
  bool DragEditedVertices(int x, int y, int dx, int dy);
  bool DeselectPage();
  bool DropSelection();
  bool LeavePointEditing();
  bool IsOnSelection(int x, int y);
  bool IsNearSelectedFigure(int x, int y);
  int FirstShapeSelectState(int x, int y);
  bool AddOrRemovePoint(int x, int y);
  bool DeselectOtherLayers();
  bool ToggleSelectAt(int x, int y);
  bool SelectInRect(int x1, int y1, int x2, int y2);
  int HoverCodeAt(int x, int y);
  bool SelectLayerAt(int x, int y);
  bool BeginListDrag();
  void DrawDragRectangle(int x1, int y1, int x2, int y2);
  int SelectedCount();

  // Pointer state.
  bool MouseIsDown = false, Dragged = false;
  int DownX = 0, DownY = 0, LastX = 0, LastY = 0;
  TMouseButton DownButton = TMouseButton::kLeft;
  int PressSelectedCount = 0;
  // A point-edit click added or removed a vertex; the next plain release
  // then selects nothing and clears it.
  bool PressEditedPoint = false;
  // Set by the view when a command of the paper's context menu runs (the
  // menu opened by a right press ends that press).
  bool PaperMenuCommandRan = false;
  bool DrawArmed = false, SeparateOnRelease = false;
  bool RubberBand = false, Toggled = false, EditedSomething = false, UndoPushed = false,
       GroupDragged = false, PageUndoTaken = false, DblClickPending = false,
       LessonsOnNextClick = false, ZoomUndoTaken = false;
  // Point-entry tool: the kind kept in SpeedButton1's tag.
  int PointToolKind = 81;
  TStringList StrokePoints;
  int PointToolState = 0;
  bool PointToolClosed = false, StrokeMode = false;
  int PointerX = 0, PointerY = 0;
  int PickedPixel = 0;
  // Place-material and stamp-area tools (the held material is a block text).
  AnsiString HeldMaterial;
  TStringList HeldMaterialList;
  int PlaceX = 0, PlaceY = 0, HeldWidth = 0, HeldHeight = 0;
  // A placed suit material: its playing speed and the range of suit style
  // codes of the document's suit pages.
  int SuitSpeed = 0, SuitStyleLow = 1000, SuitStyleHigh = 1005;
  // The suit preview's view of the window (editor/suit_preview_host.h): the
  // facing it dresses the person in (a page's suit_ori), the styles, the
  // panel colour.
  int SuitFacing() const override { return CurOrientation; }
  void SetSuitFacing(int angle) override { CurOrientation = angle; }
  int SuitFrameStyleLow() const override { return SuitStyleLow; }
  int SuitFrameStyleHigh() const override { return SuitStyleHigh; }
  int SuitPanelColour() const override { return UiColour; }
  unsigned DocumentDrawStamp() const override { return PageDrawCount; }
  // Every page drawn by DrawPageTo counts.
  unsigned PageDrawCount = 0;
  bool WheelMovesX = false;
  double PendingSoundSeconds = -1;
  int PlacedPageCount = 0;
  bool OneTimePlacement = false;
  TRect StampRect;
  int StampIsRect = 0;
  int SoloLayer = -1;
  bool SoloLayerOn = false;
  int KeyTarget = 0;
  int SuckPicks = 0;
  int SuckedColour = 0;
  // The picture from the computer, placed by InsertHeldPicture.
  QImage HeldPicture;
  // The drag rectangle and the rubber band shown over the paper (empty
  // when none): left, top, right, bottom.
  bool DragRectShown = false;
  TRect DragRect;
  // The paper's cursor: a Qt::CursorShape value, or 109 … 117 for the
  // program's own tool cursors.
  int PaperCursor = 0;
  // PaperCursor := cursor; the window is told.
  void SetPaperCursor(int cursor);
  AnsiString LastCommandAnswer;
  // The light panel's light setting (empty: none) and the flow style number
  // of new flow boxes and arrows.
  AnsiString LightSetting;
  int FlowStyle = 0;
  // SB_Exit_Edit and the text panel PnTxt are shown.
  bool ExitEditShown = false, TextPanelShown = false;
  TPoint ExitEditAt;
  // The place-material preview is shown at (PlaceX, PlaceY).
  bool PlacePreviewShown = false;
  // The locate-line code (10000 + i, 20000 + i) at the point, -1 when none
  // or hidden.
  int LocateLineCodeAt(int x, int y) const;
  bool IsOnDirectionCaption(int x, int y) const;
  // Holds a material block text for placing and stamping (its size from its
  // groups' box).
  void HoldMaterial(const AnsiString& text);
  void DrawPlacePreview();
  void DrawStampAreaPreview();
  // The straight line pressed on with its first or a further point: a drag
  // draws its segment to the release point (the first drag makes the whole
  // two-point line and puts the tool down), a click adds the point.
  bool DraggingStraightLine() const;
  bool TutorialTakesButton(const char* button);
  bool CornerButtonEnabled = false;
  // "x,y" of the pointer (LabXY).
  AnsiString CoordinatesText;
  // The last hit test found the pointer near a point of a link line.
  bool LastHitNearLinkPoint = false;
  // A drag of the scroll box began beside the paper.
  bool BoxDragActive = false, BoxDragOutside = false;
  int BoxDragX = 0, BoxDragY = 0;
  bool ReferencePictureShown = false;
  AnsiString LayerButtonHint;
  // PaperCursor values (Qt's cursor shapes; 109 … 117 the tool cursors).
  static constexpr int kCursorDefault = 0, kCursorCross = 2, kCursorSizeNS = 5,
                       kCursorSizeWE = 6, kCursorSizeNESW = 7, kCursorSizeNWSE = 8,
                       kCursorSizeAll = 9, kCursorSplitV = 11, kCursorSplitH = 12,
                       kCursorHandPoint = 13, kCursorDrag = 20, kCursorMultiDrag = 21;
  // --- end of canvas tools ----------------------------------------------------------------

  // --- Side windows and panel placement (side_windows.cpp) -------------------------------
  // The small panels placed in the paper area's client area to reopen a
  // side window: PnScr (the tracing window, bottom left), PnSuitView (the
  // suit preview, bottom left) and PnJpg (the reference picture window, top
  // right).  Their place is worked out when they are shown; they do not
  // follow later resizing.
  TSidePanel PnScr, PnSuitView, PnJpg;
  void ShowTracingButton();
  // "临摹窗口打开与隐藏": restores a minimised tracing window, closes a
  // visible one, shows it otherwise.
  void SpeedButton78Click();
  // Shows PnSuitView, or hides it and closes the suit preview window.
  void ShowSuitViewButton(bool show);
  void SB_SuitViewClick();
  // Pn_Light_set (the gradient types) shown; its place for its size.
  void ShowLightSetPanel();
  TRect LightSetPanelPlace(int width, int height) const;
  void ShowReferencePictureButton();
  // SBJPG: the reference picture window shown.
  void SBJPGClick();
  // BN_Paste "粘贴(右键粘贴到小窗)": the left button pastes, the right one
  // puts the clipboard's bitmap into the reference picture window.
  void BN_PasteMouseDown(TMouseButton button);
  // SB_His "历史文件": the recent-file menu at the cursor.
  void SB_HisClick();
  // SB_Edit_unit "部位编辑": the left button edits the selected figure's
  // part, the right one pops up replace_unit_Menu.
  void SB_Edit_unitMouseDown(TMouseButton button);
  // SpeedButton79 "右侧" / SpeedButton82 "左侧": the selected figure turns
  // 30 degrees to the right / left; SpeedButton83 "人体侧面选择" gives it
  // another body of its material file.
  void SpeedButton79Click();
  void SpeedButton82Click();
  void SpeedButton83Click();
  // SpeedButton84 "画面大小设置等": the page dialog, then the paper placed.
  void SpeedButton84Click();
  // --- end of side windows ----------------------------------------------------------------

  // --- Character panel PnMan (character_panel.cpp) ----------------------------------------
  // Every command does nothing without a current page.
  // Shown (with the first-click flag set) when a skeleton figure is selected.
  void ShowCharacterPanel();
  // SpeedButton43 "关闭".
  void CloseCharacterPanel();
  // A body-part button (its joint): chooses that bone, on every page with
  // CB_Pages; the bone already chosen opens the part editor instead,
  // except on the first click after the panel appeared.
  void BodyPartMouseDown(int joint);
  // "部位提取" / "部位放下": the bone's text taken, and put back on the
  // selected figure of any page ("未选部位" / "未提取部位").
  void TakeFigurePart();
  void PutFigurePart();
  // SB_Replace_unit: the head pops up replace_unit_Menu, another bone opens
  // the material browser for its parts ("未选部位" without one).
  void SB_Replace_unitClick();
  // replace_unit_Menu: a face part (0 the whole head) / "穿上套装(&S)".
  void ReplaceUnitMenuClick(int tag);
  void WearSuitMenuClick();
  // Skeleton_Menu1 and 2: a light or dark dot or texture on the bone.
  void SkeletonDotMenuClick(bool light, bool texture);
  // "素材显示顺序重排(&W)": the current layer's paint order cleared.
  void I_PaintOrder_ClearClick();
  // SpeedButton54 / 70 "放在前面" / "放在后面" (the right button reorders
  // again); SpeedButton71 / 72 the next bone or element (right: previous).
  void CharacterPanelOrderDown(bool front, TMouseButton button);
  void CharacterPanelStepDown(bool element, TMouseButton button);
  // A press on the panel or its picture steps the selection back (right:
  // drops the selected point).
  void CharacterPanelMouseDown(TMouseButton button);
  TL* CharacterPanelLayer();
  int CharacterPanelJoint();
  int HeldPartJoint = -1;
  AnsiString HeldPartText;
  bool CharacterPanelFirstClick = false;
  bool CharacterPanelAllPages = false;  // CB_Pages "所有页"
  // --- end of character panel --------------------------------------------------------------

  // --- Head panel PnHead (head_panel.cpp) -------------------------------------------------
  // SB_Smile "表情与手势": the head panel over the character panel, the
  // selected figure's head parts kept as the base of every face step (a
  // layer undo pushed, the modified flag as it was).
  void SB_SmileClick();
  // SB_Head_Close / SpeedButton92 "返回": the head and hand panels hidden;
  // SpeedButton92 shows CB_Pages again.
  void CloseHeadPanel(bool showPagesBox);
  // The eleven head parts of the selected figure into Doc.HeadTexts (not in
  // expression editing, whose kept parts are saved with the document).
  void StoreHeadParts();
  // The kept parts back on the selected figure's head (an empty one leaves
  // its part); with reapply the face features drawn again for its counters.
  void RestoreHeadParts(bool reapply);
  // The head turned one step from the kept face: horizontal +-1 turns it,
  // +-100 tilts it, vertical +-1 nods it.
  void HeadTurnStep(int horizontal, int vertical, bool redraw);
  // One face step from the kept face (each -1, 0 or +1; the mouth also a
  // mouth-shape code).
  void FaceStep(int eye, int mouth, int eyeball, int nose, int brow, int turn, int nod, bool tears,
                bool redraw);
  // The fine-tuning buttons: the left button steps +1, the right one -1.
  enum class THeadStep { kEye, kEyeball, kBrow, kNose, kTurn, kNod, kTilt };
  void HeadStepMouseDown(THeadStep step, TMouseButton button);
  // SpeedButton20 "流泪".
  void SpeedButton20Click();
  // Z_SB_Mouth "嘴巴动作微调": the mouth-shape row PnMouth shown or hidden.
  void Z_SB_MouthClick();
  // The mouth-shape buttons (tags 10 微笑 ... 60 嘟嘴): the left button the
  // tag, the right one -tag as the face step's mouth.
  void N_SB_SmileMouseDown(int tag, TMouseButton button);
  // The page generators: the current page replaced by a group of shaking
  // (3), nodding (3) or speaking (4) pages; with speech the synthesised
  // sound becomes the document's and the pages repeat to last as long.
  enum class THeadPages { kShake, kNod, kSpeak, kSpeech };
  void GenerateHeadPages(THeadPages kind);
  // The pages repeated until they last as long as the document's sound
  // (asked first with ask); true when pages were added.
  bool MatchPagesToSound(bool ask);
  // The suit's groups worn by the selected figure of the current page;
  // "不是套装" when it wears nothing.  The groups worn.
  int WearSuit(const AnsiString& suit, int flag);
  // SpeedButton93 "新建表情文件" / SpeedButton49 "加载表情文件" ("正在进行表情
  // 编辑" in expression editing).
  void SpeedButton93Click();
  void SpeedButton49Click();
  // The expressions of an expression file on the pages from the current
  // one (cycling; pages appended as copies when the file is longer), on
  // the groups named like the selected one.  False when the file was
  // refused (the user told) or holds no face line.
  bool LoadExpressionFile(const AnsiString& path);
  // SB_Exit_Edit "退出编辑" (shown by a click beside a figure in joint
  // editing): the selection dropped, the page drawn, the panels updated.
  void SB_Exit_EditClick();
  // 去掉元素中的曲线 (N120): the line shapes of the current layer's groups
  // deleted (one layer undo step), the page drawn again.
  void RemoveCurvesClick();
  bool MouthPanelVisible = false;     // PnMouth
  bool CharacterPagesBoxVisible = true;  // CB_Pages
  // --- end of head panel -------------------------------------------------------------------

  // --- Keyboard, colour panel, wheel and clipboard ---------------------------------------
  // (keyboard_editing.cpp, colour_panel.cpp, wheel_zoom.cpp, clipboard_commands.cpp)

  // Keyboard editing: the key-down handler of Edit1 with a virtual key code;
  // sets key to 0 when consumed.
  void Edit1KeyDown(int& key, TShiftState shift);
  void SelectNextGroup();
  void SelectPreviousGroup();
  void EditSelectedPoints();
  void PreviousPage();
  void NextPage();
  void PreviousLayer();
  void NextLayer();
  void DeleteLocateLine();
  void NudgeVerticalLocateLine(int pixels);
  void NudgeHorizontalLocateLine(int pixels);
  int FigureJointState();
  // Named commands down the document tree (command_routing.cpp): the text
  // is the target code, ",", then the arguments.  Code 2 goes to the
  // skeleton part editor, code 3 to the current page with the arguments
  // alone and no redraw, any other code to the current page, which is then
  // redrawn.  Each marks the document modified.
  void RouteNamedCommand(const AnsiString& name, const AnsiString& argument, int target = 0) override;
  // Every page receives name with "value,args": each page's figure groups
  // are selected first; the page and the page list are redrawn after.
  void CommandAllPages(const AnsiString& name, const AnsiString& args, const AnsiString& value);
  // The list's top (PageListTop, LayerListTop) kept between the first row
  // at the top and the last row at the bottom.
  static int ClampListTop(int top, int rows, int row_height, int list_height);
  bool EscPressed = false;
  // Panels the key map reads (the window keeps them): the character panel
  // PnMan, the head panel PnHead, the hand panel PnHand_Fun, PnSkeleton.
  bool CharacterPanelVisible = false, HeadPanelVisible = false, HandFunPanelVisible = false,
       SkeletonPanelVisible = false;

  // Colour panel.
  void SetCurrentColour(int colour);
  void ApplyPickedColour(int colour, bool border);
  void SetFillColour(int colour);
  void SetBorderColour(int colour);
  void SetBackColourFromHere(int colour) override;
  // PageCommand (with the canvas tools above) is the colour panel's: it answers
  // whether any group acted.
  bool HasSelection();
  int SelectionColour();
  void DrawColourBox();
  void Panel4Resize(int width, int height);
  void ColorBoxMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  // A double click on the colour box: the selection's outline colour
  // cleared (hint "右键边框"), unless the tutorial recorder takes it.
  void ColorBoxDblClick();
  void SpeedButton3Click();
  void SpeedButton6Click();
  // The mixer's place over the scroll box (left, top).
  TPoint MixerPlace(int scroll_left, int scroll_top, int panel_width, int panel_height) const;
  // The mixed colour onto the selection (the right button: its border).
  void PBColorMouseDown(TMouseButton button);
  void LightenStep();
  void LightenBorderStep();
  void DarkenStep();
  void DarkenBorderStep();
  // The lighten (SpeedButton9) and darken (SpeedButton10) buttons held
  // (editor/colour_step_repeat.h).
  void ColourStepPress(bool darken, TMouseButton button);
  void ColourStepRelease();
  TColourStepRepeat ColourSteps{*this};
  void ColourStep(int kind) override;
  void SpeedButton5Click();
  void SpeedButton4Click();
  void ThickerLine();
  void ThinnerLine();
  // The mixer PnColor and its RGB panel (SpeedButton3 opens it,
  // SpeedButton6 closes it).
  TColourMixer Mixer{*this};
  int SelectedKind = -1;
  // The colour shown by PnSuck_Color.
  int SuckShownColour = 0;

  // Wheel scrolling and zoom: a notch (down towards the user) with the
  // pointer's screen position; the place of each control on the screen is
  // the window's (WheelAreas).
  struct TWheelAreas {
    bool pinnedVisible = false;
    TRect pinned;
    bool handVisible = false;  // PnHead and PnMan shown
    TPoint handOrigin;         // PnHandBk's screen origin
    int handAreaHeight = 0;    // PnHandBk's height
    TRect paper;               // the paper's screen rectangle
    TRect pageList, layerList;  // window client coordinates
    TPoint clientOrigin;        // the window's client origin on the screen
  };
  TWheelAreas WheelAreas;
  // False when the notch did nothing (the scroll box may scroll then).
  bool FormMouseWheel(bool down, TShiftState shift, int screen_x, int screen_y);
  // The lists' wheel scroll (editor/list_scroll.h) and its steps.
  TListScroll ListScroll{*this};
  bool ScrollListBy(int target, int pixels) override;
  // PnHand's top.
  int HandPanelTop = 0, HandPanelHeight = 0;

  // Selection and clipboard commands.
  AnsiString SelectionText() override;
  void InsertTextIntoPage(const AnsiString& text, int x, int y, bool select, bool offset);
  static bool IsAutoGroupName(const AnsiString& name);
  void DeleteSelection() override;
  void DeleteForCut();
  bool DeleteGroupEverywhere(const AnsiString& name);
  void SendSelectionBack();
  void BringSelectionFront();
  void N_placeBehindClick() { SendSelectionBack(); }
  void N_placeBeforeClick() { BringSelectionFront(); }
  void Clip_CopyClick();
  void Clip_CutClick();
  void Clip_PasteClick();
  void CopyFigure();
  bool EditBoxFocused(bool* group_name_box = nullptr);
  int SelectAllShapes();
  void M_SelectAllClick();
  bool MoveSelectedShapesBy(int dx, int dy);
  // One text element (font size 20) per non-empty line from (x, y), 40
  // pixels apart; past the paper's bottom the next one goes to y 40, 120
  // pixels to the right; an empty first line gives "文字".  The number of
  // elements added.
  int AddTextLines(int x, int y, const AnsiString& text) override;
  // Copies of one clipboard text on one page: the copied selection counts
  // as the first; each paste of the same text onto that page lands that
  // many steps on, so that it does not hide the earlier ones.
  struct TPasteTrail {
    int page = -1;
    AnsiString text;
    int count = 0;
  };
  TPasteTrail PasteTrail;
  // How many copies of the text the current page holds before this paste
  // (then one more).
  int NextPasteOnPage(const AnsiString& text);
  // The text tool's element waits for its text: the placed placeholder (its
  // layer and group on the current page, its point) while the view lets
  // the user type over it (TMainWindowView::EditPlacedText).
  struct TPlacedText {
    bool pending = false;
    int page = -1, layer = -1, group = -1;
    int x = 0, y = 0;
    // The font the typed text will have on the paper (the placeholder's).
    platform::TFont font;
  };
  TPlacedText PlacedText;
  // The typed text replaces the placeholder (one text element per line, as
  // AddTextLines places them); empty text removes it as Cancel does.
  void CommitPlacedText(const AnsiString& text);
  // Removes the placeholder.
  void CancelPlacedText();
  // --- end of keyboard, colour panel, wheel and clipboard --------------------------------

  // --- Workspaces of the start choice, tool overlays, cursors, scheme colours -------------
  // (main_window_model.cpp, canvas_rendering.cpp)

  // The layer list: every layer's row of the current page drawn into
  // LayerListBmp (the row of layer `layer` from the current layer drawn
  // alone into UnderlayBmp when with_alone is 1), and shown.
  void DrawLayerRows(int layer, int with_alone);
  // The current page's layer thumbnails as last drawn, each with what it
  // was drawn from; drawn again only when that changed.
  struct TLayerThumb {
    AnsiString key;
    std::shared_ptr<TBitmap> picture;
  };
  std::vector<TLayerThumb> LayerThumbs;
  const TP* LayerThumbsPage = nullptr;
  void RefreshLayerList() override;
  // The window shows the layer list (its rows are then kept current).
  bool LayerListVisible = false;

  // Workspaces and commands of the start choice.  Each does its own part
  // and hands the workspace to the subsystem's services.
  void I_net_teachClick();  // the classroom
  void M_ProjectClick();    // the video and sound merge
  void P10Click();          // the video creation workspace
  void P14Click();          // the children's programming workspace
  // Their common step after the save question: what runs is stopped, the
  // side file closed (and deleted when empty), a new empty document without
  // guide lines.
  void OpenProgramming();
  // Stops what runs in the program language: the block editor's stop
  // ("g"), else the C-like editor's run; the C-like program no longer takes
  // the paper's events.
  void StopProgramRun();
  // The key receiver Edit1 swallows Esc (character 27: key becomes 0, true).
  bool Edit1KeyPress(char& key);
  // The demo document demo.hl of the program folder, opened and played from
  // its first page; a missing demo is fetched (signed) first.
  bool OpenDemoDocument();

  // Overlays drawn over the rendered page.
  // The tool overlay of the armed tool: the point-entry tool and
  // the repair tools (detail repair, free bend, region and crop frame).
  void DrawToolOverlay(TBitmap& picture);

  // --- Detail repair lens (editor/detail_repair_lens.h) ---------------------------------
  TDetailRepairLens Lens{*this, *this, *this, PaperWidth, PaperHeight,
                         {MouseIsDown, Dragged, LastX, LastY}};
  // TDetailRepairHost (with HideElementPanels, ShowPanel, RefreshPage,
  // PushLayerUndo and RouteNamedCommand elsewhere).
  int CurrentToolMode() const override { return ToolMode; }
  void SetToolMode(int mode) override;
  void ShowLensEdgeCursor(int edge) override;
  void ReplaceFigurePart() override;
  // "分离到本图层" / "分离到新图层": the selected shapes become a group of
  // their own; false when nothing is selected.
  bool SeparateSelection(bool to_new_layer) override;
  // "编辑": the selected shapes in the drawing dialog "局部细节编辑".
  void EditLensDetail() override;
  // A shape block: a line with key U and a line UEnd (element text).
  static bool HasShapeBlock(const AnsiString& text);
  // RepairMenu1: "读取素材(&S)" and "粘贴(&P)" on the figure's joint.
  void S9Click();
  void P8Click();
  // --- Figure motion preview (editor/motion_preview.h) ----------------------------------
  // The selected figure performs a motion on the paper, a frame per tick of
  // the preview's timer (80 ms); the document is not changed and a press on
  // the paper ends it.
  TMotionPreview MotionPreview{*this, *this, *this, PaperWidth, PaperHeight};
  // The test menu's "人物动作(系统素材\运动轨迹线)": the motion index
  // material_track.txt (and packed, .wzp) from the system motion folder.
  void N4Click();
  // The test menu's "作为系统素材": the open trk, hap, sc file (or the .sc
  // of an .hl document) copied under 系统素材, asking before it replaces
  // one, and its index built again (motions; the common materials).  The
  // expression index belongs to the expression tools: the file is copied.
  // False when nothing was copied.
  bool N257Click();
  // The test menu's data commands (editor/developer_debug_commands.cpp).
  // "复制素材基本数据": the source lines of every shape of the kinds 0, 81, 2,
  // 77, 2222 and 2777 on every page, a line per kind that has any, put on
  // the clipboard; "复制自绘元素格式数据": the current layer's decoration
  // text put there.  Both give the text.
  AnsiString N171Click();
  AnsiString N172Click();
  // "图层元素信息": every group of the current layer, its bounds, name,
  // deleted, hidden and selection marks and a line per shape; "所选元素详细
  // 信息": the block of the first live shape of the selected group;
  // "图形编程调试信息": the block editor runtime's state.  Into the debug
  // text (developer mode only); "打开测试对话框" shows it.
  void N173Click();
  void N174Click();
  void N42Click();

  // --- Free-bend circle, region and crop frames (editor/free_bend_circle.cpp,
  //     editor/region_crop_frames.cpp; their state: editor/paper_frames.h) ---------------
  TFreeBendCircle FreeBend;
  // The region frame of a page motion: the effect works inside MotionArea
  // (the ellipse of it when MotionAreaOval), an empty area is the paper.
  TRegionFrame MotionFrame;
  TCropFrame CropFrame;
  // The layers and pages the crop frame cuts (chosen before it opens).
  std::vector<int> CropLayers;
  int CropFirstPage = 0, CropLastPage = -1;
  void ToggleFreeBend();
  void DrawFreeBendCircle(TBitmap& picture);
  void FreeBendMouseDown(int x, int y, TMouseButton button);
  void FreeBendMouseMove(int x, int y);
  void FreeBendMouseUp(int x, int y, TMouseButton button);
  // Shadow_Menu: a copy of the selection tilted by the item's tag (a
  // negative tag to the left), placed behind it as its shadow.
  void N_Shadow0Click(int tag);
  void AddTiltedShadowCopy(const AnsiString& name, int angle);
  void OpenRegionFrame();
  void DrawRegionFrame(TBitmap& picture);
  void RegionFrameMouseDown(int x, int y);
  void RegionFrameMouseMove(int x, int y);
  void RegionFrameMouseUp(int x, int y);
  // "自选图层-裁剪(&T)": the layers and pages are chosen, then the frame opens.
  void T8Click();
  void OpenCropFrame(const std::vector<int>& layers, int first_page, int last_page);
  void DrawCropFrame(TBitmap& picture);
  void CropFrameMouseDown();
  void CropFrameMouseMove(int x, int y);
  void CropFrameMouseUp(int x, int y);
  void CropChosenLayers(bool cut_outside, bool ellipse);
  // "页面边缘元素裁剪".
  void N251Click();
  // The points picked on the paper for the block editor (lists of "x,y"):
  // the user's as red discs of radius 10 with a blue cross of ±20 pixels,
  // the tutorial's demonstration points blue with a red cross.
  void DrawPickedPoints(TBitmap& picture);
  // Adds "x,y" to the demonstration list when demonstration is set, else to
  // the user's; keeps the last point (point taking 1) or the last two;
  // renders.
  void AddPickedPoint(int x, int y, bool demonstration);
  TStringList PickedPoints, DemoPickedPoints;
  // The attached runtime's caption, rolling text and target cross while
  // the block editor shows its program on the paper.
  void DrawRuntimeCaptions(TBitmap& picture);
  // The coordinate grid: lines every GridWidth / GridHeight pixels (10 when
  // 2 or less), every fifth line darker.
  void DrawGrid(TBitmap& picture);
  // Tool feedback over the paper (not in PaperBmp), set by DrawPlacePreview
  // (the held material's frame under the mouse, kToolDropHeld) and
  // DrawStampAreaPreview (the stamp area being dragged, kToolFillAreaWithHeld), both defined
  // in canvas_rendering.cpp; PaperPaint clears it.
  struct TPaperFeedback {
    enum Kind : int { kNone = 0, kRect = 1, kEllipse = 2 } kind = kNone;
    TRect rect;  // left, top, right, bottom
    int colour = 0;
    int width = 1;
  };
  TPaperFeedback PaperFeedback;

  // The cursor of the paper for the tool mode: a Qt::CursorShape value or
  // one of the program's tool cursors 109 … 117 (see PaperCursor).
  int ToolModeCursor() const;
  // PaperCursor := ToolModeCursor(); the window is told.
  void ApplyToolCursor();

  // The panel colour of the scheme MainColor; also kept in UiColour.
  int SchemeColour();
  // UiColour to the window's panels.
  void ApplySchemeColour();
  // The scheme items of "背景颜色(&B)" by their tag 0 … 4.
  void Bk_ColorClick(int tag);

  // Temporary files: voice, speak and the temporary folder (GB, two
  // decimals); cleaning them deletes the marked temporary folders and the
  // speech files (CleanTempContent, foundation/temp_folders.h) and answers
  // the folders that stayed.
  double TempFilesSizeGB();
  TStringList CleanTempFiles() override;
  // The Tools and Display menus' commands on the computer
  // (system_commands.cpp): "清空垃圾(&F)" (the sizes, the question, the
  // cleaning and what stayed, the backups offered), "打开控制面板" (the
  // desktop's settings program, false when there is none) and
  // "屏幕分辨率调整到最合适(&R)" (the screen to 1360 x 768 through xrandr).
  void F7Click();
  bool P3Click();
  // The default display's width and height (xrandr); true when it took them.
  bool SetDisplayResolution(int width, int height);
  void N195Click();
  // Free space of the temporary folder's disk for the user, GB with two
  // decimals (0 when it cannot be read).
  double DriveFreeGB();
  // "临时文件占用空间:<used>G,磁盘剩余空间:<free>G": the temporary files'
  // size (below 0.1 GB counted as 0, given back in usedGB) and the free
  // space of the disk the temporary folder is on.
  AnsiString TempSpaceText(double& usedGB) override;
  // The later windows' view of the folders, the document and the paper.
  AnsiString ProgramFolder() const override { return ExeDir; }
  AnsiString TempFolder() const override { return TempDir; }
  AnsiString ProgramTempFolder() const override { return ProTempDir; }
  void UseTempFolder(const AnsiString& path) override;
  const TDocument& OpenDocument() const override { return Doc; }
  bool OpenRecordedPages(const AnsiString& path) override;
  platform::TBitmap* PaperPicture() override { return PaperBmp && !PaperBmp->Empty() ? PaperBmp.get() : nullptr; }
  void RepaintPaper() override;
  AnsiString WorkFolder() const override { return WorkDir; }
  AnsiString PlayFolder() const override { return PlayDir; }
  TDocument& Document() override { return Doc; }
  const TDocument& Document() const override { return Doc; }
  int PaperPixelWidth() const override { return PaperWidth; }
  int PaperPixelHeight() const override { return PaperHeight; }
  const platform::TBitmap* PageBackground(int page) override;
  platform::TBitmap* PaperBitmap() override { return PaperBmp.get(); }
  void PaintPaper() override { PaperPaint(); }
  void MarkListedPage(int page) override;
  void RegroupPageList() override;
  void SetSuitStyle(int speed, int low, int high) override;
  int PenColour() const override { return CurColour; }
  void PickColour(int colour, bool border) override;
  bool InsertPicture(const QImage& picture, bool select) override;
  // --- the tutorial editor's drawing tools (editor/paper_drawing.h)
  bool PlaceElementText(const AnsiString& text) override;
  void ArmTextTool() override { SpeedButton16Click(); }
  void TableCommand() override { H1Click(); }
  void FlowBoxCommand(int shape) override { N_Flow_Box_AClick(shape); }
  void FlowArrowCommand(int shape) override { N_Flow_Arow_AClick(shape); }
  // --- end of the tutorial editor's drawing tools
  AnsiString WebUserId() const override;
  AnsiString WebUserName() const override;
  void EnterVideoProgramming() override;
  // Lessons (editor/lesson_host.h).
  void StopForLesson() override;
  void UpdateForTutorial(const AnsiString& tutorial) override;
  // The block editor's view of the paper, the document, the folders and a
  // run on the paper (editor/block_editor_*.h, program_run_host.h;
  // block_editor_hosting.cpp).
  TPoint PaperSize() const override { return TPoint{PaperWidth, PaperHeight}; }
  void KeepDocumentUnchanged() override { Doc.DocModified = false; }
  void PresetSaveDialog(int filterIndex, const AnsiString& folder) override {
    Doc.NextSavePreset = {filterIndex, folder};
  }
  AnsiString AskPictureFile() override { return Pictures.AskPictureFile(); }
  bool FitPictureToPaper(const AnsiString& picture, const AnsiString& target) override {
    return Pictures.SetBackgroundFromPicture(picture, target, false);
  }
  void ClearToolPoints() override { ToolPoints.Clear(); }
  bool EraserArmed() const override { return ToolMode == kToolRubber; }
  void ToggleEraser() override;
  void StartNewDocument() override { NewDocument(); }
  void SetDocumentKind(int kind) override { Doc.DocKind = kind; }
  bool OpenDocumentFile(const AnsiString& path) override;
  void ForgetDocumentFileName() override { Doc.DocFileName.clear(); }
  void RestorePaperSize() override;
  AnsiString PictureProblem(const AnsiString& path) const override { return PictureFileProblem(path); }
  void PlaceTracingPicture(const AnsiString& name, const QImage& picture, bool trace, bool smallWindow) override;
  void ProposeDocumentName(const AnsiString& name) override { LastMaterialName = name; }
  bool MakePerson() override { return SB_MakePersonClick(); }
  bool MakePersonFile(const AnsiString& file) override { return RunFaceBuilder(true, file) == 1; }
  void ResizePaperForProgram(int width, int height) override { ResizePaper(width, height, true); }
  AnsiString VideoTempFolder() const override { return Mp4TempDir; }
  AnsiString ProjectMoveFolder() const override { return ProjMovePath; }
  void KeepProjectMoveFolder(const AnsiString& folder) override;
  AnsiString UserName() const override;
  std::optional<int> FolderSharePort() const override;
  bool BlockColumnAtLeft() const override;
  void KeepBlockColumnAtLeft(bool left) override;
  bool DeveloperOutputOn() const override { return DebugOutputOn; }
  void PlayTimedSegments(TXK& runtime, int frames, TTimedSegmentRun& run) override;
  void StopTimedSegments() override { Cover.TimedSegments.Stop(); }
  bool ShowRunFrame(const platform::TBitmap& frame) override;
  // The close question of the temporary files above 10 GB (Yes cleans).
  void AskCleanTempFilesAtClose();
  // --- end of workspaces, overlays and cursors ---------------------------------------------

  // --- Merging documents (document_merge.h) ----------------------------------------------
  TDocumentMerge Merge{*this, *this, *this};
  // TDocumentMergeHost (with NewDocument, ImportFile, BuildHistoryMenus,
  // StopPlayback and UpdateCaption above).
  void ListFromFirstPage() override;

  // --- Start-up cover (editor/start_cover.h) --------------------------------------------
  // The cover and its menu "开机(&B)" over the paper's background
  // (canvas_rendering.cpp).
  TStartCover Cover{*this, *this, *this, *this, Settings, StartIdx};
  platform::TBitmap* BackgroundPicture() override;
  void KeepBackgroundPicture() override;
  void ShowNamedBackground(const AnsiString& name) override;
  // --- end of start-up cover ------------------------------------------------------------

  // --- Tutorial player (editor/tutorial_player_host.h; tutorial_player_hosting.cpp) ------
  TPoint TutorialPaperSize() const override { return TPoint{PaperWidth, PaperHeight}; }
  void SetTutorialPaperSize(int width, int height) override;
  AnsiString TutorialLanguage() const override { return ProgramLanguage; }
  void SetTutorialLanguage(const AnsiString& letter, bool store) override;
  void StartTutorialDocument() override;
  bool LoadTutorialMaterial(const AnsiString& path) override;
  void TakeTutorialFocus() override;
  void StartKeyWait() override { Timer_waitkey.Start(); }
  void StartPaperFocus() override { Timer_Focus.Start(); }
  void StopPaperFocus() override { Timer_Focus.Stop(); }
  void OpenLessonsAtNextPaperPress() override { LessonsOnNextClick = true; }
  void KeepPaperPressForTutorial() override { LessonsOnNextClick = false; }  // shipped tutorials
  void ShowRecommendedVoice(const AnsiString& voice) override;                // shipped tutorials
  // A press on the floating panel: a recommended voice notice offers its voice.
  void FloatPanelPressed();                                                   // shipped tutorials
  AnsiString TutorVoice() const override { return TeachVoice; }
  AnsiString TutorVoiceName() const override;
  bool TutorPlatformVoice() const override;
  void SetTutorVoice(const AnsiString& voice, const AnsiString& name, bool platformVoice) override;
  AnsiString StartCoverPicture() const override;  // tutorial cover
  AnsiString ChooseStartCoverPicture() override;  // tutorial cover
  // --- tutorial editor's page and full screen
  void OpenPaperSetup() override;
  bool TutorialFullScreen() const override { return TutorFullScreen; }
  void SetTutorialFullScreen(bool on) override;
  void SetTutorialSideNotice(const AnsiString& text, int fontSize) override;
  bool TutorFullScreen = false;
  // The side notice LabAdv: its text one character per line, its font
  // size (0: the label's own).
  AnsiString SideNoticeColumn;
  int SideNoticeFontSize = 0;
  // --- end of tutorial editor's page and full screen
  // --- end of tutorial player -------------------------------------------------------------

  // --- Timers and notice pictures (main_window_timers.cpp, notice_pictures.h) -----------
  // The current-colour cell's flashing hint (editor/colour_cell_hint.h).
  TColourCellHint CellHint{ColorBoxBmp, ColourCells, CurColour, *this};
  // Timer_waitkey (200 ms) and Timer_Focus (100 ms): the keyboard focus
  // back to the paper.
  void Timer_waitkeyTimer();
  void Timer_FocusTimer();
  TFormTimer Timer_waitkey, Timer_Focus;
  // The notice pictures (editor/notice_pictures.h).
  TNoticePictures Notices{*this, *this};
  // --- end of timers and notice pictures ------------------------------------------------

  // --- Background commands (page_backgrounds.h) -----------------------------------------
  TPageBackgrounds Backgrounds{*this, *this, *this};
  // TPageBackgroundHost (SetBackColourFromHere and ForgetBackgroundCache above).
  void WhitenBackgroundPicture() override;

  // Page commands (page_commands.cpp).  The built-in background of the
  // BKPopup item (BackgroundNames() entry index).
  bool BackgroundItemClick(int index);
  // "天地分界": a sky and ground line on every page (in its empty uppermost
  // layer, else in a new one); "已有天地分界" when a page has one.
  bool A_SkyClick();
  // The current page's file background text, empty when it has none.
  AnsiString FileBackgroundText();
  // "背景另存为(&S)": the file background as a one-page document.
  bool N135Click();
  // "图层作为背景(&T)": the checked layers leave the page and, with its file
  // background, become the background of this and the later pages.
  bool T7Click();
  // "闪电(&V)": 不闪 0, 慢闪 1, 中闪 2, 快闪 3.
  void SetFlashMode(int mode);
  void D1Click() { SetFlashMode(0); }
  void C6Click() { SetFlashMode(1); }
  void B12Click() { SetFlashMode(2); }
  void A10Click() { SetFlashMode(3); }
  // "分离点缀元素(&S)" and "远景(&E)".
  bool S8Click();
  bool E13Click();
  // The page effect "素材变小到消失": layer L of the pages after `first`
  // shrinks towards nothing over `pages` pages (strength 0 … 200); nothing
  // for pages <= 0.  No undo snapshot: the caller takes it.
  bool ShrinkLayerAway(int first, int pages, int strength, int layer);
  // "页面特效(&J)" with its kind "素材变小到消失": the page effect dialog's
  // pages and strength (0 … 200); the document grows to the current page
  // plus those pages, the current layer shrinks away over them.
  // "图层素材规则布局(&S)": the layer layout dialog on the current layer's
  // L block (the paper ignores presses while it is open, tool 2348);
  // "没有素材" when the layer holds no group.
  void S2Click();
  // The layer layout dialog closed: the paper takes presses again.
  void LayerLayoutClosed();
  // Each change of the dialog's counts: the current layer laid out anew from
  // the text in columns x rows of the kind (TL::LayoutMaterials), one undo
  // step; rendered when it changed.
  bool LayoutLayerMaterials(int kind, int columns, const AnsiString& text, int rows);
  // "作为图片复制": the page with its background to the clipboard.
  bool N192Click();
  // "取消边线优化(提高速度&X)": edge smoothing off or on again.
  void N_X_JCClick();
  // "显示速度测试(&S)": the render time, reference and page size in the
  // floating message (also answered).
  AnsiString S7Click();
  static int CountBasicElements(const TP& page);
  // --- end of background commands -------------------------------------------------------

  // --- Pictures from files (picture_import.h, picture_commands.cpp) -----------------------
  TPictureImport Pictures{*this, *this, Backgrounds, *this, PaperWidth, PaperHeight};
  // The selected picture element's picture (false without one), copied to
  // the clipboard, and its cutting mode ("图片剪切", BmpCut 0, undo first).
  bool SelectionPicture(TBitmap& bitmap);
  bool CopySelectionPicture();
  void Png_CutClick();
  // "图片描摹": the picture's colour regions as at most 100 shapes (those
  // with the most points, the largest added last) over the picture in the
  // first empty layer or a new one; the shapes added.
  int TracePictureToShapes();
  // --- end of pictures from files -------------------------------------------------------

  // --- Guide lines (guide_lines.cpp) ----------------------------------------------------
  // Their selection and measuring (editor/guide_lines.h).
  TGuideLines Guides{Doc, *this, PaperWidth, PaperHeight};
  // Pulling a new line out of the margin around the paper after the scroll
  // box's press (BoxDragActive; a vertical line when BoxDragOutside, the
  // press left or right of the paper): the moves (x - PaperLeft and
  // y - PaperTop on the paper) and the release; a release without a move
  // drops the selection, one after a pull drops lines off the paper.  While
  // the cover plays the release ends it.
  bool ScrollBox1MouseMove(int x, int y);
  void ScrollBox1MouseUp(TMouseButton button);
  // "清除定位线(&D)" and "隐藏定位线(&I)" (its caption then).
  void D2Click();
  void M_locateline_hideClick();
  AnsiString LocateHideCaption;
  // --- end of guide lines ---------------------------------------------------------------

  // --- Colour inputs (colour_input.cpp) -------------------------------------------------
  // A text colour cell (kTextColourCells): the right button applies it as
  // border colour and remembers it, any other as fill colour; undo first.
  void PnCr0MouseDown(int cell, TMouseButton button);
  int RightTextColour = 0;
  // --- end of colour inputs --------------------------------------------------------------

  // --- Page list and layer list (page_list.cpp) ------------------------------------------
  // Entries are h = PageThumbHeight high and w = h x paper width / height
  // wide, centred in their list; rows are h + 6 apart from the list's top.
  // Folded, the page list shows one head row per PageGroupSize pages and
  // the member rows of the groups that are open.
  struct TPageRow {
    int page = 0;
    bool head = false, expanded = false;
  };
  std::vector<TPageRow> PageRows;
  bool PageGroupMode = false;
  int PageGroupSize = 0;
  // Rebuilt from the pages (folded mode only), keeping the groups' open
  // flags in order.
  void RebuildPageGroups();
  int PageListRowCount() const;
  int PageOfRow(int row) const;
  int PageOfGroupRow(int row) const;
  bool IsGroupHeadRow(int row) const;
  int GroupRowOfPage(int page) const;
  // The row showing the page, its group marked open first (rebuilt later).
  int PageListIndexOf(int page);
  // The entry measures of both lists from the paper and the list widths.
  void UpdateListGeometry();
  // Row under a list point (-1 outside the entry column or the rows), and a
  // point of an entry on the paper.
  int PageRowAt(int x, int y) const;
  int LayerRowAt(int x, int y) const;
  TPoint PageThumbToPaper(int row, int x, int y) const;
  TPoint LayerThumbToPaper(int row, int x, int y) const;
  // The footer buttons under a list point: 100 "加1页", 101 "加首页",
  // 102 "生成N秒"; 110 "加一层", 111 "减一层", 112 "层命名"; -1 none.
  int PageFooterButtonAt(int x, int y) const;
  int LayerFooterButtonAt(int x, int y) const;
  void PageListClick(int x, int y, bool click);
  void LayerListClick(TMouseButton button, int x, int y);
  // The pointer on the lists (list coordinates): pressed, moved past 5 px
  // both ways from the press point, the last point the list followed.
  struct TListPress {
    bool pressed = false, moved = false;
    int lastX = 0, lastY = 0, pressX = 0, pressY = 0;
  };
  TListPress PageListPress, LayerListPress;
  void PaperListMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void PaperListMouseMove(TShiftState shift, int x, int y);
  void PaperListMouseUp(int x, int y);
  void PaperListDblClick(int x, int y);
  void LayerListMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  // A dot, band or stamp tool is armed: a click on the layer list applies
  // it to that layer (LayerThumbToolClick) at the paper point under the
  // thumbnail with the list's colour there (ApplyPointTool).
  bool PointToolArmed() const;
  void ApplyPointTool(int x, int y, int colour);
  void LayerThumbToolClick(int x, int y);
  // The zoom tool clicked on a list: at the paper point under the pointer.
  void ZoomAtListPoint(TMouseButton button, TPoint at);
  void LayerListMouseMove(int x, int y);
  void LayerListMouseUp(TMouseButton button, int x, int y);
  void LayerListDblClick();
  // The cursor a list shows at a point (109 sucker, -3 cross, -21 hand, 0).
  int PageListCursorAt(int x, int y) const;
  int LayerListCursorAt(int x, int y) const;
  void ClampPageListTop();
  void ClampLayerListTop();
  void GoFirstPage();
  void GoLastPage();
  void PageListPageUp();
  void PageListPageDown();
  void LayerListToTop();
  void LayerListToEnd();
  void LayerListPageUp();
  void LayerListPageDown();
  // Home, End, Prior, Next on the list KeyTarget names (1 page, 2 layer).
  void ListKey(int key);
  // The count labels: the right button goes to the first page / layer,
  // the left one to the last.
  void Lab_PapersMouseDown(TMouseButton button);
  void Lab_LayersMouseDown(TMouseButton button);
  // A canvas drag over a list at the cursor's distance from the list's top
  // (list height given): Timer_layer scrolls it near its ends.
  void PaperListDragOver(int y, int height);
  void LayerListDragOver(int y, int height);
  void Timer_layerTimer();
  TFormTimer Timer_layer = TFormTimer::Repeating(50);
  // The canvas selection dropped at a list point: onto that layer / page.
  void LayerListDragDrop(int x, int y);
  void PaperListDragDrop(int x, int y);
  void UnlockLayer(int layer);
  // The layer popup's state: enabled, tracing and hidden checks.
  struct TLayerPopupState {
    bool enabled = false, tracing = false, hidden = false;
  };
  TLayerPopupState LayerPopupPopup() const;
  // --- end of the lists -------------------------------------------------------------------
  // --- list commands (list_commands.cpp) ---------------------------------------------------
  // The buttons under the page list and the layer list, the lists' popup
  // items and footer buttons, and the Pages menu's whole-document commands.
  // Each needs a current page (and layer where it uses one); the layer
  // commands do nothing while tracing frames stand in the layer list.
  // The small yes/no popup above the pointer: 1 for yes.
  int AskYesNo(const AnsiString& question);
  void SpeedButton2Click();   // "添加空白页"
  void SB_DelClick();         // "删除所选页", popup H9
  void SpeedButton18Click();  // "上移所选页"
  void SpeedButton19Click();  // "下移所选页"
  void SpeedButton11Click();  // "添加空白层", footer 110
  void SB_Del_LayerClick();   // "删除所选层", popup B2
  void SpeedButton21Click();  // "上移所选层"
  void SpeedButton22Click();  // "下移所选层"
  // The current layer a place up / down (page undo step first); false when
  // it did not move.
  bool CurrentLayerUp();
  bool CurrentLayerDown();
  bool DeleteCurrentLayer();
  // The current page and its neighbour exchange their texts (narration
  // too); the current page follows.  False at the end or without a page.
  bool SwapPageWithNext();
  bool SwapPageWithPrevious();
  // The current page goes (the only page is emptied to one empty layer);
  // false without a current page.  DeletePageAndShow then shows the result.
  bool DeleteCurrentPage();
  void DeletePageAndShow();
  // The footer buttons drawn inside the lists, by their codes: 100 "加1页",
  // 101 "加首页", 102 "生成N秒"; 110 "加一层", 111 "减一层", 112 "层命名".
  // 1 when a page footer button ran (101 reports 0, its press goes on);
  // true for a layer footer button.  The lists' clicks run them with the
  // button under the pointer.
  int PageFooterCommand(int button);
  bool LayerFooterCommand(int button);
  // The footer buttons at a list point: true when one ran.
  bool PageFooterClick(int x, int y);
  bool LayerFooterClick(int x, int y);
  // count copies of the group of group_length pages ending at page (the
  // page alone for 1 or less) after all pages, without narration; the last
  // page current.  Nothing for a negative page or count < 1.
  void AppendPageCopies(int page, int count, int group_length);
  // The document repeated to seconds (document/page_repeat.h) and shown;
  // the pages added.
  int RepeatPagesToSeconds(int repeat_count, double seconds);
  void N_Bmp_FolderClick();  // "页面折叠(&E)"
  void N_Bmp_ExpendClick();  // "页面展开(&F)"
  void N118Click();          // "图层命名(&N)", footer 112
  void N141Click();          // "----删除到下一个语音点(&C)"
  void N125Click();          // "页面顺序颠倒(&T)"
  void P2Click();            // "页面重排(&P)"
  // The pages in the order of the list's lines (page numbers from 1; numbers
  // outside the document are skipped, a page may come twice); false when no
  // line names a page, and then nothing changes.
  bool ReorderPages(const std::vector<AnsiString>& lines);
  void T6Click();            // "页面移动到中心(&A)"
  void D6Click();            // "所有页-统一移位(&G)"
  void Z1Click();            // "所有页-统一缩放(&H)"

  // --- Page commands (editor/page_sequence_commands.cpp) ------------------------------------
  // The page list's popup PagePopup and the Pages menu's interval and
  // deletion commands.  Every command that changes the document as a whole
  // saves the whole-document undo snapshot first, so one undo brings it back.
  // Pages taken by "提取N页(&Q)" (P blocks without narration); they stay
  // after putting down.
  AnsiString HeldPagesText;
  // The page whose narration "----提取声音" took; -1 when none.
  int HeldSoundPage = -1;
  // All pages with narration followed by n copies of the last page with
  // narration; the current page and the tool mode kept, nothing redrawn.
  void AppendCopiesOfLastPage(int n);
  // 1 + the pages passed after the current page before the next voice point;
  // page count − current index when none follows; 0 on the last page.
  int PagesToNextVoicePoint();
  void M6Click();    // "复制一页到最后(&R)"
  void N10Click();   // "复制N页(&N)"
  void NS1Click();   // "复制N页到最后(&S)"
  void N18Click();   // "复制N秒(&S)"
  void NK1Click();   // "生成N秒(&K)"
  void T3Click();    // "所有页重复N次(&T)"
  void U5Click();    // "所有页对称重复一次(&W)"
  void X3Click();    // "所有页反向重复一次(&X)"
  void C11Click();   // "所有页随机重排一次(&C)"
  void NG1Click();   // "删除N页(&G)"
  void B6Click();    // "删除到底(&B)"
  void Y3Click();    // "删除到顶(&Y)"
  void N27Click();   // "提取N页(&Q)"
  void N28Click();   // "放下提取页(&I)"
  void NP1Click();   // "与上N页一致(&O)"
  void A4Click();    // "上面N页一致(&U)"
  void N11Click();   // "与上一页一致(&P)": the page made like the one before
  void U2Click();    // "下面N页一致(&D)"
  void N29Click();   // "----提取声音"
  void L3Click();    // "----放下声音"
  // The nearest voice point after (step 1) or before (step -1) the current
  // page; -1 when there is none.
  int VoicePointFrom(int step);
  void N116Click();  // "----定位下一个语音点"
  void J3Click();    // "----定位上一个语音点"
  void K5Click();    // "间隔插入页-降速(&K)"
  void L8Click();    // "间隔删除页-增速(&S)"
  void N149Click();  // "页面删除(&N)"
  // --- Page geometry (editor/page_geometry_commands.cpp) ---
  void B8Click();    // "单页水平翻转(&E)"
  void F8Click();    // "所有页水平翻转(&F)"
  void N127Click();  // "单页移位(&D)"
  void N128Click();  // "单层移位(&B)" of the Layers menu
  void N117Click();  // "所有层-统一移位(&Q)" of the Layers menu
  void N15Click();   // "所有层-统一缩放(&O)" of the Layers menu
  void Z3Click();    // "与上页大小一致(&Z)"
  // "页面逐渐缩放(&B)" (kind 0), "页面逐渐旋转(&R)" (1), "页面逐渐压缩(&C)" (2),
  // "页面逐渐移位(&U)" (3): pages 1 … last changed by their index times the
  // dialog's step; false when there is no page or the dialog was cancelled.
  bool GradualPageTransform(int kind);
  void B17Click() { GradualPageTransform(0); }
  void R6Click() { GradualPageTransform(1); }
  void C8Click() { GradualPageTransform(2); }
  void U6Click() { GradualPageTransform(3); }
  // --- Page motion and page effects (editor/page_motion_effects.cpp) ---
  // The run's length and its pages/seconds choice last confirmed in either
  // dialog (both start from them).
  double MotionSeconds = 2;
  bool MotionByPages = false;
  // The motion chosen before the region frame opened (its 确定 runs it).
  TPageRunChoice PendingMotion;
  // The region frame's area, or the whole paper when it is empty.
  TRect GetMotionArea() const;
  void S10Click();  // "页面运动(&L)"
  void V6Click();   // "页面特效(&J)"
  // The motion kept in PendingMotion over the run from the current page.
  void GeneratePageMotion();
  // The dialog of the motion or the effect set up from the document; false
  // without a page, a current layer, or when cancelled.
  bool AskPageRun(bool motion, TPageRunChoice& choice);
  // The run of the choice from the current page on its current layer (one
  // undo step, missing pages added first); false when nothing ran.
  bool RunPageRun(bool motion, const TPageRunChoice& choice);
  // What the page popup shows when it opens: the fold items' checks.
  struct TPagePopupState {
    bool folded = false;
  };
  TPagePopupState PagePopupPopup() const { return {PageGroupMode}; }
  void N_SCClick();          // "同名素材统一替换(&H)"
  // Every group called name on every page replaced by the material text;
  // the pages changed.
  int ReplaceSameNameMaterials(const AnsiString& skeleton, const AnsiString& name,
                               const AnsiString& material, const AnsiString& new_name);
  // The group-name box G_Name_Edit typed into (not the program's own
  // writes): the one selected group of the current layer takes the trimmed
  // name, upper-cased.
  void G_Name_EditChange(const AnsiString& text);
  // The element bar's "剪切" and "复制" (unless the tutorial editor takes the
  // click).  The side file keeps the cut pictures: the clipboard and the
  // undo step still name them, and the save drops what nothing uses.
  void BN_CutClick();
  void BN_CopyClick();
  // --- end of list commands -----------------------------------------------------------------
  // --- Layer commands (layer_commands.cpp, layer_motion_effects.cpp) -------------------------
  // The Layers menu's and the layer popup's commands over the current
  // layer number L, on the current page or a run of pages (pages lacking
  // the layer are skipped); each multi-page change is one undo step.
  void N140Click();  // "所有页-图层上移(&I)"
  void J4Click();    // "所有页-图层下移(&J)"
  void K3Click();    // "当前页以下-图层上移(&K)"
  void L7Click();    // "当前页以下-图层下移(&L)"
  void G7Click();    // "删除到底(&G)"
  void D11Click();   // "插入图层(&D)"
  void R8Click();    // "清空(&R)"
  void S6Click();    // "单层水平翻转(&N)"
  void H8Click();    // "插入文件(&H)"
  void U7Click();    // "多图层上锁(&U)"
  void F11Click();   // "图层顺序重排(&F)"
  void A14Click();   // "分离有活动人物的图层(&D)"
  void G8Click();    // "自选图层-移位、缩放、透视(&G)"
  void E12Click();   // "新合并的图层-移位、缩放、透视(&E)"
  void V5Click();    // "自选图层-合并(&C)"
  void I6Click();    // "自选图层-删除(&I)"
  void R7Click();    // "自选图层-旋转(&A)"
  void K6Click();    // "自选图层-复制(&K)"
  void P7Click();    // "自选图层-拉伸(&P)"
  void Q4Click();    // "自选页面放下提取图层(&Q)": the held layer onto chosen pages
  void D10Click();   // "作为新文件背景(&D)": the document's pages as backgrounds of a new one
  void I7Click();    // "页面作为背景(&I)": the current page as the new one's background
  void C9Click();    // "分离出活动人物(&C)" from the selected material
  void J8Click();    // "分离素材中所选元素(&J)"
  void H7Click();    // "添加定位线-横向(&H)": a vertical line at the paper's middle
  void G9Click();    // "添加定位线-纵向(&V)": a horizontal one
  // The chosen-layer operation of Tdlg_layer_Rotate (its operation codes);
  // false when nothing changed.
  bool ChosenLayerOperation(int operation);
  // The perspective of the transform dialog's last answer on the listed
  // layers of one page, growing with the page's place in the document.
  void ApplyLayerPerspectiveOnPage(int page, const std::vector<int>& layers);
  TLayerPerspective LayerPerspective;
  // The gradual shift's direction and strength, restored into the dialog.
  int LayerShiftDirection = 0, LayerShiftStrength = 5;
  // "图层运动(&L)" and "图层特效(&J)" on the current layer number.
  void L10Click();
  void J7Click();
  // The motion (0 … 8) of layer L over pages first … last; the effect
  // (0 … 27) of strength 0 … 100 over every page.  False (with the
  // motion's messages) when nothing ran.
  bool RunLayerMotion(int layer, int motion, int strength, int first, int last);
  bool RunLayerEffect(int layer, int effect, int strength);
  // Random show and hide of layer j's groups on pages start … start + n - 1
  // (a page lacking the layer takes a copy of the start page's): a drawn
  // subset of a / 2 percent stays shown, drawn again every few frames.
  void RandomShowHide(int start, int n, int a, int j);
  // Layer copy, held layer, same-name shadow, optimisation, merge all and
  // the page list's labels (layer_copy_commands.cpp; the optimisation in
  // material_commands.cpp).
  void NC1Click();         // "复制到N页(&U)"
  void N_GetLayerClick();  // "提取图层(&O)"
  void N_PutLayerClick();  // "放下图层-新增(&P)"
  void N_PutLayerBClick(); // "放下图层-替换(&Q)"
  void V3Click();          // "同名素材统一加阴影(&D)"
  void M8Click();          // "数据优化-当前页(&V)" of the current layer
  void M9Click();          // "数据优化-所有页(&M)": that layer on every page
  void M2Click();          // "全部合并(&M)", "全部合并成素材(&M)"
  void N_Bmp_SnoClick();   // "缩约图序号(&S)"
  void N_Bmp_TimeClick();  // "缩约图时间(&T)"
  // Every first group called name on each page (in layer order) gets a
  // shadow copy below its layer's groups, offset or slanted by the angle;
  // true when any page changed.
  bool ShadowSameNameMaterial(const AnsiString& name, int angle);
  // The L block of the layer last taken ("提取图层"); empty at start.
  AnsiString HeldLayerText;
  // The page numbers (from 1) and play times on the page thumbnails.
  bool N_Bmp_Sno = false, N_Bmp_Time = false;
  // --- end of layer commands -----------------------------------------------------------------

  // --- Pending program update, tool bar place (main_window_model.cpp) ---------------------
  // The program's update (self_update.cpp, TSelfUpdate).  Creation's step
  // for a pending update (setting bl_upexe): a verified package clears the
  // setting, is installed and the run ends for the new program (true);
  // otherwise a package failing its check is deleted, the update is fetched
  // again quietly and creation goes on (false).
  bool ApplyPendingUpdate();
  // Fetches the package without any window.
  bool DownloadUpdateQuietly();
  // Fetches it with the download window and, when a verified package
  // arrived, installs it and ends the run (true).
  bool DownloadUpdateAndRestart();
  // Installs a verified package and asks for the restart; a failure is told
  // in the footer hint.
  bool InstallUpdateAndRestart();
  // Asks the service whether a newer build exists; one that does sets the
  // update-pending setting and is fetched quietly for the next start.
  bool CheckForUpdate();
  void UpdateCheckAnswered(bool newer) override;
  TSelfUpdate Updater;
  // Left of the tool bar panel Pn in Panel1: centred in Panel1 while the
  // page list is shown, else over the paper; never left of 0.
  int Panel1Resize(int panel1_width, int pn_width) const;
  // --- end of page-list rows, pending update, tool bar place --------------------------------

  // --- Undo and redo (main_window_document_commands.cpp) -----------------------------------
  // One step back: a hand shape being tried puts the hand's former parts
  // back; else the newest snapshot once, else the current layer's history.
  // True only when the layer history moved.  RedoStep replays layer records.
  bool UndoStep();
  bool RedoStep();
  // 0 none; 1 (2) a hand shape is being tried on the bone ending at joint 4
  // (8), whose parts were HandTrialText4 (HandTrialText8) before the trial.
  int HandTrialMode = 0;
  AnsiString HandTrialText4, HandTrialText8;

  // --- Hand shapes and person generation (hand_shapes.cpp) -----------------------------------
  // The hand materials of the palette (ListHandMaterials), made and filled
  // when empty.
  TStringList HandMaterialNames;
  TStringList& HandNames();
  // The hand worked on (PnHand_Fun's Tag: 4 right, 8 left, 0 none); the
  // enlarged preview switch (SpeedButton106) and the shape shown in it;
  // the shape last set by 上一个手形 / 下一个手形.
  int HandFunTag = 0;
  bool HandZoomOn = false;
  AnsiString ZoomedHandName, HandStepName;
  // A hand button pressed: the left button gives the right hand (joint 4)
  // the shape (hint "右键左手"), the right button the left hand (joint 8);
  // the hand as it was comes back with the next undo.  True when a figure
  // took it (the tool strip is shown then).
  bool HandButtonDown(const AnsiString& name, TMouseButton button);
  bool TryHandShape(const AnsiString& name, int hand);
  // Undo of a tried shape: the hand's parts as they were; false without.
  bool RestoreTriedHand();
  // 选中右手 / 选中左手 (4 / 8): the hand selected on the figure.
  void SelectHand(int hand);
  // 上一个手形 / 下一个手形: the shape before or after the last one set
  // (round the list) on the hand worked on; false without one.
  bool StepHandShape(bool next);
  // The tool strip on the selected part (the right button the small step;
  // the flips and 清除角度与翻转 take the left button only).
  void HandToolDown(THandTool tool, TMouseButton button);
  // The pointer over a shape: true when the preview is on and shows
  // another shape than the last (the name is remembered).
  bool WantsHandZoom(const AnsiString& name);
  // 隐藏有名称的部位 (H12): the groups of the current layer holding a named
  // shape hidden, the selection dropped (HasNamedPartsShown: one shows).
  bool HasNamedPartsShown() const;
  void HideNamedParts();
  // 生成卡通人 (A3) / 生成正常人 (N248): the drawn head document's material
  // file (its name with .sc) as the head of a new person, clothes and collar
  // in random colours, the skin the colour of its 脸; the head document is
  // left as it was when the names are wrong, Cancel is pressed, it is
  // untitled or its material file is missing.
  bool GeneratePerson(bool normal);
  // --- end of hand shapes and person generation ------------------------------------------------

  // --- Element panels (element_panel_target.cpp, selection_panels.cpp) ----------------------
  // The panels the selection shows (editor/element_panels.h).
  TElementPanelSet ElementPanels;
  // The panels' events (the button's index in its panel's catalogue).
  void ElementPanelClick(TElementPanel panel, int button);
  void ElementPanelDown(TElementPanel panel, int button, TMouseButton mouse);
  void ElementPanelMove(TElementPanel panel, int button);
  // The part-name boxes of PnLight and PnLine1 / of PnG1 (ignored while
  // the program writes them).
  void LinePartNameChange(const AnsiString& text);
  void GroupPartNameChange(const AnsiString& text);
  // The main window's side of the panels' presses.
  TPanelCommandTarget& PanelTarget();
  // Showing a panel builds it at its first show; ShowSkeletonPanel also
  // shows or hides the person panel (hiding ends a hand trial) and
  // ShowDotPanel presses the button of DotWidth.
  void ShowPanel(TElementPanel panel, bool show) override;
  void ShowSkeletonPanel(bool show);
  void ShowDotPanel(bool show);
  void ShowGroupNamePanel(bool show, const AnsiString& name);
  // The figure part element through the clipboard: copy says "未选元素"
  // when no part is selected; paste takes a shape block only.
  void CopyFigureElement();
  void PasteFigureElement();
  // The selected figure's joint (-1 none; SelGroupIndex its group) and the
  // name of the selected part on that joint's bone (call after the joint).
  int SelectedFigureJoint();
  AnsiString SelectedFigurePartName();
  int SelGroupIndex = -1;
  // Put-down options of the place-material tool and the point-entry
  // tool's dot width and edges.
  bool PutRandomSize = false, PutRandomAngle = false, PutRandomLight = false,
       PutColourMelt = false;
  int DotWidth = 5;
  int DotSmoothEdges = 0;
  // The transparency the light panel applied last ("11" … "14" as a number).
  int LastTransparency = 0;
  // The tutorial editor waits for a target (TeachWaitTarget, held by the
  // tutorial services): the light panel's presses and the paper's plain
  // clicks are ignored.
  bool AwaitTutorialTarget() const;
  // The zoom panel's "当前缩放比例".
  void ShowZoomRatio();

  // --- Selection panels (selection_panels.cpp) ----------------------------------------------
  // What the selection panels show (editor/selection_panel_state.h).
  TSelectionPanelState SelectionState;
  void HideElementPanels() override;
  void HideFigurePanels();
  void EnableElementButtons(bool enable);
  void RefreshSelectionFields();
  void ShowSelectionState(const AnsiString& bounds);
  void ShowSelectedTextProperties();
  AnsiString PageQuery(const AnsiString& name);
  // An item of the figure part menu Skeleton_sel_Menu (its joint tag).
  void SkeletonSelectMenuClick(int joint);
  // 显示与隐藏元素中位线.
  void M_ShowXYClick();

  // --- Floating messages, footer hints, small input boxes (message_panels.cpp) ---------------
  // The floating panel PnFloat and the footer hint panel PnFootHint with
  // their repeating timers; the window shows them as these fields say and
  // runs the timers (PollMessageTimers fires them by the clock, for a
  // window without timers and for tests).
  TMessagePanels Messages{*this};
  // Mouse moves over the zoom and rotate buttons.
  void Bn_ZoomMouseMove();
  void SB_R1MouseMove();
  void SB_R2MouseMove();
  // The small boxes at the mouse: the number typed (0 when cancelled or
  // not a number), the trimmed text (the trimmed default when cancelled),
  // the modal result of the question (1 for OK).
  int AskAngle(const AnsiString& prompt, int def);
  // --- The face editor's host (face_editor_host.cpp) ---
  int FacePaletteCells() const override;
  int FacePaletteColour(int cell) const override;
  int AskFaceAngle(const AnsiString& prompt, int preset) override;
  AnsiString FaceDocumentFile() const override;
  bool SaveFaceMaterial(const AnsiString& file, const AnsiString& name, const AnsiString& text) override;
  // --- end of the face editor's host ---
  AnsiString AskText(const AnsiString& prompt, const AnsiString& def, int width) override;
  int ConfirmAtCursor(const AnsiString& question);
  // --- Element tools (element_commands.cpp, layer_menu_commands.cpp,
  //     decoration_tools.cpp, lift_and_drop.cpp) ---------------------------------------------
  // The text panel's commands on the selected text (editor/text_properties.h);
  // the remembered choices are TextFontName, TextFontSize, TextVertical,
  // TextFontStyle and TextShade (the next text tool's element).
  TTextProperties Text{*this, *this, *this,
                       {TextFontName, TextFontSize, TextVertical, TextFontStyle, TextShade}};
  int SelectedShapeKind();
  int SelectedShapeMode();

  // Merge, split, flips, typed geometry.
  void SB_MergerClick();
  void SB_SplitterClick();
  void SB_R3Click();
  void SB_R4Click();
  // Turns: left and right by the shape's step (SB_R1, SB_R2 left clicks),
  // by 90 degrees (SB_R5, SB_R6), each after an undo step; a typed angle on
  // a right press of SB_R1 / SB_R2 (no undo step, nothing for 0).
  void SB_R1Click();
  void SB_R2Click();
  void SB_R5Click();
  void SB_R6Click();
  void SB_R1MouseDown(TMouseButton button);
  void SB_R2MouseDown(TMouseButton button);
  bool SetSelectionGeometry(int code, const AnsiString& text);

  // Order, lock, visibility and selection.
  void MoveForwardOrToFront(bool to_front);
  void MoveBackwardOrToBack(bool to_back);
  void BringToFrontOnAllPages();
  void SendToBackOnAllPages();
  bool MergeLayerUp();
  // What the current layer holds (nothing without a page), for the menus.
  TLayerContents CurrentLayerContents();
  void N_LockClick();
  void SB_LockClick();
  void U_LockClick();
  void SB_HideClick();
  void S16Click();
  // A random share of the current layer's groups selected (10 … 80).
  void I_Sel_PerClick(int percent);
  void SB_ArcMouseDown(TMouseButton button);
  int ArcHintUses = 0;
  void SB_dragClick();

  // Layer commands (editor/layer_menu_commands.h).
  TLayerMenuCommands LayerMenu{*this, *this, *this, PaperWidth,
                               {LayerListTop, LayerThumbHeight, LayerListHeight}};

  // Decoration and drawing tools: a decoration item's tool mode (and
  // whether it may be separated); the self-drawn stamp; surface, curve,
  // pattern, brush and spray.
  void ArmDecoration(int tool_mode);
  bool DecorationSeparable = false;
  AnsiString DecorationText;
  void Z_DotDrawClick();
  void SpeedButton33Click();
  void SpeedButton34Click();
  void SpeedButton48Click();
  void SpeedButton50Click();
  void SpeedButton52Click();
  // Colour band, colour dots, the colour sucker.
  void SpeedButton7Click();
  void SpeedButton8Click();
  void SB_SuckClick();
  // The stroke's outline from the entries (tapered, or straight).
  std::vector<TPoint> StrokeOutline() const;
  void SB_RubberClick();
  bool EraseAt(int x, int y, bool keep_nearest);
  void SB_GridMouseDown(TMouseButton button);
  int GridHintUses = 0;

  // Lift and drop: the hand's reference point and the drops since it was
  // filled (the four variations are the put-down options above).
  int HeldCentreX = 0, HeldCentreY = 0;
  int DropCount = 0;
  void Y_GetClick();
  void S_GetClick();
  void L11Click();
  void D12Click();
  void DropHeld(TShiftState shift, int x, int y);
  void DropOnPage(const AnsiString& text, TShiftState shift, int rotate_roll, int size_roll,
                  int y, int x, int page);
  void FillAreaWithHeld();

  // The paper's menu PopupMenu1 (element_popup_menu.cpp): replace the
  // selected material by a chosen one; copy one element 20 pixels right and
  // down (on the clipboard too); one copy of the current page after it;
  // the current layer's groups onto every other page as their last layer.
  void M_SC_ReplaceClick();
  void I_CopyOneClick();
  void A5Click();
  void L2Click();
  // count pages made in turn of the group_length pages ending at the
  // current page (the current page alone for 1 or less), without their
  // narration, after it; the first copy becomes current.
  void InsertPageCopies(int count, int group_length);

  // Insertion commands (insertion_commands.cpp): a library shape centred on
  // the paper; the flow-chart menu and its boxes and arrows (tags 1 … 7 and
  // 1 … 12: armed with nothing selected, else the selection takes the form);
  // a table of the asked rows and columns armed for the next drag; text
  // traced into outlines; a person from the face builder (after the
  // question "要清空内容后生成，清空吗？" on a document with content); a
  // material of the library chosen in the material browser and read into
  // the document ("读取素材"; false when nothing was placed).
  void SB_ShapeClick();
  bool R_SCClick();
  void SpeedButton35Click();
  void N_Flow_Box_AClick(int tag);
  void N_Flow_Arow_AClick(int tag);
  void H1Click();
  AnsiString TableRows, TableCols;
  void SpeedButton113Click(const AnsiString& text, const AnsiString& font);
  bool SB_MakePersonClick();
  // --- Face composition (face_composition.cpp) -------------------------------------------
  // The material browser's face builder: confirmed, its parts go on the
  // head of the selected figure, turned to its facing; in make-person mode
  // a new person is built from them (the document reset first and the
  // person saved when a file is given: 1 when saved).  编辑 opens the
  // browser's selected file as the document.  0 otherwise.
  int RunFaceBuilder(bool makePerson, const AnsiString& file = {});
  // The person of the builder's parts on the standard body of the first
  // offered facing (headOnly: only its head kept), on the current page or
  // a new one of an empty document.
  void GeneratePersonFromFaceBuilder(bool headOnly);
  // 调出头像轮廓 (N253): the built-in head outline put on the current page in
  // the middle of the paper, selected (one layer undo step).
  void AddHeadOutline();
  // SpeedButton90 "正面与背面": with 所有页 the first group of the current
  // layer of every page turns its figure to face the other way
  // (TurnFiguresOnAllPages), else the selected figure group of the current
  // page (TurnSelectedFigure).
  void SpeedButton90Click();
  void TurnFiguresOnAllPages();
  void TurnSelectedFigure();
  // SpeedButton111 "i": the names of the selected figure's parts, shown
  // when there are any.
  void SpeedButton111Click();

  // --- material commands (material_commands.cpp) ------------------------------------------
  // The menu 素材(&U), the tool buttons SB_SC_Get and SB_Save_SC, and the page
  // and layer menus' items that turn pages, the current layer or the
  // selection into material files (.sc vector, .gsc picture) and put
  // materials back.  Every question answered with Cancel or No stops before
  // anything is written or changed.
  // What one material file holds: the current page (with a suit style or
  // as one group), the current layer or the selection.
  enum class TMaterialSource { kPage, kPageAsOneGroup, kLayer, kSelection };
  // M_Save_SC (Ctrl+F3), U10, L1, S1.
  void M_Save_SCClick() { SaveOneAsMaterial(TMaterialSource::kPage, {}); }
  void U10Click() { SaveOneAsMaterial(TMaterialSource::kPageAsOneGroup, {}); }
  void L1Click() { SaveOneAsMaterial(TMaterialSource::kLayer, {}); }
  void S1Click() { SaveOneAsMaterial(TMaterialSource::kSelection, {}); }
  // The current page (a suit part with its style), layer or selection as a
  // material file chosen in the save dialog; true when written.
  bool SaveOneAsMaterial(TMaterialSource source, const AnsiString& suit_style);
  // M_Save_SC_A (Ctrl+F2) and SB_Save_SC: every page (a document opened
  // from a .sc file is saved back to it); B10 from the current page; N219
  // every page as one group each.
  void M_Save_SC_AClick();
  void B10Click() { SavePagesAsMaterial(false, true, false, false); }
  void N219Click() { SavePagesAsMaterial(true, true, true, false); }
  bool SavePagesAsMaterial(bool all_pages, bool ask_pictures, bool one_group, bool plain_question);
  // A material file opened as the document (by its extension, after the
  // save question): a new document under the file's name, the material's
  // groups one per page from the first, named after the file.  A damaged,
  // cut-off or huge file, or one naming missing pictures, is refused with
  // a message and the open document stays.
  bool OpenMaterialAsDocument(const AnsiString& path);
  // The pages written back to a material file (the picture question first:
  // Cancel writes nothing); the document then counts as saved.
  bool ResaveMaterialDocument(const AnsiString& file, bool offer_adding, bool plain_question);
  // The pages from `first` to the last as one vector material (all pages
  // framed by the document's bounds while written) / as one picture
  // material of numbered frames; true when written.
  bool WritePagesMaterialFile(int first, const AnsiString& file, bool one_group, bool plain_question,
                              bool offer_adding);
  bool WritePictureMaterialFile(int first, const AnsiString& file);
  // The page drawn into the picture on white, its pure white pens and
  // brushes turned RGB(254, 254, 254), saved as a PNG whose white is
  // see-through.
  bool RenderPageAsTransparentPng(TBitmap& picture, int page, const AnsiString& file);
  // One material text per page from `first` on, appended to the list.
  void CollectPageMaterialTexts(int first, TStringList& texts, bool one_group);
  // The material file: category, header, SC_Speed, the kept old groups
  // when adding to an existing file, the text, the end line.  The plain
  // question asks only "文件存在，覆盖吗?"; offering to add asks (for more
  // than one item) the count and then 添加 / 覆盖 / 取消.  True when written;
  // a failed write says why and leaves the old file as it was.
  bool WriteMaterialBlockFile(const AnsiString& file, const AnsiString& name, bool plain_question,
                              bool offer_adding, int count, const AnsiString& text);
  // Group k of the text on page CurPage + k (used by the place tool and 读取素材);
  // the number of groups.
  int PlaceMaterialOnPages(const AnsiString& name, const AnsiString& file, bool one_group, bool select,
                           const AnsiString& text);
  // N_SC_Get and SB_SC_Get: a material of the browser (one group or all)
  // into the place tool (1), 2 when cancelled; K8 arms it again with the
  // material taken last.
  int N_SC_GetClick();
  int TakeMaterial();
  void K8Click();
  // The browser and its group list; empty when cancelled.
  AnsiString PickMaterialGroupText();
  // G5, F9, E9: rename, zoom or shift every group of one name on every page
  // (the shift offers the distances the guide lines measure).
  void G5Click();
  void F9Click();
  void E9Click();
  bool RenameMaterialEverywhere(const AnsiString& old_name, const AnsiString& new_name);
  // The upper-cased names of every named group, sorted, each once.
  TStringList MaterialNamesInDocument();
  // A7 the selection, J9 the current page, L12 every page: points rounded
  // and repeats dropped, after the question.
  void A7Click();
  void J9Click();
  void L12Click();
  // S11: the current layer's groups wholly outside the paper deleted.
  void S11Click();
  // Y4: the current layer's text in place of the layer of that index on
  // every other page.
  void Y4Click();
  // The last entry read from the browser (the name offered by 所有保存为素材),
  // the material taken for the place tool and how many groups it holds.
  AnsiString LastBrowserItem;
  // The material taken by 提取素材: the groups the place tool puts down
  // carry its name and file; anything else put in the hand forgets them.
  AnsiString PlaceMaterialName, PlaceMaterialFile;
  void ForgetTakenMaterialName();
  int PlaceGroupCount = 1;
  // What 提取素材 prepared, kept apart from the hand: 继续提取 puts it in
  // the hand again even after something else was held since.
  struct TTakenMaterial {
    AnsiString name, file, text;
    TStringList texts;  // several texts: one per page (text is then empty)
    int width = 0, height = 0, centreX = 0, centreY = 0;
  };
  std::optional<TTakenMaterial> TakenMaterial;
  // --- end of material commands ------------------------------------------------------------

  // Layers painted over the selection (paint_layers.cpp): the page outlines
  // them and the outline becomes a new selected shape of the covered
  // element's kind; a border of 5, 10, 15 or 20; colour layers (mode 1 or
  // 0); the texture dialog; the picture texture cutting window.
  void N_add_lightClick();
  void N_add_darkClick();
  void AddBorder(int width);
  void ChooseTexture();
  // A picture file as the selection's texture tile (at most 40 x 40, its
  // background transparent); false when cancelled or unreadable.
  bool ChooseTexturePicture();
  bool SetTexturePicture(const AnsiString& file);
  void W2Click();

  // Paste a group, the pasted picture as background, screen capture.
  void SB_GroupClick();
  void SB_As_BackClick();
  void S3Click();
  void B3Click();
  // --- end of element tools ------------------------------------------------------------------

  // --- Names the canvas tools use (editor/canvas_mouse_tools*.cpp) -----------------------------
  // The canvas mouse code reaches these members of the objects above under
  // their former names; the tool classes point at the objects here, in one
  // place.
  bool& MixerVisible = Mixer.MixerVisible;
  std::vector<int>& SelectedLocateLinesX = Guides.SelectedLocateLinesX;
  std::vector<int>& SelectedLocateLinesY = Guides.SelectedLocateLinesY;
  void DropGuidesOffPaper(int code) { Guides.DropGuidesOffPaper(code); }
  bool PickGuideForMeasure(int code, int x, int y) { return Guides.PickGuideForMeasure(code, x, y); }
  void ClearGuideMeasure() { Guides.ClearGuideMeasure(); }

 private:
  // TColourMixerHost: the window shows the mixer; a mixed colour becomes
  // the current colour.
  void MixerChanged() override;
  void MixedColourChosen(int colour) override;

  std::unique_ptr<TPanelCommandTarget> panelTarget_;
  TRunContext runContext_;
  THeadlessWindowView headlessView_;
  TMainWindowView* view_ = &headlessView_;
};


// The panel colour of a colour scheme ("1" … "4", any other the default).
int SchemeColourOf(const AnsiString& main_color);

// The text panel's colour cells, left to right (the 17th is the system
// highlight colour's reference).
extern const std::array<int, 18> kTextColourCells;

}  // namespace hlxk
