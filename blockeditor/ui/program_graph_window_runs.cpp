// The block editor window's run menu (the whole program, from the selected
// statement, within its segment, the selected statements, the timed
// statements), the design preview after edits, and the generated C-like and
// Python-like programs.
#include <QBoxLayout>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "blockeditor/partial_runs.h"
#include "blockeditor/ui/program_graph_window.h"
#include "platform/ui/flow_layout.h"
#include "blocklang/code_generator.h"
#include "editor/block_editor_paper.h"
#include "foundation/program_switches.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"
#include "textlang/text_program_events.h"
#include "platform/ui/menu_item_enable.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Connects the run menu, the language menu and two timers to the shared Run object. A run started
// here first commits the in-place edit and hands the program over, and the run timer starts only
// when Run accepts it. After edits a single-shot timer rebuilds the design page, then the selected
// statement's marks and geometry follow. A repeating timer draws preview video frames until no
// preview has one left. Generated programs go to the language's editor or, without one, to a
// read-only dialog.
constexpr int kLayoutFirstMs = 200;
constexpr int kLayoutLaterMs = 10;
constexpr int kVideoFrameMs = 100;

QToolButton* SpeedButton(QWidget* parent, const char* name, const AnsiString& hint, const char* text) {
  return FlatButton(parent, name, text, hint);
}

}  // namespace

// A run from the start writes its segments' start seconds into them.
void Tdlg_program_graph::SegmentTimesReached(const TStringList& times) {
  // Modified is set only on a true result, so a run whose times were not written does not mark the
  // program as changed.
  if (!WriteSegmentTimes(Model.ProgramLines, times)) return;
  Model.Modified = true;
  Model.Refresh();
}

