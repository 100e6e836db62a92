// The block editor window's remaining commands: the paste menu for plain
// text, the edit menu's merge, track-line, tutorial, speech-file and
// refresh items, the open button's history menu with "插入文件", the
// caption's "退出程序", the work-folder file panel with its rubbish menu, the
// main window's toolbars switch, the hint panel's "发送", the pack loop box
// and the picker's new and edit commands.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/partial_runs.h"
#include "blockeditor/program_lookups.h"
#include "blockeditor/temp_file_cleaning.h"
#include "blockeditor/ui/block_editor_small_dialogs.h"
#include "blockeditor/ui/material_picker_panel.h"
#include "blockeditor/ui/program_graph_window.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui/flow_layout.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "blocklang/statement_line_text.h"
#include "document/group.h"
#include "editor/block_editor_documents.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/block_editor_folders.h"
#include "editor/block_editor_paper.h"
#include "editor/media_services.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "runtime/runtime_object.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Used as a fixed width, so the tool buttons in the panel wrap instead of widening it.
constexpr int kFilePanelWidth = 185;

// FlatButton takes the text before the hint, while this helper takes the hint first. Keep the two
// orders apart when adding a button, or the tooltip and the caption change places.
QToolButton* ToolButton(QWidget* parent, const char* name, const AnsiString& hint, const char* text) {
  return FlatButton(parent, name, text, hint);
}

// The selection state of the shapes selected on the main window's current
// layer (2: shapes in point editing); 0 without a main window or selection.
int SelectedShapeMode(const TBlockEditorPaper* paper) {
  if (paper == nullptr || paper->CurrentPage() == nullptr) return 0;
  const TL* layer = paper->CurrentPage()->Current();
  if (layer == nullptr) return 0;
  // The last group with a non-zero flag decides. Flags 1, 0, 2 give 2, and flags 2, 0 still give
  // 2, because unselected groups never reset the mode.
  int mode = 0;
  for (int i = 0; i < layer->GroupCount; ++i)
    if (const TG* g = layer->Group(i); g != nullptr && g->SelectionFlag() != 0) mode = g->SelectionFlag();
  return mode;
}

// A file name holds a double-byte (GBK) character.
bool HasDoubleByteChar(std::string_view name) {
  // The cast matters where char is signed: byte 0xC4 would read as -60 there, the comparison would
  // fail and Chinese names would pass as plain ASCII.
  for (const char c : name)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

}  // namespace

// --- Building -----------------------------------------------------------------------------------

