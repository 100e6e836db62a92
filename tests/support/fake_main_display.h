// A stand-in for what the main window shows (TMainDisplay): every call is
// recorded by name in `calls`, the messages and the suit style are kept, a
// page shown becomes the current page of the document given, and the
// paper is a picture of its own.
//
//   hlxk::fakes::FakeOpenDocument document;
//   hlxk::fakes::FakeMainDisplay display{&document.doc};
//   GoToTrackPage(document.doc, display, 3);
//   EXPECT_EQ(display.calls, (std::vector<std::string>{"ShowPage 3", ...}));
#pragma once

#include <string>
#include <vector>

#include "document/document_file.h"
#include "editor/main_display.h"
#include "platform/canvas.h"
#include "support/fake_main_window_view.h"

namespace hlxk::fakes {

class FakeMainDisplay : public TMainDisplay {
 public:
  explicit FakeMainDisplay(TDocument* doc = nullptr) : doc_(doc) {}

  void ShowPage(int index) override {
    calls.push_back("ShowPage " + std::to_string(index));
    if (doc_ != nullptr) doc_->CurPage = index;
  }
  void RenderPage() override { calls.emplace_back("RenderPage"); }
  void InvalidatePageCache() override { calls.emplace_back("InvalidatePageCache"); }
  platform::TBitmap* PaperBitmap() override { return paper.Empty() ? nullptr : &paper; }
  void PaintPaper() override { calls.emplace_back("PaintPaper"); }
  void RefreshPageList() override { calls.emplace_back("RefreshPageList"); }
  void RefreshLayerList() override { calls.emplace_back("RefreshLayerList"); }
  void RefreshLists() override { calls.emplace_back("RefreshLists"); }
  void ScrollPageListToCurrent() override { calls.emplace_back("ScrollPageListToCurrent"); }
  void MarkListedPage(int page) override {
    calls.push_back("MarkListedPage " + std::to_string(page));
    if (doc_ != nullptr) doc_->CurPage = page;
  }
  void RegroupPageList() override { calls.emplace_back("RegroupPageList"); }
  void UpdateSelectionPanels() override { calls.emplace_back("UpdateSelectionPanels"); }
  void ShowFootMessage(const AnsiString& text) override { footMessages.push_back(text); }
  void ShowFloatMessage(const AnsiString& text) override { floatMessages.push_back(text); }
  void SetSuitStyle(int speed, int low, int high) override {
    suitSpeed = speed;
    suitLow = low;
    suitHigh = high;
  }
  void StartPagePlayback(bool loop) override { calls.push_back(loop ? "StartPagePlayback loop" : "StartPagePlayback"); }
  void StopTimedGraphRun() override { calls.emplace_back("StopTimedGraphRun"); }
  TMainWindowView& View() const override { return view; }

  std::vector<std::string> calls;
  std::vector<AnsiString> footMessages, floatMessages;
  int suitSpeed = -1, suitLow = -1, suitHigh = -1;
  // Empty until a test sizes it: PaperBitmap is null while it is.
  platform::TBitmap paper;
  mutable FakeMainWindowView view;

 private:
  TDocument* doc_;
};

}  // namespace hlxk::fakes
