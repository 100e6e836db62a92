/*
 * Builds two small dialogs in Qt layouts and carries a tutor request to the web service.
 * RequestTutorDialog runs Tdlg_online_ask modally and, only after it is accepted, turns both
 * fields into GBK and passes them to AskForTutor, which checks them and calls TData_Http. The
 * outcome ends in one message box. Tdlg_online_teach stands apart: it shows fixed text and perhaps
 * a QR code, and sends nothing.
 */
#include "tutorials/ui/lesson_dialogs.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "foundation/text_helpers.h"
#include "media/qr_code.h"
#include "media/web_service_client.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

Tdlg_online_ask::Tdlg_online_ask(QWidget* parent) : QDialog(parent) {
  setObjectName("Tdlg_online_ask");
  setWindowTitle(Q("找一个辅导老师"_gbk));
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  EdName = new QLineEdit(this);
  EdName->setObjectName("EdName");
  EdTel = new QLineEdit(this);
  EdTel->setObjectName("EdTel");
  form->addRow(Q("您的称呼"_gbk), EdName);
  form->addRow(Q("您的电话"_gbk), EdTel);
  column->addLayout(form);
  auto* row = new QHBoxLayout;
  BnOk = new QPushButton(Q("确定"_gbk), this);
  BnCancel = new QPushButton(Q("取消"_gbk), this);
  // Without this, QDialog would give Enter to a button, and Enter in EdName would accept the form
  // instead of moving on to EdTel.
  BnOk->setAutoDefault(false);
  BnCancel->setAutoDefault(false);
  row->addStretch(1);
  row->addWidget(BnOk);
  row->addWidget(BnCancel);
  column->addLayout(row);
  connect(EdName, &QLineEdit::returnPressed, EdTel, [this] { EdTel->setFocus(); });
  connect(EdTel, &QLineEdit::returnPressed, this, &QDialog::accept);
  connect(BnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(BnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

AnsiString AskForTutor(TData_Http& http, const AnsiString& name, const AnsiString& telephone) {
  // Trimmed before the tests, so a field of blanks counts as missing; the name is tested first, so
  // two empty fields report the name.
  const AnsiString who = Trim(name), tel = Trim(telephone);
  if (who.empty()) return "没有称呼"_gbk;
  if (tel.empty()) return "没有电话"_gbk;
  return Trim(http.RequestTutor(who, tel));
}

void RequestTutorDialog(TData_Http& http, const AnsiString& userName, QWidget* parent) {
  Tdlg_online_ask dialog(parent);
  if (dialog.EdName->text().isEmpty()) dialog.EdName->setText(Q(userName));
  if (dialog.exec() != QDialog::Accepted) return;
  const AnsiString answer =
      AskForTutor(http, platform::QStringToGbk(dialog.EdName->text()), platform::QStringToGbk(dialog.EdTel->text()));
  // A missing field gives a non-empty answer, so LastError can replace only an empty reply from
  // the service.
  platform::Ui().ShowMessage(answer.empty() && !http.LastError.empty() ? http.LastError : answer, "提示"_gbk,
                             platform::kMsgOk);
}

Tdlg_online_teach::Tdlg_online_teach(const AnsiString& address, QWidget* parent) : QDialog(parent) {
  setObjectName("Tdlg_online_teach");
  setWindowTitle(Q("申请当在线老师"_gbk));
  auto* column = new QVBoxLayout(this);
  for (const char* line : {"如果你已经很熟悉了这个软件", "你可以申请当在线老师", "通过网络一对一辅助孩子使用这个软件",
                           "收入提成", "扫二维码关注公众号后，在公众号里面申请"})
    column->addWidget(new QLabel(Q(platform::Utf8ToGbk(line)), this));
  // With no address the label is not made at all, and the text rows close up.
  if (!address.empty()) {
    auto* code = new QLabel(this);
    code->setObjectName("ImgQr");
    code->setPixmap(QPixmap::fromImage(QrCodePicture(address, 4)));
    column->addWidget(code, 0, Qt::AlignHCenter);
  }
  column->addWidget(new QLabel(Q("扫二维码关注公众号"_gbk), this), 0, Qt::AlignHCenter);
  auto* close = new QPushButton(Q("关闭"_gbk), this);
  close->setObjectName("BnClose");
  column->addWidget(close, 0, Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace hlxk
