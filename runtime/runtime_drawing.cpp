// Drawing on the runtime page: the colours later drawings use, the simple
// shapes (lines, ellipses, pies, polygons and the rectangle family), the
// track drawing, and the border, gradient and line-width commands on the
// selection.  Every drawing adds one selected element holding one shape.
#include <algorithm>
#include <climits>
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "runtime/runtime_object.h"
#include "runtime/runtime_state.h"
#include "shapes/builtin_drawings.h"
#include "shapes/colour_math.h"
#include "shapes/coordinate_limit.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Three integers r, g, b or one colour text; false for any other count.
bool ReadColourArgs(const TXKArgs& a, int& colour) {
  // On a false result colour is not written, so xk_color and xk_bcolor keep the former colour when
  // the arguments are wrong.
  if (a.Count() == 3) {
    colour = RgbColor(a.Int(0), a.Int(1), a.Int(2));
    return true;
  }
  if (a.Count() == 1) {
    colour = ParseColorText(a.Text(0));
    return true;
  }
  return false;
}

// "x,y;" for every pair of values from the first.
// A corner or point of a drawn shape from the program, held in the page
// square, so the sizes and points worked out from the corners (seven times
// a width, a third of one past a corner) stay in the int range.
int Corner(const TXKArgs& a, int i) { return ClampCoordinate(a.Int(i)); }
// Unlike Corner this keeps fractions, since the value goes into the text as a real number.
AnsiString PointValue(const TXKArgs& a, int i) { return RealToText(ClampCoordinate(a.Real(i))); }

// The first `count` values as point pairs "x,y;".
AnsiString PairsText(const TXKArgs& a, int count) {
  AnsiString po;
  // The values 10, 20, 30, 40 give "10,20;30,40;"; a value without a partner at the end is left
  // out.
  for (int i = 0; i + 1 < count; i += 2) po += PointValue(a, i) + "," + PointValue(a, i + 1) + ";";
  return po;
}

AnsiString PointsText(const std::vector<TPoint>& points) {
  AnsiString po;
  for (const TPoint& p : points) po += IntToText(p.x) + "," + IntToText(p.y) + ";";
  return po;
}

}  // namespace

TmyFun TXK::xk_color(std::string_view args) {
  if (!ReadColourArgs(TXKArgs(args), FillColor)) return {{}, XkWrongArgsText("xk_color")};
  return {};
}

TmyFun TXK::xk_bcolor(std::string_view args) {
  if (!ReadColourArgs(TXKArgs(args), PenColor)) return {{}, XkWrongArgsText("xk_bcolor")};
  return {};
}

TmyFun TXK::xk_bkcolor(std::string_view args) {
  int colour = 0;
  if (!ReadColourArgs(TXKArgs(args), colour)) return {{}, XkWrongArgsText("xk_bkcolor")};
  // Read into a local first, so the page's background changes only after the arguments were
  // accepted.
  Page->BackColor = colour;
  return {};
}

void TXK::AddDrawing(int x, int y, int width, int height, int kind, int colour,
                     std::string_view keys, std::string_view name) {
  // Deselecting first matters for the renaming below, which acts on whatever is selected: an
  // element still selected from before would get the drawing's name too.
  Page->DeselectAll();
  Page->AddShape(x, y, width, height, kind, colour, keys, {}, 0, 0, false, true);
  Page->RenameSelectedGroups(name);
  run_.NeedsRedraw = true;
}

// An empty argument stands for the pen colour. The callers pass the index just behind their
// required values, so the colour can simply be left out.
int TXK::DrawingColour(const TXKArgs& a, int index) const {
  const AnsiString text = a.Text(index);
  return text.empty() ? PenColor : ColorOfChineseName(text);
}

// One value more than the coordinate pairs is the line's colour (a colour
// name or "r/g/b"), so the block statement 画线's colour after its two points
// is kept; without one the line takes the pen colour.
TmyFun TXK::xk_draw_line(std::string_view args) {
  TXKArgs a(args);
  const int n = a.Count();
  // Five values are two points and a colour, six are three points without one. Three values do not
  // count as coloured and fail the check below.
  const bool coloured = n >= 5 && n % 2 == 1;
  const int pairs = coloured ? n - 1 : n;
  if (pairs < 4 || pairs % 2 != 0)
    return {{}, "函数xk_draw_line参数不对,要求大于3且数量为偶数"_gbk};
  const int colour = coloured ? DrawingColour(a, n - 1) : PenColor;
  // Position and size are zero because the points themselves are given in the po= key, in page
  // coordinates.
  AddDrawing(0, 0, 0, 0, 81, colour,
             "po=" + PairsText(a, pairs) + "\r\npencolor=" + IntToText(colour) +
                 "\r\nlinewidth=" + IntToText(LineWidth),
             "画线"_gbk);
  return {};
}

