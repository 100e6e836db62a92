// The main window's developer commands: the menu TestMenu that a right
// press on the tool band Panel1 pops up while developer mode is on
// ("打开测试对话框", "备份", "保存为标准人模板"), and the Tools menu's
// memory monitor "查看内存使用情况(&L)".
#pragma once

class QMainWindow;
class QMenu;
class QWidget;

namespace hlxk {

class TForm1;

// panel1: the widget whose right press pops TestMenu up (none: no popup).
// The menu, for tests.
QMenu* InstallDeveloperMenu(QMainWindow& window, TForm1& form, QWidget* panel1);

}  // namespace hlxk
