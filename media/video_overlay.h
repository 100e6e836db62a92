// The frame overlay editor of the video tool window without its window: the
// open video's first frame laid out in a paint box, a selection with grips
// that the mouse drags, and what the selection becomes for ffmpeg — a
// centred crop window ("窗口裁剪"), the place and size of a picture laid
// over the video ("加水印"), or the place of a line of text drawn into a
// transparent picture ("加字幕").  Everything is in paint-box pixels until
// it is turned into the video's own pixels by the display scale.
#pragma once

#include <memory>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {



class TVideoOverlay {
 public:
  enum TMode { kCrop = 0, kWatermark = 1, kSubtitle = 2 };
  // Grip codes: corners 1 (top-left) to 4 (bottom-left) clockwise, edges 5
  // (left) to 8 (bottom), 9 inside, kNoGrip elsewhere.
  static constexpr int kNoGrip = 255;
  static constexpr int kInside = 9;

  TVideoOverlay();

  // The picture of the frame: a JPEG (or any picture) file.  False, the
  // frame left as it was, when it does not load.
  bool LoadFrame(const AnsiString& path);
  // The watermark picture and its path; false when it does not load.
  bool LoadWatermark(const AnsiString& path);

  // The paint box's size: the off-screen picture follows it.
  void SetPaperSize(int width, int height);
  // The frame fitted into the paint box less 16 pixels each way, centred;
  // the selection the whole frame.  Then redrawn.
  void LayoutFrame();
  // The frame as above; the selection at the frame's top-left corner, the
  // watermark picture's size (else the scratch bitmap's) at display scale.
  void LayoutOverlay();
  // The mode's view, the selection's outline and its corner squares.
  void Redraw();

  // The grip under the point (none for the sizing grips of a subtitle).
  int GripAt(int x, int y) const;
  void Press(int x, int y);
  // Applies the grip of the press to the point; redraws.  Nothing while no
  // button is down.
  void Move(int x, int y);
  void Release() { dragging_ = false; }
  bool Dragging() const { return dragging_; }

  // Displayed frame width / frame width (1 while there is no frame).
  double Scale() const;
  // The crop window in tenths of the frame's width and height, each 1 … 10;
  // false when the frame rectangle has no width or no height.
  bool CropTenths(int& width, int& height) const;
  // The selection in the video's pixels, from the frame's top-left corner.
  TRect VideoSelection() const;

  // The subtitle drawn at (a, b) with its shadow; TextExtent is its size.
  void DrawSubtitle(TBitmap& bitmap, int a, int b);
  // The subtitle alone on black, 20 pixels more each way, saved as a PNG
  // whose black is transparent.  Whether it was written.
  bool SaveSubtitlePicture(const AnsiString& path);

  // The text bar and the font panel.
  void FontBigger() { ++SubtitleSize; }
  void FontSmaller() {
    if (SubtitleSize > 5) --SubtitleSize;
  }
  void ShadowFarther() { ++ShadowDistance; }
  void ShadowNearer() {
    if (ShadowDistance > 0) --ShadowDistance;
  }
  // A chosen colour; black is kept as RGB(1,1,1), which stays visible on
  // the transparent black of the subtitle picture.
  void SetSubtitleColour(TColor colour) { SubtitleColour = colour == 0 ? platform::RGB(1, 1, 1) : colour; }

  int OverlayMode = kCrop;
  TBitmap FramePicture{100, 100};
  TRect FrameRect;
  TRect Selection;
  AnsiString WatermarkFile;
  std::unique_ptr<TBitmap> WatermarkPicture;
  AnsiString SubtitleText;
  AnsiString SubtitleFont;
  int SubtitleSize = 20;
  TColor SubtitleColour = platform::clRed;
  int ShadowDistance = 0;
  bool SubtitleBold = false;
  bool SubtitleVertical = false;
  platform::TSize TextExtent{0, 0};

  TBitmap Paper{100, 100};  // the paint box's off-screen picture
  TBitmap Scratch{10, 10};

 private:
  void FitFrame();
  void MoveCrop(int grip, int x, int y, int dx, int dy);
  void MoveWatermark(int grip, int x, int y, int dx, int dy);
  void MoveAll(int dx, int dy);
  int grip_ = kNoGrip;
  bool dragging_ = false;
  int lastX_ = 0, lastY_ = 0;
};

}  // namespace hlxk
