/*
 * Turns a fixed table of captions and result codes into a row of tool buttons, where a click ends
 * the modal loop with that button's code. ChooseAt moves the dialog and returns what exec gives,
 * so the answer travels only through done. Leaving without a click goes through reject, which
 * reports kNoChoice.
 */
#include "chartools/ui/body_direction_dialog.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"
#include "platform/ui/window_drag.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

struct TFacingButton {
  const char* name;
  const char* caption;
  const char* hint;  // UTF-8
  // Passed to done as it stands. Front is 1000 and not 0, so no entry equals QDialog::Rejected (0)
  // or kNoChoice (-1).
  int result;
};

constexpr TFacingButton kButtons[] = {
    {"SB0", "正", "正面", 1000},           {"SpeedButton7", "30", "侧30度", -30},
    {"SpeedButton8", "60", "侧60度", -60},   {"SpeedButton9", "90", "侧90度", -90},
    {"SpeedButton10", "120", "侧120度", -120}, {"SpeedButton11", "150", "侧150度", -150},
    {"SpeedButton12", "背", "背面", 180}};

}  // namespace

Tdlg_body_ori::Tdlg_body_ori(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_body_ori"));
  setWindowTitle(Q("方向选择"_gbk));
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  MoveWindowByDragging(this);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(1);
  for (const TFacingButton& b : kButtons) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setText(QString::fromUtf8(b.caption));
    button->setToolTip(QString::fromUtf8(b.hint));
    button->setFixedSize(34, 28);
    const int result = b.result;
    connect(button, &QToolButton::clicked, this, [this, result] { done(result); });
    row->addWidget(button);
  }
}

int Tdlg_body_ori::ChooseAt(const QPoint& at) {
  move(at);
  return exec();
}

// QDialog's own reject would end exec with 0, a value that callers comparing with kNoChoice would
// take for a facing.
void Tdlg_body_ori::reject() { done(kNoChoice); }

Tdlg_body_ori& BodyDirectionDialog() { return *FindOrCreateForm<Tdlg_body_ori>("Tdlg_body_ori"); }

}  // namespace hlxk
