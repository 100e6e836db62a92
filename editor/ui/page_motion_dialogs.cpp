/*
 * Builds the dialogs that ask for a run of moving or changing pages, and the dialog for the
 * gradual brightness of the background. A window question finds or makes its dialog, fills it from
 * the caller's TPageRunChoice, runs it modally and writes the controls back into the same struct.
 * The shared base makes the common controls and their connections, and reaches the derived dialogs
 * through the virtual KindChosen, UpdateLabels and Answer. SetUp presets only the length, its unit
 * and the sound button, so kind, strength and the loop ticks carry over from the last use.
 */
#include "editor/ui/page_motion_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "editor/main_window_view.h"
#include "editor/media_services.h"
#include "editor/ui/main_window.h"
#include "editor/ui/radio_choices.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/flat_button.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString BoxText(const QLineEdit* box) { return Trim(platform::QStringToGbk(box->text())); }

// The dialog of that class over the main window, made on first use.
template <class T>
T* RunDialog(QWidget* window, const char* name) {
  T* dialog = FindOrCreateForm<T>(name);
  // Passing the flags keeps the dialog a window of its own; setParent with the parent alone drops
  // the window type and would embed it in the main window.
  if (dialog->parentWidget() != window) dialog->setParent(window, dialog->windowFlags() | Qt::Dialog);
  return dialog;
}

bool AskRun(TPageRunDialog& dialog, TPageRunChoice& choice) {
  dialog.SetUp(choice.pageCount, choice.frameRate, choice.hasSound, choice.byPages, choice.length);
  // On cancel the choice keeps the values it came with, as Answer is the only step that writes to
  // it.
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.Answer(choice);
  return true;
}

}  // namespace

// --- TPageRunDialog --------------------------------------------------------------------------------

TPageRunDialog::TPageRunDialog(const char* caption, const char* lengthPages, const char* lengthSeconds,
                               const std::vector<const char*>& kinds, QWidget* parent)
    : QDialog(parent), lengthPages_(lengthPages), lengthSeconds_(lengthSeconds) {
  setWindowTitle(QString::fromUtf8(caption));
  auto* column = new QVBoxLayout(this);
  column->addWidget(RadioChoices(this, "RG", kinds, 2, RG));
  // Still empty here, but its place above the length row is fixed now; rows the derived
  // constructors add later appear at this spot.
  extra = new QVBoxLayout;
  column->addLayout(extra);

  auto* length = new QHBoxLayout;
  LabT = new QLabel(QString::fromUtf8(lengthSeconds), this);
  EdT = new QLineEdit(QStringLiteral("2"), this);
  EdT->setObjectName(QStringLiteral("EdT"));
  LabT->setBuddy(EdT);
  length->addWidget(LabT);
  length->addWidget(EdT);
  QToolButton* up = RowButton(this, length, "UpT", "+", {});
  QToolButton* down = RowButton(this, length, "DownT", "-", {});
  CBP = new QCheckBox(Q("页数"_gbk), this);
  CBP->setObjectName(QStringLiteral("CBP"));
  length->addWidget(CBP);
  SB_Voice = RowButton(this, length, "SB_Voice", "语音秒数"_gbk, "语音秒数"_gbk);
  SpeedButton1 = RowButton(this, length, "SpeedButton1", "总页数"_gbk, "当前总页数"_gbk);
  column->addLayout(length);
  CB_Loop = new QCheckBox(Q("循环加页"_gbk), this);
  CB_Loop->setObjectName(QStringLiteral("CB_Loop"));
  CB_Loop->setChecked(true);
  column->addWidget(CB_Loop);

  auto* bar = new QHBoxLayout;
  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setRange(0, 200);
  TrackBar1->setValue(100);
  TrackBar1->setTickInterval(10);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  LabBar = new QLabel(this);
  LabBar->setObjectName(QStringLiteral("LabBar"));
  bar->addWidget(TrackBar1, 1);
  bar->addWidget(LabBar);
  column->addLayout(bar);
  Lab = new QLabel(this);
  Lab->setObjectName(QStringLiteral("Lab"));
  column->addWidget(Lab);
  column->addWidget(OkCancelButtons(*this));

  connect(up, &QToolButton::clicked, this, [this] {
    EdT->setText(Q(RealToText(TextToReal(BoxText(EdT)) + 1)));
  });
  connect(down, &QToolButton::clicked, this, [this] {
    // Steps down only from 2 or more, so the button never leaves less than 1: 2.5 becomes 1.5, and
    // 1.5 stays.
    const double v = TextToReal(BoxText(EdT));
    if (v >= 2) EdT->setText(Q(RealToText(v - 1)));
  });
  connect(SB_Voice, &QToolButton::clicked, this, [this] {
    // The sound's seconds are turned into the unit in use: 4 seconds at 12 frames a second put 48
    // in the box by pages, 4 by seconds. With 0 or less the box stays as it is.
    const int seconds = MediaServices().BackgroundSoundSeconds();
    if (seconds > 0) EdT->setText(QString::number(ByPages() ? seconds * frameRate_ : seconds));
  });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] {
    // The unit is switched first because the number written next counts pages; in seconds mode it
    // would be multiplied by the frame rate.
    CBP->setChecked(true);
    EdT->setText(QString::number(pageCount_));
  });
  // Connected only after the controls have their presets: UpdateLabels is pure virtual in this
  // class and must not be called while the base is being constructed.
  connect(CBP, &QCheckBox::toggled, this, [this] { LengthModeChanged(); });
  connect(EdT, &QLineEdit::textChanged, this, [this] { UpdateLabels(); });
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { UpdateLabels(); });
  for (QRadioButton* b : RG)
    connect(b, &QRadioButton::toggled, this, [this](bool on) {
      // A change of kind toggles two buttons, the old one off and the new one on; only the latter
      // counts. KindChosen runs before the labels because it may change controls they are computed
      // from.
      if (!on) return;
      KindChosen();
      UpdateLabels();
    });
}

