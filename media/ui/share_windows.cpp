/*
 * Offers the next steps for a finished video and shows text as QR codes. One share dialog is kept
 * between uses: SetUp gives it a file, and its buttons either act on that file at once or close
 * the dialog with a result for the caller. A transcode puts the converted copy in place of the
 * dialog's file, so later buttons and the publishing step work on the copy. A successful publish
 * ends in a second dialog with the page's QR code. A third dialog turns typed text into a coloured
 * picture to copy or save. SetUp must run before the dialog is shown, since the file decides which
 * buttons are visible.
 */
#include "media/ui/share_windows.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>

#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "media/qr_code.h"
#include "media/share_publish.h"
#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "media/ui/phone_windows.h"
#include "media/video_share.h"
#include "media/web_service_client.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

// --- Tdlg_share ------------------------------------------------------------------------------

Tdlg_share::Tdlg_share(const AnsiString& exeDir, QWidget* parent) : QDialog(parent), exeDir_(exeDir) {
  setObjectName(QStringLiteral("dlg_share"));
  setWindowTitle(Q("生成完毕"_gbk));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  auto* fields = new QHBoxLayout;
  EdTitle = new QLineEdit(this);
  EdTitle->setObjectName(QStringLiteral("EdTitle"));
  EdName = new QLineEdit(this);
  EdName->setObjectName(QStringLiteral("EdName"));
  EdAge = new QSpinBox(this);
  EdAge->setObjectName(QStringLiteral("EdAge"));
  EdAge->setRange(0, 120);
  EdAge->setValue(9);
  // Hidden, the fields still carry values: ShareToWeb reads title, author and age from them, and
  // the age is 9 until it is changed.
  for (QWidget* w : {static_cast<QWidget*>(EdTitle), static_cast<QWidget*>(EdName), static_cast<QWidget*>(EdAge)}) {
    fields->addWidget(w);
    w->hide();
  }
  column->addLayout(fields);
  // Enter goes from the title to the author to the age, and there closes.
  connect(EdTitle, &QLineEdit::returnPressed, EdName, qOverload<>(&QWidget::setFocus));
  connect(EdName, &QLineEdit::returnPressed, EdAge, qOverload<>(&QWidget::setFocus));
  // editingFinished comes on Enter and also when the box loses the focus. In the second case
  // hasFocus() is already false, so only Enter closes the dialog, with the result 1 that
  // ShareToWeb waits for.
  connect(EdAge, &QSpinBox::editingFinished, this, [this] {
    if (EdAge->hasFocus()) done(1);
  });

  auto* row = new QHBoxLayout;
  BtnFolder = AddNamedButton(this, row, "打开文件夹"_gbk, "BtnFolder");
  BtnFolder->setToolTip(Q("打开视频所在文件夹"_gbk));
  BtnPhone = AddNamedButton(this, row, "手机下载"_gbk, "BtnPhone");
  BtnPhone->setToolTip(Q("视频下载到手机上"_gbk));
  BtnPlay = AddNamedButton(this, row, "播放视频"_gbk, "BtnPlay");
  BtnPlay->setToolTip(Q("播放视频"_gbk));
  QPushButton* recode = AddNamedButton(this, row, "视频转码"_gbk, "BtnRecode");
  recode->setToolTip(Q("视频转换编码格式"_gbk));
  column->addLayout(row);
  auto* tools = new QHBoxLayout;
  QPushButton* site = AddNamedButton(this, tools, "视频网站"_gbk, "BtnSite");
  site->setToolTip(Q("视频文件复制到剪贴板并打开视频网站发布"_gbk));
  QPushButton* merge = AddNamedButton(this, tools, "视频合并"_gbk, "BtnMerge");
  merge->setToolTip(Q("多个视频合并成一个视频"_gbk));
  QPushButton* cut = AddNamedButton(this, tools, "视频剪辑"_gbk, "BtnCut");
  cut->setToolTip(Q("视频剪辑"_gbk));
  QPushButton* slice = AddNamedButton(this, tools, "视频切片"_gbk, "BtnSlice");
  slice->setToolTip(Q("把长视频切成多段短视频"_gbk));
  QPushButton* close = AddNamedButton(this, tools, "关    闭"_gbk, "BtnClose");
  column->addLayout(tools);

  Pn = new QWidget(this);
  Pn->setObjectName(QStringLiteral("Pn"));
  auto* panel = new QHBoxLayout(Pn);
  panel->addWidget(new QLabel(Q("转换格式"_gbk), Pn));
  CB = new QComboBox(Pn);
  CB->setObjectName(QStringLiteral("CB"));
  // A string_view need not end in a zero character, so the length is passed along.
  for (std::string_view c : kShareCodecs) CB->addItem(QString::fromLatin1(c.data(), static_cast<qsizetype>(c.size())));
  panel->addWidget(CB);
  Bar = new QProgressBar(Pn);
  Bar->setObjectName(QStringLiteral("Bar"));
  Bar->hide();
  panel->addWidget(Bar);
  QPushButton* start = AddNamedButton(Pn, panel, "开始转码"_gbk, "BtnStartRecode");
  QPushButton* cancel = AddNamedButton(Pn, panel, "取消"_gbk, "BtnCancelRecode");
  column->addWidget(Pn);
  Pn->hide();

  // The handlers read file_ and Actions at the moment of the click, so they follow a later SetUp,
  // a transcoded copy or a replaced Actions.
  connect(BtnFolder, &QPushButton::clicked, this, [this] { Actions->ShowInFolder(file_); });
  connect(BtnPhone, &QPushButton::clicked, this, [this] { Actions->OfferToPhone(this, file_); });
  // No player of its own: the system's player opens the video.
  connect(BtnPlay, &QPushButton::clicked, this, [this] {
    if (!file_.empty()) Actions->OpenFile(file_);
  });
  connect(recode, &QPushButton::clicked, Pn, &QWidget::show);
  connect(start, &QPushButton::clicked, this, [this] { Transcode(); });
  connect(cancel, &QPushButton::clicked, Pn, &QWidget::hide);
  connect(site, &QPushButton::clicked, this, [this] {
    // The clipboard gets the path as text. The result kVideoSite leaves the next step to the
    // caller.
    QGuiApplication::clipboard()->setText(Q(platform::DisplayPath(file_)));
    done(kVideoSite);
  });
  connect(merge, &QPushButton::clicked, this, [this] { done(kMerge); });
  connect(cut, &QPushButton::clicked, this, [this] { done(kCut); });
  connect(slice, &QPushButton::clicked, this, [this] { done(kSlice); });
  // 2 differs from the go-ahead 1 and from the tool results 4, 5, 6 and 8, so a caller takes it as
  // nothing further to do.
  connect(close, &QPushButton::clicked, this, [this] { done(2); });
}

