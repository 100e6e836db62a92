// The group's block text G ... GEnd: writer, line reader and stand-alone
// readers, and the other shape texts a group gives.
//
// Block layout: "G", the U blocks of the live shapes, the group keys in a
// fixed order (each only under its condition), "GEnd"; every line ends with
// CR LF.  Group values are written as they are: none of them holds a line
// break.
#include <string>

#include "document/frame_sequence.h"
#include "document/group.h"
#include "foundation/block_lines.h"
#include "foundation/key_line_writer.h"
#include "foundation/key_table.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/cache_prefetch.h"
#include "shapes/coordinate_limit.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

constexpr int kPictureKind = 3;


// What the writer of a group's keys is given besides the group.
struct TGroupWrite {
  bool with_sc_file = false;
  TBlockWriteContext context;
};

using Key = TStoredKey<TG, TGroupWrite, const TG>;

bool HasVideo(const TG& g, const TGroupWrite&) { return !g.MP4_file.empty(); }

// The group block's keys in the writer's order (after the group's shapes).
constexpr Key kGroupKeys[] = {
    Key::Field<&TG::GName>("GName", TKeyWrite::kIfSet),
    Key::Field<&TG::G_select>("G_select").If([](const TG& g, const TGroupWrite& c) {
      return c.context.tutorial_edit && g.G_select > 0;
    }),
    Key::Field<&TG::long_live>("long_live"),
    Key::Field<&TG::SC_File>("SC_File", TKeyWrite::kIfSet).If([](const TG&, const TGroupWrite& c) {
      return c.with_sc_file;
    }),
    Key::Field<&TG::cartoon>("cartoon"),
    Key::Field<&TG::G_Hide>("G_Hide", TKeyWrite::kIfSet),
    Key::Field<&TG::size_mouth_open>("size_mouth_open", TKeyWrite::kIfSet),
    Key::Field<&TG::size_mouth_width>("size_mouth_width", TKeyWrite::kIfSet),
    Key::Field<&TG::size_eye_open>("size_eye_open", TKeyWrite::kIfSet),
    Key::Field<&TG::size_brow>("size_brow", TKeyWrite::kIfSet),
    Key::Field<&TG::size_nose_height>("size_nose_height", TKeyWrite::kIfSet),
    Key::Field<&TG::size_nose_width>("size_nose_width", TKeyWrite::kIfSet),
    Key::Field<&TG::size_tooth>("size_tooth", TKeyWrite::kIfSet),
    Key::Field<&TG::size_smile>("size_smile", TKeyWrite::kIfSet),
    Key::Field<&TG::size_pain>("size_pain", TKeyWrite::kIfSet),
    Key::Field<&TG::size_eyelash>("size_eyelash", TKeyWrite::kIfSet),
    Key::Field<&TG::size_eyecenter>("size_eyecenter", TKeyWrite::kIfSet),
    Key::Field<&TG::size_eyetears>("size_eyetears", TKeyWrite::kIfSet),
    Key::Field<&TG::size_eyedltx>("size_eyedltx", TKeyWrite::kIfSet),
    Key::Field<&TG::size_eyedltxb>("size_eyedltxb", TKeyWrite::kIfSet),
    Key::Field<&TG::size_jaw_width>("size_jaw_width", TKeyWrite::kIfSet),
    Key::Field<&TG::size_jaw_height>("size_jaw_height", TKeyWrite::kIfSet),
    // Written as a real, read as a whole number.
    Key::Field<&TG::G_Angle_BF>("G_Angle_BF", TKeyWrite::kIfSet).Reading([](TG& g, std::string_view v) {
      g.G_Angle_BF = TextToInt(v);
    }),
    Key::ReadOnly("G_Angle", [](TG& g, std::string_view v) { g.G_Angle_BF = TextToInt(v); }),
    Key::Field<&TG::G_Ang>("G_Ang", TKeyWrite::kIfSet),
    Key::Field<&TG::id>("id", TKeyWrite::kIfSet),
    Key::Field<&TG::shape_mode>("shape_mode", TKeyWrite::kIfSet),
    // A picture or a frame sequence, each with the box it fills.
    Key::Custom("graph_file",
                [](TG& g, std::string_view v) {
                  // The picture object is made at the first such line and reused by a later one.
                  // It must exist before the file name is handed to SetPictureOrColour.
                  g.graph_file.assign(v);
                  if (!g.Picture) g.Picture = std::make_unique<TPngImage>();
                  g.SetPictureOrColour(g.graph_file);
                },
                [](const Key& k, const TG& g, const TGroupWrite&, KeyLineWriter& w) {
                  if (g.graph_file.empty()) return;
                  w.Line(k.name, g.graph_file);
                  // The rectangle is written under a shared prefix and comes back through the four
                  // read-only graph_rect_ keys below. A frame sequence uses the same rectangle and
                  // the same keys.
                  w.Rect("graph_rect_", g.graph_rect);
                }),
    Key::Custom("gsc_file",
                [](TG& g, std::string_view v) {
                  // Works like graph_file: the sequence object is created if there is none yet,
                  // then opened with the name just stored.
                  g.gsc_file.assign(v);
                  if (!g.FrameSequence) g.FrameSequence = std::make_unique<Tgsc>();
                  g.FrameSequence->Open(g.gsc_file);
                },
                [](const Key& k, const TG& g, const TGroupWrite&, KeyLineWriter& w) {
                  if (g.gsc_file.empty()) return;
                  w.Line(k.name, g.gsc_file);
                  w.Rect("graph_rect_", g.graph_rect);
                }),
    Key::ReadOnly("graph_rect_left", [](TG& g, std::string_view v) { g.graph_rect.left = ClampCoordinate(TextToReal(v)); }),
    Key::ReadOnly("graph_rect_top", [](TG& g, std::string_view v) { g.graph_rect.top = ClampCoordinate(TextToReal(v)); }),
    Key::ReadOnly("graph_rect_right", [](TG& g, std::string_view v) { g.graph_rect.right = ClampCoordinate(TextToReal(v)); }),
    Key::ReadOnly("graph_rect_bottom", [](TG& g, std::string_view v) { g.graph_rect.bottom = ClampCoordinate(TextToReal(v)); }),
    // A video and how it plays.  The real boxed state is kept: a video that
    // plays must play again when read.  The load line, read last, reopens it.
    Key::Field<&TG::MP4_file>("MP4_file", TKeyWrite::kIfSet),
    Key::Custom("MP4_rect_left", [](TG& g, std::string_view v) { g.MP4_rect.left = ClampCoordinate(TextToReal(v)); },
                [](const Key& k, const TG& g, const TGroupWrite&, KeyLineWriter& w) { w.Real(k.name, g.MP4_rect.left); })
        .If(HasVideo),
    Key::Custom("MP4_rect_top", [](TG& g, std::string_view v) { g.MP4_rect.top = ClampCoordinate(TextToReal(v)); },
                [](const Key& k, const TG& g, const TGroupWrite&, KeyLineWriter& w) { w.Real(k.name, g.MP4_rect.top); })
        .If(HasVideo),
    Key::Custom("MP4_rect_right", [](TG& g, std::string_view v) { g.MP4_rect.right = ClampCoordinate(TextToReal(v)); },
                [](const Key& k, const TG& g, const TGroupWrite&, KeyLineWriter& w) { w.Real(k.name, g.MP4_rect.right); })
        .If(HasVideo),
    Key::Custom("MP4_rect_bottom", [](TG& g, std::string_view v) { g.MP4_rect.bottom = ClampCoordinate(TextToReal(v)); },
                [](const Key& k, const TG& g, const TGroupWrite&, KeyLineWriter& w) {
                  w.Real(k.name, g.MP4_rect.bottom);
                })
        .If(HasVideo),
    Key::Field<&TG::bl_MP4_box>("bl_MP4_box").If(HasVideo),
    Key::Field<&TG::MP4_play_mode>("MP4_play_mode").If(HasVideo),
    Key::Field<&TG::MP4_play_bg>("MP4_play_bg").If(HasVideo),
    Key::Field<&TG::MP4_play_Time>("MP4_play_Time").If(HasVideo),
    Key::Custom("MP4_file_load",
                [](TG& g, std::string_view) {
                  // Reopening uses the file, play mode, background and time already stored in the
                  // group, so this key has to stay after those four in the table. The value on the
                  // line is ignored; the writer puts a plain "1".
                  g.ReopenVideo(g.MP4_file, g.MP4_play_mode, IntToText(g.MP4_play_bg), IntToText(g.MP4_play_Time));
                },
                [](const Key& k, const TG&, const TGroupWrite&, KeyLineWriter& w) { w.Line(k.name, "1"); })
        .If(HasVideo),
    Key::Field<&TG::run_run_idx>("run_run_idx").If(HasVideo),
    Key::Field<&TG::Order>("Order", TKeyWrite::kIfSet),
    Key::Field<&TG::Style>("Style", TKeyWrite::kIfSet),
    Key::Field<&TG::mode_style>("mode_style", TKeyWrite::kIfSet),
    Key::Field<&TG::mode_ori>("mode_ori", TKeyWrite::kIfSet),
    Key::Field<&TG::mode_speed>("mode_speed", TKeyWrite::kIfSet),
    Key::Field<&TG::mode_continue>("mode_continue", TKeyWrite::kIfSet),
    Key::Field<&TG::G_Value>("G_Value", TKeyWrite::kIfSet),
    Key::Field<&TG::act_name>("act_name", TKeyWrite::kIfSet),
    // Written and read back, so that a stored motion resumes where it was.
    Key::Field<&TG::trk_dx>("trk_dx", TKeyWrite::kIfSet),
    Key::Field<&TG::mode_idx>("mode_idx", TKeyWrite::kIfSet),
    Key::Field<&TG::mode_old_ang>("mode_old_ang", TKeyWrite::kIfSet),
    Key::Custom("Locate_Po", [](TG& g, std::string_view v) { g.ParseLocatePoints(v); },
                [](const Key& k, const TG& g, const TGroupWrite&, KeyLineWriter& w) {
                  // Written just when the points are set, so a group without them gets no line and
                  // the reader leaves its points alone.
                  if (g.HasLocatePoints()) w.Line(k.name, g.LocatePointsText());
                }),
    // Read only: design lines, touch events and the rest of the acts.
    Key::ReadOnly("design", [](TG& g, std::string_view v) { g.DesignLines.Add(AnsiString(v)); }),
    Key::Field<&TG::touch_deep>("touch_deep", TKeyWrite::kNever),
    Key::Field<&TG::touch_event>("touch_event", TKeyWrite::kNever),
    Key::Field<&TG::touch_event_mode>("touch_event_mode", TKeyWrite::kNever),
    Key::Field<&TG::touch_event_speed>("touch_event_speed", TKeyWrite::kNever),
    Key::Field<&TG::touch_event_sc>("touch_event_sc", TKeyWrite::kNever),
    Key::Field<&TG::touch_sc>("touch_sc", TKeyWrite::kNever),
    Key::Field<&TG::bl_touch>("bl_touch", TKeyWrite::kNever),
    Key::Field<&TG::bl_touch_person>("bl_touch_person", TKeyWrite::kNever),
    Key::Field<&TG::act_value>("act_value", TKeyWrite::kNever),
    Key::Field<&TG::mode_style_b>("mode_style_b", TKeyWrite::kNever),
};

