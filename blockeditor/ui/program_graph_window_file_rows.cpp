// The file panel's rows opened by their kind (blockeditor/file_row_opening.h),
// the two name editors (the in-place editor ListFile_Edit over a row and the
// name panel PnFolder), the presses on a row's icon and its right end, and
// the files dropped on the window from outside.
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <optional>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/main_window_files.h"
#include "blockeditor/program_lookups.h"
#include "blockeditor/ui/program_graph_window.h"
#include "editor/block_editor_documents.h"
#include "editor/media_services.h"
#include "editor/page_services.h"
#include "editor/ui/start_pads.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/work_files.h"
#include "media/ui/share_windows.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/event_hook.h"
#include "platform/ui_services.h"
#include "runtime/runtime_object.h"
#include "runtime/sound_track.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kLongPressMs = 1000;
constexpr int kIconWidth = 16;  // a click this near the left edge names the row
constexpr int kRowEndWidth = 20;

}  // namespace

void Tdlg_program_graph::BuildNameEditors() {
  // The name panel: EdTxt with "确定" and "取消" over the top of the list.
  pnFolder_ = new QWidget(pnLeft_);
  pnFolder_->setObjectName("PnFolder");
  pnFolder_->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(pnFolder_);
  row->setContentsMargins(2, 2, 2, 2);
  edTxt_ = new QLineEdit(pnFolder_);
  edTxt_->setObjectName("EdTxt");
  auto* ok = new QPushButton(Q("确定"_gbk), pnFolder_);
  ok->setObjectName("BnFolder_OK");
  auto* cancel = new QPushButton(Q("取消"_gbk), pnFolder_);
  cancel->setObjectName("BnFolder_Cancel");
  row->addWidget(edTxt_, 1);
  row->addWidget(ok);
  row->addWidget(cancel);
  pnFolder_->hide();
  connect(ok, &QPushButton::clicked, this, [this] { BnFolder_OKClick(); });
  connect(cancel, &QPushButton::clicked, pnFolder_, &QWidget::hide);

  // The in-place editor over a row of the list.
  listFileEdit_ = new QLineEdit(listFile_->viewport());
  listFileEdit_->setObjectName("ListFile_Edit");
  listFileEdit_->hide();
  connect(listFileEdit_, &QLineEdit::textEdited, this, [this] { listFileEditChanged_ = true; });

  // Enter, Esc and the double click of both edits.
  const auto keys = [this](QLineEdit* edit, auto&& enter, auto&& escape) {
    InstallEventHook(edit, [this, edit, enter, escape](QEvent* event) {
      if (event->type() == QEvent::MouseButtonDblClick) {
        const AnsiString text = platform::QStringToGbk(edit->text());
        const AnsiString named = FolderNameForNameEdit(listFileEditPath_, filePanel_.CurrentFolder, text);
        if (named != text) {
          edit->setText(Q(named));
          if (edit == listFileEdit_) listFileEditChanged_ = true;
        }
        edit->selectAll();
        return true;
      }
      if (event->type() != QEvent::KeyPress) return false;
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        enter();
        return true;
      }
      if (key == Qt::Key_Escape) {
        escape();
        return true;
      }
      return false;
    });
  };
  keys(
      listFileEdit_,
      [this] {
        FinishListFileEdit(true);
        listFile_->setFocus();
      },
      [this] { FinishListFileEdit(false); });
  keys(edTxt_, [this] { BnFolder_OKClick(); }, [this] { pnFolder_->hide(); });

  // A long press on a row opens the in-place editor.
  timerListFileEdit_ = new QTimer(this);
  timerListFileEdit_->setObjectName("Timer_ListFile_Edit");
  timerListFileEdit_->setSingleShot(true);
  timerListFileEdit_->setInterval(kLongPressMs);
  connect(timerListFileEdit_, &QTimer::timeout, this, [this] { OpenListFileEdit(listFile_->currentRow()); });

  // Presses on the list: one while the in-place editor is open only
  // finishes it; a release on a row's icon names it, one at the selected
  // row's right end plays a video, takes a flag off or offers the flags.
  // The release that ends a double click belongs to the opening, not to
  // the row now under the pointer (the opening may have listed another
  // folder).
  auto afterDoubleClick = std::make_shared<bool>(false);
  InstallEventHook(listFile_->viewport(), [this, afterDoubleClick](QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
      // The row under the pointer opens, also when the first click named
      // it and the second press finished the naming.
      *afterDoubleClick = true;
      if (Model.DemoMode) return true;
      auto* e = static_cast<QMouseEvent*>(event);
      QListWidgetItem* item = listFile_->itemAt(e->position().toPoint());
      if (e->button() != Qt::LeftButton || item == nullptr) return true;
      const int row = listFile_->row(item);
      FinishListFileEdit(false);
      filePanel_.Selected = row;
      OpenSelectedRow();
      return true;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) return false;
    auto* e = static_cast<QMouseEvent*>(event);
    if (Model.DemoMode) return true;
    const QPoint at = e->position().toPoint();
    QListWidgetItem* item = listFile_->itemAt(at);
    if (event->type() == QEvent::MouseButtonPress) {
      *afterDoubleClick = false;
      if (listFileEdit_->isVisible()) {
        FinishListFileEdit(true);
        return true;
      }
      if (e->button() == Qt::LeftButton && item) timerListFileEdit_->start();
      return false;
    }
    timerListFileEdit_->stop();
    if (*afterDoubleClick) {
      *afterDoubleClick = false;
      return false;
    }
    if (e->button() != Qt::LeftButton || item == nullptr || listFileEdit_->isVisible()) return false;
    const int row = listFile_->row(item);
    if (at.x() < kIconWidth) {
      OpenListFileEdit(row);
      return true;
    }
    if (row != filePanel_.Selected || at.x() < listFile_->viewport()->width() - kRowEndWidth) return false;
    const AnsiString name = RowName(filePanel_.SelectedRow());
    if (RowOpening(filePanel_.SelectedRow()) == TRowOpening::kVideo) {
      MediaServices().ShowVideoPlayer(filePanel_.PathOf(name));
    } else if (filePanel_.FlagOf(name) > 0) {
      filePanel_.SetFlag(name, 0, true);
      FillFileList();
    } else if (RowKind(filePanel_.SelectedRow()) == 0 && name != "..") {
      if (auto* flags = findChild<QMenu*>("Flag_Menu")) flags->popup(QCursor::pos() + QPoint(2, 2));
    }
    return false;
  });
}

