// The decoration stamps of the decoration menu "点缀": each item arms the
// shape tool with its stamp kind as the tool mode; some may be put down as
// separate plain shapes (TForm1::DecorationSeparable).  The table is the one
// place that names them; the window builds its menu from it.
#pragma once

#include <span>

namespace hlxk {

struct TDecorationItem {
  const char* submenu;  // UTF-8 caption of the submenu
  const char* name;     // the menu item's name
  const char* caption;  // UTF-8 caption of the item
  int toolMode;
  bool separable;
};

std::span<const TDecorationItem> DecorationItems();

}  // namespace hlxk
