// The page's block text P ... PEnd: the writer, the key reader of the lazy
// parse, the reader that inserts block text into a page, and the page's
// material and selection forms.
#include <cmath>

#include "document/page.h"
#include "foundation/key_line_writer.h"
#include "foundation/key_table.h"
#include "foundation/text_helpers.h"
#include "platform/saturating.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Turns a page into its P ... PEnd text and back, and cuts reusable material text out of it. One
// key table, split into three parts, serves both directions: the writers emit it part by part
// around the layers' own text, and ReadKey finds a line's entry through an index shared with
// layers, groups and shapes. A page may still hold its unread text in RawText. The body writer
// sends that text back as it is, while the insertion and material methods call ParseRawText before
// they touch a layer. Several material forms first look for a figure group and fall back to loose
// shapes.
constexpr const char* kCrLf = "\r\n";
constexpr int kSkeletonKind = 2222;
constexpr int kFrameRectangleKind = 2020;

// A lone CR counts as a break too, so text ending in either character is not given a second one.
// Empty text has no break.
bool EndsWithBreak(std::string_view text) {
  return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// Trailing line breaks taken off.
std::string_view WithoutTrailingBreaks(std::string_view text) {
  while (EndsWithBreak(text)) text.remove_suffix(1);
  return text;
}

// "G" CR LF, the text, CR LF, "GEnd" CR LF.
AnsiString WrapAsGroup(std::string_view text) {
  // The text loses its own trailing breaks because the closing line brings one: "UEnd" CR LF is
  // followed directly by "GEnd", with no blank line between. Empty text would still give a group,
  // so callers whose shape text may be empty test it first.
  AnsiString out = "G\r\n";
  out += WithoutTrailingBreaks(text);
  out += "\r\nGEnd\r\n";
  return out;
}

// A group counts either through its own mark or through one live unit. Deleted units stay in the
// list and may still carry a select value, so they are passed over.
bool HasSelection(const TG& g) {
  if (g.Deleted) return false;
  if (g.G_select > 0) return true;
  for (int k = 0; k < g.UnitCount; ++k) {
    const TU& u = *g.Unit(k);
    if (!u.deleted && u.select > 0) return true;
  }
  return false;
}

// Only units are looked at. A group selected through G_select alone passes HasSelection but gives
// -1 here, so the index must be tested before use.
int FirstSelectedUnit(const TG& g) {
  for (int k = 0; k < g.UnitCount; ++k) {
    const TU& u = *g.Unit(k);
    if (!u.deleted && u.select > 0) return k;
  }
  return -1;
}

// What the page's writer is given besides the page.
struct TPageWrite {
  bool with_voice = false;
};

using Key = TStoredKey<TP, TPageWrite, const TP>;

// All five voice keys hang on the narration text: a page with a voice_name but an empty voice_txt
// writes none of them.
bool WritesVoice(const TP& p, const TPageWrite& c) { return c.with_voice && !p.voice_txt.empty(); }

// The parts of the page's keys, written by different writers.
constexpr int kSuitPart = 0;        // before the page's body
constexpr int kBackgroundPart = 1;  // the body's first lines
// WriteKeys puts the background part out first and then this one. Moving a key to another part
// changes its place in the text and which writer emits it.
constexpr int kNotesPart = 2;       // after the background

// The page block's keys in the writer's order.
constexpr Key kPageKeys[] = {
    Key::Field<&TP::suitStyle>("suitStyle", TKeyWrite::kIfSet).InPart(kSuitPart),
    Key::Field<&TP::suitStyleB>("suitStyleB", TKeyWrite::kIfSet).InPart(kSuitPart),
    Key::Field<&TP::suit_ori>("suit_ori", TKeyWrite::kIfSet).InPart(kSuitPart),
    Key::Field<&TP::BackColor>("BackColor").InPart(kBackgroundPart),
    Key::Field<&TP::Bk_File>("Bk_File", TKeyWrite::kIfSet).InPart(kBackgroundPart),
    Key::Field<&TP::Bk_str>("Bk_str", TKeyWrite::kIfSet).InPart(kBackgroundPart),
    Key::Custom("Bk_data", [](TP& p, std::string_view v) { p.Bk_data = UnescapeBreaks56(v); },
                [](const Key& k, const TP& p, const TPageWrite&, KeyLineWriter& w) {
                  // The value may hold line breaks, which would split it over several lines and
                  // make the reader take the rest for further keys. They are escaped here and
                  // restored by the reading half of this entry.
                  if (!p.Bk_data.empty()) w.Line(k.name, EscapeBreaks56(p.Bk_data));
                })
        .InPart(kBackgroundPart),
    Key::Field<&TP::Note>("Note", TKeyWrite::kIfSet).InPart(kNotesPart),
    // The narration, only for the writers that keep it.
    Key::Field<&TP::voice_txt>("voice_txt")
        .Reading([](TP& p, std::string_view v) {
          // HasVoice is derived from the text and must be set with it; an empty value clears the
          // flag again.
          p.voice_txt = AnsiString(v);
          p.HasVoice = !p.voice_txt.empty();
        })
        .If(WritesVoice)
        .InPart(kNotesPart),
    Key::Field<&TP::voice_name>("voice_name").If(WritesVoice).InPart(kNotesPart),
    Key::Field<&TP::voice_nameb>("voice_nameb").If(WritesVoice).InPart(kNotesPart),
    Key::Field<&TP::voice_speed>("voice_speed").If(WritesVoice).InPart(kNotesPart),
    Key::Field<&TP::voice_rate>("voice_rate").If(WritesVoice).InPart(kNotesPart),
    Key::Field<&TP::voice_type>("voice_type").If(WritesVoice).InPart(kNotesPart),
};

// The only group of the layer with a selection; -1 when none or several.
int OnlyGroupWithSelection(const TL& layer) {
  int found = -1;
  for (int i = 0; i < layer.GroupCount; ++i) {
    if (!HasSelection(*layer.Group(i))) continue;
    // A second hit ends the search. With selections in groups 2 and 5, found becomes 2 and group 5
    // then gives -1, so callers treat the selection as spread out and not as one figure.
    if (found >= 0) return -1;
    found = i;
  }
  return found;
}

}  // namespace

