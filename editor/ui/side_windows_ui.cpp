/*
 * Creates the side-window buttons and panels and keeps the panels in step with the form model.
 * InstallSideWindows has to come first: it leaves the new panels hidden, and SyncSidePanels later
 * finds them by object name and applies the model's visibility and place. For the light-set strip
 * the data also runs the other way, as PlaceLightSetPanel gives the model the area's size before
 * asking for a position. Clicks call the form directly, so the form must outlive these widgets.
 */
#include "editor/ui/side_windows_ui.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

#include "editor/main_window_model.h"
#include "editor/ui/element_panel_host.h"
#include "editor/ui/element_panel_strip.h"
#include "editor/ui/main_window.h"
#include "editor/ui/sided_button.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The property of Pn_Light_set that remembers it was shown at the last
// refresh (its place is worked out only when it appears).
constexpr const char* kShownBefore = "shownBefore";

// A panel over the paper area holding one button.
QToolButton* AddSidePanel(QWidget* area, const char* panel, const char* button, const AnsiString& text,
                          const AnsiString& hint) {
  // The area owns the frame and the frame owns the button; only the button is returned, for the
  // caller to connect.
  auto* frame = new QFrame(area);
  frame->setObjectName(QString::fromLatin1(panel));
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(frame);
  row->setContentsMargins(1, 1, 1, 1);
  auto* b = new QToolButton(frame);
  b->setObjectName(QString::fromLatin1(button));
  b->setText(Q(text));
  b->setToolTip(Q(hint));
  b->setAutoRaise(true);
  // Ignored makes the layout disregard the caption's size, which would otherwise keep the frame
  // from shrinking to a narrow place given by the model.
  b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  row->addWidget(b);
  frame->hide();
  return b;
}

void Place(QWidget* panel, const TSidePanel& side, int colour, bool scheme_coloured) {
  // Null means that no panel of that name was found, and there is nothing to place.
  if (panel == nullptr) return;
  if (!side.visible) {
    panel->hide();
    return;
  }
  // The colour is read again at each sync, so a changed UiColour shows at the next one; a panel
  // passed false keeps its own palette.
  if (scheme_coloured) {
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, platform::ColorToQColor(colour));
    panel->setPalette(pal);
  }
  // Edges become a size: left 10 and right 34 give a width of 24.
  panel->setGeometry(side.place.left, side.place.top, side.place.right - side.place.left,
                     side.place.bottom - side.place.top);
  // The panel shares the viewport with other widgets and would lie under those stacked above it.
  panel->raise();
  panel->show();
}

}  // namespace

void InstallSideWindows(MainWindow& window, TForm1& form, QScrollArea* scrollBox) {
  TForm1* f = &form;
  QWidget* area = scrollBox->viewport();
  QObject::connect(AddSidePanel(area, "PnScr", "SpeedButton78", "临摹"_gbk, "临摹窗口打开与隐藏"_gbk),
                   &QToolButton::clicked, area, [f] { f->SpeedButton78Click(); });
  QObject::connect(AddSidePanel(area, "PnSuitView", "SB_SuitView", "预览"_gbk, "预览与生成"_gbk),
                   &QToolButton::clicked, area, [f] { f->SB_SuitViewClick(); });
  QObject::connect(AddSidePanel(area, "PnJpg", "SBJPG", "图"_gbk, "打开临摹图片"_gbk), &QToolButton::clicked,
                   area, [f] { f->SBJPGClick(); });

  // Pn_Light_set floats over the paper area.
  if (ElementPanelHost* host = window.PanelHost()) {
    ElementPanelStrip* strip = host->Strip(TElementPanel::kLightSet);
    // Read before setParent, because Qt hides a widget when its parent changes; the old state is
    // put back afterwards.
    const bool shown = strip->isVisible();
    strip->setParent(area);
    strip->setAutoFillBackground(true);
    strip->setVisible(shown);
  }

  // The buttons of the element tool bar.
  auto* bar = window.findChild<QToolBar*>(QStringLiteral("Pn2"));
  // Without the tool bar the panels above are still installed, only its buttons are left out.
  if (bar == nullptr) return;
  const auto button = [bar](const char* name, const AnsiString& text, const AnsiString& hint) {
    auto* b = new SidedButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(Q(text));
    b->setToolTip(Q(hint));
    // addWidget returns an action, so the comma passes on the button itself for the OnPress call
    // that follows.
    return bar->addWidget(b), b;
  };
  bar->addSeparator();
  // Paste hands on whichever mouse button was pressed, as the model tells them apart; the history
  // and picture-size buttons below act on the left one only.
  button("BN_Paste", "粘贴"_gbk, "粘贴(右键粘贴到小窗)"_gbk)->OnPress([f](TMouseButton b) {
    f->BN_PasteMouseDown(b);
  });
  button("SB_His", "历史"_gbk, "历史文件"_gbk)->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->SB_HisClick();
  });
  button("SpeedButton84", "画面"_gbk, "画面大小设置等"_gbk)->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->SpeedButton84Click();
  });
  button("SB_Edit_unit", "部位"_gbk, "部位编辑"_gbk)->OnPress([f](TMouseButton b) {
    f->SB_Edit_unitMouseDown(b);
  });
}

void SyncSidePanels(MainWindow& window, TForm1& form) {
  Place(window.findChild<QWidget*>(QStringLiteral("PnScr")), form.PnScr, form.UiColour, true);
  Place(window.findChild<QWidget*>(QStringLiteral("PnSuitView")), form.PnSuitView, form.UiColour, true);
  Place(window.findChild<QWidget*>(QStringLiteral("PnJpg")), form.PnJpg, form.UiColour, false);
}

void PlaceLightSetPanel(ElementPanelHost& host, TForm1& form) {
  ElementPanelStrip* strip = host.Strip(TElementPanel::kLightSet);
  // isHidden reports the strip's own state, whereas isVisible would also be false while a window
  // around it is not shown.
  const bool shown = !strip->isHidden();
  // Only the change from hidden to shown places the strip; one that stays open keeps its position.
  if (shown && !strip->property(kShownBefore).toBool()) {
    // The paper area as it is now.
    if (const QWidget* area = strip->parentWidget()) {
      // Must be set before LightSetPanelPlace is called below, so that the model has the present
      // size.
      form.ScrollClientWidth = area->width();
      form.ScrollClientHeight = area->height();
    }
    strip->adjustSize();  // the strip's buttons lie in no layout: the size they take
    const QSize size = strip->size();
    const TRect at = form.LightSetPanelPlace(size.width(), size.height());
    strip->setGeometry(at.left, at.top, size.width(), size.height());
    strip->raise();
  }
  // Recorded on hidden calls too, so that the next appearance is placed anew.
  strip->setProperty(kShownBefore, shown);
}

}  // namespace hlxk
