// The text-language editor windows: keys, completion, side lists, menus,
// templates and hints.
#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QToolButton>

#include "foundation/packed_file.h"
#include "foundation/script_text.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "platform/ui/menu_item_enable.h"
#include "runtime/runtime_object.h"
#include "textlang/c_interpreter.h"
#include "textlang/py_interpreter.h"
#include "foundation/file_helpers.h"
#include "platform/file_io.h"
#include "textlang/text_editor_host.h"
#include "textlang/ui/c_syntax_highlighter.h"
#include "textlang/ui/program_editor_window.h"
#include "textlang/ui/program_help_window.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Indexed like SideLists: 0 function names, 1 system materials, 2 decorations. BuildSideLists
// fixes the list widths from it, and ShowSideList reads that width back when it places a list.
constexpr int kSideListWidths[3] = {120, 60, 60};
constexpr int kSideListRow = 24;

// A row of a side name list: "name=value"; "--" as value makes a heading.
class TNameListDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The text is cut at its first "=": a row "abc=xk_d" shows "abc" and keeps "xk_d" out of sight
  // for SideListDoubleClick. A row without "=", such as a decoration, is shown whole.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString entry = index.data().toString();
    const qsizetype eq = entry.indexOf('=');
    const QString name = eq < 0 ? entry : entry.left(eq);
    const QString value = eq < 0 ? QString() : entry.mid(eq + 1).trimmed();
    p->save();
    p->fillRect(option.rect, option.palette.base());
    if (value == QStringLiteral("--")) {
      p->fillRect(option.rect, QColor(255, 160, 160));
      p->setPen(Qt::blue);
      p->drawText(option.rect, Qt::AlignCenter, name.trimmed());
    } else {
      const bool selected = option.state & QStyle::State_Selected;
      if (selected) p->fillRect(option.rect, option.palette.highlight());
      const bool blue = name == Q("点缀素材"_gbk) || name == Q("调出系统素材"_gbk) ||
                        name == Q("调出多幅系统素材"_gbk);
      // Selection wins over the blue names, since their blue would be hard to read on the
      // highlight.
      p->setPen(selected ? Qt::white : blue ? Qt::blue : Qt::black);
      p->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
    }
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {60, kSideListRow};
  }
};

QString EntryText(const AnsiString& gbk) { return Q(gbk); }

}  // namespace

// --- Menus -------------------------------------------------------------------------------

