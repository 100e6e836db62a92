// The block editor window's work-folder services: the text files edited
// with their sounds, motion-track files split or handed to the main window,
// the file preview on the main paper and its timer Timer_Pvw, files dragged
// from the file panel (or from outside) onto the program canvas, the new
// cartoon figure and the screen grab.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "blockeditor/work_folder_services.h"
#include "editor/file_previews.h"
#include "document/document_file.h"
#include "editor/block_editor_documents.h"
#include "editor/block_editor_folders.h"
#include "editor/block_editor_paper.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/small_text_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/event_hook.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kPreviewMs = 5000;
// The mime type that marks a drag that began in the file panel.
constexpr const char* kPanelDrag = "application/x-hlxk-file-panel";

// The local files a drag carries, as model paths.
std::vector<AnsiString> DraggedFiles(const QMimeData* mime) {
  std::vector<AnsiString> files;
  if (mime == nullptr) return files;
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile())
      if (AnsiString file = platform::IncomingModelPath(url.toLocalFile()); !file.empty()) files.push_back(file);
  return files;
}

}  // namespace

void Tdlg_program_graph::BuildWorkFolderServices() {
  timerPvw_ = new QTimer(this);
  timerPvw_->setObjectName("Timer_Pvw");
  timerPvw_->setSingleShot(true);
  timerPvw_->setInterval(kPreviewMs);
  connect(timerPvw_, &QTimer::timeout, this, [this] { Timer_PvwTimer(); });

  // A click on a row enables the tools for it and previews a picture,
  // material or video on the paper.
  connect(listFile_, &QListWidget::itemClicked, this, [this] { UpdateFileTools(true); });

  // The file menu's text command.
  QAction* soundText = AddFileMenuItem("配字幕"_gbk, "L_sound_text", [this] {
    const AnsiString file = SelectedFileName();
    const AnsiString ext = platform::ExtractFileExt(file);
    if (EqualsNoCase(ext, ".wav") || EqualsNoCase(ext, ".mp3")) EditTextFile(filePanel_.PathOf(file), true);
  });
  connect(fileMenu_, &QMenu::aboutToShow, this, [this, soundText] {
    const AnsiString ext = platform::ExtractFileExt(SelectedFileName());
    soundText->setVisible(EqualsNoCase(ext, ".wav") || EqualsNoCase(ext, ".mp3"));
  });

  // The panel's new-file menu and the screen grab.
  newScMenu_ = new QMenu(this);
  newScMenu_->setObjectName("New_SC_Menu");
  connect(newScMenu_->addAction(Q("动漫人物(&A)"_gbk)), &QAction::triggered, this, [this] { P_cartonClick(); });
  // The same new files as the file menu's "新建" items.
  connect(newScMenu_->addAction(Q("绘画素材(&B)"_gbk)), &QAction::triggered, this,
          [this] { NewFileCommand("素材文件"_gbk); });
  connect(newScMenu_->addAction(Q("文本文件(&C)"_gbk)), &QAction::triggered, this,
          [this] { NewFileCommand("文本文件"_gbk); });
  const auto tool = [this](const char* name, const char* text, const AnsiString& hint, auto&& slot) {
    return AddFilePanelTool(name, text, hint, slot);
  };
  tool("SpeedButton15", "+N", "新建动漫人物、绘画素材等"_gbk, [this] {
    if (!Model.DemoMode) newScMenu_->popup(QCursor::pos() + QPoint(2, 2));
  });
  tool("SB_Copy_MP4", "[#]", "抓屏获取图片或视频"_gbk, [this] { SB_Copy_MP4Click(); });

  // Rows dragged out of the file panel; files dropped on the program canvas.
  InstallEventHook(listFile_->viewport(), [this](QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
      auto* e = static_cast<QMouseEvent*>(event);
      listArmed_ = e->button() == Qt::LeftButton && !Model.DemoMode;
      listPress_ = e->position().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
      listArmed_ = false;
    } else if (event->type() == QEvent::MouseMove && listArmed_) {
      const QPoint d = static_cast<QMouseEvent*>(event)->position().toPoint() - listPress_;
      if (std::abs(d.x()) > 9 || std::abs(d.y()) > 9) {
        listArmed_ = false;
        StartFileDrag();
      }
    }
    return false;
  });
  // The canvas takes both kinds of drop; the rest of the window takes
  // files from outside.
  for (QWidget* target : {static_cast<QWidget*>(paper_), static_cast<QWidget*>(this)}) {
    target->setAcceptDrops(true);
    const bool canvas = target == paper_;
    InstallEventHook(target, [this, canvas](QEvent* event) {
      const bool drop = event->type() == QEvent::Drop;
      if (!drop && event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove) return false;
      auto* e = static_cast<QDropEvent*>(event);
      const std::vector<AnsiString> files = DraggedFiles(e->mimeData());
      const bool fromPanel = e->mimeData()->hasFormat(kPanelDrag);
      if (files.empty() || Model.DemoMode || (fromPanel && !canvas)) return false;
      const QPoint at = e->position().toPoint();
      e->acceptProposedAction();
      if (!drop) {
        // A row of the panel dragged over the canvas selects the statement
        // under the pointer.
        const int row = fromPanel ? Model.RowAt(at.x(), at.y()) : Model.SelStart;
        if (row != Model.SelStart || row != Model.SelEnd) {
          Model.SelStart = Model.SelEnd = row;
          Model.Refresh();
          paper_->update();
        }
        return true;
      }
      for (const AnsiString& file : files) {
        DropFileOnCanvas(file, fromPanel, at.x(), at.y());
        if (fromPanel) break;  // the panel drags one row
      }
      return true;
    });
  }
}

