// The editor windows of the two text languages: Tdlg_program ("编程", the
// C-like language, also the HTML-and-JavaScript mode) and
// Tdlg_program_python ("Python编程").  Both are one TProgramEditorWindow:
// a frameless tool window at the right edge of the screen with the caption
// bar PnCaption, the button row Panel1, the program memo Memo1, the
// message memo Memo2, the completion panel PnFun, the three side name
// lists, the hint panel PnHint and the popup menu PopupMenu1.  What the
// two languages do differently (colouring, HTML mode, examples, the
// templates, member completion, the settings file) is chosen by the
// language.  Text rules live in core (textlang/program_editor_edits.h,
// c_syntax_colouring.h, program_help_text.h, program_editor_settings.h);
// the run is TTextProgramRun; the main window is reached through
// TTextEditorHost.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <memory>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "textlang/program_editor_edits.h"
#include "textlang/program_help_text.h"
#include "textlang/text_program_run.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QSplitter;
class QTextEdit;
class QTimer;
class QToolButton;

namespace hlxk {

class TBarProgress;
class TCSyntaxHighlighter;
class Tdlg_program_help;
class THtmlBrowser;

// The message lines keep at least this many of the last lines, and show a
// run's output in batches this often.
inline constexpr int kMessageLinesKept = 5000;
inline constexpr int kOutputBatchMs = 100;

// The owner of the editor windows (TTextEditorWindows) as an editor asks
// it: the language switch and the windows made on demand.
class TTextEditorOwner {
 public:
  virtual ~TTextEditorOwner() = default;
  // The language chosen in the language menu ("c", "p", "g", "h").
  virtual void SwitchLanguage(std::string_view letter) = 0;
  virtual Tdlg_program_help& HelpWindow() = 0;
  // The browser window; none when the web module does not load.
  virtual THtmlBrowser* BrowserWindow() = 0;
  // Closes the help window when it shows (a C-like run begins).
  virtual void CloseHelpWindow() = 0;
};

class TProgramEditorWindow : public QWidget, private TTextRunLines {
  Q_OBJECT
 public:
  TProgramEditorWindow(TProgramLanguage language, QWidget* parent = nullptr);
  ~TProgramEditorWindow() override;

  const TProgramLanguage Language;
  bool CLike() const { return Language == TProgramLanguage::CLike; }

  // --- The memo as GBK lines ------------------------------------------------------------
  TStringList MemoLines() const;
  AnsiString MemoText() const;  // the lines joined with CR LF
  void SetMemoLines(const TStringList& lines);
  bool Modified() const;
  void SetModified(bool on);

  // --- Buttons and menu items ----------------------------------------------------------------
  void SB_PlayClick();
  // HTML mode's run: the page saved and shown in the browser window.
  void RunHtml();
  void ShowInBrowser(const AnsiString& home);
  void SB_StopClick();
  void SB_NewClick();
  void SB_OpenClick();
  void SB_SaveClick();
  void SB_SaveAsClick();
  // The video button "生成视频或动图": what to make, its size, the recorded run.
  void SpeedButton6Click();
  // The recorded run with those options.
  void Record(const TTextRecordOptions& options);
  // 大字 / 小字.
  void SizeButtonClick(bool grow);
  // The help button: the help window for the word at the caret.
  void SpeedButton2Click();
  // 关闭: the save question (Cancel keeps the window), then the window
  // closes and the main window takes the paper back.
  void SpeedButton43Click();
  // 分享二维码: the QR code of the last share; the button shows only while
  // there is one.
  void SB_SharebClick();
  void ShowShareButton();
  // 1 when the memo is unmodified; else "保存文件吗?" Yes/No/Cancel, saved on
  // Yes; the answer (6, 7, 2).
  int AskSaveChanges();
  // The memo lines into the file; a name ending in .exe writes the program
  // beside it with the language's extension.
  bool SaveSource(const AnsiString& path);
  // "g"/"" block language, "j" HTML mode, "p" Python-like, "c" this C-like
  // window (the C-like editor's switch).
  void OpenLanguage(std::string_view letter);
  void PlaceBesideCanvas();

