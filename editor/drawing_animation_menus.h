// The drawing-animation menus of the main window: Draw_tx_Menu (a motion a
// shape performs while it is drawn in playback, the quick-draw switch,
// "清除动作" and the amplitude submenu "动作幅度") and Draw_tx_Size_Menu
// (the amplitude alone, offered right after a motion is chosen).  Both act
// on whole groups (group mode, the menu's tag 1) or on shapes (tag 0); the
// values go to the current page as named commands, target 3.
#pragma once

#include <vector>

#include "platform/gbk.h"

namespace hlxk {

class TForm1;

// One item: its object name and caption (every caption ends with "& ").
struct TDrawTxItem {
  const char* name;
  const char* caption;
};
// The motion items in menu order (a separator before "快画& ").
const std::vector<TDrawTxItem>& DrawTxMotionItems();
// The submenu's amplitudes and Draw_tx_Size_Menu's items.
const std::vector<TDrawTxItem>& DrawTxSizeItems();
const std::vector<TDrawTxItem>& DrawTxSizeMenuItems();

// A caption's value: the part before the first "&" (the whole caption
// without one).  For Draw_tx_Size_Menu, the part after the first "-".
AnsiString DrawTxValue(const AnsiString& caption);
AnsiString DrawTxSizeMenuValue(const AnsiString& caption);

// A motion item chosen: "draw_tx_g" / "draw_tx" with its value ("清除动作"
// sends the empty value).  True when the amplitude menu should follow
// (neither empty nor "快画").
bool DrawTxItemClick(TForm1& form, bool group_mode, const AnsiString& caption);
// An amplitude chosen ("draw_tx_size_g" / "draw_tx_size").
void DrawTxSizeClick(TForm1& form, bool group_mode, const AnsiString& size);

// What the menus check when they open: the selection's motion, its
// amplitude ("特小" when it has none) and the quick-draw switch.
struct TDrawTxState {
  AnsiString mode, size;
  bool quick = false;
};
TDrawTxState DrawTxMenuState(TForm1& form, bool group_mode);

}  // namespace hlxk
