// Text shapes: free text (kind 4) and text centred on the box centre with
// its frame, speech bubble, halo or shadow (kind 4004).
#include "shapes/shape_text_draw.h"

#include <algorithm>

#include "platform/canvas.h"
#include "shapes/antialiased_lines.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/ornament_glyphs.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Font set-up shared by the text kinds; false when the size is too small to
// draw (below 5).
bool SetUpTextFont(const TU& u, TCanvas& canvas) {
  const int s = FloorToInt(u.FontSize);
  if (s <= 4) return false;
  canvas.Font->Name = u.FontName;
  canvas.Brush->Style = bsClear;
  canvas.Font->SetSize(s);
  canvas.Font->Style = u.FontStyle ? TFontStyles{fsBold} : TFontStyles{0};
  canvas.Font->Orientation = 0;
  canvas.Font->Width = 0;
  canvas.Font->Weight = 0;
  return true;
}

// The speech-bubble outline of a light value 101 .. 108 for the box;
// 105 .. 108 put the tail on the top or bottom thirds for horizontal text
// and on the left or right thirds for vertical text.
TmyPo BubbleFor(int light, bool vertical, int a, int b, int c, int d) {
  switch (light) {
    case 101: return BubbleOutlineLeft(a, b, c, d);
    case 102: return BubbleOutlineRight(a, b, c, d);
    case 103: return BubbleOutlineTop(a, b, c, d);
    case 104: return BubbleOutlineBottom(a, b, c, d);
    case 105: return vertical ? BubbleOutlineLeftUpperThird(a, b, c, d) : BubbleOutlineTopLeftThird(a, b, c, d);
    case 106: return vertical ? BubbleOutlineLeftLowerThird(a, b, c, d) : BubbleOutlineBottomLeftThird(a, b, c, d);
    case 107: return vertical ? BubbleOutlineRightUpperThird(a, b, c, d) : BubbleOutlineTopRightThird(a, b, c, d);
    case 108: return vertical ? BubbleOutlineRightLowerThird(a, b, c, d) : BubbleOutlineBottomRightThird(a, b, c, d);
    default: return {};
  }
}

}  // namespace

// --- Kind 4 -----------------------------------------------------------------------

void TU::DrawText(TCanvas& canvas) {
  if (!SetUpTextFont(*this, canvas)) return;
  const int x = LeftInt();
  const int y = TopInt();
  const int w = FontShadeW;

  if (FontHollow) {
    canvas.Pen->Color = BrushColor;
    TextOutline(canvas, x, y, Text);
    if (auto_size) {
      const TSize size = canvas.TextExtent(Text);
      Width = size.cx;
      Height = size.cy;
    }
    return;
  }

  if (FontV) {
    const int gap = FontShade ? w + 3 : 3;
    TSize size;
    if (FontShade) {
      canvas.Font->Color = clBlack;
      DrawVerticalText(canvas, x + w, y + w, size, Text, gap);
    }
    canvas.Font->Color = BrushColor;
    DrawVerticalText(canvas, x, y, size, Text, gap);
    if (auto_size) {
      Width = size.cx + (FontShade ? w : 0);
      Height = size.cy + (FontShade ? w : 0);
    }
    return;
  }

  const int a = RotationDegrees();
  auto out = [&](int tx, int ty) {
    if (a != 0)
      TextOutTurned(canvas, tx, ty, Text, a);
    else
      canvas.TextOut(tx, ty, Text);
  };
  if (FontShade) {
    canvas.Font->Color = clBlack;
    out(x + w, y + w);
  }
  canvas.Font->Color = BrushColor;
  out(x, y);
  if (auto_size) {
    const TSize size = canvas.TextExtent(Text);
    Width = size.cx + (FontShade ? w : 0);
    Height = size.cy + (FontShade ? w : 0);
  }
}

// --- Kind 4004 -----------------------------------------------------------------------

namespace {

constexpr double kGrowStartSize = 20.0;  // percent larger when the effect starts
constexpr double kGrowStepSize = 2.0;    // percent less each frame

}  // namespace

void TU::RestartGrowingEffect() {
  TShapeWork& w = Work();
  w.grow_step = 0;
  w.grow_size = kGrowStartSize;
}

