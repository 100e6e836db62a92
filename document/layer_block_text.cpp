// The layer's block text L ... LEnd: the writer, the key reader, the
// paint-order list's text, and the other texts of the layer's groups and
// shapes.
#include "document/layer.h"
#include "foundation/key_line_writer.h"
#include "foundation/key_table.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/cache_prefetch.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

constexpr int kSkeletonKind = 2222;

bool HoldsFigure(const TG& g) { return g.FindShape(kSkeletonKind) >= 0; }

// Empty on purpose: the key table's custom writers take a context argument, and the layer's own
// keys need nothing beyond the layer itself.
struct TLayerWrite {};

using Key = TStoredKey<TL, TLayerWrite, const TL>;

// The layer block's keys in the writer's order (before the layer's groups).
constexpr Key kLayerKeys[] = {
    Key::Field<&TL::LName>("LName", TKeyWrite::kIfSet).Reading([](TL& l, std::string_view v) {
      l.LName = Trim(v);
    }),
    Key::Field<&TL::bl_as_bk>("bl_as_bk", TKeyWrite::kIfSet),
    Key::Field<&TL::bl_backbmp>("bl_backbmp", TKeyWrite::kIfSet),
    Key::Field<&TL::bl_hide>("bl_hide", TKeyWrite::kIfSet),
    Key::Field<&TL::Loop_Move_Bg>("Loop_Move_Bg").If([](const TL& l, const TLayerWrite&) {
      // Zero counts as a set value and is written; a negative one leaves the line out of the
      // block.
      return l.Loop_Move_Bg >= 0;
    }),
    Key::Custom("PaintOrder", [](TL& l, std::string_view v) { l.ReadPaintOrder(v); },
                [](const Key& k, const TL& l, const TLayerWrite&, KeyLineWriter& w) {
                  if (!l.PaintOrder.empty()) w.Line(k.name, l.WritePaintOrder());
                }),
};

}  // namespace

bool TL::IsLayerKey(std::string_view key) { return Key::Find(kLayerKeys, key) != nullptr; }

// --- Writer ------------------------------------------------------------------------------

AnsiString TL::WriteText(std::string_view extra, const TBlockWriteContext& context) {
  AnsiString out;
  AppendText(out, extra, context);
  return out;
}

// Appends straight into the caller's text, so nested blocks build up in one string. The layer's
// keys come first, then the live groups in index order, then the extra text just before LEnd. The
// loop index is also what GroupPartList takes, so deleted groups are skipped without renumbering
// the rest.
void TL::AppendText(AnsiString& out, std::string_view extra, const TBlockWriteContext& context) {
  out += "L\r\n";
  KeyLineWriter w(out);
  Key::WriteAll(kLayerKeys, *this, {}, w);
  for (int i = 0; i < GroupCount; ++i) {
    // The next group is fetched while this one is written (its shapes are
    // fetched by its own writer).
    if (i + 1 < GroupCount) PrefetchObject(Group(i + 1));
    TG& g = *Group(i);
    if (!g.Deleted) g.AppendText(out, true, GroupPartList(i), context);
  }
  out += extra;
  out += "LEnd\r\n";
}

// Entries (3, 0) and (5, 2) give "3,0;5,2;". The closing semicolon of the last entry matters,
// because ReadPaintOrder sizes its list by counting semicolons.
AnsiString TL::WritePaintOrder() const {
  AnsiString out;
  for (const TPaintOrderEntry& e : PaintOrder) {
    out += IntToText(e.order);
    out += ',';
    out += IntToText(e.part);
    out += ';';
  }
  return out;
}

// Matches entries by the group's Order value, not by its index. With the paint order
// "3,0;5,1;3,2;" a group whose Order is 3 gets "0,2,", in paint order and with a trailing comma. A
// group that no entry names gets an empty text.
AnsiString TL::GroupPartList(int index) const {
  const TG* g = Group(index);
  if (g == nullptr) return {};
  AnsiString out;
  for (const TPaintOrderEntry& e : PaintOrder) {
    if (e.order != g->Order) continue;
    out += IntToText(e.part);
    out += ',';
  }
  return out;
}

// --- Reader ------------------------------------------------------------------------------

void TL::ReadKey(std::string_view key, std::string_view value) {
  // The layer's table is asked first, so a name listed there never reaches a group, even after
  // groups have been added.
  if (const Key* k = Key::Find(kLayerKeys, key)) {
    k->read(*this, value);
  } else if (GroupCount > 0) {
    // Everything else belongs to the last group and, through it, to its last
    // shape; before the first shape of a layer it has nowhere to go.
    Group(GroupCount - 1)->ReadKeyIfAny(key, value);
  }
}

void TL::ReadFoundKey(TNestedKeyIndex::Hit hit, std::string_view key, std::string_view value) {
  // At this level hit.entry is a position in kLayerKeys, so the index that produced the hit has to
  // number the keys in the same order as this table.
  if (hit.level == kLayerLines) {
    kLayerKeys[static_cast<size_t>(hit.entry)].read(*this, value);
  } else if (GroupCount > 0) {
    Group(GroupCount - 1)->ReadFoundKey(hit, key, value);
  }
}