void TProgramEditorWindow::BuildMenus() {
  // SpeedButton4, SpeedButton5 and Panel1 are connected to here without a test, so the button row
  // has to be built before the menus.
  const bool c = CLike();
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // Makes one menu entry. With a key it is also added to the window itself under
  // WidgetWithChildrenShortcut, so that the key works while the menu is closed and the focus is in
  // the window or one of its children. The object name matters too: the aboutToShow handler below
  // finds its entries by it.
  const auto item = [&](QMenu* menu, const char* name, const AnsiString& caption,
                        std::function<void()> action, const QKeySequence& keys = {}) {
    QAction* a = menu->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty()) {
      a->setShortcut(keys);
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      addAction(a);
    }
    connect(a, &QAction::triggered, this, std::move(action));
    return a;
  };
  item(PopupMenu1, "I_Undo", "撤消(&Z)"_gbk, [this] { Memo1->undo(); });
  item(PopupMenu1, "I_Cut", "剪切(&X)"_gbk, [this] {
    Memo1->cut();
    ScheduleColouring();
  });
  item(PopupMenu1, "I_Copy", "复制(&C)"_gbk, [this] { Memo1->copy(); });
  item(PopupMenu1, "I_Paste", "粘贴(&P)"_gbk, [this] {
    Memo1->paste();
    ScheduleColouring();
  });
  QAction* selectAll = item(PopupMenu1, "A1", "全选(&A)"_gbk, [this] { Memo1->selectAll(); });
  EnableWhileOpen(PopupMenu1, selectAll, [this] { return !Memo1->document()->isEmpty(); });
  QMenu* n1 = PopupMenu1->addMenu(Q("辅助输入"_gbk));
  n1->setObjectName(QStringLiteral("N1"));
  for (const char* t : {"if", "for", "while", "do", "switch"}) {
    // The Python-like window gets if, for and while; "do" and "switch" are offered in the C-like
    // one alone.
    if (!c && (std::string_view(t) == "do" || std::string_view(t) == "switch")) continue;
    item(n1, (std::string(t) + "1").c_str(), t, [this, t] { InsertStatementTemplate(t); });
  }
  if (c) {
    item(PopupMenu1, "L1", "函数列表(&L)"_gbk, [this] {
      int column = 0;
      const AnsiString line = CaretLine(&column);
      const AnsiString word = IdentifierBefore(line, column);
      // When nothing matches the word before the caret, the empty word is asked for instead,
      // because ShowCompletionFor hides the panel for an empty result. That call also clears
      // completionMovedTo_, so the flag has to be set after it, not before.
      ShowCompletionFor(FilterCompletion(Completion, word).Empty() ? AnsiString() : word, true);
      // The list takes the keys with its first entry chosen.
      completionMovedTo_ = true;
      ListBox1->setFocus();
    }, QKeySequence(Qt::Key_F1));
  }
  item(PopupMenu1, "R1", "运行(&R)"_gbk, [this] { SB_PlayClick(); }, QKeySequence(Qt::Key_F2));
  if (c) {
    QAction* align = item(PopupMenu1, "N2", "注释对齐(&M)"_gbk, [this] { AlignComments(); }, QKeySequence(Qt::Key_F3));
    // The entry's condition is the same test AlignComments makes: at least one line that
    // AlignComment would change.
    EnableWhileOpen(PopupMenu1, align, [this] {
      const TStringList lines = MemoLines();
      return std::any_of(lines.begin(), lines.end(), [](const AnsiString& l) { return AlignComment(l) != l; });
    });
  }
  // The settings file is written only with a text to keep.
  QAction* keep = item(PopupMenu1, "T1", "临时保存(&T)"_gbk, [this] {
    SaveSettings();
    if (!Memo1->document()->isEmpty()) platform::Ui().ShowStatusHint("已临时保存"_gbk);
  }, QKeySequence(Qt::Key_F4));
  EnableWhileOpen(PopupMenu1, keep, [this] { return !Memo1->document()->isEmpty(); });
  item(PopupMenu1, "I_SC_List", "系统素材列表(&G)"_gbk, [this] { ShowSideList(1, 0); });
  item(PopupMenu1, "N5", "点缀素材列表(&H)"_gbk, [this] { ShowSideList(2, 0); });
  QMenu* voices = PopupMenu1->addMenu(Q("语音选择函数(&V)"_gbk));
  voices->setObjectName(QStringLiteral("V_select"));
  // The voices are looked up when the submenu opens, not when the window is built. A filled
  // submenu is kept; one that is still empty asks again the next time it opens.
  connect(voices, &QMenu::aboutToShow, this, [this, voices] {
    if (!voices->isEmpty()) return;
    TStringList list;
    ListTtsVoices(list);
    for (const AnsiString& voice : list) {
      QAction* a = voices->addAction(MenuItemText(voice));
      connect(a, &QAction::triggered, this, [this, voice] { InsertAtCaret(VoiceCallLines(voice), false); });
    }
  });
  QMenu* n3 = PopupMenu1->addMenu(Q("辅助写事件函数"_gbk));
  n3->setObjectName(QStringLiteral("N3"));
  for (const char* e : {"onmousedown", "onmousemove", "onmouseup", "onkey", "onclick", "ondblclick"})
    item(n3, (std::string(e) + "1").c_str(), e, [this, e] { InsertEventTemplate(e); });
  item(PopupMenu1, "I_OpenDir", "打开文件所在文件夹(&F)"_gbk, [this] { OpenFileFolder(); });
  if (c) {
    QAction* refresh = item(PopupMenu1, "R2", "刷新(&B)"_gbk, [this] { R2Click(); });
    // Something to refresh: the error marks of a run (the colours follow
    // the text by themselves).
    EnableWhileOpen(PopupMenu1, refresh, [this] { return highlighter_ && highlighter_->HasMarks(); });
    QAction* kc = item(PopupMenu1, "Key_Color", "关键字着色(&O)"_gbk, [] {});
    kc->setCheckable(true);
    // Set before toggled is connected, so giving the entry its starting state does not run
    // SetKeyColour.
    kc->setChecked(KeyColour);
    connect(kc, &QAction::toggled, this, [this](bool on) { SetKeyColour(on); });
  }
  QAction* debug = item(PopupMenu1, "I_debug", "调试状态(&D)"_gbk, [] {});
  debug->setCheckable(true);
  connect(debug, &QAction::toggled, this, [this](bool on) { Run.Debugging = on; });
  item(PopupMenu1, "I1", "调试信息(&I)"_gbk, [this] {
    // Replaces what the message memo shows with the runtime's dump; nothing is appended.
    Memo2->setPlainText(Q(Run.Runtime().DumpRuntimeState()));
  });
  // Checked, the runs are never asked whether a long loop is endless.
  QAction* loopCheck = item(PopupMenu1, c ? "i_loop_chk" : "I_Loop_Chk", "去掉死循环检测(&L)"_gbk, [] {});
  loopCheck->setCheckable(true);
  // The entry is worded as switching the check off, so its state is inverted: checked gives
  // LoopCheck false.
  connect(loopCheck, &QAction::toggled, this, [this](bool off) { Run.LoopCheck = !off; });
  // These states depend on the text, the selection, the clipboard and the file name, so they are
  // worked out anew at each opening. Undo and the folder entry are hidden when they have nothing
  // to act on; cut, copy and paste are greyed. The entries are found by object name, so a name
  // changed above must be changed here as well.
  connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
    const bool selection = Memo1->textCursor().hasSelection();
    for (QAction* a : PopupMenu1->actions()) {
      if (a->objectName() == QStringLiteral("I_Undo")) a->setVisible(Memo1->document()->isUndoAvailable());
      if (a->objectName() == QStringLiteral("I_Cut") || a->objectName() == QStringLiteral("I_Copy"))
        a->setEnabled(selection);
      if (a->objectName() == QStringLiteral("I_OpenDir")) a->setVisible(!FileName.empty());
      if (a->objectName() == QStringLiteral("I_Paste"))
        a->setEnabled(!QApplication::clipboard()->text().isEmpty());
    }
  });

  LanguageMenu = new QMenu(this);
  LanguageMenu->setObjectName(QStringLiteral("LanguageMenu"));
  item(LanguageMenu, "G1", "图形化编程(&G)"_gbk, [this] { OpenLanguage("g"); });
  // The window's own language is greyed (HTML is a mode of the C-like one).
  EnableWhileOpen(LanguageMenu, item(LanguageMenu, "i_pro_C", "C语言(&C)"_gbk, [this] { OpenLanguage("c"); }),
                  [this] { return !CLike() || HtmlMode; });
  EnableWhileOpen(LanguageMenu, item(LanguageMenu, "i_pro_P", "Python语言(&P)"_gbk, [this] { OpenLanguage("p"); }),
                  [this] { return CLike(); });
  item(LanguageMenu, "I_Pro_Htm", "网页Html与Javascript(&J)"_gbk, [this] { OpenLanguage("j"); });
  connect(SpeedButton5, &QToolButton::clicked, this,
          [this] { LanguageMenu->popup(QCursor::pos() + QPoint(2, 2)); });

  // The developer's menu on the button row (the file hlxk.dpr in the
  // program folder): to_pro_list writes the prepared statement lines to
  // the debug log; load takes the memo from pro.txt in the program work
  // folder.  (The developer's third item "test" did nothing and is not
  // offered.)
  TestMenu = new QMenu(this);
  TestMenu->setObjectName(QStringLiteral("TestMenu"));
  item(TestMenu, "toprolist1", "to_pro_list", [this] {
    TStringList lines;
    if (TPro_c* cl = Run.CLike()) cl->SplitCSource(MemoText(), lines);
    else if (TPro_p* py = Run.PyLike()) py->TokenizePySource(MemoText(), lines);
    for (const AnsiString& l : lines) DebugLogLine(l);
  });
  if (c) {
    item(TestMenu, "load1", "load", [this] {
      const AnsiString file = platform::JoinPath(TextEditorHost().ProTempDir(), "pro.txt");
      std::string text;
      if (platform::ReadWholeFile(file, text))
        SetMemoLines(TStringList(text));
      else
        platform::Ui().ShowMessage("文件不存在:"_gbk + platform::DisplayPath(file), "提示"_gbk, platform::kMsgOk);
    });
  }
  Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
  // DebugOn is read at the right click, not when the menu is built, so the menu follows the
  // switch's current value.
  connect(Panel1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    if (DebugOn) TestMenu->popup(Panel1->mapToGlobal(p));
  });

  if (c) {
    // The example programs of the help text, built once, when the menu
    // first opens (the help text is loaded after the menus are made).
    DemoMenu = new QMenu(this);
    DemoMenu->setObjectName(QStringLiteral("DemoMenu"));
    connect(DemoMenu, &QMenu::aboutToShow, this, [this] {
      if (!DemoMenu->isEmpty()) return;
      for (const AnsiString& name : Help.ExampleNames()) {
        QAction* a = DemoMenu->addAction(MenuItemText(name));
        // The name is captured by value because the loop's reference is gone by the time the entry
        // is clicked. The program text itself is looked up in Help at that moment, by LoadExample.
        connect(a, &QAction::triggered, this, [this, name] { LoadExample(name); });
      }
    });
    connect(SpeedButton4, &QToolButton::clicked, this,
            [this] { DemoMenu->popup(QCursor::pos() + QPoint(2, 2)); });
  }
}

