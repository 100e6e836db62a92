/*
 * Shows a tutorial step's text and picture in tool windows that stay on top. The text window hands
 * its work to a read-only QTextEdit and translates line breaks on the way in and out. The picture
 * window draws page_ into picture_ in Render, and paintEvent only copies that bitmap, so a change
 * to the page is not seen until Render runs. The example text is just stored until the button is
 * pressed; then it goes through a temporary file into the main document and starts playing.
 */
#include "tutorials/ui/step_show_windows.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "document/document_file.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "editor/work_folders.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

// --- The step text window ------------------------------------------------------

Tdlg_show_txt::Tdlg_show_txt(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Tdlg_show_txt"));
  setWindowTitle(Q("提示"_gbk));
  resize(420, 300);
  memo_ = new QTextEdit(this);
  memo_->setObjectName(QStringLiteral("RichEdit1"));
  memo_->setFrameShape(QFrame::NoFrame);
  memo_->setReadOnly(true);
  QFont font = memo_->font();
  font.setPixelSize(24);
  memo_->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memo_);
}

// With plain line feeds each line becomes one text block, which is the unit ColourLines counts in.
void Tdlg_show_txt::SetStepText(const AnsiString& text) {
  memo_->setPlainText(Q(ReplaceLineBreaks("\n", text)));
  memo_->moveCursor(QTextCursor::End);
  memo_->ensureCursorVisible();
}

AnsiString Tdlg_show_txt::StepText() const {
  return ReplaceLineBreaks("\r\n", platform::QStringToGbk(memo_->toPlainText()));
}

void Tdlg_show_txt::SetFontSize(int size) {
  QFont font = memo_->font();
  font.setPixelSize(size);
  memo_->setFont(font);
}

// Everything turns black first, so the red of an earlier call never lingers. Callers count from 1
// and the helpers from 0: first 2 and last 3 colour blocks 1 and 2. A last beyond the text stops
// at its final line, and with first at 0 or below show has no effect.
void Tdlg_show_txt::ColourLines(int first, int last, int show) {
  const int lines = memo_->document()->blockCount();
  for (int i = 0; i < lines; ++i) RichEditColorLine(memo_, i, platform::clBlack);
  if (first <= 0) return;
  for (int i = first; i <= last && i <= lines; ++i) RichEditColorLine(memo_, i - 1, platform::RGB(255, 0, 0));
  if (show > 0) RichEditShowLine(memo_, show - 1);
}

void Tdlg_show_txt::Clear() {
  memo_->clear();
  // clear() can keep the current character format, so black is set again for the text that
  // follows.
  memo_->setTextColor(Qt::black);
}

void Tdlg_show_txt::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) close();
  else QWidget::keyPressEvent(event);
}

// --- The step picture window -----------------------------------------------------

Tdlg_show_Img::Tdlg_show_Img(TOpenDocument& document, TMainDisplay& display, const TWorkFolders& folders,
                             QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      document_(document),
      display_(display),
      folders_(folders),
      page_(std::make_unique<TP>()),
      picture_(std::make_unique<platform::TBitmap>(400, 300)) {
  setObjectName(QStringLiteral("Tdlg_show_Img"));
  setWindowTitle(Q("图片"_gbk));
  resize(400, 300);
  open_ = new QToolButton(this);
  open_->setObjectName(QStringLiteral("SBOpen"));
  open_->setText(Q("打 开 示 例"_gbk));
  open_->setGeometry(4, 4, 100, 28);
  open_->hide();
  QObject::connect(open_, &QToolButton::clicked, this, [this] { OpenExample(); });
}

// Defined here because the header only declares TP and TBitmap, and unique_ptr needs the complete
// types to delete them.
Tdlg_show_Img::~Tdlg_show_Img() = default;

void Tdlg_show_Img::Render() {
  // The bitmap takes the window's present size, with each side at least 1 pixel.
  picture_->SetSize(std::max(width(), 1), std::max(height(), 1));
  platform::TCanvas& c = *picture_->Canvas;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = platform::clWhite;
  c.FillRect({0, 0, picture_->Width(), picture_->Height()});
  page_->Paint(*picture_, document_.Document().SideStream(), false);
  update();
}

void Tdlg_show_Img::ShowPageText(const AnsiString& text) {
  // Without this the new blocks would join those of the previous step.
  page_->FreeLayers();
  page_->InsertText(UnescapeBreaks78(text), 0, 0, false);
  Render();
  show();
  raise();
}

void Tdlg_show_Img::SetExample(const AnsiString& text) {
  example_ = UnescapeBreaks78(text);
  open_->setVisible(!Trim(example_).empty());
  show();
  raise();
}

void Tdlg_show_Img::ClearPage() {
  page_->FreeLayers();
  Render();
}

// Each step that fails returns false and leaves this window open with its example, so the button
// can be pressed again.
bool Tdlg_show_Img::OpenExample() {
  if (Trim(example_).empty()) return false;
  const AnsiString file = platform::JoinPath(folders_.TempFolder(), "_tmp.tmp");
  if (!SaveTextFile(file, example_)) return false;
  if (!document_.OpenDocumentAsked(file)) return false;
  // The document was opened from the temporary file; with the name cleared it no longer counts
  // that file as its own.
  document_.Document().DocFileName.clear();
  display_.StartPagePlayback(true);
  close();
  return true;
}

void Tdlg_show_Img::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_->Image());
}

void Tdlg_show_Img::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) close();
  else QWidget::keyPressEvent(event);
}

}  // namespace hlxk
