/*
 * Makes the C-like editor, the Python-like editor, the help window and the browser on demand and
 * routes the program's requests to them by language letter. Calls that load, open or play a
 * program create the editor they need, while calls that stop, query or empty leave an absent
 * window absent. The help window reaches the editors through callbacks that look them up when
 * called. An event filter on each window ties it to the main window whenever it is shown.
 */
#include "textlang/ui/text_editor_windows.h"

#include <QEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QWindow>

#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "textlang/text_editor_host.h"
#include "textlang/ui/c_syntax_highlighter.h"
#include "textlang/ui/html_browser.h"
#include "textlang/ui/program_editor_window.h"
#include "textlang/ui/program_help_window.h"

namespace hlxk {

void StandAbove(QWidget& window, QWidget* owner) {
  if (!owner || !window.isWindow()) return;
  QWidget* top = owner->window();
  if (top == &window) return;
  // winId() forces the native window into being; without it windowHandle() may still be null
  // before the first showing and no transient parent could be set.
  top->winId();
  window.winId();
  if (window.windowHandle() && top->windowHandle()) window.windowHandle()->setTransientParent(top->windowHandle());
}

namespace {

// Each showing of a window made here: it stands above the owner.
class TOwnerKeeper : public QObject {
 public:
  // The filter is a child of the window it watches and is deleted with it. The owner is held by
  // QPointer, so once the owner is gone a showing does nothing extra.
  TOwnerKeeper(QWidget& window, QWidget* owner) : QObject(&window), owner_(owner) { window.installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && owner_) StandAbove(*static_cast<QWidget*>(watched), owner_);
    return false;
  }

 private:
  QPointer<QWidget> owner_;
};

}  // namespace

TTextEditorWindows::TTextEditorWindows(QWidget* owner) : owner_(owner) {}
// Defined here, where the window types are complete, as unique_ptr needs for deleting them.
// Members go in reverse order of declaration, so the Python-like editor is destroyed before the
// C-like one it depends on.
TTextEditorWindows::~TTextEditorWindows() = default;

template <class Window>
Window& TTextEditorWindows::Made(std::unique_ptr<Window>& window) {
  if (!window) {
    window = std::make_unique<Window>();
    new TOwnerKeeper(*window, owner_);
    window->Owner = this;
  }
  return *window;
}

void TTextEditorWindows::SwitchLanguage(std::string_view letter) { OpenLanguage(letter); }
Tdlg_program_help& TTextEditorWindows::HelpWindow() { return Help(); }
THtmlBrowser* TTextEditorWindows::BrowserWindow() { return Browser(); }
void TTextEditorWindows::CloseHelpWindow() {
  if (help_ && help_->isVisible()) help_->close();
}

Tdlg_program& TTextEditorWindows::CEditor() { return Made(c_); }

Tdlg_program_python& TTextEditorWindows::PyEditor() {
  // The C-like editor must exist before the Python-like one is made, whichever language is asked
  // for first.
  CEditor();
  return Made(py_);
}

Tdlg_program_help& TTextEditorWindows::Help() {
  if (!help_) {
    help_ = std::make_unique<Tdlg_program_help>();
    new TOwnerKeeper(*help_, owner_);
    // The comparison is exact, so only a lower-case "p" gets the Python-like help. The result
    // refers to the editor's own Help, and asking for it makes that editor if needed.
    help_->HelpOf = [this](std::string_view letter) -> const THelpText& {
      return letter == "p" ? PyEditor().Help : CEditor().Help;
    };
    help_->AskSaveChanges = [this] { return CEditor().AskSaveChanges(); };
    help_->TakeExample = [this](const AnsiString& text) {
      Tdlg_program& c = CEditor();
      c.SetMemoLines(TStringList(text));
      c.ColourSyntax();
      c.ColourPending = false;
      // The modified mark is cleared last, after the text has been replaced and coloured, so a
      // freshly taken example counts as unchanged.
      c.SetModified(false);
    };
    help_->RunProgram = [this] { CEditor().SB_PlayClick(); };
    help_->ReloadCHelp = [this] {
      std::string text;
      if (!platform::ReadWholeFile(platform::JoinPath(TextEditorHost().ExeDir(), "program_help.txt"), text))
        return false;
      CEditor().SetHelp(THelpText(text));
      return true;
    };
  }
  return *help_;
}

