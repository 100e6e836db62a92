/*
 * Passes the block editor's requests for other subsystems' windows to whatever tool is installed
 * for them, and answers "cancelled" or false when there is none. The base class methods look up
 * their opener at the moment of the call, so an opener can be installed or removed at any time
 * between calls. The openers, the demo list and the dialogs object itself are separate settings:
 * replacing one leaves the others in place. Two commands do real work here: a chosen material is
 * copied into the program's folder, and tutorial steps are saved as a file.
 */
#include "blockeditor/block_editor_dialogs.h"

#include "editor/page_services.h"

#include "foundation/build_number.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "tutorials/tutorial_file.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
// A function-local static is built on the first call, so the defaults exist even if another file
// asks for them during its own start-up.
TBlockEditorDialogs& Defaults() {
  static TBlockEditorDialogs defaults;
  return defaults;
}
// Null means that BlockEditorDialogs answers with the defaults. The pointer is borrowed and is not
// deleted here.
TBlockEditorDialogs* installed = nullptr;
TMotionChooserOpener* motionChooser = nullptr;
// Starts as an empty function object, which tests false. ChooseDemo makes that test first, since
// calling an empty std::function throws.
TDemoListDialog& DemoList() {
  static TDemoListDialog dialog;
  return dialog;
}
}  // namespace


bool TBlockEditorDialogs::PersonMaterialOffered() { return FaceBuilderWindow() != nullptr; }
// Screen recording: the media subsystem's dialogs record; without them
// nothing opens and the editor stays.
bool TBlockEditorDialogs::OpenScreenGrab(const AnsiString&, bool&) { return false; }
// The motion entries go to the motion chooser; without one nothing opens.
bool TBlockEditorDialogs::NewAction(const AnsiString& material) {
  TMotionChooserOpener* opener = MotionChooserOpener();
  return opener != nullptr && opener->ChooseStandardMotion(material, false);
}
bool TBlockEditorDialogs::NewExpression(const AnsiString& figure) {
  TMotionChooserOpener* opener = MotionChooserOpener();
  return opener != nullptr && opener->ChooseStandardMotion(figure, true);
}
bool TBlockEditorDialogs::OpenMotionFile(const AnsiString& figure, const AnsiString& file) {
  TMotionChooserOpener* opener = MotionChooserOpener();
  return opener != nullptr && opener->ChooseMotionFromFile(figure, file);
}
// The opener takes the figure before the text, the reverse of this method's own order; both are
// AnsiString, so a swap would still compile.
bool TBlockEditorDialogs::LayOutMotionText(const AnsiString& text, const AnsiString& figure, bool isTrack) {
  TMotionChooserOpener* opener = MotionChooserOpener();
  return opener != nullptr && opener->ChooseMotionFromText(figure, text, isTrack);
}
std::optional<AnsiString> TBlockEditorDialogs::ChooseSystemMaterial(int) {
  TMaterialBrowserOpener* opener = MaterialBrowserOpener();
  if (opener == nullptr) return std::nullopt;
  const std::optional<AnsiString> entry = opener->ChooseMaterialEntry();
  // An empty entry counts as cancelled. An empty name below means that the copy failed and that
  // the user has already been told.
  if (!entry || entry->empty()) return std::nullopt;
  const AnsiString name = MaterialEntryForProgram(*entry);
  if (name.empty()) return std::nullopt;
  return name;
}

