// The tutorial editor's command-insert menus and drawing tools: the step
// panel's context menu EditMenu (also opened by a double-click in the
// sentence line or in a blank text box) with the ready sentences of "常用",
// the edit-box clipboard commands, the ready commands and the program
// transfer items; the panel's command buttons; and the menu ToolMenu of the
// bottom button "动画绘图工具", whose widget drawings go onto the main
// window's page and whose other items hand over to the main window's text
// tool, picture dialog, table and flow-chart commands.
#pragma once

#include <QObject>
#include <QPoint>
#include <QtGlobal>

#include "tutorials/teach_edit_commands.h"

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace hlxk {

class TTeachEditHost;

class TTeachEditCommands : public QObject {
 public:
  // The panel's three boxes.
  struct TBoxes {
    QLineEdit* voice;
    QLineEdit* arrow;
    QPlainTextEdit* text;
  };
  // `editor` is the tutorial editor window; every menu opening sets
  // `keepOpen` (the window does not hide itself while a menu is up).
  TTeachEditCommands(QWidget& editor, const TBoxes& boxes, TTeachEditHost& host, TProgramTextTarget& programs,
                     bool& keepOpen);

  QMenu* EditMenu() const { return editMenu_; }
  QMenu* ToolMenu() const { return toolMenu_; }
  // The menus opened at the point + (2, 2).
  void PopupEditMenu(const QPoint& at);
  void PopupToolMenu(const QPoint& at);
  // The step panel's command buttons, added to the row's layout.
  void AddPanelButtons(QWidget& row);
  // The bottom button "动画绘图工具" (SpeedButton21), added to the bar's layout.
  QToolButton* AddToolButton(QWidget& bar);

  // The boxes as they hold now, and written back.
  TStepBoxes Boxes() const;
  void SetBoxes(const TStepBoxes& boxes);
  // A ready command into the boxes.
  void Apply(const TCommandItem& item);
  // "从程序框导入代码": the block editor's program into the text box when
  // it shows.
  void ImportProgram();
  // A widget drawing put on the main window's page; false when nothing was
  // placed.
  bool InsertToolElement(const char* resource);
  // "图片": the main window's picture dialog, the picture placed on the page.
  void InsertPictureFile();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The box that has the focus, tested in the order sentence, target, text.
  enum class TBox { kNone, kVoice, kArrow, kText };
  TBox FocusedBox() const;
  void BuildEditMenu();
  void BuildToolMenu();
  void EditCommand(int command);
  // Whether the edit command has something to act on in the focused box
  // (a selection to cut or copy, text to paste, select or clear).
  bool EditCommandOffered(int command) const;
  qsizetype SelectedLength() const;
  // The menu's focus-bound items shown as the focus is when it opens.
  void PrepareEditMenu();

  QWidget& editor_;
  TBoxes boxes_;
  TTeachEditHost& host_;
  TProgramTextTarget& programs_;
  bool& keepOpen_;
  QMenu* editMenu_ = nullptr;
  QMenu* toolMenu_ = nullptr;
  QMenu* readyMenu_ = nullptr;    // "常用"
  QAction* putProgram_ = nullptr;  // "移入程序框(&T)"
};

}  // namespace hlxk
