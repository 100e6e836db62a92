/*
 * Gives the tutorial editor its command menu, its drawing-tool menu and the matching buttons. Both
 * menus are built once in the constructor, and what depends on focus or content is settled when
 * the command menu opens. A ready command reads the three boxes, changes that copy and writes it
 * back, while the clipboard commands act on the focused box. Drawing tools ask the host for its
 * drawing at each click and do nothing without one. keepOpen_ is a flag owned by the caller,
 * raised whenever a menu or the picture dialog is about to appear.
 */
#include "tutorials/ui/teach_edit_commands.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

#include "editor/block_editor_services.h"
#include "editor/paper_drawing.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui_services.h"
#include "shapes/picture_loading.h"
#include "textlang/text_program_events.h"
#include "shapes/png_image.h"
#include "tutorials/teach_edit_voices.h"
#include "tutorials/ui/teach_edit_window.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString Gbk(const QString& text) { return platform::QStringToGbk(text); }

// Passed around as plain int. EditCommand and EditCommandOffered handle kClear in their default
// branch, so a command added here needs its own case in both.
enum TEditCommand { kCut, kCopy, kPaste, kSelectAll, kClear };

void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "教程编写提示"_gbk, platform::kMsgOk); }

}  // namespace

TTeachEditCommands::TTeachEditCommands(QWidget& editor, const TBoxes& boxes, TTeachEditHost& host,
                                       TProgramTextTarget& programs, bool& keepOpen)
    : QObject(&editor), editor_(editor), boxes_(boxes), host_(host), programs_(programs), keepOpen_(keepOpen) {
  // The editor is this object's QObject parent and deletes it. The menus come first because the
  // handlers connected below pop them up.
  BuildEditMenu();
  BuildToolMenu();
  // A double-click in the sentence line opens the command menu (in the
  // text box the editor decides: only a blank one opens it).
  boxes_.voice->installEventFilter(this);
  // The boxes and the panel around them share the command menu.
  for (QWidget* w : {boxes_.voice->parentWidget(), static_cast<QWidget*>(boxes_.voice),
                     static_cast<QWidget*>(boxes_.arrow), static_cast<QWidget*>(boxes_.text)}) {
    // The sentence line may have no parent widget.
    if (w == nullptr) continue;
    // Replaces each box's built-in context menu with a signal. Its point is local to w, hence the
    // mapping by w itself.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& at) { PopupEditMenu(w->mapToGlobal(at)); });
  }
}

// --- The command menu ----------------------------------------------------------------

