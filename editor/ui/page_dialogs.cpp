/*
 * Asks the user about pages: which pages a layer goes to or which are deleted, how strongly pages
 * zoom, turn or shift, and the paper's size and frame rate. The asking functions at the end of
 * each group share one pattern: they find or create the dialog, put it under the calling window,
 * load it with the current values, run it modally and copy the answers out only when it was
 * confirmed. Because a dialog is reused, anything its set-up step does not reset keeps the user's
 * last choice. Number boxes are read as text and turned into integers on demand, so bad input is
 * handled in the getters and not while typing.
 */
#include "editor/ui/page_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "editor/ui/main_window.h"
#include "editor/ui/radio_choices.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/layered_window.h"
#include "platform/qt_text.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/window_drag.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// A check list of the rows "1" … "n", all unticked.
void FillNumberRows(QListWidget* list, int n) {
  // Clearing deletes the old items together with their ticks, so a refill starts with no
  // selection.
  list->clear();
  for (int i = 1; i <= n; ++i) {
    auto* item = new QListWidgetItem(QString::number(i), list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Setting a state is what makes the check box appear; the checkable flag alone shows none.
    item->setCheckState(Qt::Unchecked);
  }
}

// A box's trimmed text as an integer (0 when not a number).
int BoxNumber(const QLineEdit* box) { return TextToInt(Trim(platform::QStringToGbk(box->text()))); }

// Index i of the result is the row labelled i + 1.
std::vector<bool> TicksOf(const QListWidget* list) {
  std::vector<bool> ticks;
  for (int i = 0; i < list->count(); ++i) ticks.push_back(list->item(i)->checkState() == Qt::Checked);
  return ticks;
}

}  // namespace

// --- Tdlg_pages_select -----------------------------------------------------------------------------

Tdlg_pages_select::Tdlg_pages_select(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("页面选择"_gbk));
  auto* column = new QVBoxLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  column->addWidget(ListBox1, 1);
  auto* row = new QHBoxLayout;
  QToolButton* all = RowButton(this, row, "SpeedButton1", "全选"_gbk, {});
  QToolButton* none = RowButton(this, row, "SpeedButton2", "全清"_gbk, {});
  QToolButton* every = RowButton(this, row, "SpeedButton3", "间选"_gbk, {});
  SpeedButton4 = RowButton(this, row, "SpeedButton4", "↑"_gbk, "选择上移"_gbk);
  SpeedButton5 = RowButton(this, row, "SpeedButton5", "↓"_gbk, "选择下移"_gbk);
  column->addLayout(row);
  auto* interval = new QHBoxLayout;
  auto* label = new QLabel(Q("间隔"_gbk), this);
  EdN = new QLineEdit(QStringLiteral("1"), this);
  EdN->setObjectName(QStringLiteral("EdN"));
  label->setBuddy(EdN);
  interval->addWidget(label);
  interval->addWidget(EdN);
  QToolButton* up = RowButton(this, interval, "UpN", "+", {});
  QToolButton* down = RowButton(this, interval, "DownN", "-", {});
  column->addLayout(interval);
  column->addWidget(RadioChoices(this, "RG", {"放入新图层", "替换同序号图层"}, 2, RG));
  column->addWidget(OkCancelButtons(*this));
  // The row buttons change only the ticks and the interval; the dialog is closed by the buttons
  // that OkCancelButtons adds.
  connect(all, &QToolButton::clicked, this, [this] { SelectAll(true); });
  connect(none, &QToolButton::clicked, this, [this] { SelectAll(false); });
  connect(every, &QToolButton::clicked, this, [this] { SelectEvery(); });
  connect(SpeedButton4, &QToolButton::clicked, this, [this] { ShiftTicksUp(); });
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { ShiftTicksDown(); });
  connect(up, &QToolButton::clicked, this, [this] { IntervalUp(); });
  connect(down, &QToolButton::clicked, this, [this] { IntervalDown(); });
  resize(260, 420);
}

void Tdlg_pages_select::SetPageCount(int n) {
  pageCount_ = std::max(n, 0);
  FillNumberRows(ListBox1, pageCount_);
}

