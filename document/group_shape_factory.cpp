// The shape factory: every shape that enters a group is made by AddUnit —
// the shape's own preset for its kind, then the group-level defaults of the
// kind (outline points, arc flags, pen width, colours, text and the built-in
// outline drawings), then the parameters.  Two further operations build
// skeleton figures from motion texts.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "document/group.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "shapes/builtin_drawings.h"
#include "shapes/coordinate_limit.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Packs red into the lowest byte, green into the next and blue above them, so Rgb(255, 255, 0) is
// 65535 and Rgb(0, 128, 0) is 32768. Each part must lie in 0 to 255, or it spills into its
// neighbour.
constexpr int Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Rgb yields no negative number for parts in 0 to 255, so -1 cannot be mistaken for a colour; 0 is
// a real colour in the table below.
constexpr int kKeep = -1;  // a table entry that keeps the shape's value

// One row of the table of kinds with a built-in outline drawing.
struct DrawingDefaults {
  int kind;
  const char* points;  // nullptr: the shape keeps its default outline
  // The list merely refers to its array; here the arrays last as long as the static table. AddUnit
  // skips a vertex number that the outline does not reach.
  std::initializer_list<std::pair<int, int>> flags;  // Po_3 vertex, flag
  // Unlike the colours and light_x, this has no keep value: AddUnit copies it for each kind that
  // has a row.
  double pen_width;
  int pen_color;
  int brush_color;
  int light_x;
};