TmyFun TXK::xk_draw_circle(std::string_view args) {
  TXKArgs a(args);
  if (a.Count() < 4) return {{}, XkWrongArgsText("xk_draw_circle")};
  const int c = DrawingColour(a, 4);
  // The second corner is turned into a width and height: 100, 50, 300, 150 gives 200 by 100. Both
  // corners are limited before the subtraction, so the difference cannot overflow.
  AddDrawing(Corner(a, 0), Corner(a, 1), Corner(a, 2) - Corner(a, 0), Corner(a, 3) - Corner(a, 1), 2, c,
             "pencolor=" + IntToText(c), "画圆"_gbk);
  return {};
}

TmyFun TXK::xk_draw_pie(std::string_view args) {
  TXKArgs a(args);
  if (a.Count() < 6) return {{}, XkWrongArgsText("xk_draw_pie")};
  const int c = DrawingColour(a, 6);
  // The box works as in xk_draw_circle; values 4 and 5 are handed on as the angle texts unchanged,
  // so the colour comes seventh.
  AddDrawing(Corner(a, 0), Corner(a, 1), Corner(a, 2) - Corner(a, 0), Corner(a, 3) - Corner(a, 1), 250,
             c,
             "pencolor=" + IntToText(c) + "\r\nang1=" + a.Text(4) + "\r\nang2=" + a.Text(5) +
                 "\r\n",
             "画饼"_gbk);
  return {};
}

TmyFun TXK::xk_draw_poly(std::string_view args) {
  TXKArgs a(args);
  // At least three points are needed. As the count must be even, there is no room for a colour
  // argument: the shape takes the fill colour and its outline the pen colour.
  if (a.Count() < 6 || a.Count() % 2 != 0)
    return {{}, "函数xk_draw_poly参数不对,要求大于5且数量为偶数"_gbk};
  AddDrawing(0, 0, 0, 0, 0, FillColor,
             "po=" + PairsText(a, a.Count()) + "\r\npencolor=" + IntToText(PenColor), "画多边形"_gbk);
  return {};
}

// Works out the corner points of the shape chosen by code from the two corners of its box, and
// adds them as one polygon in page coordinates. All sizes are whole numbers, so halves and thirds
// are cut towards zero.
TmyFun TXK::DrawPolygonShape(std::string_view args, int code) {
  TXKArgs a(args);
  if (a.Count() < 4) return {{}, "函数参数不对"_gbk};
  const int x1 = Corner(a, 0), y1 = Corner(a, 1), x2 = Corner(a, 2), y2 = Corner(a, 3);
  const int w = x2 - x1, h = y2 - y1, mx = x1 + w / 2, my = y1 + h / 2;
  // These two hold for most shapes: a plain polygon with its colour as the fifth value. A case
  // changes them where it differs.
  int kind = 0;
  int colour_index = 4;
  std::vector<TPoint> p;
  const char* name = "";
  switch (code) {
    case 0:
      p = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
      if (a.Text(4) == "圆角"_gbk) kind = 251;
      // The fifth value is the corner style here, so the colour moves one place on.
      colour_index = 5;
      name = "画长方形";
      break;
    case 1:
      p = {{mx, y1}, {x1, y2}, {x2, y2}};
      name = "画三角形";
      break;
    case 2:
      p = {{mx, y1}, {x1, my}, {mx, y2}, {x2, my}};
      name = "画棱形";
      break;
    case 3:
      // The top edge is shifted right by a third of the width and passes the box: from 0 to 90 the
      // bottom runs 0 to 90 and the top 30 to 120.
      p = {{x1 + w / 3, y1}, {x1, y2}, {x2, y2}, {x2 + w / 3, y1}};
      // A negative index means that no colour argument is read and the pen colour is used.
      colour_index = -1;
      name = "画平行四边形";
      break;
    case 4: {
      // The corners are cut by 7/24 of each side: a box of 240 by 120 gives e 70 and f 35, and so
      // eight points.
      const int e = w * 7 / 24, f = h * 7 / 24;
      p = {{x1 + e, y1}, {x1, y1 + f}, {x1, y2 - f}, {x1 + e, y2},
           {x2 - e, y2}, {x2, y2 - f}, {x2, y1 + f}, {x2 - e, y1}};
      colour_index = -1;
      name = "画六边形";
      break;
    }
    // Every code outside 0 to 4 is drawn as this shape, whose top edge is drawn in by a quarter of
    // the width on both sides: 0 to 80 gives a top from 20 to 60.
    default:
      p = {{x1 + w / 4, y1}, {x1, y2}, {x2, y2}, {x2 - w / 4, y1}};
      name = "画梯形";
      break;
  }
  const int c = colour_index < 0 ? PenColor : DrawingColour(a, colour_index);
  // The names above are UTF-8 literals and are converted to GBK, like the other element names
  // here.
  AddDrawing(0, 0, 0, 0, kind, c, "po=" + PointsText(p) + "\r\npencolor=" + IntToText(c),
             platform::Utf8ToGbk(name));
  return {};
}

