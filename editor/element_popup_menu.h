// The paper's right-button menu PopupMenu1: its items in menu order with
// their commands, and which of them fit the selection when it opens.  The
// window builds the menu from PopupMenuItems and, each time it opens, shows
// and hides the items as PopupMenuShown says; tests read both without a
// window.
#pragma once

#include <string_view>
#include <vector>

namespace hlxk {

class TForm1;

struct TPopupMenuItem {
  const char* name;
  const char* caption;  // UTF-8; nullptr for a separator
  const char* parent;   // the submenu item holding it, or nullptr
  void (*run)(TForm1&);  // nullptr for a separator or a submenu
  // Whether the item can act now; it is greyed while the menu is open when
  // it cannot (nullptr: always).
  bool (*can)(TForm1&) = nullptr;
};

// The items in menu order (submenu items right after their submenu).
const std::vector<TPopupMenuItem>& PopupMenuItems();

// What the menu's visibility depends on.
struct TPopupMenuState {
  bool page = false;           // there is a current page
  int kind = -1;               // the one selected shape's kind, -1 unless exactly one
  bool suit = false;           // the current page has a suit style
  bool rotatable = false;      // SB_R1 ("左旋") is enabled
  bool mergeable = false;      // SB_Merger is enabled
  bool pasteable = false;      // BN_Paste is enabled
  bool positionBlock = false;  // a live group of the current layer holds a positioning block
};

TPopupMenuState PopupMenuStateOf(TForm1& form);

// The items whose visibility follows the state, each with it; the items
// not named keep the visibility the menu was built with (visible).
struct TPopupItemShown {
  const char* name;
  bool visible;
};
std::vector<TPopupItemShown> PopupMenuShown(const TPopupMenuState& state);

}  // namespace hlxk