// Read from the box on each call, so typed text counts too; empty or non-numeric text gives 0, and
// a typed negative number comes through as it is.
int Tdlg_pages_select::Interval() const { return BoxNumber(EdN); }

// The row must lie in 0 … count - 1: outside that range item() returns null, which is dereferenced
// here. The callers in this class loop within the list's count.
bool Tdlg_pages_select::Ticked(int row) const { return ListBox1->item(row)->checkState() == Qt::Checked; }

void Tdlg_pages_select::Tick(int row, bool ticked) {
  ListBox1->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void Tdlg_pages_select::SelectAll(bool ticked) {
  for (int i = 0; i < ListBox1->count(); ++i) Tick(i, ticked);
}

void Tdlg_pages_select::SelectEvery() {
  const int a = Interval();
  // Counting starts at the first row: interval 3 ticks rows 1, 4, 7 and clears the others. An
  // interval of 0 or less ticks every row, and testing it first also keeps the remainder from
  // dividing by zero.
  for (int i = 0; i < ListBox1->count(); ++i) Tick(i, a <= 0 || i % a == 0);
}

void Tdlg_pages_select::ShiftTicksUp() {
  const int rows = ListBox1->count();
  if (rows < 2) return;
  // Going upwards reads each row before it is overwritten, so the ticks 0 1 0 become 1 0 0. The
  // last row has no row below to copy from and keeps its own tick.
  for (int k = 0; k <= rows - 2; ++k) Tick(k, Ticked(k + 1));
}

void Tdlg_pages_select::ShiftTicksDown() {
  const int rows = ListBox1->count();
  if (rows < 2) return;
  // This must run from the bottom: copying from the top down would spread the first row's tick
  // over the whole list. The first row keeps its own tick, so 1 0 0 becomes 1 1 0.
  for (int k = rows - 2; k >= 0; --k) Tick(k + 1, Ticked(k));
}

void Tdlg_pages_select::IntervalUp() {
  const int a = Interval();
  // The button stops at one more than the page count: with 10 pages, 10 still goes to 11, and 11
  // stays. Numbers typed into the box are not limited by this.
  if (a - 1 < pageCount_) EdN->setText(QString::number(a + 1));
}

void Tdlg_pages_select::IntervalDown() {
  const int a = Interval();
  // The button never goes below 1; a box that holds 0 or no number is left as it is.
  if (a >= 2) EdN->setText(QString::number(a - 1));
}

std::vector<bool> Tdlg_pages_select::Ticks() const { return TicksOf(ListBox1); }

int Tdlg_pages_select::PutMode() const { return RG[1]->isChecked() ? 1 : 0; }

bool AskPagesForLayerDialog(QWidget* parent, int pageCount, std::vector<int>& pages, int& choice) {
  auto* dialog = FindOrCreateForm<Tdlg_pages_select>("Tdlg_pages_select");
  // Passing the window flags along matters, since setParent without them would turn the dialog
  // into an embedded child widget. The same holds for the other asking functions below.
  if (dialog->parentWidget() != parent) dialog->setParent(parent, dialog->windowFlags() | Qt::Dialog);
  // Refilling the list drops the ticks of the last use, while the interval and the put mode stay
  // as the user left them.
  dialog->SetPageCount(pageCount);
  if (dialog->exec() != QDialog::Accepted) return false;
  // The results are touched only after confirmation. The pages come out zero-based and ascending,
  // so ticked rows 1 and 3 give 0 and 2; confirming without a tick gives an empty list and still
  // returns true.
  pages.clear();
  const std::vector<bool> ticks = dialog->Ticks();
  for (std::size_t i = 0; i < ticks.size(); ++i)
    if (ticks[i]) pages.push_back(static_cast<int>(i));
  choice = dialog->PutMode();
  return true;
}

// --- Tdlg_pages_selectb ----------------------------------------------------------------------------

Tdlg_pages_selectb::Tdlg_pages_selectb(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("页面删除"_gbk));
  auto* column = new QVBoxLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  column->addWidget(ListBox1, 1);
  column->addWidget(RadioChoices(this, "RG", {"按秒", "按页"}, 2, RG));
  column->addWidget(OkCancelButtons(*this));
  // One connection is enough, because the first button toggles both when it is chosen and when the
  // other one replaces it. Switching units refills the list, so the ticks are lost.
  connect(RG[0], &QRadioButton::toggled, this, [this] { FillList(); });
  resize(240, 420);
}

