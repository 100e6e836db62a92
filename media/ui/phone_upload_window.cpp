#include "media/ui/phone_upload_window.h"

#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>

#include "media/phone_receive.h"
#include "media/phone_shares.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
}  // namespace

Tdlg_read_sj::Tdlg_read_sj(const AnsiString& exeDir, QWidget* parent)
    : TPhoneWindow("从手机读文件"_gbk, "dlg_read_sj", parent), exeDir_(exeDir) {
  auto* hint = new QLabel(Q("手机扫二维码发送图片或其它\n(手机WiFi上网，且与电脑同一路由器)"_gbk), this);
  layout()->addWidget(hint);
  Lab_File = new QLabel(this);
  Lab_File->setObjectName(QStringLiteral("Lab_File"));
  Lab_File->setToolTip(Q("打开文件夹"_gbk));
  Lab_File->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout()->addWidget(Lab_File);
  MemoText = new QPlainTextEdit(this);
  MemoText->setObjectName(QStringLiteral("MemoText"));
  MemoText->hide();
  layout()->addWidget(MemoText);
}

Tdlg_read_sj::~Tdlg_read_sj() {
  if (!folder_.empty()) RememberPhoneReceiveFolder(exeDir_, folder_);
}

void Tdlg_read_sj::PrepareReceive(bool closeOnFirst, const AnsiString& folder) {
  folder_ = PhoneReceiveFolder(exeDir_, folder);
  ShownFolder = folder_;
  Lab_File->setText(Q(platform::DisplayPath(folder_)));
  closeOnFirst_ = closeOnFirst;
  lastStored_.clear();
  MemoText->hide();
  TPhoneServer& server = Server();
  server.ClearHandlers();
  server.AcceptUploads("uploadfile.php", folder_, kPhoneUploadLimit, this,
                       [this](const AnsiString& spooled, const AnsiString& name) {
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
  routes["sendjpg"] = page;
  Share(routes, "sendjpg");
}

void Tdlg_read_sj::Stored(const AnsiString& name) {
  if (name.empty()) return;
  lastStored_ = name;
  if (closeOnFirst_) {
    done(1);
    return;
  }
  Lab_File->setText(Q(platform::DisplayPath(platform::JoinPath(folder_, name))));
}

}  // namespace hlxk
