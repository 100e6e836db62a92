// A scripted stand-in for the main window's frame as the block editor sees
// it (TBlockEditorMainWindow): what the editor asks of it is counted or
// recorded, and the answers come from the fields below.
//
//   hlxk::fakes::FakeBlockEditorMainWindow main;
//   main.pagePanelShown = true;
//   window.MainWindow = &main;
//   ... code under test ...
//   EXPECT_EQ(main.closes, 1);
//
// A test that needs an answer worked out from the question derives from
// the fake and overrides that one method.
#pragma once

#include <vector>

#include "editor/block_editor_main_window.h"

namespace hlxk::fakes {

class FakeBlockEditorMainWindow : public TBlockEditorMainWindow {
 public:
  // --- What the editor asked -----------------------------------------------------------------
  std::vector<int> roomsAsked;       // KeepPaperClearOf's widths, in order
  std::vector<bool> toolPanelsShown; // ShowToolPanels' arguments, in order
  int closes = 0, debugTextShows = 0;

  // --- Answers ------------------------------------------------------------------------------
  int paperRight = 0;
  // The paper's right edge after room was made (KeepPaperClearOf); below
  // 0: paperRight.
  int paperRightWithRoom = -1;
  bool pagePanelShown = false;
  // ShowToolPanels also switches what PagePanelShown answers, as the real
  // window's page panel goes with its toolbars.
  bool toolPanelsSwitchPagePanel = false;

  int KeepPaperClearOf(int width) override {
    roomsAsked.push_back(width);
    return width > 0 && paperRightWithRoom >= 0 ? paperRightWithRoom : paperRight;
  }
  int PaperRight() const override { return paperRight; }
  bool PagePanelShown() const override { return pagePanelShown; }
  void ShowToolPanels(bool shown) override {
    toolPanelsShown.push_back(shown);
    if (toolPanelsSwitchPagePanel) pagePanelShown = shown;
  }
  void CloseMainWindow() override { ++closes; }
  void ShowDebugText() override { ++debugTextShows; }
};

}  // namespace hlxk::fakes