// The file may be empty: showEvent then hides the folder and phone buttons, and Transcode()
// refuses. The age is not reset, so one typed in an earlier showing stays.
void Tdlg_share::SetUp(const AnsiString& title, const AnsiString& author, const AnsiString& file) {
  file_ = file;
  EdTitle->setText(Q(title));
  EdName->setText(Q(author));
  setWindowTitle(Q(title));
}

void Tdlg_share::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Set at each showing because the kept dialog may come back with another file. The play button
  // stays visible and checks for an empty file in its own handler.
  BtnFolder->setVisible(!file_.empty());
  BtnPhone->setVisible(!file_.empty());
}

bool Tdlg_share::Transcode() {
  if (file_.empty()) return false;
  const AnsiString codec = platform::QStringToGbk(CB->currentText());
  if (!IsShareCodec(codec)) return false;
  const AnsiString target = TranscodeTarget(file_, codec);
  // A range of 0 to 0 makes Qt draw a busy bar, as this bar gets no step count; a bar with steps
  // is the caller's LentProgress.
  Bar->setRange(0, 0);
  Bar->show();
  CommandLog log;
  // Success needs both a good answer from the conversion and the target file on disk.
  const bool made =
      TranscodeVideo(exeDir_, file_, target, codec, &log, LentProgress) && platform::FileExists(target);
  // Bar and panel are put away before the outcome is looked at, so a failure message does not
  // appear over a bar that still seems busy.
  Bar->hide();
  Pn->hide();
  if (!made) {
    platform::Ui().ShowMessageWithDetails("遗憾，没有正确生成！视频格式没能转换。"_gbk, log.Text(), "提示"_gbk,
                                          platform::kMsgOk);
    return false;
  }
  // From here on File() names the copy, and another transcode takes this copy as its source, not
  // the first file.
  file_ = target;
  return true;
}

