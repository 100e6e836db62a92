#include "blockeditor/editor_frame.h"

#include <algorithm>

namespace hlxk {

TEditorFrame EditorFrameFor(const TEditorFrameInput& in, bool maximised) {
  TEditorFrame f;
  f.height = in.screenHeight - in.taskbarHeight;
  if (in.teacherStrip) f.width = kEditorWideWidth;
  else if (maximised)
    f.width = std::clamp(in.screenWidth - in.paperRight - 8, kEditorNarrowWidth, kEditorWideWidth);
  else f.width = kEditorNarrowWidth;
  if (in.filePanelWidth > 0) f.width += in.filePanelWidth + 3;
  f.left = in.screenWidth - f.width;
  f.top = 0;
  return f;
}

TAutoHide AutoHideTick(TAutoHide s, bool pointerInside) {
  if (pointerInside) {
    s.hidden = false;
    return s;
  }
  s.hidden = true;
  if (s.savedHeight <= 0) s.savedHeight = s.height;
  s.height = kEditorHiddenHeight;
  return s;
}

TAutoHide Unhide(TAutoHide s) {
  if (s.height < 30 && s.savedHeight > 0) s.height = s.savedHeight;
  s.hidden = false;
  return s;
}

}  // namespace hlxk
