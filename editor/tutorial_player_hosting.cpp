// The main window's part of the tutorial player (editor/tutorial_player_host.h).
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "editor/tutorial_services.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

void TForm1::SetTutorialPaperSize(int width, int height) {
  SetPaperSize(width, height);
  RenderPage();
}

void TForm1::SetTutorialLanguage(const AnsiString& letter, bool store) {
  ProgramLanguage = letter;
  if (store && Settings != nullptr) Settings->SetProgramLanguage(letter);
}

void TForm1::StartTutorialDocument() {
  // Cleared before NewDocument so that the old document's changes raise no save question, and
  // again afterwards so that the new one starts as unchanged.
  Doc.DocModified = false;
  NewDocument();
  Doc.DocModified = false;
}

bool TForm1::LoadTutorialMaterial(const AnsiString& path) {
  Doc.DocModified = false;
  if (EqualsNoCase(platform::ExtractFileExt(path), ".sc")) {
    TP* page = CurrentPage();
    const AnsiString text = MaterialFileText(path);
    // An empty text counts as a failed read. Both checks come before the page is touched, so a
    // failure adds nothing to it.
    if (page == nullptr || text.empty()) return false;
    page->AddMaterial(text, 0, 0, true);
    RenderPage();
    RefreshLists();
    return true;
  }
  const bool opened = Doc.OpenByExtension(path);
  // The menus, page and lists are refreshed only after a successful open.
  if (opened) {
    BuildHistoryMenus();
    RenderPage();
    RefreshLists();
  }
  return opened;
}

void TForm1::TakeTutorialFocus() { View().FocusEdit1(); }

AnsiString TForm1::TutorVoiceName() const { return Settings != nullptr ? Settings->TeachVoiceName : AnsiString(); }

bool TForm1::TutorPlatformVoice() const { return Settings != nullptr && Settings->SysVoiceForTutor; }

void TForm1::ShowRecommendedVoice(const AnsiString& voice) {
  // FloatPanelPressed cuts the voice out of this caption again at the ":", so the separator must
  // stay the same in both places.
  Messages.ShowFloatLink("推荐语音:"_gbk + voice);
}

void TForm1::FloatPanelPressed() {
  // Only a visible notice with the tag -1 is an offer; a press on any other does nothing.
  if (!Messages.PnFloat.visible || Messages.PnFloat.tag != -1) return;
  // The caption "推荐语音:abc" gives "abc". The voice is taken into its own string before the notice
  // is changed.
  const AnsiString voice = Trim(SplitAfter(":", Messages.PnFloat.caption));
  if (voice.empty()) return;
  Messages.PnFloat.tag = 0;  // one click offers it once
  Messages.PnFloat.link = false;
  Messages.PnFloat.visible = false;
  TutorialServices().AdoptRecommendedVoice(voice);
}

void TForm1::SetTutorVoice(const AnsiString& voice, const AnsiString& name, bool platformVoice) {
  // The window's own voice is set even without settings; the name and the platform mark are kept
  // only in the settings.
  TeachVoice = voice;
  if (Settings == nullptr) return;
  Settings->TeachVoice = voice;
  Settings->TeachVoiceName = name;
  Settings->SysVoiceForTutor = platformVoice;
  Settings->WriteSettings();
}

// --- tutorial cover
AnsiString TForm1::StartCoverPicture() const { return Settings != nullptr ? Settings->StartBkJpg : AnsiString(); }

AnsiString TForm1::ChooseStartCoverPicture() { return Cover.B26Click() ? StartCoverPicture() : AnsiString(); }
// --- end of tutorial cover

// --- tutorial editor's page and full screen
namespace {

// The notice written down the side: one character a line, a double-byte
// character kept whole; a line break of the text is an empty line.
AnsiString NoticeColumn(const AnsiString& text) {
  // "A", a CR LF pair and "B" give the lines "A", an empty one and "B". The separator is added
  // before each further character, so the column does not end in a break after its last character.
  AnsiString column;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!column.empty()) column += "\r\n";
    if (c == '\r' || c == '\n') {
      // A CR LF pair counts as one break, so its second byte is skipped here.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      continue;
    }
    column += text[i];
    // The second byte is taken along at once, so it is never tested as a character of its own. A
    // lead byte at the very end has no partner and is kept alone.
    if (IsGbkLeadByte(c) && i + 1 < text.size()) column += text[++i];
  }
  return column;
}

}  // namespace

void TForm1::OpenPaperSetup() {
  PageSetClick();
  ScrollBox1Resize();
}

void TForm1::SetTutorialFullScreen(bool on) {
  TutorFullScreen = on;
  // Leaving full screen drops the notice's text but keeps its font size for the next notice.
  if (!on) SideNoticeColumn.clear();
  View().ShowTutorialFullScreen(on, SideNoticeColumn, SideNoticeFontSize);
  // Run after the view has shown or hidden its panels, so that the paper is placed in the space
  // now left.
  ScrollBox1Resize();
}

void TForm1::SetTutorialSideNotice(const AnsiString& text, int fontSize) {
  // The column is kept even while the window is not full screen; SetTutorialFullScreen then shows
  // it when it is switched on.
  SideNoticeColumn = NoticeColumn(text);
  if (fontSize != 0) SideNoticeFontSize = fontSize;
  if (TutorFullScreen) {
    View().ShowTutorialFullScreen(true, SideNoticeColumn, SideNoticeFontSize);
    ScrollBox1Resize();
  }
}
// --- end of tutorial editor's page and full screen

}  // namespace hlxk