TmyFun TXK::xk_draw_trk(std::string_view args) {
  TXKArgs a(args);
  if (a.Count() != 1) return {{}, XkWrongArgsText("xk_draw_trk")};
  // Without a recorded track the command ends quietly, with no error text and the selection
  // unchanged.
  if (TrackText.empty() || !HasCurrentLayer()) return {};
  Page->DeselectAll();
  TL& layer = *Page->Current();
  const int index = layer.AddGroup(0, 0);
  TG& group = *layer.Group(index);
  const bool area = a.Text(0) == "面"_gbk;
  // 面 makes a filled area with the pen colour as its outline; any other word makes a line, and
  // that line takes the fill colour, not the pen colour.
  group.AddUnit(0, 0, 0, 0, area ? 0 : 81, area ? PenColor : FillColor, {}, {}, 0, 0, false);
  TU& unit = *group.Unit(group.UnitCount - 1);
  if (area) unit.BrushColor = FillColor;
  // The track text already has the form of point pairs, so it is set on the unit directly instead
  // of going through PairsText.
  unit.SetPoText(TrackText);
  layer.CurrentGroup = index;
  group.SelectWhole();
  group.GName = "画轨迹线"_gbk;
  run_.NeedsRedraw = true;
  return {};
}

// One integer n and a current layer; the error text otherwise.
bool TXK::ReadSelectionCount(std::string_view args, std::string_view name, int& n,
                             TmyFun& result) {
  // Callers return this result as it is on false: it is empty when there is no layer, so the
  // command does nothing silently, and carries the error text when the count is wrong. n is set
  // only on true.
  result.Clear();
  if (!HasCurrentLayer()) return false;
  TXKArgs a(args);
  if (a.Count() != 1) {
    result.ErrorText = XkWrongArgsText(name);
    return false;
  }
  n = a.Int(0);
  return true;
}

