// The block editor window's run debugging aids: the debug panel PnInfo over
// the paper with its refresh timer and menu, the debug information window,
// the highlight of the statement being played, the pause request and, in
// developer mode, the test menu.
#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "blockeditor/run_debug_aids.h"
#include "blockeditor/ui/program_graph_window.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui/flow_layout.h"
#include "blocklang/graph_interpreter.h"
#include "editor/block_editor_folders.h"
#include "editor/ui/developer_dialogs.h"
#include "editor/ui/developer_menu.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/program_switches.h"
#include "platform/qt_text.h"
#include "platform/ui/event_hook.h"
#include "platform/ui/flat_button.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

void Tdlg_program_graph::TDebugRunWatch::RunningChanged(bool running) {
  if (running) {
    window_.timerShowProIdx_->start();
  } else {
    // A request the run's last statements made is served first.
    window_.Timer_show_pro_idxTimer();
    window_.UpdateDebugWindow(false);
  }
}

void Tdlg_program_graph::BuildDebugAids(QWidget* top, TFlowLayout* topRow) {
  pnInfo_ = new QPlainTextEdit(paper_);
  pnInfo_->setObjectName("PnInfo");
  pnInfo_->setReadOnly(true);
  pnInfo_->hide();
  // Esc in the debug memo hides the panel.
  InstallEventHook(pnInfo_, [this](QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    pnInfo_->hide();
    timerInfo_->stop();
    return true;
  });
  timerInfo_ = new QTimer(this);
  timerInfo_->setObjectName("Timer_Info");
  timerInfo_->setInterval(1000);
  connect(timerInfo_, &QTimer::timeout, this, [this] {
    if (pnInfo_->isVisible()) pnInfo_->setPlainText(Q(DebugMemoText(Run->Runtime(), Run->Graph())));
  });
  pnInfo_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* infoMenu = new QMenu(this);
  infoMenu->setObjectName("InfoMenu");
  infoMenu->addAction(Q("宽屏显示(&W)"_gbk), this, [this] { SetDebugPanelWidth(paper_->width()); })
      ->setObjectName("W1");
  infoMenu->addAction(Q("窄屏显示(&S)"_gbk), this, [this] { SetDebugPanelWidth(185); })->setObjectName("S4");
  infoMenu->addAction(Q("程序暂停(&T)"_gbk), this, [this] {
    Run->RunContext().PauseRequested = true;
    platform::Ui().ShowStatusHint("按任意键继续"_gbk);
  })->setObjectName("T_Stop");
  connect(pnInfo_, &QWidget::customContextMenuRequested, this,
          [this, infoMenu](const QPoint& at) { infoMenu->popup(pnInfo_->mapToGlobal(at)); });
  popupMenu1_->addAction(Q("调试信息(&E)"_gbk), this, [this] { E1Click(); })->setObjectName("E1");

  auto* infoButton = FlatButton(top, "SpeedButton5", "i", "调试信息及其他"_gbk);
  topRow->insertWidget(topRow->count() - 5, infoButton);
  auto* menu = new QMenu(this);
  menu->setObjectName("Info_Menu");
  menu->addAction(Q("打开调试信息窗口(&I)"_gbk), this, [this] {
    Run->Runtime().TraceMode = true;
    ShowDebugWindow({});
    UpdateDebugWindow(true);
    // A program without a 调试信息 statement leaves nothing to show.
    if (Trim(platform::QStringToGbk(debugText_->toPlainText())).empty())
      debugText_->setPlainText(Q("流程中要有【调试信息】模块"_gbk));
  })->setObjectName("N11111");
  QAction* resources = menu->addAction(Q("打开我的资源文件夹(&F)"_gbk), this, [this] {
    if (Model.DemoMode || UserResourceFolder.empty()) return;
    // The file panel shows the folder, opened when it was closed.
    SetCurrentFolder(UserResourceFolder);
    if (pnLeft_->isHidden()) ShowFilePanel(true);
  });
  resources->setObjectName("F1");
  EnableWhileOpen(menu, resources, [this] { return !Model.DemoMode && !UserResourceFolder.empty(); });
  connect(infoButton, &QToolButton::clicked, this, [menu] { menu->popup(QCursor::pos() + QPoint(2, 2)); });

  // While the run goes the statement being played is highlighted, and the
  // interpreter's requests (its key wait, a 调试信息 statement) are served.
  timerShowProIdx_ = new QTimer(this);
  timerShowProIdx_->setObjectName("Timer_show_pro_idx");
  timerShowProIdx_->setInterval(100);
  connect(timerShowProIdx_, &QTimer::timeout, this, [this] { Timer_show_pro_idxTimer(); });
  // Every run's end updates the debug window (while tracing); told after
  // the window's own buttons.
  Run->AddRunStateObserver(debugRunWatch_);

  // The developer's test menu; a right press on the toolbar opens it while
  // the developer marker file is there (TestMenuPress).
  testMenu_ = new QMenu(this);
  testMenu_->setObjectName("TestMenu");
  // The program's lines go to the main window's debug text, shown in its
  // debug window.
  const auto showLines = [this](const TStringList& lines) {
    DebugLogAppend(lines.Text());
    if (MainWindow) MainWindow->ShowDebugText();
  };
  testMenu_->addAction(Q("测试窗口查看程序源码"_gbk), this, [this, showLines] { showLines(Model.ProgramLines); })
      ->setObjectName("N13");
  testMenu_->addAction(Q("测试窗口查看老师代码"_gbk), this, [this, showLines] { showLines(Model.TeacherLines); })
      ->setObjectName("N12");
  testMenu_->addAction(Q("打开系统动画文件pro_graph_help.txt"_gbk), this, [this] {
    if (hosts_.folders) Test_open_gClick(hosts_.folders->ProgramFolder());
  })->setObjectName("prographhelptxt1");
  testMenu_->addAction(Q("压缩系统动画文件pro_graph_help.wzp"_gbk), this, [this] {
    if (hosts_.folders) test_wzp_gClick(hosts_.folders->ProgramFolder());
  })->setObjectName("prographhelpwzp1");
}

