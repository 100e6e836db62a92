// The start-up cover: its settings menu "开机(&B)", its start and stop.
#include "editor/start_cover.h"

#include <QFile>

#include "document/document_file.h"
#include "editor/block_editor_services.h"
#include "editor/main_window_view.h"
#include "editor/open_document.h"
#include "editor/settings_file.h"
#include "editor/start_animation.h"
#include "editor/work_folders.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString TStartCover::CoverFolder() const { return folders_.ProgramFolder() + "\\start"; }

// The only place that names the text file, so T11Click, E17Click and HasText work on the same
// path. ShowStartTexts hands over the program folder instead, and LoadStartTexts adds the rest
// itself.
AnsiString TStartCover::CoverTextFile() const { return CoverFolder() + "\\text.txt"; }

AnsiString TStartCover::TakeIntoCoverFolder(const AnsiString& chosen) {
  const AnsiString folder = CoverFolder();
  platform::ForceDirectories(folder);
  // Compared without regard to case or a trailing backslash, so a file picked from the cover
  // folder itself is not copied onto its own path. Only the direct parent counts: a file in a
  // subfolder is still copied up.
  if (EqualsNoCase(StripTrailingBackslash(platform::ExtractFileDir(chosen)), folder)) return chosen;
  const AnsiString copy = platform::JoinPath(folder, platform::ExtractFileName(chosen));
  const platform::FileResult copied = platform::CopyWholeFile(chosen, copy);
  if (!copied) {
    platform::Ui().ShowMessage(copied.reason, "提示"_gbk, platform::kMsgOk);
    return {};
  }
  return copy;
}

bool TStartCover::ChooseCoverFile(bool picture) {
  platform::FileDialogRequest request;
  request.filter = picture ? "图形文件(*.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp;*.gif|所有文件(*.*)|*.*"_gbk
                           : "语音文件( *.wav;*.mp3;*.m4a )|*.wav;*.mp3;*.m4a|视频文件( *.mp4 )|*.mp4|所有文件( *.* )|*.*"_gbk;
  const AnsiString chosen = platform::Ui().AskOpenFileName(request);
  if (chosen.empty()) return false;
  const AnsiString kept = TakeIntoCoverFolder(chosen);
  if (kept.empty() || settings_ == nullptr) return false;
  (picture ? settings_->StartBkJpg : settings_->StartBkVoice) = kept;
  settings_->WriteSettings();
  // The choice is already stored here, so Cancel at the save question only keeps the cover from
  // starting now; the result is dropped and the function still returns true.
  S14Click();
  return true;
}

// Forgets the path only; the picture copied into the cover folder stays there. With nothing set,
// the settings file is not rewritten.
void TStartCover::C18Click() {
  if (settings_ == nullptr || settings_->StartBkJpg.empty()) return;
  settings_->StartBkJpg.clear();
  settings_->WriteSettings();
}

void TStartCover::D14Click() {
  if (settings_ == nullptr || settings_->StartBkVoice.empty()) return;
  settings_->StartBkVoice.clear();
  settings_->WriteSettings();
}

void TStartCover::T11Click() {
  const AnsiString file = CoverTextFile();
  if (!platform::FileExists(file)) {
    platform::ForceDirectories(CoverFolder());
    const platform::FileResult made = platform::WriteWholeFile(file, "电脑自动教学"_gbk + "\r\n");
    if (!made) {
      platform::Ui().ShowMessage(made.reason, "提示"_gbk, platform::kMsgOk);
      return;
    }
  }
  // Text edited there shows only after the next ShowStartTexts, which reads the file again.
  views_.View().OpenFileOnDesktop(file);
}

// The text has no setting of its own: the file's presence is what HasText tests, so removing it is
// the whole job.
void TStartCover::E17Click() { QFile::remove(platform::ModelToQPath(CoverTextFile())); }

bool TStartCover::HasBackgroundVoice() const { return settings_ != nullptr && !settings_->StartBkVoice.empty(); }
bool TStartCover::HasBackgroundPicture() const { return settings_ != nullptr && !settings_->StartBkJpg.empty(); }
bool TStartCover::HasText() const { return platform::FileExists(CoverTextFile()); }

void TStartCover::N254Click() {
  startIdx_ = -1;
  if (settings_ != nullptr) {
    settings_->StartIdx = -1;
    settings_->WriteSettings();
  }
  platform::Ui().ShowMessage("下次开机生效！"_gbk, "提示"_gbk, platform::kMsgOk);
}

void TStartCover::ShowStartTexts() {
  LoadStartTexts(folders_.ProgramFolder());
  // StopTimedGraphRun clears this flag, so a cover started again has to set it, or its frames
  // would carry no text.
  StartTexts().On = true;
  InstallStartTextOverlay();
}

void TStartCover::ChooseCoverBackground() {
  const AnsiString picture = settings_ != nullptr ? settings_->StartBkJpg : AnsiString();
  platform::TBitmap* back = paper_.BackgroundPicture();
  if (back == nullptr) return;
  CoverBackground = PickStartCover(picture, *back);
  // An empty name means the cover was drawn straight into the bitmap, which must then be kept;
  // otherwise the name is that of a built-in background.
  if (CoverBackground.empty()) {
    paper_.KeepBackgroundPicture();
    return;
  }
  TDocument& doc = document_.Document();
  // Put back below, so that a document that was unmodified does not ask to be saved because of the
  // cover.
  const bool modified = doc.DocModified;
  paper_.ShowNamedBackground(CoverBackground);
  doc.DocModified = modified;
}

// The save question comes first, so Cancel leaves the paper untouched. The background is chosen
// before the run starts, because StartTimedGraphRun passes CoverBackground on to the block editor.
bool TStartCover::S14Click() {
  if (!document_.AskSaveChanges()) return false;
  ShowStartTexts();
  ChooseCoverBackground();
  StartTimedGraphRun();
  return true;
}

void TStartCover::StartTimedGraphRun() {
  BlockEditorServices().LoadCoverPrograms(CoverBackground,
                                          settings_ != nullptr ? settings_->StartBkVoice : AnsiString());
  Timer_Start.Interval = 50;
  Timer_Start.Tag = 0;
  Timer_Start.SetEnabled(true);
  StartCoverPlaying = true;
}

void TStartCover::StopTimedGraphRun() {
  if (!StartCoverPlaying || Timer_Start.Tag < 0) return;
  Timer_Start.Stop();
  Timer_Start.Tag = -1;
  TimedSegments.Stop();
  StartCoverPlaying = false;
  StartTexts().On = false;
}

bool TStartCover::EndAtRelease() {
  if (!StartCoverPlaying) return false;
  StopTimedGraphRun();
  // StopTimedGraphRun returns early when the tag is negative and then leaves the flag set;
  // clearing it here makes sure the next release is an ordinary one.
  StartCoverPlaying = false;
  return true;
}

void TStartCover::Timer_StartTimer() {
  // Makes the timer fire once per start, so no later tick begins a second program over the first.
  // The tag stays 0 and StartCoverPlaying stays set, so the stop still works.
  Timer_Start.SetEnabled(false);
  BlockEditorServices().RunRandomCoverProgram();
}

}  // namespace hlxk
