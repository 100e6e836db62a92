// The start-up cover's settings menu "开机(&B)", the cover's start and stop
// (its texts, its background and the cover programs of the block editor,
// editor/start_animation.h) and the window colour scheme "背景颜色(&B)".
#include <QFile>

#include "document/page.h"
#include "editor/block_editor_services.h"
#include "editor/canvas_rendering.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "editor/start_animation.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString TForm1::CoverFolder() const { return ExeDir + "\\start"; }

AnsiString TForm1::CoverTextFile() const { return CoverFolder() + "\\text.txt"; }

AnsiString TForm1::TakeIntoCoverFolder(const AnsiString& chosen) {
  const AnsiString folder = CoverFolder();
  platform::ForceDirectories(folder);
  if (EqualsNoCase(StripTrailingBackslash(platform::ExtractFileDir(chosen)), folder)) return chosen;
  const AnsiString copy = platform::JoinPath(folder, platform::ExtractFileName(chosen));
  const platform::FileResult copied = platform::CopyWholeFile(chosen, copy);
  if (!copied) {
    platform::Ui().ShowMessage(copied.reason, "提示"_gbk, platform::kMsgOk);
    return {};
  }
  return copy;
}

bool TForm1::ChooseCoverFile(bool picture) {
  platform::FileDialogRequest request;
  request.filter = picture ? "图形文件(*.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp;*.gif|所有文件(*.*)|*.*"_gbk
                           : "语音文件( *.wav;*.mp3;*.m4a )|*.wav;*.mp3;*.m4a|视频文件( *.mp4 )|*.mp4|所有文件( *.* )|*.*"_gbk;
  const AnsiString chosen = platform::Ui().AskOpenFileName(request);
  if (chosen.empty()) return false;
  const AnsiString kept = TakeIntoCoverFolder(chosen);
  if (kept.empty() || Settings == nullptr) return false;
  (picture ? Settings->StartBkJpg : Settings->StartBkVoice) = kept;
  Settings->WriteSettings();
  S14Click();
  return true;
}

bool TForm1::B26Click() { return ChooseCoverFile(true); }

bool TForm1::V9Click() { return ChooseCoverFile(false); }

void TForm1::C18Click() {
  if (Settings == nullptr || Settings->StartBkJpg.empty()) return;
  Settings->StartBkJpg.clear();
  Settings->WriteSettings();
}

void TForm1::D14Click() {
  if (Settings == nullptr || Settings->StartBkVoice.empty()) return;
  Settings->StartBkVoice.clear();
  Settings->WriteSettings();
}

void TForm1::T11Click() {
  const AnsiString file = CoverTextFile();
  if (!platform::FileExists(file)) {
    platform::ForceDirectories(CoverFolder());
    const platform::FileResult made = platform::WriteWholeFile(file, "电脑自动教学"_gbk + "\r\n");
    if (!made) {
      platform::Ui().ShowMessage(made.reason, "提示"_gbk, platform::kMsgOk);
      return;
    }
  }
  View().OpenFileOnDesktop(file);
}

void TForm1::E17Click() { QFile::remove(platform::ModelToQPath(CoverTextFile())); }

void TForm1::N254Click() {
  StartIdx = -1;
  if (Settings != nullptr) {
    Settings->StartIdx = -1;
    Settings->WriteSettings();
  }
  platform::Ui().ShowMessage("下次开机生效！"_gbk, "提示"_gbk, platform::kMsgOk);
}

void TForm1::ShowStartTexts() {
  LoadStartTexts(ExeDir);
  StartTexts().On = true;
  InstallStartTextOverlay();
}

void TForm1::ChooseCoverBackground() {
  const AnsiString picture = Settings != nullptr ? Settings->StartBkJpg : AnsiString();
  if (!BackBmp) return;
  CoverBackground = PickStartCover(picture, *BackBmp);
  if (CoverBackground.empty()) {
    // The picture stays in the cache until a page with other keys is drawn.
    if (TP* page = CurrentPage()) {
      page->ParseRawText();
      BgCacheKey = BackgroundCacheKey(*page);
      BgCacheValid = true;
    }
    RenderPage();
    return;
  }
  const bool modified = Doc.DocModified;
  Backgrounds.SetNamedBackgroundAndShow(CoverBackground);
  Doc.DocModified = modified;
}

bool TForm1::S14Click() {
  if (!AskSaveChanges()) return false;
  ShowStartTexts();
  ChooseCoverBackground();
  StartTimedGraphRun();
  return true;
}

void TForm1::StartTimedGraphRun() {
  BlockEditorServices().LoadCoverPrograms(CoverBackground,
                                          Settings != nullptr ? Settings->StartBkVoice : AnsiString());
  Timer_Start.Interval = 50;
  Timer_Start.Tag = 0;
  Timer_Start.SetEnabled(true);
  StartCoverPlaying = true;
}

void TForm1::StopTimedGraphRun() {
  if (!StartCoverPlaying || Timer_Start.Tag < 0) return;
  Timer_Start.Stop();
  Timer_Start.Tag = -1;
  TimedSegments.Stop();
  StartCoverPlaying = false;
  StartTexts().On = false;
}

void TForm1::Bk_ColorClick(int tag) {
  MainColor = std::to_string(tag);
  SchemeColour();
  ApplySchemeColour();
  if (Settings != nullptr) {
    Settings->MainColor = MainColor;
    Settings->WriteSettings();
  }
  RefreshPageList();
  RefreshLayerList();
}

int TForm1::SchemeMenuImage() const { return TextToInt(MainColor) + 155; }

}  // namespace hlxk