// Reached from the popup menu and from a click on a hint of kind 1. A program that has no file
// name yet has no folder to show, so nothing happens.
void TProgramEditorWindow::OpenFileFolder() {
  if (FileName.empty()) return;
  OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(platform::ExtractFileDir(FileName))));
}

void TProgramEditorWindow::LoadExample(const AnsiString& name) {
  // The question comes before anything is touched, so Cancel leaves the memo and its modified
  // state as they were.
  if (AskSaveChanges() == platform::kIdCancel) return;
  SetMemoLines(TStringList(GetHelpItem(name)));
  RecolourNow();
  // Last, after the text has been set and coloured, so that the loaded example counts as
  // unmodified and the next AskSaveChanges has nothing to ask.
  SetModified(false);
}

// --- Side lists --------------------------------------------------------------------------

void TProgramEditorWindow::BuildSideLists() {
  for (int i = 0; i < 3; ++i) {
    // The lists are children of the memo and float over its text, outside any layout; ShowSideList
    // gives them their place in the memo's coordinates.
    auto* list = new QListWidget(Memo1);
    list->setObjectName(QString::fromLatin1(i == 0 ? "FunList" : i == 1 ? "ScList" : "DzList"));
    list->setItemDelegate(new TNameListDelegate(list));
    list->setFrameShape(QFrame::NoFrame);
    list->setFixedWidth(kSideListWidths[i]);
    list->hide();
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, i, list](QListWidgetItem* it) { SideListDoubleClick(i, list->row(it)); });
    // The wheel scrolls a shown list smoothly: three lines a notch, one
    // line every 20 ms (Timer_FunList, Timer_sc_list, Timer_dz_List).
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(i == 0 ? "Timer_FunList" : i == 1 ? "Timer_sc_list" : "Timer_dz_List"));
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [this, i, list, timer] {
      // The sign of the pending count is the direction, and each tick brings it one nearer to
      // zero. Two notches down leave 6, which are worked off in six ticks, about 120 ms. At the
      // end of the list the scroll bar stays put, but the count still runs out and the timer
      // stops.
      int& pending = WheelPending[i];
      // Opposite notches can cancel out while the timer runs: 3 pending and one notch up make 0.
      // Without this test the step below would then be -1 and the count would move away from zero.
      if (pending == 0) {
        timer->stop();
        return;
      }
      const int step = pending > 0 ? 1 : -1;
      list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() + step);
      pending -= step;
      if (pending == 0) timer->stop();
    });
    WheelTimers[i] = timer;
    // Wheel events arrive at the viewport, not at the list widget, so the filter has to sit there.
    list->viewport()->installEventFilter(this);
    connect(list, &QListWidget::itemClicked, this, [this, i](QListWidgetItem* it) {
      // A click ends the scrolling at once. Lines still pending are left in WheelPending;
      // WheelOverSideList drops them at the next notch because the timer is no longer active.
      for (QTimer* t : WheelTimers) t->stop();
      if (i != 0) return;
      // The function name is the part after "=", not the caption the row shows. A name without a
      // help body leaves the message memo as it is.
      const AnsiString body = GetHelpItem(Trim(SplitAfter("=", platform::QStringToGbk(it->text()))));
      if (!body.empty()) Memo2->setPlainText(Q(body));
    });
    SideLists[i] = list;
  }
}

