// What is painted over the finished frame, above every element: the caption
// (the run's subtitle or the speech's timed subtitle), the narration crawl
// and the scrolling pictures, and the target cross of the paper.
#include <QImage>

#include <algorithm>
#include <cmath>

#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/small_text_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/canvas.h"
#include "runtime/canvas_captions.h"
#include "runtime/runtime_object.h"
#include "shapes/picture_loading.h"
#include "shapes/png_image.h"
#include "shapes/shape_text_draw.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The style part of the caption fill (before "-") and its value (after).
std::pair<AnsiString, AnsiString> FillParts(const AnsiString& fill) {
  // The split is at the first dash, and a fill without one is all style with an empty value.
  // Searching by byte works on GBK text because a dash (0x2D) lies below the range of a second
  // byte, which starts at 0x40.
  const size_t dash = fill.find('-');
  if (dash == AnsiString::npos) return {fill, {}};
  return {fill.substr(0, dash), fill.substr(dash + 1)};
}

bool IsOneOf(const AnsiString& word, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (word == platform::Utf8ToGbk(w)) return true;
  return false;
}

// The fields of one queued scrolling picture: file, top, window height,
// scale percent, step, left.
AnsiString TabField(const AnsiString& line, int index) {
  // Fields count from 0. In "a.png", tab, "10", tab, "200", index 1 starts at byte 6 and yields
  // "10". Too few tabs give an empty string; for the last field the search finds no tab, and the
  // huge length is clamped to the end of the line.
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = line.find('\t', start);
    if (start == AnsiString::npos) return {};
    ++start;
  }
  return line.substr(start, line.find('\t', start) - start);
}

}  // namespace

// --- The caption ---------------------------------------------------------------------

int TXK::CaptionCharsBefore(const TStringList& lines, int i) const {
  // Only the 涂色 fill reveals its text gradually, so other fills need no offset. After lines of 4
  // and 3 characters, the third line starts at 7.
  if (FillParts(CaptionFill).first != "涂色"_gbk) return 0;
  int n = 0;
  for (int k = 0; k < i && k < lines.Count(); ++k) n += CharCount(lines[k]);
  return n;
}

// Returns the line's extent in the stacking direction, width for a vertical column and height for
// a horizontal line, from which PaintCaption steps to the next one. The font must already be set
// on the canvas, since all measuring uses it. For align, 0 puts the far edge (right or bottom) on
// the anchor, 1 the middle, and 2 the near edge.
int TXK::PaintCaptionLine(platform::TBitmap& frame, const AnsiString& line, bool vertical,
                          int align, int y, int x) {
  TCanvas& c = *frame.Canvas;
  const int W = frame.Width(), H = frame.Height();
  const int gap = std::max(2, c.TextHeight("国"_gbk) / 10);
  int w = 0, h = 0, top = 0, result = 0;
  if (vertical) {
    TSize size;
    MeasureVerticalTextOn(c, gap, line, size);
    w = size.cx;
    h = size.cy;
    top = (H - h) / 2;
    if (align == 0) x -= w;
    else if (align == 1) x -= w / 2;
    result = w;
  } else {
    const TSize size = c.TextExtent(line);
    w = size.cx;
    h = size.cy;
    x = (W - w) / 2;  // every horizontal line is centred across the frame
    // With y = 100 and a height of 20, the top is 80 for align 0, 90 for 1 and 100 for 2.
    top = align == 0 ? y - h : align == 1 ? y - h / 2 : y;
    result = h;
  }
  const auto draw = [&](int a, int b, int colour, const AnsiString& text) {
    c.Font->Color = static_cast<TColor>(colour);
    if (vertical) {
      TSize drawn;
      DrawVerticalText(c, a, b, drawn, text, gap);
    } else {
      c.TextOut(a, b, text);
    }
  };
  const auto [style, value] = FillParts(CaptionFill);
  if (style == "底"_gbk) {
    const int r = std::min(w, h) / 10;
    c.Brush->Style = platform::bsSolid;
    c.Brush->Color = static_cast<TColor>(ColorOfChineseName(value));
    c.FillRect({x - r, top - r, x + w + r, top + h + r});
    // The brush goes back to clear so that this text and the lines after it are drawn without a
    // filled background.
    c.Brush->Style = platform::bsClear;
    draw(x + 1, top + 1, CaptionColor, line);
  } else if (style == "阴影"_gbk) {
    draw(x + 2, top + 2, ColorOfChineseName(value), line);
    draw(x, top, CaptionColor, line);
  } else if (style == "涂色"_gbk) {
    draw(x + 3, top + 3, platform::RGB(100, 100, 100), line);
    // The whole line is first laid down in white, or in black when the caption itself is white, so
    // the part not yet reached stays distinguishable from the revealed part.
    draw(x + 1, top + 1, CaptionColor == 0xFFFFFF ? 0 : 0xFFFFFF, line);
    // The reveal position counts characters over the whole caption, and the offset takes off those
    // in earlier lines. At frame 10 and speed 0.5 the position is 5, so a second line after 4
    // characters shows 1. Lines not yet reached get zero or less and stay in the base colour.
    const int p = static_cast<int>(std::ceil(CaptionFrameCount * CaptionSpeed));
    // Storing the position also replaces the -1 by which PaintCaption recognises a caption whose
    // speed is still to be computed.
    CaptionRevealPos = p;
    const int n = p - CaptionRevealOffset;
    if (n > 0) draw(x + 1, top + 1, CaptionColor, LeadingChars(line, n));
  } else {
    // Four copies on the corners of a 2-pixel square form the outline; the fill goes last, at the
    // centre of that square.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {2, 2}, {2, 0}, {0, 2}})
      draw(x + dx, top + dy, CaptionOutline, line);
    draw(x + 1, top + 1, CaptionColor, line);
  }
  return result;
}

