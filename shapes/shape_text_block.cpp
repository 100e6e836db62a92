// The shape's text block (U=1 ... UEnd): writer, key reader and the smaller
// texts a shape derives from itself.
#include <cmath>
#include <cstring>
#include <string>

#include "foundation/key_line_writer.h"
#include "foundation/key_table.h"
#include "foundation/text_helpers.h"
#include "shapes/cache_prefetch.h"
#include "shapes/coordinate_limit.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

// One table, kShapeKeys, drives both directions. AppendBlock walks it to write the lines; ReadKey
// looks a key up in it and hands the entry number to ReadKeyEntry, which calls that entry's
// reader. The table order is the writing order, and readers rely on it too, since the outline's
// reader uses the kind, width and height that stand before it. What differs from one write to the
// next travels in TShapeWrite, while the outline's text is cached on the shape between writes. The
// later methods build one-line texts from the same fields.
constexpr int kGrey = 8421504;  // RGB 128, 128, 128

// Every point ends with a semicolon, the last one included, so lists can be joined without a
// separator: (3, 4) gives "3,4;".
void AppendIntPoint(AnsiString& out, int x, int y) {
  AppendIntText(out, x);
  out += ',';
  AppendIntText(out, y);
  out += ';';
}

void AppendRealPoints(AnsiString& out, const TmyPoD& points) {
  for (const TPointD& p : points) AppendRealPoint(out, p.x, p.y);
}

// The flag follows the coordinates after a colon: the point (10, 2.5) with flag 1 gives
// "10,2.5:1;".
void AppendPo3Points(AnsiString& out, const TPo3List& points) {
  for (const TPo3Point& v : points) {
    AppendRealText(out, v.x);
    out += ',';
    AppendRealText(out, v.y);
    out += ':';
    AppendIntText(out, v.flag);
    out += ';';
  }
}

AnsiString IntPointsText(const TmyPo& points) {
  AnsiString out;
  // Eight characters a point is only a guess that saves regrowing; longer points still fit.
  out.reserve(points.size() * 8);
  for (const TPoint& p : points) AppendIntPoint(out, p.x, p.y);
  return out;
}

// Rounds down and holds the result within the range of int, because converting a double outside
// that range is undefined in C++. So -0.5 gives -1 and 1e12 gives 2147483647.
int FloorInt(double v) {
  const double f = std::floor(v);
  // Written as a negated comparison so that NaN, for which every ordering test is false, is caught
  // here as well and becomes 0.
  if (!(f >= -2147483648.0)) return std::isnan(f) ? 0 : -2147483647 - 1;
  if (f > 2147483647.0) return 2147483647;
  return static_cast<int>(f);
}

// What the writer of a block is given besides the shape.
struct TShapeWrite {
  // The offsets go into the written text only; the shape itself does not move.
  double dx = 0;  // added to Left and Top
  double dy = 0;
  // A view, so the caller's text has to outlive the write.
  std::string_view joint_list;
  bool grey = false;  // both colours written grey
  TBlockWriteContext context;
};

using Key = TStoredKey<TU, TShapeWrite>;

// Selection lines are kept only for the tutorial editor.
bool KeepsSelection(const TU& u, const TShapeWrite& c) { return c.context.tutorial_edit && u.select > 0; }

// A hand: its material with angle, old angle and turn switches, or only a
// non-zero angle.
template <AnsiString TU::*kName, double TU::*kAng, double TU::*kAngOld, bool TU::*kTurnH, bool TU::*kTurnV>
void WriteHand(const Key& key, TU& u, const TShapeWrite&, KeyLineWriter& w) {
  // The angle and switch lines are put together from the hand's key and a suffix, such as "Hand_L"
  // and "_Ang". That is why the entries for those keys below are marked kNever: they serve the
  // reader, and writing them too would give each line twice.
  const std::string_view k = key.name;
  if (!(u.*kName).empty()) {
    w.Line(k, u.*kName);
    w.Real(k, "_Ang", u.*kAng);
    w.Real(k, "_Ang_old", u.*kAngOld);
    w.Flag(k, "_Rotate_H", u.*kTurnH);
    w.Flag(k, "_Rotate_V", u.*kTurnV);
  } else if (u.*kAng != 0) {
    // Without material the old angle and the switches are dropped, which is what SettleAsRead
    // mirrors when it clears them.
    w.Real(k, "_Ang", u.*kAng);
  }
}