  // --- Colouring (C-like) ------------------------------------------------------------------
  void ColourSyntax();
  void ScheduleColouring();
  void RecolourNow();
  void R2Click();  // 刷新
  void SetKeyColour(bool on);
  // After a run: the program's own lines that the messages name, red.
  void MarkErrorLines();
  TCSyntaxHighlighter* Highlighter() const { return highlighter_; }

  // --- Text aids --------------------------------------------------------------------------
  void InsertStatementTemplate(const char* name);
  // A release in the memo while the paper's place tool holds a material:
  // the program line that loads it, at the caret; the tool is put down.
  void PlaceHeldMaterial();
  void InsertEventTemplate(const char* name);
  void AlignComments();
  // The completion list for the identifier (requested: the user asked for
  // it, by Ctrl+Space or the function list); its first entry current but
  // not chosen.
  void ShowCompletionFor(const AnsiString& identifier, bool requested = false);
  // The list for the name before the caret, shown or hidden as typing and
  // CompletionOpens decide.
  void UpdateCompletion(bool requested);
  // Whether Enter or Tab now takes the list's current entry.
  bool CompletionTakes(TCompletionKey key) const;
  void InsertCompletion();
  void ShowHint(const AnsiString& text, int kind);
  // The language's help text replaced (completion entries and keywords
  // follow).
  void SetHelp(THelpText help);
  // The help body of a name (ASCII case-insensitive), empty when absent.
  AnsiString GetHelpItem(std::string_view name) const { return Help.Item(name); }
  // The program file's folder shown on the desktop.
  void OpenFileFolder();
  // An example program of the help text into the memo.
  void LoadExample(const AnsiString& name);
  // The side lists: 0 function names, 1 system materials, 2 decorations.
  void ShowSideList(int which, int kind);
  // The system material list emptied (the material library changed): it
  // is filled again when it is next shown.
  void EmptyMaterialList();
  // Wheel notches (positive: down) over the window while a side list is
  // shown: that list's pending lines grow by three a notch and its timer
  // scrolls them one by one; false when no list is shown.
  bool WheelOverSideList(int notches);
  int WheelPending[3] = {0, 0, 0};
  QTimer* WheelTimers[3] = {nullptr, nullptr, nullptr};
  void SideListDoubleClick(int which, int row);
  // Completion entries as the memo's identifier at the caret chooses them
  // (Python-like: by the object's type).
  void SelectCompletionSource(const AnsiString& identifier);

  // --- Lessons -----------------------------------------------------------------------------
  // The tutorial steps of the program (the list is emptied first).
  void MakeLessonSteps(TStringList& steps) const;
  // The given C-like text against the memo's program; the differing
  // statements listed in Memo2; their count.
  int CompareWithSource(const AnsiString& text);

  // --- Settings ----------------------------------------------------------------------------
  AnsiString SettingsPath() const;
  void LoadSettings();
  void SaveSettings();

  // --- State ------------------------------------------------------------------------------
  TTextProgramRun Run;
  THelpText Help;
  TStringList CompletionEntries;  // the general list
  TStringList Completion;         // the list in use
  AnsiString MemberType;          // Python-like: the type whose list is in use
  int FontSize = 12;
  AnsiString FileName;
  bool HtmlMode = false;
  bool KeyColour = true;
  bool Maximised = false;
  bool ListKeyFlag = false;
  int PrefixLength = 0;
  AnsiString RequiredFileName;  // lesson mode's required name
  int InsertKind = 0;           // of the material and decoration lists
  // The owner of the windows made on demand (set by it; none for a window
  // standing alone, which then switches no language and shows no help).
  TTextEditorOwner* Owner = nullptr;