// ShowSideList hides the other two lists, so the first visible one is the one meant. The result
// tells eventFilter whether to swallow the wheel event; on false the memo scrolls as usual.
bool TProgramEditorWindow::WheelOverSideList(int notches) {
  for (int i = 0; i < 3; ++i) {
    if (!SideLists[i]->isVisible()) continue;
    if (!WheelTimers[i]->isActive()) WheelPending[i] = 0;
    // Notches add up while the timer runs: two down give 6, and one up straight after takes off 3
    // again.
    WheelPending[i] += 3 * notches;
    WheelTimers[i]->start();
    return true;
  }
  return false;
}

void TProgramEditorWindow::ShowSideList(int which, int kind) {
  QListWidget* list = SideLists[which];
  // A list is filled when it is shown while empty and is kept from then on. That is why clearing
  // the material list is enough to have it read again.
  if (list->count() == 0) {
    if (which == 0) {
      for (const AnsiString& e : Help.FunctionNames()) list->addItem(EntryText(e));
    } else if (which == 1) {
      // The index is made of "key=value" lines. Those whose key is ____HL_Block, in any letter
      // case, give a row with the value as its name; the others are passed over.
      const TStringList index(LoadResourceText("Material_sc"));
      for (const AnsiString& l : index)
        if (EqualsNoCase(Trim(SplitBefore("=", l)), "____HL_Block")) list->addItem(Q(SplitAfter("=", l)));
    } else {
      list->addItem(Q("光点"_gbk));
      list->addItem(Q("暗点"_gbk));
      for (const AnsiString& name : TXK::DecorationNames()) list->addItem(Q(name));
    }
  }
  // Kept for the double click, which hands it to NameListInsertion. The menu entries pass 0, while
  // the function list passes 1, 2 or 3 depending on the function chosen there. The function list
  // itself has no use for a kind and leaves the stored one alone.
  if (which != 0) InsertKind = kind;
  for (QListWidget* other : SideLists)
    if (other != list) other->hide();
  const QRect area = Memo1->viewport()->geometry();
  // The list stands 20 pixels in from the viewport's right edge and takes its full height. With a
  // viewport from 0 to 599 and the 120 wide function list, the left edge is 599 - 20 - 120 = 459.
  list->setGeometry(area.right() - 20 - list->width(), area.top(), list->width(), area.height());
  list->show();
  list->raise();
}

void TProgramEditorWindow::EmptyMaterialList() { SideLists[1]->clear(); }

