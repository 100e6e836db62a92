/*
 * Runs one frameless dialog that either uploads a tutorial file to another user or waits for one
 * to arrive. SetMode picks the side by swapping the panels and starting or stopping the poll
 * timer, and the constructor leaves the dialog in send mode. Both directions go through exchange_,
 * and a transfer that succeeds ends in accept(). After a successful wait the caller reads the
 * file's path from received_, which stays set until the next SetMode or Poll.
 */
#include "tutorials/ui/send_teach_dialog.h"

#include <QBoxLayout>
#include <algorithm>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "editor/web_user.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/layered_window.h"
#include "platform/qt_text.h"
#include "platform/ui/window_drag.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
// The pause between the end of one poll and the start of the next: Poll stops the timer while it
// asks, so the request's own time comes on top.
constexpr int kPollMs = 3000;
}

Tdlg_send_teach::Tdlg_send_teach(TData_Http& http, const TWebUser& user, const AnsiString& tempFolder,
                                 QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), exchange_(http), user_(user), temp_(tempFolder) {
  setObjectName("Tdlg_send_teach");
  setFixedSize(420, 220);
  auto* column = new QVBoxLayout(this);
  PnT = new QWidget(this);
  PnT->setObjectName("PnT");
  auto* titleRow = new QHBoxLayout(PnT);
  Title = new QLabel(PnT);
  QFont big = Title->font();
  big.setPixelSize(18);
  big.setBold(true);
  Title->setFont(big);
  titleRow->addWidget(Title, 1, Qt::AlignCenter);
  column->addWidget(PnT);
  MoveWindowByDragging(PnT);

  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* form = new QFormLayout(Panel1);
  auto* fileRow = new QHBoxLayout;
  EdFile = new QLineEdit(Panel1);
  EdFile->setObjectName("EdFile");
  BnChoose = new QPushButton(QStringLiteral("?"), Panel1);
  BnChoose->setObjectName("BnChoose");
  BnChoose->setToolTip(Q("选择文件"_gbk));
  fileRow->addWidget(EdFile, 1);
  fileRow->addWidget(BnChoose);
  form->addRow(Q("教程文件"_gbk), fileRow);
  EdNo = new QLineEdit(Panel1);
  EdNo->setObjectName("EdNo");
  form->addRow(Q("对方用户号"_gbk), EdNo);
  column->addWidget(Panel1);
  Panel2 = new QLabel(Q("等待对方发送教程"_gbk), this);
  Panel2->setObjectName("Panel2");
  static_cast<QLabel*>(Panel2)->setAlignment(Qt::AlignCenter);
  column->addWidget(Panel2, 1);

  PBar = new QProgressBar(this);
  PBar->setObjectName("PBar");
  PBar->setTextVisible(false);
  PBar->hide();
  column->addWidget(PBar);
  auto* buttons = new QHBoxLayout;
  Bn_Send = new QPushButton(Q("发送"_gbk), this);
  Bn_Send->setObjectName("Bn_Send");
  BnClose = new QPushButton(Q("关闭"_gbk), this);
  BnClose->setObjectName("BnClose");
  buttons->addStretch(1);
  buttons->addWidget(Bn_Send);
  buttons->addWidget(BnClose);
  column->addLayout(buttons);
  RoundLayeredWindow(this, width(), height(), 240);

  Timer1 = new QTimer(this);
  Timer1->setInterval(kPollMs);
  connect(Timer1, &QTimer::timeout, this, [this] { Poll(); });
  connect(Bn_Send, &QPushButton::clicked, this, [this] { Send(); });
  connect(BnClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(BnChoose, &QPushButton::clicked, this, [this] {
    platform::FileDialogRequest request;
    request.filter = "教程文件( *.tzp;*.tzf;*.tch )|*.tzp;*.tzf;*.tch"_gbk;
    request.defaultPath = platform::QStringToGbk(EdFile->text());
    const AnsiString chosen = platform::Ui().AskOpenFileName(request);
    if (!chosen.empty()) EdFile->setText(Q(chosen));
  });
  // Last, because SetMode touches the title, both panels, the send button and Timer1.
  SetMode(0);
}

// Any value other than 1 means send. The old path is cleared so that an earlier tutorial is not
// taken for a new one, and the first poll comes one full interval after the switch.
void Tdlg_send_teach::SetMode(int mode) {
  const bool receive = mode == 1;
  Title->setText(Q(receive ? "接 收 教 程"_gbk : "发 送 教 程"_gbk));
  setWindowTitle(Title->text());
  Panel1->setVisible(!receive);
  Bn_Send->setVisible(!receive);
  Panel2->setVisible(receive);
  received_.clear();
  if (receive)
    Timer1->start();
  else
    Timer1->stop();
}

// A failed check or upload returns false and leaves the dialog open with its entries, so the user
// can correct them and try again.
bool Tdlg_send_teach::Send() {
  const auto say = [](const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); };
  const AnsiString file = Trim(platform::QStringToGbk(EdFile->text()));
  const AnsiString receiver = Trim(platform::QStringToGbk(EdNo->text()));
  if (file.empty()) {
    say("没有文件名"_gbk);
    return false;
  }
  if (receiver.empty()) {
    say("没有用户号"_gbk);
    return false;
  }
  Bn_Send->setEnabled(false);
  // The bar in KiB, so that any file's size fits it.
  class BarInKiB final : public TData_Http::TUploadProgress {
   public:
    explicit BarInKiB(QProgressBar* bar) : bar_(bar) {}
    void Sent(std::int64_t sent, std::int64_t total) override {
      // The range is set at the first report, recognised by the bar still being hidden; hiding it
      // after PostFile readies it for the next upload. A total of 5,000,000 bytes gives a maximum
      // of 4882. The maximum is at least 1 because Qt shows a range of 0 to 0 as a busy indicator.
      if (!bar_->isVisible()) {
        bar_->setMaximum(static_cast<int>(std::max<std::int64_t>(1, total / 1024)));
        bar_->show();
      }
      // QProgressBar ignores values outside its range, so a count past the total is held at the
      // maximum.
      bar_->setValue(static_cast<int>(std::min<std::int64_t>(sent / 1024, bar_->maximum())));
      // Paints at once instead of waiting for the event loop, which Send does not return to until
      // the upload ends.
      bar_->repaint();
    }

   private:
    QProgressBar* bar_;
  } bar(PBar);
  const AnsiString reply = exchange_.PostFile(receiver, file, &bar);
  PBar->hide();
  Bn_Send->setEnabled(true);
  bool sent = false;
  const AnsiString message = SendReplyMessage(reply, &sent);
  // A file that could not be read or a request that failed says why.
  say(!sent && reply.empty() && !exchange_.LastError().empty() ? message + "\r\n" + exchange_.LastError() : message);
  if (sent) accept();
  return sent;
}

// The timer is off during the request so that no tick can start a second one, and it runs again
// only when nothing came.
void Tdlg_send_teach::Poll() {
  Timer1->stop();
  received_ = exchange_.Receive(user_.WebUserId(), temp_);
  if (received_.empty()) {
    Timer1->start();
    return;
  }
  accept();
}

// accept() and reject() both end here, so polling stops however the dialog is closed.
void Tdlg_send_teach::done(int result) {
  Timer1->stop();
  QDialog::done(result);
}

}  // namespace hlxk
