// The program's widget style: the platform's own style (Fusion where the
// desktop offers no other), with menus as wide as their items.
//
// Fusion sizes a menu item from the text's whole-pixel width and a check
// column of at least 14 pixels, but paints the text into the room left of a
// check column of at least 21 pixels (or 0.79 of the row's height), eliding
// it in the middle when the exact width does not fit.  With the tall Chinese
// interface face the widest item of a menu lost a pixel or more and showed
// as "查看内存使…况".  The style gives every item the room its painting
// takes.
//
// The tool bars' extension buttons (made with every tool bar, shown only
// when a bar overflows) take their icons from the base style when they are
// first drawn: reading an icon file makes Qt load every picture-format
// plug-in, which a window's start does not need.
#pragma once

#include <QProxyStyle>

namespace hlxk::platform {

class InterfaceStyle : public QProxyStyle {
  Q_OBJECT
 public:
  // Over a new instance of the named style (the application's current one
  // when empty).
  explicit InterfaceStyle(const QString& baseStyle = {});

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace hlxk::platform