// Rows of the material and decoration lists go into the text directly. A function row stands for a
// completion entry, which is either inserted as a call or, for the three loading functions, leads
// on to the list from which its name is picked.
void TProgramEditorWindow::SideListDoubleClick(int which, int row) {
  QListWidget* list = SideLists[which];
  if (row < 0 || row >= list->count()) return;
  const AnsiString entry = platform::QStringToGbk(list->item(row)->text());
  if (which != 0) {
    // The inserted text stays selected, so a second double click or typing replaces it.
    InsertAtCaret(NameListInsertion(Trim(SplitBefore("=", entry)), InsertKind), true);
    // The kind holds for one insertion; further double clicks in the still open list insert with
    // kind 0.
    InsertKind = 0;
    return;
  }
  const AnsiString function = Trim(SplitAfter("=", entry));
  if (function == "--") return;
  // The name must equal, letter case included, what an entry of the list in use has before its
  // "("; without a match nothing is inserted. The loop runs on after a match: a second matching
  // entry would replace the first one's text, which is still selected.
  for (const AnsiString& e : Completion) {
    if (Trim(SplitBefore("(", e)) != function) continue;
    if (function == "xk_d") {
      list->hide();
      ShowSideList(2, 3);
    } else if (function == "xk_load") {
      ShowSideList(1, 1);
    } else if (function == "xk_load_all") {
      ShowSideList(1, 2);
    } else {
      InsertAtCaret(e + "\r\n", true);
    }
  }
}

// --- Text aids ---------------------------------------------------------------------------

AnsiString TProgramEditorWindow::CaretLine(int* byteColumn) const {
  // The column is counted in GBK bytes because the text rules work on GBK strings. With the caret
  // after "中a" the position in the block is 2, but the column is 3. Callers that need just the
  // line may pass null.
  const QTextCursor c = Memo1->textCursor();
  const QString text = c.block().text();
  if (byteColumn)
    *byteColumn = static_cast<int>(platform::QStringToGbk(text.left(c.positionInBlock())).size());
  return platform::QStringToGbk(text);
}

// Text that is selected is replaced. With select the new text ends up selected, otherwise the
// caret stands behind it.
void TProgramEditorWindow::InsertAtCaret(const AnsiString& gbk, bool select) {
  QTextCursor c = Memo1->textCursor();
  const int start = c.selectionStart();
  QString text = Q(gbk);
  // A line break takes one position in the document. Left as CR LF, "ab\r\n" would count 4 where 3
  // positions are filled, and the selection below would reach one too far for every line.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  c.insertText(text);
  if (select) {
    c.setPosition(start);
    c.setPosition(start + static_cast<int>(text.size()), QTextCursor::KeepAnchor);
  }
  // textCursor() gives a copy, so the memo's own caret and selection change only when the cursor
  // is handed back.
  Memo1->setTextCursor(c);
  ScheduleColouring();
}

// Runs at every mouse release in the text and does nothing unless the host holds a material. The
// material is dropped after its line is inserted; otherwise the next release would insert it
// again. The pointer goes back to the text shape that the mouse move handler had changed.
void TProgramEditorWindow::PlaceHeldMaterial() {
  TTextEditorHost& host = TextEditorHost();
  AnsiString file, name;
  if (!host.HeldMaterial(file, name)) return;
  InsertAtCaret(MaterialCallLine(Language, file, name) + "\r\n", false);
  host.DropHeldMaterial();
  Memo1->viewport()->setCursor(Qt::IBeamCursor);
}

void TProgramEditorWindow::InsertStatementTemplate(const char* name) {
  InsertAtCaret(StatementTemplate(Language, name), false);
}

void TProgramEditorWindow::InsertEventTemplate(const char* name) {
  const TEventTemplate t = EventTemplate(Language, name);
  InsertAtCaret(t.registration, false);
  // The handler is written through a second cursor that is never handed to the memo, so the view
  // does not jump to it. C-like handlers go to the end of the program, Python-like ones to its
  // start, ahead of the registration line.
  QTextCursor c(Memo1->document());
  QString handler = Q(t.handler);
  handler.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (CLike()) {
    c.movePosition(QTextCursor::End);
  } else {
    c.movePosition(QTextCursor::Start);
  }
  c.insertText(handler);
  ScheduleColouring();
}

void TProgramEditorWindow::AlignComments() {
  TStringList lines = MemoLines();
  bool changed = false;
  for (AnsiString& l : lines) {
    const AnsiString aligned = AlignComment(l);
    changed |= aligned != l;
    l = aligned;
  }
  // With nothing to align the memo is not rewritten, so caret, undo steps and modified state stay
  // as they are.
  if (!changed) return;
  SetMemoLines(lines);
  RecolourNow();
}

// MemberType records which list Completion holds, with empty meaning the general one. An unchanged
// type returns early without touching Completion, so code that replaces either of the two has to
// keep them in step. The C-like window has no member lists and leaves Completion alone.
void TProgramEditorWindow::SelectCompletionSource(const AnsiString& identifier) {
  if (CLike()) return;
  const AnsiString type = ObjectTypeOf(ObjectPartOf(identifier), MemoLines());
  if (type == MemberType) return;
  MemberType = type;
  Completion = type.empty() ? CompletionEntries : Help.MemberEntries(type);
}

