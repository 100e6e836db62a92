/*
 * Holds the two always-on-top windows that show a tutorial step: Tdlg_show_txt for its text and
 * Tdlg_show_Img for its drawn page and example document. The text window is one shared form,
 * reached through TutorialTextWindow, and its event filter handles keys and wheel before the memo
 * does. The picture window changes its page first, then calls Repaint to render it into picture_,
 * and paintEvent only copies that image. OpenExample leads out of the window: the example goes
 * through a temporary file into the main document and starts playing.
 */
#include "tutorials/ui/lesson_show_windows.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "document/document_commands.h"
#include "document/document_file.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "foundation/ui/form_lookup.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/qt_text.h"
#include "platform/string_list.h"
#include "textlang/text_program_events.h"
#include "foundation/text_helpers.h"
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
  // Both need the filter: keys reach the memo, while wheel events reach its viewport.
  Memo->installEventFilter(this);
  Memo->viewport()->installEventFilter(this);
  column->addWidget(Memo);
  SetFontPixels(24);

  setContextMenuPolicy(Qt::ActionsContextMenu);
  // The memo builds its menu from its own action list in place of the standard one, so each action
  // is added to the memo as well as to the dialog.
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
  // Done last, since the maximum depends on the new text.
  Memo->verticalScrollBar()->setValue(Memo->verticalScrollBar()->maximum());
}

void Tdlg_show_txt::CloseAndClear() {
  Memo->clear();
  // Reset here so that the next step does not inherit the colour of this one.
  SetTextColour(Qt::black);
  close();
}

void Tdlg_show_txt::SetTextColour(const QColor& colour) {
  // The palette colour applies to text whose own format sets no foreground.
  QPalette p = Memo->palette();
  p.setColor(QPalette::Text, colour);
  Memo->setPalette(p);
}

AnsiString Tdlg_show_txt::StepText() const { return platform::QStringToGbk(Memo->toPlainText()); }

// Lines count from 1 here and from 0 in the RichEdit calls. With first 2, last 3 and show 2 in a
// text of five lines, all five turn black, then indexes 1 and 2 turn red and index 1 is scrolled
// to. A last beyond the text is cut at its end; with first 0 or less nothing is scrolled either.
void Tdlg_show_txt::ColourLines(int first, int last, int show) {
  const int lines = Memo->document()->blockCount();
  for (int i = 0; i < lines; ++i) RichEditColorLine(Memo, i, platform::clBlack);
  if (first <= 0) return;
  for (int i = first; i <= last && i <= lines; ++i) RichEditColorLine(Memo, i - 1, platform::RGB(255, 0, 0));
  if (show > 0) RichEditShowLine(Memo, show - 1);
}

void Tdlg_show_txt::SetFontPixels(int pixels) {
  // Remembered because the larger and smaller commands step from it: F2 at 24 gives 26.
  fontPixels_ = pixels;
  QFont font = Memo->font();
  font.setPixelSize(pixels);
  Memo->setFont(font);
  Memo->document()->setDefaultFont(font);
}

void Tdlg_show_txt::GrowWindow() {
  // The size limit comes from the window's screen, else the primary one, else an assumed 1366 by
  // 768.
  const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  setGeometry(GrownShowWindow(geometry(), s != nullptr ? s->size() : QSize(1366, 768)));
}

void Tdlg_show_txt::ShrinkWindow() { setGeometry(ShrunkShowWindow(geometry())); }

bool Tdlg_show_txt::CopyToProgramEditor() {
  return TextEditors().SetProgramText("c", TStringList(platform::QStringToGbk(Memo->toPlainText())));
}

// Returning true keeps the event from the memo. Esc only closes and leaves the text in place,
// unlike CloseAndClear; a bare Space copies to the program editor and is never typed.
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
      // Eaten even when the vertical delta is 0, so the memo does not scroll while Ctrl or Shift
      // is held.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

namespace {

// Step texts carry line ends as the bytes 7 and 8.
AnsiString StepTextLines(std::string_view text) {
  // One byte replaces one byte, so the length stays: 'A', 7, 8, 'B' becomes 'A', CR, LF, 'B'. The
  // second byte of a GBK character is 0x40 or more, so no character is split by this.
  AnsiString out(text);
  for (char& c : out) {
    if (c == 7) c = '\r';
    else if (c == 8) c = '\n';
  }
  return out;
}

}  // namespace

