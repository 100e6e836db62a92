// The file panel's sharing buttons: the folder-sharing server switch and
// the phone upload into the current folder (or the temporary material
// folder), with the panel's "文件夹压缩打包" item.
#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include "blockeditor/ui/program_graph_window.h"
#include "platform/ui/flow_layout.h"
#include "blockeditor/file_panel_media.h"
#include "editor/block_editor_folders.h"
#include "foundation/text_helpers.h"
#include "editor/settings_file.h"
#include "media/ui/phone_upload_window.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/event_hook.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/menu_item_enable.h"

namespace hlxk {

using namespace hlxk::literals;

void Tdlg_program_graph::BuildSharingCommands() {
  auto* share = FlatButton(pnLeft_, "SpeedButton38", "S", "共享文件夹，供其他电脑下载文件"_gbk);
  auto* upload = FlatButton(pnLeft_, "SpeedButton17", "U", "从手机上传文件(右键到暂存文件夹)"_gbk);
  if (filePanelTools_) {
    filePanelTools_->insertWidget(1, share);
    filePanelTools_->insertWidget(2, upload);
  }
  connect(share, &QToolButton::clicked, this, [this] { SpeedButton38Click(); });
  connect(upload, &QToolButton::clicked, this, [this] { SpeedButton17Click(false); });
  // A right press on the upload button receives into the temporary material folder.
  InstallEventHook(upload, [this](QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
      return false;
    SpeedButton17Click(true);
    return true;
  });
  QAction* pack = fileMenu_->addAction(Q("文件夹压缩打包"_gbk));
  pack->setObjectName("N1");
  connect(pack, &QAction::triggered, this, [this] { N1Click(); });
  // Packs the folder listed; without one there is nothing to pack.
  EnableWhileOpen(fileMenu_, pack, [this] { return FolderListed(); });
  BuildFilePanelCommands();
}

void Tdlg_program_graph::SpeedButton38Click() {
  if (!folderShare_.Running() && hosts_.folders) {
    if (const std::optional<int> port = hosts_.folders->FolderSharePort()) folderShare_.Port = *port;
  }
  folderShare_.Toggle(CurrentFolder());
}

void Tdlg_program_graph::SpeedButton17Click(bool toStage) {
  if (Model.DemoMode) return;
  if (toStage) OpenTempMaterialFolder(false);
  ReceiveFromPhoneHere();
}

void Tdlg_program_graph::ReceiveFromPhoneHere() {
  const AnsiString folder = CurrentFolder();
  if (folder.empty() || mediaBusy_) return;
  filePanel_.MultiSel.Clear();
  // One dialog, one server: the upload row's code and this receive share
  // the phone port.
  const TMediaServices::TPhoneReceipt receipt =
      ReceiveFromPhone(PhoneUploadDialog(), folder, true,
                       Questions ? std::function<int(Tdlg_read_sj&)>([q = Questions](Tdlg_read_sj& dialog) {
                         return q->PhoneUpload(dialog);
                       })
                                 : std::function<int(Tdlg_read_sj&)>());
  // The dialog's server stopped when it closed; the row prepares it again.
  phoneRowFolder_.clear();
  if (DiffersNoCase(folder, filePanel_.CurrentFolder)) SetCurrentFolder(folder);
  FillFileList();
  // The received file is selected; the video tools work on the selected row.
  if (receipt.file.empty() || DiffersNoCase(platform::ExtractFileDir(receipt.file), folder)) return;
  SelectFileInPanel(platform::ExtractFileName(receipt.file));
  if (filePanel_.Selected < 0) return;
  if (receipt.result != Tdlg_read_sj::kCutVideo && receipt.result != Tdlg_read_sj::kExtractSound) return;
  mediaBusy_ = true;
  if (receipt.result == Tdlg_read_sj::kCutVideo)
    CutSelectedVideo();
  else
    FileMedia().ExtractSound();
  mediaBusy_ = false;
  ShowFileRows();
}

}  // namespace hlxk