void TPageRunDialog::SetUp(int pageCount, int frameRate, bool hasSound, bool byPages, double length) {
  SB_Voice->setVisible(hasSound);
  EdT->setText(Q(RealToText(length)));
  CBP->setChecked(byPages);
  frameRate_ = frameRate;
  pageCount_ = pageCount;
  // The setters above may already have refreshed the labels with the old frame rate, and they
  // signal nothing when the value is unchanged. This call makes captions and labels right in both
  // cases, so it must come after the two fields are set.
  LengthModeChanged();
}

void TPageRunDialog::LengthModeChanged() {
  LabT->setText(QString::fromUtf8(ByPages() ? lengthPages_ : lengthSeconds_));
  UpdateLabels();
}

int TPageRunDialog::GetPageCount() const {
  if (ByPages()) return TextToInt(BoxText(EdT));
  // Part of a page is dropped: 2.3 seconds at 12 frames a second are 27.6, so 27 pages.
  return static_cast<int>(std::floor(frameRate_ * Length()));
}

int TPageRunDialog::Kind() const { return CheckedIndex(RG); }
int TPageRunDialog::Strength() const { return TrackBar1->value(); }
double TPageRunDialog::Length() const { return TextToReal(BoxText(EdT)); }
bool TPageRunDialog::ByPages() const { return CBP->isChecked(); }

void TPageRunDialog::Answer(TPageRunChoice& choice) const {
  choice.kind = Kind();
  choice.strength = Strength();
  choice.runPages = GetPageCount();
  // The number as it stands in the box, pages or seconds, so it has meaning only together with
  // byPages; runPages is the one already converted. SetUp takes the same pair back on the next
  // use.
  choice.length = Length();
  choice.byPages = ByPages();
  choice.loopPages = CB_Loop->isChecked();
}

// --- Tdlg_page_motion ------------------------------------------------------------------------------