  QLabel* PnCaption = nullptr;
  QWidget* Panel1 = nullptr;
  QLabel* PnPo = nullptr;
  QToolButton *SB_Play = nullptr, *SB_Stop = nullptr, *SB_New = nullptr, *SB_Open = nullptr,
              *SB_Save = nullptr, *SB_SaveAs = nullptr, *SpeedButton1 = nullptr,
              *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
              *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton43 = nullptr,
              *SB_Max = nullptr, *SB_Win = nullptr, *SB_Shareb = nullptr, *SB_teach = nullptr;
  QTextEdit* Memo1 = nullptr;
  QTextEdit* Memo2 = nullptr;
  QSplitter* Splitter1 = nullptr;
  QWidget* PnL = nullptr;
  QProgressBar* PBar = nullptr;
  QProgressBar* PBarB = nullptr;  // hidden: the share dialog's second bar
  // A box of no width that holds the focus while the memo is recoloured;
  // Esc in it asks the run to stop.
  QLineEdit* Edit1 = nullptr;
  QWidget* PnFun = nullptr;
  QListWidget* ListBox1 = nullptr;
  QListWidget* SideLists[3] = {nullptr, nullptr, nullptr};
  QLabel* PnHint = nullptr;
  QWidget* PnLangual = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QMenu* LanguageMenu = nullptr;
  QMenu* DemoMenu = nullptr;
  QMenu* TestMenu = nullptr;
  QTimer* Timer1 = nullptr;         // colouring, 3 s
  QTimer* Timer_Langual = nullptr;  // hides the language chooser, 6 s
  QTimer* Timer_Hint = nullptr;     // hides the hint, 5 s
  bool ColourPending = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildButtons();
  void BuildMenus();
  void BuildSideLists();
  void ShowCaption();
  void ShowCaretPosition();
  // The message lines (Memo2): the run's message lines and printed texts
  // appended in order as they come; the new message lines shown; emptied.
  void ConnectRunOutput();
  void OutputLine(const AnsiString& text, bool continuing) override { AppendOutput(text, continuing); }
  void AppendOutput(const AnsiString& text, bool continuing);
  void FlushOutput();
  void ShowMessages();
  void ClearMessages();
  bool HandleKeyDown(QKeyEvent* e);
  void HandleKeyUp(QKeyEvent* e);
  void PlaceFunctionList();
  void InsertAtCaret(const AnsiString& gbk, bool select);
  void RunFinished(const TTextRunOutput& out);
  // What a C-like run does first: the main window's show windows and the
  // help window closed, the error marks
  // of the last run cleared, the lesson's required name forgotten, the
  // drawing colour white, the window's left edge remembered.
  void PrepareRun();
  // The line of the caret and its column in GBK bytes.
  AnsiString CaretLine(int* byteColumn) const;
  // HTML mode on or off (the C-like editor): when the memo holds the other
  // kind of text, the save question first (Cancel: false, nothing
  // changes), then that text and its file wait aside and the memo gets
  // the text kept aside from the last switch, or the new kind's template.
  bool SwitchHtmlMode(bool html);

  TCSyntaxHighlighter* highlighter_ = nullptr;
  std::unique_ptr<TBarProgress> progress_;
  std::unique_ptr<TBarProgress> shareProgress_;  // PBarB, lent to the share dialog
  bool listTracking_ = false;  // the mouse has entered the completion list
  // What the completion list shows for: the typed name part, whether the
  // user asked for it and whether the user moved to its current entry.
  AnsiString completionTyped_;
  bool completionRequested_ = false;
  bool completionMovedTo_ = false;
  bool fillingList_ = false;
  QPoint listMouseStart_;
  TTextRecordOptions lastOptions_;
  TStringList otherModeLines_;  // the text of the other mode, aside
  AnsiString otherModeFile_;
  bool otherModeModified_ = false;
  int leftBeforeRun_ = 0;
  bool outputStarted_ = false;  // a line was appended since Memo2 was emptied
  QString pendingOutput_;       // appended, not yet shown
  QTimer* outputTimer_ = nullptr;
  bool firstShown_ = false;  // the window's left edge when a C-like run began
};

// Tdlg_program and Tdlg_program_python by their class names.
class Tdlg_program : public TProgramEditorWindow {
 public:
  explicit Tdlg_program(QWidget* parent = nullptr);
};
class Tdlg_program_python : public TProgramEditorWindow {
 public:
  explicit Tdlg_program_python(QWidget* parent = nullptr);
};

}  // namespace hlxk