// --- Naming -------------------------------------------------------------------------------------

void Tdlg_program_graph::OpenListFileEdit(int row) {
  if (Model.DemoMode || row < 0 || row >= filePanel_.Rows.Count()) return;
  const AnsiString text = filePanel_.Rows[row];
  const int kind = RowKind(text);
  // Only files and folders have names to change.
  if ((kind != 0 && kind != 1) || RowName(text) == "..") return;
  listFileEditPath_ = filePanel_.PathOf(RowName(text));
  listFileEditKind_ = kind == 0 ? 11 : 1;
  const QRect rect = listFile_->visualItemRect(listFile_->item(row));
  listFileEdit_->setGeometry(rect.left() + 38, rect.top() + 1, std::max(40, rect.width() - 22), rect.height());
  listFileEdit_->setText(Q(RowName(text)));
  listFileEdit_->selectAll();
  listFileEditChanged_ = false;
  listFileEdit_->show();
  listFileEdit_->setFocus();
}

void Tdlg_program_graph::FinishListFileEdit(bool apply) {
  if (!listFileEdit_->isVisible()) return;
  const AnsiString name = Trim(platform::QStringToGbk(listFileEdit_->text()));
  listFileEdit_->hide();
  if (apply && listFileEditChanged_) fileOps_.ApplyNameEdit(listFileEditKind_, listFileEditPath_, name);
  listFileEditChanged_ = false;
  filePanel_.MultiSel.Clear();
  ShowFileRows();
}