// Run has to exist before this call, which registers the window as its observer. StartLayoutTimer
// and PreviewStatementVideo use the timers made here without a null check, so they must come
// later.
void Tdlg_program_graph::BuildRunMenus(QWidget* top, TFlowLayout* row) {
  bnRun_ = SpeedButton(top, "BnRun", "运行"_gbk, "Run");
  sbC_ = SpeedButton(top, "SB_C", "编程语言选择"_gbk, "C/Py");
  row->addWidget(bnRun_);
  row->addWidget(sbC_);
  connect(bnRun_, &QToolButton::clicked, this, [this] { BnRunClick(); });
  connect(sbC_, &QToolButton::clicked, this, [this] { SB_CClick(); });

  runMenu_ = new QMenu(this);
  runMenu_->setObjectName("Run_Menu");
  // The window is the context object of each connection, so a slot cannot fire after the window is
  // gone.
  const auto add = [this](QMenu* menu, const char* name, const AnsiString& caption, auto&& slot) {
    QAction* a = menu->addAction(Q(caption));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QAction* whole = add(runMenu_, "B1", "从头开始(&B)"_gbk, [this] { SB_PlayClick(); });
  QAction* fromHere = add(runMenu_, "C2", "从当前位置开始(&C)"_gbk, [this] { RunFromHereClick(); });
  runPart_ = add(runMenu_, "I_Run_Part", "分段内运行(&P)"_gbk, [this] { I_Run_PartClick(); });
  QAction* selected = add(runMenu_, "MenuItem3", "运行所选模块(&B)"_gbk, [this] { MenuItem3Click(); });
  QAction* timed = add(runMenu_, "W2", "调试运行-字幕(&W)"_gbk, [this] { RunTimedOnly(); });
  // Greyed while there is nothing to run: no statement, none selected, no
  // timed statement.
  for (QAction* a : {whole, fromHere}) EnableWhileOpen(runMenu_, a, [this] { return CanRun(TRunKind::Whole); });
  EnableWhileOpen(runMenu_, selected, [this] { return CanRun(TRunKind::Selected); });
  EnableWhileOpen(runMenu_, timed, [this] { return CanRun(TRunKind::Timed); });
  // 分段内运行 only when a 分段 statement follows the selection.
  connect(runMenu_, &QMenu::aboutToShow, this,
          [this] { runPart_->setVisible(SegmentFollows(Model.ProgramLines, Model.SelStart)); });

  languageMenu_ = new QMenu(this);
  languageMenu_->setObjectName("LanguageMenu");
  QMenu* c = languageMenu_->addMenu(Q("C语言(&C)"_gbk));
  add(c, "CA1", "当前程序生成C语言代码(&B)"_gbk, [this] { N_to_CClick(); });
  QMenu* py = languageMenu_->addMenu(Q("Python语言(&P)"_gbk));
  add(py, "PythonA1", "当前程序生成Python语言代码(&B)"_gbk, [this] { N_to_PClick(); });

  // A run from the start writes its segments' start seconds into them.
  Run->SetSegmentTimesObserver(this);

  // Starting a single-shot timer that is already waiting begins its wait again, so a burst of
  // edits ends in one preview instead of one for each edit.
  timerRunLayout_ = new QTimer(this);
  timerRunLayout_->setObjectName("Timer_run_layout");
  timerRunLayout_->setSingleShot(true);
  timerRunLayout_->setInterval(kLayoutFirstMs);
  connect(timerRunLayout_, &QTimer::timeout, this, [this] {
    // Only the first preview waits 200 ms; from here on StartLayoutTimer leads to a preview after
    // 10 ms.
    timerRunLayout_->setInterval(kLayoutLaterMs);
    DesignPreview();
  });
  timerMp4Play_ = new QTimer(this);
  timerMp4Play_->setObjectName("Timer_MP4_play");
  timerMp4Play_->setInterval(kVideoFrameMs);
  connect(timerMp4Play_, &QTimer::timeout, this, [this] {
    TBlockEditorPaper* paper = hosts_.paper;
    TP* page = paper ? paper->CurrentPage() : nullptr;
    platform::TBitmap* picture = paper ? paper->PaperBitmap() : nullptr;
    // An active frame preview takes precedence: the early return keeps the timer going and leaves
    // the statement's video unticked. Once it is inactive, the code below decides whether the
    // timer goes on.
    if (picture && framePreview_.Active()) {
      framePreview_.Tick(*picture);
      paper->RepaintPaper();
      return;
    }
    // The null tests come first because Tick takes references. A false Tick also ends the timer,
    // and PreviewStatementVideo starts it again.
    if (page == nullptr || !picture || !videoPreview_.Tick(*page, *picture)) {
      timerMp4Play_->stop();
      return;
    }
    paper->RepaintPaper();
  });
}

void Tdlg_program_graph::PreviewStatementVideo(const AnsiString& line) {
  TP* page = hosts_.paper ? hosts_.paper->CurrentPage() : nullptr;
  if (page != nullptr && videoPreview_.Start(*page, line)) timerMp4Play_->start();
}

void Tdlg_program_graph::AddGeneratorMenuItems() {
  QMenu* menu = PopupMenu1();
  menu->addSeparator();
  QAction* c = menu->addAction(Q("生成C语言代码(&G)"_gbk));
  c->setObjectName("N_to_C");
  connect(c, &QAction::triggered, this, [this] { N_to_CClick(); });
  QAction* py = menu->addAction(Q("生成Python语言代码(&P)"_gbk));
  py->setObjectName("N_to_P");
  connect(py, &QAction::triggered, this, [this] { N_to_PClick(); });
}

void Tdlg_program_graph::BnRunClick() { runMenu_->popup(QCursor::pos() + QPoint(2, 2)); }

void Tdlg_program_graph::SB_CClick() { languageMenu_->popup(QCursor::pos() + QPoint(2, 2)); }

void Tdlg_program_graph::RunFromHereClick() {
  // The commit comes before the run so that text still in the in-place editor is part of
  // ProgramLines when Run reads them.
  Model.CommitInPlaceEdit();
  HandProgramToRun();
  if (Run->RunFromHere(Model.ProgramLines, Model.SelStart)) RunTimer()->start();
}

void Tdlg_program_graph::I_Run_PartClick() {
  Model.CommitInPlaceEdit();
  HandProgramToRun();
  if (Run->RunSegment(Model.ProgramLines, Model.SelStart)) RunTimer()->start();
}

void Tdlg_program_graph::MenuItem3Click() {
  if (!Model.HasSelection()) return;
  Model.CommitInPlaceEdit();
  HandProgramToRun();
  // SelEnd may lie below SelStart. With SelStart 4 and SelEnd -1 the last row is 4, so one
  // statement runs; with SelEnd 7 rows 4 to 7 run.
  const int last = std::max(Model.SelStart, Model.SelEnd);
  if (Run->RunSelected(Model.ProgramLines, Model.SelStart, last)) RunTimer()->start();
}

void Tdlg_program_graph::StartLayoutTimer() { timerRunLayout_->start(); }

void Tdlg_program_graph::DesignPreview() {
  HandProgramToRun();
  // Nothing selected: the row last worked on (the green line) stands in.
  const int row = Model.SelStart >= 0 ? Model.SelStart : Model.CurrentRow;
  // The page is built anew: the remembered edit shapes are gone with it.
  tracks_.ForgetEditGroups();
  // On failure the canvas mode stays as it was and nothing is marked, but the edit groups are
  // already forgotten.
  if (!Run->DesignPreview(Model.ProgramLines, row)) return;
  // SyncFromCanvas returns at once in any mode but 100, so canvas edits reach the program only
  // after a design page was built.
  CanvasMode = 100;
  MarkSelectedElements();
  sync_.ShowStatementGeometry(tracks_);
}

void Tdlg_program_graph::MarkSelectedElements() {
  // Unlike DesignPreview, this does not fall back to CurrentRow: a preview made for the green line
  // marks no elements.
  if (Model.SelStart >= 0 && Model.SelStart < Model.ProgramLines.Count())
    Run->MarkStatementElements(Model.ProgramLines[Model.SelStart]);
}

void Tdlg_program_graph::N_to_CClick() { ShowGeneratedProgram(false); }

void Tdlg_program_graph::N_to_PClick() { ShowGeneratedProgram(true); }

void Tdlg_program_graph::ShowGeneratedProgram(bool python) {
  Model.CommitInPlaceEdit();
  TPro_Graph& graph = Run->Graph();
  // The voice table is loaded on first need and kept in the graph; one that is still empty is
  // tried again at the next generation.
  if (graph.VoiceTable.Empty()) graph.LoadVoiceTable();
  TStringList lines;
  if (python) GeneratePython(Model.ProgramLines, graph.VoiceTable, lines);
  else GenerateC(Model.ProgramLines, graph.VoiceTable, lines);
  // The language's editor takes the text and the block editor closes;
  // without an editor window the text is shown here to read and copy.
  if (TextEditors().ShowProgramText(python ? "p" : "c", lines)) {
    CloseEditor();
    return;
  }
  // The dialog is built once and belongs to the window. Closing it merely hides it, so later calls
  // just replace the title and text.
  if (!generatedView_) {
    generatedView_ = new QDialog(this);
    generatedView_->setObjectName("GeneratedProgramView");
    auto* column = new QVBoxLayout(generatedView_);
    generatedText_ = new QPlainTextEdit(generatedView_);
    generatedText_->setReadOnly(true);
    column->addWidget(generatedText_);
    auto* close = new QPushButton(Q("关闭"_gbk), generatedView_);
    column->addWidget(close);
    connect(close, &QPushButton::clicked, generatedView_, &QDialog::close);
    generatedView_->resize(520, 600);
  }
  generatedView_->setWindowTitle(Q(python ? "生成Python语言代码"_gbk : "生成C语言代码"_gbk));
  AnsiString text;
  // The line break goes before every line but the first, so the text does not end in an empty
  // line.
  for (int i = 0; i < lines.Count(); ++i) text += (i > 0 ? "\n" : "") + lines[i];
  generatedText_->setPlainText(Q(text));
  generatedView_->show();
  generatedView_->raise();
}

}  // namespace hlxk