void TXK::PaintCaption(platform::TBitmap& frame) {
  const AnsiString text = !TimedSubtitle.empty() ? TimedSubtitle : CaptionText;
  if (text.empty() || frame.Empty()) return;
  CaptionLines.Clear();
  size_t start = 0;
  // Blanks separate the caption's lines: "ab cd" becomes two. Runs of blanks and a trailing blank
  // produce empty pieces, which are dropped.
  while (start <= text.size()) {
    const size_t blank = text.find(' ', start);
    const AnsiString word = Trim(text.substr(start, blank - start));
    if (!word.empty()) CaptionLines.Add(word);
    if (blank == AnsiString::npos) break;
    start = blank + 1;
  }
  if (CaptionLines.Empty()) return;
  TCanvas& c = *frame.Canvas;
  c.Font->Name = CaptionFont;
  c.Font->SetSize(CaptionFontSize);
  c.Brush->Style = platform::bsClear;
  const int W = frame.Width(), H = frame.Height();
  const int y0 = VerticalPositionOf(H, CaptionStyle);
  const int x0 = HorizontalPositionOf(W, CaptionStyle);
  const auto [style, value] = FillParts(CaptionFill);
  if (style == "涂色"_gbk) {
    if (CaptionRevealPos == -1) {
      // Speed is in characters per painted frame: 12 characters over 60 frames give 0.2, before
      // the factor from the fill's value. The cast keeps the division from truncating that to 0.
      CaptionSpeed = CaptionFrames < 1 ? 1.0
                                       : static_cast<double>(CharCountOfLines(CaptionLines)) /
                                             CaptionFrames;
      CaptionSpeed *= SpeedFactorOf(value);
      CaptionRevealOffset = 0;
    }
    // Counted here once per frame, not in PaintCaptionLine, where a caption of several lines would
    // advance several times per frame.
    ++CaptionFrameCount;
  }
  const AnsiString& place = CaptionStyle;
  const int n = CaptionLines.Count();
  const auto paint = [&](int i, bool vertical, int align, int y, int x) {
    // The offset must be set before the line is painted, as PaintCaptionLine reads it. It depends
    // on the line's index, not the painting order, so lines painted from last to first still
    // reveal in reading order.
    CaptionRevealOffset = CaptionCharsBefore(CaptionLines, i);
    const int s = PaintCaptionLine(frame, CaptionLines[i], vertical, align, y, x);
    return s + s / 5;
  };
  if (IsOneOf(place, {"顶部", "上部", "中上部"})) {
    for (int i = 0, y = y0; i < n; ++i) y += paint(i, false, 2, y, x0);
  } else if (place == "中部"_gbk) {
    for (int i = 0, y = y0; i < n; ++i) y += paint(i, false, 1, y, x0);
  } else if (IsOneOf(place, {"左边", "左中", "中左", "左边缘"})) {
    for (int i = 0, x = x0; i < n; ++i) x += paint(i, true, 2, y0, x);
  } else if (IsOneOf(place, {"右边", "右中", "中右", "右边缘"})) {
    // Columns run from right to left, each with its right edge on x.
    for (int i = 0, x = x0; i < n; ++i) x -= paint(i, true, 0, y0, x);
  } else if (place == "竖向中部"_gbk) {
    for (int i = 0, x = x0; i < n; ++i) x += paint(i, true, 1, y0, x);
  } else {
    // Any other placement stacks upwards from the last line, whose bottom edge rests on y0, so
    // more lines push the caption up instead of off its anchor.
    for (int i = n - 1, y = y0; i >= 0; --i) y -= paint(i, false, 0, y, x0);
  }
}