Tdlg_page_motion::Tdlg_page_motion(QWidget* parent)
    : TPageRunDialog("页面运动", "运动总页数", "运动总秒数",
                     {"随机移动", "随机晃动", "素材下落", "素材循环移动", "素材随机漂落", "随机弹跳"}, parent) {
  RG1 = new QGroupBox(this);
  RG1->setObjectName(QStringLiteral("RG1"));
  new QHBoxLayout(RG1);
  extra->addWidget(RG1);
  CB = new QCheckBox(Q("循环"_gbk), this);
  CB->setObjectName(QStringLiteral("CB"));
  CB_Win = new QCheckBox(Q("局部"_gbk), this);
  CB_Win->setObjectName(QStringLiteral("CB_Win"));
  auto* row = new QHBoxLayout;
  row->addWidget(CB);
  row->addWidget(CB_Win);
  row->addStretch(1);
  extra->addLayout(row);
  // Tests isHidden rather than isVisible, because isVisible is also false for a box whose dialog
  // is not on screen yet.
  connect(CB, &QCheckBox::toggled, this, [this](bool on) { CB_Win->setVisible(on && !CB->isHidden()); });
  // No kind has been toggled since the base made its connections, so the first set of directions
  // is made by hand.
  KindChosen();
}

void Tdlg_page_motion::KindChosen() {
  // One row for each kind, in the order of the captions given to the base constructor; a new kind
  // needs a row here too, as its index is used without a check. Kind 4 has no directions, hence
  // the empty row and the hidden group below.
  static const std::vector<std::vector<const char*>> kDirections = {
      {"不定方向", "向左", "向右", "向上", "向下"},
      {"左右", "上下"},
      {"垂直", "左20度", "左45度", "右20度", "右45度"},
      {"左移", "右移", "上移", "下移"},
      {},
      {"垂直", "左20度", "左45度", "右20度", "右45度"}};
  const int kind = Kind();
  // Deleting a button also takes it out of RG1's layout and its button group. The vector must be
  // emptied with them, since Answer reads it, and the direction falls back to the first at each
  // change of kind.
  for (QRadioButton* b : Directions) delete b;
  Directions.clear();
  auto* group = new QButtonGroup(RG1);
  for (const char* caption : kDirections[static_cast<std::size_t>(kind)]) {
    auto* b = new QRadioButton(QString::fromUtf8(caption), RG1);
    group->addButton(b);
    RG1->layout()->addWidget(b);
    Directions.push_back(b);
  }
  if (!Directions.empty()) Directions[0]->setChecked(true);
  RG1->setVisible(kind != 4);
  // Kinds 0 and 1 leave the tick as it was; the others start with it set.
  if (kind >= 2) CB->setChecked(true);
  // Needed besides the toggled connection, which stays silent when the tick does not change.
  CB_Win->setVisible(CB->isChecked());
}

void Tdlg_page_motion::Answer(TPageRunChoice& choice) const {
  TPageRunDialog::Answer(choice);
  choice.direction = CheckedIndex(Directions);
  choice.loop = CB->isChecked();
  // CB_Win keeps its tick while hidden, so it counts only together with CB.
  choice.local = CB->isChecked() && CB_Win->isChecked();
}

void Tdlg_page_motion::UpdateLabels() {
  const int p = Strength();
  LabBar->setText(QString::number(p));
  const int kind = Kind();
  // Only these two kinds show a total, the strength times the pages: 100 over 2 seconds at 12
  // frames a second gives 100 × 24 = 2400.
  if (kind == 2 || kind == 3)
    Lab->setText(Q("总移位"_gbk + IntToText(p * GetPageCount())));
  else
    Lab->clear();
}

// --- Tdlg_page_TX ----------------------------------------------------------------------------------