TmyFun TXK::xk_border(std::string_view args) {
  TmyFun r;
  int n = 0;
  if (!ReadSelectionCount(args, "xk_border", n, r)) return r;
  if (TL* layer = Page->Current())
    layer->ExecCommand("act_light", n <= 0 ? "0,边框_无"_gbk : "0,边框_有"_gbk);
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_gradual_size(std::string_view args) {
  TmyFun r;
  int n = 0;
  if (!ReadSelectionCount(args, "xk_gradual_size", n, r)) return r;
  // The sign gives the direction and the size the number of repeats: -3 runs 渐变减小 three times, and
  // 0 runs nothing.
  const AnsiString value = n > 0 ? "0,渐变加大"_gbk : "0,渐变减小"_gbk;
  if (TL* layer = Page->Current())
    for (int i = 0; i < (n > 0 ? n : -n); ++i) layer->ExecCommand("act_light", value);
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_d_size(std::string_view args) {
  TmyFun r;
  int n = 0;
  if (!ReadSelectionCount(args, "xk_d_size", n, r)) return r;
  // Same scheme as xk_gradual_size: 2 sends line_add=1 twice, -2 sends line_dec=1 twice.
  const char* command = n > 0 ? "line_add=1" : "line_dec=1";
  if (TL* layer = Page->Current())
    for (int i = 0; i < (n > 0 ? n : -n); ++i) layer->ExecEditCommand(ResourceStream, command);
  run_.NeedsRedraw = true;
  return {};
}

namespace {
// The decorations of the 点缀 menu are the built-in outline drawings, each
// named as its menu item.
constexpr int kFirstDecorationKind = 9;
// Both loops below include this kind, so a drawing numbered beyond it is neither found nor listed
// until the bound is raised.
constexpr int kLastDecorationKind = 406;
}  // namespace

int TXK::DecorationKind(std::string_view name) {
  // Some kinds in the range may have no name, and an empty text would match the first of them.
  if (name.empty()) return 0;
  // When several kinds share a name the lowest one wins; 0 means not found, which xk_d reports as
  // an error.
  for (int kind = kFirstDecorationKind; kind <= kLastDecorationKind; ++kind)
    if (BuiltinDrawingName(kind) == name) return kind;
  return 0;
}

TStringList TXK::DecorationNames() {
  TStringList names;
  for (int kind = kFirstDecorationKind; kind <= kLastDecorationKind; ++kind) {
    const AnsiString name = BuiltinDrawingName(kind);
    // Kinds without a name are skipped and a repeated name is listed once, so every entry can be
    // handed to DecorationKind and finds a drawing.
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.Add(name);
  }
  return names;
}

TmyFun TXK::xk_d(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  const AnsiString name = a.Text(0);
  // A missing or empty mode counts as 集中, which keeps the decoration as one element.
  const AnsiString mode = a.Has(1) && !a.Text(1).empty() ? a.Text(1) : "集中"_gbk;
  // These two are no outline drawings: they are added as their own kinds straight at the paper's
  // centre, before the name lookup that would not accept them otherwise.
  if (name == "光点"_gbk || name == "暗点"_gbk) {
    if (TL* layer = Page->Current()) layer->Deselect();
    Page->AddShape(PaperWidth / 2, PaperHeight / 2, 0, 0, name == "光点"_gbk ? 5 : 6, FillColor, {},
                   {}, 0, 0, false, true);
    run_.NeedsRedraw = true;
    return {};
  }
  const int kind = DecorationKind(name);
  // Checked before DeselectAll, so an unknown name leaves the selection as it was.
  if (kind <= 0) return {{}, "没有这样的点缀 "_gbk + name};
  Page->DeselectAll();
  Page->AddShape(0, 0, 0, 0, kind, 0, {}, {}, 0, 0, false, true);
  // The drawing is added at the origin without a size of its own, then placed by its centre in the
  // middle of the paper.
  Page->MoveSelectedCentersTo(PaperWidth / 2, PaperHeight / 2);
  Page->RenameSelectedGroups(name);
  if (mode != "集中"_gbk) {
    // Spread: the decoration becomes plain outline shapes.
    PaintFrame(Frame(), true, false);
    TL* layer = Page->Current();
    // No outlines, or no layer, leaves the decoration in place as it was added.
    const AnsiString outlines = layer != nullptr ? layer->SeparateDecorations() : AnsiString{};
    if (!outlines.empty()) Page->AddMaterial(outlines, 0, 0, false);
  }
  run_.NeedsRedraw = true;
  return {};
}

// The family of the selected element (its name before "$") when the name
// has a dollar mark; empty otherwise.
AnsiString TXK::SelectedFamily() {
  // "cat$3" gives "cat". A name that begins with the mark gives an empty text too, and callers
  // then treat the element as a single one.
  const AnsiString name = SelectedName();
  const size_t dollar = name.find('$');
  return dollar == AnsiString::npos ? AnsiString() : name.substr(0, dollar);
}

TmyFun TXK::RecolourSelection(std::string_view args, std::string_view name, int part) {
  if (!HasCurrentLayer()) return {};
  int colour = 0;
  if (!ReadColourArgs(TXKArgs(args), colour)) return {{}, XkWrongArgsText(name)};
  // An empty family limits the change to the selected elements of the current layer; otherwise
  // every part below goes through the page and recolours the family by name.
  const AnsiString family = SelectedFamily();
  TL& layer = *Page->Current();
  // Part 0 is the fill, 1 the border, and any other value all colours.
  if (part == 0) {
    if (family.empty()) layer.SetSelectedFill(colour);
    else Page->SetFamilyFill(family, colour);
  } else if (part == 1) {
    if (family.empty()) layer.SetSelectedBorder(colour);
    else Page->SetFamilyBorder(family, colour);
  } else {
    if (family.empty()) layer.SetSelectedAllColours(colour);
    else Page->SetFamilyAllColours(family, colour);
    run_.NeedsRedraw = true;
  }
  return {};
}

TmyFun TXK::BrightenSelection(std::string_view args, std::string_view name, bool family_too) {
  TmyFun r;
  int n = 0;
  if (!ReadSelectionCount(args, name, n, r)) return r;
  // With family_too false the selection alone is changed, even when its name has a dollar mark.
  const AnsiString family = family_too ? SelectedFamily() : AnsiString();
  if (family.empty())
    Page->Current()->AdjustSelectedBrightness(n);
  else
    Page->BrightenNamedTagged(family, n);
  run_.NeedsRedraw = true;
  return {};
}

}  // namespace hlxk
