/*
 * Asks how many seconds a run of pages should last and which pages are repeated to fill that time.
 * The edit boxes hold the values as text: the plus and minus buttons pass it to step functions and
 * write the answer back, and the getters parse it when the caller asks. The form is shared, so
 * SetUp has to run before exec; the page count it stores feeds both the page steps and the repeat
 * count.
 */
#include "media/ui/page_seconds_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "media/page_seconds.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The step and parse functions take GBK text while Qt holds Unicode; Q converts the other way when
// an answer is written back.
AnsiString G(const QLineEdit* edit) { return platform::QStringToGbk(edit->text()); }

}  // namespace

Tdlg_input_ti::Tdlg_input_ti(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("生成N秒页面"_gbk));
  setModal(true);
  auto* v = new QVBoxLayout(this);
  Lab = new QLabel(this);
  Lab->setObjectName(QStringLiteral("Lab"));
  v->addWidget(Lab);

  auto* row = new QHBoxLayout;
  auto* label = new QLabel(Q("输入总秒数"_gbk), this);
  EdTi = new QLineEdit(QStringLiteral("3"), this);
  EdTi->setObjectName(QStringLiteral("EdTi"));
  label->setBuddy(EdTi);
  row->addWidget(label);
  row->addWidget(EdTi);
  UpTi = FlatButton(this, "UpTi", "+", {});
  DownTi = FlatButton(this, "DownTi", "-", {});
  SB_Voice = FlatButton(this, "SB_Voice", "语音秒数"_gbk, "语音秒数"_gbk);
  row->addWidget(UpTi);
  row->addWidget(DownTi);
  row->addWidget(SB_Voice);
  v->addLayout(row);

  auto* box = new QGroupBox(this);
  auto* choices = new QHBoxLayout(box);
  auto* group = new QButtonGroup(this);
  const AnsiString captions[] = {"重复所有页"_gbk, "重复最后一页"_gbk, "重复最后N页"_gbk};
  for (int i = 0; i < 3; ++i) {
    RG[i] = new QRadioButton(Q(captions[i]), box);
    // The id equals the index into RG, and Choice returns that index, so the order of the captions
    // must match the kRepeat values.
    group->addButton(RG[i], i);
    choices->addWidget(RG[i]);
  }
  // Checked before the signal is connected below, so the N row's handler does not run for it; Pn
  // is hidden by hand to match.
  RG[0]->setChecked(true);
  v->addWidget(box);

  Pn = new QWidget(this);
  Pn->setObjectName(QStringLiteral("Pn"));
  auto* pn = new QHBoxLayout(Pn);
  pn->setContentsMargins(0, 0, 0, 0);
  auto* nLabel = new QLabel(QStringLiteral("N="), Pn);
  EdN = new QLineEdit(QStringLiteral("1"), Pn);
  EdN->setObjectName(QStringLiteral("EdN"));
  nLabel->setBuddy(EdN);
  UpN = FlatButton(Pn, "UpN", "+", {});
  DownN = FlatButton(Pn, "DownN", "-", {});
  pn->addWidget(nLabel);
  pn->addWidget(EdN);
  pn->addWidget(UpN);
  pn->addWidget(DownN);
  Pn->hide();
  v->addWidget(Pn);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(Q("确定"_gbk), this);
  auto* cancel = new QPushButton(Q("取消"_gbk), this);
  ok->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  v->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, [this] { done(1); });
  // Callers test for 1 only, so 2 here and the 0 that Escape gives both count as a cancel.
  connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(EdTi, &QLineEdit::returnPressed, this, [this] { done(1); });
  connect(EdN, &QLineEdit::returnPressed, this, [this] { done(1); });
  // One change toggles two buttons, the one losing the check and the one gaining it. The handler
  // therefore ignores its arguments and asks Choice anew, showing the N row only for the
  // last-N-pages choice.
  connect(group, &QButtonGroup::idToggled, this, [this](int, bool) { Pn->setVisible(Choice() == kRepeatLastPages); });
  connect(UpTi, &QToolButton::clicked, this, [this] { EdTi->setText(Q(StepSecondsText(G(EdTi), true))); });
  connect(DownTi, &QToolButton::clicked, this, [this] { EdTi->setText(Q(StepSecondsText(G(EdTi), false))); });
  connect(UpN, &QToolButton::clicked, this, [this] { EdN->setText(Q(StepPagesText(G(EdN), true, pageCount_))); });
  connect(DownN, &QToolButton::clicked, this,
          [this] { EdN->setText(Q(StepPagesText(G(EdN), false, pageCount_))); });
  connect(SB_Voice, &QToolButton::clicked, this, [this] {
    // Without a callback the length counts as 0, and a length of 0 or less leaves the typed
    // seconds alone.
    const int seconds = SoundSeconds ? SoundSeconds() : 0;
    if (seconds > 0) SetSeconds(seconds);
  });
}

void Tdlg_input_ti::SetUp(int frameRate, int pageCount, const AnsiString& soundFile) {
  // Only the voice button, the page count and the label are renewed; the seconds, N and the choice
  // keep what the user last entered.
  SB_Voice->setVisible(!soundFile.empty());
  pageCount_ = pageCount;
  Lab->setText(Q(ExistingSecondsText(frameRate, pageCount)));
}

void Tdlg_input_ti::SetSeconds(int seconds) { EdTi->setText(Q(IntToText(seconds))); }

double Tdlg_input_ti::GetSeconds() const { return SecondsOfText(G(EdTi)); }

int Tdlg_input_ti::GetRepeatCount() const { return RepeatCountOf(Choice(), pageCount_, G(EdN)); }

int Tdlg_input_ti::Choice() const {
  for (int i = 0; i < 3; ++i)
    if (RG[i]->isChecked()) return i;
  // Reached only if no button is checked, which the constructor's initial check and the exclusive
  // group prevent.
  return kRepeatAllPages;
}

Tdlg_input_ti& InputSecondsDialog() { return *FindOrCreateForm<Tdlg_input_ti>("Tdlg_input_ti"); }

}  // namespace hlxk
