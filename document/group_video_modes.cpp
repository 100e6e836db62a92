// The play modes of a group's video (which frame drawer a mode word
// chooses), the named masks a video is drawn through, and the mask shapes
// the runtime can draw by code.
#include <cmath>

#include "document/group.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/gbk.h"

namespace hlxk {

namespace {

// Geometric masks of the shaped painter: the mask code of the masked frame
// painter.
int GeometricMaskCode(std::string_view m) {
  // The codes 0, 5, 6 and 7 go straight to PaintVideoFrameMasked and stay clear of 1 to 4, which
  // PaintVideoByMode passes to the same painter for its play modes. A new shape needs a number
  // outside both sets. -1 means the word is not a geometric mask.
  if (m == "圆形"_gbk) return 0;
  if (m == "三角形"_gbk) return 5;
  if (m == "六边形"_gbk) return 6;
  if (m == "八边形"_gbk) return 7;
  return -1;
}

// Masks drawn through the group's outline or the named mask picture pair.
bool IsPictureMaskWord(std::string_view m) {
  // A word in this table goes to PaintVideoFrameInOutline. The static array is set up once and
  // keeps pointers, so the words must outlive it.
  static const AnsiString* names[] = {
      &"心形"_gbk,     &"涂抹"_gbk,     &"树叶1"_gbk,    &"树叶2"_gbk,    &"树叶3"_gbk,
      &"树叶4"_gbk,    &"树叶5"_gbk,    &"书本"_gbk,     &"房子"_gbk,     &"动物头"_gbk,
      &"灯笼形"_gbk,   &"酒瓶形"_gbk,   &"酒杯形"_gbk,   &"苹果形"_gbk,   &"花瓣形"_gbk,
      &"水滴形"_gbk,   &"云朵形"_gbk,   &"桃子形"_gbk,   &"颜色过滤1"_gbk, &"颜色过滤2"_gbk,
      &"颜色过滤3"_gbk, &"颜色过滤4"_gbk, &"颜色过滤5"_gbk, &"颜色过滤6"_gbk, &"扇形"_gbk,
      &"爆炸"_gbk};
  for (const AnsiString* n : names)
    if (m == *n) return true;
  return false;
}

}  // namespace

// The answer is true for every word; an empty or unknown mode falls to the plain frame drawer in
// the last branch.
bool TG::PaintVideoByMode(TBitmap& bitmap) {
  const AnsiString& m = MP4_play_mode;
  if (m == "倒放"_gbk) {
    PaintVideoFrameReverse(bitmap);
  } else if (m == "顺放倒放"_gbk) {
    // mode_old_ang holds the direction of the back-and-forth modes. With 1 this mode paints in
    // reverse and the next one plainly; with any other value it is the other way round.
    if (mode_old_ang != 1)
      PaintVideoFrameMode(bitmap);
    else
      PaintVideoFrameReverse(bitmap);
  } else if (m == "倒放顺放"_gbk) {
    if (mode_old_ang == 1)
      PaintVideoFrameMode(bitmap);
    else
      PaintVideoFrameReverse(bitmap);
  } else if (m == "快进"_gbk) {
    // The factor runs against the speed: 0.3 goes with the fast word, 5 with the slow one.
    PaintVideoFrameScaled(bitmap, 0.3);
  } else if (m == "慢放"_gbk) {
    PaintVideoFrameScaled(bitmap, 5);
  } else if (m == "边框"_gbk) {
    PaintVideoFrameBoxed(bitmap);
  } else if (m == "圆边"_gbk) {
    PaintVideoFrameMasked(bitmap, 1);
  } else if (m == "圆形阴影"_gbk) {
    PaintVideoFrameMasked(bitmap, 2);
  } else if (m == "透明"_gbk) {
    PaintVideoFrameMasked(bitmap, 3);
  } else if (m == "圆形透明"_gbk) {
    PaintVideoFrameMasked(bitmap, 4);
  } else if (m == "阴影"_gbk) {
    PaintVideoFrameShadow(bitmap);
  } else {
    PaintVideoFrameMode(bitmap);
  }
  return true;
}

// False means that nothing was painted and the play mode was not touched.
bool TG::PaintVideoFrameShaped(TBitmap& bitmap, std::string_view mask) {
  if (mask.empty() || mask == "无"_gbk || mask == "半透明"_gbk) return false;
  const int code = GeometricMaskCode(mask);
  const bool picture_mask = code < 0 && IsPictureMaskWord(mask);
  if (code < 0 && !picture_mask) return false;
  // The mask painters read the mask name from the play mode.
  const AnsiString kept = MP4_play_mode;
  MP4_play_mode.assign(mask);
  if (code >= 0)
    PaintVideoFrameMasked(bitmap, code);
  else
    PaintVideoFrameInOutline(bitmap);
  // The play mode must come back before the next frame. If "圆形" stayed in it, PaintVideoByMode
  // would match no branch and use the plain drawer instead of the group's real mode.
  MP4_play_mode = kept;
  return true;
}

bool TG::IsMaskShapeName(std::string_view name) { return GeometricMaskCode(name) >= 0; }

bool TG::DrawMaskShape(TBitmap& bitmap, const TRect& rect, std::string_view shape,
                       std::string_view colour) {
  if (!IsMaskShapeName(shape)) return false;
  TCanvas& c = *bitmap.Canvas;
  const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  const int w = r - l, h = b - t;
  c.Brush->Style = bsSolid;
  // Colour "0" fills the whole rectangle black and draws the shape white. Any other value leaves
  // the ground as it is and draws the shape black.
  if (colour == "0") {
    c.Brush->Color = clBlack;
    c.FillRect(rect);
    c.Brush->Color = clWhite;
  } else {
    c.Brush->Color = clBlack;
  }
  if (shape == "三角形"_gbk) {
    c.Polygon({{(l + r) / 2, t}, {l, b}, {r, b}});
  } else if (shape == "六边形"_gbk) {
    // For a rectangle from (0, 0) to (90, 60) the corners are (30, 0), (0, 30), (30, 60), (60,
    // 60), (90, 30) and (60, 0). Multiplying before dividing keeps the second third closer: a
    // width of 101 gives 67, not 66.
    c.Polygon({{l + w / 3, t},
               {l, (t + b) / 2},
               {l + w / 3, b},
               {l + 2 * w / 3, b},
               {r, (t + b) / 2},
               {l + 2 * w / 3, t}});
  } else if (shape == "八边形"_gbk) {
    c.Polygon({{l + w / 3, t},
               {l, t + h / 3},
               {l, t + 2 * h / 3},
               {l + w / 3, b},
               {l + 2 * w / 3, b},
               {r, t + 2 * h / 3},
               {r, t + h / 3},
               {l + 2 * w / 3, t}});
  } else {
    // Only "圆形" gets here, because the name check above lets four words through. A name added to
    // GeometricMaskCode without its own branch would be drawn as an ellipse.
    c.Ellipse(rect);
  }
  return true;
}

}  // namespace hlxk
