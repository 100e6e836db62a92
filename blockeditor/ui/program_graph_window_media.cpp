// The block editor window's media tools on the file panel's selected row:
// slicing, sound cutting and extraction, picture tracks, background sound,
// transcoding, the merge family, mirrored and slow copies, and the share
// dialog's follow-ups after a recording (merge, cut, slice).  The work is
// TFilePanelMedia's (blockeditor/file_panel_media.h); this file puts it
// into the file menu and the panel's tool column.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QTimer>
#include <QBoxLayout>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/main_window_files.h"
#include "blockeditor/module_pictures.h"
#include "blockeditor/file_panel_media.h"
#include "blockeditor/ui/program_graph_window.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui/flow_layout.h"
#include "editor/block_editor_documents.h"
#include "editor/block_editor_folders.h"
#include "editor/block_editor_paper.h"
#include "foundation/file_helpers.h"
#include "foundation/ui/qt_ui_services.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "media/mp4_merger.h"
#include "media/ui/mp4_merger_dialog.h"
#include "media/ui/share_windows.h"
#include "media/ui/video_tool_window.h"
#include "pages/picture_zoom_crop.h"
#include "pages/ui/picture_zoom_crop_dialog.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/event_hook.h"
#include "platform/ui/flat_button.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "platform/ui_services.h"
#include "shapes/png_image.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Where the small media panels show within the file panel.
constexpr int kSlicePanelTop = 208;
constexpr int kTranscodePanelTop = 200;

// While a media command runs, the windowed services show its progress on
// the window's own bar PBar in its panel PnBar; the bar they had before
// (the main window's) comes back afterwards.
class TLentProgressBar {
 public:
  // Swaps the services' progress bar for the given one until this object is destroyed. It must
  // therefore live exactly as long as the command it serves, as it does in the inner block of
  // MediaCommand.
  TLentProgressBar(QProgressBar* bar, QWidget* panel)
      : ui_(dynamic_cast<platform::QtUiServices*>(&platform::Ui())) {
    // The cast gives null when the services in use are not the Qt ones; then, or without a bar,
    // nothing is lent.
    if (ui_ == nullptr || bar == nullptr) {
      // A null ui_ tells the destructor that no bar was swapped, so it won't set the services' bar
      // to null.
      ui_ = nullptr;
      return;
    }
    // The former bar and panel must be read before SetProgressBar replaces them, as these two
    // fields are what the destructor puts back.
    bar_ = ui_->ProgressBar();
    panel_ = ui_->ProgressPanel();
    ui_->SetProgressBar(bar, panel);
  }
  ~TLentProgressBar() {
    if (ui_ != nullptr) ui_->SetProgressBar(bar_, panel_);
  }
  // A copy would put the old bar back a second time, perhaps while another command's bar is in
  // place.
  TLentProgressBar(const TLentProgressBar&) = delete;
  TLentProgressBar& operator=(const TLentProgressBar&) = delete;

 private:
  platform::QtUiServices* ui_;
  QProgressBar* bar_ = nullptr;
  QWidget* panel_ = nullptr;
};

}  // namespace

// Built anew on each call, so a command works with the program folder and temporary folder that
// hold at that moment. Without a folders host the program folder is ProgramFolderPath.
TFilePanelMedia Tdlg_program_graph::FileMedia() {
  return TFilePanelMedia(filePanel_, hosts_.folders ? hosts_.folders->ProgramFolder() : ProgramFolderPath, Model.TempFolder());
}

// Wraps a slot as a command for a menu entry or button. The returned function takes the list's
// current row into filePanel_, lends the progress bar, runs the slot and redraws the file rows. In
// demo mode, or while another media command is running, it does nothing.
std::function<void()> Tdlg_program_graph::MediaCommand(std::function<void()> slot) {
  return [this, slot = std::move(slot)] {
    if (Model.DemoMode || mediaBusy_) return;
    // A slot may open a dialog with its own event loop, during which other menu entries and
    // buttons could still fire; the flag makes those calls return at once.
    mediaBusy_ = true;
    // The slots read the selection from filePanel_, not from the list widget, so it has to be
    // brought up to date before they run. With no current row it becomes -1.
    filePanel_.Selected = listFile_->currentRow();
    {
      // The inner block ends the loan as soon as the slot returns, before the busy flag drops and
      // the rows are shown again.
      TLentProgressBar lent(pBar_, pnBar_);
      slot();
    }
    mediaBusy_ = false;
    ShowFileRows();
  };
}