void Tdlg_program_graph::L_RenameClick() {
  const AnsiString row = filePanel_.SelectedRow();
  if (row.empty() || RowKind(row) > 1 || RowName(row) == "..") return;
  labNew_ = filePanel_.PathOf(RowName(row));
  edTxtTag_ = RowKind(row) == 0 ? 11 : 1;
  edTxt_->setText(Q(RowName(row)));
  pnFolder_->show();
  pnFolder_->raise();
  edTxt_->setFocus();
  edTxt_->selectAll();
}

void Tdlg_program_graph::L_newfolderClick() {
  if (Model.DemoMode) return;
  filePanel_.MultiSel.Clear();
  labNew_.clear();
  edTxtTag_ = 2;
  edTxt_->setText(Q(fileOps_.ProposedFolderName()));
  pnFolder_->show();
  pnFolder_->raise();
  edTxt_->setFocus();
  edTxt_->selectAll();
}

void Tdlg_program_graph::BnFolder_OKClick() {
  const AnsiString name = Trim(platform::QStringToGbk(edTxt_->text()));
  if (!fileOps_.ApplyNameEdit(edTxtTag_, labNew_, name)) return;
  pnFolder_->hide();
  ShowFileRows();
  if (edTxtTag_ == 2) listFile_->setFocus();
}

// --- Files coming in ----------------------------------------------------------------------------

void Tdlg_program_graph::AcceptDroppedFile(const AnsiString& path) {
  if (!pnLeft_->isVisible() || Model.DemoMode) return;
  const AnsiString copy = fileOps_.CopyFileIn(path);
  if (copy.empty()) return;
  DropFiles(copy);
  filePanel_.FillFileList("1", platform::ExtractFileName(copy));
  ShowFileRows();
}

void Tdlg_program_graph::SpeedButton18Click() {
  if (Model.DemoMode) return;
  platform::FileDialogRequest request;
  request.filter =
      "所有素材( *.jpg;*.jpeg;*.png;*.gif;*.bmp;*.gsc;*.sc;*.mp4;*.avi;*.mp3;*.wav )|*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.gsc;*.sc;*.mp4;*.avi;*.mp3;*.wav;*.hl;*.g;*.sc|图片文件( *.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.gif;*.bmp|图片素材文件( *.gsc )|*.gsc|矢量素材文件( *.sc )|*.sc|视频文件( *.mp4;*.avi )|*.mp4;*.avi|声音文件( *.mp3;*.wav )|*.mp3;*.wav|绘画文件( *.hl )|*.hl|程序文件( *.g )|*.g|所有文件( *.* )|*.*"_gbk;
  TStringList files;
  for (const AnsiString& file : platform::Ui().AskOpenFileNames(request)) files.Add(file);
  if (files.Empty()) return;
  if (fileOps_.ImportFiles(files)) Model.MaterialLists.Forget();
  ShowFileRows();
}

// --- Opening rows -------------------------------------------------------------------------------

void Tdlg_program_graph::OpenFolderRow(const AnsiString& folder) {
  SetCurrentFolder(folder);
  const AnsiString program = FirstFileMatch(folder, "*.g");
  if (!program.empty() && EqualsNoCase(platform::JoinPath(folder, program), Model.ProgramFileName)) {
    SelectFileInPanel(program);
    return;
  }
  if (Model.AskSaveProgram() == platform::kIdCancel) return;
  OpenRecentFolder(folder);
}

void Tdlg_program_graph::FillMainMaterialLists() {
  const TProgramMaterialFiles files =
      ListProgramMaterialFiles(Model.ProgramLines, ProgramWorkFolder, filePanel_.CurrentFolder);
  PageServices().FillMaterialLists(files.materials, files.documents);
}

