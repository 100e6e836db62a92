// The suit preview Tdlg_suit_view ("套装预览"): a borderless window on top at
// the right edge of the screen showing the standard person of the current
// facing wearing what the document holds (mode 0 a suit document, 1 a
// hand/foot motion document, 3 a head-part document).  It looks at the
// document once a second and shows it again when that changed, plays a
// motion document frame by frame (each frame's picture cached in the
// temporary folder) and generates the person pages.
#pragma once

#include <memory>

#include <QDialog>

#include "platform/canvas.h"
#include "platform/gbk.h"

class QMenu;
class QScrollBar;
class QTimer;
class QToolButton;

namespace hlxk {

class TCharacterTools;
class TDocument;
class TMainDisplay;
class TP;
class TSuitPreviewHost;

class Tdlg_suit_view : public QDialog {
  Q_OBJECT
 public:
  Tdlg_suit_view(TCharacterTools& tools, TSuitPreviewHost& host, TDocument& doc, TMainDisplay& display,
                 AnsiString tempFolder, QWidget* parent);
  ~Tdlg_suit_view() override;

  // Panel colour, and the window placed at the right edge, centred in height.
  void SetColours(int colour);
  // 1 shows 预览 and the speed bar and names 生成 "生成表情"; the others hide
  // them ("生成人物"; mode 3 hides 生成 too).
  void SetMode(int mode);
  int Mode() const { return mode_; }
  // The standard person of the facing on the private page wearing the text
  // (mode 3: the text fitted as the head part HeadPartKey), centred, drawn
  // and shown; the text is remembered, the watch armed.
  void ShowSuit(const AnsiString& text, int flag);
  // One look at the document: shown again when its text or the facing
  // changed.  While no page was drawn since the last look (the host's
  // stamp), the page count and the current page stand, nothing is built.
  // True when it showed anew.
  bool Watch();
  // 预览 / 停止 of a motion document; one frame of the play.
  void Play();
  void Stop();
  void PlayFrame();
  // 生成人物 / 生成表情: the window closes and the pages are made.
  void Generate();

  // Mode 3: the head-part key and the child-hair flag; mode 1: the body
  // the motion frames are worn by.
  AnsiString HeadPartKey;
  bool ChildHair = false;
  AnsiString MotionBody;

  const AnsiString& LastText() const { return last_; }
  const platform::TBitmap& Picture() const { return picture_; }
  int PlayedFrame() const { return frame_; }
  int FrameCount() const { return frames_; }
  bool Playing() const;
  QTimer* WatchTimer() const { return watch_; }
  QTimer* FrameTimer() const { return frameTimer_; }
  QScrollBar* SpeedBar() const { return bar_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void SpeedChanged(int position);
  // What the watch compares: the text of the document for the mode now.
  AnsiString WatchedText();

  TCharacterTools& tools_;
  TSuitPreviewHost& host_;
  TDocument& doc_;
  TMainDisplay& display_;
  AnsiString temp_;
  int mode_ = 0;
  std::unique_ptr<TP> page_;
  platform::TBitmap picture_;
  AnsiString last_, body_;
  int bodyAngle_ = 0, shownAngle_ = 0;
  int frame_ = 0, frames_ = 0;
  // What the document was when it was last looked at.
  struct TWatchStamp {
    unsigned draws = 0;
    int pages = 0, current = -1;
    bool operator==(const TWatchStamp&) const = default;
  };
  TWatchStamp stamp_;
  QTimer* watch_ = nullptr;
  QTimer* frameTimer_ = nullptr;
  QToolButton* create_ = nullptr;
  QToolButton* play_ = nullptr;
  QToolButton* stop_ = nullptr;
  QScrollBar* bar_ = nullptr;
  QMenu* menu_ = nullptr;
  QPoint grab_;
  bool dragging_ = false;
};

}  // namespace hlxk