// Builds the two small panels that ask for a value before a command runs: the slice length and the
// transcoding format. Both start hidden; ShowMediaPanel places and shows them.
void Tdlg_program_graph::BuildMediaPanels() {
  // Makes a hidden panel with its caption as the first item of a row. The row is returned too, so
  // that the caller can add its input field and then the two buttons.
  const auto panel = [this](const char* name, const AnsiString& caption) {
    auto* p = new QWidget(pnLeft_);
    p->setObjectName(name);
    p->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(p);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(new QLabel(Q(caption), p));
    p->hide();
    return std::make_pair(p, row);
  };
  // The two buttons of a panel: "确定" hides it and runs the command,
  // "取消" only hides it.
  const auto buttons = [this](QWidget* p, QHBoxLayout* row, const char* ok, const char* cancel,
                              std::function<void()> command) {
    auto* yes = new QPushButton(Q("确定"_gbk), p);
    yes->setObjectName(ok);
    auto* no = new QPushButton(Q("取消"_gbk), p);
    no->setObjectName(cancel);
    row->addWidget(yes);
    row->addWidget(no);
    // The command passes through MediaCommand here a second time: the menu entry that showed the
    // panel has long returned and cleared the busy flag, so this click takes the row selected now,
    // not the one selected when the panel opened.
    connect(yes, &QPushButton::clicked, this, [p, run = MediaCommand(std::move(command))] {
      p->hide();
      run();
    });
    connect(no, &QPushButton::clicked, p, &QWidget::hide);
  };

  // Pn_Voice_Cut: "时长" [Ed_Cut_Time with Cut_UpDown] "秒".
  auto [cut, cutRow] = panel("Pn_Voice_Cut", "时长"_gbk);
  pnVoiceCut_ = cut;
  cutUpDown_ = new QSpinBox(cut);
  cutUpDown_->setObjectName("Cut_UpDown");
  cutUpDown_->setRange(1, 60);
  cutUpDown_->setValue(30);
  // A spin box keeps its text field as a child line edit, which gets an object name of its own
  // here.
  if (auto* edit = cutUpDown_->findChild<QLineEdit*>()) edit->setObjectName("Ed_Cut_Time");
  cutRow->addWidget(cutUpDown_);
  cutRow->addWidget(new QLabel(Q("秒"_gbk), cut));
  // The length is read when the button is clicked, not when the panel is built, and the range
  // keeps it between 1 and 60.
  buttons(cut, cutRow, "Bn_Cut_OK", "Bn_Cut_Cancel", [this] { FileMedia().SliceVideo(cutUpDown_->value()); });

  // Pn_Vedio_Code: "转换格式" [CB_Vedio_code].
  auto [code, codeRow] = panel("Pn_Vedio_Code", "转换格式"_gbk);
  pnVedioCode_ = code;
  cbVedioCode_ = new QComboBox(code);
  cbVedioCode_->setObjectName("CB_Vedio_code");
  // These captions are also data: the chosen text goes to Transcode as it stands, converted to
  // GBK. Rewording an entry changes what the transcoder receives.
  for (const char* c : {"压缩", "libx264", "libxvid", "mpeg", "mpeg4", "h264", "wmv1", "wmv2"})
    cbVedioCode_->addItem(QString::fromUtf8(c));
  cbVedioCode_->setCurrentText(QStringLiteral("libx264"));
  codeRow->addWidget(cbVedioCode_, 1);
  buttons(code, codeRow, "Bn_Code_OK", "Bn_Code_Cancel",
          [this] { FileMedia().Transcode(platform::QStringToGbk(cbVedioCode_->currentText())); });

  // Both lie across the whole file panel.
  InstallEventHook(pnLeft_, [this](QEvent* event) {
    // Only the width follows the file panel; each keeps the height that ShowMediaPanel gave it
    // from its size hint.
    if (event->type() == QEvent::Resize)
      for (QWidget* p : {pnVoiceCut_, pnVedioCode_}) p->resize(pnLeft_->width(), p->height());
    return false;
  });
}

