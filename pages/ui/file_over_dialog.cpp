/*
 * Builds the overwrite question as a modal box whose buttons each end it with their own result
 * code, which Ask hands to the caller. One box is kept and reused, so Ask sets the text anew each
 * time.
 */
#include "pages/ui/file_over_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

Tdlg_file_over::Tdlg_file_over(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_file_over"));
  setWindowTitle(Q("提示"_gbk));
  auto* column = new QVBoxLayout(this);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  column->addWidget(Label1);
  auto* row = new QHBoxLayout;
  const struct {
    const char* name;
    const char* caption;
    int result;
  } buttons[] = {{"BtnOver", "覆盖", kOverwrite},
                 {"BtnNotOver", "不覆盖", kSkip},
                 {"BtnAllOver", "以下全覆盖", kOverwriteAll},
                 {"BtnCancel", "取消", kCancel}};
  for (const auto& b : buttons) {
    auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
    button->setObjectName(QString::fromLatin1(b.name));
    // Qt turns autoDefault on for push buttons inside a dialog, and Enter could then press one of
    // them; with it off, an answer takes a deliberate choice.
    button->setAutoDefault(false);
    // The lambda runs long after the loop and the local table are gone, so it captures a copy of
    // the number.
    const int result = b.result;
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    row->addWidget(button);
  }
  column->addLayout(row);
}

int Tdlg_file_over::Ask(const AnsiString& text) {
  Label1->setText(Q(text));
  const int answer = exec();
  // Esc and the close button give 0 from Qt.
  return answer == QDialog::Rejected ? kCancel : answer;
}

Tdlg_file_over& FileOverQuestion() { return *FindOrCreateForm<Tdlg_file_over>("Tdlg_file_over"); }

}  // namespace hlxk
