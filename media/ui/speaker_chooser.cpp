/*
 * Runs a modal pick from a list of names that is kept between showings. ChooseSpeakerAt refreshes
 * the list, shows the dialog and returns how it ended. The dialog outlives the call, so a caller
 * can then read the pick with GetSpeakerName from the object SpeakerChooser returns.
 */
#include "media/ui/speaker_chooser.h"

#include <QAction>
#include <QCursor>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include "foundation/program_switches.h"
#include "foundation/ui/form_lookup.h"
#include "media/ui/dialog_parts.h"
#include "platform/qt_text.h"
#include "platform/ui/dialog_buttons.h"

namespace hlxk {

using namespace hlxk::literals;

Tdlg_sel_man::Tdlg_sel_man(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(Q("选择说话人"_gbk));
  auto* column = new QVBoxLayout(this);
  column->addLayout(TitleStrip(this, "选择说话人"_gbk, PnT, nullptr));
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setMinimumSize(180, 260);
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* menu = new QMenu(this);
  connect(menu->addAction(Q("刷新(&R)"_gbk)), &QAction::triggered, this, [this] { RefreshClick(); });
  connect(ListBox1, &QWidget::customContextMenuRequested, this,
          [menu] { menu->popup(QCursor::pos() + QPoint(2, 2)); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
  column->addWidget(ListBox1, 1);
  column->addWidget(OkCancelButtons(*this));
}

void Tdlg_sel_man::RefreshList(std::string_view workFolder, std::string_view resourceFolder) {
  // The rows are rebuilt only when Refresh reports a change, so an unchanged list keeps its
  // earlier selection.
  if (names_.Refresh(workFolder, resourceFolder)) {
    ListBox1->clear();
    for (const AnsiString& name : names_.Names()) ListBox1->addItem(Q(name));
  }
  // Clearing leaves no current row, so a rebuilt list starts at its first name; an empty list
  // stays without one.
  if (ListBox1->currentRow() < 0 && ListBox1->count() > 0) ListBox1->setCurrentRow(0);
}

void Tdlg_sel_man::RefreshClick() {
  names_.Forget();
  RefreshList(ProgramWorkFolder, UserResourceFolder);
}

AnsiString Tdlg_sel_man::GetSpeakerName() const {
  const QListWidgetItem* item = ListBox1->currentItem();
  // The current row can be unselected, so both are tested.
  return item != nullptr && item->isSelected() ? platform::QStringToGbk(item->text()) : AnsiString();
}

void Tdlg_sel_man::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    done(1);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    done(2);
    return;
  }
  QDialog::keyPressEvent(event);
}

Tdlg_sel_man& SpeakerChooser() { return *FindOrCreateForm<Tdlg_sel_man>("Tdlg_sel_man"); }

int ChooseSpeakerAt(int x, int y) {
  // Asked before SpeakerChooser makes the form; afterwards the first showing could not be told
  // from later ones.
  const bool first = !IsFormCreated("tdlg_sel_man");
  Tdlg_sel_man& chooser = SpeakerChooser();
  if (first) chooser.move(x, y);
  chooser.RefreshList(ProgramWorkFolder, UserResourceFolder);
  const int result = chooser.exec();
  // Qt's Rejected is 0 and becomes 2, the value Esc gives; other results pass unchanged.
  return result == QDialog::Accepted ? 1 : result == QDialog::Rejected ? 2 : result;
}

}  // namespace hlxk
