#include "blockeditor/editor_frame.h"

#include <algorithm>

#include "blockeditor/program_graph_model.h"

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

TLeftStripPlaces LeftStripPlaces(int stripHeight, int fileButtonHeight, int buttonsBottom) {
  TLeftStripPlaces p;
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