// The parent owns the dialog. When the parent is destroyed the QPointer turns null and the next
// call builds a new dialog. While the dialog lives, parent and exeDir of later calls are ignored,
// and the reference returned is good only as long as that first parent.
Tdlg_share& ShareDialog(QWidget* parent, const AnsiString& exeDir) {
  static QPointer<Tdlg_share> dialog;
  if (!dialog) dialog = new Tdlg_share(exeDir, parent);
  return *dialog;
}

int ShowShareDialog(QWidget* parent, const AnsiString& exeDir, const AnsiString& title,
                    const AnsiString& author, const AnsiString& file, CommandProgress* lentProgress) {
  Tdlg_share& dialog = ShareDialog(parent, exeDir);
  dialog.SetUp(title, author, file);
  // The bar is lent for this showing only.
  dialog.LentProgress = lentProgress;
  const int result = dialog.exec();
  // The dialog outlives this call, while the caller's bar may not; a pointer left here would
  // dangle at the next transcode.
  dialog.LentProgress = nullptr;
  return result;
}

bool ShareToWeb(QWidget* parent, const AnsiString& exeDir, const AnsiString& shareFolder,
                const AnsiString& userId, const AnsiString& title, const AnsiString& name,
                const AnsiString& file, const std::function<bool(const AnsiString&)>& saveFace) {
  // Only result 1 publishes. Closing (2) and the tool results (4, 5, 6, 8) all return false here,
  // so the caller cannot tell them apart.
  if (ShowShareDialog(parent, exeDir, title, name, file) != 1) return false;
  // This is the dialog just closed, and its fields still hold what the user left in them.
  Tdlg_share& dialog = ShareDialog(parent, exeDir);
  const AnsiString shareTitle = Trim(platform::QStringToGbk(dialog.EdTitle->text()));
  const AnsiString author = ShareAuthor(platform::QStringToGbk(dialog.EdName->text()),
                                        IntToText(dialog.EdAge->value()));
  AnsiString reason;
  // dialog.File() is passed rather than the parameter file, because a transcode may have replaced
  // it while the dialog was open. On failure reason holds the text for the message.
  if (!PublishShare(Data_Http(), shareFolder, userId, shareTitle, author, dialog.File(), saveFace, {},
                    reason)) {
    platform::Ui().ShowMessage(reason, "提示"_gbk, 0);
    return false;
  }
  // Modal, so true is returned only after the user has closed the QR code.
  ShowShareQrCode(parent, ShareAddress());
  return true;
}

// --- Tdlg_share_code2 ------------------------------------------------------------------------

Tdlg_share_code2::Tdlg_share_code2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg_share_code2"));
  setWindowTitle(Q("微信扫二维码分享到朋友圈"_gbk));
  resize(478, 449);
  auto* column = new QVBoxLayout(this);
  Code = new QLabel(this);
  Code->setObjectName(QStringLiteral("Code"));
  Code->setAlignment(Qt::AlignCenter);
  column->addWidget(Code, 1);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  connect(AddNamedButton(this, row, "关闭"_gbk, "BtnClose"), &QPushButton::clicked, this, [this] { done(2); });
  column->addLayout(row);
}

void Tdlg_share_code2::SetCode(const AnsiString& text) {
  Code->setPixmap(QPixmap::fromImage(QrCodePicture(text, 4)));
}

