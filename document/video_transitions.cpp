// The video frame painters of a group: loading the frame of a frame number,
// the transitions of the play modes, and the backwards, boxed and shadowed
// painters.  The masked painters are in picture_masks.cpp.
#include "document/video_transitions.h"

#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "shapes/pixel_effects.h"
#include "shapes/png_image.h"

namespace hlxk {

namespace {

// Rounds toward negative infinity, where a bare cast would round toward zero: -0.5 gives -1.
// Rectangles partly off the left or top edge thus round the same way as those inside.
int Floor(double v) { return static_cast<int>(std::floor(v)); }

// Created on first use, owned by the group and reused by later paints, so a painter must set
// whatever state and size it relies on.
TBitmap& EnsureWorkBitmap(TG& g) {
  if (!g.WorkBitmap) g.WorkBitmap = std::make_unique<TBitmap>();
  return *g.WorkBitmap;
}

// The work picture: WorkBitmap at the size of r floored with the frame
// stretched over all of it.
TBitmap& FrameWorkPicture(TG& g, const TRect& rf) {
  TBitmap& work = EnsureWorkBitmap(g);
  work.Transparent = false;
  const int w = std::max(0, rf.right - rf.left), h = std::max(0, rf.bottom - rf.top);
  // An empty work picture blends nothing.
  if (!VideoWorkSizeFits(w, h)) {
    work.SetSize(0, 0);
    return work;
  }
  work.SetSize(w, h);
  work.Canvas->CopyMode = cmSrcCopy;
  if (!work.Empty() && g.FrameImage)
    StretchFrameInto(*work.Canvas, {0, 0, work.Width(), work.Height()}, *g.FrameImage);
  // The blends get 24-bit pictures on both sides; the work lambda in PaintVideoFrameMode sets the
  // target bitmap to the same format.
  work.SetPixelFormat(pf24bit);
  return work;
}

// These names must match the branches of EnteringRect. A mode listed here alone would stand at
// full size from the start, and one handled there alone would not reach it from
// PaintVideoFrameMode.
bool IsEnteringSlide(const AnsiString& m) {
  static const AnsiString* names[] = {
      &"左移入"_gbk,   &"右移入"_gbk,   &"上移入"_gbk,   &"下移入"_gbk,
      &"上下分开"_gbk, &"左右分开"_gbk, &"下拉打开"_gbk, &"上拉打开"_gbk,
      &"左拉打开"_gbk, &"右拉打开"_gbk};
  for (const AnsiString* n : names)
    if (m == *n) return true;
  return false;
}

}  // namespace

// Frame 12 of folder "a" gives "a\00012.jpg".
AnsiString VideoFrameFileName(std::string_view folder, int n) {
  return AnsiString(folder) + "\\" + IntToTextPadded(n, 5) + ".jpg";
}

// Multiplies in 64 bits, since 50000 x 50000 already overflows an int. Negative sides count as 0
// and therefore fit.
bool VideoWorkSizeFits(int width, int height) {
  return static_cast<long long>(std::max(width, 0)) * std::max(height, 0) <= kMaxVideoWorkPixels;
}

TRect ScaledCentreRect(const TRectD& r, double f) { return FloorRectD(ScaleRectDAboutCentre(r, f)); }

// Takes only the size from r. Each half is floored, so an odd size loses a pixel: a width of 101
// gives 50 on either side, 100 in all.
TRect RectCentredAt(const TRect& r, int x, int y) {
  const int hw = Floor((r.right - r.left) / 2.0);
  const int hh = Floor((r.bottom - r.top) / 2.0);
  return {x - hw, y - hh, x + hw, y + hh};
}

void StretchFrameInto(TCanvas& canvas, const TRect& dest, const QImage& frame) {
  // Only a zero width or height is refused. Reversed edges pass through, because the mirrored
  // modes depend on them.
  if (frame.isNull() || dest.left == dest.right || dest.top == dest.bottom) return;
  TBitmap source;
  source.SetImage(frame);
  canvas.StretchDraw(dest, source);
}

// Gives the place of the frame at step c of 10, where k is the number of steps still to go. Moving
// modes keep the size and shift the rectangle; opening modes stretch the whole frame into a
// growing one. At c = 10 the result is the resting place, apart from rounding, and an unlisted
// mode gets that place at once.
TRect EnteringRect(std::string_view mode, const TRectD& r, int c, int bitmap_width,
                   int bitmap_height) {
  const TRect rf = FloorRectD(r);
  const double w = r.right - r.left, h = r.bottom - r.top;
  const double k = 10 - c;
  TRect out = rf;
  if (mode == "左移入"_gbk) {
    // The full travel is r.right, which puts the right edge at x = 0 when c is 0. For r from 100
    // to 300 and c = 4, d is 6 * 300 / 10 = 180, so the frame spans -80 to 120.
    const double d = k * r.right / 10;
    out.left = Floor(rf.left - d);
    out.right = Floor(rf.right - d);
  } else if (mode == "右移入"_gbk) {
    // The mirror case: the full travel puts the left edge on the bitmap's right edge.
    const double d = k * (bitmap_width - r.left) / 10;
    out.left = Floor(rf.left + d);
    out.right = Floor(rf.right + d);
  } else if (mode == "上移入"_gbk) {
    const double d = k * r.bottom / 10;
    out.top = Floor(rf.top - d);
    out.bottom = Floor(rf.bottom - d);
  } else if (mode == "下移入"_gbk) {
    const double d = k * (bitmap_height - r.top) / 10;
    out.top = Floor(rf.top + d);
    out.bottom = Floor(rf.bottom + d);
  } else if (mode == "上下分开"_gbk) {
    // Grows both ways from the middle, c / 20 of the height on each side: with h = 200 and c = 5
    // that is 50 up and 50 down.
    const double m = (rf.top + rf.bottom) / 2.0;
    out.top = Floor(m - c * h / 20);
    out.bottom = Floor(m + c * h / 20);
  } else if (mode == "左右分开"_gbk) {
    const double m = (rf.left + rf.right) / 2.0;
    out.left = Floor(m - c * w / 20);
    out.right = Floor(m + c * w / 20);
  } else if (mode == "下拉打开"_gbk) {
    out.bottom = Floor(rf.top + c * h / 10);
  } else if (mode == "上拉打开"_gbk) {
    out.top = Floor(rf.bottom - c * h / 10);
  } else if (mode == "左拉打开"_gbk) {
    out.left = Floor(rf.right - c * w / 10);
  } else if (mode == "右拉打开"_gbk) {
    out.right = Floor(rf.left + c * w / 10);
  }
  return out;
}

// --- TG: frame loading -----------------------------------------------------------

void TG::CheckVideoEnd() {
  if (bl_MP4_box || VideoFrame <= VideoLastFrame) return;
  // Any value but the loop word ends the video. A loop returns to the frame of its start second,
  // and as frame 1 is at second 0, second 3 gives frame 31. While paused, the number stays past
  // the end.
  if (VideoLoop != "是"_gbk)
    VideoFinished = true;
  else if (!VideoPaused)
    VideoFrame = MP4_play_bg * 10 + 1;
}

void TG::PlaceModeOutline(int left, int top) {
  // Starts again from the relative outline on each call, so repeated placing does not add up the
  // offsets.
  ModeOutlineAbs = ModeOutline;
  for (TPoint& p : ModeOutlineAbs) {
    p.x += left;
    p.y += top;
  }
}

// A missing frame file is replaced by the last one that decoded. A file that exists but is too
// large or unreadable returns false without that fallback. On failure FrameImage keeps its earlier
// picture, so callers must check the result before painting.
bool TG::LoadVideoFrame(int n) {
  AnsiString file = FramesFolder.empty() ? AnsiString() : VideoFrameFileName(FramesFolder, n);
  if (file.empty() || !platform::FileExists(file)) {
    if (LastFrameFile.empty() || !platform::FileExists(LastFrameFile)) return false;
    file = LastFrameFile;
  }
  // A frame that cannot be decoded draws nothing; the page around it is
  // still painted.  The last good frame stays the one to fall back to.
  QImageReader reader(platform::ModelToQPath(file));
  // Asks for the size before decoding, so an oversized picture is refused before its pixels are
  // read. When the reader cannot tell the size, decoding goes ahead.
  const QSize size = reader.size();
  if (size.isValid() &&
      static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels)
    return false;
  QImage image = reader.read();
  if (image.isNull()) return false;
  // Set only after a successful decode; a bad file must not become the fallback.
  LastFrameFile = file;
  if (!FrameImage) FrameImage = std::make_unique<QImage>();
  *FrameImage = image.convertToFormat(QImage::Format_RGB32);
  return true;
}

// --- TG: the transition painter -------------------------------------------------------

void TG::PaintVideoFrameMode(TBitmap& bitmap) {
  // Must come before c is taken, since a loop may rewind VideoFrame here.
  CheckVideoEnd();
  const int c = std::min(VideoFrame, VideoLastFrame);
  if (!LoadVideoFrame(c)) return;
  TCanvas& canvas = *bitmap.Canvas;
  canvas.CopyMode = cmSrcCopy;
  const QImage& frame = *FrameImage;
  const TRectD& r = MP4_rect;
  const TRect rf = FloorRectD(r);
  const double L = r.left, T = r.top, Rr = r.right, B = r.bottom;
  const double W = Rr - L, H = B - T;
  const AnsiString& m = MP4_play_mode;
  // Entry effects run while c is below 10, and from frame 10 on the frame stands in its final
  // form. In box mode they are skipped altogether.
  const bool entering = c < 10 && !bl_MP4_box;

  auto plain = [&] { StretchFrameInto(canvas, rf, frame); };
  // A copy of S's size at the floored point, optionally mirrored.
  enum Turn { kPlain, kMirrorH, kMirrorV, kTurn180 };
  auto copy_at = [&](const TRect& s, double px, double py, Turn turn) {
    TRect d = RectCentredAt(s, Floor(px), Floor(py));
    // A destination with swapped edges draws the frame mirrored. The swap follows RectCentredAt,
    // which works from the unswapped size.
    if (turn == kMirrorH || turn == kTurn180) std::swap(d.left, d.right);
    if (turn == kMirrorV || turn == kTurn180) std::swap(d.top, d.bottom);
    StretchFrameInto(canvas, d, frame);
  };
  auto work = [&]() -> TBitmap& {
    bitmap.SetPixelFormat(pf24bit);
    return FrameWorkPicture(*this, rf);
  };

  if (m == "水平镜像"_gbk) {
    StretchFrameInto(canvas, FloorRectDMirrorH(r), frame);
  } else if (m == "垂直镜像"_gbk) {
    StretchFrameInto(canvas, FloorRectDMirrorV(r), frame);
  } else if (m == "对称镜像"_gbk) {
    StretchFrameInto(canvas, FloorRectDMirrorHV(r), frame);
  } else if (m == "水平镜像2"_gbk) {
    // Half-size copies centred on the quarter points: with W = 400 each is 200 wide, centred at L
    // + 100 and L + 300, so they meet in the middle. The height is halved too, leaving bands above
    // and below untouched.
    const TRect s = ScaledCentreRect(r, 0.5);
    copy_at(s, L + W / 4, T + H / 2, kPlain);
    copy_at(s, L + 3 * W / 4, T + H / 2, kMirrorH);
  } else if (m == "垂直镜像2"_gbk) {
    const TRect s = ScaledCentreRect(r, 0.5);
    copy_at(s, L + W / 2, T + H / 4, kPlain);
    copy_at(s, L + W / 2, T + 3 * H / 4, kMirrorV);
  } else if (m == "对称镜像2"_gbk) {
    const TRect s = ScaledCentreRect(r, 0.5);
    copy_at(s, L + W / 4, T + H / 4, kPlain);
    copy_at(s, L + 3 * W / 4, T + 3 * H / 4, kTurn180);
  } else if (m == "田字框"_gbk || m == "镜像田字框"_gbk || m == "对称田字框"_gbk) {
    const TRect s = ScaledCentreRect(r, 0.5);
    // Order of the quarters: top left, top right, bottom left, bottom right.
    Turn turns[4] = {kPlain, kPlain, kPlain, kPlain};
    if (m == "镜像田字框"_gbk) turns[1] = turns[3] = kMirrorH;
    if (m == "对称田字框"_gbk) {
      turns[1] = kMirrorH;
      turns[2] = kMirrorV;
      turns[3] = kTurn180;
    }
    copy_at(s, L + W / 4, T + H / 4, turns[0]);
    copy_at(s, L + 3 * W / 4, T + H / 4, turns[1]);
    copy_at(s, L + W / 4, T + 3 * H / 4, turns[2]);
    copy_at(s, L + 3 * W / 4, T + 3 * H / 4, turns[3]);
  } else if (m == "右层叠"_gbk || m == "左层叠"_gbk) {
    // Three overlapping copies, later ones on top. Two steps of half the leftover span the
    // rectangle: with W = 200 a copy is 144 wide, the leftover 56 and the step 28, so the third
    // copy ends at the far edge. The left variant starts at the right side and steps left.
    const TRect s = ScaledCentreRect(r, 0.72);
    const int sw = s.right - s.left, sh = s.bottom - s.top;
    const double rw = W - sw, rh = H - sh;
    const int stepx = Floor(rw / 2), stepy = Floor(rh / 2);
    const bool right = m == "右层叠"_gbk;
    const int t = right ? Floor(L + sw / 2.0) : Floor(L + rw + sw / 2.0);
    const int u = Floor(T + sh / 2.0);
    const int dir = right ? 1 : -1;
    for (int i = 0; i < 3; ++i) copy_at(s, t + dir * i * stepx, u + i * stepy, kPlain);
  } else if (IsEnteringSlide(m)) {
    if (entering)
      StretchFrameInto(canvas, EnteringRect(m, r, c, bitmap.Width(), bitmap.Height()), frame);
    else
      plain();
  } else if (m == "左推出"_gbk || m == "右推出"_gbk || m == "中间推出"_gbk) {
    if (!entering) {
      plain();
    } else {
      // Using c + 1 brings the scale to 1.0 at c = 9, so the change to the plain frame at 10 shows
      // no jump.
      const TRect s = ScaledCentreRect(r, (c + 1) / 10.0);
      const int sw = s.right - s.left, sh = s.bottom - s.top;
      if (m == "左推出"_gbk)
        copy_at(s, L + sw / 2.0, T + sh / 2.0, kPlain);
      else if (m == "右推出"_gbk)
        copy_at(s, Rr - sw / 2.0, T + sh / 2.0, kPlain);
      else
        copy_at(s, (L + Rr) / 2, (T + B) / 2, kPlain);
    }
  } else if (m == "白色透明"_gbk || m == "黑色透明"_gbk) {
    // Here the work bitmap takes the frame at its own size, unlike FrameWorkPicture, and
    // StretchDraw does the scaling.
    TBitmap& wb = EnsureWorkBitmap(*this);
    wb.SetImage(frame);
    wb.Transparent = true;
    wb.SetTransparentColor(m == "白色透明"_gbk ? clWhite : clBlack);
    canvas.StretchDraw(rf, wb);
    // The work bitmap is shared with the other painters, which draw it with
    // copy modes: it must not stay transparent.
    wb.Transparent = false;
    wb.SetTransparentColor(clDefault);
  } else if (m == "边缘融解1"_gbk || m == "边缘融解2"_gbk || m == "边缘融解3"_gbk) {
    const int p = m == "边缘融解1"_gbk ? 5 : m == "边缘融解2"_gbk ? 10 : 20;
    BlendWithFadedEdges(bitmap, work(), rf, p);
  } else if (m == "百叶窗1"_gbk || m == "百叶窗2"_gbk || m == "百叶窗3"_gbk) {
    const int n = m == "百叶窗1"_gbk ? 1 : m == "百叶窗2"_gbk ? 2 : 3;
    BlendStripes(bitmap, work(), rf, n);
  } else if (m == "半透明1"_gbk || m == "半透明2"_gbk || m == "半透明3"_gbk) {
    const int p = m == "半透明1"_gbk ? 80 : m == "半透明2"_gbk ? 65 : 50;
    BlendConstant(bitmap, work(), rf, p);
  } else if (m == "逐渐透明"_gbk) {
    // The strength follows the frame number: frame 3 passes 30, frame 9 passes 90, and then the
    // plain frame takes over.
    if (entering)
      BlendConstant(bitmap, work(), rf, c * 10);
    else
      plain();
  } else if (m == "中心开花"_gbk) {
    if (entering)
      BlendEllipse(bitmap, work(), rf, false, c * 10);
    else
      plain();
  } else if (m == "中心收拢"_gbk) {
    // Runs the value the other way, from 90 at frame 1 down to 10 at frame 9, with the flag of the
    // ellipse turned on.
    if (entering)
      BlendEllipse(bitmap, work(), rf, true, (10 - c) * 10);
    else
      plain();
  } else if (m == "绘画模式1"_gbk || m == "绘画模式2"_gbk || m == "绘画模式3"_gbk) {
    const int step = m == "绘画模式1"_gbk ? 50 : m == "绘画模式2"_gbk ? 30 : 20;
    // The effect changes pixels in place, so it works on the stretched copy and leaves FrameImage
    // as loaded.
    TBitmap& wb = work();
    PosterizeStep(wb, step);
    canvas.Draw(rf.left, rf.top, wb);
  } else if (m == "黑白"_gbk) {
    TBitmap& wb = work();
    GrayscaleBitmap(wb);
    canvas.Draw(rf.left, rf.top, wb);
  } else if (m == "大小框"_gbk) {
    plain();
    // The smaller copy goes over the full one: at a width of 300 it is about 198 wide with some 51
    // left on each side.
    const TRect s = ScaledCentreRect(r, 0.66);
    StretchFrameInto(canvas, s, frame);
    canvas.Pen->Color = clBlack;
    canvas.Pen->Width = 1;
    canvas.Pen->Style = psSolid;
    // Without a clear brush, Rectangle would fill over the copy just drawn.
    canvas.Brush->Style = bsClear;
    canvas.Rectangle(s);
  } else {
    plain();
  }
}

// --- TG: the simple painters --------------------------------------------------------------

void TG::PaintVideoFrameReverse(TBitmap& bitmap) {
  CheckVideoEnd();
  // Counts down from the end but not below 1: with a last frame of 100, frame 30 shows 70 and
  // frame 100 shows 1.
  const int n = VideoLastFrame - VideoFrame > 0 ? VideoLastFrame - VideoFrame : 1;
  if (!LoadVideoFrame(n)) return;
  StretchFrameInto(*bitmap.Canvas, FloorRectD(MP4_rect), *FrameImage);
}

void TG::PaintVideoFrameBoxed(TBitmap& bitmap) {
  CheckVideoEnd();
  // The number is not clamped here. Past the end, a missing file makes LoadVideoFrame fall back to
  // the last decoded frame.
  if (!LoadVideoFrame(VideoFrame)) return;
  TCanvas& canvas = *bitmap.Canvas;
  const TRect rf = FloorRectD(MP4_rect);
  StretchFrameInto(canvas, rf, *FrameImage);
  canvas.Pen->Color = clBlack;
  canvas.Pen->Width = 2;
  canvas.Pen->Style = psSolid;
  canvas.Brush->Style = bsClear;
  canvas.Rectangle(rf);
}

void TG::PaintVideoFrameShadow(TBitmap& bitmap) {
  CheckVideoEnd();
  if (!LoadVideoFrame(VideoFrame)) return;
  TCanvas& canvas = *bitmap.Canvas;
  const TRect rf = FloorRectD(MP4_rect);
  // The black rectangle is drawn first, 3 pixels right and down, so the frame covers all but a
  // strip along its right and bottom edges. Brush and pen are set in full because other painters
  // leave them clear or wider.
  canvas.Brush->Style = bsSolid;
  canvas.Brush->Color = clBlack;
  canvas.Pen->Color = clBlack;
  canvas.Pen->Style = psSolid;
  canvas.Pen->Width = 1;
  canvas.Rectangle(rf.left + 3, rf.top + 3, rf.right + 3, rf.bottom + 3);
  StretchFrameInto(canvas, rf, *FrameImage);
}

}  // namespace hlxk