// Shows one of the two panels at the given height in the file panel. It only asks for the value;
// the work starts with the panel's own OK button.
void Tdlg_program_graph::ShowMediaPanel(QWidget* panel, int top) {
  // FollowShareAnswer gets here without MediaCommand, so demo mode is tested here as well.
  if (Model.DemoMode) return;
  // After a recording the file panel may be closed: it opens to show the
  // panel over the video's row.
  if (pnLeft_->isHidden()) ShowFilePanel(true);
  // The two panels would overlap, starting at 208 and 200, so the other one is hidden first.
  for (QWidget* p : {pnVoiceCut_, pnVedioCode_})
    if (p != panel) p->hide();
  panel->setGeometry(0, top, pnLeft_->width(), panel->sizeHint().height());
  panel->show();
  // The panel lies over the file panel's other children, so it has to be brought to the front to
  // be seen and clicked.
  panel->raise();
}

void Tdlg_program_graph::SliceSelectedVideo() { ShowMediaPanel(pnVoiceCut_, kSlicePanelTop); }

void Tdlg_program_graph::TranscodeSelectedVideo() { ShowMediaPanel(pnVedioCode_, kTranscodePanelTop); }

// The timer's state stands for the preview: StopPreviews stops it, and a missing timer counts as
// not playing.
bool Tdlg_program_graph::PreviewPlaying() const { return timerMp4Play_ && timerMp4Play_->isActive(); }