Tdlg_page_TX::Tdlg_page_TX(QWidget* parent)
    : TPageRunDialog("页面特效", "特效总页数", "特效总秒数",
                     {"素材随机变色", "素材随机缩放", "素材随机旋转", "素材越来越多", "素材变小到消失",
                      "素材随机时隐时现", "素材闪烁", "循环变色", "亮纹暗纹循环渐变", "素材逐渐透明",
                      "素材阴影闪动"},
                     parent) {
  UpdateLabels();
}

void Tdlg_page_TX::KindChosen() {
  // For this kind 100 means no change, so choosing it moves an untouched bar to 80, shown as
  // "变暗20". Any other strength is kept.
  if (Kind() == 7 && Strength() == 100) TrackBar1->setValue(80);
}

void Tdlg_page_TX::UpdateLabels() {
  const int p = Strength();
  LabBar->setText(QString::number(p));
  switch (Kind()) {
    case 3:
      // Twenty steps of the bar make one time: 100 shows 5, 33 shows 1.65. The rounding to two
      // decimals keeps binary remainders out of the text.
      Lab->setText(Q(RealToText(std::round(p / 20.0 * 100) / 100) + "倍"_gbk));
      break;
    case 7:
      // The distance from 100 is shown: 80 gives "变暗20", 130 gives "变亮30".
      Lab->setText(Q(p < 100 ? "变暗"_gbk + IntToText(100 - p)
                             : p > 100 ? "变亮"_gbk + IntToText(p - 100) : "不变"_gbk));
      break;
    default:
      Lab->setText(QString::number(p));
      break;
  }
}

// --- Tdlg_bk_adjust --------------------------------------------------------------------------------

Tdlg_bk_adjust::Tdlg_bk_adjust(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("背景逐渐调亮或调暗"_gbk));
  auto* column = new QVBoxLayout(this);
  column->addWidget(RadioChoices(this, "RG", {"不变", "调亮", "调暗"}, 3, RG));
  auto* row = new QHBoxLayout;
  // The captions run against the bar's value: its minimum 0 lies at "100%" and its maximum 100 at
  // "0%". Amount returns the bar's value, not the caption's percentage.
  row->addWidget(new QLabel(QStringLiteral("100%"), this));
  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setRange(0, 100);
  TrackBar1->setValue(50);
  row->addWidget(TrackBar1, 1);
  row->addWidget(new QLabel(QStringLiteral("0%"), this));
  column->addLayout(row);
  column->addWidget(OkCancelButtons(*this));
  // actionTriggered comes from the user's handling of the bar and not from setValue, so SetUp can
  // place the bar while 不变 stays chosen.
  connect(TrackBar1, &QSlider::actionTriggered, this, [this] {
    if (Kind() == 0) RG[1]->setChecked(true);
  });
  // clicked is not sent by setChecked, so neither SetUp nor the handler above moves a low bar to
  // 50: dragged to 5 from 不变, it stays at 5.
  for (int i : {1, 2})
    connect(RG[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this] {
      if (TrackBar1->value() < 10) TrackBar1->setValue(50);
    });
}

void Tdlg_bk_adjust::SetUp(int kind, int amount) {
  // The clamp keeps the index within the three buttons; a kind of 7 chooses the last.
  RG[static_cast<std::size_t>(std::clamp(kind, 0, 2))]->setChecked(true);
  TrackBar1->setValue(std::clamp(amount, 0, 100));
}

int Tdlg_bk_adjust::Kind() const { return CheckedIndex(RG); }
int Tdlg_bk_adjust::Amount() const { return TrackBar1->value(); }

// --- The window's questions ------------------------------------------------------------------------

bool MainWindow::AskPageMotion(TPageRunChoice& choice) {
  return AskRun(*RunDialog<Tdlg_page_motion>(this, "Tdlg_page_motion"), choice);
}

bool MainWindow::AskPageEffect(TPageRunChoice& choice) {
  return AskRun(*RunDialog<Tdlg_page_TX>(this, "Tdlg_page_TX"), choice);
}

}  // namespace hlxk
