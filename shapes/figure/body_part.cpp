// The body part record: defaults, its text block, the point texts, arc
// points, the no-stroke list, seams and the outline snapshot.
#include "shapes/figure/body_part.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/ellipse_geometry.h"
#include "foundation/text_helpers.h"
#include "shapes/geometry.h"
#include "shapes/hex_picture_text.h"
#include "shapes/png_image.h"

namespace hlxk {

namespace {

constexpr char kCrLf[] = "\r\n";

void Line(AnsiString& out, std::string_view key, std::string_view value) {
  out += key;
  out += '=';
  out += value;
  out += kCrLf;
}

// "x,y;" point lists: as many points as there are ';'.  A ',' ends x, a ';'
// ends y and the point; a point without ',' keeps the x its entry had;
// text after the last ';' is ignored.  The count is that of the separators
// in the text, held to kMaxOutlinePoints (a damaged text's count is bounded
// before anything is allocated; the points past it are ignored).
size_t BoundedCount(char separator, std::string_view text) {
  return std::min(static_cast<size_t>(CountCharIn(separator, text)), kMaxOutlinePoints);
}

void ReadPoints(std::string_view text, TmyPoD& points) {
  // The list gets its final size before any number is stored, so the callback's index stays inside
  // it. "1,2;3,4;5" gives two points.
  const size_t n = BoundedCount(';', text);
  points.resize(n);
  ForEachPointNumber(text, n, [&points](size_t i, double v, bool closes) {
    (closes ? points[i].y : points[i].x) = v;
  });
}

AnsiString ArcPointsText(const TPo3List& points) {
  AnsiString out;
  // Each point is written as "x,y:flag;", the layout SetPo3Text reads back.
  for (const TPo3Point& p : points) {
    AppendRealText(out, p.x);
    out += ',';
    AppendRealText(out, p.y);
    out += ':';
    AppendIntText(out, p.flag);
    out += ';';
  }
  return out;
}

// Po_3 with the positions of the outline; existing entries keep their flags.
TPo3List ArcPointsOf(const TmyPoD& po, const TPo3List& old) {
  TPo3List out(po.size());
  for (size_t i = 0; i < po.size(); ++i) {
    out[i].x = po[i].x;
    out[i].y = po[i].y;
    // Flags follow the index, not the position: points beyond the old list get 0, and the flags of
    // a shortened outline's tail are dropped.
    out[i].flag = i < old.size() ? old[i].flag : 0;
  }
  return out;
}

// A value equal to unset is left out of the text, so unset has to agree with what a fresh part
// holds, or the value is lost on reading.
void OptionalInt(AnsiString& out, std::string_view key, int value, int unset) {
  if (value != unset) Line(out, key, IntToText(value));
}

void OptionalFlag(AnsiString& out, std::string_view key, bool value) {
  if (value) Line(out, key, "1");
}

}  // namespace

// A new part starts as a square of side 100 with its corner at the origin.
TKU::TKU() { SetPoText("0,0;0,100;100,100;100,0;"); }

TKU::~TKU() = default;

// --- Text block -------------------------------------------------------------------------

namespace {

// What the block writer writes of the outline and the offset.
struct TBlockOutline {
  // The pointers are borrowed for the length of one call. They let the same writer serve the
  // part's own points and the shifted copy that SettledBlockText makes.
  const TmyPoD* po;
  double left;
  double top;
  bool arc_mode;
  const TPo3List* po3;
};

// The plain form keeps the points as they are and puts the offset into Left and Top. The template
// form writes Left and Top as 0 and puts the offset into the points instead, with neutral colours.
// Everything after the points is shared by the forms, apart from the few template substitutions.
AnsiString WriteBlockOf(const TKU& u, const TBlockOutline& o, bool with_names, bool template_form,
                        bool bounded, double dx, double dy) {
  const TmyPoD& po = *o.po;
  AnsiString out = "U=1\r\n";
  const TRectD box = PointsBoundsD(po);
  if (template_form) {
    Line(out, "Left", "0");
    Line(out, "Top", "0");
  } else if (bounded) {
    Line(out, "Left", RealToText(o.left + dx + box.left));
    Line(out, "Top", RealToText(o.top + dy + box.top));
  } else {
    Line(out, "Left", RealToText(o.left + dx));
    Line(out, "Top", RealToText(o.top + dy));
  }
  Line(out, "Width", RealToText(u.Width));
  Line(out, "Height", RealToText(u.Height));
  // Drawing points at translation (dx, dy), as the part is drawn.
  auto drawn_x = [&](const TPointD& p) { return std::floor(dx + o.left + p.x); };
  // Top is floored on its own before the sum, while Left is not, so the axes can round
  // differently: offset 0.6 and point 0.6 give 1 in x but 0 in y.
  auto drawn_y = [&](const TPointD& p) { return std::floor(std::floor(o.top) + dy + p.y); };
  if (bounded) {
    AnsiString text;
    for (const TPointD& p : po)
      AppendRealPoint(text, drawn_x(p) - dx - box.left, drawn_y(p) - dy - box.top);
    Line(out, "Po", text);
  } else if (o.arc_mode && !template_form) {
    // The key itself carries the arc mode: reading Po_3 switches it on again. Positions come from
    // the outline passed in and only the flags from the stored arc points, so a shifted copy is
    // written with its shifted positions.
    Line(out, "Po_3", ArcPointsText(ArcPointsOf(po, *o.po3)));
  } else if (template_form) {
    AnsiString text;
    for (const TPointD& p : po) AppendRealPoint(text, drawn_x(p), drawn_y(p));
    Line(out, "Po", text);
  } else {
    Line(out, "Po", RealPointsToText(po));
  }
  // The key's case differs from the name in ReadKey, which is harmless because keys are compared
  // without case.
  if (!u.po_del.empty()) Line(out, "po_del", IntsToText(u.po_del));
  Line(out, "PenWidth", RealToText(u.PenWidth));
  // In a template both colours become the grey (128, 128, 128).
  Line(out, "PenColor", IntToText(template_form ? 8421504 : u.PenColor));
  Line(out, "BrushColor", IntToText(template_form ? 8421504 : u.BrushColor));
  Line(out, "Shape", IntToText(template_form && u.Shape == kPartEye ? 0 : u.Shape));
  Line(out, "BrushClear", u.BrushClear ? "1" : "0");
  if (with_names && !u.UName.empty()) Line(out, "UName", u.UName);
  if (with_names && u.group != 0) Line(out, "group", IntToText(u.group));
  if (!u.po_break.empty()) Line(out, "po_break", u.po_break);
  OptionalInt(out, "tag", u.tag, 0);
  OptionalInt(out, "UStyle", u.UStyle, 0);
  OptionalInt(out, "CenterLight", u.CenterLight, 0);
  OptionalInt(out, "eyedltx", u.eyedltx, 0);
  OptionalInt(out, "eyedlty", u.eyedlty, 0);
  OptionalInt(out, "tears", u.tears, 0);
  OptionalInt(out, "eyelash", u.eyelash, 0);
  OptionalInt(out, "tooth", u.tooth, 0);
  OptionalInt(out, "light", u.light, 0);
  OptionalFlag(out, "no_eyeball", u.no_eyeball);
  OptionalFlag(out, "bl_main_u", u.bl_main_u);
  OptionalFlag(out, "bl_main_u_d", u.bl_main_u_d);
  if (u.Shape == kPartTwoOutlines && !u.b_Po.empty()) Line(out, "b_po", RealPointsToText(u.b_Po));
  OptionalFlag(out, "Hide", u.Hide);
  OptionalFlag(out, "bl_skin", u.bl_skin);
  OptionalInt(out, "angle", u.angle, 0);
  OptionalInt(out, "light_x", u.light_x, 0);
  OptionalInt(out, "light_y", u.light_y, 0);
  // This key and light_border are left out at 2 and 12, not at 0, so a 0 in them is written.
  OptionalInt(out, "light_per", u.light_per, 2);
  OptionalInt(out, "light_shadow", u.light_shadow, 0);
  OptionalInt(out, "light_shadowH", u.light_shadowH, 0);
  OptionalInt(out, "light_type", u.light_type, 0);
  OptionalInt(out, "light_border", u.light_border, 12);
  if (u.Shape == kPartFacePicture) {
    // The text the picture was read from goes out unchanged when there is one; the picture is
    // encoded only when no text is held.
    if (!u.face_png.empty())
      Line(out, "face_png", u.face_png);
    else if (u.FacePicture && !u.FacePicture->Empty())
      Line(out, "face_png", PngToHexText(u.FacePicture.get()));
  }
  out += "UEnd\r\n";
  return out;
}

// A removed part or one with fewer than two points has no block at all. Both block writers ask
// here, so they agree on which parts are skipped.
bool WritesNothing(const TKU& u, bool as_material) {
  return u.Removed || u.Po.size() < 2 || (u.Shape == kPartBox && as_material);
}

}  // namespace

AnsiString TKU::WriteBlock(bool with_names, bool template_form, bool bounded, double dx,
                           double dy, bool as_material) {
  if (WritesNothing(*this, as_material)) return {};
  // Writing changes the part: an ellipse loses its arc mode for good, and the plain form brings
  // Po_3 up to the current outline. SettledBlockText is the way to get text without such changes.
  if (Shape == kPartEllipse) ArcMode = false;
  if (!bounded && ArcMode && !template_form) Po3FromPo();
  return WriteBlockOf(*this, {&Po, Left, Top, ArcMode, &Po_3}, with_names, template_form, bounded,
                      dx, dy);
}

AnsiString TKU::BlockTextIfTag(int wanted_tag, bool with_names, bool template_form, bool bounded,
                               double dx, double dy) {
  // A part with another tag gives empty text and, as WriteBlock is not reached, stays unchanged.
  if (tag != wanted_tag) return {};
  return WriteBlock(with_names, template_form, bounded, dx, dy);
}

AnsiString TKU::SettledBlockText(double sx, double sy, bool move, bool as_material) const {
  if (WritesNothing(*this, as_material)) return {};
  // The same additions, in the same order, as CommitOffset then MoveBy.
  TmyPoD po = Po;
  // The offset and the move are added in two steps because floating-point sums depend on their
  // grouping; adding Left + sx at once could change the last digits of the text.
  if (Left != 0 || Top != 0)
    for (TPointD& p : po) {
      p.x += Left;
      p.y += Top;
    }
  if (move)
    for (TPointD& p : po) {
      p.x += sx;
      p.y += sy;
    }
  // The ellipse rule of WriteBlock is applied to a local value, since this method may not touch
  // ArcMode.
  const bool arc = ArcMode && Shape != kPartEllipse;
  // Left and Top go in as 0 because the copied points already contain them.
  return WriteBlockOf(*this, {&po, 0, 0, arc, &Po_3}, true, false, false, 0, 0);
}

// Takes one key and its value, ignoring the case of the key. A key with no branch and no row in
// the table below, such as Width or Height, changes nothing.
void TKU::ReadKey(std::string_view key, std::string_view value) {
  auto is = [&](std::string_view name) { return EqualsNoCase(key, name); };
  if (is("Left")) {
    Left = TextToReal(value);
  } else if (is("Top")) {
    Top = TextToReal(value);
  } else if (is("face_png")) {
    // The picture object is made once and reused by later keys. The raw text is kept beside it,
    // because the block writer prefers it.
    if (!FacePicture) FacePicture = std::make_unique<TPngImage>();
    HexTextToPng(value, FacePicture.get());
    face_png.assign(value);
  } else if (is("UName")) {
    UName.assign(value);
  } else if (is("b_Po")) {
    SetBPoText(value);
  } else if (is("Po")) {
    SetPoText(value);
  } else if (is("Po_3")) {
    SetPo3Text(value);
    // Po is rebuilt from the arc points just read, so the order matters here. The arc polygon was
    // made from the earlier points and has to go. If a text has both Po and Po_3, the later key
    // decides the outline.
    PoFromPo3();
    ArcMode = true;
    ClearArcPolygon();
  } else if (is("Po_del")) {
    SetPoDelText(value);
  } else if (is("PenWidth")) {
    PenWidth = TextToReal(value);
  } else if (is("po_break")) {
    po_break.assign(value);
  } else if (is("BrushClear") || is("no_eyeball") || is("bl_main_u") || is("bl_main_u_d") ||
             is("Hide") || is("bl_skin")) {
    const bool on = IsTrueText(value);
    if (is("BrushClear")) BrushClear = on;
    else if (is("no_eyeball")) no_eyeball = on;
    else if (is("bl_main_u")) bl_main_u = on;
    else if (is("bl_main_u_d")) bl_main_u_d = on;
    else if (is("Hide")) Hide = on;
    else bl_skin = on;
  } else {
    // Plain integer keys need only a row here: the member pointer says which field receives the
    // number.
    struct TIntKey {
      const char* name;
      int TKU::*field;
    };
    static const TIntKey kInts[] = {
        {"PenColor", &TKU::PenColor},       {"BrushColor", &TKU::BrushColor},
        {"Shape", &TKU::Shape},             {"CenterLight", &TKU::CenterLight},
        {"UStyle", &TKU::UStyle},           {"tag", &TKU::tag},
        {"group", &TKU::group},             {"eyedltx", &TKU::eyedltx},
        {"eyedlty", &TKU::eyedlty},         {"tears", &TKU::tears},
        {"eyelash", &TKU::eyelash},         {"tooth", &TKU::tooth},
        {"light", &TKU::light},             {"angle", &TKU::angle},
        {"light_x", &TKU::light_x},         {"light_y", &TKU::light_y},
        {"light_per", &TKU::light_per},     {"light_shadow", &TKU::light_shadow},
        {"light_type", &TKU::light_type},   {"light_border", &TKU::light_border},
        {"light_shadowH", &TKU::light_shadowH},
    };
    for (const TIntKey& k : kInts)
      if (is(k.name)) {
        this->*k.field = TextToInt(value);
        return;
      }
  }
}

// --- Point texts --------------------------------------------------------------------------

void TKU::SetPoText(std::string_view text) { ReadPoints(text, Po); }
void TKU::SetBPoText(std::string_view text) { ReadPoints(text, b_Po); }

// Collects characters until a separator says which field they belong to: "10,20:1;" gives x 10, y
// 20, flag 1. Without the ':' the number before ';' is read as the flag, and y keeps what the
// entry held. Text after the last ';' is ignored.
void TKU::SetPo3Text(std::string_view text) {
  const size_t n = BoundedCount(';', text);
  Po_3.resize(n);
  size_t i = 0;
  std::string number;
  for (char ch : text) {
    if (i >= n) break;
    if (ch == ',') {
      Po_3[i].x = TextToReal(number);
      number.clear();
    } else if (ch == ':') {
      Po_3[i].y = TextToReal(number);
      number.clear();
    } else if (ch == ';') {
      Po_3[i].flag = TextToInt(number);
      number.clear();
      ++i;
    } else {
      number += ch;
    }
  }
}

// Every number needs its closing comma: "3,7," gives 3 and 7, but "3,7" gives only 3. The old list
// is replaced, not extended.
void TKU::SetPoDelText(std::string_view text) {
  const size_t n = BoundedCount(',', text);
  po_del.assign(n, 0);
  size_t i = 0;
  std::string number;
  for (char ch : text) {
    if (i >= n) break;
    if (ch == ',') {
      po_del[i++] = TextToInt(number);
      number.clear();
    } else {
      number += ch;
    }
  }
}

AnsiString TKU::PoText() const { return RealPointsToText(Po); }
// Gives the arc points as stored; they follow changes of Po only after Po3FromPo.
AnsiString TKU::Po3Text() const { return ArcPointsText(Po_3); }

// --- Arc points, outline lists, seams, snapshot ---------------------------------------------

void TKU::PoFromPo3() {
  Po.resize(Po_3.size());
  for (size_t i = 0; i < Po_3.size(); ++i) Po[i] = {Po_3[i].x, Po_3[i].y};
}

void TKU::Po3FromPo() { Po_3 = ArcPointsOf(Po, Po_3); }

// Makes the arc changes that a plain WriteBlock would make to the part, without producing text,
// and then updates the size.
void TKU::SettleAsWritten() {
  if (Shape == kPartEllipse) ArcMode = false;
  if (ArcMode) Po3FromPo();
  UpdateSize();
}

void TKU::RefreshArcs() {
  if (Removed || !ArcMode) return;
  // The positions are brought up to date before the polygon is cleared, so whatever builds it next
  // starts from the current outline.
  Po3FromPo();
  ClearArcPolygon();
}

// The outline keeps its positions in Po, but the flags are gone: arc points made again later start
// with flag 0.
void TKU::DropArcs() {
  ArcMode = false;
  Po_3.clear();
}

void TKU::TogglePoDel() {
  // A negative index means no point is selected.
  if (SelectedPoint < 0) return;
  // The list holds point indices in the order they were added, not sorted; a second call for the
  // same point takes it out again.
  const auto it = std::find(po_del.begin(), po_del.end(), SelectedPoint);
  if (it != po_del.end())
    po_del.erase(it);
  else
    po_del.push_back(SelectedPoint);
}

TmyPoD TKU::ClosedOutline() const {
  TmyPoD out = Po;
  // The first point is repeated at the end, so four points give five; an empty outline stays
  // empty.
  if (!out.empty()) out.push_back(out.front());
  return out;
}

void TKU::AvoidPureWhite() {
  constexpr int kWhite = 16777215;
  // Only exact white is replaced, by (254, 254, 254); every other colour stays as it is.
  constexpr int kNearWhite = 254 | (254 << 8) | (254 << 16);
  if (PenColor == kWhite) PenColor = kNearWhite;
  if (BrushColor == kWhite) BrushColor = kNearWhite;
}

// Holds only the points and the offset. Arc flags, the po_del list and colours are not part of a
// snapshot.
void TKU::TakeSnapshot() {
  SnapshotPo = Po;
  SnapshotLeftTop = {Left, Top};
}

void TKU::RestoreSnapshot() {
  Po = SnapshotPo;
  Left = SnapshotLeftTop.x;
  Top = SnapshotLeftTop.y;
}

void TKU::ToggleSnapshot() {
  // Equal point counts stand for a snapshot that fits the outline. With none taken yet the counts
  // differ, so the first call takes one and the next restores it. The snapshot stays after a
  // restore, and a new one replaces it once points have been added or removed.
  if (SnapshotPo.size() == Po.size())
    RestoreSnapshot();
  else
    TakeSnapshot();
}

}  // namespace hlxk