// The dialog is kept for as long as its parent lives, so the code has to be set before each
// showing; otherwise the previous address would appear.
void ShowShareQrCode(QWidget* parent, const AnsiString& address) {
  static QPointer<Tdlg_share_code2> dialog;
  if (!dialog) dialog = new Tdlg_share_code2(parent);
  dialog->SetCode(address);
  dialog->exec();
}

// --- Tdlg_code2_create -----------------------------------------------------------------------

Tdlg_code2_create::Tdlg_code2_create(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg_code2_create"));
  setWindowTitle(Q("二维码产生器"_gbk));
  auto* column = new QVBoxLayout(this);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  // Filled once, when the dialog is made; later showings keep the text the user left.
  Memo->setPlainText(Q(Data_Http().ServiceBase()));
  Memo->setMaximumHeight(80);
  column->addWidget(Memo);
  Image = new QLabel(this);
  Image->setObjectName(QStringLiteral("Image"));
  Image->setToolTip(Q("双击换颜色"_gbk));
  Image->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // QLabel has no signal for a double click, so eventFilter catches it.
  Image->installEventFilter(this);
  column->addWidget(Image, 1);
  auto* row = new QHBoxLayout;
  connect(AddNamedButton(this, row, "生成"_gbk, "BtnMake"), &QPushButton::clicked, this, [this] { Generate(); });
  BtnCopy = AddNamedButton(this, row, "复制"_gbk, "BtnCopy");
  BtnSave = AddNamedButton(this, row, "保存"_gbk, "BtnSave");
  // picture_ is null until Generate() has made one, and there is nothing to copy or save before
  // that.
  BtnCopy->setEnabled(false);
  BtnSave->setEnabled(false);
  connect(BtnCopy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setImage(picture_); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { Save(); });
  row->addStretch(1);
  connect(AddNamedButton(this, row, "关闭"_gbk, "BtnClose"), &QPushButton::clicked, this, [this] { done(2); });
  column->addLayout(row);
  // QColorDialog::getColor returns an invalid colour when cancelled. A replacement function must
  // do the same, since eventFilter keeps the old colour on that sign.
  ChooseColour = [this](const QColor& current) { return QColorDialog::getColor(current, this); };
  resize(420, 460);
}

// Picture, label and buttons change together: a null picture empties the label and disables copy
// and save, so these never work on an older picture than the one shown.
void Tdlg_code2_create::Generate() {
  picture_ = ColouredQrPicture(Trim(platform::QStringToGbk(Memo->toPlainText())), QrColour);
  Image->setPixmap(QPixmap::fromImage(picture_));
  BtnCopy->setEnabled(!picture_.isNull());
  BtnSave->setEnabled(!picture_.isNull());
}

void Tdlg_code2_create::Save() {
  platform::FileDialogRequest request;
  request.filter = "JPG 文件 (*.jpg)|*.jpg|Bmp 文件 (*.bmp)|*.bmp|Png  文件(*.png)|*.png"_gbk;
  request.defaultExt = "jpg";
  const AnsiString path = platform::Ui().AskSaveFileName(request);
  // An empty path means the user cancelled, which is passed over silently; only a failed write is
  // told.
  if (!path.empty() && !SaveQrPicture(picture_, path))
    platform::Ui().ShowMessage("图片没有保存："_gbk + platform::DisplayPath(path), "提示"_gbk,
                               platform::kMsgOk);
}

// A new colour redraws at once from the text as it now stands, so edits made since the last
// picture show up too. The double click is consumed even when no colour was chosen; other events
// go on to QDialog.
bool Tdlg_code2_create::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image && event->type() == QEvent::MouseButtonDblClick) {
    const QColor chosen = ChooseColour(QrColour);
    if (chosen.isValid()) {
      QrColour = chosen;
      Generate();
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Text, colour and picture of the last showing come back with the kept dialog, until its parent is
// destroyed.
void ShowQrCodeMaker(QWidget* parent) {
  static QPointer<Tdlg_code2_create> dialog;
  if (!dialog) dialog = new Tdlg_code2_create(parent);
  dialog->exec();
}

}  // namespace hlxk