// With the program in P, the entry "tree" has no folder and stays "tree", while "D:\pics\tree.sc"
// is copied to P\tree.sc and becomes "tree". With no program folder there is nowhere to copy to,
// so the full path is returned.
AnsiString MaterialEntryForProgram(const AnsiString& entry) {
  const AnsiString folder = platform::ExtractFileDir(entry);
  if (folder.empty()) return entry;
  const AnsiString stem = platform::ChangeFileExt(platform::ExtractFileName(entry), "");
  // The stored folders may end in a backslash and the extracted one is compared without it, so it
  // is stripped first; letter case is ignored.
  if (EqualsNoCase(folder, StripTrailingBackslash(UserResourceFolder)) ||
      (!ProgramWorkFolder.empty() && EqualsNoCase(folder, StripTrailingBackslash(ProgramWorkFolder))))
    return stem;
  if (ProgramWorkFolder.empty()) return entry;
  const AnsiString copy = platform::JoinPath(ProgramWorkFolder, platform::ExtractFileName(entry));
  // A file of that name already in the folder is kept as it is, and the returned name then refers
  // to that file.
  if (!platform::FileExists(copy)) {
    const platform::FileResult copied = platform::CopyWholeFile(entry, copy);
    if (!copied.ok) {
      platform::Ui().ShowMessage(platform::SaveFailedMessage(copied, copy), "提示"_gbk, platform::kMsgOk);
      return {};
    }
  }
  return stem;
}
std::optional<AnsiString> TBlockEditorDialogs::EditVideoFrames(const AnsiString&) { return std::nullopt; }
bool TBlockEditorDialogs::TutorialWritingOffered() {
  return TutorialWriterOpener() != nullptr && TutorialWriterOpener()->TutorialWritingOffered();
}
bool TBlockEditorDialogs::WriteTutorial() {
  return TutorialWriterOpener() != nullptr && TutorialWriterOpener()->WriteTutorial();
}
bool TBlockEditorDialogs::TakeTutorialSteps(const TStringList& steps, const AnsiString& folder) {
  platform::FileDialogRequest request;
  request.filter = "教程文件( *.tch )|*.tch"_gbk;
  request.defaultExt = "tch";
  request.defaultPath = folder;
  const AnsiString path = platform::Ui().AskSaveFileName(request);
  // An empty path is the cancelled save dialog. The caller gets false for this and for a failed
  // write alike, but a message appears only for the failed write.
  if (path.empty()) return false;
  TTutorialWriteContext context;
  context.buildNo = kProgramBuildNumber;
  const platform::FileResult written = WriteTutorialFile(steps, TTutorialSettings{}, context, path);
  if (!written.ok) platform::Ui().ShowMessage(platform::SaveFailedMessage(written, path), "提示"_gbk, platform::kMsgOk);
  return written.ok;
}
std::optional<AnsiString> TBlockEditorDialogs::MergeProjects(const AnsiString&) { return std::nullopt; }
TBlockEditorDialogs::TDemoChoice TBlockEditorDialogs::ChooseDemo(int left, int top) {
  // A default TDemoChoice has result 0, the same as a list that was closed.
  return DemoList() ? DemoList()(left, top) : TDemoChoice{};
}

namespace {
// These stand below their first use because the methods above reach them through the accessors
// declared in the header.
TMaterialBrowserOpener* browserOpener = nullptr;
TTutorialWriterOpener* tutorialWriter = nullptr;
}  // namespace
TTutorialWriterOpener* TutorialWriterOpener() { return tutorialWriter; }
void SetTutorialWriterOpener(TTutorialWriterOpener* opener) { tutorialWriter = opener; }
TMaterialBrowserOpener* MaterialBrowserOpener() { return browserOpener; }
void SetMaterialBrowserOpener(TMaterialBrowserOpener* opener) { browserOpener = opener; }

// Decided anew on each call, so a reference kept across SetBlockEditorDialogs still points to the
// former object.
TBlockEditorDialogs& BlockEditorDialogs() { return installed ? *installed : Defaults(); }
void SetBlockEditorDialogs(TBlockEditorDialogs* dialogs) { installed = dialogs; }

TMotionChooserOpener* MotionChooserOpener() { return motionChooser; }
void SetMotionChooserOpener(TMotionChooserOpener* opener) { motionChooser = opener; }
void SetDemoListDialog(TDemoListDialog dialog) { DemoList() = std::move(dialog); }

}  // namespace hlxk