void WriteColour(int TU::*colour, const Key& key, TU& u, const TShapeWrite& c, KeyLineWriter& w) {
  // Grey replaces the colour in the text only; the shape keeps its own.
  w.Int(key.name, c.grey ? kGrey : u.*colour);
}

// The shape block's keys in the writer's order.  The U line opens the block
// and the UEnd line, after the lines a figure keeps, closes it.
constexpr Key kShapeKeys[] = {
    Key::Custom("U", nullptr, [](const Key&, TU&, const TShapeWrite&, KeyLineWriter& w) { w.Raw("U=1"); }),
    Key::Field<&TU::Left>("Left")
        .Reading([](TU& u, std::string_view v) { u.Left = ClampCoordinate(TextToReal(v) + u.read_offset_x); })
        .Writing([](const Key& k, TU& u, const TShapeWrite& c, KeyLineWriter& w) { w.Real(k.name, u.Left + c.dx); }),
    Key::Field<&TU::Top>("Top")
        .Reading([](TU& u, std::string_view v) { u.Top = ClampCoordinate(TextToReal(v) + u.read_offset_y); })
        .Writing([](const Key& k, TU& u, const TShapeWrite& c, KeyLineWriter& w) { w.Real(k.name, u.Top + c.dy); }),
    Key::Field<&TU::Width>("Width").Reading([](TU& u, std::string_view v) {
      // The clamp comes first, so that start_width starts from the same limited value as Width.
      u.Width = ClampCoordinate(TextToInt(v));
      u.start_width = u.Width;
      u.start_height = u.Height;
    }),
    Key::Field<&TU::Height>("Height").Reading([](TU& u, std::string_view v) { u.Height = ClampCoordinate(TextToInt(v)); }),
    Key::Field<&TU::BrushClear>("BrushClear"),
    Key::Field<&TU::border_width>("border_width"),
    Key::Field<&TU::select>("select").If(KeepsSelection),
    Key::Field<&TU::po_idx>("po_idx").If(KeepsSelection),
    Key::Field<&TU::nail_idx>("nail_idx").If(KeepsSelection),
    Key::Custom("Hand_L", Key::ReadField<&TU::Hand_L>,
                WriteHand<&TU::Hand_L, &TU::Hand_L_Ang, &TU::Hand_L_Ang_old, &TU::Hand_L_Rotate_H,
                          &TU::Hand_L_Rotate_V>),
    Key::Field<&TU::Hand_L_Ang>("Hand_L_Ang", TKeyWrite::kNever),
    // Written with the hand; reading it back changes nothing.
    Key::ReadOnly("Hand_L_Ang_old"),
    Key::Field<&TU::Hand_L_Rotate_H>("Hand_L_Rotate_H", TKeyWrite::kNever),
    Key::Field<&TU::Hand_L_Rotate_V>("Hand_L_Rotate_V", TKeyWrite::kNever),
    Key::Custom("Hand_R", Key::ReadField<&TU::Hand_R>,
                WriteHand<&TU::Hand_R, &TU::Hand_R_Ang, &TU::Hand_R_Ang_old, &TU::Hand_R_Rotate_H,
                          &TU::Hand_R_Rotate_V>),
    Key::Field<&TU::Hand_R_Ang>("Hand_R_Ang", TKeyWrite::kNever),
    Key::ReadOnly("Hand_R_Ang_old"),
    Key::Field<&TU::Hand_R_Rotate_H>("Hand_R_Rotate_H", TKeyWrite::kNever),
    Key::Field<&TU::Hand_R_Rotate_V>("Hand_R_Rotate_V", TKeyWrite::kNever),
    // Set only by exactly "1".
    Key::Field<&TU::bl_quick_draw>("bl_quick_draw", TKeyWrite::kIfSet).Reading([](TU& u, std::string_view v) {
      // Any other value leaves the flag as it is; "0" does not clear it.
      if (v == "1") u.bl_quick_draw = true;
    }),
    Key::Field<&TU::group_no>("group_no", TKeyWrite::kIfSet),
    Key::Field<&TU::draw_tx_mode>("draw_tx_mode", TKeyWrite::kIfSet),
    Key::Field<&TU::draw_tx_size>("draw_tx_size", TKeyWrite::kIfSet),
    Key::Field<&TU::KUName>("KUName", TKeyWrite::kIfSet),
    Key::Field<&TU::tag>("tag", TKeyWrite::kIfSet),
    Key::Field<&TU::Group>("Group", TKeyWrite::kIfSet),
    Key::Field<&TU::Ustyle>("Ustyle", TKeyWrite::kIfSet),
    Key::Field<&TU::Shape>("Shape").Reading([](TU& u, std::string_view v) {
      u.Shape = TextToInt(v);
      // Until this line is read, unknown lines may have been collected because the shape still
      // counted as an area. They are kept only if it turns out to be a figure.
      if (!IsFigureKind(u.Shape)) u.unknown_lines.clear();
    }),
    Key::Custom("b_po",
                [](TU& u, std::string_view v) {
                  u.SetSecondPoText(v);
                  // Clamped after parsing, so the second outline obeys the same coordinate limit
                  // as Left and Top.
                  ClampCoordinates(u.b_po);
                },
                [](const Key& k, TU& u, const TShapeWrite&, KeyLineWriter& w) {
                  // Other kinds lose their second outline in the text, and SettleAsRead clears it
                  // for them to match.
                  if (u.Shape == TShapeKind::kLimb) w.TextIfSet(k.name, u.SecondPoText());
                }),
    Key::Field<&TU::PenWidth>("PenWidth").Reading([](TU& u, std::string_view v) {
      u.PenWidth = TextToReal(v);
      // The reference value starts equal to the value read. Font size, shade width, stamp scale
      // and centre light follow the same pattern, and SettleAsRead has to repeat each of these
      // pairs.
      u.ref_pen_width = u.PenWidth;
    }),
    Key::Field<&TU::PenColor>("PenColor")
        .Writing([](const Key& k, TU& u, const TShapeWrite& c, KeyLineWriter& w) {
          WriteColour(&TU::PenColor, k, u, c, w);
        }),
    Key::Field<&TU::BrushColor>("BrushColor")
        .Writing([](const Key& k, TU& u, const TShapeWrite& c, KeyLineWriter& w) {
          WriteColour(&TU::BrushColor, k, u, c, w);
        }),
    Key::Field<&TU::FontName>("FontName").If([](const TU& u, const TShapeWrite&) {
      // The common font is left out to keep blocks short. A block without the line does not touch
      // FontName, so the reader has to start from a shape that already has this font.
      return u.FontName != "宋体"_gbk;
    }),
    Key::Field<&TU::UName>("UName", TKeyWrite::kIfSet),
    Key::Field<&TU::FontSize>("FontSize").Reading([](TU& u, std::string_view v) {
      u.FontSize = TextToReal(v);
      u.ref_font_size = u.FontSize;
    }),
    Key::Field<&TU::FontHollow>("FontHollow", TKeyWrite::kIfSet),
    Key::Field<&TU::FontShade>("FontShade", TKeyWrite::kIfSet),
    Key::Field<&TU::FontStyle>("FontStyle", TKeyWrite::kIfSet),
    Key::Field<&TU::FontShadeW>("FontShadeW", TKeyWrite::kIfSet).Reading([](TU& u, std::string_view v) {
      u.FontShadeW = TextToInt(v);
      u.ref_font_shade_w = u.FontShadeW;
    }),
    Key::Field<&TU::FontV>("FontV", TKeyWrite::kIfSet),
    Key::Field<&TU::bl_skin>("bl_skin", TKeyWrite::kIfSet),
    Key::Field<&TU::dot_txt>("dot_txt", TKeyWrite::kIfSet),
    Key::Field<&TU::png_name>("png_name", TKeyWrite::kIfSet),
    Key::Field<&TU::big_png_name>("big_png_name", TKeyWrite::kIfSet),
    Key::Field<&TU::dot_xi>("dot_xi", TKeyWrite::kIfSet).Reading([](TU& u, std::string_view v) {
      // Clamped before it is copied, so the scale and its start value agree.
      u.dot_xi = ClampStampScale(TextToReal(v));
      u.start_dot_xi = u.dot_xi;
    }),
    Key::Field<&TU::Body_Ori>("Body_Ori", TKeyWrite::kIfSet),
    Key::Field<&TU::KG_Smile_oriH>("KG_Smile_oriH", TKeyWrite::kIfSet),
    Key::Field<&TU::KG_Smile_oriV>("KG_Smile_oriV", TKeyWrite::kIfSet),
    Key::Field<&TU::KG_Smile_Tears>("KG_Smile_Tears", TKeyWrite::kIfSet),
    Key::Field<&TU::KG_Smile_Eye>("KG_Smile_Eye", TKeyWrite::kIfSet),
    Key::Field<&TU::KG_Smile_Mouth>("KG_Smile_Mouth", TKeyWrite::kIfSet),
    Key::Field<&TU::KG_Smile_Eye_ball>("KG_Smile_Eye_ball", TKeyWrite::kIfSet),
    Key::Field<&TU::KG_Smile_Nose>("KG_Smile_Nose", TKeyWrite::kIfSet),
    Key::Field<&TU::KG_Smile_Brow>("KG_Smile_Brow", TKeyWrite::kIfSet),
    // The outline: Po, or Po_3 in arc mode.
    Key::Custom("Po",
                [](TU& u, std::string_view v) {
                  u.SetPoText(v);
                  // An ellipse is held as two corner points. Anything else is replaced by its box,
                  // which needs Shape, Width and Height to be known already; a block that gave
                  // them later would get the wrong box.
                  if (u.Shape == TShapeKind::kEllipse && u.Po.size() != 2)
                    u.Po = {{0, 0}, {static_cast<double>(u.Width), static_cast<double>(u.Height)}};
                  // Comes after the replacement above, so that the base is taken from the
                  // corrected outline.
                  u.StoreBase();
                },
                [](const Key& k, TU& u, const TShapeWrite&, KeyLineWriter& w) {
                  // This test and the one for Po_3 exclude each other, so a block carries at most
                  // one outline.
                  if (!u.arc_mode && !u.Po.empty())
                    w.LineWith(k.name, [&u](AnsiString& out) { u.AppendPoText(out); });
                }),
    Key::Custom("Po_3",
                [](TU& u, std::string_view v) {
                  // The arc list is read first, the plain points are then made from it, and the
                  // arcs are expanded last, once the base is stored. SettleAsRead runs the last
                  // three steps in the same order and has to stay in line with this.
                  u.SetPo3Text(v);
                  u.PointsFromPo3();
                  // Arc mode before normalising, so that the arc points move
                  // with the outline when the stored points do not start at 0, 0.
                  u.arc_mode = true;
                  u.StoreBase();
                  u.ExpandArcs();
                },
                [](const Key& k, TU& u, const TShapeWrite&, KeyLineWriter& w) {
                  // An arc-mode shape with an empty list writes neither outline line, so it reads
                  // back without arc mode.
                  if (u.arc_mode && !u.Po_3.empty())
                    w.LineWith(k.name, [&u](AnsiString& out) { AppendPo3Points(out, u.Po_3); });
                }),
    Key::Custom("po_del", [](TU& u, std::string_view v) { u.SetPoDelText(v); },
                [](const Key& k, TU& u, const TShapeWrite&, KeyLineWriter& w) {
                  // An empty list writes no line. Otherwise each index is followed by a comma, the
                  // last one too: 1 and 4 give "1,4,".
                  if (u.po_del.empty()) return;
                  AnsiString list;
                  for (int i : u.po_del) {
                    AppendIntText(list, i);
                    list += ',';
                  }
                  w.Line(k.name, list);
                }),
    Key::Field<&TU::po_break>("po_break", TKeyWrite::kIfSet),
    Key::Field<&TU::angle>("angle", TKeyWrite::kIfSet),
    Key::Field<&TU::angle_BF>("angle_BF", TKeyWrite::kIfSet),
    Key::Field<&TU::light>("light", TKeyWrite::kIfSet),
    Key::Unless<&TU::light_per, 2>("light_per"),
    Key::Field<&TU::light_x>("light_x", TKeyWrite::kIfSet),
    Key::Field<&TU::light_y>("light_y", TKeyWrite::kIfSet),
    Key::Field<&TU::light_type>("light_type", TKeyWrite::kIfSet),
    Key::Field<&TU::CenterLight>("CenterLight", TKeyWrite::kIfSet).Reading([](TU& u, std::string_view v) {
      u.CenterLight = TextToInt(v);
      u.ref_center_light = u.CenterLight;
    }),
    Key::Field<&TU::tears>("tears", TKeyWrite::kIfSet),
    Key::Field<&TU::eyedltx>("eyedltx", TKeyWrite::kIfSet),
    Key::Field<&TU::eyedlty>("eyedlty", TKeyWrite::kIfSet),
    Key::Field<&TU::no_eyeball>("no_eyeball", TKeyWrite::kIfSet),
    Key::Field<&TU::bl_main_u>("bl_main_u", TKeyWrite::kIfSet),
    Key::Field<&TU::bl_main_u_d>("bl_main_u_d", TKeyWrite::kIfSet),
    Key::Field<&TU::Hide>("Hide", TKeyWrite::kIfSet),
    Key::Field<&TU::Po_3B>("Po_3B", TKeyWrite::kIfSet),
    Key::Field<&TU::color_merge>("color_merge", TKeyWrite::kIfSet),
    Key::Field<&TU::color_merge_per>("color_merge_per", TKeyWrite::kIfSet),
    Key::Field<&TU::light_shadow>("light_shadow", TKeyWrite::kIfSet),
    Key::Field<&TU::light_shadowH>("light_shadowH", TKeyWrite::kIfSet),
    Key::Field<&TU::light_texture>("light_texture", TKeyWrite::kIfSet),
    Key::Unless<&TU::light_border, 12>("light_border"),
    Key::Field<&TU::light_textureH>("light_textureH", TKeyWrite::kIfSet),
    Key::Unless<&TU::light_landscape, 10>("light_landscape"),
    Key::Field<&TU::light_landscape_bl>("light_landscape_bl", TKeyWrite::kIfSet),
    Key::Field<&TU::light_texture_type>("light_texture_type", TKeyWrite::kIfSet),
    // One size per point, in a line of its own making.
    Key::Custom("Dot_Size", [](TU& u, std::string_view v) { u.ReadDotSizes(v); },
                [](const Key&, TU& u, const TShapeWrite&, KeyLineWriter& w) {
                  // Written raw because WriteDotSizes returns the whole line, key included.
                  if (!u.Dot_Size.empty()) w.Raw(u.WriteDotSizes());
                }),
    Key::Custom("Text", [](TU& u, std::string_view v) { u.Text = UnescapeBreaks56(v); },
                [](const Key& k, TU& u, const TShapeWrite&, KeyLineWriter& w) {
                  // The block has one line per key, so breaks inside the text are escaped here and
                  // restored by the reader.
                  if (!u.Text.empty()) w.Line(k.name, EscapeBreaks56(u.Text));
                }),
    Key::Custom("KG", [](TU& u, std::string_view v) { u.ReadBones(UnescapeBreaks56(v)); },
                [](const Key& k, TU& u, const TShapeWrite& c, KeyLineWriter& w) {
                  // The bones are a text of several lines nested in this one, hence the escaping.
                  // Only a skeleton figure writes them.
                  if (u.Shape == kSkeletonFigureKind) w.Line(k.name, EscapeBreaks56(u.WriteBones(c.joint_list, c.context.page_as_material)));
                }),
    // The face picture travels as the hex text it was read from; the
    // text-shape drawer makes the picture from it.
    Key::Field<&TU::face_png>("face_png", TKeyWrite::kIfSet).If([](const TU& u, const TShapeWrite&) {
      return u.Shape == TShapeKind::kFacePicture;
    }),
    Key::Field<&TU::light_png_txt>("light_png_txt", TKeyWrite::kIfSet).If([](const TU& u, const TShapeWrite&) {
      // Only these two textures use the picture text. With another texture the text is not
      // written, even if the shape still holds one.
      return u.light_texture == 1010 || u.light_texture == 1011;
    }),
    Key::Custom("UEnd", [](TU& u, std::string_view) { u.read_block_closed = true; },
                [](const Key& k, TU& u, const TShapeWrite&, KeyLineWriter& w) {
                  // These lines go before the end line because a reader stops collecting unknown
                  // lines once it has seen UEnd. After it they would be lost on the next round
                  // trip.
                  if (IsFigureKind(u.Shape))
                    for (const AnsiString& line : u.unknown_lines) w.Raw(line);
                  w.Raw(k.name);
                }),
    // The document's end-of-shape line belongs to the reader around the shape.
    Key::ReadOnly("EndU"),
};

}  // namespace