THtmlBrowser* TTextEditorWindows::Browser() {
  if (!browser_) {
    TWebBrowserModule* module = WebBrowserModule();
    // browser_ stays empty on failure, so callers must handle null and a later call asks for the
    // module again.
    if (!module) return nullptr;
    browser_ = module->NewBrowser();
    new TOwnerKeeper(browser_->Window(), owner_);
  }
  return browser_.get();
}

bool TTextEditorWindows::SetProgramText(std::string_view letter, const TStringList& lines) {
  const bool python = LowerAscii(letter) == "p";
  // The cast gives both branches the common base type; the two editor classes could not otherwise
  // meet in one conditional expression.
  TProgramEditorWindow& editor = python ? static_cast<TProgramEditorWindow&>(PyEditor()) : CEditor();
  editor.SetMemoLines(lines);
  editor.ColourSyntax();
  return true;
}

bool TTextEditorWindows::ShowProgramText(std::string_view letter, const TStringList& lines) {
  SetProgramText(letter, lines);
  OpenLanguage(LowerAscii(letter) == "p" ? "p" : "c");
  return true;
}

int TTextEditorWindows::CompareWithSource(std::string_view text) {
  // Without a C-like editor the answer is -1; the comparison does not create one.
  return c_ ? c_->CompareWithSource(AnsiString(text)) : -1;
}

void TTextEditorWindows::SetCLikeFileName(std::string_view name) { CEditor().FileName = AnsiString(name); }

bool TTextEditorWindows::Showing(std::string_view letter) {
  if (LowerAscii(letter) == "p") return py_ && py_->isVisible();
  return c_ && c_->isVisible();
}

// --- generated tutorials
bool TTextEditorWindows::MakeLessonSteps(std::string_view letter, TStringList& steps) {
  // Showing() is true only for an editor that exists, which is what allows the unchecked pointers
  // below.
  if (!Showing(letter)) return false;
  if (LowerAscii(letter) == "p")
    py_->MakeLessonSteps(steps);
  else
    c_->MakeLessonSteps(steps);
  return true;
}
// --- end of generated tutorials

void TTextEditorWindows::InsertIntoCLike(std::string_view text) {
  Tdlg_program& c = CEditor();
  // The memo's paragraphs stand for the text's CR LF line breaks.
  QString typed = platform::GbkToQString(AnsiString(text));
  // Only the CR goes: "a\r\nb" becomes "a\nb", and insertText turns the remaining LF into one
  // paragraph break.
  typed.remove(QLatin1Char('\r'));
  // textCursor() returns a copy, so it has to be set back to move the visible cursor behind the
  // insertion. Text selected in the memo is replaced.
  QTextCursor cursor = c.Memo1->textCursor();
  cursor.insertText(typed);
  c.Memo1->setTextCursor(cursor);
  c.ColourSyntax();
}

void TTextEditorWindows::PlayCLike() { CEditor().SB_PlayClick(); }
void TTextEditorWindows::PlayPyLike() { PyEditor().SB_PlayClick(); }
void TTextEditorWindows::StopCLike() {
  if (c_) c_->SB_StopClick();
}
void TTextEditorWindows::StopPyLike() {
  if (py_) py_->SB_StopClick();
}

void TTextEditorWindows::OpenLanguage(std::string_view letter) {
  const AnsiString l = LowerAscii(letter);
  if (l == "p") {
    if (c_) c_->hide();
    PyEditor().OpenLanguage("p");
    return;
  }
  // Only "c" and "j" hide the Python-like editor; another letter reaches the C-like editor with
  // the Python-like one left as it is.
  if (py_ && (l == "c" || l == "j")) py_->hide();
  CEditor().OpenLanguage(l);
}

bool TTextEditorWindows::Running() {
  return (c_ && c_->Run.Running()) || (py_ && py_->Run.Running());
}

void TTextEditorWindows::EmptyMaterialLists() {
  if (c_) c_->EmptyMaterialList();
  if (py_) py_->EmptyMaterialList();
}

TTextEditorWindows& InstallTextEditorWindows(QWidget* owner) {
  auto windows = std::make_unique<TTextEditorWindows>(owner);
  // The reference is taken before the move empties the pointer; it stays valid for as long as the
  // seam keeps the object.
  TTextEditorWindows& w = *windows;
  SetTextEditors(std::move(windows));
  return w;
}

void UninstallTextEditorWindows() { SetTextEditors(nullptr); }

}  // namespace hlxk
