#include "tutorials/ui/lesson_show_windows.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>

#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"
#include "platform/string_list.h"
#include "textlang/text_program_events.h"
#include "tutorials/lesson_show_sizes.h"

namespace hlxk {

using namespace hlxk::literals;

Tdlg_show_txt::Tdlg_show_txt(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("Tdlg_show_txt");
  setWindowTitle(Q("教程文字"_gbk));
  resize(600, 400);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  Memo = new QTextEdit(this);
  Memo->setObjectName("Memo1");
  Memo->setFrameShape(QFrame::NoFrame);
  Memo->installEventFilter(this);
  Memo->viewport()->installEventFilter(this);
  column->addWidget(Memo);
  SetFontPixels(24);

  setContextMenuPolicy(Qt::ActionsContextMenu);
  Memo->setContextMenuPolicy(Qt::ActionsContextMenu);
  const auto item = [this](const AnsiString& text, QKeySequence keys, auto&& action) {
    auto* a = new QAction(Q(text), this);
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, action);
    addAction(a);
    Memo->addAction(a);
  };
  item("复制(&C)"_gbk, QKeySequence(Qt::CTRL | Qt::Key_C), [this] { Memo->copy(); });
  item("大字号(&B)"_gbk, QKeySequence(Qt::Key_F7), [this] { SetFontPixels(24); });
  item("小字号(&S)"_gbk, QKeySequence(Qt::Key_F8), [this] { SetFontPixels(12); });
  item("字号加大(&A)"_gbk, QKeySequence(Qt::Key_F2), [this] { SetFontPixels(fontPixels_ + 2); });
  item("字号减小(&D)"_gbk, QKeySequence(Qt::Key_F3), [this] { SetFontPixels(SmallerShowFont(fontPixels_)); });
  item("窗口加大(&E)"_gbk, QKeySequence(Qt::Key_F4), [this] { GrowWindow(); });
  item("窗口减小(&F)"_gbk, QKeySequence(Qt::Key_F5), [this] { ShrinkWindow(); });
  item("复制到程序编辑框(&E)"_gbk, QKeySequence(Qt::CTRL | Qt::Key_P), [this] { CopyToProgramEditor(); });
}

void Tdlg_show_txt::ShowStepText(const AnsiString& text) {
  Memo->setPlainText(Q(text));
  show();
  raise();
  Memo->verticalScrollBar()->setValue(Memo->verticalScrollBar()->maximum());
}

void Tdlg_show_txt::CloseAndClear() {
  Memo->clear();
  SetTextColour(Qt::black);
  close();
}

void Tdlg_show_txt::SetTextColour(const QColor& colour) {
  QPalette p = Memo->palette();
  p.setColor(QPalette::Text, colour);
  Memo->setPalette(p);
}

void Tdlg_show_txt::SetFontPixels(int pixels) {
  fontPixels_ = pixels;
  QFont font = Memo->font();
  font.setPixelSize(pixels);
  Memo->setFont(font);
  Memo->document()->setDefaultFont(font);
}

void Tdlg_show_txt::GrowWindow() {
  const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  setGeometry(GrownShowWindow(geometry(), s != nullptr ? s->size() : QSize(1366, 768)));
}

void Tdlg_show_txt::ShrinkWindow() { setGeometry(ShrunkShowWindow(geometry())); }

bool Tdlg_show_txt::CopyToProgramEditor() {
  return TextEditors().SetProgramText("c", TStringList(platform::QStringToGbk(Memo->toPlainText())));
}

bool Tdlg_show_txt::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
      CopyToProgramEditor();
      return true;
    }
  } else if (event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
      if (wheel->angleDelta().y() < 0) ShrinkWindow();
      else if (wheel->angleDelta().y() > 0) GrowWindow();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

Tdlg_show_txt& TutorialTextWindow() { return *FindOrCreateForm<Tdlg_show_txt>("Tdlg_show_txt"); }

bool CloseTutorialTextWindow() {
  if (!IsFormCreated("tdlg_show_txt")) return false;
  Tdlg_show_txt& window = TutorialTextWindow();
  const bool shown = window.isVisible();
  window.CloseAndClear();
  return shown;
}

}  // namespace hlxk