// Scans the rows in order and returns a pointer into the static table, valid for the rest of the
// program, or nullptr for a kind without a row. AddUnit looks here first, so a kind given a row no
// longer reaches its case in the defaults switch.
const DrawingDefaults* FindDrawingDefaults(int kind) {
  static const DrawingDefaults kTable[] = {
      {29, nullptr, {{1, 1}, {2, 2}, {4, 2}}, 1, kKeep, kKeep, kKeep},
      {30, nullptr, {{1, 1}, {3, 1}}, 1, 0, Rgb(69, 76, 68), kKeep},
      {32, nullptr, {{1, 1}, {3, 1}}, 30, 0, Rgb(0, 128, 0), kKeep},
      {34, nullptr, {{1, 1}, {3, 1}}, 30, 0, Rgb(236, 118, 0), kKeep},
      {35, nullptr, {{1, 1}, {3, 1}}, 30, 0, Rgb(0, 128, 0), kKeep},
      {36, nullptr, {{1, 1}, {3, 1}}, 30, 0, Rgb(0, 128, 0), kKeep},
      {37, nullptr, {{1, 1}, {2, 2}, {3, 2}}, 30, 0, Rgb(0, 128, 0), kKeep},
      {38, nullptr, {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {39, nullptr, {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {40, "0,24;97,20;35,0;", {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {41, "0,18;15,34;30,18;9,0;40,3;", {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {42, nullptr, {}, 1, 0, Rgb(0, 128, 0), kKeep},
      {43, "0,44;4,75;44,43;27,32;26,0;", {}, 1, 0, Rgb(0, 128, 0), kKeep},
      {44, nullptr, {}, 1, 0, Rgb(0, 128, 0), kKeep},
      {45, nullptr, {{1, 1}, {2, 2}}, 1, 0, Rgb(0, 128, 0), kKeep},
      {46, nullptr, {{1, 1}, {3, 1}}, 40, 0, Rgb(139, 184, 101), kKeep},
      {47, nullptr, {{1, 1}, {3, 2}}, 40, 0, Rgb(0, 128, 0), kKeep},
      {48, nullptr, {{1, 1}, {3, 2}}, 40, 0, Rgb(0, 128, 0), kKeep},
      {49, nullptr, {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {50, nullptr, {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {51, nullptr, {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {52, nullptr, {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {53, nullptr, {{1, 1}, {3, 2}}, 40, 0, Rgb(0, 128, 0), kKeep},
      {54, nullptr, {}, 40, 0, Rgb(0, 49, 0), kKeep},
      {55, "491,40;0,44;242,0;", {{1, 2}, {2, 1}}, 40, 0, Rgb(215, 227, 227), kKeep},
      {56, nullptr, {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {57, nullptr, {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {58, nullptr, {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {59, "0,152;88,307;381,307;469,152;234,0;", {{1, 1}, {2, 2}, {3, 1}}, 40, 0,
       Rgb(207, 219, 219), kKeep},
      {60, "0,64;33,131;142,131;176,64;87,0;", {{1, 1}, {2, 2}, {3, 1}}, 40, 0,
       Rgb(207, 219, 219), kKeep},
      {61, nullptr, {{1, 1}, {2, 2}, {3, 1}}, 40, 0, Rgb(207, 219, 219), kKeep},
      {62, "0,16;522,18;267,0;", {{1, 1}}, 40, 0, Rgb(207, 219, 219), kKeep},
      {63, "0,30;502,15;252,0;", {}, 40, 0, Rgb(207, 219, 219), kKeep},
      {64, "0,140;404,169;245,0;", {{1, 1}, {2, 2}}, 40, 0, Rgb(207, 219, 219), kKeep},
      {65, "0,140;404,169;245,0;", {{1, 1}, {2, 2}}, 40, 0, Rgb(0, 128, 0), kKeep},
      {66, "0,49;452,52;237,0;", {{1, 2}, {2, 1}}, 40, 0, Rgb(207, 219, 219), kKeep},
      {67, nullptr, {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {68, nullptr, {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {69, "0,32;4,105;42,79;40,0;", {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {70, "0,0;128,42;193,59;68,19;", {}, 40, 0, Rgb(0, 128, 0), kKeep},
      {71, "0,46;523,29;259,0;", {{1, 1}, {2, 2}}, 40, 0, Rgb(237, 200, 192), kKeep},
      {72, "0,65;160,8;413,0;309,103;", {{2, 1}, {3, 1}}, 40, 0, Rgb(237, 200, 192), kKeep},
      {73, nullptr, {}, 20, 0, Rgb(255, 0, 0), kKeep},
      {74, nullptr, {{2, 1}, {3, 2}}, 20, 0, Rgb(255, 255, 0), kKeep},
      {75, nullptr, {{2, 1}, {3, 1}}, 20, 0, Rgb(0, 0, 128), kKeep},
      {300, nullptr, {{1, 1}, {2, 2}, {3, 1}}, 20, 0, Rgb(255, 255, 255), 20},
      {301, nullptr, {{1, 2}, {2, 1}, {3, 2}}, 20, 0, Rgb(255, 255, 255), 20},
      {302, nullptr, {{1, 2}, {2, 1}, {3, 2}}, 20, 0, Rgb(0, 128, 0), 20},
      {303, "0,22;287,18;137,0;", {}, 60, 0, Rgb(0, 128, 0), 60},
      {304, "0,22;287,18;137,0;", {}, 40, 0, Rgb(0, 128, 0), 40},
      {305, "0,78;452,74;193,0;", {}, 60, 0, Rgb(0, 128, 0), 60},
  };
  for (const DrawingDefaults& d : kTable)
    if (d.kind == kind) return &d;
  return nullptr;
}

// Line-form parameters: "key=value" lines, a key looked up as the first line
// whose key equals it (ASCII case ignored); a missing key is empty.
class LineParams {
 public:
  explicit LineParams(std::string_view text) : lines_(text) {}
  // A key that is missing and a key with nothing after "=" look the same to the caller. That is
  // why AddUnit tests for an empty value before it overwrites a default.
  AnsiString operator[](std::string_view key) const { return ValueOfKey(key, lines_); }

 private:
  TStringList lines_;
};

// Field-form parameters: TAB-separated "key=value" fields, applied in order.
template <typename Apply>
void ForEachField(std::string_view text, Apply apply) {
  // Empty parameters lead to no call of apply at all, so the defaults a caller has set beforehand
  // stay as they are.
  if (text.empty()) return;
  const int n = TabFieldCount(text);
  // Fields take effect from left to right, so a repeated key ends with its last value. LineParams
  // works the other way round and takes the first line of a key.
  for (int i = 0; i < n; ++i) {
    const AnsiString field = TabField(text, i);
    apply(SplitBefore("=", field), SplitAfter("=", field));
  }
}

// Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2, where a floor would give -3. The value must
// fit an int.
int WholePart(double v) { return static_cast<int>(std::trunc(v)); }

// A pen width, "=" and a path text (the stamp kinds 404-406, 1010, 1011):
// Text the part after the first "=", PenWidth the number before it and
// light_x its whole part.
void ApplyStampText(TU& u, std::string_view text) {
  // For "12.5=abc" the pen width becomes 12.5, Text becomes "abc" and light_x becomes 12.
  const double width = TextToReal(SplitBefore("=", text));
  u.Text = SplitAfter("=", text);
  u.PenWidth = width;
  u.light_x = WholePart(width);
}

// Callers set the outline before they call this, because the flags in Po_3 belong to the vertices
// of Po. arc_mode also matters later: TG::ScaleToSize syncs Po_3 and expands the arcs again for
// shapes that have it set.
void ArcModeFromPo(TU& u) {
  u.ResetPo3();
  u.arc_mode = true;
}

// The corners run from the origin along the height first: a width of 200 and a height of 50 give
// 0,0; 0,50; 200,50; 200,0. Kinds 3000 and 3100 list their corners in the same order.
void SetRectPoints(TU& u, double w, double h) {
  u.Po = {{0, 0}, {0, h}, {w, h}, {w, 0}};
}

// Kind 1011: "col=3;colw=10;row=2;rowh=20" (or the four numbers in that
// order): row x col stamp positions, row by row.
void SetGridPoints(TU& u, std::string_view grid) {
  // Numbers that the text does not give stay 0. Without a column count or a row count the loops
  // below add no point.
  int values[4] = {0, 0, 0, 0};  // col, colw, row, rowh
  static constexpr const char* kNames[4] = {"col", "colw", "row", "rowh"};
  TStringList items;
  SplitToList(";", grid, items);
  int position = 0;
  for (const AnsiString& item : items) {
    // An empty item is passed over without using up a position, so "3;;10" still means col 3 and
    // colw 10.
    if (item.empty()) continue;
    if (item.find('=') != AnsiString::npos) {
      // A named item does not advance the position. In "row=2;3" the 3 is therefore the first
      // plain number and becomes col. A name that is not among the four is ignored.
      const AnsiString key = Trim(SplitBefore("=", item));
      for (int k = 0; k < 4; ++k)
        if (EqualsNoCase(key, kNames[k])) values[k] = TextToInt(Trim(SplitAfter("=", item)));
    } else if (position < 4) {
      // Plain numbers fill the array in its own order: col, colw, row, rowh. A fifth one is
      // dropped by the test above.
      values[position++] = TextToInt(item);
    }
  }
  const int cols = values[0], colw = values[1], rows = values[2], rowh = values[3];
  // The preset's outline must go first, as the positions are appended. With col 3, colw 10, row 2
  // and rowh 20 the result is 0,0; 10,0; 20,0; 0,20; 10,20; 20,20. The products are formed as int
  // before they become double, so they have to fit an int.
  u.Po.clear();
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j)
      u.Po.push_back({static_cast<double>(j * colw), static_cast<double>(i * rowh)});
}

// Kind 10101: "row heights;column widths", 40 per row and 120 per column,
// "1" when the field is absent.
AnsiString TableSizesText(std::string_view parameters) {
  AnsiString rows = "1", cols = "1";
  // Joins n copies of size with commas and no trailing comma; a count of 0 or less gives an empty
  // text, not "1".
  auto repeat = [](int n, const char* size) {
    AnsiString out;
    for (int i = 0; i < n; ++i) {
      if (i > 0) out += ',';
      out += size;
    }
    return out;
  };
  ForEachField(parameters, [&](const AnsiString& key, const AnsiString& value) {
    if (EqualsNoCase(key, "col")) cols = repeat(TextToInt(value), "120");
    if (EqualsNoCase(key, "row")) rows = repeat(TextToInt(value), "40");
  });
  // Rows come first whatever the order of the fields: "col=3" and "row=2" give
  // "40,40;120,120,120".
  return rows + ";" + cols;
}

}  // namespace

namespace {

// A new shape in the group's next place (UnitCount, not yet counted).
TU& NewUnitAt(std::vector<std::unique_ptr<TU>>& units, int count) {
  // Units may hold more shapes than are counted. The shape in the slot at count is then destroyed
  // and replaced, so no reference to it may be kept. Count must not exceed the size of the vector,
  // or the new shape would land below the index that is returned. Growing the vector moves the
  // pointers but not the shapes, so references to other shapes stay valid.
  const size_t index = static_cast<size_t>(count);
  if (units.size() > index)
    units[index] = std::make_unique<TU>();
  else
    units.push_back(std::make_unique<TU>());
  return *units[index];
}

}  // namespace

double TG::AddUnit() {
  // What the general form below does for kind 0 at 0, 0 with no size and no
  // parameters: no preset, placed and normalised, the last pen width.
  TU& u = NewUnitAt(Units, UnitCount);
  u.SetShape(0);
  u.BrushColor = 0;
  u.Left = 0;
  u.Top = 0;
  u.Normalize();
  // Set after the preset, as step 5 of the general form does for kind 0, so that the preset's own
  // width does not win.
  u.PenWidth = LastPenWidth;
  ++UnitCount;
  return 1;
}

// Builds the shape uncounted in the slot at UnitCount and lets each step overwrite the one before,
// so the order of the steps decides which value stands. The result is 1 except for kind 2222,
// which returns what SetFigureFromTrack gives. Points serves kind 1010 alone; factor1, factor2 and
// fit serve kind 2222 alone.
double TG::AddUnit(int x, int y, int width, int height, int kind, int colour,
                   std::string_view parameters, std::string_view points, double factor1,
                   double factor2, bool fit) {
  // 1. A new shape with the preset of its kind.
  const size_t index = static_cast<size_t>(UnitCount);
  TU& u = NewUnitAt(Units, UnitCount);
  u.SetShape(kind);
  if (kind == 1)
    u.PenColor = colour;
  else
    u.BrushColor = colour;
  double result = 1;

  // 2. The kind's defaults.
  if (const DrawingDefaults* d = FindDrawingDefaults(kind)) {
    u.Text = BuiltinDrawing(kind);
    if (d->points) u.SetPoText(d->points);
    // Comes after the outline is in place and before the flags are written, since the flags
    // address entries of Po_3 by vertex number.
    u.ResetPo3();
    // The bound check lets a row name more vertices than the outline has: with three entries in
    // Po_3, flags for vertices 1 and 2 are set and one for vertex 3 is skipped.
    for (const auto& [vertex, flag] : d->flags)
      if (vertex < static_cast<int>(u.Po_3.size())) u.Po_3[static_cast<size_t>(vertex)].flag = flag;
    u.arc_mode = true;
    u.PenWidth = d->pen_width;
    if (d->pen_color != kKeep) u.PenColor = d->pen_color;
    // In the present table only kind 29 keeps its brush colour, so that is the one table kind
    // where the caller's colour survives.
    if (d->brush_color != kKeep) u.BrushColor = d->brush_color;
    if (d->light_x != kKeep) u.light_x = d->light_x;
  } else if (kind >= 404 && kind <= 406) {
    // The shape carries 1010 from here on, but the later steps still switch on the kind that was
    // asked for. Code for 1010 added to those steps would not run for 404 to 406.
    u.Shape = 1010;
    ApplyStampText(u, BuiltinDrawing(kind));
    u.dot_xi = 0.3;
    ArcModeFromPo(u);
  } else {
    switch (kind) {
      case 3: u.png_name.assign(parameters); break;
      case 4:
      case 4004:
      case 4005:
      case 4006:
        // This text stands until a Text field replaces it, so a shape made without parameters
        // still has something to show.
        u.Text = "文字"_gbk;
        // Not every key lands where its name suggests: FontColor sets the brush colour and Align
        // goes into light_per. GName, program_idx and button_fun change the group itself, not the
        // new shape. FontSize and size write the same field, so the later of the two counts.
        ForEachField(parameters, [&](const AnsiString& key, const AnsiString& value) {
          if (EqualsNoCase(key, "FontSize")) u.FontSize = TextToInt(value);
          else if (EqualsNoCase(key, "size")) u.FontSize = FontSizeOfName(value);
          else if (EqualsNoCase(key, "FontColor")) u.BrushColor = TextToInt(value);
          else if (EqualsNoCase(key, "PenColor")) u.PenColor = TextToInt(value);
          else if (EqualsNoCase(key, "FontShadeW")) u.FontShadeW = TextToInt(value);
          else if (EqualsNoCase(key, "FontName")) u.FontName = value;
          else if (EqualsNoCase(key, "FontV")) u.FontV = IsTrueText(value);
          else if (EqualsNoCase(key, "FontStyle")) u.FontStyle = IsTrueText(value);
          else if (EqualsNoCase(key, "FontShade")) u.FontShade = IsTrueText(value);
          else if (EqualsNoCase(key, "FontHollow")) u.FontHollow = IsTrueText(value);
          else if (EqualsNoCase(key, "Align")) u.light_per = TextToInt(value);
          else if (EqualsNoCase(key, "Text")) u.Text = value;
          else if (EqualsNoCase(key, "po")) u.SetPoText(value);
          else if (EqualsNoCase(key, "light")) u.light = TextToInt(value);
          else if (EqualsNoCase(key, "GName")) GName = value;
          else if (EqualsNoCase(key, "program_idx")) program_idx = TextToInt(value);
          else if (EqualsNoCase(key, "button_fun")) button_fun = value;
        });
        // Taken after the fields, so that the reference size equals the size the parameters asked
        // for and not the preset's.
        u.ref_font_size = u.FontSize;
        break;
      case 7:
      case 8:
      case 16: u.PenWidth = 15; break;
      case 17:
        u.SetPoText("0,0;100,100;");
        u.PenWidth = 10;
        u.Normalize();
        break;
      case 21:
      case 22:
      case 24:
      case 27:
      case 28: u.PenWidth = 1; break;
      case 23:
        u.BrushColor = Rgb(255, 255, 0);
        u.PenWidth = 1;
        break;
      case 25:
        u.PenColor = u.BrushColor = Rgb(255, 255, 0);
        u.PenWidth = 1;
        break;
      case 26:
        u.PenColor = Rgb(255, 255, 0);
        u.BrushColor = Rgb(255, 0, 0);
        u.PenWidth = 1;
        break;
      case 31:
        u.PenWidth = 1;
        u.PenColor = 0;
        u.BrushColor = Rgb(0, 128, 0);
        break;
      case 33:
        u.png_name.assign(parameters);
        // With a width or height below 1 the preset's outline stays. Kind 3 differs: its rectangle
        // is built in step 5 from the size the shape has by then.
        if (width >= 1 && height >= 1) SetRectPoints(u, width, height);
        break;
      case 76:
        u.PenWidth = 1;
        u.PenColor = 0;
        u.BrushColor = Rgb(22, 133, 179);
        break;
      case 78:
        u.SetPoText("48,0;16,32;9,44;5,63;2,81;2,92;0,113;26,88;35,75;44,62;54,42;55,29;");
        u.light = 1;
        u.Normalize();
        break;
      case 81: {
        // Step 1 has already put the colour into the brush, so this kind ends up with the same
        // colour for pen and brush.
        u.PenColor = colour;
        const LineParams p(parameters);
        if (const AnsiString po = p["po"]; !po.empty()) u.SetPoText(po);
        if (const AnsiString w = p["linewidth"]; !w.empty()) u.border_width = TextToInt(w);
        if (const AnsiString t = p["turtle"]; !t.empty()) u.turtle = IsTrueText(t);
        break;
      }
      case 200:
        u.SetPoText("0,106;18,183;47,226;128,252;199,226;232,182;245,113;203,32;133,3;44,35;");
        u.Normalize();
        break;
      case 201:
        u.SetPoText("144,171;129,115;118,84;173,52;103,46;101,0;55,52;1,58;47,87;0,156;69,107;82,119;");
        u.SetSecondPoText("75,47;99,92;128,143;");
        break;
      case 281:
        // The whole parameter text is one number here, with no key.
        if (!parameters.empty()) u.PenWidth = TextToInt(parameters);
        u.SetPoText("0,0;42,9;74,41;106,73;146,91;");
        u.Normalize();
        break;
      case 1010:
        ApplyStampText(u, parameters);
        // The given points replace the preset's outline before ArcModeFromPo resets the arc flags;
        // the other way round, the flags would be reset for the old outline.
        if (!points.empty()) u.SetPoText(points);
        ArcModeFromPo(u);
        break;
      case 1011:
        u.Shape = 1010;
        // The parameters hold the grid, a TAB, then the stamp text. A grid of 3;10;2;20 followed
        // by a TAB and "1.5=path" gives six positions, pen width 1.5 and light_x 1.
        ApplyStampText(u, SplitAfter("\t", parameters));
        SetGridPoints(u, SplitBefore("\t", parameters));
        ArcModeFromPo(u);
        break;
      case 2777:
        u.SetPoText(
            "74,207;182,159;221,192;256,232;270,275;129,342;13,157;0,78;231,107;283,56;343,0;"
            "281,155;358,88;418,13;324,196;392,145;442,99;342,253;413,219;470,178;");
        u.light_x = 20;
        break;
      case 2778:
        u.SetPoText(
            "0,119;108,71;147,104;182,144;196,187;55,254;32,49;98,36;157,19;204,0;207,57;"
            "207,67;256,40;242,75;241,120;291,124;284,163;245,174;285,186;249,224;");
        // Kinds 2778 and 2779 become shape 2777 and differ from it in their outlines. All three
        // outlines have twenty points; keep that count when changing one, as the three share a
        // shape code.
        u.Shape = 2777;
        u.light_x = 20;
        break;
      case 2779:
        u.SetPoText(
            "0,74;108,26;151,60;182,99;196,142;55,209;47,30;110,91;159,0;128,40;95,39;211,23;"
            "166,72;125,81;241,75;191,119;141,121;245,129;207,173;166,165;");
        u.Shape = 2777;
        u.light_x = 20;
        break;
      case 3000: {
        u.Text = "文字"_gbk;
        u.FontSize = 20;
        u.ref_font_size = 20;
        u.SetPoText("0,0;0,50;200,50;200,0;");
        const LineParams p(parameters);
        if (const AnsiString v = p["light"]; !v.empty()) u.light = TextToInt(v);
        if (const AnsiString v = p["text"]; !v.empty()) u.Text = v;
        break;
      }
      case 3030:
        u.SetPoText("0,33;4,42;12,52;24,56;43,54;53,48;57,38;58,26;56,17;49,10;41,3;30,0;16,3;9,11;2,20;");
        u.BrushColor = 0;
        break;
      case 3100:
        u.SetPoText("0,0;0,100;100,100;100,0;");
        // The colour check at the end of the body runs after each field, not once at the end. If
        // the pen colour is already 5, FontColor=5 turns the brush red at once, and a later
        // PenColor=9 does not bring the 5 back. The keys mode, GName and flash change the group,
        // and line_width is stored in light_type.
        ForEachField(parameters, [&](const AnsiString& key, const AnsiString& value) {
          if (EqualsNoCase(key, "FontColor")) u.BrushColor = TextToInt(value);
          else if (EqualsNoCase(key, "PenColor")) u.PenColor = TextToInt(value);
          else if (EqualsNoCase(key, "light")) u.light = TextToInt(value);
          else if (EqualsNoCase(key, "po")) u.SetPoText(value);
          else if (EqualsNoCase(key, "line_width")) u.light_type = TextToInt(value);
          else if (EqualsNoCase(key, "mode")) mode_style = value;
          else if (EqualsNoCase(key, "GName")) GName = value;
          else if (EqualsNoCase(key, "flash") && value == "是"_gbk) {
            // Only the exact value "是" (yes) switches this on; other values leave both the group's
            // style and its speed untouched.
            mode_style_b = "闪动"_gbk;
            mode_speed = "极低速"_gbk;
          }
          // A frame drawn in its own pen colour would not show.
          if (u.BrushColor == u.PenColor) u.BrushColor = Rgb(255, 0, 0);
        });
        break;
      case 10101: u.Text = TableSizesText(parameters); break;
      default: break;
    }
  }

  // 3. Place the shape.
  u.Left = x;
  u.Top = y;
  // The width and height that step 5 reads are those the shape has after this call.
  u.Normalize();

  // 4. The lit outline.
  if (kind == 77) {
    u.SetPoText("16,13;7,30;0,68;18,35;31,21;62,0;");
    u.light = 2;
    u.light_per = 20;
    u.light_border = 2;
    u.PenWidth = 1;
    // The default outline is set first and stands when po is missing or empty. The lookup returns
    // a text of its own, so it outlives the temporary LineParams.
    if (const AnsiString po = LineParams(parameters)["po"]; !po.empty()) u.SetPoText(po);
    u.Normalize();
  }

  // 5. Rules after placing.
  switch (kind) {
    case 0:
    case 251: {
      // Set before the parameters are read, so that both color, which forces a width of 1, and
      // PenWidth can override it.
      u.PenWidth = LastPenWidth;
      if (parameters.empty()) break;  // the block reader's shapes
      const LineParams p(parameters);
      if (const AnsiString v = p["light"]; !v.empty()) u.light = TextToInt(v);
      if (const AnsiString v = p["po"]; !v.empty()) {
        u.SetPoText(v);
        u.Normalize();
      }
      if (!p["rect"].empty()) {
        // Read after po, so a rect line wins when both are given; any value that is not empty will
        // do.
        u.SetPoText("0,0;0,100;100,100;100,0;");
        u.Normalize();
      }
      if (const AnsiString v = p["color"]; !v.empty()) {
        // color sets the width and both colours at once, and the finer keys follow so that they
        // can correct it: color 255 with pencolor 0 and PenWidth 3 ends as brush 255, pen 0, width
        // 3.
        u.PenWidth = 1;
        u.PenColor = u.BrushColor = TextToInt(v);
      }
      if (const AnsiString v = p["pencolor"]; !v.empty()) u.PenColor = TextToInt(v);
      if (const AnsiString v = p["penwidth"]; !v.empty()) u.pixel_pen_width = TextToInt(v);
      if (p["not_fill"] == "1") u.not_fill = true;
      if (const AnsiString v = p["PenWidth"]; !v.empty()) u.PenWidth = TextToInt(v);
      if (const AnsiString v = p["UStyle"]; !v.empty()) u.Ustyle = TextToInt(v);
      if (const AnsiString v = p["dx"]; !v.empty()) {
        // Added to the position from step 3, so dx and dy are offsets from x and y, not
        // coordinates.
        u.Left += TextToInt(v);
        u.Normalize();
      }
      if (const AnsiString v = p["dy"]; !v.empty()) {
        u.Top += TextToInt(v);
        u.Normalize();
      }
      if (const AnsiString v = p["center"]; !v.empty()) {
        // The centring needs the final width and height, so it follows the outline keys. An axis
        // that is given replaces x or y and any offset; an empty one is left alone.
        u.Normalize();
        const AnsiString cx = SplitBefore(",", v), cy = SplitAfter(",", v);
        // The inner clamp limits the typed number and the outer one the result of the subtraction.
        // A centre of 200 with a width of 80 gives a left edge of 160.
        if (!cx.empty()) u.Left = ClampCoordinate(ClampCoordinate(TextToInt(cx)) - u.Width / 2);
        if (!cy.empty()) u.Top = ClampCoordinate(ClampCoordinate(TextToInt(cy)) - u.Height / 2);
      }
      break;
    }
    case 2: {
      // Replaces the outline by two points, from one corner of the present box to the opposite
      // one. Step 6 then stretches this line to the size asked for.
      u.Po = {{0, 0}, {static_cast<double>(u.Width), static_cast<double>(u.Height)}};
      u.PenWidth = 1;
      const LineParams p(parameters);
      if (const AnsiString v = p["pencolor"]; !v.empty()) u.PenColor = TextToInt(v);
      if (const AnsiString v = p["penwidth"]; !v.empty()) u.pixel_pen_width = TextToInt(v);
      if (p["not_fill"] == "1") u.not_fill = true;
      break;
    }
    case 3: SetRectPoints(u, u.Width, u.Height); break;
    case 250: {
      u.Po = {{0, 0}, {static_cast<double>(u.Width), static_cast<double>(u.Height)}};
      u.PenWidth = 1;
      const LineParams p(parameters);
      if (const AnsiString v = p["pencolor"]; !v.empty()) u.PenColor = TextToInt(v);
      if (const AnsiString v = p["ang1"]; !v.empty()) u.Hand_L_Ang = TextToReal(v);
      if (const AnsiString v = p["ang2"]; !v.empty()) u.Hand_R_Ang = TextToReal(v);
      break;
    }
    case 2222:
      // SetFigureFromTrack works on CurrentUnit, so this must come first. The shape is not counted
      // yet, which does no harm because that method checks against the size of Units and not
      // against UnitCount. CurrentUnit stays on the new shape afterwards.
      CurrentUnit = static_cast<int>(index);
      result = SetFigureFromTrack(parameters, fit, 1, 1, factor1, factor2);
      break;
    default: break;
  }

  // 6. The asked size.
  if (width != 0 && height != 0) {
    // Runs only when both sizes are given: 100 by 0 keeps the shape's own size. BeginScale comes
    // before ResizeTo, and the step comes after step 5 so that outlines set there are scaled too.
    u.BeginScale();
    u.ResizeTo(width, height);
    u.Normalize();
  }

  // 7. Count it.
  ++UnitCount;
  return result;
}

double TG::AddFigureFromTrack(std::string_view motion, bool fit, double f1, double f2, double f3,
                              double f4) {
  // Index 0 and Units.back() are the same shape only if Units is empty at this point, which the
  // lines below rely on. The shape code is set directly, without the preset that SetShape would
  // apply.
  Clear();
  Units.push_back(std::make_unique<TU>());
  Units.back()->Shape = 2222;
  CurrentUnit = 0;
  const double result = SetFigureFromTrack(motion, fit, f1, f2, f3, f4);
  ++UnitCount;
  return result;
}

// Applies a motion text to the shape at CurrentUnit. With both a track and an old_track line it
// restores the stored pose and then applies the track; otherwise it applies the expression alone.
// Returns 0 when CurrentUnit points at no shape, else the result of ApplyPoseLine.
double TG::SetFigureFromTrack(std::string_view motion, bool fit, double f1, double f2, double f3,
                              double f4) {
  if (CurrentUnit < 0 || static_cast<size_t>(CurrentUnit) >= Units.size()) return 0;
  TU& figure = *Units[static_cast<size_t>(CurrentUnit)];
  // 1. The motion text's lines; the last line of a key wins.
  AnsiString track, smile, old_track, kg, left_top;
  bool has_track = false, has_old_track = false, has_kg = false, has_left_top = false;
  const TStringList lines(motion);
  for (const AnsiString& line : lines) {
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    const std::string_view key(line.data(), eq);
    // The value runs to the end of the line, so further "=" signs stay part of it.
    AnsiString value = line.substr(eq + 1);
    if (EqualsNoCase(key, "track")) {
      track = std::move(value);
      has_track = true;
    } else if (EqualsNoCase(key, "smile")) {
      smile = std::move(value);
    } else if (EqualsNoCase(key, "old_track")) {
      old_track = std::move(value);
      has_old_track = true;
    } else if (EqualsNoCase(key, "kg")) {
      kg = std::move(value);
      has_kg = true;
    } else if (EqualsNoCase(key, "left_top")) {
      left_top = std::move(value);
      has_left_top = true;
    }
  }
  // The prefix is there even when the text has no smile line; the expression is then just
  // "smile=".
  const AnsiString expression = "smile=" + smile;
  // 2 and 4. Without a stored pose the builder applies the expression only.
  if (!has_old_track || !has_track)
    return figure.ApplyPoseLine({}, expression, f1, f2, f3, f4, fit);

  // 3. The stored pose: joints, bone marks, position, origin and bones.
  const AnsiString head = SplitBefore(";", old_track);
  // An old_track of "120,80;" followed by the joints places the figure at left 120, top 80. The
  // joints are set before the bone flags and before the track is applied on top of them.
  figure.SetJointsFromPoseText(SplitAfter(";", old_track));
  figure.SetBoneOrientFlags();
  figure.Left = ClampCoordinate(TextToReal(SplitBefore(",", head)));
  figure.Top = ClampCoordinate(TextToReal(SplitAfter(",", head)));
  if (has_left_top)
    figure.Work().track_origin = {ClampCoordinate(TextToReal(SplitBefore(",", left_top))),
                                  ClampCoordinate(TextToReal(SplitAfter(",", left_top)))};
  figure.light_x = 20;
  // The bones are read before the track is applied, so the new pose is worked out with them. The
  // test is for the line itself, so an empty kg line still reaches ReadBones.
  if (has_kg) figure.ReadBones(UnescapeBreaks56(kg));
  return figure.ApplyPoseLine(track, expression, f1, f2, f3, f4, fit);
}

}  // namespace hlxk