void Tdlg_pages_selectb::SetUp(int frameRate, int pageCount) {
  // A document whose frame rate reads 0 counts one page a second.
  frameRate_ = std::max(frameRate, 1);
  pageCount_ = std::max(pageCount, 0);
  FillList();
}

void Tdlg_pages_selectb::FillList() {
  // Rounded up, so that the pages of an unfinished last second get a row too: 25 pages at 12 a
  // second give (25 + 11) / 12 = 3 rows, the third standing for one page. SetUp keeps the divisor
  // at 1 or more.
  const int rows = BySeconds() ? (pageCount_ + frameRate_ - 1) / frameRate_ : pageCount_;
  FillNumberRows(ListBox1, rows);
}

int Tdlg_pages_selectb::GetChoice() const {
  const std::vector<bool> ticks = Ticks();
  const auto ticked = std::count(ticks.begin(), ticks.end(), true);
  // Returns -1 for no tick, 1 for a full list and 0 for a part of it. The test for none has to
  // come first, as an empty list would otherwise count as fully ticked.
  if (ticked == 0) return -1;
  return ticked == static_cast<long>(ticks.size()) ? 1 : 0;
}

bool Tdlg_pages_selectb::BySeconds() const { return RG[0]->isChecked(); }

std::vector<bool> Tdlg_pages_selectb::Ticks() const { return TicksOf(ListBox1); }

// --- Tdlg_page_zoom --------------------------------------------------------------------------------

Tdlg_page_zoom::Tdlg_page_zoom(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("页面逐渐放大"_gbk));
  auto* column = new QVBoxLayout(this);
  column->addWidget(RadioChoices(this, "RG", {"放大", "缩小"}, 2, RG));
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(Q("速度"_gbk), this));
  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setRange(0, 200);
  TrackBar1->setValue(5);
  TrackBar1->setTickInterval(10);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  row->addWidget(TrackBar1, 1);
  column->addLayout(row);
  Lab = new QLabel(QStringLiteral("--"), this);
  Lab->setObjectName(QStringLiteral("Lab"));
  column->addWidget(Lab);
  column->addWidget(OkCancelButtons(*this));
  // Connected only after Lab exists, because UpdatePreview writes to it. The label therefore shows
  // its dashes until SetKind or a change of the controls fills it.
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { UpdatePreview(); });
  connect(RG[0], &QRadioButton::toggled, this, [this] { UpdatePreview(); });
  resize(320, 160);
}

void Tdlg_page_zoom::SetKind(int kind, int pageCount) {
  // Stored before the radio buttons are touched, since checking one can already run UpdatePreview,
  // which reads the page count.
  pageCount_ = pageCount;
  // Captions and choice are reset only when the kind changes; asking again for the same kind keeps
  // the direction last chosen. The slider keeps its position in either case.
  if (kind != kind_) {
    kind_ = kind;
    static constexpr const char* kChoices[3][3] = {
        {"页面逐渐缩放", "放大", "缩小"}, {"页面逐渐旋转", "左旋", "右旋"}, {"页面逐渐压缩", "纵向", "横向"}};
    // Only the table index is limited to 0 … 2; kind_ itself keeps the value passed in.
    const auto& c = kChoices[std::clamp(kind, 0, 2)];
    setWindowTitle(QString::fromUtf8(c[0]));
    RG[0]->setText(QString::fromUtf8(c[1]));
    RG[1]->setText(QString::fromUtf8(c[2]));
    RG[0]->setChecked(true);
  }
  // Called explicitly because a new page count alone sends no signal from the slider or the
  // buttons.
  UpdatePreview();
}

