// The file panel's folder-side commands: the file menu's enabling, finding a
// file, the switches to the other programming windows, the lessons,
// sending a file to a phone, the phone-upload row with its QR code, and the
// sharing server's errors shown in the bottom panel.
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>

#include "blockeditor/file_menu_rules.h"
#include "blockeditor/ui/program_graph_window.h"
#include "editor/block_editor_folders.h"
#include "editor/tutorial_services.h"
#include "editor/ui/small_dialogs.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "media/ui/phone_picture_window.h"
#include "media/ui/phone_upload_window.h"
#include "media/ui/phone_windows.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/event_hook.h"
#include "platform/ui_services.h"
#include "textlang/text_program_events.h"
#include "platform/ui/menu_item_enable.h"

namespace hlxk {

using namespace hlxk::literals;

// Adds the panel's folder commands to menus and tools, so fileMenu_, languageMenu_, listFile_ and
// pnB_ must exist before it runs. The commands work on filePanel_.SelectedRow(), the model's row
// text: RowKind decides what is allowed and RowName gives the file. Menu and tool states are
// worked out again from that row and the clipboard when the file menu opens. The phone-upload row
// runs apart from the menus: UpdatePhoneRow ties one dialog and its server to phoneRowFolder_, and
// StopPhoneRow undoes that tie.
void Tdlg_program_graph::BuildFolderCommands() {
  // The file menu follows the selected row whenever it opens.
  connect(fileMenu_, &QMenu::aboutToShow, this, [this] { FileMenuPopup(); });
  QAction* send = fileMenu_->addAction(Q("下载到手机(&B)"_gbk));
  send->setObjectName("L_down_to_sj");
  connect(send, &QAction::triggered, this, [this] {
    // The list's current row is copied into the model first, because L_down_to_sjClick reads the
    // row from filePanel_, not from the widget.
    filePanel_.Selected = listFile_->currentRow();
    L_down_to_sjClick();
  });
  // It sends the selected file; a folder row or none gives nothing to send.
  EnableWhileOpen(fileMenu_, send, [this] { return RowKind(filePanel_.SelectedRow()) == 1; });
  const auto tool = [this](const char* name, const char* text, const AnsiString& hint, auto&& slot) {
    return AddFilePanelTool(name, text, hint, slot);
  };
  tool("SpeedButton16", "P", "下载到手机"_gbk, [this] {
    filePanel_.Selected = listFile_->currentRow();
    L_down_to_sjClick();
  });
  tool("SB_Close_Teach", "?", "查找文件"_gbk, [this] { SB_Close_TeachClick(); });
  tool("SpeedButton14", "M", "文件夹功能菜单"_gbk, [this] {
    if (!Model.DemoMode) fileMenu_->popup(QCursor::pos() + QPoint(2, 2));
  });
  tool("SB_teach", "T", "教学"_gbk, [] { TutorialServices().OpenLessons(); });

  // The other programming windows.
  const std::pair<const char*, AnsiString> languages[] = {{"CB1", "切换到C语言编程窗口(&A)"_gbk},
                                                          {"PythonB1", "切换到Python语言编程窗口(&A)"_gbk},
                                                          {"I_Pro_Htm", "网页Html与Javascript(&J)"_gbk}};
  for (const auto& [name, caption] : languages) {
    QAction* a = languageMenu_->addAction(Q(caption));
    a->setObjectName(name);
    // The letter follows the object name: CB1 gives "c", PythonB1 "p" and what remains "j". A
    // fourth language would also get "j" unless this chain grows with the table.
    const std::string letter = std::string(name) == "CB1" ? "c" : std::string(name) == "PythonB1" ? "p" : "j";
    connect(a, &QAction::triggered, this, [this, letter] { SwitchToTextEditor(letter); });
  }

  // The sharing server's errors, in place of the bottom panel until clicked.
  pnBMessage_ = new QLabel(pnB_);
  pnBMessage_->setObjectName("PnB_Message");
  pnBMessage_->setAutoFillBackground(true);
  pnBMessage_->setWordWrap(true);
  pnBMessage_->hide();
  InstallEventHook(pnBMessage_, [this](QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) pnBMessage_->hide();
    return false;
  });
  // Errors come back through FolderShareError. The label that shows them is built above, before
  // the window registers.
  folderShare_.SetErrorObserver(this, this);