// --- Writer ----------------------------------------------------------------------------------

AnsiString TP::WriteText(bool with_voice, std::string_view extra) {
  AnsiString out;
  AppendText(out, with_voice, extra);
  return out;
}

// The suit keys stand before the body and come from the fields in every case, even when the body
// itself is unread text. PEnd must follow the body directly, which is why the body has to end in a
// line break.
void TP::AppendText(AnsiString& out, bool with_voice, std::string_view extra) {
  out += "P\r\n";
  KeyLineWriter w(out);
  Key::WriteAll(kPageKeys, *this, {with_voice}, w, kSuitPart);
  AppendBody(out, with_voice, extra);
  out += "PEnd\r\n";
}

// The body alone, without the P and PEnd lines and without the suit keys.
AnsiString TP::WriteBody(bool with_voice, std::string_view extra) {
  AnsiString out;
  AppendBody(out, with_voice, extra);
  return out;
}

void TP::AppendBody(AnsiString& out, bool with_voice, std::string_view extra) {
  // With unread text, with_voice and extra have no effect: neither the page keys nor the layers
  // are written from fields.
  if (!RawText.empty()) {
    // A page never used since it was read goes back as it came.
    out += RawText;
    // Without this break the next line written, such as PEnd, would be joined to the last line of
    // the text.
    if (!EndsWithBreak(RawText)) out += kCrLf;
    return;
  }
  out += WriteKeys(with_voice);
  // Layers follow the page's keys. ReadKey hands lines that are not page keys to the last layer,
  // so the page's own lines come first.
  for (int i = 0; i < LayerCount; ++i) Layer(i)->AppendText(out, extra);
}

// Works from the fields only and does not look at RawText; AppendBody makes that choice before it
// calls here.
AnsiString TP::WriteKeys(bool with_voice) const {
  AnsiString out = WriteBackgroundKeys();
  KeyLineWriter w(out);
  Key::WriteAll(kPageKeys, *this, {with_voice}, w, kNotesPart);
  return out;
}

AnsiString TP::WriteBackgroundKeys() const {
  AnsiString out;
  KeyLineWriter w(out);
  // The empty braces leave with_voice false, which changes nothing because no background key
  // depends on it.
  Key::WriteAll(kPageKeys, *this, {}, w, kBackgroundPart);
  return out;
}

// Both ends are included and the range is cut to the layers there are: first -3 and last 1 on a
// page of three layers gives layers 0 and 1. A reversed range gives empty text.
AnsiString TP::GetLayersText(int first, int last) {
  ParseRawText();
  AnsiString out;
  if (last < first) return out;
  for (int i = std::max(first, 0); i <= last && i < LayerCount; ++i) out += Layer(i)->WriteText({});
  return out;
}

// --- Readers -----------------------------------------------------------------------------------