void Tdlg_program_graph::StartFileDrag() {
  // A drag is no long press on the row.
  if (timerListFileEdit_) timerListFileEdit_->stop();
  const AnsiString row = filePanel_.SelectedRow();
  if (RowKind(row) != 1) return;
  auto* mime = new QMimeData;
  mime->setUrls({QUrl::fromLocalFile(platform::ModelToQPath(filePanel_.PathOf(RowName(row))))});
  mime->setData(kPanelDrag, QByteArray("1"));
  auto* drag = new QDrag(listFile_);
  drag->setMimeData(mime);
  drag->exec(Qt::CopyAction);
}

void Tdlg_program_graph::DropFileOnCanvas(const AnsiString& path, bool fromPanel, int x, int y) {
  if (Model.DemoMode || platform::DirectoryExists(path)) return;
  if (fromPanel) {
    Model.CommitInPlaceEdit();
    Model.SelStart = Model.SelEnd = Model.RowAt(x, y);
    Model.PanelLine = -1;
    panelView_->Refresh();
    DropFiles(path);
    return;
  }
  AcceptDroppedFile(path);
}

void Tdlg_program_graph::Timer_PvwTimer() {
  timerPvw_->stop();
  // The paper shows its page again.
  if (hosts_.paper != nullptr && hosts_.paper->PaperBitmap()) hosts_.paper->RenderPage();
}

void Tdlg_program_graph::PreviewFileOnPaper(const AnsiString& path) {
  TBlockEditorPaper* paper = hosts_.paper;
  platform::TBitmap* picture = paper ? paper->PaperPicture() : nullptr;
  if (picture == nullptr) return;
  const int w = paper->OpenDocument().PaperWidth, h = paper->OpenDocument().PaperHeight;
  const AnsiString ext = LowerAscii(platform::ExtractFileExt(path));
  platform::TBitmap preview;
  QImage held;
  bool shown = false;
  if (IsPictureFileName(path)) shown = PreviewPictureFile(path, w, h, preview, held);
  else if (ext == ".sc") shown = PreviewElementFile(path, w, h, nullptr, preview);
  else if (ext == ".mp4" || ext == ".avi")
    shown = PreviewVideoFile(hosts_.folders ? hosts_.folders->ProgramFolder() : ProgramFolderPath, path, w, h, preview);
  if (!shown) return;
  // Over the top-left corner of the paper picture only; the document is
  // not touched, and the timer draws the page again.
  picture->Canvas->Draw(0, 0, preview);
  paper->RepaintPaper();
  timerPvw_->start();
}

