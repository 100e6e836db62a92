// The main window's developer commands: the menu TestMenu that a right
// press on the tool band Panel1 pops up while developer mode is on
// ("打开测试对话框", "备份", "保存为标准人模板" and the two commands of
// the block editor's built-in help text), and the Tools menu's memory
// monitor "查看内存使用情况(&L)".
#pragma once

#include "platform/gbk.h"

class QMainWindow;
class QMenu;
class QWidget;

namespace hlxk {

class TForm1;

// panel1: the widget whose right press pops TestMenu up (none: no popup).
// The menu, for tests.
QMenu* InstallDeveloperMenu(QMainWindow& window, TForm1& form, QWidget* panel1);

// "打开系统动画文件pro_graph_help.txt": the program folder's help text
// handed to the desktop's file opener.
void Test_open_gClick(const AnsiString& programFolder);
// "压缩系统动画文件pro_graph_help.wzp": the help text packed (when it
// exists), the resource cache dropped, then "OK".
void test_wzp_gClick(const AnsiString& programFolder);

}  // namespace hlxk
