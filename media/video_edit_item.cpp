/*
 * Paints, hit-tests, edits and stores one overlay item of the video editor. Painting works in
 * frame pixels and starts at PaintAtFrame, which picks the text, picture or shape painter by
 * Shape; selection frames, hit tests and handles go through ToScreen into display pixels. Both
 * sides share the remembered Scale, so HandleAt, which takes no scale of its own, relies on an
 * earlier call that stored one. Records are written and read through a single key table, and
 * ReadItems finishes a polygon by scaling it once its whole record is in.
 */
#include "media/video_edit_item.h"

#include <algorithm>
#include <cmath>

#include "foundation/block_lines.h"
#include "foundation/key_line_writer.h"
#include "foundation/key_table.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/hex_picture_text.h"
#include "shapes/jpeg_image.h"
#include "shapes/path_piece.h"
#include "shapes/shape_text_draw.h"

namespace hlxk {

using namespace hlxk::literals;
using platform::TBitmap;
using platform::TCanvas;

namespace {

// The context the key table hands to write conditions and custom writers; this record needs
// nothing from it, so it is empty.
struct TItemWrite {};
using Key = TStoredKey<TV, TItemWrite, const TV>;

// Shared by the four voice keys, so they are written together or not at all.
bool WithVoice(const TV& v, const TItemWrite&) { return !v.voice_txt.empty(); }

// The record's keys in the writer's order; every one is written, defaults
// included, under its condition.
constexpr Key kItemKeys[] = {
    Key::Field<&TV::Left>("Left"),
    Key::Field<&TV::Top>("Top"),
    Key::Field<&TV::Width>("Width"),
    Key::Field<&TV::Height>("Height"),
    Key::Field<&TV::Po_str>("Po_str").Reading([](TV& v, std::string_view s) {
      // The raw text is kept beside the parsed points because ScalePolygon parses it afresh at
      // every resize.
      v.Po_str.assign(s);
      v.ParsePoints(s);
    }),
    Key::Field<&TV::Shape>("Shape"),
    Key::Field<&TV::PenColor>("PenColor"),
    Key::Field<&TV::PenWidth>("PenWidth"),
    Key::Field<&TV::FontName>("FontName"),
    Key::Field<&TV::FontSize>("FontSize"),
    Key::Field<&TV::FontShade>("FontShade"),
    Key::Field<&TV::FontStyle>("FontStyle"),
    Key::Field<&TV::FontV>("FontV"),
    Key::Field<&TV::FontShadeW>("FontShadeW"),
    Key::Field<&TV::JpgRound>("JpgRound"),
    Key::Field<&TV::Round_R>("Round_R"),
    Key::Field<&TV::bg_time>("bg_time"),
    Key::Field<&TV::t_time>("t_time"),
    Key::Field<&TV::angle>("angle"),
    Key::Field<&TV::voice_txt>("voice_txt")
        .If(WithVoice)
        .Reading([](TV& v, std::string_view s) {
          v.voice_txt.assign(s);
          // HasVoice has no key of its own; on loading it follows from the text.
          v.HasVoice = !s.empty();
        }),
    Key::Field<&TV::voice_name>("voice_name").If(WithVoice),
    Key::Field<&TV::voice_rate>("voice_rate").If(WithVoice),
    Key::Field<&TV::voice_type>("voice_type").If(WithVoice),
    Key::Field<&TV::Text>("Text").If([](const TV& v, const TItemWrite&) { return v.Shape == kVItemText; }),
    Key::Custom(
        "JPG",
        [](TV& v, std::string_view hex) {
          if (!v.Picture) v.Picture = std::make_unique<TJpegImage>();
          // After a failed decode a fresh empty picture takes the place of whatever was read, so
          // HasPicture is false and the item is neither painted nor written again.
          if (!HexTextToJpeg(hex, v.Picture.get())) v.Picture = std::make_unique<TJpegImage>();
        },
        [](const Key& k, const TV& v, const TItemWrite&, KeyLineWriter& w) {
          // Picture can be dereferenced here because WriteText returns early for a picture item
          // without a picture.
          w.Line(k.name, BytesToHexText(v.Picture->SaveToMemory()));
        })
        .If([](const TV& v, const TItemWrite&) { return v.Shape == kVItemPicture; }),
};

bool HasPicture(const TV& v) { return v.Picture && !v.Picture->Empty(); }

// Rounds down for negative values too, where a plain cast would round towards zero: -0.5 gives -1.
int Floor(double v) { return static_cast<int>(std::floor(v)); }

// A block arrow pointing right in the unit square, as points of a polygon.
constexpr double kArrow[][2] = {{0, 0.3}, {0.6, 0.3}, {0.6, 0}, {1, 0.5}, {0.6, 1}, {0.6, 0.7}, {0, 0.7}};

// Arrow kind 20 … 27 as its polygon in the box, turned about the box's
// centre: 20 right, 21 down, 22 left, 23 up, 24 up-right, 25 down-right,
// 26 down-left, 27 up-left.
std::vector<TPoint> ArrowPolygon(int shape, int l, int t, int w, int h) {
  // Indexed by shape minus 20. With y pointing down, a positive angle turns clockwise on the
  // screen.
  static constexpr double kTurns[] = {0, 90, 180, 270, -45, 45, 135, 225};  // degrees, y down
  const double a = kTurns[shape - kVItemArrowRight] * 3.14159265358979 / 180;
  const bool diagonal = shape >= 24;
  // Turned by 45 degrees, the corners of the unit square lie 0.7071 from the centre on each axis;
  // shrinking by the same factor brings them back to 0.5, inside the box.
  const double shrink = diagonal ? 0.7071 : 1.0;
  std::vector<TPoint> out;
  for (const auto& p : kArrow) {
    const double ux = (p[0] - 0.5) * shrink, uy = (p[1] - 0.5) * shrink;
    // A plain rotation about the centre. For the down arrow (90 degrees) the tip (1, 0.5) becomes
    // ux 0.5, uy 0, then rx 0, ry 0.5, which is the middle of the box's bottom edge.
    const double rx = ux * std::cos(a) - uy * std::sin(a), ry = ux * std::sin(a) + uy * std::cos(a);
    out.push_back({l + Floor((rx + 0.5) * w), t + Floor((ry + 0.5) * h)});
  }
  return out;
}

// The grab tolerance around a selection line, in display pixels: 3 to either side.
bool Near(int a, int b) { return std::abs(a - b) <= 3; }

}  // namespace

TV::TV() : FontName("宋体"_gbk), Text("文字"_gbk) {}
// Defined here, where TJpegImage is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete the picture.
TV::~TV() = default;

// The last second is included: bg_time 2 with t_time 3 shows on seconds 2, 3 and 4. A t_time of 0
// shows on none.
bool TV::IsVisibleAt(int s) const { return bg_time <= s && s <= bg_time + t_time - 1; }

// A result of 0 becomes 1, so an item at the frame's left or top edge has its line at display
// pixel 1. Negative results stay as they are.
int TV::ToScreen(int v) const {
  const int r = Floor(v * Scale);
  return r == 0 ? 1 : r;
}

// The way back from display to frame pixels, never less than 1 so that a key press has an effect
// even on an enlarged display: one step is 2 frame pixels at scale 0.5 and 1 at scale 2.
int TV::ToFrameStep(int n) const {
  const int r = Scale > 0 ? Floor(n / Scale) : n;
  return std::max(r, 1);
}

std::vector<TPoint> TV::PointsOfText(std::string_view text) { return PolygonTextPoints(text); }

void TV::ParsePoints(std::string_view text) { Points = PointsOfText(text); }

// Moves the points so that their bounding box starts at 0,0 and shifts Left and Top by the same
// amount, so the outline keeps its place on the frame. Points spanning x 10 to 60 with Left 5
// become 0 to 50 with Left 15 and Width 50.
void TV::NormalisePoints() {
  if (Points.size() <= 2 || Deleted) return;
  int x1 = Points[0].x, y1 = Points[0].y, x2 = x1, y2 = y1;
  for (const TPoint& p : Points) {
    x1 = std::min(x1, p.x), y1 = std::min(y1, p.y);
    x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
  }
  for (TPoint& p : Points) p.x -= x1, p.y -= y1;
  Left += x1, Top += y1;
  Width = x2 - x1, Height = y2 - y1;
}

// Scales the outline to w by h, starting from Po_str each time so that rounding does not pile up
// over many resizes. A negative size mirrors the outline: x from 0 to 200 scaled to -50 gives 0 to
// -50, and NormalisePoints then moves Left back by 50 and leaves Width at 50.
void TV::ScalePolygon(int w, int h) {
  if (Shape != kVItemPolygon) return;
  ParsePoints(Po_str);
  if (Points.size() <= 2) return;
  int x1 = Points[0].x, y1 = Points[0].y, x2 = x1, y2 = y1;
  for (const TPoint& p : Points) {
    x1 = std::min(x1, p.x), y1 = std::min(y1, p.y);
    x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
  }
  const int ew = x2 - x1, eh = y2 - y1;
  // An outline without extent in one direction has no ratio to scale by, and dividing by it must
  // be avoided.
  if (ew == 0 || eh == 0) return;
  for (TPoint& p : Points) {
    p.x = Floor(static_cast<double>(p.x) * w / ew);
    p.y = Floor(static_cast<double>(p.y) * h / eh);
  }
  NormalisePoints();
}

// Draws the shape moved by dx, dy, in black for a shadow. Kinds without a case, such as the voice,
// draw nothing.
void TV::PaintShape(TCanvas& c, int dx, int dy, bool shadow) {
  const TColor colour = shadow ? clBlack : static_cast<TColor>(PenColor);
  const int l = Left + dx, t = Top + dy, r = l + Width, b = t + Height;
  c.Pen->Color = colour;
  c.Pen->Width = PenWidth;
  c.Brush->Color = colour;
  c.Brush->Style = bsSolid;
  switch (Shape) {
    case kVItemEllipse:
    case kVItemRect:
    case kVItemRoundRect:
      // The outline kinds differ from the filled ones only in this clear brush; the drawing below
      // is shared.
      c.Brush->Style = bsClear;
      [[fallthrough]];
    case kVItemFilledEllipse:
    case kVItemFilledRect:
    case kVItemFilledRoundRect:
      if (Shape == kVItemEllipse || Shape == kVItemFilledEllipse)
        c.Ellipse(l, t, r, b);
      else if (Shape == kVItemRect || Shape == kVItemFilledRect)
        c.Rectangle(l, t, r, b);
      else
        c.RoundRect(l, t, r, b, Round_R, Round_R);
      break;
    case kVItemLineH:
      c.MoveTo(l, t + Height / 2), c.LineTo(r, t + Height / 2);
      break;
    case kVItemLineV:
      c.MoveTo(l + Width / 2, t), c.LineTo(l + Width / 2, b);
      break;
    case kVItemLineRising:
      c.MoveTo(l, b), c.LineTo(r, t);
      break;
    case kVItemLineFalling:
      c.MoveTo(l, t), c.LineTo(r, b);
      break;
    case kVItemPolygon: {
      std::vector<TPoint> pts;
      for (const TPoint& p : Points) pts.push_back({p.x + l, p.y + t});
      if (pts.size() > 2) c.Polygon(pts);
      break;
    }
    default:
      if (Shape >= kVItemArrowRight && Shape <= kVItemArrowUpLeft) {
        // The arrows are solid, so PenWidth must not thicken their edges.
        c.Pen->Width = 1;
        c.Polygon(ArrowPolygon(Shape, l, t, Width, Height));
      }
  }
}

// Measures the text while drawing it and stores the result in Width and Height, so hit tests and
// the selection frame follow the text as last painted, not a size set by hand.
void TV::PaintText(TCanvas& c) {
  c.Font->Name = FontName;
  c.Font->SetSize(FontSize);
  c.Font->Style = FontStyle ? TFontStyles(fsBold) : TFontStyles(0);
  c.Font->Orientation = 0;
  c.Brush->Style = bsClear;
  if (FontV) {
    // A shadow widens the gap by its own width: FontShadeW 3 gives 6 instead of 3.
    const int gap = FontShade ? FontShadeW + 3 : 3;
    TSize size{};
    if (FontShade) {
      c.Font->Color = clBlack;
      DrawVerticalText(c, Left + FontShadeW, Top + FontShadeW, size, Text, gap);
    }
    c.Font->Color = static_cast<TColor>(PenColor);
    DrawVerticalText(c, Left, Top, size, Text, gap);
    Width = size.cx, Height = size.cy;
  } else {
    // Measured before the font is turned, so the stored box is that of the level text whatever the
    // angle.
    const TSize size = c.TextExtent(Text);
    // Orientation counts in tenths of a degree: angle 10 becomes 100.
    c.Font->Orientation = angle * 10;
    if (FontShade) {
      c.Font->Color = clBlack;
      c.TextOut(Left + FontShadeW, Top + FontShadeW, Text);
    }
    c.Font->Color = static_cast<TColor>(PenColor);
    c.TextOut(Left, Top, Text);
    // The canvas is shared with the items painted after this one, which must not inherit the turn.
    c.Font->Orientation = 0;
    Width = size.cx, Height = size.cy;
  }
  // The box takes in the shadow, which sticks out to the right and below.
  if (FontShade) Width += FontShadeW, Height += FontShadeW;
}

void TV::PaintPicture(TCanvas& c) {
  if (!HasPicture(*this) || Width <= 0 || Height <= 0) return;
  TBitmap picture;
  Picture->AssignTo(picture);
  if (!JpgRound) {
    c.StretchDraw({Left, Top, Left + Width, Top + Height}, picture);
    return;
  }
  // The picture inside a rounded rectangle, black in the corners: the
  // stretched picture ANDed into a white rounded mask, ORed over a black
  // rounded rectangle.
  TBitmap scratch(Width, Height);
  scratch.Canvas->StretchDraw({0, 0, Width, Height}, picture);
  TBitmap mask(Width, Height);
  TCanvas& m = *mask.Canvas;
  m.Brush->Color = clBlack;
  m.FillRect({0, 0, Width, Height});
  m.Pen->Color = clWhite;
  m.Brush->Color = clWhite;
  m.RoundRect(0, 0, Width, Height, Round_R, Round_R);
  // ANDing with white keeps the picture's pixels and ANDing with black gives black, so the mask
  // now holds the picture inside the rounded area and black outside it.
  m.CopyMode = cmSrcAnd;
  m.Draw(0, 0, scratch);
  c.Pen->Color = clBlack;
  c.Pen->Width = 1;
  c.Brush->Color = clBlack;
  c.Brush->Style = bsSolid;
  c.RoundRect(Left, Top, Left + Width, Top + Height, Round_R, Round_R);
  const TCopyMode before = c.CopyMode;
  // ORed over the black rounded rectangle just drawn, the picture appears unchanged; the mask's
  // black corners leave the frame's own pixels as they are. Without that black base the frame
  // would shine through the picture.
  c.CopyMode = cmSrcPaint;
  c.Draw(Left, Top, mask);
  c.CopyMode = before;
}

// The scale is only remembered for later display work; the painting itself is in frame pixels. A
// shadow goes down before its item so that the item covers it.
void TV::PaintAtFrame(TBitmap& frame, int second, double scale) {
  if (Deleted || !IsVisibleAt(second)) return;
  Scale = scale;
  TCanvas& c = *frame.Canvas;
  if (Shape == kVItemText) {
    PaintText(c);
    return;
  }
  if (Shape == kVItemPicture) {
    // The shadow of a picture is a solid block, drawn only when there is a picture to lie over it.
    if (FontShade && HasPicture(*this)) {
      c.Pen->Color = clBlack;
      c.Pen->Width = 1;
      c.Brush->Color = clBlack;
      c.Brush->Style = bsSolid;
      const int l = Left + FontShadeW, t = Top + FontShadeW;
      if (JpgRound)
        c.RoundRect(l, t, l + Width, t + Height, Round_R, Round_R);
      else
        c.Rectangle(l, t, l + Width, t + Height);
    }
    PaintPicture(c);
    return;
  }
  if (FontShade) PaintShape(c, FontShadeW, FontShadeW, true);
  PaintShape(c, 0, 0, false);
}

void TV::DrawVoiceLabel(TCanvas& c) const {
  if (!HasVoice || voice_txt.empty()) return;
  int x = 2;
  if (VoiceGlyph != nullptr) {
    c.Draw(2, 0, *VoiceGlyph);
    // The text starts right of the glyph: one 16 pixels wide puts it at 18.
    x += VoiceGlyph->Width();
  }
  c.Font->Name = "宋体"_gbk;
  c.Font->SetSize(10);
  c.Font->Style = 0;
  c.Font->Color = clBlack;
  c.Brush->Style = bsSolid;
  c.Brush->Color = clWhite;
  c.TextOut(x, 2, voice_txt);
}

void TV::DrawSelection(TCanvas& c, int second, double scale) const {
  if (Deleted) return;
  // A voice has no box on the frame. Its label shows on its first second only, selected or not.
  if (Shape == kVItemVoice) {
    if (second == bg_time) DrawVoiceLabel(c);
    return;
  }
  if (Selected <= 0 || !IsVisibleAt(second)) return;
  // Scale is just a cached display value, but ToScreen reads it, so it has to be set before the
  // corners are worked out, even in this const method.
  TV& self = const_cast<TV&>(*this);
  self.Scale = scale;
  const int b = ToScreen(Left), cc = ToScreen(Left + Width), d = ToScreen(Top), e = ToScreen(Top + Height);
  c.Pen->Color = clBlack;
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.Polyline({{b, d}, {cc, d}, {cc, e}, {b, e}, {b, d}});
  c.Brush->Color = clBlack;
  c.Brush->Style = bsSolid;
  for (const TPoint p : {TPoint{b, d}, TPoint{cc, d}, TPoint{cc, e}, TPoint{b, e}})
    c.FillRect({p.x - 3, p.y - 3, p.x + 3, p.y + 3});
}

// The borders count as hits. The scale given here is kept for a following HandleAt.
bool TV::HitTest(int second, int x, int y, double scale) {
  if (Deleted || !IsVisibleAt(second)) return false;
  Scale = scale;
  return ToScreen(Left) <= x && x <= ToScreen(Left + Width) && ToScreen(Top) <= y &&
         y <= ToScreen(Top + Height);
}

// Corners are 1 to 4 clockwise from the top left, edges are 5 left, 6 top, 7 right and 8 bottom.
// The edge tests leave out the 3 pixels next to a corner, so the two kinds do not overlap on an
// item of normal size.
int TV::HandleAt(int second, int x, int y) const {
  if (Deleted || Selected <= 0 || !IsVisibleAt(second)) return -1;
  const int b = ToScreen(Left), c = ToScreen(Left + Width), d = ToScreen(Top), e = ToScreen(Top + Height);
  if (Near(x, b) && Near(y, d)) return 1;
  if (Near(x, c) && Near(y, d)) return 2;
  if (Near(x, c) && Near(y, e)) return 3;
  if (Near(x, b) && Near(y, e)) return 4;
  if (Near(x, b) && d + 3 < y && y < e - 3) return 5;
  if (b + 3 < x && x < c - 3 && Near(y, d)) return 6;
  if (Near(x, c) && d + 3 < y && y < e - 3) return 7;
  if (b + 3 < x && x < c - 3 && Near(y, e)) return 8;
  return -1;
}

// Here x and y are frame pixels, unlike the display pixels of HandleAt, because they go straight
// into Left and Top.
bool TV::DragHandle(int second, int x, int y, int handle) {
  if (!IsVisibleAt(second) || Selected <= 0) return false;
  Changed = true;
  return ApplyHandleDrag(x, y, handle);
}

bool TV::ApplyHandleDrag(int x, int y, int handle) {
  if (Deleted || handle < 1 || handle > 8) return false;
  // The far edges are taken before Left or Top change, so they stay put: Left 10, Width 100
  // dragged by its left edge to 30 gives Width 80, and the right edge remains at 110.
  const int right = Left + Width, bottom = Top + Height;
  if (handle == 1 || handle == 4 || handle == 5) Left = x, Width = right - x;
  if (handle == 1 || handle == 2 || handle == 6) Top = y, Height = bottom - y;
  if (handle == 2 || handle == 3 || handle == 7) Width = x - Left;
  if (handle == 3 || handle == 4 || handle == 8) Height = y - Top;
  ScalePolygon(Width, Height);
  return true;
}

void TV::MoveBy(int dx, int dy) {
  if (Deleted) return;
  Left += dx, Top += dy;
  Changed = true;
}

void TV::MoveSelectedBy(int second, int dx, int dy) {
  if (IsVisibleAt(second) && Selected > 0) MoveBy(dx, dy);
}

// Items that merely touch the rectangle's edge do not count. The corners must come in order, x1
// and y1 being the smaller.
bool TV::IntersectsRect(int x1, int y1, int x2, int y2) const {
  return !Deleted && Left < x2 && Top < y2 && x1 < Left + Width && y1 < Top + Height;
}

void TV::SetPicture(const TJpegImage& jpeg) {
  if (!Picture) Picture = std::make_unique<TJpegImage>();
  *Picture = jpeg;
  // The default rounding follows the picture's size: 600 by 420 gives a radius of 70.
  Round_R = std::min(jpeg.Width(), jpeg.Height()) / 6;
}

// Applies one named setting without asking whether the item is selected; names are matched without
// case and unknown ones do nothing. The scale is stored first because ToFrameStep turns it into
// the size of a step.
void TV::ApplySetting(std::string_view name, std::string_view value, double scale) {
  Scale = scale;
  const auto is = [name](std::string_view n) { return EqualsNoCase(name, n); };
  if (is("t_time")) t_time = TextToInt(value);
  else if (is("txt")) Text.assign(value);
  else if (is("fontname")) FontName.assign(value);
  else if (is("fontsize")) FontSize = TextToInt(value);
  else if (is("fontsizeb")) {
    // "1" enlarges; any other value makes the font smaller, stopping at 5.
    if (value == "1") ++FontSize;
    else if (FontSize > 5) --FontSize;
  } else if (is("fontv")) FontV = IsTrueText(value);
  else if (is("fontstyle")) FontStyle = IsTrueText(value);
  else if (is("fontShade")) FontShade = IsTrueText(value);
  else if (is("jpgRound")) JpgRound = IsTrueText(value);
  else if (is("ShadeSize1")) FontShadeW = std::max(0, FontShadeW - ToFrameStep(1));
  else if (is("ShadeSize2")) FontShadeW = std::max(0, FontShadeW + ToFrameStep(1));
  else if (is("RoundSize1")) Round_R = std::max(0, Round_R - ToFrameStep(1));
  else if (is("RoundSize2")) Round_R = std::max(0, Round_R + ToFrameStep(1));
  else if (is("LineSize1")) PenWidth = std::max(1, PenWidth - ToFrameStep(1));
  else if (is("LineSize2")) PenWidth = std::max(1, PenWidth + ToFrameStep(1));
  else if (is("Color")) PenColor = TextToInt(value);
  else if (is("font_rotate_left")) angle += 10;
  else if (is("font_rotate_right")) angle -= 10;
  // The arrow keys: one editing step of a move, or with Ctrl of a resize.
  else if (is("move_left")) MoveBy(-ToFrameStep(1), 0);
  else if (is("move_right")) MoveBy(ToFrameStep(1), 0);
  else if (is("move_up")) MoveBy(0, -ToFrameStep(1));
  else if (is("move_down")) MoveBy(0, ToFrameStep(1));
  else if (is("move_left_size")) Width -= ToFrameStep(1), ScalePolygon(Width, Height);
  else if (is("move_right_size")) Width += ToFrameStep(1), ScalePolygon(Width, Height);
  else if (is("move_up_size")) Height -= ToFrameStep(1), ScalePolygon(Width, Height);
  else if (is("move_down_size")) Height += ToFrameStep(1), ScalePolygon(Width, Height);
}

void TV::ApplySettingIfSelected(std::string_view name, std::string_view value, double scale) {
  if (Selected <= 0) return;
  // Marks the item before the name is looked at, so a setting that alters nothing also counts as a
  // change.
  Changed = true;
  ApplySetting(name, value, scale);
}

void TV::SetVoice(std::string_view name, std::string_view text, int rate, int type) {
  voice_name.assign(name);
  voice_txt.assign(text);
  voice_rate = rate;
  voice_type = type;
  HasVoice = !text.empty();
  // Clearing the text is how a voice is removed: a deleted item is no longer painted, hit or
  // written.
  if (text.empty()) Deleted = true;
}

AnsiString TV::WriteText() const {
  AnsiString out;
  if (Deleted || (Shape == kVItemPicture && !HasPicture(*this))) return out;
  KeyLineWriter w(out);
  w.Line("V", "1");
  Key::WriteAll(kItemKeys, *this, TItemWrite{}, w);
  out += "VEnd\r\n";
  return out;
}

void TV::ReadKey(std::string_view key, std::string_view value) {
  // Unknown keys are passed over, so a record with extra lines still loads.
  if (const Key* k = Key::Find(kItemKeys, key); k != nullptr && k->read != nullptr) k->read(*this, value);
}

int ReadItems(std::string_view text, TVideoItems& items, const TBitmap* glyph) {
  int added = 0;
  std::unique_ptr<TV> item;
  block_lines::ForEachLine(text, [&](std::string_view line) {
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    if (EqualsNoCase(key, "V")) {
      // A new "V" line discards a record still open, as it never reached its "VEnd".
      item = std::make_unique<TV>();
      item->VoiceGlyph = glyph;
    } else if (EqualsNoCase(line, "VEnd")) {
      if (!item) return;
      // Done only at the end of the record, since Shape, Po_str, Width and Height must all be
      // known first. It has no effect on other kinds of item.
      item->ScalePolygon(item->Width, item->Height);
      items.push_back(std::move(item));
      ++added;
    } else if (item) {
      item->ReadKey(key, value);
    }
  });
  return added;
}

}  // namespace hlxk