// --- Writer --------------------------------------------------------------------------

void TU::AppendBlock(AnsiString& out, double dx, double dy, std::string_view joint_list, bool grey,
                     const TBlockWriteContext& context) {
  // A deleted shape, or an area or line without points, adds nothing, so `out` stays exactly as it
  // was.
  if (!WrittenInBlock()) return;
  KeyLineWriter w(out);
  Key::WriteAllUnrolled<kShapeKeys>(*this, {dx, dy, joint_list, grey, context}, w);
}

// Writing reals as text is costly, so the text of the last written outline is kept together with
// the points it came from. Nobody has to invalidate it: each call compares the points and rebuilds
// the text if they differ. Code that changes Po therefore needs no extra step.
void TU::AppendPoText(AnsiString& out) {
  // Compared byte for byte: the text is that of exactly these doubles.
  const auto same = [this](const TmyPoD& points) {
    // The size is compared first so that memcmp stays within both arrays, and an empty outline
    // skips memcmp because its data pointer may be null. A byte comparison also tells 0 from -0,
    // which compare equal as doubles.
    return points.size() == Po.size() &&
           (Po.empty() || std::memcmp(points.data(), Po.data(), Po.size() * sizeof(TPointD)) == 0);
  };
  if (!written_outline) written_outline = std::make_unique<TWrittenOutline>();
  TWrittenOutline& w = *written_outline;
  // An empty text means that nothing has been cached yet.
  if (w.text.empty() || !same(w.points)) {
    // Made in the output itself, then kept: one copy of the right size.
    const size_t from = out.size();
    AppendRealPoints(out, Po);
    w.points = Po;
    // Only the part added by this call is kept; `out` may already hold earlier lines or whole
    // shapes.
    w.text.assign(out, from);
    return;
  }
  out += w.text;
}

