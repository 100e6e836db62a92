// Stand-ins for what the tutorial player works with: the main window's part
// (paper, language, materials, voice settings), the windows a step shows
// things in, the voice (a small file per sentence) and the target resolver
// (the pen icon at 120,40, nothing else there).  Each records what it was
// asked.
#pragma once

#include <string>
#include <vector>

#include "editor/tutorial_player_host.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "tutorials/step_targets.h"
#include "tutorials/tutorial_player.h"

namespace hlxk::fakes {

using namespace hlxk::literals;

// The setters write the same public fields the getters read, so a change made by the player is
// read back at its next question, and a test can set the starting state directly.
class FakeHost : public TTutorialPlayerHost {
 public:
  TPoint TutorialPaperSize() const override { return paper; }
  void SetTutorialPaperSize(int w, int h) override { paper = TPoint{w, h}; }
  AnsiString TutorialLanguage() const override { return language; }
  // The language in use changes on each call, the stored one only when `store` is true: after
  // ("e", false) TutorialLanguage() answers "e" while storedLanguage keeps its old value. That
  // lets a test tell a passing switch from a kept one.
  void SetTutorialLanguage(const AnsiString& letter, bool store) override {
    language = letter;
    if (store) storedLanguage = letter;
  }
  void StartTutorialDocument() override { calls.push_back("new document"); }
  // The path is noted but no file is opened, so a missing material loads as well. A test of a
  // failed load has to override this.
  bool LoadTutorialMaterial(const AnsiString& path) override {
    materials.push_back(path);
    return true;
  }
  // Leaves no entry in `calls`, and neither does StopPaperFocus, so a test can't check for either
  // there.
  void TakeTutorialFocus() override {}
  void StartKeyWait() override { calls.push_back("key wait"); }
  void StartPaperFocus() override { calls.push_back("paper focus"); }
  void StopPaperFocus() override {}
  void OpenLessonsAtNextPaperPress() override { calls.push_back("lessons at next press"); }
  void KeepPaperPressForTutorial() override { calls.push_back("paper press kept"); }
  // Only notes the recommendation; the voice in use stays as it is until SetTutorVoice.
  void ShowRecommendedVoice(const AnsiString& voice) override { recommended.push_back(voice); }
  std::vector<AnsiString> recommended;
  AnsiString TutorVoice() const override { return voice; }
  AnsiString TutorVoiceName() const override { return voiceName; }
  bool TutorPlatformVoice() const override { return platformVoice; }
  void SetTutorVoice(const AnsiString& v, const AnsiString& name, bool platform) override {
    voice = v;
    voiceName = name;
    platformVoice = platform;
  }
  AnsiString StartCoverPicture() const override { return {}; }
  AnsiString ChooseStartCoverPicture() override { return {}; }
  void OpenPaperSetup() override { calls.push_back("paper setup"); }
  bool TutorialFullScreen() const override { return fullScreen; }
  void SetTutorialFullScreen(bool on) override { fullScreen = on; }
  // Keeps just the latest notice, each call replacing the text and size before it.
  void SetTutorialSideNotice(const AnsiString& text, int size) override {
    sideNotice = text;
    sideNoticeSize = size;
  }
  bool fullScreen = false;
  AnsiString sideNotice;
  int sideNoticeSize = 0;
  TPoint paper{800, 600};
  AnsiString language = "g", storedLanguage, voice = "VW liang", voiceName = "liang";
  bool platformVoice = false;
  // Holds the commands in the order they came. Materials go to a list of their own, so their order
  // relative to these commands is not kept.
  std::vector<std::string> calls;
  std::vector<AnsiString> materials;
};

// Keeps its own `calls` log, apart from the host's, so the order of a host call and a window call
// can't be compared.
class FakeWindows : public TTutorialPlayerWindows {
 public:
  void ShowTutorWindow(bool playFirst) override { calls.push_back(playFirst ? "tutor play" : "tutor"); }
  void StartTalking() override { ++talks; }
  void MakeTutorSmall() override { calls.push_back("tutor small"); }
  bool TutorWindowExists() const override { return tutorMade; }
  // The request is logged even when the answer is false. ShowTutorWindow does not set tutorMade,
  // so a test that wants a tutor window to exist sets that field itself.
  bool SetTutorContinuous(bool on) override {
    calls.push_back(on ? "continuous on" : "continuous off");
    return tutorMade;
  }
  void RequestNextStep(bool) override {}
  void ShowStepText(const AnsiString& t) override {
    text = t;
    textExists = true;
    calls.push_back("text");
  }
  // Empties the text but leaves textExists alone: after ShowStepText and this call,
  // TextWindowExists() still answers true.
  bool CloseTextWindow() override {
    calls.push_back("close text");
    text.clear();
    return true;
  }
  AnsiString StepWindowText() const override { return text; }
  bool TextWindowExists() const override { return textExists; }
  void SetStepTextFontSize(int size) override { fontSize = size; }
  // Joins the three numbers with commas, so (0, 2, 1) is noted as "0,2,1".
  void ColourStepTextLines(int first, int last, int show) override {
    colours.push_back(IntToText(first) + "," + IntToText(last) + "," + IntToText(show));
  }
  void ShowStepImageText(const AnsiString& t) override { imageText = t; }
  void SetStepExample(const AnsiString& t) override { example = t; }
  bool CloseImageWindow() override {
    calls.push_back("close image");
    return true;
  }
  void CloseReferenceWindow() override { calls.push_back("close reference"); }
  bool ShowPageAsReference(bool) override {
    calls.push_back("reference page");
    return true;
  }
  void ClearDemoPage() override { calls.push_back("clear demo page"); }
  void LoadDemoPage(const AnsiString& file) override { demoPages.push_back(file); }
  // The caption "text" would give the entry "close text", the same as CloseTextWindow.
  bool CloseWindowByCaption(const AnsiString& caption) override {
    calls.push_back("close " + caption);
    return true;
  }
  bool IsWindowShowing(const AnsiString& caption) override { return caption == showing; }
  void ShowSmallWindowTeaching(bool) override {}
  // The answer is the opposite of `required`: an optional cover reports true, a required one
  // false.
  bool ShowCover(bool required) override {
    calls.push_back(required ? "cover required" : "cover");
    return !required;
  }
  void CloseStartDialog() override { calls.push_back("close start"); }
  std::vector<std::string> calls;
  std::vector<AnsiString> colours, demoPages;
  AnsiString text, imageText, example, showing;
  bool textExists = false;
  bool tutorMade = false;
  int fontSize = 0, talks = 0;
};

// Writes a small file for each sentence and remembers what it spoke.
class FakeVoice : public TTutorVoice {
 public:
  // The text is noted before the file is written, so `spoken` also holds a sentence whose save
  // failed. The content is a short placeholder text, enough for code that checks for the file but
  // not for decoding.
  bool MakeSentence(const AnsiString& text, const AnsiString& file, bool, const AnsiString&) override {
    spoken.push_back(text);
    return SaveTextFile(file, "RIFF....WAVE");
  }
  // Drops the folder, so tests can compare names wherever the work files lie. The file is not
  // opened, so a missing one also plays.
  bool PlaySentence(const AnsiString& file) override {
    played.push_back(platform::ExtractFileName(file));
    return true;
  }
  std::vector<AnsiString> spoken, played;
};

class FakeTargets : public TStepTargets {
 public:
  // Paths that resolve to nothing are noted too. The comparison is exact, so a test must spell the
  // path with the same _gbk literal.
  AnsiString ResolveStepTarget(const AnsiString& path) override {
    asked.push_back(path);
    return path == "图标-画笔"_gbk ? AnsiString("120,40") : AnsiString();
  }
  std::vector<AnsiString> asked;
};

class FakePointer : public TStepPointer {
 public:
  void ApplyStepResult(const AnsiString& result) override { results.push_back(result); }
  // Hides are counted apart from `results`, so whether one came before or after a given result is
  // not recorded.
  void HidePointer() override { ++hides; }
  std::vector<AnsiString> results;
  int hides = 0;
};

}  // namespace hlxk::fakes
