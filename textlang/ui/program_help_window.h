// The help window of the two text languages, Tdlg_program_help ("帮助"): the
// topic tree of the language's help text on the left, the chosen topic's
// body with its format marks on the right, and for example programs the
// run panel PnRun with SB_Play "运行".  Attached to an editor memo by the
// editor's help button.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "platform/gbk.h"
#include "textlang/program_help_text.h"

class QLabel;
class QMenu;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace hlxk {

class Tdlg_program_help : public QWidget {
  Q_OBJECT
 public:
  explicit Tdlg_program_help(QWidget* parent = nullptr);

  // The help texts by language letter ("p" the Python-like one, any other
  // the C-like one); the editors set them.
  std::function<const THelpText&(std::string_view letter)> HelpOf;
  // The C-like editor's example handling: its AskSaveChanges answer, the
  // memo taking the example (recoloured, unmodified) and its run.
  std::function<int()> AskSaveChanges;
  std::function<void(const AnsiString& text)> TakeExample;
  std::function<void()> RunProgram;
  // 刷新 of the developer's tree menu: the C-like help text read again
  // from program_help.txt of the program folder; false when there is none.
  std::function<bool()> ReloadCHelp;

  // Remembers the memo; another letter rebuilds the tree and clears the body.
  void Attach(std::string_view letter, QTextEdit* memo);
  // Selects the first node named so (ASCII case-insensitive).
  bool SelectItem(std::string_view name);
  // The help button: a second press on the same word closes the window;
  // an unknown word at the first showing selects the fallback topic.
  void OpenFromEditor(const AnsiString& word, const AnsiString& fallback);
  // The body of a topic with its format marks.
  void ShowHelpText(const AnsiString& body);
  // 全部复制到程序编辑器 / 运行.
  void CopyAllToEditor(bool run);
  void CopySelectionToEditor();
  // 刷新: the C-like help reloaded and, when it is the one shown, the tree
  // rebuilt.
  void R1Click();

  const AnsiString& Letter() const { return letter_; }

  QLabel* Panel1 = nullptr;
  QToolButton* SB_Exit = nullptr;
  QTreeWidget* TreeView1 = nullptr;
  QTextEdit* Memo1 = nullptr;
  QWidget* PnRun = nullptr;
  QToolButton* SB_Play = nullptr;
  QMenu* PopupMenu1 = nullptr;  // the tree's, with the developer switch only
  QMenu* PopupMenu2 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTree();
  void NodeSelected();
  AnsiString letter_;
  QTextEdit* memo_ = nullptr;
  AnsiString lastTopic_;
  bool shownOnce_ = false;
  std::vector<THelpNode> nodes_;
  std::vector<QTreeWidgetItem*> items_;
};

}  // namespace hlxk