void TU::StepGrowingEffect() {
  if (!HasWork() || Work().grow_size <= 0) return;
  TShapeWork& w = Work();
  ++w.grow_step;
  w.grow_size = std::max(0.0, kGrowStartSize - kGrowStepSize * w.grow_step);
}

double TU::GrowingSize() const { return HasWork() ? Work().grow_size : 0; }

void TU::DrawCentredText(TCanvas& canvas) {
  if (!SetUpTextFont(*this, canvas)) return;
  if (const double grow = GrowingSize(); grow > 0)
    canvas.Font->SetSize(FloorToInt(FontSize * (100 + grow) / 100));
  const int cx = FloorToInt(Width / 2.0 + Left);
  const int cy = FloorToInt(Height / 2.0 + Top);
  const TColor frame_brush = PenColor == BrushColor ? InvertColor(PenColor) : PenColor;

  auto rounded_frame = [&](int sx, int sy) {
    canvas.Pen->Color = clBlack;
    canvas.Brush->Color = frame_brush;
    canvas.Brush->Style = bsSolid;
    canvas.RoundRect(cx - sx, cy - sy, cx + sx, cy + sy, 5, 5);
    canvas.Brush->Style = bsClear;
  };
  auto bubble_frame = [&](int sx, int sy, bool vertical) {
    canvas.Pen->Color = clBlack;
    canvas.Brush->Color = frame_brush;
    canvas.Brush->Style = bsSolid;
    PolygonFromMyPo(canvas, BubbleFor(light, vertical, cx - sx, cy - sy, cx + sx, cy + sy));
    canvas.Brush->Style = bsClear;
  };
  const int k = std::max(1, FloorToInt(FontSize / 15));

  if (FontV) {
    TSize size;
    MeasureVerticalTextOn(canvas, 3, Text, size);
    const int w = size.cx;
    const int h = size.cy;
    const int hw = w / 2;
    if (light >= 1 && light <= 3) {
      rounded_frame(w / 2 + ((w / 3) * light) / 3, h / 2 + (w / 3) * light);
    } else if (light >= 101 && light <= 108) {
      bubble_frame(w / 2 + w / 3, h / 2 + w / 3, true);
    }
    const int dy = light_per == 0 ? 0 : light_per == 2 ? h : h / 2;
    const int tx = cx - hw;
    const int ty = cy - dy;
    TSize ignored;
    if (light == 4 || light == 5) {
      canvas.Font->Color = light == 4 ? clBlack : clWhite;
      for (TPoint o : {TPoint{-1, -1}, TPoint{1, 1}, TPoint{-1, 0}, TPoint{1, 0}})
        DrawVerticalText(canvas, tx + o.x, ty + o.y, ignored, Text, 3);
    } else if (light == 6) {
      canvas.Font->Color = clBlack;
      DrawVerticalText(canvas, tx + k, ty + k, ignored, Text, 3);
    }
    canvas.Font->Color = BrushColor;
    DrawVerticalText(canvas, tx, ty, ignored, Text, 3);
    return;
  }

  const TSize size = canvas.TextExtent(Text);
  const int w = size.cx;
  const int h = size.cy;
  if (light >= 1 && light <= 3) {
    const int q = (h / 3) * light;
    rounded_frame(w / 2 + q, h / 2 + q / 3);
  } else if (light >= 101 && light <= 108) {
    bubble_frame(w / 2 + h / 3, h / 2 + h / 3, false);
  }
  const int dx = light_per == 0 ? 0 : light_per == 2 ? w : w / 2;
  const int dy = h / 2;
  const int tx = cx - dx;
  const int ty = cy - dy;
  if (light == 4 || light == 5) {
    canvas.Font->Color = light == 4 ? clBlack : clWhite;
    for (TPoint o : {TPoint{-1, -1}, TPoint{1, 1}, TPoint{-1, 0}, TPoint{1, 0}})
      canvas.TextOut(tx + o.x, ty + o.y, Text);
  } else if (light == 6) {
    canvas.Font->Color = clBlack;
    canvas.TextOut(tx + k, ty + k, Text);
  }
  canvas.Font->Color = BrushColor;
  canvas.TextOut(tx, ty, Text);
}

}  // namespace hlxk
