// The text-language editor windows: construction, files, settings,
// placement, colouring and the language switch.
#include "textlang/ui/program_editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QSplitter>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/bounded_read.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "textlang/c_interpreter.h"
#include "textlang/c_syntax_colouring.h"
#include "textlang/program_editor_settings.h"
#include "textlang/program_folder_pack.h"
#include "textlang/text_editor_host.h"
#include "textlang/ui/c_syntax_highlighter.h"
#include "textlang/ui/bar_progress.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/window_drag.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// How long the text rests before it is recoloured, how long the language chooser stays, and how
// long a hint stays, all in milliseconds.
constexpr int kColourDelayMs = 3000;
constexpr int kLanguageChooserMs = 6000;
constexpr int kHintMs = 5000;

AnsiString OpenFilter(TProgramLanguage language, bool html) {
  if (html) return "程序文件( *.htm )|*.htm|文本文件( *.txt )|*.txt|所有文件( *.* )|*.*"_gbk;
  return language == TProgramLanguage::CLike
             ? "程序文件( *.c )|*.c|文本文件( *.txt )|*.txt|所有文件( *.* )|*.*"_gbk
             : "程序文件( *.py )|*.py|文本文件( *.txt )|*.txt|所有文件( *.* )|*.*"_gbk;
}

AnsiString SaveFilter(TProgramLanguage language, bool html) {
  // A page has no self-running form, so saving offers the same types as opening; the language
  // plays no part here.
  if (html) return OpenFilter(language, true);
  return language == TProgramLanguage::CLike
             ? "程序文件( *.c )|*.c|执行文件( *.exe )|*.exe|所有文件( *.* )|*.*"_gbk
             : "程序文件( *.py )|*.py|执行文件( *.exe )|*.exe|所有文件( *.* )|*.*"_gbk;
}

}  // namespace

