/*
 * Keeps one shared label and sends the services' hints to it; installing stores the label and
 * registers a handler, which looks the label up anew for each hint.
 */
#include "shapes/ui/status_hint_panel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPointer>

#include "foundation/ui/qt_ui_services.h"

namespace hlxk {
namespace {

QPointer<QLabel>& Panel() {
  // QPointer turns null when the label is destroyed, so later hints are dropped.
  static QPointer<QLabel> panel;
  return panel;
}

// Lets the panel take its parent's whole client area, and keep it.
void FillParent(QLabel* panel) {
  QWidget* parent = panel->parentWidget();
  panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  if (!parent) return;
  QLayout* layout = parent->layout();
  if (!layout) {
    auto* box = new QVBoxLayout(parent);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    layout = box;
  }
  // Runs on each changed hint; the index check keeps the label from being added again.
  if (layout->indexOf(panel) < 0) layout->addWidget(panel);
}

}  // namespace

void SetStatusHintPanel(QLabel* panel) {
  Panel() = panel;
  if (panel) panel->setTextFormat(Qt::PlainText);
}

QLabel* StatusHintPanel() { return Panel().data(); }

void InstallStatusHintPanel(platform::QtUiServices& ui, QLabel* panel) {
  SetStatusHintPanel(panel);
  ui.SetStatusHintHandler([](const QString& text) { ShowHintOnPanel(text); });
}

void ShowHintOnPanel(const QString& text) {
  QLabel* panel = Panel().data();
  if (!panel || panel->text() == text) return;
  panel->setText(text);
  panel->setToolTip(text);
  FillParent(panel);
  // isHidden() stays false when only an ancestor is hidden, so show() is skipped then.
  if (panel->isHidden()) panel->show();
}

}  // namespace hlxk
