// The script dialog Tdlg_pro.
#include "runtime/ui/script_dialog_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/ui/form_lookup.h"
#include "foundation/ui/layered_window.h"
#include "platform/qt_text.h"
#include "platform/ui/window_drag.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kWidth = 360;
constexpr int kCaptionHeight = 32;
constexpr int kEditPanelHeight = 64;
constexpr int kItemHeight = 26;
constexpr int kMessageHeight = 80;
constexpr int kButtonsHeight = 44;

QWidget* Panel(QWidget* parent, const char* name) {
  auto* w = new QWidget(parent);
  w->setObjectName(name);
  return w;
}

}  // namespace

// Builds all three panels once; Prepare later shows one of them. Every widget has a Qt parent, so
// the dialog frees them and the members are plain pointers.
Tdlg_pro::Tdlg_pro(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
  setObjectName("Tdlg_pro");
  setModal(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  PnT = Panel(this, "PnT");
  PnT->setFixedHeight(kCaptionHeight);
  auto* captionRow = new QHBoxLayout(PnT);
  captionRow->setContentsMargins(8, 0, 4, 0);
  captionRow->addWidget(new QLabel(Q("对  话  框"_gbk), PnT), 1);
  SpeedButton43 = new QToolButton(PnT);
  SpeedButton43->setObjectName("SpeedButton43");
  SpeedButton43->setText("X");
  SpeedButton43->setToolTip(Q("关闭"_gbk));
  SpeedButton43->setAutoRaise(true);
  captionRow->addWidget(SpeedButton43);
  // The caption's X ends the dialog as 取消 does, so Result reports it as not confirmed.
  connect(SpeedButton43, &QToolButton::clicked, this, &QDialog::reject);
  column->addWidget(PnT);

  Pn2 = Panel(this, "Pn2");
  auto* editColumn = new QVBoxLayout(Pn2);
  Edit1Label = new QLabel(Pn2);
  Edit1 = new QLineEdit(Pn2);
  Edit1->setObjectName("Edit1");
  Edit1Label->setBuddy(Edit1);
  editColumn->addWidget(Edit1Label);
  editColumn->addWidget(Edit1);
  // Enter in the edit box confirms.
  connect(Edit1, &QLineEdit::returnPressed, this, &QDialog::accept);
  column->addWidget(Pn2);

  Pn1 = Panel(this, "Pn1");
  auto* choiceColumn = new QVBoxLayout(Pn1);
  RG = Panel(Pn1, "RG");
  // Kept as a member because Prepare fills it with new buttons for each choice.
  rgLayout_ = new QVBoxLayout(RG);
  rgLayout_->setContentsMargins(12, 4, 12, 4);
  choiceColumn->addWidget(RG);
  column->addWidget(Pn1);

  Pn3 = Panel(this, "Pn3");
  auto* messageColumn = new QVBoxLayout(Pn3);
  Pn3Caption = new QLabel(Pn3);
  Pn3Caption->setWordWrap(true);
  Pn3Caption->setAlignment(Qt::AlignCenter);
  messageColumn->addWidget(Pn3Caption);
  // The stretch factor gives this panel the spare height when it is the visible one.
  column->addWidget(Pn3, 1);

  Panel2 = Panel(this, "Panel2");
  Panel2->setFixedHeight(kButtonsHeight);
  auto* buttons = new QHBoxLayout(Panel2);
  SpeedButton1 = new QPushButton(Q("确定"_gbk), Panel2);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton2 = new QPushButton(Q("取消"_gbk), Panel2);
  SpeedButton2->setObjectName("SpeedButton2");
  // Qt makes push buttons in a dialog auto-default. Turned off, Enter in the edit box confirms
  // only through returnPressed and does not press a button as well.
  SpeedButton1->setAutoDefault(false);
  SpeedButton2->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(SpeedButton1);
  buttons->addWidget(SpeedButton2);
  connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
  connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
  column->addWidget(Panel2);

  // A press on the strip or a panel drags the window.
  for (QWidget* w : {PnT, Panel2, Pn2, Pn1, Pn3}) MoveWindowByDragging(w);
}

// Must run before each showing, since the same form serves one dialog after another. Only the
// chosen panel's contents are replaced; the edit text and the radio buttons of earlier dialogs
// stay behind the hidden panels.
void Tdlg_pro::Prepare(const TScriptDialogSetup& setup) {
  using TPanel = TScriptDialogSetup::TPanel;
  Pn2->setVisible(setup.panel == TPanel::Edit);
  Pn1->setVisible(setup.panel == TPanel::Choice);
  Pn3->setVisible(setup.panel == TPanel::Message);
  int panelHeight = 0;
  switch (setup.panel) {
    case TPanel::Edit:
      Edit1Label->setText(Q(setup.editLabel));
      Edit1->setText(Q(setup.editText));
      // Lets the user type at once without clicking into the box.
      Edit1->setFocus();
      panelHeight = kEditPanelHeight;
      break;
    case TPanel::Message:
      Pn3Caption->setText(Q(setup.message));
      panelHeight = kMessageHeight;
      break;
    case TPanel::Choice:
      // The prompt's items replace the previous ones.
      for (QRadioButton* b : Items) delete b;
      // Deleting a button takes it out of the layout and its parent; the list is emptied right
      // after, so Result never meets a dead pointer.
      Items.clear();
      for (const AnsiString& item : setup.items) {
        // Sharing RG as parent makes the radio buttons exclude one another, so at most one is
        // checked. None is checked at first.
        auto* b = new QRadioButton(Q(item), RG);
        rgLayout_->addWidget(b);
        Items.push_back(b);
      }
      // Grows with the list: three items need 26 * 3 + 16 = 94 pixels, and no items leave 16.
      panelHeight = kItemHeight * static_cast<int>(Items.size()) + 16;
      break;
  }
  // Caption, panel and a fixed 70 for the rest: the edit dialog is 32 + 64 + 70 = 166 high, a
  // choice of three items 196.
  const int height = kCaptionHeight + panelHeight + 70;
  setFixedSize(kWidth, height);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The available area leaves out task bars, so the dialog is centred in the part of the screen
    // that windows can use. With no screen it stays where it is.
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(kWidth / 2, height / 2));
  }
  RoundLayeredWindow(this, kWidth, height, 230);
}

