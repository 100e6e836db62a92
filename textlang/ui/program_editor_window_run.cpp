// The text-language editor windows: Play, Stop, the video button and what
// a finished run shows (its message lines, the red program lines, the
// share dialog or the conversion log).
#include <QMenu>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "textlang/lesson_steps.h"
#include "textlang/text_editor_host.h"
#include "textlang/ui/bar_progress.h"
#include "textlang/ui/c_syntax_highlighter.h"
#include "textlang/ui/html_browser.h"
#include "textlang/ui/program_editor_window.h"
#include "textlang/ui/web_engine_start.h"

namespace hlxk {

using namespace hlxk::literals;

void TProgramEditorWindow::ConnectRunOutput() {
  // The message lines keep the last lines of long outputs and follow them.
  Memo2->document()->setMaximumBlockCount(kMessageLinesKept);
  Run.Lines = this;
  // A program printing fast gets its lines shown in batches, a few times a
  // second while it runs and at its end.
  outputTimer_ = new QTimer(this);
  outputTimer_->setSingleShot(true);
  outputTimer_->setInterval(kOutputBatchMs);
  connect(outputTimer_, &QTimer::timeout, this, [this] { FlushOutput(); });
}

void TProgramEditorWindow::AppendOutput(const AnsiString& text, bool continuing) {
  QString line = Q(text);
  // A printed text is one line: its own line break makes no empty one.
  if (line.endsWith(QStringLiteral("\r\n"))) line.chop(2);
  else if (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
  line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const bool newLine =
      !continuing && (outputStarted_ || !pendingOutput_.isEmpty() || !Memo2->document()->isEmpty());
  if (newLine) pendingOutput_ += QLatin1Char('\n');
  pendingOutput_ += line;
  outputStarted_ = true;
  if (!outputTimer_->isActive()) outputTimer_->start();
}

void TProgramEditorWindow::FlushOutput() {
  outputTimer_->stop();
  if (pendingOutput_.isEmpty()) return;
  QScrollBar* bar = Memo2->verticalScrollBar();
  const bool followed = bar->value() >= bar->maximum();
  QTextCursor end(Memo2->document());
  end.movePosition(QTextCursor::End);
  end.insertText(pendingOutput_);
  pendingOutput_.clear();
  // Scrolled back to read, the user keeps the place; otherwise the newest
  // line shows.
  if (followed) bar->setValue(bar->maximum());
}

void TProgramEditorWindow::ClearMessages() {
  outputTimer_->stop();
  pendingOutput_.clear();
  Memo2->clear();
  outputStarted_ = false;
}

void TProgramEditorWindow::ShowMessages() {
  Run.ShowNewMessages();
  FlushOutput();
}

void TProgramEditorWindow::MarkErrorLines() {
  if (!highlighter_) return;
  const std::vector<int> lines = OwnProgramErrorLines(Run.Messages);
  if (!lines.empty()) highlighter_->MarkLines(lines);
}

void TProgramEditorWindow::SB_PlayClick() {
  if (Run.Running()) return;
  if (HtmlMode) {
    RunHtml();
    return;
  }
  PrepareRun();
  ClearMessages();
  Run.ProgramFile = FileName;
  Run.Run(MemoText());
  ShowMessages();
}

void TProgramEditorWindow::PrepareRun() {
  if (!CLike()) return;
  TextEditorHost().CloseShowWindows();
  if (Owner) Owner->CloseHelpWindow();
  if (highlighter_ && highlighter_->HasMarks()) R2Click();
  RequiredFileName.clear();
  TextEditorHost().PrepareTextRun();
  leftBeforeRun_ = x();
}

void TProgramEditorWindow::RunHtml() {
  // The page is saved where the browser finds it: the program's file, else
  // index.htm of the html folder of the program work folder.
  const AnsiString page = FileName.empty()
                              ? platform::JoinPath(platform::JoinPath(TextEditorHost().ProTempDir(), "html"), "index.htm")
                              : FileName;
  platform::ForceDirectories(platform::ExtractFileDir(page));
  if (SaveSource(page)) ShowInBrowser(page);
}

void TProgramEditorWindow::ShowInBrowser(const AnsiString& home) {
  if (!Owner) return;
  if (!WebEngineState().usable) {
    OfferSystemBrowser(home, false);
    return;
  }
  THtmlBrowser* browser = Owner->BrowserWindow();
  if (!browser) {
    OfferSystemBrowser(home, false);
    return;
  }
  browser->SetHome(home);
  browser->GoHome();
  browser->Window().show();
  browser->Window().raise();
}

void TProgramEditorWindow::SB_StopClick() {
  Run.Stop();
  SB_Stop->hide();
  SB_Play->show();
}

void TProgramEditorWindow::SpeedButton6Click() {
  if (Run.Running() || HtmlMode) return;
  // What to make: a video, an animated picture or an animation document.
  QMenu kinds(this);
  QAction* mp4 = kinds.addAction(Q("生成视频(&M)"_gbk));
  QAction* gif = kinds.addAction(Q("生成动图(&G)"_gbk));
  QAction* doc = kinds.addAction(Q("动画文件(&D)"_gbk));
  QAction* chosen = kinds.exec(QCursor::pos() + QPoint(2, 2));
  if (!chosen) return;
  TTextRecordOptions options;
  options.Gif = chosen == gif;
  options.PagesDocument = chosen == doc;
  options.GifQuality = lastOptions_.GifQuality;
  if (chosen == mp4 || chosen == gif) {
    if (!TextEditorHost().AskVideoOptions(options.Width, options.Height, options.Gif, options.GifQuality) ||
        options.Width <= 0)
      return;
  }
  lastOptions_ = options;
  Record(options);
}

void TProgramEditorWindow::Record(const TTextRecordOptions& options) {
  PrepareRun();
  ClearMessages();
  Run.ProgramFile = FileName;
  Run.Run(MemoText(), &options);
  ShowMessages();
}

void TProgramEditorWindow::RunFinished(const TTextRunOutput& out) {
  if (out.pagesDocument) {
    // The main window shows the recorded pages; the editor steps aside.
    if (out.documentOpened) close();
    return;
  }
  TTextEditorHost& host = TextEditorHost();
  if (!out.result.file.empty() && platform::FileExists(out.result.file)) {
    host.ShareRecording(out.shareTitle, host.UserName(), out.result.file, shareProgress_.get());
    ShowShareButton();
    return;
  }
  platform::Ui().ShowMessageWithDetails(out.result.failure, out.log, "提示"_gbk, platform::kMsgOk);
}

void TProgramEditorWindow::SB_SharebClick() {
  TTextEditorHost& host = TextEditorHost();
  const AnsiString address = host.LastShareAddress();
  if (!address.empty()) host.ShowShareQrCode(address);
}

void TProgramEditorWindow::ShowShareButton() { SB_Shareb->setVisible(!TextEditorHost().LastShareAddress().empty()); }

void TProgramEditorWindow::MakeLessonSteps(TStringList& steps) const {
  steps = hlxk::MakeLessonSteps(Language, MemoLines(), FileName, Help.FunctionNames());
}

int TProgramEditorWindow::CompareWithSource(const AnsiString& text) {
  TStringList messages;
  const int count = hlxk::CompareWithSource(text, MemoText(), messages);
  QStringList lines;
  for (const AnsiString& m : messages) lines << Q(m);
  Memo2->setPlainText(lines.join('\n'));
  return count;
}

}  // namespace hlxk
