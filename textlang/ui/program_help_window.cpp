/*
 * Shows the help of a text language as a topic tree beside formatted text, and can hand sample
 * programs over to an attached editor. Attaching an editor picks the language letter and builds
 * the tree from that letter's help; choosing a node, by hand or by name, then fills the text pane.
 * The node list and the tree items run in parallel, so one index serves both. Loading help, saving
 * changes, taking an example and running it go through callbacks, which are tested for being set
 * before use.
 */
#include "textlang/ui/program_help_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "foundation/text_helpers.h"
#include "foundation/program_switches.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

// The window has no system frame, so the blue title row with its X button stands in for one.
// Escape is caught through event filters on the tree and the text, since the focused child
// receives the key first.
Tdlg_program_help::Tdlg_program_help(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Tdlg_program_help"));
  resize(637, 596);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* title = new QWidget(this);
  title->setStyleSheet(QStringLiteral("background:#0000c0;color:white"));
  auto* titleRow = new QHBoxLayout(title);
  titleRow->setContentsMargins(4, 2, 2, 2);
  Panel1 = new QLabel(Q("帮助"_gbk), title);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  titleRow->addWidget(Panel1, 1);
  SB_Exit = new QToolButton(title);
  SB_Exit->setObjectName(QStringLiteral("SB_Exit"));
  SB_Exit->setText(QStringLiteral("X"));
  titleRow->addWidget(SB_Exit);
  layout->addWidget(title);
  connect(SB_Exit, &QToolButton::clicked, this, &QWidget::close);

  auto* splitter = new QSplitter(this);
  TreeView1 = new QTreeWidget(splitter);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  TreeView1->installEventFilter(this);
  QFont f = TreeView1->font();
  f.setPixelSize(16);
  TreeView1->setFont(f);
  auto* body = new QWidget(splitter);
  auto* bodyRow = new QHBoxLayout(body);
  bodyRow->setContentsMargins(0, 0, 0, 0);
  Memo1 = new QTextEdit(body);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFont(f);
  Memo1->installEventFilter(this);
  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  bodyRow->addWidget(Memo1, 1);
  PnRun = new QWidget(body);
  PnRun->setObjectName(QStringLiteral("PnRun"));
  PnRun->setFixedWidth(26);
  auto* runCol = new QVBoxLayout(PnRun);
  runCol->setContentsMargins(0, 0, 0, 0);
  SB_Play = new QToolButton(PnRun);
  SB_Play->setObjectName(QStringLiteral("SB_Play"));
  SB_Play->setText(Q("运行"_gbk));
  SB_Play->setToolTip(Q("运行"_gbk));
  runCol->addWidget(SB_Play);
  runCol->addStretch(1);
  bodyRow->addWidget(PnRun);
  // Stays hidden until a node under the sample programs is selected; NodeSelected switches it.
  PnRun->hide();
  splitter->setStretchFactor(1, 3);
  layout->addWidget(splitter, 1);
  connect(SB_Play, &QToolButton::clicked, this, [this] { CopyAllToEditor(true); });
  connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { NodeSelected(); });

  PopupMenu1 = new QMenu(this);
  QAction* reload = PopupMenu1->addAction(Q("刷新(&R)"_gbk));
  reload->setObjectName(QStringLiteral("R1"));
  connect(reload, &QAction::triggered, this, [this] { R1Click(); });
  TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TreeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // The reload menu opens only while the debug switch is on, tested at each right click.
    if (DebugOn) PopupMenu1->popup(TreeView1->mapToGlobal(p));
  });

  PopupMenu2 = new QMenu(this);
  QAction* copyTo = PopupMenu2->addAction(Q("复制到程序编辑器(&P)"_gbk));
  copyTo->setObjectName(QStringLiteral("I_CopyTo"));
  QAction* copyAll = PopupMenu2->addAction(Q("全部复制到程序编辑器(&E)"_gbk));
  copyAll->setObjectName(QStringLiteral("I_CopyToAll"));
  QAction* copy = PopupMenu2->addAction(Q("复制(&C)"_gbk));
  QAction* all = PopupMenu2->addAction(Q("全选(&A)"_gbk));
  connect(copyTo, &QAction::triggered, this, [this] { CopySelectionToEditor(); });
  connect(copyAll, &QAction::triggered, this, [this] { CopyAllToEditor(false); });
  connect(copy, &QAction::triggered, Memo1, &QTextEdit::copy);
  connect(all, &QAction::triggered, Memo1, &QTextEdit::selectAll);
  connect(Memo1, &QWidget::customContextMenuRequested, this, [this, copyTo, copyAll, copy](const QPoint& p) {
    // What copies the chosen text is greyed while none is chosen.
    for (QAction* a : {copyTo, copy}) a->setEnabled(Memo1->textCursor().hasSelection());
    // The visible run column doubles as the sign that the pane shows a sample program, so copying
    // everything is offered only then.
    copyAll->setEnabled(PnRun->isVisible());
    PopupMenu2->popup(Memo1->mapToGlobal(p));
  });
}

