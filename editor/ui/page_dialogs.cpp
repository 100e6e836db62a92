#include "editor/ui/page_dialogs.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/text_helpers.h"
#include "platform/qt_text.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/flat_button.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// A check list of the rows "1" … "n", all unticked.
void FillNumberRows(QListWidget* list, int n) {
  list->clear();
  for (int i = 1; i <= n; ++i) {
    auto* item = new QListWidgetItem(QString::number(i), list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

std::vector<bool> TicksOf(const QListWidget* list) {
  std::vector<bool> ticks;
  for (int i = 0; i < list->count(); ++i) ticks.push_back(list->item(i)->checkState() == Qt::Checked);
  return ticks;
}

// Two radio buttons in a titled box; the first chosen.
QGroupBox* TwoChoices(QWidget* parent, const AnsiString& title, const AnsiString& first,
                      const AnsiString& second, QRadioButton* (&rg)[2]) {
  auto* box = new QGroupBox(Q(title), parent);
  box->setObjectName(QStringLiteral("RG"));
  auto* row = new QHBoxLayout(box);
  auto* group = new QButtonGroup(box);
  rg[0] = new QRadioButton(Q(first), box);
  rg[1] = new QRadioButton(Q(second), box);
  for (int i = 0; i < 2; ++i) {
    group->addButton(rg[i], i);
    row->addWidget(rg[i]);
  }
  rg[0]->setChecked(true);
  return box;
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
  column->addWidget(TwoChoices(this, {}, "放入新图层"_gbk, "替换同序号图层"_gbk, RG));
  column->addWidget(OkCancelButtons(*this));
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

int Tdlg_pages_select::Interval() const { return TextToInt(Trim(platform::QStringToGbk(EdN->text()))); }

bool Tdlg_pages_select::Ticked(int row) const { return ListBox1->item(row)->checkState() == Qt::Checked; }

void Tdlg_pages_select::Tick(int row, bool ticked) {
  ListBox1->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void Tdlg_pages_select::SelectAll(bool ticked) {
  for (int i = 0; i < ListBox1->count(); ++i) Tick(i, ticked);
}

void Tdlg_pages_select::SelectEvery() {
  const int a = Interval();
  for (int i = 0; i < ListBox1->count(); ++i) Tick(i, a <= 0 || i % a == 0);
}

void Tdlg_pages_select::ShiftTicksUp() {
  const int rows = ListBox1->count();
  if (rows < 2) return;
  for (int k = 0; k <= rows - 2; ++k) Tick(k, Ticked(k + 1));
}

void Tdlg_pages_select::ShiftTicksDown() {
  const int rows = ListBox1->count();
  if (rows < 2) return;
  for (int k = rows - 2; k >= 0; --k) Tick(k + 1, Ticked(k));
}

void Tdlg_pages_select::IntervalUp() {
  const int a = Interval();
  if (a - 1 < pageCount_) EdN->setText(QString::number(a + 1));
}

void Tdlg_pages_select::IntervalDown() {
  const int a = Interval();
  if (a >= 2) EdN->setText(QString::number(a - 1));
}

std::vector<bool> Tdlg_pages_select::Ticks() const { return TicksOf(ListBox1); }

int Tdlg_pages_select::PutMode() const { return RG[1]->isChecked() ? 1 : 0; }

// --- Tdlg_pages_selectb ----------------------------------------------------------------------------

Tdlg_pages_selectb::Tdlg_pages_selectb(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("页面删除"_gbk));
  auto* column = new QVBoxLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  column->addWidget(ListBox1, 1);
  column->addWidget(TwoChoices(this, {}, "按秒"_gbk, "按页"_gbk, RG));
  column->addWidget(OkCancelButtons(*this));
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
  const int rows = BySeconds() ? (pageCount_ + frameRate_ - 1) / frameRate_ : pageCount_;
  FillNumberRows(ListBox1, rows);
}

int Tdlg_pages_selectb::GetChoice() const {
  const std::vector<bool> ticks = Ticks();
  const auto ticked = std::count(ticks.begin(), ticks.end(), true);
  if (ticked == 0) return -1;
  return ticked == static_cast<long>(ticks.size()) ? 1 : 0;
}

bool Tdlg_pages_selectb::BySeconds() const { return RG[0]->isChecked(); }

std::vector<bool> Tdlg_pages_selectb::Ticks() const { return TicksOf(ListBox1); }

}  // namespace hlxk
