/*
 * Changes two answers of a base style and lets QProxyStyle pass the rest through. Menu items are
 * widened by the difference between the room their painting takes and the room they were sized
 * with. Extension button icons are wrapped in DeferredStandardIcon, which asks the base style at
 * first use and keeps the answer.
 */
#include "platform/ui/interface_style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>

namespace hlxk::platform {

namespace {

// Creates a new instance instead of handing over the running style, because QProxyStyle takes
// ownership of its base while the application owns its current style. The factory returns null for
// a name it does not know, and Fusion then steps in.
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

// A standard icon of a style, asked of it when first drawn or measured.
class DeferredStandardIcon : public QIconEngine {
 public:
  DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // Even this test fetches the icon, since only the style can tell whether it has one.
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("hlxk.deferred-standard-icon"); }
  QIconEngine* clone() const override {
    auto* copy = new DeferredStandardIcon(style_, which_);
    // A clone made after the fetch reuses the icon; one made before it fetches for itself.
    copy->icon_ = icon_;
    copy->made_ = made_;
    return copy;
  }

 private:
  const QIcon& Icon() {
    if (!made_) {
      made_ = true;
      if (style_) icon_ = style_->standardIcon(which_);
    }
    return icon_;
  }

  // Becomes null when the style is destroyed: an icon not fetched by then stays empty, while one
  // already fetched is kept.
  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool made_ = false;
};

}  // namespace

InterfaceStyle::InterfaceStyle(const QString& baseStyle) : QProxyStyle(BaseStyle(baseStyle)) {}

QSize InterfaceStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const {
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  if (type != CT_MenuItem) return result;
  // The cast gives null for a missing option or one of another type, and the base size then
  // stands.
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (item == nullptr || item->menuItemType == QStyleOptionMenuItem::Separator || item->text.isEmpty())
    return result;
  // The label before a shortcut's tab, measured both ways.
  const QString label = item->text.left(item->text.indexOf(QLatin1Char('\t')));
  // Without a tab, indexOf gives -1 and left(-1) keeps the whole text. An exact width of 83.4
  // against a whole-pixel width of 83 makes this 84 - 83 = 1.
  const int rounding = static_cast<int>(std::ceil(QFontMetricsF(item->font).horizontalAdvance(label))) -
                       QFontMetrics(item->font).horizontalAdvance(label);
  // For a row 30 pixels high without icons this is 23 (23.7 cut down), against 14 in the sizing,
  // so the item gains 9 pixels besides the rounding and the extra one.
  const int painted = std::max({static_cast<int>(result.height() * kCheckColumnPerHeight), item->maxIconWidth,
                                kPaintedCheckColumn});
  const int sized = std::max(item->maxIconWidth, kSizedCheckColumn);
  // One pixel more for the antialiased edge of the last glyph.
  result.rwidth() += std::max(rounding, 0) + std::max(painted - sized, 0) + 1;
  return result;
}

QIcon InterfaceStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  // The option and widget are not kept for the later fetch, as they may be gone by then.
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
    return QIcon(new DeferredStandardIcon(baseStyle(), icon));
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace hlxk::platform