void TTeachEditCommands::BuildEditMenu() {
  editMenu_ = new QMenu(&editor_);
  editMenu_->setObjectName(QStringLiteral("EditMenu"));
  readyMenu_ = editMenu_->addMenu(Q("常用"_gbk));
  readyMenu_->setObjectName(QStringLiteral("ReadySentences"));
  for (const AnsiString& sentence : ReadySentences()) {
    // The choice replaces the whole sentence line with the caption up to its accelerator. The
    // handler keeps its own copy of the sentence.
    QAction* a = readyMenu_->addAction(Q(sentence));
    connect(a, &QAction::triggered, this,
            [this, sentence] { boxes_.voice->setText(Q(CaptionUpToAccelerator(sentence))); });
  }
  editMenu_->addSeparator();
  const std::pair<const AnsiString&, TEditCommand> edits[] = {{"剪切(&X)"_gbk, kCut},
                                                               {"复制(&C)"_gbk, kCopy},
                                                               {"粘贴(&P)"_gbk, kPaste},
                                                               {"全选(&A)"_gbk, kSelectAll},
                                                               {"清空(&N)"_gbk, kClear}};
  for (const auto& [caption, command] : edits) {
    QAction* a = editMenu_->addAction(Q(caption));
    // Before C++20 a lambda cannot capture a structured binding by name, so c takes a copy.
    connect(a, &QAction::triggered, this, [this, c = command] { EditCommand(c); });
    // Greyed while the focused box gives it nothing to act on.
    EnableWhileOpen(editMenu_, a, [this, c = command] { return EditCommandOffered(c); });
  }
  editMenu_->addSeparator();
  // The ready commands, by menu and submenu in table order.
  QMenu* menu = nullptr;
  QMenu* submenu = nullptr;
  for (const TCommandItem& item : CommandItems()) {
    // A new menu starts whenever the name differs from the current one, so rows of one menu must
    // stand together in the table. Rows A, A/x, A/x, B/x give menu A with one entry and a submenu
    // x of two, then menu B with its own x.
    if (menu == nullptr || Gbk(menu->title()) != item.menu) {
      menu = editMenu_->addMenu(Q(item.menu));
      // Otherwise a submenu of the same name would go on filling under the previous menu.
      submenu = nullptr;
    }
    QMenu* holder = menu;
    if (!item.submenu.empty()) {
      if (submenu == nullptr || Gbk(submenu->title()) != item.submenu) submenu = menu->addMenu(Q(item.submenu));
      holder = submenu;
    }
    // The handler keeps a pointer into the table, so the table must stay in place as long as the
    // menu lives.
    const TCommandItem* command = &item;
    connect(holder->addAction(Q(item.caption)), &QAction::triggered, this, [this, command] { Apply(*command); });
  }
  editMenu_->addSeparator();
  QAction* import = editMenu_->addAction(Q("从程序框导入代码"_gbk));
  connect(import, &QAction::triggered, this, [this] { ImportProgram(); });
  EnableWhileOpen(editMenu_, import, [] { return BlockEditorServices().EditorShowing(); });
  putProgram_ = editMenu_->addAction(Q("移入程序框(&T)"_gbk));
  connect(putProgram_, &QAction::triggered, this,
          [this] { programs_.PutProgramText(ReplaceLineBreaks("\r\n", Gbk(boxes_.text->toPlainText()))); });
  // Runs before each showing, because the entries depend on the box that has the focus at that
  // moment.
  connect(editMenu_, &QMenu::aboutToShow, this, [this] { PrepareEditMenu(); });
}

TTeachEditCommands::TBox TTeachEditCommands::FocusedBox() const {
  // This is the editor's own record of its focused child, not the application's focus, so an open
  // popup does not change it.
  const QWidget* focused = editor_.focusWidget();
  if (focused == nullptr) return TBox::kNone;
  if (focused == boxes_.voice) return TBox::kVoice;
  if (focused == boxes_.arrow) return TBox::kArrow;
  // The text box is a scroll area, so its viewport counts as the box too.
  if (focused == boxes_.text || focused == boxes_.text->viewport()) return TBox::kText;
  return TBox::kNone;
}

void TTeachEditCommands::PrepareEditMenu() {
  keepOpen_ = true;
  const TBox box = FocusedBox();
  // Hiding the menu action hides the whole submenu; ready sentences belong only in the sentence
  // line.
  readyMenu_->menuAction()->setVisible(box == TBox::kVoice);
  putProgram_->setVisible(box == TBox::kText);
  // A blank text box has no program to move, and without a program window
  // nothing takes it.
  putProgram_->setEnabled(!boxes_.text->toPlainText().trimmed().isEmpty() && ProgramTextTaken());
}

// popup() returns at once, and the choice arrives later through the entry's triggered signal.
void TTeachEditCommands::PopupEditMenu(const QPoint& at) { editMenu_->popup(at + QPoint(2, 2)); }

// Decides from the focused box whether a command has anything to work on; with no box focused none
// is offered. Pasting looks at the clipboard's text alone.
bool TTeachEditCommands::EditCommandOffered(int command) const {
  QString text;
  bool selection = false;
  switch (FocusedBox()) {
    case TBox::kVoice:
    case TBox::kArrow: {
      const QLineEdit* line = FocusedBox() == TBox::kVoice ? boxes_.voice : boxes_.arrow;
      text = line->text();
      selection = line->hasSelectedText();
      break;
    }
    case TBox::kText:
      text = boxes_.text->toPlainText();
      selection = boxes_.text->textCursor().hasSelection();
      break;
    case TBox::kNone: return false;
  }
  switch (command) {
    case kCut:
    case kCopy: return selection;
    case kPaste: return !QGuiApplication::clipboard()->text().isEmpty();
    // Not offered once everything is selected: with 5 characters in the box, a selection of 3
    // still offers it and one of 5 does not.
    case kSelectAll: return !text.isEmpty() && !(selection && SelectedLength() == text.size());
    default: return !text.isEmpty();
  }
}