// Fills the file menu, the tool column and the canvas's pop-up menu. The menus and the left panel
// must already exist. Most file commands are wrapped by MediaCommand, so the slots can rely on a
// current selection and the lent bar.
void Tdlg_program_graph::BuildMediaCommands() {
  BuildMediaPanels();
  const auto run = [this](std::function<void()> slot) { return MediaCommand(std::move(slot)); };
  // The slot is copied into the command, so one lambda such as slice or mirror can serve both a
  // menu entry and a tool button.
  const auto item = [this, run](QMenu* menu, const AnsiString& caption, const char* name, auto&& slot) {
    QAction* a = menu->addAction(Q(caption));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, run(slot));
    return a;
  };
  const auto tool = [this, run](const char* name, const char* text, const AnsiString& hint, auto&& slot) {
    return AddFilePanelTool(name, text, hint, run(slot));
  };

  const auto slice = [this] { SliceSelectedVideo(); };
  item(fileMenu_, "视频剪成等时长片段(&T)"_gbk, "N_Cut_Video", slice);
  tool("LL_Cut_vedio_b", "切", "视频切片"_gbk, slice);

  // Audio_cut_Menu: the sound clipper, or the end cut off.
  audioCutMenu_ = new QMenu(this);
  audioCutMenu_->setObjectName("Audio_cut_Menu");
  item(audioCutMenu_, "自由剪辑(&T)"_gbk, "N_Free_Cut", [this] {
    const AnsiString name = filePanel_.SelectedFileName();
    if (name.empty()) return;
    const auto cut = BlockEditorDialogs().ClipSound(filePanel_.PathOf(name));
    // Without a result from the clipper the original file is selected again.
    filePanel_.FillFileList("1", cut ? platform::ExtractFileName(*cut) : name);
  });
  // Ten entries with the access keys A to J: n = 1 gives "剪掉后面1秒(&A)" and n = 10 gives
  // "剪掉后面10秒(&J)". The lambda holds its own copy of n, since the loop variable is gone when the
  // entry is clicked.
  for (int n = 1; n <= 10; ++n) {
    const AnsiString caption =
        "剪掉后面"_gbk + IntToText(n) + "秒(&"_gbk + AnsiString(1, static_cast<char>('A' + n - 1)) + ")";
    audioCutMenu_->addAction(Q(caption), this, run([this, n] { FileMedia().CutSoundEnd(n); }));
  }
  QAction* audio = fileMenu_->addAction(Q("音频剪辑与字幕编辑"_gbk));
  audio->setObjectName("N_Audio_Cut");
  audio->setMenu(audioCutMenu_);
  QToolButton* cutAudio = FlatButton(pnLeft_, "LL_cut_audio", "音"_gbk, "音频剪辑"_gbk);
  // Inserted one place before the last item of the tool column, so that item stays last.
  if (filePanelTools_) filePanelTools_->insertWidget(filePanelTools_->count() - 1, cutAudio);
  // This button only opens the menu, whose entries are commands themselves. It doesn't pass
  // through MediaCommand, so it tests demo mode on its own.
  connect(cutAudio, &QToolButton::clicked, this, [this] {
    if (!Model.DemoMode) audioCutMenu_->popup(QCursor::pos());
  });

  const auto sound = [this] { FileMedia().ExtractSound(); };
  item(fileMenu_, "提取声音"_gbk, "N_Get_Voice", sound);
  tool("LL_get_voice", "声", "提取声音"_gbk, sound);
  item(fileMenu_, "提取视频"_gbk, "N_Get_Video", [this] { FileMedia().ExtractPicture(); });
  item(fileMenu_, "合并背景声音"_gbk, "N_Add_Sound", [this] {
    platform::FileDialogRequest request;
    request.filter =
        "语音文件( *.wav;*.mp3;*.m4a )|*.wav;*.mp3;*.m4a|视频文件( *.mp4 )|*.mp4|所有文件( *.* )|*.*"_gbk;
    request.defaultPath = filePanel_.CurrentFolder;
    const AnsiString chosen = platform::Ui().AskOpenFileName(request);
    if (!chosen.empty()) FileMedia().SetBackgroundSound(chosen);
  });
  item(fileMenu_, "粘贴背景声音"_gbk, "N_Paste_Sound", [this] {
    // Pasting works only onto a selected .mp4, in upper or lower case; the clipboard must also
    // give the path of a file that exists. Otherwise nothing happens and no message appears.
    if (!EqualsNoCase(platform::ExtractFileExt(filePanel_.SelectedFileName()), ".mp4")) return;
    const AnsiString first = ClipboardFiles(false);
    if (!first.empty() && platform::FileExists(first)) FileMedia().SetBackgroundSound(first);
  });

  const auto cut = [this] { CutSelectedVideo(); };
  item(fileMenu_, "视频剪辑"_gbk, "N_Video_Cut", cut);
  tool("LL_Cut_vedio", "剪", "视频剪辑"_gbk, cut);
  // Publishing: the selected video on the clipboard, the video site list.
  tool("LL_Web", "网", "所选视频文件复制到剪贴板并打开短视频网站发布"_gbk, [this] { LL_WebClick(); });

  item(fileMenu_, "视频转码与压缩"_gbk, "N_Video_Code", [this] { TranscodeSelectedVideo(); });

  QMenu* merge = fileMenu_->addMenu(Q("文件合并"_gbk));
  merge->setObjectName("N_Merge");
  const std::pair<const char*, int> kinds[] = {{"短视频合并(&V)", TMp4Merger::kShortVideos},
                                               {"声音合并(&A)", TMp4Merger::kSounds},
                                               {"动画素材文件合并(&G)", TMp4Merger::kMaterials},
                                               {"人物动作合并(&T)", TMp4Merger::kTracks},
                                               {"人物表情合并(&H)", TMp4Merger::kExpressions}};
  for (const auto& [caption, k] : kinds) {
    // Before C++20 a lambda can't capture a structured binding, hence the plain copy.
    const int kind = k;
    merge->addAction(Q(platform::Utf8ToGbk(caption)), this, run([this, kind] { MergeFiles(kind); }));
  }
  tool("SB_MP4_Merge", "并", "视频文件合并"_gbk, [this] { MergeFiles(TMp4Merger::kShortVideos); });

  const auto mirror = [this] { FileMedia().MirroredCopy(false); };
  item(fileMenu_, "产生一个镜像文件"_gbk, "N_Mirror", mirror);
  tool("LL_file_RH", "镜", "产生一个镜像文件"_gbk, mirror);
  item(fileMenu_, "产生一个慢速文件"_gbk, "N_Slow", [this] { FileMedia().MirroredCopy(true); });
  tool("LL_bmp_cut", "图", "图片缩放与裁剪"_gbk, [this] { ZoomAndCropSelectedPicture(); });

  // The program canvas's pop-up: the blocks as pictures in the current
  // folder, and deleting up to the next segment.
  QMenu* pictures = popupMenu1_->addMenu(Q("程序模块保存为图"_gbk));
  pictures->setObjectName("N_Module_Pictures");
  // The current folder, else the work folder, else the program's own
  // folder (never the process's working directory).
  const auto folder = [this] {
    if (!filePanel_.CurrentFolder.empty()) return filePanel_.CurrentFolder;
    if (!ProgramWorkFolder.empty()) return ProgramWorkFolder;
    return hosts_.folders ? hosts_.folders->ProgramFolder() : AnsiString(platform::kProgramFolderModelPath);
  };
  // The folder is worked out at the click, so the picture goes to the folder that is current then.
  // These entries draw on Model and not on a file row, and are connected without MediaCommand.
  pictures->addAction(Q("单图(&A)"_gbk), this, [this, folder] {
    const AnsiString made = SaveModulePicture(Model, folder());
    panelView_->Refresh();
    if (!made.empty()) ShowHintMessage("保存为:"_gbk + made, 0);
  });
  QAction* many = pictures->addAction(Q("多图(&B)"_gbk), this, [this, folder] {
    const AnsiString hint = SaveModulePictures(Model, folder());
    panelView_->Refresh();
    if (!hint.empty()) ShowHintMessage(hint, 0);
  });
  EnableWhileOpen(pictures, many, [this] { return !Model.ProgramLines.Empty(); });
  QAction* toNextSegment = popupMenu1_->addAction(Q("删除到下一分段"_gbk));
  connect(toNextSegment, &QAction::triggered, this, [this] {
    if (DeleteToNextSegment(Model)) panelView_->Refresh();
  });
  EnableWhileOpen(popupMenu1_, toNextSegment, [this] { return Model.HasSelectedStatement(); });
}