std::vector<std::string_view> TL::KeyNames() { return Key::Names(kLayerKeys); }

void TL::ReadGroupKey(std::string_view key, std::string_view value, int dx, int dy, bool select) {
  // With no group in the layer yet, the line is dropped silently.
  if (GroupCount < 1) return;
  Group(GroupCount - 1)->ReadKey(key, value, dx, dy, select);
}

void TL::ReadPaintOrder(std::string_view text) {
  const int n = CountCharIn(';', text);
  // The old list is always replaced: a text without a semicolon leaves it empty. An unfinished
  // tail is not counted, so "3,0;5,2" yields the single entry (3, 0).
  PaintOrder.assign(static_cast<size_t>(n > 0 ? n : 0), TPaintOrderEntry{});
  if (n <= 0) return;
  AnsiString acc;
  size_t current = 0;
  for (char c : text) {
    if (c == ',') {
      PaintOrder[current].order = TextToInt(acc);
      acc.clear();
    } else if (c == ';') {
      PaintOrder[current].part = TextToInt(acc);
      acc.clear();
      // Stopping at the last counted entry keeps current inside the list. In "3,0;5,2" the comma
      // after the 5 would otherwise write to PaintOrder[1], one past the end.
      if (++current == PaintOrder.size()) break;
    } else {
      acc += c;
    }
  }
}

// --- Other texts ----------------------------------------------------------------------------

AnsiString TL::WriteGroupsText() {
  AnsiString out;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!g.Deleted) out += g.WriteText(true, GroupPartList(i));
  }
  // The paint order follows the groups here, while AppendText writes it ahead of them; ReadKey
  // finds it by name in either place.
  if (!PaintOrder.empty()) AppendKeyLine(out, "PaintOrder", WritePaintOrder());
  return out;
}

AnsiString TL::WriteSelectedShapesText() {
  AnsiString out;
  for (int i = 0; i < GroupCount; ++i) out += Group(i)->SelectedUnitsText({});
  return out;
}

AnsiString TL::WriteShapesNumbered() {
  AnsiString out;
  if (PaintOrder.empty()) {
    // Shapes of one group share the group's number.
    GroupCounter = 1;
    for (int i = 0; i < GroupCount; ++i) {
      TG& g = *Group(i);
      if (!g.Deleted) out += g.WriteUnitsGrouped({});
      // The counter moves on for deleted groups too, so it always equals the index plus one: with
      // group 1 deleted, groups 0 and 2 are written at 1 and 3.
      ++GroupCounter;
    }
    return out;
  }
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    // PaintedFlag is kept in the group between calls, so each one is cleared before the paint
    // order is walked; a flag left from an earlier call would drop a figure from the text.
    g.PaintedFlag = false;
    for (int k = 0; k < g.UnitCount; ++k) {
      TU& u = *g.Unit(k);
      if (!u.deleted && u.Shape == kSkeletonKind) u.ClearPartPolygonCaches();
    }
  }
  for (const TPaintOrderEntry& e : PaintOrder) {
    TG* g = Group(FindGroupByOrder(e.order));
    if (g == nullptr) continue;
    if (!HoldsFigure(*g)) {
      out += g->UnitsText({});
    } else if (!g->PaintedFlag) {
      // A figure goes whole at its first part; its bones keep their
      // parts, so nothing is lost when the text is read again.
      out += g->UnitsText({});
    }
    g->PaintedFlag = true;
  }
  // Live groups that no paint-order entry reached come last, in index order, so an incomplete list
  // does not lose them.
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!g.PaintedFlag && !g.Deleted) out += g.UnitsText({});
  }
  return out;
}

AnsiString TL::WriteSelectionText() {
  AnsiString out;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    // The part list has to be taken before Order is zeroed, since GroupPartList finds the entries
    // by that number. Order is 0 only while the group writes itself and is then put back, so the
    // layer is unchanged afterwards.
    const AnsiString parts = GroupPartList(i);
    const int order = g.Order;
    g.Order = 0;
    out += g.WriteSelectionText(parts);
    g.Order = order;
  }
  return out;
}

AnsiString TL::WriteUnselectedText() {
  AnsiString out;
  // Deleted groups are not filtered here, unlike in AppendText; whatever each group returns is
  // appended.
  for (int i = 0; i < GroupCount; ++i) out += Group(i)->WriteUnselectedBlock({});
  return out;
}

AnsiString TL::WriteShadowText() {
  AnsiString out;
  for (int i = 0; i < GroupCount; ++i) out += Group(i)->WriteShadowText();
  return out;
}

AnsiString TL::WriteShapesOfKind(int kind) {
  AnsiString out;
  for (int i = 0; i < GroupCount; ++i) out += Group(i)->KindSourceLines(kind);
  return out;
}

}  // namespace hlxk
