// A scripted stand-in for the user-interface services: answers come from
// queues, and everything asked is recorded.
//
//   hlxk::fakes::FakeUiServices ui;
//   hlxk::fakes::ScopedUi use(ui);
//   ui.answers.push_back(hlxk::platform::kIdNo);   // the next ShowMessage says No
//   ... code under test ...
//   EXPECT_EQ(ui.messages.size(), 1u);
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui_services.h"

namespace hlxk::fakes {

class FakeUiServices : public platform::UiServices {
 public:
  using UiServices::AskOpenFileName;
  using UiServices::AskSaveFileName;

  struct Message {
    AnsiString text, caption;
    int type = 0;
    AnsiString details;  // ShowMessageWithDetails
  };
  struct FileQuestion {
    bool save = false;
    platform::FileDialogRequest request;
  };
  struct ProgressEvent {
    enum Kind { kStart, kStep, kFinish } kind;
    AnsiString caption;  // kStart
    int value = 0;       // steps for kStart, by for kStep
  };

  // Scripted answers, taken from the front; when a queue is empty a message
  // gets its default button and a file question no file.
  std::deque<int> answers;
  std::deque<AnsiString> fileNames;
  // Answers of AskFolderName, and the start folders and captions it was
  // asked with.
  std::deque<AnsiString> folderNames;
  std::vector<AnsiString> folderQuestions;
  std::vector<AnsiString> folderCaptions;
  std::vector<AnsiString> rememberedFolders;  // RememberFolder
  // Called on every PumpEvents(), e.g. to let time pass on a fake clock.
  std::function<void()> onPump;

  std::vector<Message> messages;
  std::vector<FileQuestion> fileQuestions;
  std::vector<AnsiString> hints;
  std::vector<ProgressEvent> progress;
  int pumps = 0;

  int ShowMessage(const AnsiString& text, const AnsiString& caption, int type) override {
    messages.push_back({text, caption, type, {}});
    return Answer(type);
  }
  int ShowMessageWithDetails(const AnsiString& text, const AnsiString& details, const AnsiString& caption,
                             int type) override {
    messages.push_back({text, caption, type, details});
    return Answer(type);
  }
  void PumpEvents() override {
    ++pumps;
    if (onPump) onPump();
  }
  void ShowStatusHint(const AnsiString& text) override { hints.push_back(text); }
  AnsiString AskOpenFileName(platform::FileDialogRequest& request) override {
    return Ask(request, false);
  }
  AnsiString AskSaveFileName(platform::FileDialogRequest& request) override {
    return Ask(request, true);
  }
  void RememberFolder(const AnsiString& folder) override { rememberedFolders.push_back(folder); }
  AnsiString AskFolderName(const AnsiString& start, const AnsiString& caption = {}) override {
    folderQuestions.push_back(start);
    folderCaptions.push_back(caption);
    if (folderNames.empty()) return {};
    AnsiString name = folderNames.front();
    folderNames.pop_front();
    return name;
  }
  void ProgressStart(const AnsiString& caption, int steps) override {
    progress.push_back({ProgressEvent::kStart, caption, steps});
  }
  void ProgressStep(int by) override { progress.push_back({ProgressEvent::kStep, {}, by}); }
  void ProgressFinish() override { progress.push_back({ProgressEvent::kFinish, {}, 0}); }

 private:
  int Answer(int type) {
    if (answers.empty()) return platform::DefaultMessageResult(type);
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  AnsiString Ask(platform::FileDialogRequest& request, bool save) {
    fileQuestions.push_back({save, request});
    if (fileNames.empty()) return {};
    AnsiString name = fileNames.front();
    fileNames.pop_front();
    return name;
  }
};

// Installs the fake for the lifetime of the guard, then the headless one.
class ScopedUi {
 public:
  explicit ScopedUi(platform::UiServices& ui) { platform::SetUi(&ui); }
  ~ScopedUi() { platform::SetUi(nullptr); }
  ScopedUi(const ScopedUi&) = delete;
  ScopedUi& operator=(const ScopedUi&) = delete;
};

}  // namespace hlxk::fakes