void Tdlg_page_zoom::UpdatePreview() {
  const int n = pageCount_, p = Strength();
  const bool second = Choice() == 1;
  AnsiString text = IntToText(n);
  if (kind_ == 1) {
    // The angle grows by the strength for each page: 20 pages at strength 5 show 100, or -100 for
    // the second choice.
    const int a = static_cast<int>(std::floor(static_cast<double>(n) * p));
    text += "旋转角度："_gbk + IntToText(second ? -a : a);
  } else {
    const double step = static_cast<double>(n) * p / 400;
    // The scale starts from 1 and is rounded to two decimals: 20 pages at strength 5 give a step
    // of 0.25, so 1.25 for the first choice and 0.75 for the second. The floor of 0.01 keeps it
    // positive; 100 pages at strength 5 would otherwise reach -0.25.
    const double r = std::max(std::round(((second ? -step : step) + 1) * 100) / 100, 0.01);
    text += "页比例："_gbk + RealToText(r);
  }
  Lab->setText(Q(text));
}

int Tdlg_page_zoom::Choice() const { return RG[1]->isChecked() ? 1 : 0; }

int Tdlg_page_zoom::Strength() const { return TrackBar1->value(); }

// --- Tdlg_sc_loop_move -----------------------------------------------------------------------------

Tdlg_sc_loop_move::Tdlg_sc_loop_move(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("素材循环移动"_gbk));
  auto* column = new QVBoxLayout(this);
  column->addWidget(RadioChoices(this, "RG", {"左移", "右移", "上移", "下移"}, 4, RG));
  RG[1]->setChecked(true);
  auto* bar = new QHBoxLayout;
  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setRange(0, 200);
  TrackBar1->setValue(30);
  Lab1 = new QLabel(this);
  Lab1->setObjectName(QStringLiteral("Lab1"));
  bar->addWidget(TrackBar1, 1);
  bar->addWidget(Lab1);
  column->addLayout(bar);
  Lab = new QLabel(this);
  Lab->setObjectName(QStringLiteral("Lab"));
  column->addWidget(Lab);
  column->addWidget(OkCancelButtons(*this));
  // Only the slider is connected, as the text does not depend on the direction chosen.
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { ShowShift(); });
  ShowShift();
}

// Changes only the title and the page count; direction and strength carry over from the last use.
void Tdlg_sc_loop_move::SetUp(int mode, int pageCount) {
  setWindowTitle(mode == 1 ? Q("页面逐渐移位"_gbk) : Q("素材循环移位"_gbk));
  pageCount_ = pageCount;
  ShowShift();
}

void Tdlg_sc_loop_move::ShowShift() {
  const int p = Strength();
  Lab1->setText(QString::number(p));
  // The total is strength times pages: at strength 30, page 10 is shown as shifted by 300.
  Lab->setText(Q("第"_gbk + IntToText(pageCount_) + "页移位"_gbk + IntToText(p * pageCount_)));
}

int Tdlg_sc_loop_move::Choice() const { return CheckedIndex(RG); }

int Tdlg_sc_loop_move::Strength() const { return TrackBar1->value(); }

// --- Tdlg_page -------------------------------------------------------------------------------------

namespace {

// One size button of the page dialog: the name becomes its object name, and a width of 0 marks the
// button that alternates instead of setting a fixed size.
struct TPaperPreset {
  const char* name;
  const char* hint;  // UTF-8
  int width, height;
};

// SpeedButton12 alternates between 432 × 768 and 360 × 640 (ApplyPortraitPreset).
constexpr TPaperPreset kPaperPresets[] = {
    {"SpeedButton5", "800*600(4:3)", 800, 600},     {"SpeedButton6", "400*600(2:3)", 400, 600},
    {"SpeedButton7", "500*600", 500, 600},          {"SpeedButton8", "600*600(1:1)", 600, 600},
    {"SpeedButton9", "1080*608(16:9)", 1080, 608},  {"SpeedButton10", "800*450(16:9)", 800, 450},
    {"SpeedButton11", "500*750(2:3)", 500, 750},    {"SpeedButton12", "432*768或360*640(9:16)", 0, 0},
    {"SpeedButton13", "朋友圈视频640*480", 640, 480}, {"SpeedButton14", "640*360(16:9)", 640, 360},
    {"SpeedButton15", "960*540(16:9)", 960, 540},
};

// A box with its caption to the left (and an optional unit to the right).
QLineEdit* LabelledBox(QWidget* parent, QHBoxLayout* row, const char* name, const AnsiString& caption,
                       const QString& text, QLabel** label = nullptr) {
  auto* l = new QLabel(Q(caption), parent);
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  l->setBuddy(box);
  row->addWidget(l);
  row->addWidget(box);
  // Hands the caption out for callers that must reach it later; the page dialog uses this to show
  // and hide the frame-rate caption together with its box.
  if (label != nullptr) *label = l;
  return box;
}

}  // namespace