void Tdlg_program_graph::BuildMoreCommands(QWidget* top, TFlowLayout* topRow, QBoxLayout* middle) {
  // The 说话/字幕 choice of a pasted text.
  pasteTxtMenu_ = new QMenu(this);
  pasteTxtMenu_->setObjectName("Paste_Txt_Menu");
  // The order of the list is the order in the menu: false first, so speech stands above subtitles.
  // Each action captures its own copy of the flag for PasteTextAs.
  for (const bool subtitles : {false, true}) {
    QAction* a = pasteTxtMenu_->addAction(Q(subtitles ? "字幕(&W)"_gbk : "说话(&S)"_gbk));
    connect(a, &QAction::triggered, this, [this, subtitles] { PasteTextAs(subtitles); });
    // The condition reads the pending text when it is called, not when the menu is built, as no
    // text has been offered yet at this point. Text of blanks only counts as none.
    EnableWhileOpen(pasteTxtMenu_, a, [this] { return !Trim(Model.PendingPasteText).empty(); });
  }

  // The edit menu's further items.
  popupMenu1_->addSeparator();
  // Adds an item whose slot has this window as its context, so the connection ends with the
  // window. The action is returned so that callers can keep it, name it or make it checkable.
  const auto add = [this](QMenu* menu, const AnsiString& caption, auto&& slot) {
    QAction* a = menu->addAction(Q(caption));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  // The panel is read again only if the model reports that it merged something.
  mergeMoves_ = add(popupMenu1_, "合并相对移动(&M)"_gbk, [this] {
    if (Model.MergeRelativeMoves()) panelView_->Refresh();
  });
  trackMenu_ = popupMenu1_->addMenu(Q("轨迹线"_gbk));
  // These literals are plain UTF-8, unlike the _gbk ones around them, so each is converted before
  // it is used as a caption.
  for (const char* command : {"重画轨迹线(&P)", "向左掉头(&L)", "向右掉头(&R)", "向下掉头(&D)", "向上掉头(&U)",
                              "循环线接头(&C)", "匀速线(&S)", "加速线(&A)", "减速线(&M)"}) {
    const AnsiString caption = platform::Utf8ToGbk(command);
    // TrackLineMenu gets the caption without its shortcut: "匀速线(&S)" becomes "匀速线". A GBK trail
    // byte is never below 0x40, so the search for '(' (0x28) can't hit half a character. A caption
    // with no bracket would be passed whole.
    add(trackMenu_, caption,
        [this, caption] { TrackLineMenu(caption.substr(0, caption.find('('))); });
  }
  eraser_ = add(trackMenu_, "橡皮擦(&B)"_gbk, [this] {
    if (hosts_.paper != nullptr) hosts_.paper->ToggleEraser();
  });
  // Qt flips the check mark on each click by itself. UpdateMoreEditMenu sets it again from the
  // paper's own state, which is the one that counts.
  eraser_->setCheckable(true);
  teachEdit_ = add(popupMenu1_, "编写教程"_gbk, [] { BlockEditorDialogs().WriteTutorial(); });
  teachEdit_->setObjectName("N_teach_edit");
  speechToFile_ = add(popupMenu1_, "说话转语音文件"_gbk, [this] { SpeechToSoundFile(); });
  // The pick lists are read again when next used; the list shown now is
  // read again at once.
  add(popupMenu1_, "刷新(&R)"_gbk, [this] {
    Model.MaterialLists.Forget();
    if (picker_ && picker_->isVisible()) picker_->RefreshList();
  });

  // The open button's history menu (right button).
  if (auto* open = top->findChild<QToolButton*>("SB_Open")) {
    // The menu exists only if the top row holds a button named SB_Open, so the member must not be
    // used elsewhere without a check.
    historyMenu_ = new QMenu(this);
    add(historyMenu_, "插入文件"_gbk, [this] { ImportTextAsSection(); });
    open->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(open, &QWidget::customContextMenuRequested, this,
            [this] { historyMenu_->popup(QCursor::pos() + QPoint(2, 2)); });
  }

  // "退出程序" at the caption's right end.
  auto* quit = ToolButton(caption_, "SpeedButton13", "退出程序"_gbk, "x");
  quit->setFixedSize(16, 16);
  connect(quit, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });

  // The toolbars of the main window, and the file panel's buttons.
  sbMainWin_ = ToolButton(top, "SB_mainWin", "显示主窗口工具条"_gbk, "W");
  sbLeft_ = ToolButton(top, "SB_Left", "打开文件面板"_gbk, "<");
  sbRight_ = ToolButton(top, "SB_Right", "关闭文件面板"_gbk, ">");
  // The file panel starts hidden too, so at first only the button that opens it is seen.
  sbRight_->hide();
  // The block column between the left and the centre of the canvas.
  auto* blockShow = ToolButton(top, "SB_Block_Show", "模块居左/剧中显示"_gbk, "|");
  // Keeps the last five items of the row at its end. The count grows with each insertion, so the
  // four buttons stay in the order listed: with 12 items they go to positions 7, 8, 9 and 10. The
  // row must already hold at least five items here.
  for (QToolButton* b : {sbMainWin_, blockShow, sbLeft_, sbRight_}) topRow->insertWidget(topRow->count() - 5, b);
  connect(sbMainWin_, &QToolButton::clicked, this, [this] { SB_mainWinClick(); });
  connect(blockShow, &QToolButton::clicked, this, [this] { Model.SB_Block_ShowClick(); });
  connect(sbLeft_, &QToolButton::clicked, this, [this] { ShowFilePanel(true); });
  connect(sbRight_, &QToolButton::clicked, this, [this] { ShowFilePanel(false); });

  pnLeft_ = new QWidget(this);
  pnLeft_->setObjectName("PnLeft");
  pnLeft_->setFixedWidth(kFilePanelWidth);
  auto* column = new QVBoxLayout(pnLeft_);
  column->setContentsMargins(1, 1, 1, 1);
  // The tools wrap into as many rows as the panel's width needs.
  auto* tools = new TFlowLayout(nullptr, 0);
  auto* rubbish = ToolButton(pnLeft_, "SB_Rubbish", "清除运行过程中产生的临时文件等垃圾"_gbk, "Del");
  tools->addWidget(rubbish);
  filePanelTools_ = tools;
  tools->addStretch();
  column->addLayout(tools);
  listFile_ = new QListWidget(pnLeft_);
  listFile_->setObjectName("ListFile");
  column->addWidget(listFile_, 1);
  pnLeft_->hide();
  // Index 0 puts the panel ahead of everything already in the middle layout.
  middle->insertWidget(0, pnLeft_);
  connect(listFile_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { OpenSelectedRow(); });
  listFile_->setContextMenuPolicy(Qt::CustomContextMenu);
  fileMenu_ = new QMenu(this);
  fileMenu_->setObjectName("FileMenu");
  add(fileMenu_, "临摹视频动作"_gbk, [this] { TraceSelectedVideo(); });
  connect(listFile_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (listFile_->itemAt(at) != nullptr) fileMenu_->popup(listFile_->mapToGlobal(at) + QPoint(2, 2));
  });

  rubbishMenu_ = new QMenu(this);
  rubbishMenu_->setObjectName("rubbish_Menu");
  // The runtime's cached frames were in the temporary folder.
  add(rubbishMenu_, "图片与视频(&G)"_gbk, [this] {
    // The index is emptied only after the cleaning reports success, as its entries would then
    // point to deleted frames. If the cleaning returns false, or there are no folders, the index
    // is kept.
    TBlockEditorFolders* folders = hosts_.folders;
    if (folders && CleanTempPicturesAndVideos(folders->ProgramFolder(), folders->TempFolder()))
      Run->Runtime().FrameCacheIndex.Clear();
  })->setObjectName("A1");
  add(rubbishMenu_, "声音(&V)"_gbk, [this] {
    if (hosts_.folders) CleanTempSpeechFiles(hosts_.folders->ProgramFolder());
  })->setObjectName("V1");
  add(rubbishMenu_, "所有(&A)"_gbk, [this] {
    if (hosts_.folders && CleanAllTempFiles(*hosts_.folders)) Run->Runtime().FrameCacheIndex.Clear();
  })->setObjectName("G1");
  add(rubbishMenu_, "打开临时文件夹(&O)"_gbk, [this] {
    if (hosts_.folders) OpenFolderExternally(hosts_.folders->TempFolder());
  });
  add(rubbishMenu_, "指定临时文件夹(&T)"_gbk, [this] {
    // The model holds its own copy of the path, so it has to follow a newly chosen folder. If the
    // choice returns false, the old path stays.
    if (hosts_.folders && ChooseTempFolder(*hosts_.folders)) Model.TempDir = hosts_.folders->TempFolder();
  });
  connect(rubbish, &QToolButton::clicked, this, [this] { rubbishMenu_->popup(QCursor::pos() + QPoint(2, 2)); });

  // The hint panel's "发送".
  sbHintb_ = ToolButton(hint_, "SB_Hintb", "发送"_gbk, "");
  sbHintb_->setText(Q("发送"_gbk));
  sbHintb_->hide();
  connect(sbHintb_, &QToolButton::clicked, this, [this] { SB_HintbClick(); });

  // The pack loop box left of the statement panel.
  pnLoop_ = new QWidget(pnB_->parentWidget());
  pnLoop_->setObjectName("PnLoop");
  auto* loopRow = new QHBoxLayout(pnLoop_);
  loopRow->setContentsMargins(4, 2, 4, 2);
  loopRow->addWidget(new QLabel(Q("打包模块循环次数"_gbk), pnLoop_));
  edLoop_ = new QSpinBox(pnLoop_);
  edLoop_->setObjectName("EdLoop");
  edLoop_->setRange(0, 1000);
  loopRow->addWidget(edLoop_);
  pnLoop_->hide();
  connect(edLoop_, &QSpinBox::valueChanged, this, [this](int n) {
    // A value equal to the stored one must not mark the program as modified.
    if (Model.ProgramHeader.packLoopCount == n) return;
    Model.ProgramHeader.packLoopCount = n;
    Model.Modified = true;
  });

  // The picker's new and edit commands beside its kind button.
  pickerMenu_ = new QMenu(this);
}

