// The block editor's tutorial generators: tutorial steps and lesson
// scripts written from the program (blockeditor/tutorial_script.h), offered
// in the edit menu beside "编写教程" and handed to the tutorial editor.
#include <QAction>
#include <QMenu>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/block_program_file.h"
#include "foundation/program_switches.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

// Gathered anew from Model on each call, so both generators below work from the program as it
// stands in the editor, not from its file on disk.
TTutorialSource Tdlg_program_graph::TutorialSource() const {
  return {Model.ProgramLines, Model.CatalogueLines, Model.ProgramHeader.title, Model.ProgramFileName,
          BlockProgramText(Model.ProgramForFiles())};
}

// The hlxk:: prefix is needed: the member's own name hides the free function, and the unqualified
// call would not compile. Note that last comes before first.
void Tdlg_program_graph::GenerateTutorial(TStringList& target, const AnsiString& title, int last, int first) const {
  hlxk::GenerateTutorial(TutorialSource(), target, title, last, first);
}

void Tdlg_program_graph::GenerateLessonScript(const AnsiString& title, TStringList& target) const {
  hlxk::GenerateLessonScript(TutorialSource(), title, target);
}

void Tdlg_program_graph::WriteTutorialSteps(TTutorialKind kind) {
  TStringList steps;
  switch (kind) {
    case TTutorialKind::WholeProgram:
      GenerateTutorial(steps, {}, -1, -1);
      break;
    case TTutorialKind::SelectedRows:
      // An empty program or an out-of-range start row ends here, before the tutorial editor is
      // reached. With 5 lines, SelStart 0 to 4 passes.
      if (Model.SelStart < 0 || Model.SelStart >= Model.ProgramLines.Count()) {
        platform::Ui().ShowMessage("没有选择行?"_gbk, "提示"_gbk, platform::kMsgOk);
        return;
      }
      // SelStart 3 with SelEnd 5 gives rows 3 to 5; SelEnd -1 gives row 3 alone, so last is never
      // below first.
      GenerateTutorial(steps, {}, std::max(Model.SelStart, Model.SelEnd), Model.SelStart);
      break;
    case TTutorialKind::Lesson: {
      // The lesson is named after the program's file.
      const AnsiString name = platform::ChangeFileExt(platform::ExtractFileName(Model.ProgramFileName), "");
      GenerateLessonScript(name, steps);
      break;
    }
  }
  // A program without a file name has no directory to extract.
  const AnsiString folder =
      Model.ProgramFileName.empty() ? ProgramWorkFolder : platform::ExtractFileDir(Model.ProgramFileName);
  BlockEditorDialogs().TakeTutorialSteps(steps, folder);
}

void Tdlg_program_graph::BuildTutorialCommands() {
  const std::pair<const char*, TTutorialKind> items[] = {
      {"自动生成电脑版语音教程", TTutorialKind::WholeProgram},
      {"自动生成选择行教程", TTutorialKind::SelectedRows},
      {"自动生成手机版语音教程", TTutorialKind::Lesson},
  };
  for (const auto& [caption, kind] : items) {
    auto* action = new QAction(Q(platform::Utf8ToGbk(caption)), popupMenu1_);
    // Inserting each action before the same speechToFile_ entry keeps the menu in array order.
    popupMenu1_->insertAction(speechToFile_, action);
    // The kind is copied into the lambda because items is gone by the time the user clicks.
    connect(action, &QAction::triggered, this, [this, kind = kind] { WriteTutorialSteps(kind); });
  }
}

}  // namespace hlxk
