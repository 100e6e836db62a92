#include "platform/ui/interface_style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>

namespace hlxk::platform {

namespace {

QStyle* BaseStyle(const QString& name) {
  const QString base = name.isEmpty() && QApplication::style() ? QApplication::style()->name() : name;
  QStyle* style = QStyleFactory::create(base.isEmpty() ? QStringLiteral("Fusion") : base);
  return style ? style : QStyleFactory::create(QStringLiteral("Fusion"));
}

// The check column Fusion paints left of an item's text, and the one it
// sizes the item with.
constexpr int kPaintedCheckColumn = 21;
constexpr int kSizedCheckColumn = 14;
constexpr double kCheckColumnPerHeight = 0.79;

}  // namespace

InterfaceStyle::InterfaceStyle(const QString& baseStyle) : QProxyStyle(BaseStyle(baseStyle)) {}

QSize InterfaceStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const {
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  if (type != CT_MenuItem) return result;
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (item == nullptr || item->menuItemType == QStyleOptionMenuItem::Separator || item->text.isEmpty())
    return result;
  // The label before a shortcut's tab, measured both ways.
  const QString label = item->text.left(item->text.indexOf(QLatin1Char('\t')));
  const int rounding = static_cast<int>(std::ceil(QFontMetricsF(item->font).horizontalAdvance(label))) -
                       QFontMetrics(item->font).horizontalAdvance(label);
  const int painted = std::max({static_cast<int>(result.height() * kCheckColumnPerHeight), item->maxIconWidth,
                                kPaintedCheckColumn});
  const int sized = std::max(item->maxIconWidth, kSizedCheckColumn);
  // One pixel more for the antialiased edge of the last glyph.
  result.rwidth() += std::max(rounding, 0) + std::max(painted - sized, 0) + 1;
  return result;
}

}  // namespace hlxk::platform