// --- Paste ---------------------------------------------------------------------------------------

void Tdlg_program_graph::PasteClick() {
  // The model does the pasting it can do alone and returns what is left for the window: a choice
  // about text, files to drop or a picture to store. Other results need no more than the new
  // layout.
  switch (Model.Paste()) {
    case TPasteResult::TextOffered:
      // Tells PasteTextAs that the text came from the clipboard, so program code is then pasted
      // from there. A value left over from an earlier file would send it down the other path.
      Model.PendingPasteFromFile = false;
      // popup returns at once, so the layout timer below starts before the user has chosen.
      // PasteTextAs therefore starts it again once the text is in the program.
      pasteTxtMenu_->popup(QCursor::pos() + QPoint(2, 2));
      break;
    case TPasteResult::Files:
      // Only the first file of the clipboard is taken.
      DropFiles(Model.Clipboard->FirstFile());
      break;
    case TPasteResult::Picture:
      ApplyDropResult(Model.PasteClipboardPicture());
      // The list is filled again before its rows are shown, so that a picture just stored can
      // appear in it.
      FilePanel().FillFileList();
      ShowFileRows();
      break;
    default: break;
  }
  StartLayoutTimer();
}

// Carries out the choice made in the paste menu. The model decides whether the text is program
// code, which is pasted as statements whatever the choice was, or plain text, which becomes speech
// or subtitle.
void Tdlg_program_graph::PasteTextAs(bool subtitles) {
  using R = TProgramGraphModel::TPasteText;
  switch (Model.PasteTextAs(Model.PendingPasteText, subtitles)) {
    case R::AsProgramCode:
      // A text from a file is pasted itself, not what the clipboard holds.
      if (Model.PendingPasteFromFile ? Model.PasteCodeText(Model.PendingPasteText) : Model.PasteCode()) {
        panelView_->Clear();
        HideStatementButtons();
      }
      break;
    case R::Appended:
    case R::Written:
      // The paste may have shifted the lines, so the old panel line number is dropped before the
      // refresh.
      Model.PanelLine = -1;
      panelView_->Refresh();
      StartLayoutTimer();
      break;
    case R::Nothing: break;
  }
}

