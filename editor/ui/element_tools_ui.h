// The element tools in the main window: the menus "元素(&O)" and
// "图层(&L)" with the keys F2 to F6 and Ctrl+G, the element tool bar Pn2
// (merge, split, flips, order, lock, unhide, round corners, stretch, lift
// and drop, group paste, the drawing tools, the rubber, the grid, colour
// bands and dots, the sucker), the coordinate boxes Ed_X, Ed_Y, Ed_W, Ed_H
// of PnXY and the decoration menu DZPopup.  Every item calls its TForm1
// handler (editor/element_commands.cpp and beside it); the window only
// shows them.
#pragma once

#include "platform/gbk.h"

class QMainWindow;
class QMenu;
class QWidget;

namespace hlxk {

class TForm1;

void InstallElementTools(QMainWindow& window, TForm1& form);

// The decoration menu "点缀" (DZPopup): a submenu per kind of stamp from the
// decoration table, then the self-drawn stamp and the stripe textures.
QMenu* BuildDecorationMenu(QWidget* parent, TForm1& form);

// "输入行列数" (Tdlg_row_col): the table's rows and columns, 1 … 1000 each;
// both left as they are when cancelled.
void AskTableSizeDialog(QWidget* parent, AnsiString& rows, AnsiString& cols);

}  // namespace hlxk
