// The output size of a video export, as the export settings dialog
// Tdlg_video_size edits it: the unscaled size, a zoom factor from a fixed
// list, the scaled width and height (the zoom makes them even, typing may
// not), and the proportional editing of one side from the other.  The
// dialog (media/ui/video_size_dialog.h) shows these values; the exports read
// the result through Width() and Height().
#pragma once

#include <array>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

// The zoom list of the dialog, in the order it shows them.
inline constexpr std::array<std::string_view, 41> kVideoZoomList = {
    "0.5",  "0.55", "0.6",  "0.65", "0.7",  "0.75",    "0.8",  "0.85", "0.9",  "0.95", "1",
    "1.05", "1.1",  "1.15", "1.2",  "1.25", "1.3",     "1.35", "1.4",  "1.407", "1.45", "1.5",
    "1.55", "1.6",  "1.65", "1.66666", "1.7", "1.75",  "1.8",  "1.85", "1.9",  "1.95", "2",
    "2.25", "2.5",  "2.75", "3",    "3.25", "3.5",     "3.75", "4"};

// z × size rounded to the nearest pixel, then down to an even number.
int EvenScaled(double zoom, int size);
// A frame side the encoders take: rounded down to even, at least 2.
int EvenFrameSide(int size);

// The encoding choices a program-run recording reads from the dialog's
// choices panel: what to make and how.
struct TRecordChoices {
  int Kind = 0;                 // 0 视频, 1 动图, 2 动画文件
  bool HighQuality = false;     // 高画质(生成速度慢), an animated picture
  bool Transparent = false;     // 透明, an animated picture
  bool UniversalFormat = true;  // 通用视频格式
  bool Cover = false;           // 封面
  int Volume = 0;               // 加大音量, 0 … 10
  int Clarity = 1;              // 清晰度, 0 … 5
  // The animated picture's quality code: 1 for high quality, plus 10 for
  // transparent.
  int GifQuality() const { return (HighQuality ? 1 : 0) + (Transparent ? 10 : 0); }
  // The animated picture's two choices show only for 动图, the video's
  // (volume, clarity, format, cover and the size) only for 视频.
  bool ShowsGifChoices() const { return Kind == 1; }
  bool ShowsVideoChoices() const { return Kind == 0; }
};

// What an export asks the size dialog for: the size, whether an animated
// picture was chosen and its quality code (all zero unless the dialog ended
// with OK; the GIF values only when a GIF was allowed and 动图 chosen).
struct TVideoOptions {
  int Width = 0;
  int Height = 0;
  int Gif = 0;
  int Quality = 0;
  bool operator==(const TVideoOptions&) const = default;
};

class TVideoSizeModel;
TVideoOptions VideoOptionsOf(bool allowGif, bool ok, const TVideoSizeModel& model);

class TVideoSizeModel {
 public:
  // Unscaled size, written as the read-only edits show it; the current zoom
  // is applied, and a 16:9 or 9:16 result picks the first zoom reaching
  // 1080 instead.
  void SetOriginalSize(int width, int height);
  int OriginalWidth() const { return originalWidth_; }
  int OriginalHeight() const { return originalHeight_; }

  // The zoom text as typed or chosen; ApplyZoom runs (as when the combo's
  // text changes).
  void SetZoomText(const AnsiString& text);
  const AnsiString& ZoomText() const { return zoom_; }
  // Writes both sides from the zoom; false (nothing changed) for a zoom that
  // is not a number above 0.  True when the result is 16:9 or 9:16.
  bool ApplyZoom();
  // The first zoom of the list whose even-rounded width, or else height,
  // reaches the target becomes the zoom; nothing when none does.
  void AutoZoom(int target);
  // Button "O": zoom "1" and the unscaled size.
  void OriginalSizeButton();

  // "等比例": typing one side recomputes the other (not rounded to even).
  bool Proportional = true;
  void TypeWidth(const AnsiString& text);
  void TypeHeight(const AnsiString& text);
  // The output edits' texts.
  const AnsiString& WidthText() const { return width_; }
  const AnsiString& HeightText() const { return height_; }
  // The texts as integers, 0 when not a number.
  int Width() const;
  int Height() const;

  // The choices panel's settings, kept between recordings.
  TRecordChoices Choices;

 private:
  int originalWidth_ = 0, originalHeight_ = 0;
  AnsiString zoom_ = "1";
  AnsiString width_, height_;
};

}  // namespace hlxk
