// The block editor's new-program wizard: the dialog "新建文件" prepared from
// the current folder and the file panel's selection, and its result turned
// into a program (blockeditor/new_program_builder.h).
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <optional>

#include "blockeditor/new_program_builder.h"
#include "blockeditor/program_templates.h"
#include "blockeditor/ui/program_graph_new_dialog.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/program_packages.h"
#include "editor/block_editor_documents.h"
#include "editor/block_editor_paper.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "platform/ui/path_text.h"

namespace hlxk {

namespace {

// The main window's paper, sized through its documents.
class TDocumentsPaper : public TWizardPaper {
 public:
  // Keeps only a reference, so the documents object must outlive this adapter.
  explicit TDocumentsPaper(TBlockEditorDocuments& documents) : documents_(documents) {}
  void ResizePaper(int width, int height) override { documents_.ResizePaperForProgram(width, height); }

 private:
  TBlockEditorDocuments& documents_;
};

}  // namespace

using namespace hlxk::literals;

// Created on first use and then reused, so the fields keep their earlier contents until the wizard
// fills them again.
Tdlg_program_graph_new& Tdlg_program_graph::NewProgramDialog() {
  if (newDialog_ == nullptr) newDialog_ = new Tdlg_program_graph_new(this);
  return *newDialog_;
}

// Fills the dialog, runs it, then branches on the result: a figure, an imported copy or a newly
// built program. Model is not changed before the dialog has been answered.
void Tdlg_program_graph::NewProgramWizard() {
  Tdlg_program_graph_new& dialog = NewProgramDialog();
  const AnsiString folder = CurrentFolder();
  dialog.ResourceFolder = UserResourceFolder;
  dialog.EdFile->setText(Q(ProposedProgramName(folder)));
  dialog.SetFolder(folder);
  platform::ShowPathIn(dialog.Lab_Bk, {});
  const AnsiString selected = SelectedFileName();
  const TWizardStart start = WizardStartForFile(selected.empty() ? AnsiString() : filePanel_.PathOf(selected));
  platform::ShowPathIn(dialog.Lab_Voice, start.sound);
  if (start.songPage) {
    dialog.PageControl1->setCurrentIndex(kWizardSong);
    if (!start.lyrics.empty()) dialog.P3_Memo1->setPlainText(Q(start.lyrics));
  }
  // Without a host paper the dialog proposes 800 by 600.
  dialog.EdWidth->setText(QString::number(hosts_.paper ? hosts_.paper->PaperSize().x : 800));
  dialog.EdHeight->setText(QString::number(hosts_.paper ? hosts_.paper->PaperSize().y : 600));
  // Questions, when set, answers in place of the modal dialog.
  int result = Questions ? Questions->NewProgram(dialog) : dialog.exec();
  // A QDialog closed with Escape returns 0, which is folded into kCancel so the tests below see
  // one cancel value.
  if (result == 0) result = Tdlg_program_graph_new::kCancel;

  const AnsiString target = dialog.TargetFileName();
  if (result == Tdlg_program_graph_new::kMakePerson) {
    CloseEditor();
    if (hosts_.documents) hosts_.documents->MakePerson();
    return;
  }
  if (result == Tdlg_program_graph_new::kImport) {
    // The copy never replaces a file that is there already.
    if (platform::FileExists(target)) {
      platform::Ui().ShowMessage("文件名已存在！"_gbk, "提示"_gbk, platform::kMsgOk);
      return;
    }
    // A failed copy leaves the current folder and the open program as they were.
    if (const platform::FileResult copied = platform::CopyWholeFile(dialog.ImportFile, target); !copied.ok) {
      platform::Ui().ShowMessage(platform::SaveFailedMessage(copied, target), "提示"_gbk, platform::kMsgOk);
      return;
    }
    // The panel moves to the target's folder first, so that the row selected next belongs to the
    // folder shown.
    SetCurrentFolder(platform::ExtractFileDir(target));
    SelectFileInPanel(platform::ExtractFileName(target));
    // The window is refreshed only if the file opened; otherwise the copy still stays on disk.
    if (Model.OpenProgramFile(target)) ProgramReplaced();
    return;
  }
  if (result != Tdlg_program_graph_new::kFinish) return;

  TWizardServices services;
  services.resourceFolder = UserResourceFolder;
  services.helpText = BuiltInHelpText();
  // Declared at function level because services.paper points into it and must stay valid through
  // BuildNewProgram.
  std::optional<TDocumentsPaper> paper;
  if (TBlockEditorDocuments* documents = hosts_.documents) services.paper = &paper.emplace(*documents);
  BuildNewProgram(Model, dialog.Choices(), services);
  const AnsiString programFolder = platform::ExtractFileDir(target);
  // Folders differing only in letter case count as the same one; then the list is just refilled,
  // so the new file can be selected.
  if (!EqualsNoCase(CurrentFolder(), programFolder)) SetCurrentFolder(programFolder);
  else FillFileList();
  SelectFileInPanel(platform::ExtractFileName(target));
  ProgramReplaced();
}

// Asking about the open program comes first, as OpenTemplate works on the same Model. A cancel or
// a failed open returns before the window is refreshed.
void Tdlg_program_graph::OpenTemplateFile(const AnsiString& file) {
  if (Model.AskSaveProgram() == platform::kIdCancel) return;
  if (!OpenTemplate(Model, file)) return;
  ProgramReplaced();
  ReplaceLeadActor(false);
  // Reads the rows of the template just loaded, so it must follow OpenTemplate.
  ExtractTemplateVideos(Model.ProgramLines);
  // A template comes from outside: it runs only when the user presses play.
  ShowHintMessage("模板已打开，点运行图标开始播放"_gbk, 0);
}

}  // namespace hlxk