Tdlg_show_Img::Tdlg_show_Img(TOpenDocument& document, TMainDisplay& display, const AnsiString& tempFolder,
                             QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      document_(document),
      display_(display),
      temp_(tempFolder),
      page_(std::make_unique<TP>(true)) {
  setObjectName("Tdlg_show_Img");
  setWindowTitle(Q("教程图片"_gbk));
  resize(480, 360);
  // Must exist before the first Repaint, which takes its bitmap size from it. It stays 480 by 360
  // when the window is resized, and paintEvent fills the rest with white.
  picture_ = QImage(size(), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  SBOpen = new QPushButton(Q("打 开 示 例"_gbk), this);
  SBOpen->setObjectName("SBOpen");
  SBOpen->move(8, 8);
  SBOpen->adjustSize();
  // Stays hidden until SetExample gets a text that is not blank.
  SBOpen->hide();
  connect(SBOpen, &QPushButton::clicked, this, [this] { OpenExample(); });
  setContextMenuPolicy(Qt::ActionsContextMenu);
  const auto item = [this](const AnsiString& text, QKeySequence keys, auto&& action) {
    auto* a = new QAction(Q(text), this);
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, action);
    addAction(a);
  };
  item("窗口放大(&E)"_gbk, QKeySequence(Qt::Key_F4), [this] { GrowWindow(); });
  item("窗口缩小(&F)"_gbk, QKeySequence(Qt::Key_F5), [this] { ShrinkWindow(); });
}

// Defined here, where TP is a complete type; unique_ptr could not delete it from the header, which
// only declares it.
Tdlg_show_Img::~Tdlg_show_Img() = default;

// Renders the page anew on a white bitmap; every change to page_ must be followed by this call, or
// the window keeps the old picture.
void Tdlg_show_Img::Repaint() {
  platform::TBitmap bitmap(picture_.width(), picture_.height());
  bitmap.Canvas->Brush->Color = platform::clWhite;
  bitmap.Canvas->FillRect({0, 0, bitmap.Width(), bitmap.Height()});
  page_->Paint(bitmap, document_.Document().SideFile.get(), false);
  // A deep copy, because bitmap ends with this method while picture_ is drawn later.
  picture_ = bitmap.Image().copy();
  update();
}

void Tdlg_show_Img::ShowPageText(std::string_view text) {
  page_->ResetToEmptyLayer();
  page_->InsertText(StepTextLines(text), 0, 0, false);
  Repaint();
  show();
  raise();
}

void Tdlg_show_Img::SetExample(std::string_view text) {
  // Trim serves only the test for blank text; the stored example keeps its spaces and line ends
  // for OpenExample to write.
  example_ = StepTextLines(text);
  if (!Trim(example_).empty()) SBOpen->show();
  show();
  raise();
}

void Tdlg_show_Img::ClearPage() {
  page_->ResetToEmptyLayer();
  Repaint();
}

// Playback stops before the document is replaced. A failed write or a refused open returns early
// with this window still showing, so the user can try again.
bool Tdlg_show_Img::OpenExample() {
  // The reference is used again after the open, so the code relies on OpenDocumentAsked keeping
  // the same TDocument object.
  TDocument& doc = document_.Document();
  doc.Host().StopPlayback();
  const AnsiString file = temp_ + "\\_tmp.tmp";
  if (!platform::WriteWholeFile(file, example_).ok) return false;
  if (!document_.OpenDocumentAsked(file)) return false;
  // The example is nobody's file: a save asks for a name.
  MakeDocumentUntitled(doc);
  doc.Host().UpdateCaption({});
  // Set before playback starts, so that it begins at the first page.
  doc.CurPage = 0;
  display_.StartPagePlayback(true);
  close();
  return true;
}

void Tdlg_show_Img::ZoomAt(QPoint point, bool up) {
  if (!up) {
    const TRectD bounds = page_->GetBounds();
    // Stops shrinking once either side is under 20; growing has no limit here.
    if (bounds.right - bounds.left < 20 || bounds.bottom - bounds.top < 20) return;
  }
  const double f = up ? 1.1 : 0.9;
  page_->Scale(f, f);
  // Takes back the shift that scaling from the origin gives the point. At x 100, up: floor(110) is
  // 110, so the page moves by -10; down: floor(90) is 90, so it moves by 10.
  page_->MoveBy(point.x() - std::floor(f * point.x()), point.y() - std::floor(f * point.y()));
  Repaint();
}

void Tdlg_show_Img::GrowWindow() {
  const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  setGeometry(GrownShowWindow(geometry(), s != nullptr ? s->size() : QSize(1366, 768)));
}

void Tdlg_show_Img::ShrinkWindow() { setGeometry(ShrunkShowWindow(geometry())); }

void Tdlg_show_Img::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, picture_);
}

void Tdlg_show_Img::wheelEvent(QWheelEvent* event) {
  // Ctrl or Shift sizes the window; the bare wheel zooms the page about the mouse.
  if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
    if (event->angleDelta().y() < 0) ShrinkWindow();
    else if (event->angleDelta().y() > 0) GrowWindow();
  } else if (event->angleDelta().y() != 0) {
    ZoomAt(event->position().toPoint(), event->angleDelta().y() > 0);
  }
  event->accept();
}

void Tdlg_show_Img::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  last_ = event->position().toPoint();
  setCursor(Qt::OpenHandCursor);
}

void Tdlg_show_Img::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  const QPoint at = event->position().toPoint();
  page_->MoveBy(at.x() - last_.x(), at.y() - last_.y());
  // The next move counts from here. Going from (50, 50) to (58, 47) shifts the page by 8 and -3;
  // without this line the whole way from the press would be added again on each move.
  last_ = at;
  Repaint();
}

void Tdlg_show_Img::mouseReleaseEvent(QMouseEvent*) {
  pressed_ = false;
  unsetCursor();
}

void Tdlg_show_Img::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

Tdlg_show_txt& TutorialTextWindow() { return *FindOrCreateForm<Tdlg_show_txt>("Tdlg_show_txt"); }

bool TutorialTextWindowMade() { return IsFormCreated("tdlg_show_txt"); }

// Asks first whether the window was made, since TutorialTextWindow() would otherwise create one
// just to close it. A hidden window is cleared too, but gives false.
bool CloseTutorialTextWindow() {
  if (!IsFormCreated("tdlg_show_txt")) return false;
  Tdlg_show_txt& window = TutorialTextWindow();
  // Read before closing, which hides the window.
  const bool shown = window.isVisible();
  window.CloseAndClear();
  return shown;
}

}  // namespace hlxk