// Builds the one window both languages share; the object name, size, C-like colouring and language
// chooser depend on CLike(). Widgets come first, then the timers and help, then the callbacks of
// Run, and the saved program last, because loading it touches the memo, the caption and the
// colouring. highlighter_, PnLangual and Timer_Langual are made for the C-like editor alone, so
// code shared by both has to test them for null.
TProgramEditorWindow::TProgramEditorWindow(TProgramLanguage language, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      Language(language),
      Run(language, this) {
  const bool c = CLike();
  setObjectName(c ? QStringLiteral("Tdlg_program") : QStringLiteral("Tdlg_program_python"));
  setWindowTitle(Q(c ? "编程"_gbk : "Python编程"_gbk));
  resize(c ? 439 : 451, c ? 601 : 604);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  PnCaption = new QLabel(this);
  PnCaption->setObjectName(QStringLiteral("PnCaption"));
  PnCaption->setAutoFillBackground(true);
  PnCaption->setStyleSheet(QStringLiteral("background:#0000c0;color:white;padding:2px"));
  PnCaption->installEventFilter(this);
  // Dragging the caption bar (and the C-like editor's button row) moves
  // the window.
  MoveWindowByDragging(PnCaption);
  layout->addWidget(PnCaption);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(24);
  Panel1->installEventFilter(this);
  if (language == TProgramLanguage::CLike) MoveWindowByDragging(Panel1);
  layout->addWidget(Panel1);
  BuildButtons();

  Splitter1 = new QSplitter(Qt::Vertical, this);
  Memo1 = new QTextEdit(Splitter1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // Pasted text loses its fonts and colours, so the memo holds plain program text.
  Memo1->setAcceptRichText(false);
  Memo1->setLineWrapMode(QTextEdit::NoWrap);
  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  Memo1->installEventFilter(this);
  Memo1->viewport()->installEventFilter(this);
  Memo2 = new QTextEdit(Splitter1);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setReadOnly(true);
  Memo2->setLineWrapMode(QTextEdit::NoWrap);
  QFont small = Memo2->font();
  small.setPixelSize(11);
  Memo2->setFont(small);
  Memo2->installEventFilter(this);
  Splitter1->setStretchFactor(0, 4);
  Splitter1->setStretchFactor(1, 1);
  // The left strip: the progress of making a GIF or MP4.
  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  PnL = new QWidget(this);
  PnL->setObjectName(QStringLiteral("PnL"));
  auto* strip = new QVBoxLayout(PnL);
  strip->setContentsMargins(0, 0, 0, 0);
  const auto bar = [this, strip](const QString& name) {
    auto* b = new QProgressBar(PnL);
    b->setObjectName(name);
    b->setOrientation(Qt::Vertical);
    b->setFixedWidth(10);
    b->setTextVisible(false);
    b->hide();
    strip->addWidget(b);
    return b;
  };
  PBar = bar(QStringLiteral("PBar"));
  PBarB = bar(QStringLiteral("PBarB"));
  Edit1 = new QLineEdit(PnL);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // Zero width but not hidden: Timer1 parks the keyboard focus here while it recolours, and a
  // hidden widget could not take it.
  Edit1->setFixedWidth(0);
  Edit1->installEventFilter(this);
  strip->addWidget(Edit1);
  body->addWidget(PnL);
  body->addWidget(Splitter1, 1);
  layout->addLayout(body, 1);
  progress_ = std::make_unique<TBarProgress>(PBar);
  shareProgress_ = std::make_unique<TBarProgress>(PBarB);
  // Run only borrows this pointer; progress_ owns the object, so replacing progress_ means setting
  // Run.Progress again.
  Run.Progress = progress_.get();

  // A child of the memo and in none of its layouts, so the completion list floats over the text
  // and can be placed freely.
  PnFun = new QWidget(Memo1);
  PnFun->setObjectName(QStringLiteral("PnFun"));
  auto* funLayout = new QVBoxLayout(PnFun);
  funLayout->setContentsMargins(0, 0, 0, 0);
  ListBox1 = new QListWidget(PnFun);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setCursor(Qt::PointingHandCursor);
  ListBox1->installEventFilter(this);
  funLayout->addWidget(ListBox1);
  PnFun->resize(220, 160);
  PnFun->hide();
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { InsertCompletion(); });
  // An entry made current by the arrow keys in the list or by the mouse is
  // one the user moved to.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
    // Filling the list also changes its current row; fillingList_ keeps those changes from
    // counting as a move by the user.
    if (!fillingList_) completionMovedTo_ = true;
  });
  // Hovering selects and explains an entry once the mouse has moved more
  // than 10 px over the list.
  ListBox1->setMouseTracking(true);
  ListBox1->viewport()->installEventFilter(this);

  PnHint = new QLabel(this);
  PnHint->setObjectName(QStringLiteral("PnHint"));
  PnHint->setAutoFillBackground(true);
  PnHint->setStyleSheet(QStringLiteral("background:#ffffe0;border:1px solid gray;padding:3px"));
  PnHint->hide();
  PnHint->installEventFilter(this);

  BuildSideLists();
  BuildMenus();

  Timer1 = new QTimer(this);
  Timer1->setInterval(kColourDelayMs);
  connect(Timer1, &QTimer::timeout, this, [this] {
    // The timer repeats, so skipping a tick loses nothing: while the completion list is open
    // ColourPending stays set, and a later tick after it closes does the work.
    if (PnFun->isVisible() || !ColourPending) return;
    // The memo gives up the focus while its runs are recoloured.
    Edit1->setFocus();
    RecolourNow();
    Memo1->setFocus();
    ColourPending = false;
  });
  Timer_Hint = new QTimer(this);
  Timer_Hint->setSingleShot(true);
  Timer_Hint->setInterval(kHintMs);
  connect(Timer_Hint, &QTimer::timeout, PnHint, &QWidget::hide);

  if (c) {
    // Tied to this document object. Replacing the text through setPlainText keeps the document,
    // whereas giving Memo1 another document would leave the highlighter on the old one.
    highlighter_ = new TCSyntaxHighlighter(Memo1->document());
    PnLangual = new QWidget(Memo1);
    PnLangual->setObjectName(QStringLiteral("PnLangual"));
    auto* row = new QHBoxLayout(PnLangual);
    row->setContentsMargins(2, 2, 2, 2);
    for (const auto& [name, text, letter] :
         {std::tuple{"SB_G", "图形化编程"_gbk, "g"}, std::tuple{"SB_H", "网页Html与Javascript"_gbk, "j"},
          std::tuple{"SB_P", "Python语言"_gbk, "p"}}) {
      QToolButton* b = RowButton(PnLangual, row, name, text, text);
      // Before C++20 a lambda cannot capture a structured binding, so the handler gets its own
      // string.
      const std::string l = letter;
      connect(b, &QToolButton::clicked, this, [this, l] {
        PnLangual->hide();
        Timer_Langual->stop();
        OpenLanguage(l);
      });
    }
    PnLangual->adjustSize();
    Timer_Langual = new QTimer(this);
    Timer_Langual->setSingleShot(true);
    Timer_Langual->setInterval(kLanguageChooserMs);
    connect(Timer_Langual, &QTimer::timeout, PnLangual, &QWidget::hide);
    Timer_Langual->start();
  }

  // Has to follow the creation of the highlighter, since SetHelp hands it the keywords; called
  // earlier, it would find highlighter_ null and the keywords would be missing.
  SetHelp(THelpText::FromResource(c ? "program_help" : "python_help"));

  Run.RunningChanged = [this](bool running) {
    // The one goes before the other shows: with both in the row for a
    // moment the window would widen for good.
    (running ? SB_Play : SB_Stop)->hide();
    (running ? SB_Stop : SB_Play)->show();
    // No video can be started while a program runs; the button comes back with the end of the run.
    SpeedButton6->setEnabled(!running);
  };
  Run.RunFinished = [this] {
    ShowMessages();
    if (!CLike()) return;
    MarkErrorLines();
    // A run may have shifted the window sideways; its left edge goes back to leftBeforeRun_, while
    // the height the user gave it on the screen is kept.
    if (x() != leftBeforeRun_) move(leftBeforeRun_, y());
  };
  Run.RecordingFinished = [this](const TTextRunOutput& out) { RunFinished(out); };
  Run.PlayAgain = [this] { SB_PlayClick(); };
  ConnectRunOutput();
  connect(Memo1, &QTextEdit::cursorPositionChanged, this, [this] { ShowCaretPosition(); });
  connect(Memo1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });

  if (c) {
    // No LoadSettings call is needed here: the memo is still empty, so PlaceBesideCanvas loads the
    // saved program itself, except when a lesson is to bring one. The Python-like branch loads it
    // directly, because that part of PlaceBesideCanvas is for the C-like editor.
    PlaceBesideCanvas();
  } else {
    PlaceBesideCanvas();
    LoadSettings();
  }
  ShowCaption();
  ShowCaretPosition();
}

