// The character tools of tracing a video: the range of the traced frames
// to keep.
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSpinBox>

#include "chartools/ui/character_tools.h"
#include "chartools/ui/small_character_dialogs.h"

namespace hlxk {

bool TCharacterTools::AskTracingFrameRange(int frames, int& begin, int& end) {
  Tdlg_cut_act_jpgs& dialog = FrameRangeDialog();
  dialog.SetCapturedFrames(frames);
  // At the pointer, kept on the screen.
  QPoint at = QCursor::pos() + QPoint(2, 2);
  if (const QScreen* screen = QGuiApplication::screenAt(at)) {
    const QRect area = screen->availableGeometry();
    at.setX(std::min(at.x(), area.right() - dialog.width()));
    at.setY(std::min(at.y(), area.bottom() - dialog.height()));
  }
  dialog.move(at);
  if (dialog.exec() != 1) return false;
  begin = dialog.UDBg->value();
  end = dialog.UDEd->value();
  return true;
}

}  // namespace hlxk