// --- The narration crawl ------------------------------------------------------------------

int TXK::PaintOutlinedLine(platform::TBitmap& bitmap, const AnsiString& line, int align, int y,
                           int x) {
  TCanvas& c = *bitmap.Canvas;
  const TSize size = c.TextExtent(line);
  // Here align 0 leaves the left edge on x, 1 centres the line and 2 puts the right edge on x,
  // unlike in PaintCaptionLine. The given y is the line's middle.
  if (align == 1) x -= size.cx / 2;
  else if (align == 2) x -= size.cx;
  y -= size.cy / 2;
  c.Font->Color = NarrationColor != 0 ? clBlack : clWhite;
  for (const auto& [dx, dy] : {std::pair{0, 0}, {2, 2}, {2, 0}, {0, 2}}) c.TextOut(x + dx, y + dy, line);
  c.Font->Color = static_cast<TColor>(NarrationColor);
  c.TextOut(x + 1, y + 1, line);
  return size.cy;
}

void TXK::PaintNarration(platform::TBitmap& frame) {
  if (NarrationLines.Empty() || NarrationHidden || frame.Empty()) return;
  if (!narration_bitmap_) narration_bitmap_ = std::make_unique<platform::TBitmap>(1, 1);
  platform::TBitmap& bitmap = *narration_bitmap_;
  TCanvas& c = *bitmap.Canvas;
  c.Font->Name = NarrationFont;
  c.Font->SetSize(NarrationFontSize);
  const int lh = c.TextHeight("中"_gbk);
  const int pitch = lh + lh / 5;
  // For a text height of 20 the pitch is 24; with NarrationA at 5 the box is 120 high and the
  // first line's middle starts at 132. Drawing into a bitmap of the box's height clips lines
  // outside it.
  const int box = NarrationA * pitch;
  if (NarrationD < 1) {
    NarrationC = pitch / 2 + box;  // the first line starts just below the box
    NarrationD = 1;
  }
  // The block editor shows a finished run's page: the first lines stand
  // still at the top of the box.
  if (CanvasMode == 100) NarrationC = lh / 2;
  const int W = frame.Width(), H = frame.Height();
  bitmap.SetSize(std::max(1, W), std::max(1, box));
  c.Brush->Style = platform::bsSolid;
  // This near-black is the transparent key set below. It differs from pure black so that black
  // outlines and black text survive the transparent draw.
  c.Brush->Color = platform::RGB(2, 2, 2);
  c.FillRect({0, 0, bitmap.Width(), bitmap.Height()});
  c.Brush->Style = platform::bsClear;
  const int y = VerticalPositionOf(H, NarrationPlaceV);
  const int x = HorizontalPositionOf(W, NarrationPlaceH);
  // In a frame 900 wide, an anchor below 300 aligns left, one above 600 aligns right, and the rest
  // are centred.
  const int align = x < W / 3 ? 0 : x > 2 * W / 3 ? 2 : 1;
  int ly = NarrationC;
  for (const AnsiString& line : NarrationLines) {
    PaintOutlinedLine(bitmap, line, align, ly, x);
    ly += pitch;
  }
  if (ly < 0) NarrationHidden = true;  // every line has left the box at the top
  NarrationC -= NarrationB;
  bitmap.Transparent = true;
  bitmap.SetTransparentColor(platform::RGB(2, 2, 2));
  frame.Canvas->Draw(0, y, bitmap);
}