void Tdlg_program_graph::OpenInMainWindow(const AnsiString& path, int docKind, bool newDocument) {
  TBlockEditorDocuments* documents = hosts_.documents;
  if (documents == nullptr || !documents->AskSaveChanges()) return;
  // The main window keeps the program's materials and drawings at hand.
  FillMainMaterialLists();
  CloseEditor();
  if (newDocument) documents->StartNewDocument();
  documents->SetDocumentKind(docKind);
  documents->OpenDocumentFile(path);
}

void Tdlg_program_graph::OpenSelectedRow() {
  if (Model.DemoMode) return;
  timerListFileEdit_->stop();
  listFileEdit_->hide();
  const AnsiString row = filePanel_.SelectedRow();
  const AnsiString name = RowName(row);
  const AnsiString path = filePanel_.PathOf(name);
  switch (RowOpening(row)) {
    case TRowOpening::kNothing:
      return;
    case TRowOpening::kNewItem:
      // What to make new: a folder, a project or a program.
      NewItemRow(AskNewKind(this));
      return;
    case TRowOpening::kPhoneUpload:
      SpeedButton17Click(false);
      return;
    case TRowOpening::kParent:
      filePanel_.GoUpAndSelect(filePanel_.CurrentFolder, false);
      ShowFileRows();
      return;
    case TRowOpening::kFolder:
      OpenFolderRow(path);
      return;
    case TRowOpening::kFolderPackage:
      if (platform::Ui().ShowMessage("解包("_gbk + name + ")文件吗?"_gbk, "提示"_gbk, platform::kMsgYesNo) ==
              platform::kIdYes &&
          Model.NewProgramCommand()) {
        Model.OpenFolderPackage(filePanel_.CurrentFolder, path, true, false);
        FillFileList();
        ProgramReplaced();
      }
      return;
    case TRowOpening::kTemplate:
      OpenTemplateFile(path);
      return;
    case TRowOpening::kDrawing:
      OpenInMainWindow(path, DocKindBeside(path), false);
      return;
    case TRowOpening::kMaterial:
      OpenInMainWindow(path, 1, true);
      return;
    case TRowOpening::kMotion:
    case TRowOpening::kExpression:
    case TRowOpening::kText:
      // Split when too long, or opened in the main window; a text edited
      // with its sound.
      OpenWorkFolderFile(path);
      return;
    case TRowOpening::kVideo: {
      // Publishing, merging, cutting or slicing the video.
      const int answer = ShowShareDialog(this, platform::ProgramFolderModelPath(), "选择操作"_gbk, {}, path);
      if (answer == Tdlg_share::kVideoSite)
        LL_WebClick();
      else
        FollowShareAnswer(answer, path);
      return;
    }
    case TRowOpening::kSound:
      PlayVoiceClip(Run->Runtime(), rowSound_.Next(path, TXK::BaseWavPath(2)));
      return;
    case TRowOpening::kSoundTiming:
      if (const AnsiString sound = SoundOfTimingFile(path); !sound.empty()) BlockEditorDialogs().ClipSound(sound);
      FillFileList();
      return;
    case TRowOpening::kLog:
      ShowTextFile(path);
      return;
    case TRowOpening::kProgram:
      if (EqualsNoCase(path, Model.ProgramFileName) && EqualsNoCase(path, panelProgram_)) {
        SB_PlayClick();
        return;
      }
      if (!EqualsNoCase(path, Model.ProgramFileName) && Model.AskSaveProgram() == platform::kIdCancel) return;
      if (Model.OpenProgramFile(path)) {
        ProgramReplaced();
        panelProgram_ = path;
      }
      return;
    case TRowOpening::kPicture:
    case TRowOpening::kFrameSequence:
      // Zoom and crop, or the frame sequence played on the main paper.
      OpenMediaRow(path);
      return;
    case TRowOpening::kOther:
      // Only documents go to the desktop; programs and scripts never run.
      if (IsDesktopDocument(path)) OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(path)));
      return;
  }
}

}  // namespace hlxk