// Meant to be read after exec has returned, when result() tells how the dialog was closed. Choice
// and text are filled in whether confirmed or not; ScriptDialogAnswer sorts out which one counts.
TScriptDialogResult Tdlg_pro::Result() const {
  TScriptDialogResult r;
  r.confirmed = result() == QDialog::Accepted;
  // The position in Items equals the position in the prompt's list, counted from 0; with nothing
  // checked the choice stays -1.
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i]->isChecked()) r.choice = static_cast<int>(i);
  // The edit text is read for every panel, so after a message or a choice it is what the box held
  // last.
  r.editText = platform::QStringToGbk(Edit1->text());
  return r;
}

namespace {

class ScriptDialogWindow : public TScriptDialogService {
 public:
  TScriptDialogResult Show(const TScriptDialogSetup& setup) override {
    // The form is looked up by name and made only when absent, so its widgets and last contents
    // carry over between dialogs.
    Tdlg_pro* form = FindOrCreateForm<Tdlg_pro>("tdlg_pro");
    form->Prepare(setup);
    // Blocks in its own event loop until the dialog is accepted or rejected; only then is there a
    // result to read.
    form->exec();
    return form->Result();
  }
};

}  // namespace

void InstallScriptDialogWindow() {
  // Static because SetScriptDialogs keeps just the address, which has to stay valid for the rest
  // of the run. The form itself is not looked up or made until the first Show.
  static ScriptDialogWindow window;
  SetScriptDialogs(&window);
}

}  // namespace hlxk
