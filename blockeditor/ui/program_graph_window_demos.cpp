// The block editor window's demos and packages: the demo button with its
// three choices, Timer_Play that starts an opened package's program, the
// file panel's "文件夹压缩打包", and the start screen's help show.
#include <QBoxLayout>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/ui/program_graph_window.h"
#include "platform/ui/flow_layout.h"
#include "blocklang/graph_interpreter.h"
#include "blocklang/program_packages.h"
#include "editor/block_editor_folders.h"
#include "foundation/program_switches.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/ui/flat_button.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The demo's name of a list row: the text before its first "=", then
// before its first ".".
AnsiString DemoNameOfRow(const AnsiString& row) {
  const AnsiString file = row.substr(0, row.find('='));
  return file.substr(0, file.find('.'));
}

}  // namespace

void Tdlg_program_graph::BuildDemoCommands(QWidget* top, TFlowLayout* topRow) {
  sbDemo_ = FlatButton(top, "SB_Demo", "?", "教学示例与教学短视频"_gbk);
  topRow->insertWidget(topRow->count() - 5, sbDemo_);
  connect(sbDemo_, &QToolButton::clicked, this, [this] { SB_DemoClick(); });
  timerPlay_ = new QTimer(this);
  timerPlay_->setObjectName("Timer_Play");
  timerPlay_->setInterval(1000);
  connect(timerPlay_, &QTimer::timeout, this, [this] {
    timerPlay_->stop();
    SB_PlayClick();
  });
  Model.TempDir = hosts_.folders ? hosts_.folders->TempFolder() : AnsiString();
  BuildSharingCommands();
  BuildDebugAids(top, topRow);
}

AnsiString Tdlg_program_graph::CurrentFolder() const {
  return filePanel_.CurrentFolder.empty() ? ProgramWorkFolder : filePanel_.CurrentFolder;
}

void Tdlg_program_graph::SB_DemoClick() {
  const QPoint below = sbDemo_->mapToGlobal(QPoint(0, sbDemo_->height()));
  const auto choice = BlockEditorDialogs().ChooseDemo(below.x(), below.y() + 3);
  const AnsiString name = DemoNameOfRow(choice.row);
  switch (choice.result) {
    case 6: {
      platform::FileDialogRequest request;
      request.filter = "包文件( *.gpk )|*.gpk|所有文件( *.* )|*.*"_gbk;
      request.defaultPath = CurrentFolder();
      const AnsiString package = platform::Ui().AskOpenFileName(request);
      if (package.empty() || !Model.NewProgramCommand()) return;
      ProgramReplaced();
      Model.OpenFolderPackage(CurrentFolder(), package, true, true);
      break;
    }
    case 3: {
      if (name.empty()) return;
      // Watched read-only; a demo that does not come leaves the program
      // as it was.
      const bool wasDemo = std::exchange(Model.DemoMode, true);
      if (Model.DownloadDemo(WindowsTempPath() + "winsys", name + ".gpk", true) != 1) Model.DemoMode = wasDemo;
      break;
    }
    case 1:
      if (name.empty()) return;
      Model.DemoMode = false;
      Model.DownloadDemo(platform::JoinPath(Model.TempFolder(), "短视频示例"_gbk), name + ".gpk", true);
      break;
    default:
      return;
  }
  ProgramReplaced();
}

void Tdlg_program_graph::N1Click() { Model.PackFolderPackage(CurrentFolder()); }

void Tdlg_program_graph::LoadHelpShow(const AnsiString& background, const AnsiString& sound) {
  if (!Model.LoadHelpShowNames(BuiltInHelpText())) return;
  TXK& xk = Run->Runtime();
  if (!background.empty()) xk.xk_bk(background);
  if (!sound.empty()) xk.PlayBkSoundFrom(sound, true, 0);
}

// The help program runs on its own: the editor keeps the user's program, so
// that nothing the user made is replaced or lost by the start screen.
void Tdlg_program_graph::PlayRandomHelpProgram() {
  const AnsiString name = Model.NextHelpProgramName();
  if (name.empty() || Run->Running()) return;
  TStringList lines;
  lines.SetText(HelpProgramText(BuiltInHelpText(), name));
  Run->Info = name;
  Run->ProgramFileName.clear();
  if (Run->StartBackgroundAnimation(lines)) timerRun_->start();
}

}  // namespace hlxk
