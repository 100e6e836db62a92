/*
 * Computes the editor window's frame, its auto-hide state and the places inside its strips from
 * plain numbers. The functions keep no state: each takes its input by value or const reference and
 * returns the result, which the caller must apply. EditorFrameFor gives the frame that
 * NarrowedBesidePaper may then shrink.
 */
#include "blockeditor/editor_frame.h"

#include <algorithm>

#include "blockeditor/program_graph_model.h"

namespace hlxk {

TEditorFrame EditorFrameFor(const TEditorFrameInput& in, bool maximised) {
  TEditorFrame f;
  const int right = in.availableLeft + in.availableWidth;
  f.height = in.availableHeight;
  if (in.teacherStrip) f.width = kEditorWideWidth;
  else if (maximised)
    f.width = std::clamp(right - in.paperRight - kEditorPaperGap, kEditorNarrowWidth, kEditorWideWidth);
  else f.width = kEditorNarrowWidth;
  if (in.filePanelWidth > 0) f.width += in.filePanelWidth + 3;
  f.left = right - f.width;
  f.top = in.availableTop;
  return f;
}

TEditorFrame NarrowedBesidePaper(const TEditorFrameInput& in, TEditorFrame f) {
  if (!EditorCoversPaper(in, f)) return f;
  const int right = in.availableLeft + in.availableWidth;
  const int least = kEditorLeastWidth + (in.filePanelWidth > 0 ? in.filePanelWidth + 3 : 0);
  // With the area's right edge at 1366, the paper's at 1000 and a file panel of 200, a width of
  // 703 becomes max(358, 563) = 563. The inner minimum keeps a narrower frame from being widened.
  f.width = std::max(right - in.paperRight - kEditorPaperGap, std::min(least, f.width));
  f.left = right - f.width;
  return f;
}

TAutoHide AutoHideTick(TAutoHide s, bool pointerInside) {
  if (pointerInside) {
    s.hidden = false;
    return s;
  }
  s.hidden = true;
  // Saved only once, so later ticks while hidden do not overwrite it with the collapsed height.
  if (s.savedHeight <= 0) s.savedHeight = s.height;
  s.height = kEditorHiddenHeight;
  return s;
}

TAutoHide Unhide(TAutoHide s) {
  if (s.height < 30 && s.savedHeight > 0) s.height = s.savedHeight;
  s.hidden = false;
  return s;
}

TLeftStripPlaces LeftStripPlaces(int stripHeight, int fileButtonHeight, int buttonsBottom) {
  TLeftStripPlaces p;
  // A strip of 600 with a button of 60 puts the button at 360, unless the buttons above end below
  // 357.
  p.fileButtonY = std::max(2 * (stripHeight - fileButtonHeight) / 3, buttonsBottom + 3);
  const int fileButtonBottom = p.fileButtonY + fileButtonHeight;
  p.barTop = fileButtonBottom + 12;
  p.barHeight = std::max(stripHeight - fileButtonBottom - 24, 0);
  p.eachBarHeight = std::max((p.barHeight - 6) / 2, 0);
  p.pBarY = 2;
  p.pBarBY = p.pBarY + p.eachBarHeight + 2;
  return p;
}

int TeacherStripWidth(int areaWidth) {
  return std::max((areaWidth - kLeftStripWidth - kPaletteWidth) / 2, 0);
}

}  // namespace hlxk
