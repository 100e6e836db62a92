/*
 * Lays out the about box and turns clicks on plain labels into actions. The constructor installs
 * the dialog as event filter on the title, the name and the address. eventFilter then sends a
 * press on the name to NameClick, a press on the address to the desktop, and a double click on the
 * title to PictureDoubleClick. The box is left through done() with a code, so the caller of exec()
 * learns which way was chosen.
 */
#include "editor/ui/about_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/service_settings.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

Tdlg_about::Tdlg_about(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_about"));
  setWindowTitle(Q("关于"_gbk));
  setStyleSheet(QStringLiteral("QDialog { background: white; }"));
  auto* v = new QVBoxLayout(this);
  Image1 = new QLabel(Q("智 能 趣 画 短 片"_gbk), this);
  QFont big = Image1->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  Image1->setFont(big);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->installEventFilter(this);
  v->addWidget(Image1);
  LabName = new QLabel(this);
  LabName->setAlignment(Qt::AlignCenter);
  LabName->setToolTip(Q("修改名称"_gbk));
  LabName->setCursor(Qt::PointingHandCursor);
  LabName->installEventFilter(this);
  v->addWidget(LabName);
  // The maker's site is the web service's address, opened by the desktop.
  LabLink = new QLabel(Q(WebServiceBase()), this);
  LabLink->setAlignment(Qt::AlignCenter);
  LabLink->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  LabLink->setCursor(Qt::PointingHandCursor);
  LabLink->installEventFilter(this);
  v->addWidget(LabLink);
  BnPhone = new QPushButton(Q("软件下载到手机推荐给他人"_gbk), this);
  connect(BnPhone, &QPushButton::clicked, this, [this] { done(5); });
  v->addWidget(BnPhone);
  BnClose = new QPushButton(Q("关闭"_gbk), this);
  connect(BnClose, &QPushButton::clicked, this, [this] { done(2); });
  v->addWidget(BnClose);
  SetUserName({});
}

void Tdlg_about::SetUserName(const AnsiString& name) {
  userName_ = name;
  LabName->setText(Q(name.empty() ? "匿名"_gbk : name));
}

bool Tdlg_about::NameClick() {
  if (nameSource_ == nullptr) return false;
  // Trimmed before the comparison: " Ann " against "Ann" counts as no change, and blank input ends
  // here without reaching ChangeName.
  const AnsiString name = Trim(nameSource_->AskName());
  if (name.empty() || name == userName_) return false;
  if (Trim(nameSource_->ChangeName(name)) != "ok") return false;  // the old name stays
  SetUserName(name);
  // Told after SetUserName, so a source that asks UserName() from here already gets the new name.
  nameSource_->NameChanged(name);
  return true;
}

void Tdlg_about::PictureDoubleClick() {
  if (platform::Ui().ShowMessage("强制升级吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes) done(4);
}

bool Tdlg_about::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched == LabName) {
    NameClick();
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress && watched == LabLink) {
    // The address is read again at the click; when it is empty the press is swallowed and nothing
    // opens.
    if (!WebServiceBase().empty()) OpenWithDesktop(QUrl(Q(WebServiceBase())));
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == Image1) {
    PictureDoubleClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace hlxk
