// The drawing entry of a shape: the common pen and brush, the integer
// outline, and the hand-over to the drawer of the shape's kind code.
#include <algorithm>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/geometry.h"
#include "shapes/ornament_glyphs.h"
#include "shapes/pixel_effects.h"
#include "shapes/shape.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

// Sets the shared pen, brush and copy mode first, because several drawers rely on them. A deleted,
// hidden or BrushClear shape returns before the canvas is touched.
void TU::Draw(TBitmap& target, QIODevice* picture_store) {
  if (deleted || Hide || BrushClear) return;
  TCanvas& c = *target.Canvas;
  c.CopyMode = cmSrcCopy;
  c.Pen->Style = psSolid;
  c.Brush->Color = BrushColor;
  // A pen that floors to 0 takes the fill colour, so the outline blends in: PenWidth 0.9 gives
  // BrushColor, 1.0 gives PenColor.
  c.Pen->Color = FloorToInt(PenWidth) > 0 ? PenColor : BrushColor;
  c.Pen->Width = 1;

  // The outline in page pixels, rounded down.
  TmyPo pts(Po.size());
  // The sum is rounded, not its parts: Left 10.6 with x 0.6 gives 11, while two separate floors
  // would give 10.
  for (size_t i = 0; i < Po.size(); ++i) pts[i] = {FloorToInt(Left + Po[i].x), FloorToInt(Top + Po[i].y)};

  // The trace of the drawing hand starts at the first vertex, so the empty test must come before
  // pts[0].
  if (draw_hand_follows && !pts.empty() && draw_in_progress) {
    DrawnPoints.first_x = DrawnPoints.last_x = pts[0].x;
    DrawnPoints.first_y = DrawnPoints.last_y = pts[0].y;
  }

  const int code = Shape;
  switch (code) {
    case 2: DrawEllipse(target); return;
    case 1: DrawBezierOpen(c, pts); return;
    case 2020: DrawTouchRegion(c, pts); return;
    case 3000: DrawTextFrame(target, pts); return;
    case 3100: DrawSymbolBox(target, pts); return;
    case 10101: DrawTable(target); return;
    case 250: DrawPie(target); return;
    case 251: DrawRoundBox(target); return;
    case 5000: DrawPositioningBlock(target); return;
    case 77: DrawStripeLight(target); return;
    case 78:
      // draw_outline must be refreshed before it is handed over below, in either branch.
      RoundPoints();
      if (light == 0)
        ShadedBlob(c, BrushColor, LeftInt(), TopInt(), draw_outline, Width);
      else
        RingedBlob(c, BrushColor, LeftInt(), TopInt(), draw_outline, Width);
      return;
    case 81:
      // The band types are tested before draw_in_progress, so such a line is drawn in bands even
      // while it is still being drawn.
      if (light_type == 1 || light_type == 11 || light_type == 2 || light_type == 12)
        DrawLineBands(target);
      else if (draw_in_progress)
        DrawPartialLine(target);
      else
        DrawLineOutline(target);
      return;
    case 281: DrawWaveLine(target); return;
    case 381:
    case 382:
      // With another light_type these kinds draw nothing; they do not fall back to a plain
      // outline.
      if (light_type == 1 || light_type == 11) DrawLineBands(target);
      return;
    case 383:
    case 384:
      if (light_type == 2 || light_type == 12) DrawLineBands(target);
      return;
    case 5:
    case 6:
    case 15: DrawSpotBox(target); return;
    case 7:
    case 8:
    case 16:
    case 20: DrawSpotsAtPoints(target, pts); return;
    case 9: DrawDots(target, pts); return;
    case 10:
    case 11:
    case 13:
    case 14: DrawPolygonGlyphs(target, pts); return;
    case 12: DrawOvals(target, pts); return;
    case 17: GlowAlongSegments(target, pts, FloorToInt(PenWidth), 180); return;
    case 18: ShadeAlongSegments(target, pts, FloorToInt(PenWidth), 180); return;
    case 19: TintAlongSegments(target, pts, FloorToInt(PenWidth), 120, BrushColor); return;
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 31:
    case 76: DrawOrnamentGlyphs(target, pts); return;
    case 29: DrawStampsKind29(target); return;
    case 30: DrawOutlineStamps(target); return;
    case 32: DrawStampsKind32(target); return;
    case 4: DrawText(c); return;
    // The empty case is needed: without it the kind would reach the area filling at the end of the
    // method. The same holds for 101.
    case 5555: return;
    case 4004: DrawCentredText(c); return;
    case 4005: DrawButton(c); return;
    case 4006: DrawGreyBox(c); return;
    case 3:
    case 33: DrawPicture(target, picture_store); return;
    case 100: DrawEye(target, pts); return;
    case 3030: DrawSimpleEye(target, pts); return;
    case 101: return;
    case 102: DrawBrokenPolyline(target, pts); return;
    case 133: DrawFacePicture(target); return;
    case 98: DrawRoundedArea(target); return;
    case 99:
      // Colours and pen width come from the setup at the top; only the brush style is still to be
      // set.
      c.Brush->Style = bsSolid;
      c.Polygon(CubicOutline());
      return;
    case 200: DrawWaveArea(target); return;
    case 201: DrawFill(target, pts); return;
    case 2222: DrawFigure(target); return;
    case 2777: DrawStickFigure(target); return;
    default: break;
  }
  // The ranges count only for codes that the switch did not take: 400 is stamped along the path,
  // while 383 has already returned above.
  if ((code >= 34 && code <= 75) || (code >= 300 && code <= 500) || code == 1010) {
    DrawPathStamps(target);
    return;
  }
  // Being drawn wins over being broken: an area with entries in po_break is shown as a partial
  // area until the drawing ends.
  if (draw_in_progress)
    DrawPartialArea(target, pts);
  else if (!po_break.empty())
    DrawBrokenArea(target);
  else
    DrawFill(target, pts);
}

}  // namespace hlxk