namespace {

// The keys of the page, its layers, groups and shapes in one index: a line
// of the page's text is looked up once, not once per level.
const TNestedKeyIndex& PageLineKeys() {
  // Built on the first call and kept for the whole run, so later lines pay only for the lookup.
  static const TNestedKeyIndex index = [] {
    // A name's level is its list's position in this array, and ReadKey compares that number with
    // kPageLines.
    const std::vector<std::string_view> levels[] = {Key::Names(kPageKeys), TL::KeyNames(), TG::KeyNames(),
                                                    TU::KeyNames()};
    // Ties the array order to the level constants. Reordering one without the other stops the
    // build instead of sending lines to the wrong reader.
    static_assert(kPageLines == 0 && kLayerLines == 1 && kGroupLines == 2 && kShapeLines == 3);
    return TNestedKeyIndex(levels);
  }();
  return index;
}

}  // namespace

// One lookup decides where the line goes. A page key is read here; everything else, unknown keys
// included, goes to the last layer together with the hit, so the levels below need not search
// again.
void TP::ReadKey(std::string_view key, std::string_view value) {
  const TNestedKeyIndex::Hit hit = PageLineKeys().Find(key);
  if (hit.level == kPageLines) {
    // The entry number is a position in kPageKeys, since the page's names in the index were taken
    // from that same table.
    kPageKeys[static_cast<size_t>(hit.entry)].read(*this, value);
  } else if (LayerCount > 0) {
    // Lines belong to the layer opened last. Before the first layer exists, a line that is not a
    // page key is dropped.
    Layer(LayerCount - 1)->ReadFoundKey(hit, key, value);
  }
}

// Reads text line by line and adds it to the page's end. The first L block joins the layers
// already there; only an L after an LEnd, or on a page without layers, makes a new one. On a page
// of two layers, text with two L ... LEnd blocks puts the first block's groups into layer 1 and
// makes layer 2 for the second.
void TP::InsertText(std::string_view text, int dx, int dy, bool selected) {
  // Layers added to a page still in raw form would be lost behind its text.
  ParseRawText();
  bool end_met = false;
  bool in_group = false;
  TL* new_layer = nullptr;  // the layer the current L block made, if any
  block_lines::ForEachLine(text, [&](std::string_view line) {
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    if (EqualsNoCase(key, "L")) {
      if (end_met || LayerCount < 1) {
        AddLayer();
        new_layer = Current();
      } else {
        // The existing layer takes the block, and a page without a current layer gets its last
        // one.
        if (CurrentLayer == -1) CurrentLayer = LayerCount - 1;
        // Left null so that the block's name and switches are not read as the own keys of a layer
        // that was there before.
        new_layer = nullptr;
      }
      // A group left open by the previous block must not claim this block's layer keys.
      in_group = false;
    } else if (EqualsNoCase(key, "LEnd")) {
      // Stays set for the rest of the text, so each later L opens a layer of its own.
      end_met = true;
      new_layer = nullptr;
    } else if (EqualsNoCase(key, "PaintOrder")) {
      // Goes to the current layer, not the last one, and is ignored when there is none.
      if (TL* layer = Current()) layer->ReadPaintOrder(value);
    } else if (EqualsNoCase(key, "BackColor")) {
      BackColor = TextToInt(value);
    } else if (EqualsNoCase(key, "Bk_File")) {
      Bk_File = AnsiString(value);
    } else if (EqualsNoCase(key, "Bk_str")) {
      Bk_str = AnsiString(value);
    } else if (EqualsNoCase(key, "Bk_data")) {
      Bk_data = AnsiString(value);
    } else if (EqualsNoCase(key, "G")) {
      AppendGroupToLastLayer(selected);
      in_group = true;
    } else if (EqualsNoCase(key, "GEnd")) {
      in_group = false;
    } else if (EqualsNoCase(key, "U")) {
      AddShapeToLastLayer();
    } else if (EqualsNoCase(key, "EndU")) {
      // skipped
    } else if (!key.empty()) {
      // The in_group test matters for names that layers and groups share: inside G ... GEnd such a
      // line is the group's.
      if (new_layer != nullptr && !in_group && TL::IsLayerKey(key)) {
        // A layer's own keys stay with the layer its block made, so that a
        // layer keeps its name and switches through every rebuild.
        new_layer->ReadKey(key, value);
      } else {
        ReadInsertedKey(key, value, dx, dy, selected);
      }
    }
  });
}

