// The main window's element panels, its floating panel and footer hint
// timers, the panel menus and the small boxes at the mouse: the window's
// side of TForm1::ElementPanels, TForm1::PnFloat and TForm1::PnFootHint.
#include <algorithm>

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolButton>

#include "editor/bone_menu_items.h"
#include "editor/ui/character_panel_widget.h"
#include "editor/ui/element_panel_host.h"
#include "editor/ui/main_window.h"
#include "editor/ui/side_windows_ui.h"
#include "editor/ui/text_panel_widget.h"
#include "editor/ui/small_input_boxes.h"
#include "platform/qt_text.h"
#include "platform/ui/event_hook.h"
#include "shapes/ui/status_hint_panel.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The window's buttons and menu items that follow the selection, found
// by name: those of tools the window has so far take the model's state.
void ApplyButtonState(QObject& window, const char* name, bool enabled, bool visible = true) {
  const QString object = QString::fromLatin1(name);
  for (QAction* action : window.findChildren<QAction*>(object)) {
    action->setEnabled(enabled);
    action->setVisible(visible);
  }
  for (QWidget* widget : window.findChildren<QWidget*>(object)) {
    widget->setEnabled(enabled);
    widget->setVisible(visible);
  }
}

}  // namespace

void MainWindow::BuildElementPanels() {
  panelHost_ = new ElementPanelHost(form_, this);
  statusBar()->addWidget(panelHost_);
  PnFloat = new QLabel(this);
  PnFloat->setObjectName(QStringLiteral("PnFloat"));
  PnFloat->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PnFloat->setAlignment(Qt::AlignCenter);
  PnFloat->setAutoFillBackground(true);
  PnFloat->hide();
  // A link notice (the recommended voice) is taken by a press.
  InstallEventHook(PnFloat, [this](QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || !form_.Messages.PnFloat.link) return false;
    form_.FloatPanelPressed();
    MessagePanelsChanged();
    return true;
  });

  auto* parts = new QMenu(this);
  parts->setObjectName(QStringLiteral("Skeleton_sel_Menu"));
  for (const TBoneMenuItem& item : BoneMenuItems()) {
    QAction* action = parts->addAction(Q(platform::Utf8ToGbk(item.caption)));
    action->setObjectName(QString::fromLatin1(item.name));
    const int joint = item.joint;
    connect(action, &QAction::triggered, this, [this, joint] { form_.SkeletonSelectMenuClick(joint); });
  }
  RegisterPanelMenu(QStringLiteral("Skeleton_sel_Menu"), parts);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  form_.Messages.ClientWidth = width();
  form_.Messages.ClientHeight = height();
}

void MainWindow::RegisterPanelMenu(const QString& name, QMenu* menu) { panelMenus_[name] = menu; }

void MainWindow::SelectionPanelsChanged() {
  SyncCharacterPanel(*this, form_);
  if (panelHost_ != nullptr) {
    panelHost_->Refresh();
    PlaceLightSetPanel(*panelHost_, form_);
  }
  for (const char* name : {"SB_R1", "SB_R2", "SB_R3", "SB_R4", "SB_R5", "SB_R6", "M_ShowXY",
                           "BN_Cut", "BN_Copy", "SB_Get_put", "BN_CopyOne", "SB_place_B",
                           "SB_Place_F", "SB_drag", "MI_place_Behind", "MI_place_Before",
                           "MI_position_Behind", "MI_position_Before"})
    ApplyButtonState(*this, name, form_.SelectionState.ElementButtonsEnabled);
  ApplyButtonState(*this, "I_CopyOne", true, form_.SelectionState.ElementButtonsEnabled);
  ApplyButtonState(*this, "SB_Lock", true, form_.SelectionState.UnlockButtonShown);
  ApplyButtonState(*this, "SB_Hide", true, form_.SelectionState.UnhideButtonShown);
  ApplyButtonState(*this, "SB_Arc", form_.SelectionState.ArcButtonEnabled);
  ApplyButtonState(*this, "SB_Merger", form_.SelectionState.MergeButtonEnabled);
  ApplyButtonState(*this, "SB_Splitter", form_.SelectionState.SplitButtonEnabled);
  ApplyButtonState(*this, "BN_Paste", form_.SelectionState.PasteButtonEnabled);
  ApplyButtonState(*this, "SB_Group", form_.SelectionState.GroupPasteEnabled);
  RefreshTextPanel(*this, form_);
}

void MainWindow::PasteButtonsChanged() {
  if (!form_.AsBackShown) {
    if (SB_As_Back != nullptr) SB_As_Back->hide();
    return;
  }
  if (SB_As_Back == nullptr) {
    SB_As_Back = new QToolButton(paper_);
    SB_As_Back->setObjectName(QStringLiteral("SB_As_Back"));
    SB_As_Back->setText(Q("作为背景"_gbk));
    SB_As_Back->setFixedSize(TForm1::kAsBackButtonWidth, TForm1::kAsBackButtonHeight);
    connect(SB_As_Back, &QToolButton::clicked, this, [this] { form_.SB_As_BackClick(); });
  }
  // The model places it in the paper area; the paper widget is that area
  // less the paper's margins.  A picture at the very top keeps it on the paper.
  SB_As_Back->move(std::max(0, form_.AsBackAt.x - form_.PaperLeft),
                   std::max(0, form_.AsBackAt.y - form_.PaperTop));
  SB_As_Back->show();
  SB_As_Back->raise();
}

void MainWindow::PanelMenu(const AnsiString& menu, int tag) {
  QString name = Q(menu);
  QMenu* popup = panelMenus_.count(name) ? panelMenus_[name] : findChild<QMenu*>(name);
  if (popup == nullptr) {
    // Every panel menu the model asks for is made with the window.
    qWarning("no panel menu %s", qPrintable(name));
    return;
  }
  popup->setProperty("tag", tag);
  popup->popup(QCursor::pos() + QPoint(2, 2));
}

void MainWindow::MessagePanelsChanged() {
  const TMessagePanels::TFloatPanel& f = form_.Messages.PnFloat;
  if (f.visible) {
    PnFloat->setText(Q(f.caption));
    QFont font = PnFloat->font();
    font.setUnderline(f.link);
    PnFloat->setFont(font);
    PnFloat->setStyleSheet(f.link ? QStringLiteral("color: blue;") : QStringLiteral("color: black;"));
    PnFloat->setCursor(f.link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The panel's own font may be wider than the one the model measured
    // with: it grows about its centre to hold the whole text.
    const int width = std::max(f.width, PnFloat->fontMetrics().horizontalAdvance(PnFloat->text()) + 10);
    PnFloat->setGeometry(f.left - (width - f.width) / 2, f.top, width, f.height);
    PnFloat->raise();
    PnFloat->show();
  } else {
    PnFloat->hide();
  }
  // The footer hint's timer ended: its text goes (other hints stay).
  if (footHintShown_ && !form_.Messages.PnFootHint.visible) ShowHintOnPanel(QString());
  footHintShown_ = form_.Messages.PnFootHint.visible;
}

TPoint MainWindow::CursorInClient() {
  const QPoint at = mapFromGlobal(QCursor::pos());
  return {at.x(), at.y()};
}

bool MainWindow::SmallInputBox(const AnsiString& prompt, AnsiString& text, int width) {
  QString value = Q(text);
  if (!AskAtCursor(this, Q(prompt), value, width)) return false;
  text = platform::QStringToGbk(value);
  return true;
}

int MainWindow::SmallQuestionBox(const AnsiString& question) {
  return ConfirmAtCursor(this, Q(question));
}

}  // namespace hlxk
