// Path-stamp shapes: the piece list and the four stamp drawers.  The
// shape's Text holds path lines; every vertex of Po_3 is a stamp position
// and its flag picks which lines are stamped there.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/canvas.h"
#include "shapes/geometry.h"
#include "shapes/path_piece.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Fields of a text split at one separator byte; a last empty field is kept.
std::vector<std::string_view> SplitAt(char sep, std::string_view text) {
  // The fields are views into the text, so it must outlive them and stay unchanged. An empty text
  // gives one empty field, and two separators in a row give an empty field between them, which
  // keeps the field numbers stable.
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(sep, start);
    if (end == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

int ClampedCoordinate(std::int64_t v) {
  // The limit is applied while the value is still 64 bits wide; narrowing first could wrap a
  // far-out position to the other side.
  const std::int64_t limit = std::int64_t{1} << 30;
  return static_cast<int>(std::clamp(v, -limit, limit));
}

// The offset that puts the middle of [lo, hi] at `at` (the middle rounded
// toward zero).
int CentringOffset(int at, int lo, int hi) {
  // For at = 100 and the range 10 to 31, the middle is 41 / 2 = 20 and the offset 80. The sum is
  // taken in 64 bits because two large ints could overflow.
  return ClampedCoordinate(at - (std::int64_t{lo} + hi) / 2);
}

// A path line without the line-break bytes and blanks around it.
std::string_view TrimLine(std::string_view s) {
  // Text split at '\r' leaves the '\n' of a line break at the start of the next part; it is
  // removed here.
  auto junk = [](char c) { return c == '\r' || c == '\n' || c == ' '; };
  while (!s.empty() && junk(s.front())) s.remove_prefix(1);
  while (!s.empty() && junk(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

void TU::AddPathPiece(std::string_view path_line, bool has_code, int /*unused*/) {
  // A box without a size is first worked out from the outline.
  if (Width == 0 || Height == 0) Normalize();
  auto piece = std::make_shared<TGP>(path_line, has_code);
  piece->ApplyShapePenColour(PenColor);
  piece->ApplyShapeBrushColour(BrushColor);
  path_pieces.push_back(std::move(piece));
}

void TU::ClearPathPieces() { path_pieces.clear(); }

TRect TU::PiecesBounds() const {
  // With no pieces the rectangle is inverted, left greater than right, which tells it from any
  // real box.
  if (path_pieces.empty()) return {100000, 100000, -100000, -100000};
  std::int64_t l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
  for (const auto& p : path_pieces) {
    l = std::min<std::int64_t>(l, p->origin.x);
    t = std::min<std::int64_t>(t, p->origin.y);
    // Origin plus extent may exceed an int, so the edges are gathered in 64 bits and clamped at
    // the end.
    r = std::max<std::int64_t>(r, std::int64_t{p->origin.x} + p->extent.x);
    b = std::max<std::int64_t>(b, std::int64_t{p->origin.y} + p->extent.y);
  }
  auto fit = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  };
  return {fit(l), fit(t), fit(r), fit(b)};
}

double TU::StampScaleAt(int i) const {
  // A vertex with no entry in Dot_Size, or a negative one, uses the shape's common scale; zero
  // counts as a scale of its own.
  if (i >= 0 && static_cast<size_t>(i) < Dot_Size.size() && Dot_Size[static_cast<size_t>(i)] >= 0)
    return Dot_Size[static_cast<size_t>(i)];
  return dot_xi;
}

// Wraps the blocks of the pieces in one group; if they write nothing, the result is empty rather
// than an empty group.
AnsiString TU::PathPiecesToGroup(int dx, int dy) const {
  AnsiString blocks;
  for (const auto& p : path_pieces) blocks += p->WriteBlock(dx, dy);
  if (blocks.empty()) return {};
  return "G\r\n" + blocks + "GEnd\r\n";
}

TPoint TU::StampPosition(int i) const {
  // The index isn't checked here; callers pass only positions inside Po_3.
  const TPo3Point& v = Po_3[static_cast<size_t>(i)];
  return {ClampedCoordinate(std::int64_t{FloorToInt(v.x)} + LeftInt()),
          ClampedCoordinate(std::int64_t{FloorToInt(v.y)} + TopInt())};
}

// Scales the pieces in place, then moves them all by one shared offset that puts the middle of
// their joint box at the given point. The box must be measured after scaling, since scaling
// changes it.
void TU::PlacePiecesAt(TPoint at, double scale) {
  if (path_pieces.empty()) return;
  if (scale != 1.0)
    for (auto& p : path_pieces) p->Scale(scale);
  const TRect b = PiecesBounds();
  const int dx = CentringOffset(at.x, b.left, b.right);
  const int dy = CentringOffset(at.y, b.top, b.bottom);
  for (auto& p : path_pieces) p->PlaceAt(dx, dy);
}

void TU::AddPathPieces(std::string_view text, size_t first, size_t last, bool has_code) {
  const std::vector<std::string_view> fields = SplitAt('\t', text);
  // The range includes last and stops at the end of the text, so SIZE_MAX means all remaining
  // fields. Blank fields add no piece.
  for (size_t f = first; f <= last && f < fields.size(); ++f) {
    const std::string_view line = TrimLine(fields[f]);
    if (!line.empty()) AddPathPiece(line, has_code);
  }
}

void TU::DrawPathStamps(TBitmap& target) {
  const std::vector<std::string_view> parts = SplitAt('\r', Text);
  for (int i = 0; i < static_cast<int>(Po_3.size()); ++i) {
    // The list is rebuilt for each vertex because PlacePiecesAt changes the pieces themselves;
    // reusing them would compound scale and offset.
    ClearPathPieces();
    const int flag = Po_3[static_cast<size_t>(i)].flag;
    // The flag is the number of the line to stamp; a vertex whose flag has no line gets no stamp.
    if (flag < 0 || static_cast<size_t>(flag) >= parts.size()) continue;
    AddPathPieces(parts[static_cast<size_t>(flag)], 0, SIZE_MAX, true);
    PlacePiecesAt(StampPosition(i), StampScaleAt(i));
    for (auto& p : path_pieces) p->Paint(target);
  }
}

void TU::DrawStampsKind29(TBitmap& target) {
  for (int i = 0; i < static_cast<int>(Po_3.size()); ++i) {
    ClearPathPieces();
    const int flag = Po_3[static_cast<size_t>(i)].flag;
    // The text holds three runs of fields, 0 to 6, 7 to 13 and 14 to 22; a flag other than 1 or 2
    // takes the third.
    if (flag == 1) AddPathPieces(Text, 0, 6, false);
    else if (flag == 2) AddPathPieces(Text, 7, 13, false);
    else AddPathPieces(Text, 14, 22, false);
    PlacePiecesAt(StampPosition(i), dot_xi);
    for (auto& p : path_pieces) p->DrawAsPolyline(target);
  }
}

void TU::DrawStampsKind32(TBitmap& target) {
  // PenWidth sets the size of the stamps here, not the thickness of their lines, which stays at 1.
  if (PenWidth < 1 || Text.empty()) return;
  TCanvas& c = *target.Canvas;
  c.Pen->Color = PenColor;
  c.Pen->Width = 1;
  c.Pen->Style = platform::psSolid;
  c.Brush->Color = BrushColor;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Bitmap = nullptr;
  c.Pen->Mode = platform::pmCopy;
  for (int i = 0; i < static_cast<int>(Po_3.size()); ++i) {
    ClearPathPieces();
    const int flag = Po_3[static_cast<size_t>(i)].flag;
    if (flag == 1) AddPathPieces(Text, 0, 5, false);
    else if (flag == 2) AddPathPieces(Text, 6, 11, false);
    else AddPathPieces(Text, 12, 17, false);
    // Width 40 stamps at full size, 20 at half.
    PlacePiecesAt(StampPosition(i), PenWidth / 40.0);
    for (size_t k = 0; k < path_pieces.size(); ++k) {
      // The first piece that isn't blank is drawn as a closed, filled body, the rest as open lines
      // over it, so the order of the fields matters.
      if (k == 0) path_pieces[k]->DrawAsPolygon(target);
      else path_pieces[k]->DrawAsPolyline(target);
    }
  }
}

void TU::DrawOutlineStamps(TBitmap& target) {
  if (Text.empty()) return;
  TCanvas& c = *target.Canvas;
  c.Brush->Color = BrushColor;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Bitmap = nullptr;
  c.Pen->Mode = platform::pmCopy;
  c.Pen->Color = PenColor;
  c.Pen->Width = 1;
  c.Pen->Style = platform::psSolid;
  const std::vector<std::string_view> fields = SplitAt('\t', Text);
  for (int i = 0; i < static_cast<int>(Po_3.size()); ++i) {
    // Flag 1 picks the second field, any other flag the first.
    const size_t f = Po_3[static_cast<size_t>(i)].flag == 1 ? 1 : 0;
    if (f >= fields.size()) continue;
    // The outline is read again for each vertex, because the steps below scale and move it in
    // place.
    SetPieceIntPoText(TrimLine(fields[f]));
    if (piece_outline.empty()) continue;
    if (dot_xi != 1.0)
      for (TPoint& q : piece_outline) q = {ScaleCoordinate(q.x, dot_xi), ScaleCoordinate(q.y, dot_xi)};
    // The box is taken from the scaled points, so that the stamp is centred on its vertex at its
    // final size. The check for an empty outline above makes the access to the first point valid.
    int l = piece_outline[0].x, r = l, t = piece_outline[0].y, b = t;
    for (const TPoint& q : piece_outline) {
      l = std::min(l, q.x);
      r = std::max(r, q.x);
      t = std::min(t, q.y);
      b = std::max(b, q.y);
    }
    const TPoint at = StampPosition(i);
    const int dx = CentringOffset(at.x, l, r);
    const int dy = CentringOffset(at.y, t, b);
    for (TPoint& q : piece_outline) q = {ClampedCoordinate(std::int64_t{q.x} + dx), ClampedCoordinate(std::int64_t{q.y} + dy)};
    c.Polygon(piece_outline);
  }
}

}  // namespace hlxk