// Splits a line at its first "=".
void SplitLine(std::string_view line, std::string_view& key, std::string_view& value) {
  // Later equals signs stay in the value: "act_name=a=b" gives the key "act_name" and the value
  // "a=b". A line without one, such as "GEnd", becomes a key with an empty value, which is how
  // LoadBlock recognises the frame lines.
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) {
    key = line;
    value = {};
  } else {
    key = line.substr(0, eq);
    value = line.substr(eq + 1);
  }
}

}  // namespace

// --- Writer --------------------------------------------------------------------------

AnsiString TG::WriteText(bool with_sc_file, std::string_view joint_list,
                         const TBlockWriteContext& context) {
  AnsiString out;
  AppendText(out, with_sc_file, joint_list, context);
  return out;
}

// Appends to out and leaves earlier text in place, so several groups can be written into one
// string. A deleted group, or one without a live shape, adds nothing, not even the frame lines.
void TG::AppendText(AnsiString& out, bool with_sc_file, std::string_view joint_list,
                    const TBlockWriteContext& context) {
  if (Deleted || FirstLiveUnit() < 0) return;
  out += "G\r\n";
  AppendKeys(out, false, with_sc_file, joint_list, context);
  out += "GEnd\r\n";
}

// Gives the same lines as WriteText but without the "G" and "GEnd" round them, and lets the caller
// choose grey, which AppendText fixes at false.
AnsiString TG::WriteKeys(bool grey, bool with_sc_file, std::string_view joint_list,
                         const TBlockWriteContext& context) {
  AnsiString out;
  AppendKeys(out, grey, with_sc_file, joint_list, context);
  return out;
}

