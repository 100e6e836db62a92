// What the tutorial step resolver and its arrow reach of the main window
// besides its widgets: the tools a few targets switch on as the learner
// would, the simulated rubber-band selection on the paper, and the row
// measures of the page and layer lists (their pictures are drawn, so their
// rows are no widgets).  The main window implements it (TFormStepTargetHost);
// the tutorials' services take it by reference.
#pragma once

namespace hlxk {

// One list's rows as its picture lays them out: entries rowHeight high, 6 px
// apart, starting at top (negative when scrolled); the three row buttons
// ("加1页" … / "加一层" …) share a strip buttonsWidth wide in the row after
// the last entry, footerRow, counted from the first row.
struct TStepListRows {
  int rowHeight = 0, top = 0, buttonsWidth = 0, footerRow = 0;
};

class TStepTargetHost {
 public:
  virtual ~TStepTargetHost() = default;
  // "图标-画笔": tool mode 0, then the pen tool armed as its button does.
  virtual void ArmPenTool() = 0;
  // "图标-提取与放下": the place-material tool; the selection panels follow.
  virtual void ArmPlaceMaterialTool() = 0;
  // "下部图标-颜色渐变": the lighting panel shown.
  virtual void ShowLightingPanel() = 0;
  // "下部图标-自由弯曲" and "画布-素材弯曲": tool mode 0, then the bend tool
  // toggled.
  virtual void SwitchFreeBendOn() = 0;
  // The simulated rubber band (page coordinates): the page's selection
  // cleared; the elements of the current layer touching the rectangle
  // selected with the dotted band drawn; the band taken away, the page drawn
  // again and the selection panels updated; the selected elements merged
  // into one group (as the merge button does).
  virtual void ClearPaperSelection() = 0;
  virtual void RubberBandSelect(int x1, int y1, int x2, int y2) = 0;
  virtual void EndRubberBand() = 0;
  virtual void MergeSelection() = 0;
  // The page list's and the layer list's rows.
  virtual TStepListRows PageListRows() = 0;
  virtual TStepListRows LayerListRows() = 0;
};

}  // namespace hlxk