// Plays a frame sequence on the paper, fitted with the paper's present size. Whatever was playing
// is stopped first, even if the new file then fails to open.
void Tdlg_program_graph::PreviewFrameSequence(const AnsiString& path) {
  StopPreviews();
  if (!framePreview_.Start(path, paper_->width(), paper_->height())) {
    platform::Ui().ShowMessage("文件打不开"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  // Started only once the file is open, so after a failure PreviewPlaying stays false.
  timerMp4Play_->start();
}

// Stops both kinds of preview without asking which one is running; the timer may not exist yet.
void Tdlg_program_graph::StopPreviews() {
  if (timerMp4Play_) timerMp4Play_->stop();
  videoPreview_.Stop();
  framePreview_.Stop();
}

// Opens a row by its extension and tells whether it took the row; false leaves it to the caller.
// For a picture the path serves only for the extension, because the zoom dialog works on the
// panel's selected row, so path should be that row's. The extension is lowered first, so ".JPG"
// matches too.
bool Tdlg_program_graph::OpenMediaRow(const AnsiString& path) {
  const AnsiString ext = LowerAscii(platform::ExtractFileExt(path));
  if (ext == ".gsc") {
    PreviewFrameSequence(path);
    return true;
  }
  for (const char* picture : {".jpg", ".jpeg", ".png", ".gif", ".bmp"})
    if (ext == picture) {
      ZoomAndCropSelectedPicture();
      return true;
    }
  return false;
}

// Opens the selected picture in the zoom and crop dialog. With neither box ticked the result is
// saved as a file beside it; with a box ticked it goes to the drawing editor.
void Tdlg_program_graph::ZoomAndCropSelectedPicture() {
  const AnsiString name = filePanel_.SelectedFileName();
  filePanel_.MultiSel.Clear();
  if (name.empty() || RowKind(filePanel_.SelectedRow()) != 1) return;
  const AnsiString path = filePanel_.PathOf(name);
  if (!IsPictureFileName(path)) return;
  const TPoint paper = hosts_.paper ? hosts_.paper->PaperSize() : TPoint{0, 0};
  // Each side falls back on its own when there is no paper host or the size isn't positive, which
  // gives 800 by 600 at worst.
  const int paperWidth = paper.x > 0 ? paper.x : 800;
  const int paperHeight = paper.y > 0 ? paper.y : 600;
  Tdlg_jpg& d = PictureZoomCropDialog(this);
  d.SetPaperSize(paperWidth, paperHeight);
  // Both boxes are cleared before the dialog runs, so the ticks read afterwards are this run's
  // choice.
  d.CB_Look->setChecked(false);
  d.CB_Look->show();
  d.CB_Win->setText(Q("小窗"_gbk));
  d.CB_Win->setChecked(false);
  // A new selection starts with the paper's shape.
  d.SetSelectionAspect(paperWidth, paperHeight);
  // A picture that can't be opened never shows the dialog, and any result but 1 (accepted) leaves
  // everything as it was.
  if (!d.OpenPictureFile(path) || d.exec() != 1) return;
  const bool trace = d.CB_Look->isChecked(), small = d.CB_Win->isChecked();
  const AnsiString base = platform::ChangeFileExt(path, "");
  TPictureZoomCrop& picture = d.Model();
  if (!trace && !small) {
    // A reshaped picture becomes a new PNG beside it, a changed one its
    // numbered copy; neither replaces a file.
    AnsiString made;
    if (picture.Reshaped) {
      made = base + ".png";
      // PathKind gives -1 for a free name. For cat.jpg the tries are cat.png, cat1.png, cat2.png
      // and so on up to cat10000.png.
      for (int i = 1; i <= 10000 && PathKind(made) != -1; ++i) made = base + IntToText(i) + ".png";
      // The loop can also end because the numbers ran out, so the name is tested once more before
      // saving. An empty name means that nothing was made.
      if (PathKind(made) != -1 || !picture.SaveAs(made)) made.clear();
    } else if (picture.Changed) {
      made = picture.SaveAsNumberedCopy();
    }
    // With no new file the original picture is selected again.
    filePanel_.FillFileList("1", platform::ExtractFileName(made.empty() ? path : made));
    ShowFileRows();
    return;
  }
  TBlockEditorDocuments* documents = hosts_.documents;
  if (documents == nullptr) return;
  // Tracing cat.jpg when cat.hl lies beside it opens that drawing instead of starting a new one.
  // The small window alone doesn't lead here.
  if (trace && platform::FileExists(base + ".hl")) {
    CloseEditor();
    if (OpenChosenDocument(documents, base + ".hl")) documents->SetDocumentKind(DocKindBeside(base + ".hl"));
    return;
  }
  // The picture goes onto a new drawing, for tracing or beside it in the
  // reference window; the main window's own work is asked about first.
  if (!documents->AskSaveChanges()) return;
  // The picture is fitted to the paper before the editor closes and the new document starts;
  // refusing at the question above leaves the editor open.
  TPngImage fitted;
  picture.GetFittedPng(fitted, paperWidth, paperHeight);
  CloseEditor();
  documents->StartNewDocument();
  documents->PlaceTracingPicture(platform::JoinPath(filePanel_.CurrentFolder, platform::ExtractFileName(base)),
                                 fitted.DrawingImage().convertToFormat(QImage::Format_ARGB32), trace, small);
}

// Cuts the selected video in the frame editor when the dialogs offer one, otherwise in the video
// tool window.
void Tdlg_program_graph::CutSelectedVideo() {
  const AnsiString name = filePanel_.SelectedFileName();
  if (name.empty() || RowKind(filePanel_.SelectedRow()) != 1) return;
  const AnsiString video = filePanel_.PathOf(name);
  if (!BlockEditorDialogs().FrameEditorOffered()) {
    ShowVideoCutDialog(video);
    return;
  }
  const auto made = BlockEditorDialogs().EditVideoFrames(video);
  if (!made) return;
  // The question comes only after a new video has been made, so cancelling the editor never leads
  // to deleting the original.
  if (platform::Ui().ShowMessage("删除原视频?"_gbk, "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes)
    QFile::remove(platform::ModelToQPath(video));
  filePanel_.FillFileList("1", platform::ExtractFileName(*made));
}

void Tdlg_program_graph::ShowVideoCutDialog(const AnsiString& path) {
  Tdlg_video_cut& tool =
      VideoToolWindow(hosts_.folders ? hosts_.folders->ProgramFolder() : ProgramFolderPath, Model.TempFolder(), this);
  // Cleared first, so a result left from an earlier run can't be taken for this one's.
  tool.LastResult.clear();
  tool.OpenFile(path);
  tool.exec();
  // What the tool made beside the video is listed and selected.
  const AnsiString made = tool.LastResult;
  // A result saved to another folder isn't in this list, so the selection stays; the folders are
  // compared without regard to case.
  if (!made.empty() && EqualsNoCase(platform::ExtractFileDir(made), filePanel_.CurrentFolder))
    filePanel_.FillFileList("1", platform::ExtractFileName(made));
  ShowFileRows();
}

// Collects the files that fit the kind, hands them to the merge dialog and then selects the merged
// file. With no candidates it shows the message for that kind and opens no dialog.
void Tdlg_program_graph::MergeFiles(int kind) {
  const TStringList rows = FileMedia().MergeCandidates(kind);
  if (rows.Empty()) {
    platform::Ui().ShowMessage(TFilePanelMedia::NoMergeFilesMessage(kind), "提示"_gbk, platform::kMsgOk);
    return;
  }
  const AnsiString made =
      ShowMp4Merger(this, kind, filePanel_.CurrentFolder, hosts_.folders ? hosts_.folders->ProgramFolder() : ProgramFolderPath, rows);
  filePanel_.FillFileList("1", platform::ExtractFileName(made));
}

// Carries on with a fresh recording as the share dialog's answer asks: merge, cut or slice. Other
// answers return before the folder or the selection is touched.
void Tdlg_program_graph::FollowShareAnswer(int answer, const AnsiString& file) {
  if (answer != Tdlg_share::kMerge && answer != Tdlg_share::kCut && answer != Tdlg_share::kSlice) return;
  // The tools work on the panel's selected row: the video, in its folder.
  const AnsiString folder = platform::ExtractFileDir(file);
  // The folder must be set before the file is looked for, since the selection works on the current
  // folder's rows.
  if (DiffersNoCase(folder, filePanel_.CurrentFolder)) SetCurrentFolder(folder);
  SelectFileInPanel(platform::ExtractFileName(file));
  // A negative index means that no row is selected, so there is nothing for the tools to work on.
  if (filePanel_.Selected < 0 || mediaBusy_) return;
  // The tools are called directly here, not through MediaCommand, so the busy flag and the final
  // redraw are handled by hand. For slicing, the flag drops once the panel is shown, and its OK
  // button can then start the command.
  mediaBusy_ = true;
  if (answer == Tdlg_share::kMerge)
    MergeFiles(TMp4Merger::kShortVideos);
  else if (answer == Tdlg_share::kCut)
    CutSelectedVideo();
  else
    SliceSelectedVideo();
  mediaBusy_ = false;
  ShowFileRows();
}

}  // namespace hlxk