// Brings into the cache the memory that AppendPoText is about to compare and copy: the points,
// their kept copy and the kept text. It changes nothing in the shape, so leaving the call out
// costs only time.
void TU::PrefetchWrittenParts() const {
  PrefetchBytes(Po.data(), Po.size() * sizeof(TPointD));
  if (const TWrittenOutline* w = written_outline.get()) {
    PrefetchBytes(w->points.data(), w->points.size() * sizeof(TPointD));
    PrefetchBytes(w->text.data(), w->text.size());
  }
}

AnsiString TU::WriteBlock(double dx, double dy, std::string_view joint_list, bool grey,
                          const TBlockWriteContext& context) {
  AnsiString out;
  // A rough size to avoid regrowing: 100 points and no text reserve 1712 bytes. A longer block
  // still grows as usual.
  out.reserve(512 + Po.size() * 12 + Text.size());
  AppendBlock(out, dx, dy, joint_list, grey, context);
  return out;
}

AnsiString TU::BlockText(std::string_view joint_list) { return WriteBlock(0, 0, joint_list, false); }

void TU::AppendBlockFiltered(AnsiString& out, std::string_view joint_list, bool grey,
                             const TBlockWriteContext& context) {
  // In a layer copy the light curves are left out and `out` stays unchanged; other shapes are
  // written in place, without an offset.
  if (context.layer_copy && IsLightCurve()) return;
  AppendBlock(out, 0, 0, joint_list, grey, context);
}