  // The QR code of the phone-upload row.
  phoneRowCode_ = new QLabel(listFile_->viewport());
  phoneRowCode_->setObjectName("PhoneRowCode");
  phoneRowCode_->setScaledContents(true);
  phoneRowCode_->hide();
}

// Menu entries are judged by their caption, tools by their object name. The rules return an
// optional, and no value leaves the item's state as it was, so renaming a caption or a tool can
// detach it from its rule.
void Tdlg_program_graph::FileMenuPopup() {
  const AnsiString row = filePanel_.SelectedRow();
  const bool files = !TStringList(ClipboardFiles(true)).Empty();
  for (QAction* a : fileMenu_->actions()) {
    const AnsiString caption = platform::QStringToGbk(a->text());
    if (const auto enabled = FileMenuItemEnabled(caption, row, files)) a->setEnabled(*enabled);
    if (const auto visible = FileMenuItemVisible(caption, row)) a->setVisible(*visible);
  }
  for (QToolButton* b : pnLeft_->findChildren<QToolButton*>())
    if (const auto enabled = FileToolEnabled(b->objectName().toStdString(), row)) b->setEnabled(*enabled);
  // Runs after the loops because pasting depends on more than the row; its result replaces what
  // they set for the paste entry and tool.
  UpdatePasteTools();
}

// Stops at the first source found: a folder held by fileOps_, an image, or one clipboard path that
// still exists. A clipboard naming just deleted files gives false.
bool Tdlg_program_graph::CanPasteHere() const {
  if (fileOps_.CanPasteFolder()) return true;
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  if (clip != nullptr && clip->hasImage()) return true;
  const TStringList files(ClipboardFiles(true));
  for (int i = 0; i < files.Count(); ++i)
    if (platform::FileExists(files[i])) return true;
  return false;
}

void Tdlg_program_graph::UpdatePasteTools() {
  const bool paste = CanPasteHere();
  for (QAction* a : fileMenu_->actions())
    if (a->objectName() == "L_Paste") a->setEnabled(paste);
  if (auto* b = pnLeft_->findChild<QToolButton*>("LL_Paste")) b->setEnabled(paste);
}

void Tdlg_program_graph::SB_Close_TeachClick() {
  if (Model.DemoMode) return;
  // Created at the first search and kept, with the window as its parent; the start folder is
  // therefore set again before each run.
  if (!searchFiles_) searchFiles_ = new Tdlg_search_files(this);
  searchFiles_->SetStartFolder(filePanel_.CurrentFolder);
  if (searchFiles_->exec() != 1) return;
  const AnsiString found = searchFiles_->SelectedPath();
  if (found.empty()) return;
  const AnsiString folder = platform::ExtractFileDir(found);
  if (DiffersNoCase(folder, filePanel_.CurrentFolder)) SetCurrentFolder(folder);
  SelectFileInPanel(platform::ExtractFileName(found));
  // Selected stays below 0 when the found file has no row in the panel. A found program opens at
  // once, while other kinds are just selected.
  if (filePanel_.Selected >= 0 && EqualsNoCase(platform::ExtractFileExt(found), ".g")) OpenSelectedRow();
}

void Tdlg_program_graph::SwitchToTextEditor(const std::string& letter) {
  CloseEditor();
  TextEditors().OpenLanguage(letter);
}

