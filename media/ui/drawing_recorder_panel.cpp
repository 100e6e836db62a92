/*
 * A panel with a stop button that steers the drawing recorder, its visibility serving as the
 * recording state. Begin shows it once the recorder has started, Pressed passes canvas presses on
 * only while it is not hidden, and the button hides it and stops the recorder.
 */
#include "media/ui/drawing_recorder_panel.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

TDrawingRecorderPanel::TDrawingRecorderPanel(TOpenDocument& document, TMainDisplay& display,
                                             const TPaperDrawing& drawing, QWidget* area)
    : QWidget(area), recorder_(document, display, drawing) {
  setObjectName(QStringLiteral("Pn_Stop_Rec_Draw"));
  setAutoFillBackground(true);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 4, 4, 4);
  SpeedButton53 = new QPushButton(Q("停止记录"_gbk), this);
  SpeedButton53->setObjectName(QStringLiteral("SpeedButton53"));
  row->addWidget(SpeedButton53);
  connect(SpeedButton53, &QPushButton::clicked, this, [this] {
    hide();
    recorder_.Stop();
  });
  adjustSize();
  hide();
}

void TDrawingRecorderPanel::Begin() {
  if (!recorder_.Start()) return;
  const QWidget* area = parentWidget();
  // Centred, 2 pixels above the bottom edge: a panel 100 by 30 in an area 500 by 400 goes to (200,
  // 368).
  move((area->width() - width()) / 2, area->height() - height() - 2);
  show();
  raise();
}

void TDrawingRecorderPanel::Pressed() {
  if (!isHidden()) recorder_.Pressed();
}

}  // namespace hlxk
