/*
 * Receives files and text from a phone into a folder. PrepareReceive chooses the folder, registers
 * the handlers and shares the upload page; an upload is then stored under its final name by
 * StoreUpload and reported to Stored, which closes the window or updates its label and buttons.
 * ReceiveFromPhone wraps this into one call: prepare, set the video tools, run, then read the last
 * stored name. folder_ is the base for the received names throughout.
 */
#include "media/ui/phone_upload_window.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QVBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

#include "media/phone_receive.h"
#include "media/phone_shares.h"
#include "media/ui/named_button.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/event_hook.h"

namespace hlxk {

using namespace hlxk::literals;

Tdlg_read_sj::Tdlg_read_sj(const AnsiString& exeDir, QWidget* parent)
    : TPhoneWindow("从手机读文件"_gbk, "dlg_read_sj", parent), exeDir_(exeDir) {
  auto* hint = new QLabel(Q("手机扫二维码发送图片或其它\n(手机WiFi上网，且与电脑同一路由器)"_gbk), this);
  layout()->addWidget(hint);
  Lab_File = new QLabel(this);
  Lab_File->setObjectName(QStringLiteral("Lab_File"));
  Lab_File->setToolTip(Q("打开文件夹"_gbk));
  Lab_File->setCursor(Qt::PointingHandCursor);
  layout()->addWidget(Lab_File);
  // A click on the label opens the receiving folder.
  InstallEventHook(Lab_File, [this](QEvent* event) {
    // The release counts as the click; other events are left to the label.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    OpenShownFolder();
    return true;
  });
  auto* tools = new QHBoxLayout;
  BnVideoCut = AddNamedButton(this, tools, "视频剪辑"_gbk, "BnVideoCut");
  BnGetVoice = AddNamedButton(this, tools, "提取声音"_gbk, "BnGetVoice");
  tools->addStretch(1);
  LabLeft = new QLabel(Q("查看未转换成功的"_gbk), this);
  LabLeft->setObjectName(QStringLiteral("LabLeft"));
  LabLeft->setCursor(Qt::PointingHandCursor);
  LabLeft->hide();
  tools->addWidget(LabLeft);
  static_cast<QBoxLayout*>(layout())->addLayout(tools);
  BnVideoCut->hide();
  BnGetVoice->hide();
  // The result code tells the caller which tool was chosen; ReceiveFromPhone hands it on in the
  // receipt.
  connect(BnVideoCut, &QPushButton::clicked, this, [this] { done(kCutVideo); });
  connect(BnGetVoice, &QPushButton::clicked, this, [this] { done(kExtractSound); });
  InstallEventHook(LabLeft, [this](QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    ShowLeftUploads();
    return true;
  });
  MemoText = new QPlainTextEdit(this);
  MemoText->setObjectName(QStringLiteral("MemoText"));
  MemoText->hide();
  layout()->addWidget(MemoText);
}

Tdlg_read_sj::~Tdlg_read_sj() {
  // folder_ is empty until PrepareReceive has run, so a window that was never prepared leaves the
  // remembered folder alone.
  if (!folder_.empty()) RememberPhoneReceiveFolder(exeDir_, folder_);
}

void Tdlg_read_sj::PrepareReceive(bool closeOnFirst, const AnsiString& folder) {
  folder_ = PhoneReceiveFolder(exeDir_, folder);
  ShownFolder = folder_;
  Lab_File->setText(Q(platform::DisplayPath(folder_)));
  closeOnFirst_ = closeOnFirst;
  // Otherwise a run without an upload would report the file of the run before.
  lastStored_.clear();
  MemoText->hide();
  TPhoneServer& server = Server();
  // The window can be prepared again with another folder, so the old handlers go first. The new
  // ones are registered before Share makes the page reachable.
  server.ClearHandlers();
  server.AcceptUploads("uploadfile.php", folder_, kPhoneUploadLimit, this,
                       [this](const AnsiString& spooled, const AnsiString& name) {
                         // The upload arrives as a spool file; StoreUpload gives it its final
                         // name, and an empty result makes Stored do nothing.
                         Stored(StoreUpload(spooled, folder_, name, platform::Clock().Now()));
                       });
  server.AcceptQuery("uptxt.php", this, [this](const std::map<std::string, std::string>& values) {
    const auto it = values.find("uptxt");
    if (it == values.end()) return;
    const TStringList lines = TextUploadLines(platform::Utf8ToGbk(it->second));
    MemoText->setPlainText(Q(lines.Text()));
    MemoText->show();
  });
  TPhoneRoutes routes;
  TPhoneReply page;
  page.body = PhoneUploadPageText();
  // The route name and the name given to Share must agree, as the phone is sent to that page.
  routes["sendjpg"] = page;
  Share(routes, "sendjpg");
}

void Tdlg_read_sj::Stored(const AnsiString& name) {
  if (name.empty()) return;
  lastStored_ = name;
  // The name is recorded before closing, so the caller can still read it. Otherwise the window
  // stays open for more files and LastStored names the latest.
  if (closeOnFirst_) {
    done(kReceived);
    return;
  }
  Lab_File->setText(Q(platform::DisplayPath(platform::JoinPath(folder_, name))));
  Lab_File->show();
  switch (UploadButtonsFor(name, videoTools_)) {
    case TUploadButtons::kShow:
      BnVideoCut->show();
      BnGetVoice->show();
      break;
    case TUploadButtons::kHide:
      BnVideoCut->hide();
      BnGetVoice->hide();
      break;
    // The buttons stay as an earlier upload left them.
    case TUploadButtons::kKeep: break;
  }
}

void Tdlg_read_sj::done(int result) {
  MemoText->hide();
  // Reset at every close, so the video tools have to be asked for again before the next run.
  // lastStored_ is kept for the caller to read.
  videoTools_ = false;
  BnVideoCut->hide();
  BnGetVoice->hide();
  TPhoneWindow::done(result);
}

void Tdlg_read_sj::ShowLeftUploads() {
  QDialog list(this);
  list.setObjectName(QStringLiteral("dlg_left_uploads"));
  list.setWindowTitle(Q("查看未转换成功的"_gbk));
  auto* column = new QVBoxLayout(&list);
  auto* files = new QListWidget(&list);
  files->setObjectName(QStringLiteral("ListLeft"));
  files->setSelectionMode(QAbstractItemView::ExtendedSelection);
  column->addWidget(files, 1);
  // Reads the folder afresh, so after a conversion the list shows what is left there rather than
  // what was selected.
  const auto fill = [this, files] {
    files->clear();
    for (const AnsiString& name : LeftUploads(folder_)) files->addItem(Q(name));
  };
  fill();
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  QPushButton* convert = AddNamedButton(&list, row, "转换(&C)"_gbk, "BnConvert");
  QPushButton* close = AddNamedButton(&list, row, "关闭(&X)"_gbk, "BnCloseLeft");
  column->addLayout(row);
  // The chosen spool files are stored again (under the date's name, as an
  // upload without a name); each that fails is dropped.
  connect(convert, &QPushButton::clicked, &list, [this, files, fill] {
    for (const QListWidgetItem* item : files->selectedItems()) {
      const AnsiString spooled = platform::JoinPath(folder_, platform::QStringToGbk(item->text()));
      const AnsiString stored = StoreUpload(spooled, folder_, {}, platform::Clock().Now());
      if (!stored.empty()) {
        // With several files chosen the last one stored wins: if the first and second succeed and
        // the third fails, the second is named. This does not go through Stored, so the window
        // stays open and the video buttons do not change.
        lastStored_ = stored;
        Lab_File->setText(Q(platform::DisplayPath(platform::JoinPath(folder_, stored))));
      }
    }
    // Has to wait until the loop ends, because clearing the list deletes the items the loop walks
    // over.
    fill();
  });
  connect(close, &QPushButton::clicked, &list, &QDialog::reject);
  list.resize(360, 260);
  list.exec();
}

TMediaServices::TPhoneReceipt ReceiveFromPhone(Tdlg_read_sj& window, const AnsiString& folder, bool videoTools,
                                               const std::function<int(Tdlg_read_sj&)>& run) {
  // Must come before the run, since it clears the last stored name; false keeps the window open
  // after a file.
  window.PrepareReceive(false, folder);
  window.SetVideoTools(videoTools);
  TMediaServices::TPhoneReceipt receipt;
  // A given run function takes the place of the modal loop and supplies the result code.
  receipt.result = run ? run(window) : window.exec();
  // Depends on the stored name, not on the result: a window that was simply closed after an upload
  // still reports the file, and without an upload the file stays empty.
  if (!window.LastStored().empty()) receipt.file = platform::JoinPath(window.Folder(), window.LastStored());
  return receipt;
}

}  // namespace hlxk