void Tdlg_program_graph::L_down_to_sjClick() {
  if (Model.DemoMode) return;
  filePanel_.MultiSel.Clear();
  const AnsiString row = filePanel_.SelectedRow();
  if (RowKind(row) != 1) return;
  const AnsiString path = filePanel_.PathOf(RowName(row));
  // The kind decides what is sent: a picture goes by its path, a .txt by its content with an empty
  // path, and other files through the separate download window.
  if (IsPictureFileName(path))
    PhoneDownload(path, {});
  else if (EqualsNoCase(platform::ExtractFileExt(path), ".txt"))
    PhoneDownload({}, ReadTextFile(path));
  else
    ShowPhoneDownload(this, path);
}

void Tdlg_program_graph::PhoneDownload(const AnsiString& file, const AnsiString& text) {
  if (!phonePictures_) phonePictures_ = new Tdlg_sj_download(this);
  // The dialog is reused, so the previous text and picture must go first. An empty argument is
  // skipped, not set, and an empty text file therefore shows a cleared dialog.
  phonePictures_->ClearAll();
  if (!text.empty()) phonePictures_->SetText(text);
  if (!file.empty()) phonePictures_->SetPicture(file);
  phonePictures_->exec();
}

void Tdlg_program_graph::ShowServerError(const AnsiString& message) {
  pnBMessage_->setText(Q(message));
  // The size is taken at each message, as the bottom panel may have been resized since the last
  // one.
  pnBMessage_->setGeometry(pnB_->rect());
  pnBMessage_->show();
  pnBMessage_->raise();
}

void Tdlg_program_graph::FolderShareError(const AnsiString& message) { ShowServerError(message); }

void Tdlg_program_graph::UpdatePhoneRow() {
  // The upload listens only while the panel shows the row's folder.
  if (!pnLeft_->isVisible() || Model.DemoMode) {
    StopPhoneRow();
    return;
  }
  const int row = filePanel_.FindRow("200="_gbk + "扫二维码上传素材"_gbk);
  if (row < 0) {
    phoneRowCode_->hide();
    // The upload stays open for the folder it was made for (files that
    // arrive empty the row away); another folder ends it.
    if (phoneRow_ && DiffersNoCase(phoneRowFolder_, filePanel_.CurrentFolder)) StopPhoneRow();
    return;
  }
  PhoneUploadDialog();
  // An empty phoneRowFolder_ means nothing is prepared, so the same folder is prepared again after
  // a stop. Repeated calls for an unchanged folder leave the running upload alone.
  if (phoneRowFolder_.empty() || DiffersNoCase(phoneRowFolder_, filePanel_.CurrentFolder)) {
    phoneRow_->PrepareReceive(false, filePanel_.CurrentFolder);
    phoneRowFolder_ = filePanel_.CurrentFolder;
  }
  const QPixmap code = phoneRow_->QRCode1->pixmap();
  if (code.isNull()) {
    phoneRowCode_->hide();
    return;
  }
  const QRect r = listFile_->visualItemRect(listFile_->item(row));
  // The code is a square 20 pixels narrower than the row, but at least 16: a row 200 wide gives
  // 180, one 30 wide gives 16.
  const int side = std::max(16, r.width() - 20);
  phoneRowCode_->setPixmap(code);
  // The label is a child of the list's viewport, so the item's rectangle can be used without
  // converting coordinates.
  phoneRowCode_->setGeometry(r.left() + 10, r.top() + 40, side, side);
  phoneRowCode_->show();
}

// The program folder is read at creation, from hosts_.folders when there is one and otherwise from
// ProgramFolderPath; later calls return the same dialog.
Tdlg_read_sj& Tdlg_program_graph::PhoneUploadDialog() {
  if (!phoneRow_) phoneRow_ = new Tdlg_read_sj(hosts_.folders ? hosts_.folders->ProgramFolder() : ProgramFolderPath, this);
  return *phoneRow_;
}

// Clearing the folder makes the next UpdatePhoneRow prepare the upload anew. The dialog itself is
// kept, and the null checks allow a stop before it or the label exists.
void Tdlg_program_graph::StopPhoneRow() {
  if (phoneRow_) phoneRow_->Server().Stop();
  phoneRowFolder_.clear();
  if (phoneRowCode_) phoneRowCode_->hide();
}

}  // namespace hlxk