void TP::InsertGroupShapes(TG& group) {
  ParseRawText();
  // Tested before anything is appended, so a deleted group or one without live units leaves the
  // page unchanged.
  if (group.Deleted || group.FirstLiveUnit() < 0) return;
  AppendGroupToLastLayer(false);
  // The new group went to the last layer, so that layer becomes current and the group is its last
  // one.
  CurrentLayer = LayerCount - 1;
  TL& layer = *Layer(CurrentLayer);
  layer.Group(layer.GroupCount - 1)->TakeShapesOf(group);
}

void TP::ReadInsertedKey(std::string_view key, std::string_view value, int dx, int dy,
                         bool selected) {
  // Without a layer there is no group to receive the line, and Layer(-1) would be asked for.
  if (LayerCount < 1) return;
  if (EqualsNoCase(key, "BackColor")) {
    BackColor = TextToInt(value);
    return;
  }
  Layer(LayerCount - 1)->ReadGroupKey(key, value, dx, dy, selected);
}

// --- Material and selection forms -------------------------------------------------------------

bool TP::DeleteFrameRects() {
  ParseRawText();
  bool any = false;
  for (int i = 0; i < LayerCount; ++i) {
    TL& layer = *Layer(i);
    // The call stands left of the || on purpose: with any first, the short circuit would skip
    // every group after the first one that dropped something.
    for (int k = 0; k < layer.GroupCount; ++k)
      any = layer.Group(k)->DropFrameUnits() || any;
  }
  return any;
}

// Gives the first figure found, in layer and then group order, or else all shapes of the page as
// one group. Asking with a suit style changes the page itself, because its frame rectangles are
// deleted first.
AnsiString TP::GetMaterialText(std::string_view suit_style, int paper_width, int paper_height) {
  ParseRawText();
  if (!suit_style.empty()) DeleteFrameRects();

  // A page with a skeleton figure gives that figure's group.
  for (int i = 0; i < LayerCount; ++i) {
    TL& layer = *Layer(i);
    for (int k = 0; k < layer.GroupCount; ++k) {
      TG& g = *layer.Group(k);
      if (g.Deleted || g.FindShape(kSkeletonKind) < 0) continue;
      AnsiString text = g.WriteKeys(false, true, layer.GroupPartList(k));
      // The figure takes along one frame rectangle from its own layer: the first one in a live
      // group, which need not be the figure's group.
      for (int f = 0; f < layer.GroupCount; ++f) {
        TG& framed = *layer.Group(f);
        if (framed.Deleted) continue;
        const int frame = framed.FindShape(kFrameRectangleKind);
        if (frame < 0) continue;
        text += framed.Unit(frame)->BlockText({});
        break;
      }
      return WrapAsGroup(text);
    }
  }

  AnsiString text;
  // A white page gets no rectangle, nor does a call without a paper size.
  if (BackColor != kWhite && paper_width > 0 && paper_height > 0) {
    // The back colour as a rectangle behind everything, at least paper-sized.
    const TRectD bounds = GetBounds();
    // Bounds read from a document may lie anywhere: held within int.
    const int b = std::min(FloorToInt(bounds.left), 0);
    const int l = std::min(FloorToInt(bounds.top), 0);
    const int c = std::max(FloorToInt(bounds.right), paper_width);
    const int d = std::max(FloorToInt(bounds.bottom), paper_height);
    text += "U=1\r\nLeft=0\r\nTop=0\r\n";
    // The two ends fit an int but their distance may not: 2000000000 less -2000000000 would
    // overflow a plain subtraction.
    AppendKeyLine(text, "Width", IntToText(SaturatingSub(c, b)));
    AppendKeyLine(text, "Height", IntToText(SaturatingSub(d, l)));
    text += "Shape=0\r\n";
    // Pen and brush share the colour, so the rectangle has no visible outline.
    AppendKeyLine(text, "PenColor", IntToText(BackColor));
    AppendKeyLine(text, "BrushColor", IntToText(BackColor));
    const AnsiString bs = IntToText(b), ls = IntToText(l), cs = IntToText(c), ds = IntToText(d);
    // The corners run left top, left bottom, right bottom, right top; the figures above give
    // "-11,0;-11,900;400,900;400,0;".
    AppendKeyLine(text, "Po", bs + "," + ls + ";" + bs + "," + ds + ";" + cs + "," + ds + ";" + cs + "," + ls + ";");
    text += "UEnd\r\n";
  }
  for (int i = 0; i < LayerCount; ++i) text += Layer(i)->WriteShapesNumbered();
  // Trimming drops the last line break, as WrapMaterial adds its own, and turns text of blanks
  // alone into empty text, which gives no group.
  return WrapMaterial(suit_style, Trim(text));
}