void TG::AppendKeys(AnsiString& out, bool grey, bool with_sc_file, std::string_view joint_list,
                    const TBlockWriteContext& context) {
  if (Deleted || FirstLiveUnit() < 0) return;
  // The writer reads most of a shape and its outline, seldom in the cache
  // by now: the shape two ahead and the outline of the next are fetched
  // while this one is written.
  for (int i = 0; i < UnitCount && i < 2; ++i) PrefetchObject(Unit(i));
  // Shapes are written in index order and deleted ones are left out, so after reading the block
  // back the indexes can differ from those here. The prefetches only affect speed and can be
  // changed without changing the text.
  for (int i = 0; i < UnitCount; ++i) {
    if (i + 2 < UnitCount) PrefetchObject(Unit(i + 2));
    if (i + 1 < UnitCount) Unit(i + 1)->PrefetchWrittenParts();
    TU* u = Unit(i);
    if (!u->deleted) u->AppendBlockFiltered(out, joint_list, grey, context);
  }
  // The group keys must follow the shapes: ReadKey drops everything that arrives while the group
  // has no shape.
  KeyLineWriter w(out);
  Key::WriteAllUnrolled<kGroupKeys>(*this, {with_sc_file, context}, w);
}

// --- Reader ----------------------------------------------------------------------------

