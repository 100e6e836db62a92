// One overlay item of the video editor (TV): a shape, arrow, line, text,
// picture, outline polygon or voice shown on a span of whole seconds of a
// video.  Coordinates are pixels of the video frame; the item keeps the last
// display scale the editor gave it for selection frames, hit tests and the
// size of one editing step.
//
// Stored as a "V=1" … "VEnd" record (WriteText / ReadItems): every key is
// written, defaults included; the voice keys only with a voice, "Text" only
// for a text item, "JPG" (the JPEG bytes in hex) only for a picture item.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

namespace platform {
class TBitmap;
class TCanvas;
}  // namespace platform
class TJpegImage;

// The kinds of item (the stored Shape codes).
enum TVideoItemShape : int {
  kVItemEllipse = 1,
  kVItemRect = 2,
  kVItemRoundRect = 3,
  kVItemFilledEllipse = 4,
  kVItemFilledRect = 5,
  kVItemFilledRoundRect = 6,
  kVItemPicture = 8,
  kVItemText = 10,
  kVItemArrowRight = 20,  // … 27: the block arrows
  kVItemArrowUpLeft = 27,
  kVItemLineH = 30,
  kVItemLineV = 31,
  kVItemLineRising = 32,
  kVItemLineFalling = 33,
  kVItemPolygon = 100,
  kVItemVoice = 1000,
};

class TV {
 public:
  TV();
  ~TV();
  TV(const TV&) = delete;
  TV& operator=(const TV&) = delete;

  int Left = 0, Top = 0, Width = 100, Height = 100;
  int Shape = 0;
  int PenColor = 255;
  int PenWidth = 2;
  AnsiString FontName;  // "宋体"
  int FontSize = 20;
  bool FontShade = false, FontStyle = false, FontV = false;
  int FontShadeW = 3;
  bool JpgRound = false;
  int Round_R = 10;
  int bg_time = 0, t_time = 3, angle = 0;
  AnsiString Text;  // "文字"
  AnsiString Po_str;
  AnsiString voice_txt, voice_name;
  int voice_rate = 0, voice_type = 0;
  std::unique_ptr<TJpegImage> Picture;
  bool HasVoice = false, Deleted = false, Changed = false;
  int Selected = 0;
  double Scale = 1.0;
  std::vector<TPoint> Points;  // relative to Left, Top
  const platform::TBitmap* VoiceGlyph = nullptr;  // not owned

  bool IsVisibleAt(int second) const;
  int ToScreen(int v) const;
  int ToFrameStep(int n) const;

  // Draws the item onto a frame (frame pixels) when live and visible at s.
  void PaintAtFrame(platform::TBitmap& frame, int second, double scale);
  // The selection frame (or a voice's label) on the display canvas.
  void DrawSelection(platform::TCanvas& canvas, int second, double scale) const;
  void DrawVoiceLabel(platform::TCanvas& canvas) const;
  bool HitTest(int second, int x, int y, double scale);
  // Handle 1-8 under a display point, -1 none.
  int HandleAt(int second, int x, int y) const;
  bool DragHandle(int second, int x, int y, int handle);
  bool ApplyHandleDrag(int x, int y, int handle);
  void MoveBy(int dx, int dy);
  void MoveSelectedBy(int second, int dx, int dy);
  bool IntersectsRect(int x1, int y1, int x2, int y2) const;
  void SetPicture(const TJpegImage& jpeg);
  void ApplySetting(std::string_view name, std::string_view value, double scale);
  void ApplySettingIfSelected(std::string_view name, std::string_view value, double scale);
  void SetVoice(std::string_view name, std::string_view text, int rate, int type);
  void ParsePoints(std::string_view text);
  void ScalePolygon(int w, int h);
  void NormalisePoints();

  // The record text; empty for a deleted item and a picture item without
  // picture.
  AnsiString WriteText() const;
  // One record line's key and value.
  void ReadKey(std::string_view key, std::string_view value);

  static std::vector<TPoint> PointsOfText(std::string_view text);

 private:
  void PaintShape(platform::TCanvas& c, int dx, int dy, bool shadow);
  void PaintText(platform::TCanvas& c);
  void PaintPicture(platform::TCanvas& c);
};

using TVideoItems = std::vector<std::unique_ptr<TV>>;

// The items of a record text, appended to `items` in order; each gets the
// glyph.  Lines outside a record are skipped; a record without its "VEnd"
// is dropped.  Returns how many were added.
int ReadItems(std::string_view text, TVideoItems& items, const platform::TBitmap* glyph = nullptr);

}  // namespace hlxk
