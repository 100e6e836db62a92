// A scripted stand-in for the block editor's window as its model sees it
// (TProgramGraphView): what the model tells the window is counted or
// recorded, and the questions are answered from the fields below.
//
//   hlxk::fakes::FakeProgramGraphView view;
//   model.SetView(&view);                 // detach with model.SetView(nullptr)
//   view.soundSeconds = 9;
//   ... code under test ...
//   EXPECT_EQ(view.canvasShows, 1);
//
// A test that needs an answer worked out from the question derives from
// the fake and overrides that one method.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "blockeditor/program_graph_view.h"

namespace hlxk::fakes {

class FakeProgramGraphView : public TProgramGraphView {
 public:
  // --- What the model told the window ----------------------------------------------------
  int canvasShows = 0, teacherShows = 0, floatingPanelRefreshes = 0, captionChanges = 0;
  int designChanges = 0, playsAfterOpen = 0, mediaReleases = 0;
  std::vector<AnsiString> panelCaptions, searches, hints, floatMessages, paramsWritten, frameSequences;
  std::vector<bool> blockColumnMoves;
  std::vector<std::pair<std::string, std::string>> traces;        // keyword, text
  std::vector<std::pair<AnsiString, AnsiString>> filesShownInPanel;  // folder, file
  // PlaceOffset's questions as "element/target/place".
  std::vector<AnsiString> placeOffsetsAsked;

  // --- Answers ------------------------------------------------------------------------------
  TPoint mainPaperSize{800, 600};
  std::optional<TPoint> placeOffset;
  std::optional<int> soundSeconds;
  std::optional<AnsiString> randomDefaultAction;

  void ShowCanvas(const platform::TBitmap&) override { ++canvasShows; }
  void ShowTeacher(const platform::TBitmap&) override { ++teacherShows; }
  void RefreshFloatingPanels() override { ++floatingPanelRefreshes; }
  void ShowPanelCaption(const AnsiString& caption) override { panelCaptions.push_back(caption); }
  void SearchChanged(const AnsiString& search) override { searches.push_back(search); }
  void BlockColumnMoved(bool left) override { blockColumnMoves.push_back(left); }
  void CaptionChanged() override { ++captionChanges; }
  void ShowHint(const AnsiString& text) override { hints.push_back(text); }
  void ShowFloatMessage(const AnsiString& text) override { floatMessages.push_back(text); }
  void Trace(std::string_view keyword, std::string_view text) override {
    traces.emplace_back(std::string(keyword), std::string(text));
  }
  TPoint MainPaperSize() override { return mainPaperSize; }
  std::optional<TPoint> PlaceOffset(const AnsiString& element, const AnsiString& target,
                                    const AnsiString& place) override {
    placeOffsetsAsked.push_back(element + "/" + target + "/" + place);
    return placeOffset;
  }
  std::optional<int> SoundSeconds(const AnsiString&) override { return soundSeconds; }
  std::optional<AnsiString> RandomDefaultAction() override { return randomDefaultAction; }
  void DesignChanged() override { ++designChanges; }
  void ParamWritten(const AnsiString& line) override { paramsWritten.push_back(line); }
  void RecordToFrameSequence(const AnsiString& gscFile) override { frameSequences.push_back(gscFile); }
  void PlayAfterOpen() override { ++playsAfterOpen; }
  void ReleaseMediaFiles() override { ++mediaReleases; }
  void ShowFileInPanel(const AnsiString& folder, const AnsiString& file) override {
    filesShownInPanel.emplace_back(folder, file);
  }
};

}  // namespace hlxk::fakes