AnsiString TU::BlockTextFiltered(std::string_view joint_list, bool grey,
                                 const TBlockWriteContext& context) {
  AnsiString out;
  AppendBlockFiltered(out, joint_list, grey, context);
  return out;
}

// --- Reader ----------------------------------------------------------------------------

void TU::ReadKey(std::string_view key, std::string_view value) {
  // Turns the found entry into its position in the table, with -1 for an unknown key: "U" is 0 and
  // "Left" is 1. A caller that already knows the number can go straight to ReadKeyEntry.
  const Key* k = Key::Find(kShapeKeys, key);
  ReadKeyEntry(k == nullptr ? -1 : static_cast<int>(k - kShapeKeys), key, value);
}

// The names come from the table that ReadKeyEntry indexes, so a key added there appears here
// without further work.
std::vector<std::string_view> TU::KeyNames() { return Key::Names(kShapeKeys); }

// `entry` is a position in kShapeKeys, or negative for an unknown key. The upper end is not
// checked, so it has to come from this same table. `key` is used only for unknown lines.
void TU::ReadKeyEntry(int entry, std::string_view key, std::string_view value) {
  if (entry < 0) {
    // A figure keeps the lines it does not know, so that they survive until
    // the figure code learns them.  Lines after the end line belong to
    // whatever follows the block.
    if (!read_block_closed && (Shape == TShapeKind::kArea || IsFigureKind(Shape))) {
      // The line is put together again as key=value, the form in which the UEnd entry writes it
      // back.
      AnsiString line(key);
      line += '=';
      line += value;
      unknown_lines.push_back(std::move(line));
    }
    return;
  }
  const Key& k = kShapeKeys[static_cast<size_t>(entry)];
  // An entry may have no reader, as with U. Such a key is still known, so its line is skipped and
  // does not land among the unknown lines.
  if (k.read != nullptr) k.read(*this, value);
}

