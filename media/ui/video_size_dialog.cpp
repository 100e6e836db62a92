/*
 * Shows and edits the export size and the recording choices held by one model, which does the
 * arithmetic. Each size control passes its text to the model, and ShowModel then writes the
 * model's values back into the controls. The recording choices are copied into their controls when
 * the panel is shown and read back only on OK. One dialog serves all callers, so closing it
 * restores the caption, the panel and the size edits for the next one.
 */
#include "media/ui/video_size_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "platform/gbk.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString G(const QString& text) { return platform::QStringToGbk(text); }

QLineEdit* SizeEdit(QWidget* parent, const char* name, bool readOnly) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(readOnly);
  edit->setMaximumWidth(90);
  return edit;
}

}  // namespace

Tdlg_video_size::Tdlg_video_size(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg_video_size"));
  setWindowTitle(Q("生成视频"_gbk));
  setModal(true);
  auto* grid = new QGridLayout(this);

  grid->addWidget(new QLabel(Q("原尺寸"_gbk), this), 0, 0);
  Ed_O_W = SizeEdit(this, "Ed_O_W", true);
  Ed_O_H = SizeEdit(this, "Ed_O_H", true);
  grid->addWidget(Ed_O_W, 0, 1);
  grid->addWidget(new QLabel(Q("X "_gbk), this), 0, 2);
  grid->addWidget(Ed_O_H, 0, 3);

  grid->addWidget(new QLabel(Q("绽放倍数"_gbk), this), 1, 0);
  CBZoom = new QComboBox(this);
  CBZoom->setObjectName(QStringLiteral("CBZoom"));
  CBZoom->setEditable(true);
  CBZoom->setMaxVisibleItems(26);
  for (std::string_view z : kVideoZoomList) CBZoom->addItem(Q(AnsiString(z)));
  // Filling the list and setting this text happen before the signals are connected, so neither
  // reaches the model.
  CBZoom->setCurrentText(QStringLiteral("1"));
  grid->addWidget(CBZoom, 1, 1);
  auto* autoButton = new QToolButton(this);
  autoButton->setObjectName(QStringLiteral("SpeedButton3"));
  autoButton->setText(QStringLiteral("A"));
  autoButton->setToolTip(Q("自动生成大于1280P的缩放倍数"_gbk));
  auto* originalButton = new QToolButton(this);
  originalButton->setObjectName(QStringLiteral("SpeedButton4"));
  originalButton->setText(QStringLiteral("O"));
  originalButton->setToolTip(Q("原始尺寸"_gbk));
  grid->addWidget(autoButton, 1, 2);
  grid->addWidget(originalButton, 1, 3);

  grid->addWidget(new QLabel(Q("缩放尺寸"_gbk), this), 2, 0);
  Ed_W = SizeEdit(this, "Ed_W", false);
  Ed_H = SizeEdit(this, "Ed_H", false);
  grid->addWidget(Ed_W, 2, 1);
  grid->addWidget(new QLabel(Q("X "_gbk), this), 2, 2);
  grid->addWidget(Ed_H, 2, 3);
  CB = new QCheckBox(Q("等比例"_gbk), this);
  CB->setObjectName(QStringLiteral("CB"));
  CB->setChecked(true);
  grid->addWidget(CB, 3, 1);

  // The choices of a program-run recording, hidden unless asked for.
  Pn = new QWidget(this);
  Pn->setObjectName(QStringLiteral("Pn"));
  auto* pn = new QGridLayout(Pn);
  pn->setContentsMargins(0, 0, 0, 0);
  // The button is taken by reference so that the member itself is set. The three buttons share the
  // parent Pn, which makes Qt keep them exclusive without a button group.
  const auto radio = [this, pn](QRadioButton*& button, const char* name, const AnsiString& text,
                                int column) {
    button = new QRadioButton(Q(text), Pn);
    button->setObjectName(QString::fromLatin1(name));
    pn->addWidget(button, 0, column);
    // The clicked signal comes from the user's clicks and not from setChecked, so
    // ShowChoiceControls can set the buttons without running this handler for each of them.
    connect(button, &QRadioButton::clicked, this, [this] { ShowKindChoices(); });
  };
  radio(RB0, "RB0", "视频"_gbk, 0);
  radio(RB1, "RB1", "动图"_gbk, 1);
  radio(RB2, "RB2", "动画文件"_gbk, 2);
  const auto check = [](QWidget* parent, const char* name, const AnsiString& text) {
    auto* box = new QCheckBox(Q(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
  };
  CB_Hi = check(Pn, "CB_Hi", "高画质(生成速度慢)"_gbk);
  CB_tr = check(Pn, "CB_tr", "透明"_gbk);
  pn->addWidget(CB_Hi, 1, 0, 1, 2);
  pn->addWidget(CB_tr, 1, 2);
  // The video choices sit in a widget of their own, so that one call shows or hides the whole row.
  videoChoices_ = new QWidget(Pn);
  auto* video = new QHBoxLayout(videoChoices_);
  video->setContentsMargins(0, 0, 0, 0);
  const auto spin = [this](const char* name, int top) {
    auto* box = new QSpinBox(videoChoices_);
    box->setObjectName(QString::fromLatin1(name));
    // A spin box clamps what it is given: a model volume of 12 would be shown as 10, and OK would
    // then store 10 in the model.
    box->setRange(0, top);
    return box;
  };
  UDV = spin("UDV", 10);
  UDV->setToolTip(Q("倍数"_gbk));
  UDMode = spin("UDMode", 5);
  video->addWidget(new QLabel(Q("加大音量"_gbk), videoChoices_));
  video->addWidget(UDV);
  video->addWidget(new QLabel(Q("清晰度"_gbk), videoChoices_));
  video->addWidget(UDMode);
  CB_WX = check(videoChoices_, "CB_WX", "通用视频格式"_gbk);
  CB_Cover = check(videoChoices_, "CB_Cover", "封面"_gbk);
  CB_Cover->setToolTip(Q("随机提取一张封面图"_gbk));
  video->addWidget(CB_WX);
  video->addWidget(CB_Cover);
  pn->addWidget(videoChoices_, 2, 0, 1, 3);
  grid->addWidget(Pn, 4, 0, 1, 4);
  Pn->hide();

  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto* ok = new QPushButton(Q("确定"_gbk), this);
  ok->setObjectName(QStringLiteral("SpeedButton1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(Q("取消"_gbk), this);
  cancel->setObjectName(QStringLiteral("SpeedButton2"));
  row->addWidget(ok);
  row->addWidget(cancel);
  grid->addLayout(row, 5, 0, 1, 4);

  connect(ok, &QPushButton::clicked, this, [this] { done(1); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(CBZoom, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    // This signal also comes when ShowModel sets the text, hence the test. The width and height
    // edits use textEdited, which is sent only for the user's typing, and need none.
    if (writing_) return;
    model_.SetZoomText(G(text));
    ShowModel();
  });
  connect(autoButton, &QToolButton::clicked, this, [this] {
    model_.AutoZoom(1280);
    ShowModel();
  });
  connect(originalButton, &QToolButton::clicked, this, [this] {
    model_.OriginalSizeButton();
    ShowModel();
  });
  // Only the flag is stored; the sizes shown stay as they are until the next change of size or
  // zoom.
  connect(CB, &QCheckBox::toggled, this, [this](bool on) { model_.Proportional = on; });
  connect(Ed_W, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.TypeWidth(G(text));
    ShowModel();
  });
  connect(Ed_H, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.TypeHeight(G(text));
    ShowModel();
  });
}

void Tdlg_video_size::SetOriginalSize(int width, int height) {
  model_.SetOriginalSize(width, height);
  ShowModel();
}

void Tdlg_video_size::SetKindCaption(int flag) {
  setWindowTitle(Q(flag == 1 ? "生成视频、动图、动画文件"_gbk : "生成视频"_gbk));
}

void Tdlg_video_size::ShowChoices() {
  ShowChoiceControls();
  Pn->show();
}

// Qt does not uncheck the checked button of an exclusive group directly. Going from kind 0 to kind
// 1, the call on RB0 is ignored, and checking RB1 is what clears it.
void Tdlg_video_size::ShowChoiceControls() {
  const TRecordChoices& c = model_.Choices;
  RB0->setChecked(c.Kind == 0);
  RB1->setChecked(c.Kind == 1);
  RB2->setChecked(c.Kind == 2);
  CB_Hi->setChecked(c.HighQuality);
  CB_tr->setChecked(c.Transparent);
  CB_WX->setChecked(c.UniversalFormat);
  CB_Cover->setChecked(c.Cover);
  UDV->setValue(c.Volume);
  UDMode->setValue(c.Clarity);
  ShowKindChoices();
}

void Tdlg_video_size::ShowKindChoices() {
  // A scratch object, used just to ask which choices go with the checked kind. The model keeps its
  // own kind until OK, so cancelling loses nothing.
  TRecordChoices kind;
  kind.Kind = RB1->isChecked() ? 1 : RB2->isChecked() ? 2 : 0;
  CB_Hi->setVisible(kind.ShowsGifChoices());
  CB_tr->setVisible(kind.ShowsGifChoices());
  videoChoices_->setVisible(kind.ShowsVideoChoices());
  SetSizeEnabled(kind.ShowsVideoChoices());
}

void Tdlg_video_size::SetSizeEnabled(bool on) {
  // The casts give the list one element type, which the range loop needs for its braces.
  for (QWidget* w : {static_cast<QWidget*>(CBZoom), static_cast<QWidget*>(Ed_W),
                     static_cast<QWidget*>(Ed_H), static_cast<QWidget*>(CB)})
    w->setEnabled(on);
}

// Controls hidden for the chosen kind are read as well, so their settings survive a change of kind
// and are there at the next showing.
void Tdlg_video_size::ReadChoices() {
  TRecordChoices& c = model_.Choices;
  c.Kind = RB1->isChecked() ? 1 : RB2->isChecked() ? 2 : 0;
  c.HighQuality = CB_Hi->isChecked();
  c.Transparent = CB_tr->isChecked();
  c.UniversalFormat = CB_WX->isChecked();
  c.Cover = CB_Cover->isChecked();
  c.Volume = UDV->value();
  c.Clarity = UDMode->value();
}

void Tdlg_video_size::done(int result) {
  // The panel's state tells whether this caller asked for the choices, so it must be tested before
  // the panel is hidden below. Any result other than 1 leaves the model's choices untouched.
  if (!Pn->isHidden() && result == 1) ReadChoices();
  // Every close gives the caption back and hides the choices, so a caller
  // that wants them shows them each time; the size edits are enabled again
  // for the exports that ask only for a size.
  SetKindCaption(0);
  Pn->hide();
  SetSizeEnabled(true);
  QDialog::done(result);
}

void Tdlg_video_size::ShowModel() {
  // Without the flag, setting the zoom text would run its handler, which would feed the rewritten
  // zoom back into the model while a typed width is still being shown.
  writing_ = true;
  Ed_O_W->setText(QString::number(model_.OriginalWidth()));
  Ed_O_H->setText(QString::number(model_.OriginalHeight()));
  // Texts that already match are not set again. Setting one moves the cursor to the end, which
  // would disturb someone typing in the middle of a number.
  if (CBZoom->currentText() != Q(model_.ZoomText())) CBZoom->setCurrentText(Q(model_.ZoomText()));
  if (Ed_W->text() != Q(model_.WidthText())) Ed_W->setText(Q(model_.WidthText()));
  if (Ed_H->text() != Q(model_.HeightText())) Ed_H->setText(Q(model_.HeightText()));
  writing_ = false;
}

Tdlg_video_size& VideoSizeDialog(QWidget* parent) {
  // The pointer becomes null when the parent deletes the dialog, and the next call makes a new
  // one. While the dialog lives, the parent passed in is ignored.
  static QPointer<Tdlg_video_size> dialog;
  if (!dialog) dialog = new Tdlg_video_size(parent);
  return *dialog;
}

TVideoOptions AskVideoOptions(QWidget* parent, bool allowGif, int paperWidth, int paperHeight) {
  Tdlg_video_size& d = VideoSizeDialog(parent);
  d.SetOriginalSize(paperWidth, paperHeight);
  d.SetKindCaption(allowGif ? 1 : 0);
  if (allowGif) d.ShowChoices();
  else d.Pn->hide();
  // By the time exec returns, done has already moved the choices into the model, so the options
  // are built from the values confirmed. Any result but 1 is passed on as not accepted.
  return VideoOptionsOf(allowGif, d.exec() == 1, d.Model());
}

}  // namespace hlxk
