// How windows look to the user, measured: whether captions fit their
// controls (QFontMetrics in the interface face and style, see
// ScopedInterfaceLook), whether menus keep their items whole, and how well
// a text stands out from what is behind it.
//
//   testing_support::ScopedInterfaceLook look;   // before the window is made
//   EXPECT_EQ(testing_support::CaptionOverflow(button), 0) << ...;
//   EXPECT_TRUE(testing_support::ElidedMenuItems(menu).isEmpty());
//   EXPECT_GE(testing_support::TextContrast(label), 4.5);
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "platform/ui/interface_look.h"
#include "platform/ui/interface_style.h"

namespace hlxk::testing_support {

// The program's interface face and style for the object's lifetime; the
// other tests keep Qt's defaults.
class ScopedInterfaceLook {
 public:
  ScopedInterfaceLook() : font_(QApplication::font()), style_(QApplication::style()->name()) {
    QApplication::setStyle(new platform::InterfaceStyle(style_));
    QApplication::setFont(platform::InterfaceFont());
  }
  ~ScopedInterfaceLook() {
    QApplication::setFont(font_);
    QApplication::setStyle(QStyleFactory::create(style_));
  }
  ScopedInterfaceLook(const ScopedInterfaceLook&) = delete;
  ScopedInterfaceLook& operator=(const ScopedInterfaceLook&) = delete;

 private:
  QFont font_;
  QString style_;
};

// A caption as it is drawn: "&x" shows x, "&&" shows "&".
inline QString ShownCaption(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// The pixels by which a control's caption, in the control's own font, is
// wider than the room the control leaves it; 0 when it fits or the control
// shows no caption.  A button keeps 3 pixels of frame on either side (4 on
// a push button), and its icon with 4 pixels beside the text; a check box
// or radio button its indicator and spacing; a label (not wrapping) holds
// each line inside its contents rectangle.
inline int CaptionOverflow(const QWidget* w) {
  const QFontMetrics fm(w->font());
  const auto widest = [&fm](const QString& text) {
    int most = 0;
    for (const QString& line : ShownCaption(text).split(QLatin1Char('\n')))
      most = std::max(most, fm.horizontalAdvance(line));
    return most;
  };
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText) return 0;
    return std::max(0, widest(label->text()) - label->contentsRect().width());
  }
  const auto* button = qobject_cast<const QAbstractButton*>(w);
  if (button == nullptr || button->text().isEmpty()) return 0;
  int room = button->width();
  const bool icon = !button->icon().isNull();
  if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
    if (icon && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return 0;
    room -= 6;
    if (icon && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) room -= tool->iconSize().width() + 4;
  } else if (qobject_cast<const QPushButton*>(button)) {
    room -= 8;
    if (icon) room -= button->iconSize().width() + 4;
  } else if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
    const QStyle* s = button->style();
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    room -= s->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
            s->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr,
                           button);
    if (icon) room -= button->iconSize().width() + 4;
  }
  return std::max(0, widest(button->text()) - room);
}

namespace window_look_detail {

// A menu laid out like the one measured (same actions, font and style), whose
// item options can be read.
class MeasuringMenu : public QMenu {
 public:
  explicit MeasuringMenu(const QMenu& like) {
    if (like.style() != QApplication::style()) setStyle(like.style());
    setFont(like.font());
    setStyleSheet(like.styleSheet());
    addActions(like.actions());
    ensurePolished();
    adjustSize();
  }
  // The room right of the text: the shortcut column and the submenu arrow.
  int RightColumns(QAction* a) {
    QStyleOptionMenuItem option;
    initStyleOption(&option, a);
    return option.reservedShortcutWidth + actionGeometry(a).height();
  }
  QImage Item(QAction* a, int width) {
    QStyleOptionMenuItem option;
    initStyleOption(&option, a);
    const QRect place = actionGeometry(a);
    option.rect = QRect(0, 0, width, place.height());
    QImage image(width, place.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
    return image;
  }
};

}  // namespace window_look_detail

// The items of a menu (and its submenus) whose text the style shortens:
// each item painted at the width the menu gives it differs, left of the
// shortcut and the submenu arrow, from the same item painted with room to
// spare.  Empty
// when every item is whole.
inline QStringList ElidedMenuItems(const QMenu* menu) {
  QStringList cut;
  if (menu == nullptr) return cut;
  window_look_detail::MeasuringMenu measure(*menu);
  for (QAction* a : menu->actions()) {
    if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
    const int width = measure.actionGeometry(a).width();
    const QImage given = measure.Item(a, width);
    const QImage ample = measure.Item(a, width + 400);
    const int compared = std::max(0, width - measure.RightColumns(a));
    bool same = true;
    for (int y = 0; y < given.height() && same; ++y)
      for (int x = 0; x < compared && same; ++x) same = given.pixel(x, y) == ample.pixel(x, y);
    if (!same) cut << ShownCaption(a->text());
    if (a->menu() != nullptr && a->menu() != menu) cut << ElidedMenuItems(a->menu());
  }
  return cut;
}

// The contrast ratio of two colours as the web's accessibility guidelines
// define it: (L1 + 0.05) / (L2 + 0.05) of their relative luminances, from
// 1 (the same) to 21 (black on white).  4.5 is the least for ordinary text.
inline double ContrastRatio(const QColor& a, const QColor& b) {
  const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const auto luminance = [&](const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a widget's text with the background it stands on: its
// palette's foreground role against the background role of the nearest
// widget (itself or an ancestor) that fills its background.
inline double TextContrast(const QWidget* w) {
  const QColor text = w->palette().color(w->foregroundRole());
  const QWidget* behind = w;
  while (behind->parentWidget() != nullptr && !behind->autoFillBackground() && !behind->isWindow())
    behind = behind->parentWidget();
  return ContrastRatio(text, behind->palette().color(behind->backgroundRole()));
}

}  // namespace hlxk::testing_support