// The memo can still be read here, as child widgets are deleted later, by the base class
// destructor.
TProgramEditorWindow::~TProgramEditorWindow() { SaveSettings(); }

Tdlg_program::Tdlg_program(QWidget* parent) : TProgramEditorWindow(TProgramLanguage::CLike, parent) {}

Tdlg_program_python::Tdlg_program_python(QWidget* parent)
    : TProgramEditorWindow(TProgramLanguage::PyLike, parent) {}

// Fills Panel1, which has to exist already. SB_Stop, SB_Win and SB_Shareb start hidden: the first
// two take turns with SB_Play and SB_Max, so that one of each pair is in the row. SpeedButton4 is
// made for the C-like editor only and stays unset in the other.
void TProgramEditorWindow::BuildButtons() {
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(2, 0, 2, 0);
  row->setSpacing(1);
  const bool c = CLike();
  SB_Play = RowButton(Panel1, row, "SB_Play", "运行"_gbk, "运行"_gbk);
  SB_Stop = RowButton(Panel1, row, "SB_Stop", "停止"_gbk, "停止"_gbk);
  SB_Stop->hide();
  SB_New = RowButton(Panel1, row, "SB_New", "新建"_gbk, "新建"_gbk);
  SB_Open = RowButton(Panel1, row, "SB_Open", "打开"_gbk, "打开文件"_gbk);
  SB_Save = RowButton(Panel1, row, "SB_Save", "保存"_gbk, c ? "保存文件"_gbk : "保存文件(程序文件或执行文件)"_gbk);
  SB_SaveAs = RowButton(Panel1, row, "SB_SaveAs", "另存"_gbk, c ? "另存为"_gbk : "另存为(程序文件或执行文件)"_gbk);
  SpeedButton2 = RowButton(Panel1, row, "SpeedButton2", "帮助"_gbk, "帮助"_gbk);
  SpeedButton1 = RowButton(Panel1, row, "SpeedButton1", "大字"_gbk, "大字"_gbk);
  SpeedButton3 = RowButton(Panel1, row, "SpeedButton3", "小字"_gbk, "小字"_gbk);
  if (c) SpeedButton4 = RowButton(Panel1, row, "SpeedButton4", "示例"_gbk, "示例程序"_gbk);
  SpeedButton5 = RowButton(Panel1, row, "SpeedButton5", "语言"_gbk, "编程语言选择"_gbk);
  SpeedButton6 = RowButton(Panel1, row, "SpeedButton6", "视频"_gbk, "生成视频或动图"_gbk);
  SB_Shareb = RowButton(Panel1, row, "SB_Shareb", "分享"_gbk, "分享二维码"_gbk);
  SB_Shareb->hide();
  SB_teach = RowButton(Panel1, row, "SB_teach", "教学"_gbk, "教学"_gbk);
  row->addStretch(1);
  PnPo = new QLabel(Panel1);
  PnPo->setObjectName(QStringLiteral("PnPo"));
  // Room for long programs from the start: a growing position never widens
  // the row, and so the window, past the screen's edge.
  PnPo->setMinimumWidth(PnPo->fontMetrics().horizontalAdvance(Q("行999,列99"_gbk)) + 4);
  row->addWidget(PnPo);
  SpeedButton43 = RowButton(Panel1, row, "SpeedButton43", "关闭"_gbk, "关闭"_gbk);
  SB_Max = RowButton(Panel1, row, "SB_Max", "最大"_gbk, "窗口最大"_gbk);
  SB_Win = RowButton(Panel1, row, "SB_Win", "复原"_gbk, "窗口复原"_gbk);
  SB_Win->hide();
  connect(SB_Play, &QToolButton::clicked, this, [this] { SB_PlayClick(); });
  connect(SB_Stop, &QToolButton::clicked, this, [this] { SB_StopClick(); });
  connect(SB_New, &QToolButton::clicked, this, [this] { SB_NewClick(); });
  connect(SB_Open, &QToolButton::clicked, this, [this] { SB_OpenClick(); });
  connect(SB_Save, &QToolButton::clicked, this, [this] { SB_SaveClick(); });
  connect(SB_SaveAs, &QToolButton::clicked, this, [this] { SB_SaveAsClick(); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SizeButtonClick(true); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { SizeButtonClick(false); });
  connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
  connect(SpeedButton43, &QToolButton::clicked, this, [this] { SpeedButton43Click(); });
  connect(SB_Shareb, &QToolButton::clicked, this, [this] { SB_SharebClick(); });
  connect(SB_teach, &QToolButton::clicked, this, [] { TextEditorHost().OpenLessons(); });
  connect(SB_Max, &QToolButton::clicked, this, [this] {
    // The flag is changed before PlaceBesideCanvas, which reads it to choose the size. One button
    // is hidden before the other is shown, so the row never has to hold both.
    Maximised = true;
    SB_Max->hide();
    SB_Win->show();
    PlaceBesideCanvas();
  });
  connect(SB_Win, &QToolButton::clicked, this, [this] {
    Maximised = false;
    SB_Win->hide();
    SB_Max->show();
    PlaceBesideCanvas();
  });
}

// --- The memo ----------------------------------------------------------------------------

TStringList TProgramEditorWindow::MemoLines() const {
  TStringList lines;
  for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next())
    lines.Add(platform::QStringToGbk(b.text()));
  // A document has at least one block even when it is empty, so a single empty line counts as no
  // text and gives zero lines. Two empty lines are kept as two.
  if (lines.Count() == 1 && lines[0].empty()) lines.Clear();
  return lines;
}