// --- Derived texts ---------------------------------------------------------------------------

AnsiString TU::PoText() const { return RealPointsToText(Po); }
AnsiString TU::SecondPoText() const { return RealPointsToText(b_po); }

// Uses the same point writer as the block, so this text has the form of the value in a Po_3 line.
AnsiString TU::Po3Text() const {
  AnsiString out;
  out.reserve(Po_3.size() * 10);
  AppendPo3Points(out, Po_3);
  return out;
}

// Coordinates are rounded down, not to the nearest: (-0.5, 3.9) becomes "-1,3;".
AnsiString TU::IntPoText() const {
  AnsiString out;
  out.reserve(Po.size() * 8);
  for (const TPointD& p : Po) AppendIntPoint(out, FloorInt(p.x), FloorInt(p.y));
  return out;
}

// Gives arc_outline as it stands. A caller who needs it current has to fill it first, as
// CompactLine does.
AnsiString TU::ArcOutlineText() const { return IntPointsText(arc_outline); }

AnsiString TU::SummaryLine() const {
  if (deleted) return {};
  return UName + "=" + IntToText(LeftInt()) + "," + IntToText(TopInt()) + "=" + PoText();
}

// Fields are separated by tabs: position and joints first, then those of the optional parts that
// apply. Not const, because measuring a hand normalises the shape and measuring a bone commits its
// pending part offsets.
AnsiString TU::GetPoseLine(std::string_view joint_list) {
  if (deleted || Shape != kSkeletonFigureKind) return {};
  // A figure with fewer joints gets a default point instead of a read past the end, so the fixed
  // joint numbers below work for any outline.
  auto joint = [this](int i) {
    return i >= 0 && i < static_cast<int>(Po.size()) ? Po[static_cast<size_t>(i)] : TPointD{};
  };
  // Size and placement of the bone from joint j to joint k, measured
  // against the joints.
  auto measures = [&](int j, int k) {
    const TPointD a = joint(j);
    const TPointD b = joint(k);
    double ll = std::hypot(b.x - a.x, b.y - a.y);
    // Two joints on the same spot would otherwise lead to a division by zero; with 1 the ratios
    // become plain sizes.
    if (ll == 0) ll = 1;
    TRectD box;
    const int bone = FindBoneByEndJoint(k);
    // If no bone ends at joint k, the box keeps its default value and the fields are still
    // written, so their number does not vary.
    if (bone >= 0) {
      // Has to come before Bounds, so that parts which have been moved but not yet committed count
      // in the box.
      bones[static_cast<size_t>(bone)]->CommitPartOffsets();
      box = bones[static_cast<size_t>(bone)]->Bounds();
    }
    AnsiString out;
    // The sizes are given relative to the bone's length, so they hold at any scale: for joints 50
    // apart, a box 20 wide and 60 high gives Xiw 0.4 and Xih 1.2.
    out += "Xiw:" + RealToText((box.right - box.left) / ll) + ";";
    out += "Xih:" + RealToText((box.bottom - box.top) / ll) + ";";
    // The midpoint of the joints minus the centre of the box: with midpoint x 25 and box centre x
    // 28, dx is -3. Unlike the ratios this is a plain distance, which is why ll is written along
    // with it.
    out += "dx:" + RealToText((a.x + b.x) / 2 - (box.left + box.right) / 2) + ";";
    out += "dy:" + RealToText((a.y + b.y) / 2 - (box.top + box.bottom) / 2) + ";";
    out += "ll:" + RealToText(ll) + ";";
    return out;
  };
  auto hand = [&](const AnsiString& name, double ang, bool h, bool v) {
    return "Name:" + name + ";" + "Ang:" + RealToText(ang) + ";" + "H:" + (h ? "1" : "0") + ";" +
           "V:" + (v ? "1" : "0") + ";";
  };

  AnsiString out = RealToText(Left) + "," + RealToText(Top) + ";" + IntPoText();
  const AnsiString marked = MarkedHandFootJoints();
  if (!marked.empty()) out += "\torient=" + marked + ";";
  const AnsiString ends = BoneEndJointList(joint_list);
  if (!ends.empty()) out += "\tpidx_sno=" + ends;
  if (Body_Ori != 0) out += "\tbody_ori1=" + IntToText(Body_Ori);
  if (!Hand_L.empty()) {
    Normalize();
    // A hand is measured on the bone from joint 3 to 4, the right one on 7 to 8. A hand without
    // material gets no field at all, even if its angle is set.
    out += "\tHand_L=" + hand(Hand_L, Hand_L_Ang, Hand_L_Rotate_H, Hand_L_Rotate_V) + measures(3, 4);
  }
  if (!Hand_R.empty()) {
    Normalize();
    out += "\tHand_R=" + hand(Hand_R, Hand_R_Ang, Hand_R_Rotate_H, Hand_R_Rotate_V) + measures(7, 8);
  }
  // The feet are measured only when a body orientation is set, from joint 13 to 14 and from 17 to
  // 18.
  if (Body_Ori != 0) {
    out += "\tFoot_L=" + measures(13, 14);
    out += "\tFoot_R=" + measures(17, 18);
  }
  return out;
}

