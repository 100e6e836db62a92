// The menu entries that act on the computer: "清空垃圾(&F)" and "打开控制面板"
// in the Tools menu, "屏幕分辨率调整到最合适(&R)" in the View menu; and the
// about box "关于(&A)" in the Help menu.
#pragma once

class QMainWindow;

namespace hlxk {

class TForm1;

// Adds the entries to the window's menu bar (the Tools menu is made when the
// bar has none yet).
void InstallSystemMenus(QMainWindow& window, TForm1& form);

// The about box with the user's name; a forced update is fetched and
// installed, the program offered to a phone.  Its result.
int ShowAbout(TForm1& form);

}  // namespace hlxk