bool Tdlg_program_graph::OpenWorkFolderFile(const AnsiString& path) {
  const AnsiString ext = LowerAscii(platform::ExtractFileExt(path));
  if (ext == ".txt") {
    EditTextFile(path, false);
    return true;
  }
  if (ext != ".trk" && ext != ".hap") return false;
  // A long motion file is not opened: it may be split instead.
  if (ext == ".trk" && SplitLargeTrackFile(path, filePanel_.CurrentFolder)) {
    filePanel_.MultiSel.Clear();
    FillFileList();
    return true;
  }
  // A short one opens on a new document of the main window, on the figure
  // of the selected statement; without the main window's motion editing
  // the editor stays and the user is told.
  TBlockEditorDialogs& dialogs = BlockEditorDialogs();
  const AnsiString figure = FigureOfStatement(Model.SelStart);
  if (dialogs.MotionEditingOffered()) {
    TBlockEditorDocuments* documents = hosts_.documents;
    if (documents != nullptr && !documents->AskSaveChanges()) return true;
    CloseEditor();
    if (documents != nullptr) {
      documents->StartNewDocument();
      documents->SetDocumentKind(ext == ".trk" ? 2 : 3);
    }
  }
  dialogs.OpenMotionFile(figure, path);
  return true;
}

void Tdlg_program_graph::EditTextFile(const AnsiString& path, bool soundFile) {
  const TTextFileDialog dialog = [this](const AnsiString& text, const AnsiString& sound, const AnsiString& caption) {
    if (Questions) return Questions->EditTextFile(text, sound, caption);
    return BlockEditorDialogs().EditTextFile(text, sound, caption, "文本编辑"_gbk);
  };
  const bool saved = soundFile ? EditSoundTextFile(path, dialog) : EditGraphTextFile(path, dialog);
  if (!saved) return;
  FillFileList();
  SelectFileInPanel(platform::ExtractFileName(soundFile ? SoundTextFile(path) : path));
}

void Tdlg_program_graph::ShowTextFile(const AnsiString& path) {
  BlockEditorDialogs().EditTextFile(FileToText(path), {}, platform::ExtractFileName(path), "空"_gbk);
}

void Tdlg_program_graph::NewTextFile() {
  if (Model.DemoMode || filePanel_.CurrentFolder.empty()) return;
  const AnsiString name = NewTextFileName(filePanel_.CurrentFolder, SelectedFileName());
  if (name.empty()) return;
  EditTextFile(name, false);
}

void Tdlg_program_graph::P_cartonClick() {
  if (Model.DemoMode || Model.AskSaveProgram() == platform::kIdCancel) return;
  const AnsiString folder = CurrentFolder();
  if (folder.empty()) return;
  const AnsiString file = CartoonFigureFileName(folder);
  if (file.empty() || hosts_.documents == nullptr || !hosts_.documents->MakePersonFile(file)) return;
  FillFileList();
  SelectFileInPanel(platform::ExtractFileName(file));
  if (platform::Ui().ShowMessage("加入模块到创作区吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) != platform::kIdYes) return;
  const int paperHeight = hosts_.paper ? hosts_.paper->OpenDocument().PaperHeight : 600;
  Model.InsertCartoonFigureStatements(platform::ChangeFileExt(platform::ExtractFileName(file), ""), paperHeight);
  panelView_->Refresh();
  SB_PlayClick();
}

void Tdlg_program_graph::SB_Copy_MP4Click() {
  if (Model.DemoMode) return;
  filePanel_.MultiSel.Clear();
  bool hideEditor = false;
  if (BlockEditorDialogs().OpenScreenGrab(CurrentFolder(), hideEditor) && hideEditor) CloseEditor();
}

}  // namespace hlxk
