// What the suit preview window reaches of the main window besides the
// document: the facing angle the preview dresses the standard person in,
// the range of suit style codes of the open motion document and the panel
// colour (the speed and the range are set through
// TMainDisplay::SetSuitStyle).
#pragma once

namespace hlxk {

class TSuitPreviewHost {
 public:
  virtual ~TSuitPreviewHost() = default;
  // The facing angle (0 front, -30 … -150 one side, 180 back).
  virtual int SuitFacing() const = 0;
  virtual void SetSuitFacing(int angle) = 0;
  // The style codes of the motion document's frames, low to high.
  virtual int SuitFrameStyleLow() const = 0;
  virtual int SuitFrameStyleHigh() const = 0;
  virtual int SuitPanelColour() const = 0;
  // Counts the drawings of the document's pages: while it stands still the
  // document has not changed under the preview, which then builds nothing.
  virtual unsigned DocumentDrawStamp() const = 0;
};

}  // namespace hlxk
