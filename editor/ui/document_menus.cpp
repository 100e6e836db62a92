#include "editor/ui/document_menus.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>

#include "editor/main_window_model.h"
#include "editor/ui/menu_bar_menu.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/dialog_buttons.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The window shows the document as a command left it.
void ShowDocument(QMainWindow*, TForm1& form) {
  form.ShowLoadedDocument();
  form.View().CaptionChanged(form.Caption);
}

}  // namespace

int ChooseFromListDialog(QWidget* parent, const AnsiString& caption,
                         const std::vector<AnsiString>& items, int selected) {
  if (items.empty()) return -1;
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("Tdlg_com_list"));
  dialog.setWindowTitle(Q(caption));
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QListWidget(&dialog);
  for (const AnsiString& item : items) list->addItem(Q(item));
  list->setCurrentRow(std::clamp(selected, 0, static_cast<int>(items.size()) - 1));
  layout->addWidget(list);
  auto* buttons = OkCancelButtons(dialog);
  layout->addWidget(buttons);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  if (dialog.exec() != QDialog::Accepted) return -1;
  return list->currentRow();
}

void InstallDocumentMenus(QMainWindow& window, TForm1& form, QMenu* file_menu) {
  QMainWindow* w = &window;
  const auto shown = [w, &form](std::function<void()> command) {
    return [w, &form, command] {
      command();
      ShowDocument(w, form);
    };
  };
  file_menu->addAction(Q("语音对白-文字合成语音(&T)"_gbk), w, shown([&form] { form.T4Click(); }));
  file_menu->addAction(Q("语音对白-语音文件(&V)"_gbk), w, shown([&form] { form.V7Click(); }));
  file_menu->addSeparator();
  file_menu->addAction(Q("故障时紧急保存(&Z)"_gbk), w, [&form] { form.N_UrgertClick(); });
  file_menu->addAction(Q("上次文件修复(&K)"_gbk), w, [&form] { form.Z2Click(); });
  // Backups and the document's folder belong to a saved document.
  const auto titled = [&form] { return !form.Doc.DocFileName.empty(); };
  EnableWhileOpen(file_menu,
                  file_menu->addAction(Q("寻找自动备份文件(&O)"_gbk), w, shown([&form] { form.O4Click(); })), titled);
  EnableWhileOpen(file_menu, file_menu->addAction(Q("打开文件夹"_gbk), w, [&form] { form.N255Click(); }), titled);
  file_menu->addAction(Q("项目(&P)"_gbk), w, [&form] { form.M_ProjectClick(); });

  // The file tool buttons; each button's hint is its command key.
  auto* tools = new QToolBar(w);
  tools->setObjectName(QStringLiteral("FileToolBar"));
  tools->setMovable(false);
  tools->setFloatable(false);
  tools->toggleViewAction()->setVisible(false);
  const auto button = [tools](const char* name, const AnsiString& caption, const AnsiString& hint,
                              const std::function<void()>& command) {
    QAction* a = tools->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(Q(hint));
    QObject::connect(a, &QAction::triggered, tools, command);
  };
  button("SB_New", "新建"_gbk, "新建文件"_gbk, shown([&form] { form.SB_NewClick(); }));
  button("New_Page", "续页"_gbk, "新建文件-续当前页"_gbk, shown([&form] { form.New_PageClick(); }));
  button("M_Open", "打开"_gbk, "打开文件"_gbk, shown([&form] { form.Doc.OpenCommand(); }));
  button("M_Save", "保存"_gbk, "保存文件"_gbk, shown([&form] { form.Doc.SaveCommand(); }));
  w->addToolBar(Qt::TopToolBarArea, tools);

  // Undo and redo work from anywhere in the window; they join the edit menu
  // once the window has made it.
  QAction* undo = new QAction(Q("撤消"_gbk), w);
  undo->setObjectName(QStringLiteral("Undo"));
  undo->setToolTip(Q("撤消一步操作"_gbk));
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QObject::connect(undo, &QAction::triggered, w, shown([&form] { form.UndoExecute(); }));
  QAction* redo = new QAction(Q("还原"_gbk), w);
  redo->setObjectName(QStringLiteral("ReUnDo"));
  redo->setToolTip(Q("还原一步操作"_gbk));
  // The program's own Ctrl+Alt+Z first, then the platform's redo keys
  // (Ctrl+Y, Ctrl+Shift+Z).
  QList<QKeySequence> redo_keys{QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z)};
  for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Redo))
    if (!redo_keys.contains(keys)) redo_keys.append(keys);
  redo->setShortcuts(redo_keys);
  QObject::connect(redo, &QAction::triggered, w, shown([&form] { form.ReUnDoExecute(); }));
  w->addAction(undo);
  w->addAction(redo);
  QMetaObject::invokeMethod(
      w,
      [w, undo, redo, &form] {
        const QString edit_title = Q("编辑(&E)"_gbk);
        for (QMenu* menu : w->findChildren<QMenu*>()) {
          if (menu->title() != edit_title) continue;
          QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
          menu->insertAction(first, undo);
          menu->insertAction(first, redo);
          if (first != nullptr) menu->insertSeparator(first);
          // The open menu shows whether there is anything to undo or redo;
          // the keys stay active (with nothing to undo they do nothing).
          EnableWhileOpen(menu, undo, [&form] { return form.CanUndo(); });
          EnableWhileOpen(menu, redo, [&form] { return form.CanRedo(); });
          break;
        }
      },
      Qt::QueuedConnection);
}

}  // namespace hlxk