// The window has no system frame, so the constructor builds its own title row with a close button
// and lets the panels serve as drag handles.
Tdlg_page::Tdlg_page(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(Q("页面设置"_gbk));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 8);

  auto* title = new QWidget(this);
  title->setObjectName(QStringLiteral("PnT"));
  title->setAutoFillBackground(true);
  auto* title_row = new QHBoxLayout(title);
  title_row->addWidget(new QLabel(Q("画面大小设置等"_gbk), title), 1);
  QToolButton* close = RowButton(title, title_row, "SpeedButton43", "×"_gbk, "关闭"_gbk);
  column->addWidget(title);

  auto* sizes = new QWidget(this);
  sizes->setObjectName(QStringLiteral("Panel1"));
  auto* sizes_column = new QVBoxLayout(sizes);
  auto* size_row = new QHBoxLayout;
  EdWidth = LabelledBox(sizes, size_row, "EdWidth", "宽度"_gbk, QStringLiteral("800"));
  SpeedButton16 = RowButton(sizes, size_row, "SpeedButton16", "交换"_gbk, "宽度与高度交换"_gbk);
  EdHeight = LabelledBox(sizes, size_row, "EdHeight", "高度"_gbk, QStringLiteral("600"));
  SpeedButton4 = RowButton(sizes, size_row, "SpeedButton4", "16:9"_gbk, "按16:9横竖比计算另一边尺寸"_gbk);
  sizes_column->addLayout(size_row);
  auto* presets = new QGridLayout;
  int k = 0;
  for (const TPaperPreset& preset : kPaperPresets) {
    const AnsiString hint = platform::Utf8ToGbk(preset.hint);
    QToolButton* b = FlatButton(sizes, preset.name, hint, hint);
    // Four buttons to a row: the eighth preset, k = 7, lands in row 1, column 3, and the eleven
    // presets fill three rows.
    presets->addWidget(b, k / 4, k % 4);
    ++k;
    const int w = preset.width, h = preset.height;
    if (w == 0)
      connect(b, &QToolButton::clicked, this, [this] { ApplyPortraitPreset(); });
    else
      connect(b, &QToolButton::clicked, this, [this, w, h] { ApplyPreset(w, h); });
  }
  sizes_column->addLayout(presets);
  column->addWidget(sizes);

  auto* rates = new QWidget(this);
  rates->setObjectName(QStringLiteral("Panel2"));
  auto* rate_row = new QHBoxLayout(rates);
  EdFps = LabelledBox(rates, rate_row, "EdFps", "帧频：每秒"_gbk, QStringLiteral("12"), &LabFps);
  LabFps->setObjectName(QStringLiteral("LabFps"));
  rate_row->addWidget(new QLabel(Q("幅"_gbk), rates));
  rate_row->addStretch(1);
  // A hidden box that belongs to no layout; it only carries the sound text from SetPageValues to
  // GetSound.
  EdWav = new QLineEdit(rates);
  EdWav->setObjectName(QStringLiteral("EdWav"));
  EdWav->hide();
  column->addWidget(rates);

  Pn_Stop = new QWidget(this);
  Pn_Stop->setObjectName(QStringLiteral("Pn_Stop"));
  auto* stop_row = new QHBoxLayout(Pn_Stop);
  CB_Say_stop = new QCheckBox(Q("说话句间停顿一秒"_gbk), Pn_Stop);
  CB_Say_stop->setObjectName(QStringLiteral("CB_Say_stop"));
  stop_row->addWidget(CB_Say_stop);
  stop_row->addWidget(new QLabel(Q("说话同步微调"_gbk), Pn_Stop));
  Ed_Stop = new QSpinBox(Pn_Stop);
  Ed_Stop->setObjectName(QStringLiteral("Ed_Stop"));
  Ed_Stop->setRange(0, 20);
  stop_row->addWidget(Ed_Stop);
  column->addWidget(Pn_Stop);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QToolButton* ok = RowButton(this, buttons, "SpeedButton1", "确定"_gbk, {});
  QToolButton* cancel = RowButton(this, buttons, "SpeedButton2", "取消"_gbk, {});
  buttons->addSpacing(8);
  column->addLayout(buttons);

  // Result 1 equals QDialog::Accepted; 2 is neither Accepted nor Rejected, so callers must test
  // for 1 and treat everything else as cancelled.
  connect(ok, &QToolButton::clicked, this, [this] { done(1); });
  connect(cancel, &QToolButton::clicked, this, [this] { done(2); });
  connect(close, &QToolButton::clicked, this, [this] { done(2); });
  connect(SpeedButton4, &QToolButton::clicked, this, [this] { ApplyWideRatio(); });
  connect(SpeedButton16, &QToolButton::clicked, this, [this] { SwapSides(); });
  for (QWidget* panel : {title, sizes, rates}) MoveWindowByDragging(panel);
  // Only the two size boxes are filtered. Keys in the frame-rate box take the dialog's normal
  // path, where Esc rejects with 0, which also counts as not confirmed.
  EdWidth->installEventFilter(this);
  EdHeight->installEventFilter(this);
}

