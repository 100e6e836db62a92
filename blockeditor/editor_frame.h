// Sizing rules of the block editor window, kept apart from the window so
// that tests check them headless.  The window stands at the right edge of
// the screen, beside the main window's paper, for the screen's height less
// the taskbar.
#pragma once

namespace hlxk {

inline constexpr int kEditorNarrowWidth = 500;
inline constexpr int kEditorWideWidth = 540;
inline constexpr int kEditorHiddenHeight = 5;

struct TEditorFrameInput {
  int screenWidth = 0;
  int screenHeight = 0;
  int taskbarHeight = 0;
  int paperRight = 0;          // screen x of the right edge of the main paper
  bool teacherStrip = false;   // the teacher strip PnLL is shown
  int filePanelWidth = 0;      // width of the file panel PnLeft; 0 when hidden
};

struct TEditorFrame {
  int left = 0, top = 0, width = 0, height = 0;
};

// "窗口最大": the room right of the paper less 8, kept between 500 and 540
// (540 with the teacher strip); "窗口复原": 500, or 540 with the teacher
// strip.  The file panel adds its width + 3.  The height is the screen's
// less the taskbar; the window's left is the screen width less its width.
TEditorFrame EditorFrameFor(const TEditorFrameInput& in, bool maximised);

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

}  // namespace hlxk