void TProgramEditorWindow::ShowCompletionFor(const AnsiString& identifier, bool requested) {
  SelectCompletionSource(identifier);
  const AnsiString prefix = CLike() ? identifier : MemberPartOf(identifier);
  const TStringList shown = FilterCompletion(Completion, prefix);
  // Marks the row changes made by clearing and filling as not the user's. It has to be reset on
  // both ways out, the empty result included.
  fillingList_ = true;
  ListBox1->clear();
  for (const AnsiString& e : shown) ListBox1->addItem(Q(e));
  // Counted in GBK bytes, as CompletionInsertion later expects it.
  PrefixLength = static_cast<int>(prefix.size());
  completionTyped_ = prefix;
  completionRequested_ = requested;
  completionMovedTo_ = false;
  if (ListBox1->count() == 0) {
    fillingList_ = false;
    PnFun->hide();
    return;
  }
  ListBox1->setCurrentRow(0);
  fillingList_ = false;
  // The panel may open right under a resting pointer. Starting the tracking afresh keeps that
  // pointer from choosing an entry until it has really moved.
  listTracking_ = false;
  PlaceFunctionList();
  PnFun->show();
  PnFun->raise();
}

void TProgramEditorWindow::UpdateCompletion(bool requested) {
  int column = 0;
  const AnsiString line = CaretLine(&column);
  const AnsiString word = IdentifierBefore(line, column);
  // Must come before memberList is worked out, since it sets the MemberType tested there.
  SelectCompletionSource(word);
  const AnsiString typed = CLike() ? word : MemberPartOf(word);
  const bool memberList = !CLike() && !ObjectPartOf(word).empty() && !MemberType.empty();
  const bool shown = PnFun->isVisible();
  // A list the user asked for stays a requested one while it is open, so typing on after
  // Ctrl+Space does not fall back to the stricter rule for lists that open by themselves. Once the
  // panel is hidden, the request is over.
  requested = requested || (shown && completionRequested_);
  if (!CompletionOpens(typed, requested, shown, memberList)) {
    PnFun->hide();
    return;
  }
  ShowCompletionFor(word, requested);
}

// Gathers what the list shows and how it came up, and leaves the decision to CompletionAccepts. It
// changes nothing; without a current row the entry passed is empty.
bool TProgramEditorWindow::CompletionTakes(TCompletionKey key) const {
  const QListWidgetItem* it = ListBox1->currentItem();
  TCompletionChoice choice;
  choice.typed = completionTyped_;
  choice.entry = it ? platform::QStringToGbk(it->text()) : AnsiString();
  choice.movedTo = completionMovedTo_;
  choice.requested = completionRequested_;
  return PnFun->isVisible() && CompletionAccepts(key, choice);
}

void TProgramEditorWindow::PlaceFunctionList() {
  const QRect caret = Memo1->cursorRect();
  int left = caret.left();
  // Near the right edge the panel is pushed left until it fits: with a memo 400 wide, a panel of
  // 150 and the caret at 300, it opens at 250. A panel wider than the memo starts at 0.
  if (left + PnFun->width() > Memo1->width()) left = std::max(0, Memo1->width() - PnFun->width());
  PnFun->move(left, caret.bottom() + 4);
}

// What was typed before the caret stays in place; PrefixLength tells CompletionInsertion how much
// of the entry that covers. The text after the caret is passed too, so that part of it can be
// replaced.
void TProgramEditorWindow::InsertCompletion() {
  QListWidgetItem* it = ListBox1->currentItem();
  if (!it) return;
  QTextCursor c = Memo1->textCursor();
  const QString rest = c.block().text().mid(c.positionInBlock());
  const TCompletionInsert in =
      CompletionInsertion(platform::QStringToGbk(it->text()), PrefixLength, platform::QStringToGbk(rest));
  if (in.replaceAfterCaret > 0) {
    // replaceAfterCaret counts GBK bytes while the cursor moves by QString characters, so the
    // bytes are converted back and measured. Two bytes that hold one Chinese character move the
    // cursor by 1.
    const QString restQ = Q(platform::QStringToGbk(rest).substr(0, in.replaceAfterCaret));
    c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, static_cast<int>(restQ.size()));
  }
  c.insertText(Q(in.text));
  Memo1->setTextCursor(c);
  // The focus may be in the list, when Down or F1 led there, and has to return before typing can
  // go on.
  Memo1->setFocus();
  PnFun->hide();
  ScheduleColouring();
}