void Tdlg_program_graph::Timer_show_pro_idxTimer() {
  TPro_Graph& graph = Run->Graph();
  if (std::exchange(graph.HighlightStarted, false)) {
    if (graph.HighlightTag == 1) {
      // The interpreter waits for a key: the debug window shows where it is.
      UpdateDebugWindow(false);
      return;
    }
    if (graph.HighlightTag == 2) {
      // A 调试信息 statement: tracing on and the window shown.
      Run->Runtime().TraceMode = true;
      ShowDebugWindow({});
      UpdateDebugWindow(true);
      return;
    }
  }
  if (!Run->Running()) {
    timerShowProIdx_->stop();
    return;
  }
  // The row is marked only where the canvas shows it, or while the marked
  // row is still on the canvas.
  const int row = ProgramRowOfRunLine(Model.ProgramLines, Run->RunList, graph.TimedStatementIndex);
  if (row >= 0 && row != Model.RunningRow && row >= Model.FirstPaintedRow &&
      (Model.LastPaintedRow < 0 || Model.LastPaintedRow >= row || Model.LastPaintedRow >= Model.RunningRow)) {
    Model.RunningRow = row;
    Model.Refresh();
  }
}

void Tdlg_program_graph::E1Click() {
  pnInfo_->setPlainText(Q(DebugMemoText(Run->Runtime(), Run->Graph())));
  // At the paper's bottom left, as wide as it was last set (185 at first).
  SetDebugPanelWidth(pnInfo_->width() < 20 ? 185 : pnInfo_->width());
  pnInfo_->show();
  pnInfo_->raise();
  timerInfo_->start();
}

void Tdlg_program_graph::SetDebugPanelWidth(int width) {
  const int height = std::max(60, paper_->height() / 2);
  pnInfo_->setGeometry(0, paper_->height() - height, width, height);
}

void Tdlg_program_graph::ShowDebugWindow(const AnsiString& text) {
  Tdlg_graph_info& window = ShowGraphDebugWindow(text, width());
  debugWindow_ = &window;
  debugText_ = window.Memo1;
}

void Tdlg_program_graph::UpdateDebugWindow(bool fromRequest) {
  if (!Run->Runtime().TraceMode || debugText_ == nullptr) return;
  debugText_->setPlainText(Q(DebugWindowText(Run->Graph(), Run->Runtime())));
  debugWindow_->setProperty("Tag", fromRequest ? 1 : 0);
}

}  // namespace hlxk
