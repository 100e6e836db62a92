// The file-menu entries of the safety nets and the document's folder:
// "语音对白-文字合成语音(&T)", "语音对白-语音文件(&V)", "故障时紧急保存(&Z)",
// "上次文件修复(&K)", "寻找自动备份文件(&O)", "打开文件夹" and "项目(&P)", the undo
// and redo actions "撤消" and "还原", the file tool buttons "新建文件",
// "新建文件-续当前页", "打开文件" and "保存文件" (their hints), and the list
// dialog of the backups (Tdlg_com_list) that the window's view shows.
#pragma once

#include <QString>
#include <vector>

#include "platform/gbk.h"

class QMainWindow;
class QMenu;
class QWidget;

namespace hlxk {

class TForm1;

// Adds the entries to the file menu and the tool buttons to the top tool
// area (left of the drawing tools).
void InstallDocumentMenus(QMainWindow& window, TForm1& form, QMenu* file_menu);

// The list dialog: caption, entries, the one selected at start; the index
// confirmed, -1 when cancelled or empty.
int ChooseFromListDialog(QWidget* parent, const AnsiString& caption,
                         const std::vector<AnsiString>& items, int selected);

}  // namespace hlxk
