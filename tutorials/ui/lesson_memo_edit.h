// Tdlg_memo_edit ("文本编辑"): the plain text editor of the tutorial editor —
// open, save, save as and new, asking "保存文件吗?" before changes are lost;
// the caption names the file ("*编辑-" while changed).  Shown without a
// modal loop for text files, or modally with its "确定"/"取消" panel when a
// caller edits a list and reads the lines after OK.
#pragma once

#include <QDialog>

#include "platform/gbk.h"
#include "platform/string_list.h"

class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWidget;

namespace hlxk {

class Tdlg_memo_edit : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_memo_edit(QWidget* parent = nullptr);

  // The file loaded when it exists (the memo then unchanged); false else.
  bool LoadFile(const AnsiString& path);
  // "打开文件", "保存文件", "另存为", "新建文件"; false when the user cancelled
  // or the file could not be read or written (said in the footer hint).
  bool OpenFile();
  bool SaveFile();
  bool SaveFileAs();
  bool NewFile();
  // Asks "保存文件吗?" when the memo changed: Yes saves, No goes on, Cancel
  // (false) stops the command.
  bool AskSave();
  // The caption by the file and the changes.
  AnsiString CaptionText() const;
  // The modal list editing: the lines shown with the OK panel; the lines
  // after OK, or nothing (false) after Cancel.
  bool EditLines(TStringList& lines);
  TStringList Lines() const;

  AnsiString FileName;
  AnsiString StartFolder;  // where the open and save dialogs start
  QPlainTextEdit* Memo = nullptr;
  QWidget* PnOk = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  bool WriteTo(const AnsiString& path);
};

// The one editor, made at its first use.
Tdlg_memo_edit& TextEditorWindow();

}  // namespace hlxk