void TG::ReadKey(std::string_view key, std::string_view value, int dx, int dy, bool select) {
  // A group key before the first shape of a block is lost.
  if (UnitCount == 0) return;
  // Shape keys belong to the shape added last, so a "U" line must have called AddUnit before the
  // keys of that shape arrive. The offsets are set first so that they are in place when the shape
  // reads its value.
  TU* last = Unit(UnitCount - 1);
  last->SetReadOffsets(dx, dy);
  // A lone shape is selected by itself. From the second shape on, the shape selection is dropped
  // and the group is selected as a whole. This runs again for each key line, so the final state
  // follows from the number of shapes read.
  if (select) {
    last->select = 1;
    if (UnitCount > 1) {
      Deselect();
      G_select = 1;
    }
  }
  // The group's table is asked first, so a name listed there never reaches the shape. A new group
  // key with the name of a shape key would therefore take that key away from the shapes.
  const Key* k = Key::Find(kGroupKeys, key);
  if (k == nullptr) {
    last->ReadKey(key, value);
    return;
  }
  if (k->read != nullptr) k->read(*this, value);
}

// Reads one key without shifting coordinates or touching the selection; with no shape in the group
// the line is dropped.
void TG::ReadKeyIfAny(std::string_view key, std::string_view value) {
  if (UnitCount > 0) ReadKey(key, value, 0, 0, false);
}

// The counterpart of ReadKey for a caller that has already looked the name up. It follows the same
// rules with zero offsets and no selection, but saves the search in the table.
void TG::ReadFoundKey(TNestedKeyIndex::Hit hit, std::string_view key, std::string_view value) {
  if (UnitCount == 0) return;
  TU* last = Unit(UnitCount - 1);
  last->SetReadOffsets(0, 0);
  if (hit.level == kGroupLines) {
    // The hit's entry is used directly as an index into kGroupKeys without a range check, so the
    // index that produced it must number the keys in the order of this table.
    if (const Key& k = kGroupKeys[static_cast<size_t>(hit.entry)]; k.read != nullptr) k.read(*this, value);
    return;
  }
  // A hit on neither level is passed as entry -1 together with the key and value, so the shape
  // still gets to see the line.
  last->ReadKeyEntry(hit.level == kShapeLines ? hit.entry : -1, key, value);
}

std::vector<std::string_view> TG::KeyNames() { return Key::Names(kGroupKeys); }

// Moves the shapes instead of copying them through text. The source ends with no shapes and no
// current unit; its deleted shapes are not taken over and are destroyed with its list.
void TG::TakeShapesOf(TG& source) {
  // The source's live shapes in order, as a block read without selection
  // gets them; then the source's group keys as its block would carry them.
  for (int i = 0; i < source.UnitCount; ++i) {
    std::unique_ptr<TU>& u = source.Units[static_cast<size_t>(i)];
    if (!u || u->deleted) continue;
    u->select = 0;
    // Units can be longer than UnitCount. A slot beyond the count is filled before the list grows,
    // so that the new shape always lands at index UnitCount.
    if (static_cast<size_t>(UnitCount) < Units.size()) Units[static_cast<size_t>(UnitCount)] = std::move(u);
    else Units.push_back(std::move(u));
    ++UnitCount;
  }
  source.Units.clear();
  source.UnitCount = 0;
  source.CurrentUnit = -1;
  // The group keys are skipped when this group has no shape, which matches ReadKey, where they
  // would be lost as well.
  if (UnitCount == 0) return;
  AnsiString keys;
  KeyLineWriter w(keys);
  // The table is written directly because WriteKeys answers nothing for a group without live
  // shapes, and the source has just lost its own. SC_File is included. Keys that are never
  // written, such as the touch keys, do not come across.
  Key::WriteAll(kGroupKeys, source, {true, {}}, w);
  block_lines::ForEachLine(keys, [this](std::string_view line) {
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    // Each line goes through the same readers as a stored block, so side effects happen too: a
    // picture is loaded, a frame sequence opened and a video reopened in this group.
    if (const Key* k = Key::Find(kGroupKeys, key); k != nullptr && k->read != nullptr) k->read(*this, value);
  });
}