// Brings the items in line with the present selection. Merge, tutorial and speech items are hidden
// when they don't apply, while the track-line menu and the eraser stay visible but greyed.
void Tdlg_program_graph::UpdateMoreEditMenu() {
  // The selection can lie past the last line, so the index is checked before the line is read.
  // Without a valid line the keyword is empty and matches none of the items.
  const bool selected = Model.HasSelection() && Model.SelStart < Model.ProgramLines.Count();
  const AnsiString keyword = selected ? AnsiString(StatementKeyword(Model.ProgramLines[Model.SelStart])) : AnsiString();
  mergeMoves_->setVisible(Model.CanMergeRelativeMoves());
  trackMenu_->setEnabled(keyword == "轨迹线"_gbk);
  const bool pointEditing = SelectedShapeMode(hosts_.paper) == 2;
  eraser_->setEnabled(pointEditing);
  eraser_->setChecked(pointEditing && hosts_.paper && hosts_.paper->EraserArmed());
  teachEdit_->setVisible(BlockEditorDialogs().TutorialWritingOffered());
  speechToFile_->setVisible(keyword == "说话"_gbk);
}

// --- Sections from a file, speech files -------------------------------------------------------------

void Tdlg_program_graph::ImportTextAsSection() {
  // A running program is stopped before its lines are changed.
  if (Run->Running()) SB_StopClick();
  platform::FileDialogRequest request;
  request.filter = "程序文件( *.g )|*.g|文本文件( *.txt )|*.txt|所有文件( *.* )|*.*"_gbk;
  if (!Model.ProgramFileName.empty()) request.defaultPath = platform::ExtractFilePath(Model.ProgramFileName);
  const AnsiString file = platform::Ui().AskOpenFileName(request);
  if (file.empty()) return;
  // "分  段" answers No, "分  页" Yes, "取  消" Cancel.
  const int answer = Questions ? Questions->SplitPage() : AskSplitPage();
  // Cancel, or any answer but the two, leaves before the held lines are cleared, so nothing is
  // lost.
  if (answer != platform::kIdYes && answer != platform::kIdNo) return;
  Model.HoldLines.Clear();
  Model.HoldGroups.Clear();
  // Yes passes true and makes a page; No passes false and makes a section.
  if (platform::FileExists(file)) Model.AppendTextAsSection(ReadTextFile(file), answer == platform::kIdYes);
  Model.Modified = true;
}