void Tdlg_page::SetPageValues(int width, int height, const AnsiString& note, const AnsiString& sound, int fps,
                              int gifLoops) {
  EdWidth->setText(QString::number(width));
  EdHeight->setText(QString::number(height));
  EdFps->setText(QString::number(fps));
  EdWav->setText(Q(sound));
  // The note and the loop count have no control in this dialog and are kept in members, so that
  // the caller gets them back with the other values.
  note_ = note;
  gifLoops_ = gifLoops;
}

// Zero, negative and non-numeric text fall back to a default here, as in the height and frame-rate
// getters, so the caller always receives a positive number.
int Tdlg_page::GetPaperWidth() const {
  const int n = BoxNumber(EdWidth);
  return n > 0 ? n : 800;
}

int Tdlg_page::GetPaperHeight() const {
  const int n = BoxNumber(EdHeight);
  return n > 0 ? n : 600;
}

int Tdlg_page::GetFps() const {
  const int n = BoxNumber(EdFps);
  return n > 0 ? n : 12;
}

AnsiString Tdlg_page::GetSound() const { return Trim(platform::QStringToGbk(EdWav->text())); }

void Tdlg_page::ApplyPreset(int width, int height) {
  const QString w = QString::number(width), h = QString::number(height);
  // Clicking the preset whose size is already in both boxes confirms the dialog, so a second click
  // on the same button acts as 确定. The texts are compared as they stand, so 0800 does not match
  // 800.
  if (EdWidth->text() == w && EdHeight->text() == h) {
    done(1);
    return;
  }
  EdWidth->setText(w);
  EdHeight->setText(h);
}

void Tdlg_page::ApplyPortraitPreset() {
  // Only the width text decides: 432 switches to 360 × 640, and anything else gives 432 × 768.
  // Unlike the fixed presets, this one never closes the dialog.
  const bool tall = EdWidth->text() == QStringLiteral("432");
  EdWidth->setText(tall ? QStringLiteral("360") : QStringLiteral("432"));
  EdHeight->setText(tall ? QStringLiteral("640") : QStringLiteral("768"));
}