// The form is code, pen width, pen colour and brush colour, for two kinds five stripe values more,
// then "=", the position, ";" and the points. Two branches refill arc_outline on the way, so the
// call is not free of side effects.
AnsiString TU::CompactLine() {
  if (deleted) return {};
  int code = 0;
  AnsiString points;
  switch (Shape) {
    case 0: code = 0; points = PoText(); break;
    case 2:
      code = 2;
      // This kind is described by two corners of its box: 40 by 30 gives "0,1;40,30;". The text is
      // made through arc_outline, which loses what it held.
      arc_outline = {{0, 1}, {Width, Height}};
      points = ArcOutlineText();
      break;
    case 77: code = 77; points = PoText(); break;
    case 78: code = 78; points = PoText(); break;
    // The code written differs from the kind here: 81 becomes 1.
    case 81: code = 1; points = PoText(); break;
    case 200:
    case 281:
      // Wavy kinds are written as the plain polygon of their expanded arcs, under the code of a
      // plain area (0) or line (1), so the waves can no longer be edited from this text.
      code = Shape == TShapeKind::kWaveArea ? 0 : 1;
      // Must run before ArcOutlineText, which would otherwise return the outline of an earlier
      // state.
      ExpandArcs();
      points = ArcOutlineText();
      break;
    default: return {};
  }
  // Without points the whole line is dropped, so a caller gets either a complete line or nothing.
  if (points.empty()) return {};
  AnsiString out = IntToText(code) + "," + RealToText(PenWidth) + "," + IntToText(PenColor) + "," +
                   IntToText(BrushColor);
  if (Shape == TShapeKind::kStripeLight || Shape == TShapeKind::kBlob) {
    out += "," + IntToText(light) + "," + IntToText(light_per) + "," + IntToText(light_shadowH) + "," +
           IntToText(light_type) + "," + IntToText(light_border);
  }
  out += "=" + IntToText(LeftInt()) + "," + IntToText(TopInt()) + ";" + points;
  return out;
}

// Answers only for a shape of exactly the kind asked for, so a caller can go through all shapes
// with one kind and join the results.
AnsiString TU::SourceLine(int kind) const {
  if (deleted || Shape != kind) return {};
  const AnsiString head = IntToText(LeftInt()) + "," + IntToText(TopInt()) + ";" + PoText();
  AnsiString body;
  if (kind == 77) {
    // The stripe values stand in the same order as in CompactLine.
    body = "77," + RealToText(PenWidth) + "," + IntToText(PenColor) + "," + IntToText(BrushColor) + "," +
           IntToText(light) + "," + IntToText(light_per) + "," + IntToText(light_shadowH) + "," +
           IntToText(light_type) + "," + IntToText(light_border) + "=" + head;
  } else if (IsFigureKind(kind)) {
    // A figure gives its joints alone, without kind or position.
    body = PoText();
  } else {
    body = IntToText(kind) + "=" + head;
  }
  // The line is a Pascal statement that appends a tab (#9) and the body to a string ss. The body
  // stands between single quotes.
  return "  ss:=ss+#9+'" + body + "';\r\n";
}

}  // namespace hlxk