void Tdlg_program_graph::SpeechToSoundFile() {
  // The menu item may be triggered with no valid selection, so the line and its keyword are
  // checked again here.
  if (!Model.HasSelection() || Model.SelStart >= Model.ProgramLines.Count()) return;
  const AnsiString& line = Model.ProgramLines[Model.SelStart];
  if (StatementKeyword(line) != "说话"_gbk) return;
  // The speech is made for the file, not for a recording or a package.
  Run->RunContext().Recording = false;
  Run->RunContext().PackagedRun = false;
  Run->Runtime().PackageMode = false;
  AnsiString sound;
  // The path of the sound comes back through the last argument. If it stays empty or names no
  // file, the command ends without asking for a target.
  Run->Graph().ApplySpeechSettings(StatementParamText(line), {}, &sound);
  if (sound.empty() || !platform::FileExists(sound)) return;
  platform::FileDialogRequest request;
  request.filter = "*.wav|*.wav|*.mp3|*.mp3|*.*|*.*";
  request.defaultExt = "wav";
  request.defaultPath = CurrentFolder();
  const AnsiString target = platform::Ui().AskSaveFileName(request);
  if (target.empty()) return;
  // QFile::copy never overwrites, so an existing target has to go first or the copy would fail.
  QFile::remove(platform::ModelToQPath(target));
  if (!QFile::copy(platform::ModelToQPath(sound), platform::ModelToQPath(target))) {
    platform::Ui().ShowMessage("文件没有保存"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  // The file list is read again only if the target lies in the folder it shows. Case is ignored,
  // as in Windows paths.
  if (EqualsNoCase(platform::ExtractFileDir(target), filePanel_.CurrentFolder)) {
    filePanel_.FillFileList("1", platform::ExtractFileName(target));
    ShowFileRows();
  }
}

// --- Caption, toolbars, file panel ----------------------------------------------------------------

void Tdlg_program_graph::SpeedButton13Click() {
  // Only Cancel stops the exit; both saving and declining to save go on.
  if (Model.AskSaveProgram() == platform::kIdCancel) return;
  // The main window's document keeps its own save question: a drawing is
  // never thrown away unasked.
  if (MainWindow) MainWindow->CloseMainWindow();
  else QApplication::closeAllWindows();
}

void Tdlg_program_graph::SB_mainWinClick() {
  // Read before the switch, as it decides both the new state and the tooltip. The tooltip names
  // what the next click will do.
  const bool shown = MainWindow && MainWindow->PagePanelShown();
  if (MainWindow) MainWindow->ShowToolPanels(!shown);
  if (shown) {
    timerAutoHide_->stop();
    sbMainWin_->setToolTip(Q("显示主窗口工具条"_gbk));
  } else {
    timerAutoHide_->start();
    sbMainWin_->setToolTip(Q("不显示主窗口工具条"_gbk));
  }
}

void Tdlg_program_graph::TraceSelectedVideo() {
  if (filePanel_.SelectedFileName().empty()) return;
  const AnsiString path = filePanel_.PathOf(filePanel_.SelectedFileName());
  const AnsiString ext = platform::ExtractFileExt(path);
  // The extension includes its dot, so ".mp4" is tested as "mp4". The size check also keeps
  // substr(1) from throwing on an empty extension.
  if (ext.size() < 2 || !IsVideoExt(std::string_view(ext).substr(1))) return;
  // The editor closes only if the tracing was opened; otherwise the user stays here.
  if (hosts_.documents != nullptr && hosts_.documents->OpenVideoTracing(path)) CloseEditor();
}

// --- Hint panel's "发送" ----------------------------------------------------------------------

void Tdlg_program_graph::SB_HintbClick() {
  // Only the bare name is tested: "D:\程序\demo.g" passes as "demo", though its folder is Chinese.
  if (HasDoubleByteChar(platform::ExtractFileName(platform::ChangeFileExt(Model.ProgramFileName, "")))) {
    platform::Ui().ShowMessage("要发送的程序，文件名中不能有汉字"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  hint_->hide();
  Run->Runtime().ShowRecordProgress();
  const AnsiString user = hosts_.folders ? hosts_.folders->UserName() : AnsiString();
  MediaServices().ShareProgram("生成完毕"_gbk, user, Model.ProgramFileName);
}

// --- Pack loop box and picker commands --------------------------------------------------------------

void Tdlg_program_graph::ShowLoopPanel(bool on) {
  if (on) {
    // The spin box clamps to 0..1000. Without the blocker, a stored count of 1500 would come back
    // as 1000 through valueChanged, changing the header and marking the program modified merely by
    // showing the box.
    QSignalBlocker quiet(edLoop_);
    edLoop_->setValue(Model.ProgramHeader.packLoopCount);
    pnLoop_->setGeometry(0, pnB_->y(), pnLoop_->sizeHint().width(), pnB_->height());
  }
  pnLoop_->setVisible(on);
  // Outside any layout the box may lie beneath its siblings, so it is raised above them.
  if (on) pnLoop_->raise();
}

// Rebuilds the menu for one kind. Clearing it also deletes the actions it owns, and their
// connections with them, so old commands can't pile up.
void Tdlg_program_graph::ShowPickerCommands(const AnsiString& kind) {
  pickerMenu_->clear();
  for (const AnsiString& caption : NewItemCaptions(kind))
    connect(pickerMenu_->addAction(Q(caption)), &QAction::triggered, this, [this, caption] { RunNewItemCommand(caption); });
  if (kind == "act" || kind == "exp") {
    // Read now and captured by value: the edit command works on the text as it was when the menu
    // opened.
    const AnsiString value = panelView_->GetEditorText(kind);
    connect(pickerMenu_->addAction(Q(kind == "act" ? "编辑动作"_gbk : "编辑表情"_gbk)), &QAction::triggered, this,
            [this, kind, value] { EditPickedItem(kind, value); });
  }
  // A kind with no commands shows no menu at all.
  if (!pickerMenu_->isEmpty()) pickerMenu_->popup(QCursor::pos() + QPoint(2, 2));
}

// --- Double click on a statement ---------------------------------------------------------------

void Tdlg_program_graph::DoubleClickStatement() {
  // During a run a double click only stops the program; it takes a second one to act on the
  // statement.
  if (Run->Running()) {
    SB_StopClick();
    return;
  }
  if (!Model.HasSelection() || Model.SelStart >= Model.ProgramLines.Count()) return;
  // An old statement is brought up to date with the catalogue first.
  sync_.RefreshStatementFromCatalogue();
  // Taken after the refresh, which may rewrite the statement; a reference or keyword read earlier
  // could be out of date.
  const AnsiString& line = Model.ProgramLines[Model.SelStart];
  const AnsiString keyword(StatementKeyword(line));
  if (keyword == "!" || keyword == "分段"_gbk) {
    Model.FoldOrUnfoldSelected();
  } else if (keyword == "文字解说"_gbk || keyword == "语音解说"_gbk || keyword == "字幕解说"_gbk) {
    panelView_->EditNarrationText();
  } else if (keyword == "说话"_gbk || keyword == "字幕"_gbk) {
    // The same index as start and end runs just this one line.
    Run->RunSelected(Model.ProgramLines, Model.SelStart, Model.SelStart);
  } else if (keyword == "调出素材"_gbk || keyword == "背景"_gbk) {
    // A picture named as the material or background is scaled and cropped.
    if (IsPictureFileName(TrimUnquote(TProgramGraphModel::StatementArg(line, 0))))
      panelView_->CropEditorPicture(keyword == "背景"_gbk ? "bk" : "sc", true);
  } else if (keyword == "视频"_gbk) {
    PreviewStatementVideo(line);
  } else if (keyword == "人物动作"_gbk || keyword == "人物表情"_gbk) {
    PreviewMotionStatement();
  } else if (keyword == "配音"_gbk || keyword == "背景音"_gbk) {
    const AnsiString file = TProgramGraphModel::StatementArg(line, 0);
    // Quotes come off before the blank test, so an argument holding only quoted spaces plays
    // nothing.
    if (!Trim(TrimUnquote(file)).empty()) Run->Runtime().xk_playsound_bk(TrimUnquote(file));
  } else if (const TStringList list = DoubleClickPreviewList(Model.ProgramLines, Model.SelStart); !list.Empty()) {
    // Reached by keywords with no branch of their own. An empty preview list means there is
    // nothing to run, and the double click does nothing.
    Run->Start(list);
  }
}

}  // namespace hlxk