// Joins the lines with CR LF between them and none at the end: lines "a" and "b" give "a\r\nb",
// and an empty memo gives an empty string.
AnsiString TProgramEditorWindow::MemoText() const {
  AnsiString text;
  const TStringList lines = MemoLines();
  for (int i = 0; i < lines.Count(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

void TProgramEditorWindow::SetMemoLines(const TStringList& lines) {
  QStringList q;
  for (const AnsiString& l : lines) q << Q(l);
  // setPlainText also throws away the undo history. Callers that load a program set the modified
  // flag themselves after this call.
  Memo1->setPlainText(q.join('\n'));
}

bool TProgramEditorWindow::Modified() const { return Memo1->document()->isModified(); }
void TProgramEditorWindow::SetModified(bool on) { Memo1->document()->setModified(on); }

void TProgramEditorWindow::SetHelp(THelpText help) {
  Help = std::move(help);
  CompletionEntries = Help.CompletionEntries();
  // Completion starts with the whole entry list, and MemberType is cleared because it belonged to
  // the entries just replaced.
  Completion = CompletionEntries;
  MemberType.clear();
  // This only stores the keywords; text already in the memo changes colour at the next colouring
  // pass.
  if (highlighter_) highlighter_->Keywords = CKeywords(CompletionEntries);
}

void TProgramEditorWindow::ShowCaption() {
  PnCaption->setText(Q(FileName.empty() ? (CLike() ? "编程"_gbk : "Python编程"_gbk) : platform::DisplayPath(FileName)));
}

void TProgramEditorWindow::ShowCaretPosition() {
  const QTextCursor c = Memo1->textCursor();
  PnPo->setText(Q("行"_gbk + IntToText(c.blockNumber() + 1) + ",列"_gbk +
                  IntToText(c.positionInBlock() + 1)));
}

// --- Files -------------------------------------------------------------------------------

int TProgramEditorWindow::AskSaveChanges() {
  // With nothing to save no question is asked, and 1 means "go on". The callers here test only for
  // kIdCancel, so that is the one answer that stops them.
  if (!Modified()) return 1;
  const int answer = platform::Ui().ShowMessage("保存文件吗?"_gbk, "提示"_gbk, platform::kMsgYesNoCancel);
  if (answer == platform::kIdYes) SB_SaveClick();
  return answer;
}

void TProgramEditorWindow::SB_NewClick() {
  if (AskSaveChanges() == platform::kIdCancel) return;
  Memo1->clear();
  // A new C-like program starts from the template with main. An HTML page, a lesson or a
  // Python-like program starts empty.
  if (CLike() && !HtmlMode && !LessonMode) {
    SetMemoLines(MainTemplate());
    RecolourNow();
  }
  // Comes after the template is placed, so that an untouched new program does not lead to a save
  // question.
  SetModified(false);
  FileName.clear();
  // Run.ProgramFile follows FileName wherever a program is opened, renamed, loaded or cleared; a
  // change to one needs the same change to the other.
  Run.ProgramFile.clear();
  ShowCaption();
}

void TProgramEditorWindow::SB_OpenClick() {
  if (AskSaveChanges() == platform::kIdCancel) return;
  platform::FileDialogRequest r;
  r.filter = OpenFilter(Language, HtmlMode);
  r.defaultExt = HtmlMode ? "htm" : CLike() ? "c" : "py";
  r.defaultPath = FileName.empty() ? AnsiString() : platform::ExtractFileDir(FileName);
  const AnsiString path = platform::Ui().AskOpenFileName(r);
  if (path.empty()) return;
  // The file is outside input: bounded in bytes and lines while it is read,
  // a pipe or a device refused by its type.
  TStringList lines;
  // Reads into a local list first. On failure the message gives the reason, and the program in the
  // memo, its name and its modified flag all stay as they were.
  const platform::FileResult read = platform::ReadOutsideLines(
      platform::ModelToQPath(path), platform::kMaxProgramTextBytes, platform::kProgramTextLines, lines);
  if (!read) {
    platform::Ui().ShowMessage("打开文件失败（"_gbk + read.reason + "）:"_gbk + platform::DisplayPath(path),
                               "提示"_gbk, platform::kMsgOk);
    return;
  }
  FileName = path;
  Run.ProgramFile = path;
  ShowCaption();
  SetMemoLines(lines);
  if (CLike() && !HtmlMode) RecolourNow();
  // The new text has just been coloured, so a pass still waiting from the old text is dropped.
  ColourPending = false;
  SetModified(false);
}

void TProgramEditorWindow::SB_SaveClick() {
  if (FileName.empty()) {
    SB_SaveAsClick();
    return;
  }
  // The modified flag is cleared only when the source was really written; after a failed write the
  // window still asks before the text is lost.
  if (SaveSource(FileName)) SetModified(false);
}

void TProgramEditorWindow::SB_SaveAsClick() {
  const TTextEditorHost& host = TextEditorHost();
  // A lesson that names a required file allows saving only under that name in the lesson folder;
  // without a required name the ordinary dialog rules hold.
  const bool lesson = CLike() && LessonMode && !RequiredFileName.empty();
  AnsiString lessonFolder;
  platform::FileDialogRequest r;
  r.filter = SaveFilter(Language, HtmlMode);
  r.defaultExt = HtmlMode ? "htm" : CLike() ? "c" : "py";
  if (lesson) {
    lessonFolder = platform::JoinPath(const_cast<TTextEditorHost&>(host).ExeDir(), "我的程序"_gbk);
    platform::ForceDirectories(lessonFolder);
    r.defaultPath = lessonFolder;
  } else if (!FileName.empty()) {
    // Proposes a sibling name so that the old file is not overwritten by accident: "game.c"
    // becomes "game_B.c".
    r.defaultPath = platform::ChangeFileExt(FileName, "") + "_B" + platform::ExtractFileExt(FileName);
  }
  // Repeats only for a lesson name that does not match. The folder is compared along with the
  // name, ignoring ASCII case; cancelling the dialog leaves the loop with nothing changed.
  for (;;) {
    const AnsiString path = platform::Ui().AskSaveFileName(r);
    if (path.empty()) return;
    if (lesson && !EqualsNoCase(path, lessonFolder + "\\" + RequiredFileName)) {
      platform::Ui().ShowMessage("输入名称与老师要求的不一致！\r\n老师要求:\r\n文件夹:"_gbk + platform::DisplayPath(lessonFolder) +
                                     "\r\n文件名:"_gbk + RequiredFileName,
                                 "提示"_gbk, platform::kMsgOk);
      continue;
    }
    FileName = path;
    Run.ProgramFile = path;
    if (SaveSource(path)) SetModified(false);
    ShowCaption();
    return;
  }
}

// Writes the source, and for an .exe name also builds the self-running file. Saving as "game.exe"
// in the C-like editor writes "game.c" and then packs it into "game.exe". SB_SaveAsClick keeps the
// .exe name in FileName, so each later plain save refreshes both files.
bool TProgramEditorWindow::SaveSource(const AnsiString& path) {
  AnsiString target = path;
  const bool runnable = EqualsNoCase(platform::ExtractFileExt(path), ".exe");
  if (runnable) target = platform::ChangeFileExt(path, CLike() ? ".c" : ".py");
  TStringList lines = MemoLines();
  const platform::FileResult r = platform::WriteWholeFile(target, lines.Text());
  if (!r) {
    platform::Ui().ShowMessage(r.reason, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  if (runnable) {
    if (PackTextProgramRunnable(Run, target, path, AskToIncludeUserName(TextEditorHost().UserName())))
      ShowHint("已保存执行文件(点击打开文件夹)"_gbk, 1);
    else
      ShowHint("没有正确生成执行文件"_gbk, 0);
  }
  // True means that the source is on disk. A failed packing shows only a hint, because the text
  // itself is saved.
  return true;
}

// --- Settings ----------------------------------------------------------------------------

AnsiString TProgramEditorWindow::SettingsPath() const {
  // Each language has a settings file of its own, so the two windows do not overwrite each other's
  // program.
  return platform::JoinPath(TextEditorHost().ExeDir(), CLike() ? "_tmp_pro.c" : "_tmp_pro.py");
}

void TProgramEditorWindow::LoadSettings() {
  TEditorSettings s;
  // Without a settings file the C-like editor shows the template and the Python-like one stays
  // empty; the font, caption and flags below are set in either case.
  const bool found = LoadEditorSettings(SettingsPath(), CLike(), s);
  if (found) {
    FontSize = s.FontSize;
    FileName = s.FileName;
    Run.ProgramFile = FileName;
    // KeyColour has to be known before ScheduleColouring further down, which does nothing while it
    // is off.
    if (CLike()) SetKeyColour(s.KeyColour);
    SetMemoLines(s.Source);
  } else if (CLike()) {
    SetMemoLines(MainTemplate());
  }
  QFont f = Memo1->font();
  f.setPointSize(FontSize);
  Memo1->setFont(f);
  ShowCaption();
  ScheduleColouring();
  // Last on purpose: placing the saved text is not an edit by the user.
  SetModified(false);
}

void TProgramEditorWindow::SaveSettings() {
  TEditorSettings s;
  s.FontSize = FontSize;
  s.FileName = FileName;
  s.KeyColour = KeyColour;
  // The text goes into the settings whether or not it was saved to its file, so unsaved work
  // returns the next time the editor starts.
  s.Source = MemoLines();
  SaveEditorSettings(SettingsPath(), CLike(), s);
}

void TProgramEditorWindow::SizeButtonClick(bool grow) {
  // StepFontSize returns both the new size and the message to show, so the limits of the size are
  // kept there and not here.
  const TFontSizeStep step = StepFontSize(FontSize, grow);
  FontSize = step.size;
  if (Run.CLike()) {
    Run.CLike()->AddMessage(step.message);
  } else {
    Run.Messages.Add(step.message);
  }
  ShowMessages();
}

// --- Placement ---------------------------------------------------------------------------

void TProgramEditorWindow::PlaceBesideCanvas() {
  // Example with a free area of 1920 x 1040 at the origin: maximised wants 1920 / 3 = 640, clamped
  // to 600, and the full height, so the window goes to (1320, 0). Restored it wants 450 x 780 and
  // goes to (1470, 260). A button row needing more than that widens it.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // Never narrower than the button row needs, never larger than the
  // screen: the whole window stands at the screen's right edge.
  const int wanted = Maximised ? std::clamp(area.width() / 3, 450, 600) : 450;
  const int width = std::min(std::max(wanted, minimumSizeHint().width()), area.width());
  const int height = std::min(Maximised ? area.height() : area.height() * 3 / 4, area.height());
  resize(width, height);
  // QRect::right() and bottom() name the last pixel inside the area, hence the + 1. The real
  // width() and height() are used, since a minimum size may have kept resize from giving exactly
  // what was asked.
  move(area.right() + 1 - this->width(), area.bottom() + 1 - this->height());
  // In lesson mode the lesson brings the program, unless the tutorial
  // editor is the one writing it.
  const bool lessonBringsProgram = LessonMode && !TextEditorHost().TutorialEditorShowing();
  // Runs at every placement, so pressing SB_Max or SB_Win with an empty memo also brings back the
  // program of the settings file.
  if (CLike() && Memo1->document()->isEmpty() && !lessonBringsProgram) LoadSettings();
}

void TProgramEditorWindow::SpeedButton43Click() {
  // Cancelling keeps the window open. The host hears of the closing only after close(), and only
  // from this button; OpenLanguage closes the window without that call.
  if (AskSaveChanges() == platform::kIdCancel) return;
  close();
  TextEditorHost().EditorClosed();
}

void TProgramEditorWindow::showEvent(QShowEvent* event) {
  ShowShareButton();
  if (!firstShown_) {
    firstShown_ = true;
    // The first layout, once the window stands (Timer_Bg): maximised (in
    // lesson mode restored, beside the lesson), and the language chooser at
    // the memo's right edge.
    QTimer::singleShot(100, this, [this] {
      if (!LessonMode && !Maximised) SB_Max->click();
      if (LessonMode && Maximised) SB_Win->click();
      if (PnLangual) PnLangual->move(std::max(0, Memo1->viewport()->width() - PnLangual->width()), 0);
    });
  }
  QWidget::showEvent(event);
}

void TProgramEditorWindow::closeEvent(QCloseEvent* event) {
  // The run's mouse and key events end; a C-like run under way goes on.
  if (CLike()) {
    Run.RunContext().CLikeEventsActive = false;
    // ColourPending keeps its value, and the timer starts again at the next ScheduleColouring.
    Timer1->stop();
    Run.ScriptTimer()->stop();
  } else {
    // A Python-like program kept alive by its timer or events would go on
    // running with nobody to stop it once its window is gone: closing ends
    // its event mode and timer and finishes the run.
    Run.RunContext().PyLikeEventsActive = false;
    Run.ScriptTimer()->stop();
    // Comes after the events and the timer are switched off, so that neither can call into the
    // program while it is being stopped.
    if (Run.Alive()) SB_StopClick();
  }
  QWidget::closeEvent(event);
}

// --- Colouring ---------------------------------------------------------------------------

void TProgramEditorWindow::ColourSyntax() {
  // The font is set before the colouring so that a changed FontSize shows at the same time.
  // Python-like editors have no highlighter and return at once.
  if (!highlighter_) return;
  QFont f = Memo1->font();
  f.setPointSize(FontSize);
  Memo1->setFont(f);
  highlighter_->ColourAll();
}

void TProgramEditorWindow::ScheduleColouring() {
  if (!highlighter_ || !KeyColour || HtmlMode) return;
  ColourPending = true;
  // Starting a running QTimer restarts its interval, so colouring waits for a pause: edits at 0 s
  // and 2 s lead to one pass at about 5 s.
  Timer1->start();
}

void TProgramEditorWindow::RecolourNow() {
  // Colours at once, without waiting for Timer1, and leaves ColourPending alone; a caller that
  // wants to drop a waiting pass clears it, as SB_OpenClick does.
  if (!highlighter_ || HtmlMode || !KeyColour) return;
  ColourSyntax();
}

void TProgramEditorWindow::R2Click() {
  if (highlighter_) highlighter_->ColourAll();
  if (KeyColour) RecolourNow();
}

void TProgramEditorWindow::SetKeyColour(bool on) {
  // Set first, because RecolourNow below returns early while KeyColour is false. In HTML mode the
  // choice is remembered but the highlighter stays off.
  KeyColour = on;
  if (highlighter_) highlighter_->SetEnabled(on && !HtmlMode);
  if (on) RecolourNow();
}

// --- Languages ---------------------------------------------------------------------------

bool TProgramEditorWindow::SwitchHtmlMode(bool html) {
  // The memo serves two modes, and the other mode's text, file name and modified flag wait in the
  // otherMode members. The texts are exchanged only when the present one does not fit the mode
  // asked for. Example: a C program is in the memo and HTML is chosen for the first time; the
  // program is put aside, the still empty page text comes in, and the HTML template fills it.
  const AnsiString text = MemoText();
  const bool blank = TrimView(text).empty();
  if (!blank && HoldsHtmlPage(text) != html) {
    // Asked while HtmlMode still has its old value, so a save dialog offers the file types of the
    // text being put aside. Cancelling returns before anything has changed.
    if (AskSaveChanges() == platform::kIdCancel) return false;
    // The lines and the flag are taken before SetMemoLines replaces them, and the incoming flag is
    // set after it, so that loading the text cannot disturb it.
    const TStringList lines = MemoLines();
    const bool modified = Modified();
    SetMemoLines(otherModeLines_);
    SetModified(otherModeModified_);
    otherModeLines_ = lines;
    otherModeModified_ = modified;
    std::swap(FileName, otherModeFile_);
    Run.ProgramFile = FileName;
  }
  HtmlMode = html;
  if (highlighter_) highlighter_->SetEnabled(KeyColour && !HtmlMode);
  // True for an empty memo and for a first switch with nothing waiting. The template belongs to no
  // file, so both names are cleared.
  if (TrimView(MemoText()).empty()) {
    FileName.clear();
    Run.ProgramFile.clear();
    SetMemoLines(html ? HtmlTemplate() : MainTemplate());
    SetModified(false);
  }
  if (!html) RecolourNow();
  ShowCaption();
  return true;
}

// Letters choose the editor: empty or "g" the block editor, "j" HTML, "c" C-like, "p" Python-like,
// and any other just shows this window. The C-like window also serves HTML; a change between the
// two windows goes through Owner. Members are still read after close(), so the window must not be
// set to delete itself on closing.
void TProgramEditorWindow::OpenLanguage(std::string_view letter) {
  TTextEditorHost& host = TextEditorHost();
  const AnsiString l = LowerAscii(letter);
  if (l.empty() || l == "g") {
    host.SetProgramLanguage("g");
    close();
    host.OpenBlockEditor(CLike());
    return;
  }
  if (l == "j" || l == "c") {
    if (!CLike()) {
      close();
      if (Owner) Owner->SwitchLanguage(l);
      return;
    }
    // A cancelled save question ends the switch before the host is told, so the host's language
    // still matches what the window shows.
    if (!SwitchHtmlMode(l == "j")) return;
    host.SetProgramLanguage(l == "j" ? "j" : "");
    if (PnLangual) PnLangual->hide();
    show();
    raise();
    return;
  }
  if (l == "p") {
    // A window in HTML mode goes back to its C-like text before Python takes over, so it is in
    // C-like mode when it is next opened; cancelling here keeps the page on screen.
    if (CLike() && HtmlMode && !SwitchHtmlMode(false)) return;
    host.SetProgramLanguage("p");
    if (CLike()) {
      close();
      if (Owner) Owner->SwitchLanguage("p");
      return;
    }
    show();
    raise();
    return;
  }
  show();
}

}  // namespace hlxk