// An unset or failed reload leaves tree and text as they were. The tree of letter "p" is kept even
// after a successful reload.
void Tdlg_program_help::R1Click() {
  if (!ReloadCHelp || !ReloadCHelp()) return;
  if (letter_ != "p") {
    BuildTree();
    Memo1->clear();
  }
}

// The editor is replaced even when the letter stays the same; the tree, selection and text are
// then kept. A new letter must be stored before BuildTree, which reads it.
void Tdlg_program_help::Attach(std::string_view letter, QTextEdit* memo) {
  memo_ = memo;
  if (letter == letter_) return;
  letter_ = AnsiString(letter);
  BuildTree();
  Memo1->clear();
}

void Tdlg_program_help::BuildTree() {
  // Clearing the tree can change the current item, and NodeSelected must not run while items_ and
  // nodes_ are out of step.
  TreeView1->blockSignals(true);
  TreeView1->clear();
  items_.clear();
  nodes_ = HelpOf ? BuildHelpTree(HelpOf(letter_).TreeLines()) : std::vector<THelpNode>{};
  for (const THelpNode& n : nodes_) {
    // A parent must come before its children in nodes_: with parents -1, 0, 1 the second item
    // hangs under items_[0] and the third under items_[1].
    auto* item = n.parent < 0 ? new QTreeWidgetItem(TreeView1)
                              : new QTreeWidgetItem(items_[static_cast<size_t>(n.parent)]);
    item->setText(0, Q(n.text));
    items_.push_back(item);
  }
  TreeView1->expandAll();
  TreeView1->blockSignals(false);
}

bool Tdlg_program_help::SelectItem(std::string_view name) {
  // Remembered even when no node matches, for the comparison in OpenFromEditor.
  lastTopic_ = AnsiString(name);
  const int i = FindHelpNode(nodes_, name);
  if (i < 0) return false;
  TreeView1->setCurrentItem(items_[static_cast<size_t>(i)]);
  // Setting the item that is already current sends no signal, so the text is filled here
  // explicitly.
  NodeSelected();
  return true;
}

// Asking again for the last topic while the window is visible closes it. The fallback is tried
// only at the first opening; later an unknown word leaves the present topic showing.
void Tdlg_program_help::OpenFromEditor(const AnsiString& word, const AnsiString& fallback) {
  if (isVisible() && !word.empty() && word == lastTopic_) {
    close();
    return;
  }
  if (!SelectItem(word) && !shownOnce_) SelectItem(fallback);
  shownOnce_ = true;
  show();
  raise();
}

void Tdlg_program_help::NodeSelected() {
  QTreeWidgetItem* current = TreeView1->currentItem();
  const auto it = std::find(items_.begin(), items_.end(), current);
  // Also covers an empty selection, as a null item is never in items_.
  if (it == items_.end() || !HelpOf) return;
  const int i = static_cast<int>(it - items_.begin());
  const THelpText& help = HelpOf(letter_);
  const AnsiString path = HelpNodePath(nodes_, i);
  AnsiString body = help.Item(nodes_[static_cast<size_t>(i)].text);
  // The node's own text is the first key; the full path is tried only when that gives nothing but
  // blanks. If both are blank, the previous text stays.
  if (TrimView(body).empty()) body = help.Item(path);
  if (!TrimView(body).empty()) ShowHelpText(body);
  PnRun->setVisible(SplitBefore("-", path) == "程序示例"_gbk);
}

void Tdlg_program_help::ShowHelpText(const AnsiString& body) {
  Memo1->clear();
  QTextCursor c = Memo1->textCursor();
  for (const THelpRun& run : ParseHelpBody(body)) {
    QTextCharFormat f;
    f.setFontPointSize(run.size);
    // Colours keep red in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    f.setForeground(QColor(run.colour & 0xFF, (run.colour >> 8) & 0xFF, (run.colour >> 16) & 0xFF));
    f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(run.italic);
    f.setFontUnderline(run.underline);
    QString text = Q(run.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    c.insertText(text, f);
  }
  // Inserting leaves the view's cursor behind the text, so it goes back to show the topic from its
  // top.
  Memo1->moveCursor(QTextCursor::Start);
}

void Tdlg_program_help::CopySelectionToEditor() {
  if (memo_) memo_->textCursor().insertText(Memo1->textCursor().selectedText());
}

// Cancelling the save question stops everything before the editor is touched. The example is
// handed over before the run starts, so the order of these steps matters.
void Tdlg_program_help::CopyAllToEditor(bool run) {
  if (!memo_) return;
  if (AskSaveChanges && AskSaveChanges() == platform::kIdCancel) return;
  if (TakeExample) TakeExample(platform::QStringToGbk(Memo1->toPlainText()));
  if (run && RunProgram) RunProgram();
}

bool Tdlg_program_help::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == TreeView1 || watched == Memo1) && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    close();
    // Returning true keeps the key from also reaching the tree or text.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace hlxk
