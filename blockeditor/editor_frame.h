// Sizing rules of the block editor window, kept apart from the window so
// that tests check them headless.  The window stands at the right edge of
// the screen's available area (the screen less its task bars and panels,
// QScreen::availableGeometry), beside the main window's paper, for the
// area's whole height.
#pragma once

namespace hlxk {

inline constexpr int kEditorNarrowWidth = 500;
inline constexpr int kEditorWideWidth = 540;
inline constexpr int kEditorHiddenHeight = 5;
// The left button strip PNL beside the canvas.
inline constexpr int kLeftStripWidth = 20;

struct TEditorFrameInput {
  // The screen's available area.
  int availableLeft = 0, availableTop = 0, availableWidth = 0, availableHeight = 0;
  int paperRight = 0;          // screen x of the right edge of the main paper
  bool teacherStrip = false;   // the teacher strip PnLL is shown
  int filePanelWidth = 0;      // width of the file panel PnLeft; 0 when hidden
};

struct TEditorFrame {
  int left = 0, top = 0, width = 0, height = 0;
};

// "窗口最大": the room right of the paper less 8, kept between 500 and 540
// (540 with the teacher strip); "窗口复原": 500, or 540 with the teacher
// strip.  The file panel adds its width + 3.  The window takes the available
// area's height and stands at its right edge.
TEditorFrame EditorFrameFor(const TEditorFrameInput& in, bool maximised);

// The gap the editor keeps from the main paper's right edge.
inline constexpr int kEditorPaperGap = 8;
// Whether the editor at that frame covers part of the main paper.
inline bool EditorCoversPaper(const TEditorFrameInput& in, const TEditorFrame& f) {
  return in.paperRight > 0 && in.paperRight + kEditorPaperGap > f.left;
}
// The least width of the editor beside its file panel: the left strip, a
// program column two blocks wide and the palette.
inline constexpr int kEditorLeastWidth = 360;
// A frame that covers the paper (on a small screen, with the file panel
// open) narrows to the room right of the paper, down to the least width
// (with the file panel's); below that it keeps the least width.
TEditorFrame NarrowedBesidePaper(const TEditorFrameInput& in, TEditorFrame f);

// Auto-hide: the height after one tick of the auto-hide timer with the
// pointer inside or outside the window.  `savedHeight` is updated when it is
// not yet positive.
struct TAutoHide {
  int height = 0;
  int savedHeight = 0;
  bool hidden = false;
};
TAutoHide AutoHideTick(TAutoHide state, bool pointerInside);
// The window comes back from the strip.
TAutoHide Unhide(TAutoHide state);

// Places in the left button strip PNL (its resize handler): the file-panel
// button stands two thirds of the way down, but never over the insertion
// buttons above it (their bottom + 3); below it the progress panel PnBar
// keeps 12 pixels to either side, and holds PBar and PBarB one above the
// other, 2 apart, each half of the panel less 6.
struct TLeftStripPlaces {
  int fileButtonY = 0;
  int barTop = 0, barHeight = 0;
  int pBarY = 0, pBarBY = 0, eachBarHeight = 0;
};
TLeftStripPlaces LeftStripPlaces(int stripHeight, int fileButtonHeight, int buttonsBottom);

// The teacher strip PnLL is as wide as the program column beside it: half
// of what the area right of the file panel leaves beside the left strip
// and the palette.
int TeacherStripWidth(int areaWidth);

}  // namespace hlxk
