// What the design picture's sync with the statements (canvas_sync.h) and
// the track-line editor (track_lines.h) ask of the block editor's window:
// the cached run frames of an edited statement forgotten, the design
// preview started again, the bound moves following a material that moved,
// the statement panel shown afresh, and a hint.  The window
// (blockeditor/ui/program_graph_window.h) implements it and hands itself
// over (TCanvasSync::Window, TTrackLineEditor::Window); without one, as in
// tests of the models alone, none of it happens.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TDesignEditWindow {
 public:
  virtual ~TDesignEditWindow() = default;
  virtual void InvalidateFrameCache(int statement) = 0;
  virtual void StartLayoutTimer() = 0;
  // The material now stands with its centre at (x, y) on the paper.
  virtual void UpdateBoundMoveOffsets(const AnsiString& material, int x, int y) = 0;
  virtual void StatementPanelChanged() = 0;
  // A short message in the window's hint panel.
  virtual void ShowHint(const AnsiString& text) = 0;
};

}  // namespace hlxk