// The page's shapes alone, with no figure picked out and no back colour rectangle. A suit style
// deletes the frame rectangles here too.
AnsiString TP::GetPageAsMaterial(std::string_view suit_style) {
  ParseRawText();
  if (!suit_style.empty()) DeleteFrameRects();
  AnsiString shapes;
  for (int i = 0; i < LayerCount; ++i) shapes += Layer(i)->WriteShapesNumbered();
  return WrapMaterial(suit_style, Trim(shapes));
}

AnsiString TP::WrapMaterial(std::string_view suit_style, const AnsiString& body) const {
  // Suit keys alone do not make a material: without shapes the answer is empty.
  if (body.empty()) return {};
  AnsiString out = "G\r\n";
  if (!suit_style.empty()) AppendKeyLine(out, "suitStyle", suit_style);
  if (suit_ori != 0) AppendKeyLine(out, "suit_ori", IntToText(suit_ori));
  out += body;
  out += "\r\nGEnd\r\n";
  return out;
}

// Empty text means the group is neither a face nor a figure, and tells the callers to write loose
// shapes instead. With selection set, the first selected unit decides about point editing;
// otherwise the first live unit does.
AnsiString TP::SingleGroupMaterial(TL& layer, int index, bool selection) {
  TG& g = *layer.Group(index);
  if (EqualsNoCase(g.GName, "face")) return g.WriteText(true, {});
  if (g.FindShape(kSkeletonKind) < 0) return {};
  const int first = selection ? FirstSelectedUnit(g) : g.FirstLiveUnit();
  // Only this one unit is tested for the value 2. Once it has it, the other live units with 2 are
  // gathered and the rest of the figure is left out.
  if (first >= 0 && g.Unit(first)->select == 2) {
    // The pieces being point-edited, as a group of their own.
    AnsiString pieces;
    for (int k = 0; k < g.UnitCount; ++k) {
      TU& u = *g.Unit(k);
      if (!u.deleted && u.select == 2) pieces += u.BlockText({});
    }
    return WrapAsGroup(pieces);
  }
  return g.WriteText(true, layer.GroupPartList(index));
}

// Looks at the current layer only. One selected group that is a face or a figure is given as that
// group; any other selection becomes a new group of the selected shapes.
AnsiString TP::GetSelectionMaterialText() {
  ParseRawText();
  TL* layer = Current();
  if (layer == nullptr) return {};
  const int only = OnlyGroupWithSelection(*layer);
  if (only >= 0) {
    AnsiString text = SingleGroupMaterial(*layer, only, true);
    if (!text.empty()) return text;
  }
  const AnsiString shapes = layer->WriteSelectedShapesText();
  if (shapes.empty()) return {};
  return WrapAsGroup(shapes);
}

AnsiString TP::GetCurrentLayerMaterialText() {
  ParseRawText();
  TL* layer = Current();
  if (layer == nullptr) return {};
  // The first live group stands for the layer whether selected or not, so a layer that starts with
  // a figure gives that figure and not its other groups.
  const int first = layer->FirstLiveGroup();
  if (first >= 0) {
    AnsiString text = SingleGroupMaterial(*layer, first, false);
    if (!text.empty()) return text;
  }
  const AnsiString shapes = layer->WriteShapesNumbered();
  if (shapes.empty()) return {};
  return WrapAsGroup(shapes);
}

// Stricter than GetSelectionMaterialText: without exactly one selected group holding a skeleton
// the answer is empty, with no fallback to shapes. The whole figure is written even when only some
// pieces are selected.
AnsiString TP::GetSelectedFigureText() {
  ParseRawText();
  TL* layer = Current();
  if (layer == nullptr) return {};
  const int only = OnlyGroupWithSelection(*layer);
  if (only < 0) return {};
  TG& g = *layer->Group(only);
  if (g.FindShape(kSkeletonKind) < 0) return {};
  return g.WriteText(true, layer->GroupPartList(only));
}

AnsiString TP::GetCurrentLayerText() {
  ParseRawText();
  TL* layer = Current();
  return layer == nullptr ? AnsiString{} : layer->GetText();
}

AnsiString TP::GetKindSourceLines(int kind) {
  ParseRawText();
  AnsiString out;
  for (int i = 0; i < LayerCount; ++i) out += Layer(i)->WriteShapesOfKind(kind);
  return out;
}

}  // namespace hlxk