qsizetype TTeachEditCommands::SelectedLength() const {
  switch (FocusedBox()) {
    case TBox::kVoice: return boxes_.voice->selectedText().size();
    case TBox::kArrow: return boxes_.arrow->selectedText().size();
    case TBox::kText: {
      // A break between paragraphs counts as one position here and as one character in
      // toPlainText(), so the two lengths can be compared.
      const QTextCursor cursor = boxes_.text->textCursor();
      return cursor.selectionEnd() - cursor.selectionStart();
    }
    case TBox::kNone: break;
  }
  return 0;
}

void TTeachEditCommands::EditCommand(int command) {
  // The window's focus stays on its box while the menu is up.
  const TBox box = FocusedBox();
  // QLineEdit and QPlainTextEdit have no common base with these calls, only the same names, so a
  // generic lambda serves both.
  const auto run = [command](auto* edit) {
    switch (command) {
      case kCut: edit->cut(); break;
      case kCopy: edit->copy(); break;
      case kPaste: edit->paste(); break;
      case kSelectAll: edit->selectAll(); break;
      default: edit->clear(); break;
    }
  };
  switch (box) {
    case TBox::kVoice: run(boxes_.voice); break;
    case TBox::kArrow: run(boxes_.arrow); break;
    case TBox::kText: run(boxes_.text); break;
    case TBox::kNone: break;
  }
}

TStepBoxes TTeachEditCommands::Boxes() const {
  return {Gbk(boxes_.voice->text()), Gbk(boxes_.arrow->text()), Gbk(boxes_.text->toPlainText())};
}

// Compares in the encoding Boxes() returns, which is also the form a command has worked on.
void TTeachEditCommands::SetBoxes(const TStepBoxes& boxes) {
  const TStepBoxes now = Boxes();
  // Only the boxes that change are written, so a box left alone keeps its
  // caret and undo history.
  if (boxes.voice != now.voice) boxes_.voice->setText(Q(boxes.voice));
  if (boxes.arrow != now.arrow) boxes_.arrow->setText(Q(boxes.arrow));
  if (boxes.text != now.text) boxes_.text->setPlainText(Q(boxes.text));
}

void TTeachEditCommands::Apply(const TCommandItem& item) {
  // The command works on a copy, and the widgets are written only after it has finished.
  TStepBoxes boxes = Boxes();
  ApplyCommand(item, boxes);
  SetBoxes(boxes);
}

void TTeachEditCommands::ImportProgram() {
  // Without a showing block editor the text box keeps its content instead of being overwritten.
  if (!BlockEditorServices().EditorShowing()) return;
  boxes_.text->setPlainText(Q(ReplaceLineBreaks("\n", BlockEditorServices().ProgramText())));
}

void TTeachEditCommands::AddPanelButtons(QWidget& row) {
  for (const TCommandItem& item : CommandButtons()) {
    auto* b = new QToolButton(&row);
    b->setText(Q(item.caption));
    b->setToolTip(Q(item.caption));
    b->setAutoRaise(true);
    const TCommandItem* command = &item;
    connect(b, &QToolButton::clicked, this, [this, command] { Apply(*command); });
    // A row without a layout still owns the button, but its caller has to place it.
    if (row.layout() != nullptr) row.layout()->addWidget(b);
  }
}

// Only adds the menu: the event is passed on, so the sentence line still makes its own
// double-click selection.
bool TTeachEditCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched == boxes_.voice && event->type() == QEvent::MouseButtonDblClick) {
    // Read now, because the event no longer exists when the timer fires.
    const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    // After the double-click's own selection, so that the menu keeps the focus it found.
    QTimer::singleShot(0, this, [this, at] { PopupEditMenu(at); });
  }
  return QObject::eventFilter(watched, event);
}

// --- The drawing tools ---------------------------------------------------------------