void Tdlg_page::ApplyWideRatio() {
  // The box with the focus is the side that is kept: width 1080 gives height 607 (607.5 cut down).
  // With the focus anywhere else the height is kept, so 600 gives width 1066. An empty kept side
  // writes 0, which the getters later replace with their default.
  if (focusWidget() == EdWidth)
    EdHeight->setText(QString::number(static_cast<int>(std::floor(BoxNumber(EdWidth) * 0.5625))));
  else
    EdWidth->setText(QString::number(static_cast<int>(std::floor(BoxNumber(EdHeight) * 1.7777777777777777778))));
}

void Tdlg_page::SwapSides() {
  // The raw texts are exchanged without being parsed, so unfinished input moves across unchanged.
  const QString w = EdWidth->text();
  EdWidth->setText(EdHeight->text());
  EdHeight->setText(w);
}

bool Tdlg_page::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == EdWidth || watched == EdHeight)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter leads from width to height to frame rate. Returning true stops the key here, before
    // the box or the dialog can react to it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      (watched == EdWidth ? static_cast<QWidget*>(EdHeight) : EdFps)->setFocus();
      return true;
    }
    if (key == Qt::Key_Escape) {
      done(2);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Tdlg_page::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Done at each show and with the current size, since the dialog's height differs between uses
  // when the speech panel is shown or hidden.
  RoundLayeredWindow(this, width(), height(), 240);
}

// The page dialog, kept from its first use: the caller's choice of the
// frame-rate box or the speech panel, the values, and after 确定 the getters.
bool MainWindow::PageSetupDialog(TPageSetupRequest& request) {
  Tdlg_page* dialog = FindOrCreateForm<Tdlg_page>("Tdlg_page");
  if (dialog->parentWidget() != this) dialog->setParent(this, dialog->windowFlags());
  dialog->LabFps->setVisible(request.showFps);
  dialog->EdFps->setVisible(request.showFps);
  dialog->Pn_Stop->setVisible(request.showSpeechPause);
  dialog->CB_Say_stop->setChecked(request.speechPauseOn);
  dialog->Ed_Stop->setValue(request.speechSync);
  dialog->SetPageValues(request.width, request.height, request.note, request.sound, request.fps, request.gifLoops);
  // The size is fitted after the visibility is set and before the dialog is shown, so hidden parts
  // leave no gap.
  dialog->adjustSize();
  if (dialog->exec() != 1) return false;
  request.width = dialog->GetPaperWidth();
  request.height = dialog->GetPaperHeight();
  // Read even when the frame-rate box was hidden: the value passed in then comes back, except that
  // 0 or less returns as 12.
  request.fps = dialog->GetFps();
  request.gifLoops = dialog->GetGifLoops();
  request.note = dialog->GetNote();
  request.sound = dialog->GetSound();
  // The speech settings are written back only if the user could see them; otherwise the request
  // keeps its own values.
  if (request.showSpeechPause) {
    request.speechPauseOn = dialog->CB_Say_stop->isChecked();
    request.speechSync = dialog->Ed_Stop->value();
  }
  return true;
}

bool MainWindow::AskPageShift(int pageCount, TPageZoomChoice& choice) {
  auto* dialog = FindOrCreateForm<Tdlg_sc_loop_move>("Tdlg_sc_loop_move");
  if (dialog->parentWidget() != this) dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
  // Mode 1 gives the loop-move dialog its page-shift title; the controls are the same in both
  // modes.
  dialog->SetUp(1, pageCount);
  if (dialog->exec() != QDialog::Accepted) return false;
  choice.choice = dialog->Choice();
  choice.strength = dialog->Strength();
  return true;
}

bool MainWindow::AskPageZoom(int kind, int pageCount, TPageZoomChoice& choice) {
  Tdlg_page_zoom* dialog = FindOrCreateForm<Tdlg_page_zoom>("Tdlg_page_zoom");
  if (dialog->parentWidget() != this) dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
  // Must come before the dialog runs, as it sets the captions that tell what the two choices mean
  // for this kind. On cancel the caller's choice stays untouched.
  dialog->SetKind(kind, pageCount);
  if (dialog->exec() != QDialog::Accepted) return false;
  choice.choice = dialog->Choice();
  choice.strength = dialog->Strength();
  return true;
}

}  // namespace hlxk