namespace {

// The stand-alone reader of LoadText and LoadFirstBlock.
void LoadBlock(TG& g, std::string_view text, int dx, int dy, bool select, bool clear_first,
               bool first_block_only) {
  const TStringList lines(text);
  // A text of at most one line is refused before the group is cleared, so an empty text leaves the
  // old content untouched even with clear_first.
  if (lines.Count() <= 1) return;
  if (clear_first) g.Clear();
  std::string_view key, value;
  for (const AnsiString& line : lines) {
    SplitLine(line, key, value);
    // The end line stops the reading only when one block is wanted. Otherwise reading goes on and
    // the shapes of all following blocks gather in this one group.
    if (EqualsNoCase(key, "GEnd")) {
      if (first_block_only) return;
      continue;
    }
    if (EqualsNoCase(key, "G") || EqualsNoCase(key, "EndU")) continue;
    // These three keys are taken here and not through ReadKey, so they also count when they stand
    // before the first "U" line of a block.
    if (EqualsNoCase(key, "suitStyle")) {
      g.suitStyle.assign(value);
    } else if (EqualsNoCase(key, "SC_File")) {
      g.SC_File.assign(value);
    } else if (EqualsNoCase(key, "cartoon")) {
      g.cartoon = IsTrueText(value);
    } else if (EqualsNoCase(key, "U")) {
      // Adds the shape that the following key lines fill. "EndU" needs no action, since the next
      // "U" simply makes another shape the last one.
      g.AddUnit();
    } else {
      g.ReadKey(key, value, dx, dy, select);
    }
  }
}

}  // namespace

// Reads every block of the text: "G, U, GEnd, G, U, GEnd" adds two shapes to this group.
void TG::LoadText(std::string_view text, int dx, int dy, bool select, bool clear_first) {
  LoadBlock(*this, text, dx, dy, select, clear_first, false);
}

// Stops at the first "GEnd", so the same text of two blocks adds one shape. Anything after that
// line is not looked at.
void TG::LoadFirstBlock(std::string_view text, int dx, int dy, bool select, bool clear_first) {
  LoadBlock(*this, text, dx, dy, select, clear_first, true);
}

// --- Other shape texts ----------------------------------------------------------------

AnsiString TG::UnitsText(std::string_view joint_list) {
  if (Deleted) return {};
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i)
    if (!Unit(i)->deleted) out += Unit(i)->BlockText(joint_list);
  return out;
}

// Picks the shapes by their Group number, not by group_no, which is a separate text that
// WriteUnitsGrouped sets.
AnsiString TG::GroupNumberText(int number, std::string_view joint_list) {
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (!u->deleted && u->Group == number) out += u->BlockText(joint_list);
  }
  return out;
}

// Pictures are left out even when selected. With G_select at 1 each other live shape is taken,
// whatever its own select says; otherwise only shapes with select above 0 are.
AnsiString TG::SelectedUnitsText(std::string_view joint_list) {
  if (Deleted) return {};
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted || u->Shape == kPictureKind) continue;
    if (G_select == 1 || u->select > 0) out += u->BlockText(joint_list);
  }
  return out;
}

// Besides giving the text, this changes the shapes: group_no is set on each live one, pictures
// included, though pictures add no text.
AnsiString TG::WriteUnitsGrouped(std::string_view joint_list) {
  if (Deleted) return {};
  // Two or more shapes share the current GroupCounter as their number; a lone shape gets an empty
  // one, which also wipes an earlier number. The counter is read but not advanced here.
  const AnsiString number = UnitCount >= 2 ? IntToText(GroupCounter) : AnsiString();
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted) continue;
    u->group_no = number;
    if (u->Shape != kPictureKind) out += u->WriteBlock(0, 0, joint_list, false);
  }
  return out;
}

// Puts each shape in a block of its own, without any group keys: three shapes give three blocks,
// which can be read back one by one with LoadFirstBlock.
AnsiString TG::UnitsAsGroupsText() {
  if (Deleted) return {};
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) {
    out += "G\r\n";
    out += Unit(i)->BlockText({});
    out += "GEnd\r\n";
  }
  return out;
}

// Joins what each shape answers for the given kind, in index order and with nothing put between
// the pieces.
AnsiString TG::KindSourceLines(int kind) {
  if (Deleted) return {};
  AnsiString out;
  for (int i = 0; i < UnitCount; ++i) out += Unit(i)->SourceLine(kind);
  return out;
}

}  // namespace hlxk