void TTeachEditCommands::BuildToolMenu() {
  toolMenu_ = new QMenu(&editor_);
  toolMenu_->setObjectName(QStringLiteral("ToolMenu"));
  for (const TToolDrawing& drawing : ToolDrawings()) {
    // Only the pointer is kept by the handler, so the resource name must live as long as the menu.
    const char* resource = drawing.resource;
    connect(toolMenu_->addAction(Q(drawing.caption)), &QAction::triggered, this,
            [this, resource] { InsertToolElement(resource); });
  }
  toolMenu_->addSeparator();
  connect(toolMenu_->addAction(Q("文字"_gbk)), &QAction::triggered, this, [this] {
    // Asked for at the click and not stored, since the host may have no drawing at that time.
    if (TPaperDrawing* drawing = host_.Drawing()) drawing->ArmTextTool();
  });
  connect(toolMenu_->addAction(Q("图片"_gbk)), &QAction::triggered, this, [this] { InsertPictureFile(); });
  QMenu* flow = toolMenu_->addMenu(Q("表格与流程图"_gbk));
  connect(flow->addAction(Q("表格(&H)"_gbk)), &QAction::triggered, this, [this] {
    if (TPaperDrawing* drawing = host_.Drawing()) drawing->TableCommand();
  });
  flow->addSeparator();
  bool arrows = false;
  for (const TFlowShapeItem& item : FlowShapeItems()) {
    // Puts a separator before the first arrow that follows boxes: two boxes and then two arrows
    // get one, before the third item.
    if (item.arrow && !arrows) flow->addSeparator();
    arrows = item.arrow;
    QAction* a = flow->addAction(Q(item.caption));
    a->setData(item.shape);  // the shape number, as the item's tag
    connect(a, &QAction::triggered, this, [this, a, arrow = item.arrow] {
      TPaperDrawing* drawing = host_.Drawing();
      if (drawing == nullptr) return;
      // The shape number alone does not tell boxes from arrows, so the item's kind selects the
      // command.
      if (arrow)
        drawing->FlowArrowCommand(a->data().toInt());
      else
        drawing->FlowBoxCommand(a->data().toInt());
    });
  }
  connect(toolMenu_, &QMenu::aboutToShow, this, [this] { keepOpen_ = true; });
}

void TTeachEditCommands::PopupToolMenu(const QPoint& at) { toolMenu_->popup(at + QPoint(2, 2)); }

QToolButton* TTeachEditCommands::AddToolButton(QWidget& bar) {
  auto* b = new QToolButton(&bar);
  b->setObjectName(QStringLiteral("SpeedButton21"));
  b->setToolTip(Q("动画绘图工具"_gbk));
  b->setText(Q("绘图"_gbk));
  b->setAutoRaise(true);
  // The clicked signal carries no position, so the menu opens at the mouse pointer.
  connect(b, &QToolButton::clicked, this, [this] { PopupToolMenu(QCursor::pos()); });
  if (bar.layout() != nullptr) bar.layout()->addWidget(b);
  return b;
}

// Returns false without a drawing, and also when the resource has no text, which is the one case
// reported to the user here. Otherwise the result is that of placing the element.
bool TTeachEditCommands::InsertToolElement(const char* resource) {
  TPaperDrawing* drawing = host_.Drawing();
  if (drawing == nullptr) return false;
  const AnsiString text = ReadExeResourceText(resource);
  if (text.empty()) {
    Tell("程序里没有这个绘图: "_gbk + resource);
    return false;
  }
  return drawing->PlaceElementText(text);
}

void TTeachEditCommands::InsertPictureFile() {
  TPaperDrawing* drawing = host_.Drawing();
  if (drawing == nullptr) return;
  // Raised before the file dialog opens, just as the menus raise it before they show.
  keepOpen_ = true;
  const AnsiString file = host_.AskPictureFile();
  // No file chosen ends the command without a message.
  if (file.empty()) return;
  TPngImage png;
  if (!LoadImageAsPng(png, file)) {
    Tell("图片打不开: "_gbk + platform::DisplayPath(file));
    return;
  }
  // Whatever format the file was loaded in, the drawing receives 32-bit pixels with an alpha
  // channel.
  drawing->InsertPicture(png.Image().convertToFormat(QImage::Format_ARGB32), true);
}

}  // namespace hlxk