void TProgramEditorWindow::ShowHint(const AnsiString& text, int kind) {
  PnHint->setText(Q(text));
  PnHint->setStyleSheet(kind == 1 ? QStringLiteral("background:#ffffe0;color:blue;padding:3px")
                                  : QStringLiteral("background:#ffffe0;color:black;padding:3px"));
  // The hand pointer is more than decoration: eventFilter recognises a clickable hint, one of kind
  // 1, by this shape.
  PnHint->setCursor(kind == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  PnHint->adjustSize();
  PnHint->resize(PnHint->fontMetrics().horizontalAdvance(PnHint->text()) + 20, PnHint->height());
  const QRect memo = Splitter1->geometry();
  // Centred over the memos and resting on the lower edge of the program memo. With a memo area 500
  // wide starting at 0 and a hint of 100, the left edge is 200.
  PnHint->move(memo.left() + (memo.width() - PnHint->width()) / 2,
               memo.top() + Memo1->height() - PnHint->height());
  PnHint->show();
  PnHint->raise();
  // Starting a running timer begins its time again, so a hint that replaces another is shown for
  // the full period.
  Timer_Hint->start();
}

void TProgramEditorWindow::SpeedButton2Click() {
  if (!Owner) return;
  Tdlg_program_help& help = Owner->HelpWindow();
  help.Attach(CLike() ? "c" : "p", Memo1);
  int column = 0;
  const AnsiString line = CaretLine(&column);
  help.OpenFromEditor(WordAround(line, column), CLike() ? "认识C语言"_gbk : "认识Python语言"_gbk);
}

// --- Keys --------------------------------------------------------------------------------

bool TProgramEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // Events that arrive while the window is still being built.
  if (!ListBox1 || !PopupMenu1) return QWidget::eventFilter(watched, event);
  // Esc in the message memo or in the focus box asks a waiting program to
  // stop.
  if ((watched == Memo2 || watched == Edit1) && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    Run.RunContext().StopRequested = true;
  // HandleKeyDown's result decides whether the memo still sees the key: true swallows it. A
  // release is always passed on, whatever HandleKeyUp did with it.
  if (watched == Memo1 && event->type() == QEvent::KeyPress)
    return HandleKeyDown(static_cast<QKeyEvent*>(event));
  if (watched == Memo1 && event->type() == QEvent::KeyRelease) {
    HandleKeyUp(static_cast<QKeyEvent*>(event));
    return false;
  }
  // The press is not swallowed, so the same click that closes the lists also sets the caret.
  if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonPress) {
    for (QListWidget* l : SideLists) l->hide();
    PnFun->hide();
  }
  if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonRelease) PlaceHeldMaterial();
  if (event->type() == QEvent::Wheel &&
      (watched == Memo1->viewport() || watched == SideLists[0]->viewport() || watched == SideLists[1]->viewport() ||
       watched == SideLists[2]->viewport())) {
    // Down the wheel (a negative angle) scrolls down.
    const int notches = -static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
    // A notch is 120 units of angle: -240 gives 2, down. Smaller steps, as touchpads send them,
    // divide to 0 and fall through to the ordinary scrolling, as does a notch while no side list
    // is shown.
    if (notches != 0 && WheelOverSideList(notches)) return true;
  }
  if (watched == Memo1->viewport() && event->type() == QEvent::MouseMove) {
    AnsiString file, name;
    Memo1->viewport()->setCursor(TextEditorHost().HeldMaterial(file, name) ? Qt::DragCopyCursor : Qt::IBeamCursor);
    const auto* m = static_cast<QMouseEvent*>(event);
    // The last 40 pixels at the right edge call up the function list: in a viewport 600 wide, any
    // position beyond 560. ShowSideList then hides another side list that is open.
    if (m->position().x() > Memo1->viewport()->width() - 40 && !SideLists[0]->isVisible())
      ShowSideList(0, 0);
  }
  if (watched == ListBox1->viewport() && event->type() == QEvent::MouseMove) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    // The first move just notes where the pointer is. Entries follow the pointer while it is more
    // than 10 pixels away from that point, across or down.
    if (!listTracking_) {
      listTracking_ = true;
      listMouseStart_ = at;
    } else if (std::abs(at.x() - listMouseStart_.x()) > 10 || std::abs(at.y() - listMouseStart_.y()) > 10) {
      if (QListWidgetItem* it = ListBox1->itemAt(at)) {
        ListBox1->setCurrentItem(it);
        const AnsiString body = GetHelpItem(Trim(SplitBefore("(", platform::QStringToGbk(it->text()))));
        if (!body.empty()) Memo2->setPlainText(Q(body));
      }
    }
  }
  if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // Esc here closes the list and nothing more; unlike Esc in the memos, it does not ask the
    // program to stop.
    if (k->key() == Qt::Key_Escape) {
      PnFun->hide();
      Memo1->setFocus();
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab) {
      if (CompletionTakes(k->key() == Qt::Key_Tab ? TCompletionKey::Tab : TCompletionKey::Enter)) {
        // The Enter that chose arrives at the memo as it is let go: no
        // indent for it.
        ListKeyFlag = k->key() != Qt::Key_Tab;
        InsertCompletion();
      } else {
        PnFun->hide();
        Memo1->setFocus();
      }
      return true;
    }
    // Typing goes on in the memo: the list never swallows a character.
    const bool typing = (!k->text().isEmpty() && k->text()[0].isPrint()) || k->key() == Qt::Key_Backspace ||
                        k->key() == Qt::Key_Delete;
    // Sent to the memo, the key passes through this filter again and meets HandleKeyDown as if
    // typed there. Keys held with Ctrl or Alt are left to the list.
    if (typing && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      Memo1->setFocus();
      QCoreApplication::sendEvent(Memo1, k);
      return true;
    }
  }
  if (watched == PnHint && event->type() == QEvent::MouseButtonPress &&
      PnHint->cursor().shape() == Qt::PointingHandCursor)
    OpenFileFolder();
  if (watched == PnCaption && event->type() == QEvent::MouseButtonDblClick) {
    (Maximised ? SB_Win : SB_Max)->click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool TProgramEditorWindow::HandleKeyDown(QKeyEvent* e) {
  // HTML text gets none of the aids below: no completion, no indent, no scheduled colouring.
  if (HtmlMode) return false;
  if (PnLangual) PnLangual->hide();
  ScheduleColouring();
  // Keys that carry no text, such as the arrows, leave the flag as it is.
  if (!e->text().isEmpty()) (CLike() ? Run.RunContext().CLikeEventsActive : Run.RunContext().PyLikeEventsActive) = false;
  const bool listShown = PnFun->isVisible();
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Only an entry the user chose takes the place of the line break.
      if (listShown && CompletionTakes(TCompletionKey::Enter)) {
        InsertCompletion();
        ListKeyFlag = true;
        return true;
      }
      // The memo makes the line break itself; the indent follows in HandleKeyUp when the key is
      // let go.
      PnFun->hide();
      return false;
    case Qt::Key_Tab:
      if (listShown && CompletionTakes(TCompletionKey::Tab)) {
        InsertCompletion();
        return true;
      }
      return false;
    case Qt::Key_Space:
      // Ctrl+Space asks for the list, also before two letters are typed; a
      // blank ends the name and the list.
      if (!(e->modifiers() & Qt::ControlModifier)) {
        PnFun->hide();
        return false;
      }
      // Swallowed afterwards, so that Ctrl+Space puts no blank into the text.
      UpdateCompletion(true);
      return true;
    case Qt::Key_Escape:
      Run.RunContext().StopRequested = true;
      return false;
    case Qt::Key_Down: {
      if (!listShown) return false;
      // The first Down chooses the entry the list shows as current; the
      // next ones move on in the list, which has the keys from now on.
      const int row = ListBox1->currentRow();
      const int next = row < 0 ? 0 : completionMovedTo_ ? std::min(row + 1, ListBox1->count() - 1) : row;
      ListBox1->setFocus();
      ListBox1->setCurrentRow(next);
      completionMovedTo_ = true;
      return true;
    }
    case Qt::Key_Backspace: {
      QTextCursor c = Memo1->textCursor();
      // A selection is deleted in the usual way, and the first line has no line above to take an
      // indent from.
      if (c.hasSelection() || c.blockNumber() == 0) return false;
      const QString before = c.block().text().left(c.positionInBlock());
      // Indent handling is for a caret with nothing but blanks before it. At the very start of a
      // line Backspace keeps its normal effect of joining it to the line above.
      if (!before.trimmed().isEmpty() || before.isEmpty()) return false;
      const std::optional<AnsiString> blanks =
          BackspaceIndent(MemoLines(), c.blockNumber(), static_cast<int>(before.size()));
      if (!blanks) return false;
      // All the blanks before the caret are replaced by the shorter indent in one go. The key is
      // then swallowed, or the memo would delete one more character.
      c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
      c.insertText(Q(*blanks));
      Memo1->setTextCursor(c);
      return true;
    }
    default:
      return false;
  }
}