// --- The scrolling pictures ----------------------------------------------------------------

void TXK::PaintPicSay(platform::TBitmap& frame) {
  const int count = PicSayQueue.Count();
  if (count == 0 || PicSayIndex >= count || frame.Empty()) return;
  if (!NarrationLines.Empty() && !NarrationHidden) return;  // after a running crawl
  // An index below 0 means no picture has been started; PicSayDone means the current one has run
  // out. Either way the next entry is loaded, and scrolling begins on the following frame.
  if (PicSayIndex < 0 || PicSayDone) {
    ++PicSayIndex;
    PicSayDone = false;
    if (PicSayIndex >= count) {
      PicSayDone = true;
      return;
    }
    const AnsiString& entry = PicSayQueue[PicSayIndex];
    PicSayTop = TextToInt(TabField(entry, 1));
    const int height = TextToInt(TabField(entry, 2));
    PicSayHeight = height > 10 ? height : 100;
    PicSayScale = std::min(10.0, TextToReal(TabField(entry, 3)) / 100);
    if (PicSayScale == 0) PicSayScale = 1.0;
    PicSayStep = TextToInt(TabField(entry, 4));
    PicSayLeft = TextToInt(TabField(entry, 5));
    PicSayScrolled = 0;
    // Dropped before loading, so a file that fails to load cannot leave the previous picture on
    // show.
    pic_say_picture_.reset();
    TPngImage png;
    if (LoadImageAsPng(png, ExpandBareFileName(TabField(entry, 0))) && !png.Empty()) {
      const int sw = static_cast<int>(std::floor(png.Width() * PicSayScale));
      const int sh = static_cast<int>(std::floor(png.Height() * PicSayScale));
      if (sw > 0 && sh > 0)
        pic_say_picture_ = std::make_unique<QImage>(
            png.DrawingImage().scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
  } else {
    PicSayScrolled += PicSayStep;
  }
  if (!pic_say_picture_) return;
  const QImage& picture = *pic_say_picture_;
  const int sh = picture.height(), height = PicSayHeight, scrolled = PicSayScrolled;
  TCanvas& c = *frame.Canvas;
  if (scrolled <= height) {
    // Rising into the window from its lower edge: the picture's first rows.
    const int rows = std::min(scrolled, sh);
    // With a window 100 high and 30 pixels scrolled, the first 30 rows are drawn 70 below the
    // window's top and end at its lower edge.
    if (rows > 0) c.DrawImage(PicSayLeft, PicSayTop + height - scrolled, picture.copy(0, 0, picture.width(), rows));
    return;
  }
  // Risen a whole window: it goes on rising out at the top, the rows
  // beyond the window's height shifted out (no jump at the change-over).
  const int shift = scrolled - height;
  // A picture 250 high in that window at 300 scrolled has a shift of 200 and 50 rows left; at 350,
  // window plus picture height, none remain.
  const int rows = std::min(height, sh - shift);
  if (rows <= 0) {
    PicSayDone = true;  // the next frame takes the next picture
    return;
  }
  c.DrawImage(PicSayLeft, PicSayTop, picture.copy(0, shift, picture.width(), rows));
}

void TXK::PaintTargetCross(platform::TBitmap& frame) {
  if (ShowTargetCross) DrawTargetCrossAt(frame, TPoint{TargetX, TargetY});
}

}  // namespace hlxk
