// What the quick property panels on the canvas ask of the window: the
// selected line changed, the design preview, the 运行 button, the
// track-line buttons and "替换所有说话人".  Tdlg_program_graph implements it
// and hands itself to TQuickPropertyPanels at construction.
#pragma once

namespace hlxk {

class TQuickPanelsOwner {
 public:
  virtual ~TQuickPanelsOwner() = default;

  // --- The selected statement
  // A button changed the selected line: the window repaints and shows the
  // panel's values again (ShowParamValues).
  virtual void QuickPanelLineChanged() = 0;
  // The button's change starts the design preview.
  virtual void StartQuickDesignPreview() = 0;
  // The 运行 button: the statement played.
  virtual void PlayQuickStatement() = 0;

  // --- Commands of the window
  // The track-line buttons: 0 turn, 1 loop, 2 redraw, 3 eraser, 4 the
  // common lines with the step 0, 1 or 2, 5 left and 6 right rotation.
  virtual void QuickTrackCommand(int command, int step) = 0;
  // "替换所有说话人".
  virtual void ReplaceAllSpeakers() = 0;
};

}  // namespace hlxk