// Runs after the memo has taken the key, so the caret and the text are already the new ones. That
// is why the indent and the completion update are made here and not at the key press.
void TProgramEditorWindow::HandleKeyUp(QKeyEvent* e) {
  if (HtmlMode) return;
  ShowCaretPosition();
  const int key = e->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // The Enter that took a completion entry made no new line, so its release must not add an
    // indent. The flag covers that one release.
    if (ListKeyFlag) {
      ListKeyFlag = false;
      return;
    }
    QTextCursor c = Memo1->textCursor();
    // The new line starts with the blanks of the line above: after a line indented by four spaces
    // it gets four spaces.
    if (c.blockNumber() > 0) c.insertText(Q(LeadingBlanks(platform::QStringToGbk(c.block().previous().text()))));
    return;
  }
  if (key == Qt::Key_Escape) {
    PnFun->hide();
    return;
  }
  // Shortcuts (Ctrl+A, Ctrl+Space) and the modifier keys themselves leave
  // the list as it is.
  const Qt::KeyboardModifiers held = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (held || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
      key == Qt::Key_AltGr || key == Qt::Key_Space)
    return;
  // The Down that moved into the list.
  if (key == Qt::Key_Down && PnFun->isVisible()) return;
  // Letters typed without Shift keep the completion list going. Other keys that get this far,
  // digits and Shift with a letter among them, end at the hide below.
  const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z && !(e->modifiers() & Qt::ShiftModifier);
  const bool underscore = key == Qt::Key_Underscore;
  // A dot leads on to an object's members in the Python-like window; in the C-like one it closes
  // the list.
  const bool dot = !CLike() && key == Qt::Key_Period;
  if (letter || underscore || dot || key == Qt::Key_Backspace || key == Qt::Key_Delete) {
    UpdateCompletion(false);
    return;
  }
  PnFun->hide();
}

}  // namespace hlxk
