// A library material or a material file fitted into a box of the paper and
// placed again; the element queries and name-addressed actions of the text
// languages; the marks the block language leaves on what a statement placed.
#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString NothingRememberedText() { return "没有用函数xk_load或xk_load_sys载入素材"_gbk; }

// "函数<operation>参数<name>不存在": a name that matches no element.
AnsiString NoSuchNameText(std::string_view operation, std::string_view name) {
  return "函数"_gbk + AnsiString(operation) + "参数"_gbk + AnsiString(name) + "不存在"_gbk;
}

// The comparison is strict, so an element of zero width or height still counts as found; only
// inverted bounds mean that no element matched.
bool IsEmptyUnion(const TRectD& r) { return r.right < r.left || r.bottom < r.top; }

TPointD CentreOf(const TRectD& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

// --- Boxed placement ------------------------------------------------------------------

bool TXK::FitSelectionIntoBox(int x1, int y1, int x2, int y2) {
  // Needs a page with a current layer, which the callers establish through HasCurrentLayer. The
  // group boxes are refreshed first because the bounds are read from them.
  TL& layer = *Page->Current();
  layer.UpdateGroupBoxes(false);
  TRectD b = layer.GetSelectionBounds();
  const double w = b.right - b.left, h = b.bottom - b.top;
  // Guards the divisions below. The material is already on the page by then and stays there,
  // unscaled, when false is returned.
  if (w <= 0 || h <= 0) return false;
  // The smaller ratio keeps the proportions and lets both sides fit: 200 by 100 in a box of 100 by
  // 100 gives min(0.5, 1), so the result is 100 by 50.
  layer.ZoomSelected(std::min((x2 - x1) / w, (y2 - y1) / h));
  // Zooming changed the bounds, so they have to be read again before the centre is taken.
  b = layer.GetSelectionBounds();
  const TPointD c = CentreOf(b);
  // Target and centre are both whole numbers, which makes the shift whole too. A box from 10 to 21
  // has its target at 15, and a selection centred at 12.5 moves by 3.
  const int tx = x1 + (x2 - x1) / 2, ty = y1 + (y2 - y1) / 2;
  layer.MoveSelectedWithin(PaperWidth, PaperHeight, tx - std::floor(c.x), ty - std::floor(c.y));
  run_.NeedsRedraw = true;
  return true;
}

// Places whatever the LastMaterial fields hold, so a loader fills them before calling. The old
// selection is cleared because FitSelectionIntoBox then measures and moves everything selected.
void TXK::PlaceRememberedMaterial() {
  Page->DeselectAll();
  TL& layer = *Page->Current();
  layer.AddMaterial(LastMaterialName, LastMaterialKey, LastMaterialText, 0, 0, true, false);
  layer.UpdateGroupBoxes(false);
  run_.NeedsRedraw = true;
}

// Arguments are the box x1, y1, x2, y2, the material and an optional group number. The value
// returned is the element's name in quotes.
TmyFun TXK::xk_load_to(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  const AnsiString material = a.Text(4);
  const AnsiString name = a.Count() > 5 ? material + "_" + IntToText(a.Int(5)) : material;
  // Groups count from 0, so 2 picks the third block and puts _2 after the name; a negative number
  // picks the first block.
  const int n = a.Count() > 5 ? std::max(0, a.Int(5)) : 0;
  const AnsiString text = GetMaterialText(material);
  TStringList blocks;
  SplitMaterialGroups(text, blocks);
  // Tested before the LastMaterial fields are written, so after this error xk_put still places the
  // earlier material.
  if (text.empty() || n >= blocks.Count()) return {{}, "函数xk_load_to中素材不存在"_gbk};
  LastMaterialText = blocks[n];
  LastMaterialName = name;
  // Library material has no file behind it. A path left by xk_load_file_to would otherwise be
  // handed to AddMaterial with the new text.
  LastMaterialKey.clear();
  PlaceRememberedMaterial();
  if (!FitSelectionIntoBox(a.Int(0), a.Int(1), a.Int(2), a.Int(3)))
    return {{}, XkRunErrorText("xk_load_to")};
  return {"\"" + name + "\"", {}};
}

TmyFun TXK::xk_put(std::string_view) {
  if (!HasCurrentLayer()) return {};
  // An empty text is the sign that nothing has been loaded; the name and key are not consulted.
  if (LastMaterialText.empty()) return {{}, NothingRememberedText()};
  PlaceRememberedMaterial();
  return {};
}

TmyFun TXK::xk_put_to(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  if (LastMaterialText.empty()) return {{}, NothingRememberedText()};
  const TXKArgs a(args);
  // The box has to be complete, with exactly four numbers. This is checked before placing, so a
  // wrong call adds nothing to the page.
  if (a.Count() != 4) return {{}, XkWrongArgsText("xk_put_to")};
  PlaceRememberedMaterial();
  if (!FitSelectionIntoBox(a.Int(0), a.Int(1), a.Int(2), a.Int(3)))
    return {{}, XkRunErrorText("xk_put_to")};
  return {};
}

TmyFun TXK::xk_load_file_to(std::string_view args, std::string_view folder) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  // An empty folder argument falls back to MaterialDir. The element is named after the file name
  // taken from the resulting path, not after the argument itself.
  const AnsiString path = MaterialFilePath(a.Text(4), folder.empty() ? MaterialDir : folder);
  const AnsiString bare = MaterialFileName(path);
  const AnsiString name = a.Count() > 5 ? bare + "_" + IntToText(a.Int(5)) : bare;
  if (!platform::FileExists(path))
    return {{}, "函数xk_load_file_to中文件"_gbk + platform::DisplayPath(path) + "不存在"_gbk};
  TStringList blocks;
  SplitMaterialGroups(MaterialFileText(path), blocks);
  const int n = a.Count() > 5 ? std::max(0, a.Int(5)) : 0;
  if (n < blocks.Count()) {
    LastMaterialText = blocks[n];
    LastMaterialName = name;
    // The path is kept as the key, so that a later xk_put passes the same origin to AddMaterial
    // again.
    LastMaterialKey = path;
    PlaceRememberedMaterial();
    if (!FitSelectionIntoBox(a.Int(0), a.Int(1), a.Int(2), a.Int(3)))
      return {{}, XkRunErrorText("xk_load_file_to")};
  }
  return {"\"" + name + "\"", {}};
}

// --- Queries and name-addressed actions ----------------------------------------------------

TmyFun TXK::xk_exists(std::string_view args) {
  const TXKArgs a(args);
  // Absence is an empty value here, not "0" as in xk_showing and xk_mouse_in.
  if (Page == nullptr || !Page->HasNamed(a.Text(0))) return {};
  return {"1", {}};
}

TmyFun TXK::xk_mouse_select(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 2) return {{}, XkWrongArgsText("xk_mouse_select")};
  // Clearing the earlier selection is the default; only 否 as the third argument keeps it.
  const bool clear = a.Text(2) != "否"_gbk;
  int filter = 0;
  // The filter word may stand in the third place or later, and the last one found wins.
  for (int i = 2; i < a.Count(); ++i) {
    if (a.Text(i) == "只含"_gbk) filter = 2;
    else if (a.Text(i) == "含"_gbk) filter = 1;
  }
  const auto before = Page->FirstSelectedGroup();
  TmyFun r;
  if (Page->SelectAtPoint(a.Int(0), a.Int(1), filter, clear)) r.Value = "1";
  // The remembered move belongs to the group selected before, so it is reset only when the first
  // selected group has changed. Clicking the same element again keeps it.
  if (Page->FirstSelectedGroup() != before) LastMoveDX = LastMoveDY = 0;
  run_.NeedsRedraw = true;
  return r;
}

TmyFun TXK::xk_mouse_in(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  const TRectD b = SelectionBounds();
  // A selection without area is reported as an error, so "0" always means a point outside a real
  // box.
  if (b.right <= b.left || b.bottom <= b.top) return {{}, XkRunErrorText("xk_mouse_in")};
  const double x = a.Real(0), y = a.Real(1);
  // Edges count as inside: for a box from 10 to 20, both 10 and 20 give "1".
  const bool in = b.left <= x && x <= b.right && b.top <= y && y <= b.bottom;
  return {in ? "1" : "0", {}};
}

TmyFun TXK::xk_select_show(std::string_view args) {
  const TXKArgs a(args);
  const AnsiString name = a.Text(0);
  // Any text other than "1" hides the element.
  const bool visible = a.Text(1) == "1";
  // A dollar mark in the name addresses the whole family. A missing page makes this false as well
  // and gives the same message as an unknown name.
  const bool any = Page != nullptr && (HasDollarMark(name) ? Page->ShowFamily(name, visible)
                                                          : Page->ShowNamed(name, visible));
  if (!any) return {{}, NoSuchNameText("xk_select_show", name)};
  run_.NeedsRedraw = true;
  return {"1", {}};
}

TmyFun TXK::xk_select_move(std::string_view args) {
  const TXKArgs a(args);
  const AnsiString name = a.Text(0);
  const double dx = a.Real(1), dy = a.Real(2);
  const bool any = Page != nullptr && (HasDollarMark(name) ? Page->MoveFamilyBy(name, dx, dy)
                                                          : Page->MoveNamedBy(name, dx, dy));
  if (!any) return {{}, NoSuchNameText("xk_select_move", name)};
  run_.NeedsRedraw = true;
  return {"1", {}};
}

TmyFun TXK::xk_select_move_to(std::string_view args) {
  const TXKArgs a(args);
  const AnsiString name = a.Text(0);
  const bool family = HasDollarMark(name);
  // Without a page the empty bounds lead to the error return below, and the later calls through
  // Page depend on that.
  const TRectD b = Page == nullptr    ? kEmptyUnionBounds
                   : family          ? Page->FamilyBounds(name)
                                     : Page->NamedGroupsBounds(name);
  if (IsEmptyUnion(b)) return {{}, NoSuchNameText("xk_select_move_to", name)};
  const TPointD c = CentreOf(b);
  // The shift is measured from the centre of the combined bounds, so a family moves as one and
  // keeps its spacing. Bounds from 100 to 200 and a target of 400 give a shift of 250.
  const double dx = a.Real(1) - c.x, dy = a.Real(2) - c.y;
  if (family) Page->MoveFamilyBy(name, dx, dy);
  else Page->MoveNamedBy(name, dx, dy);
  run_.NeedsRedraw = true;
  return {"1", {}};
}

TmyFun TXK::xk_dis(std::string_view args) {
  const TXKArgs a(args);
  if (Page == nullptr) return {};
  const TPointD p = CentreOf(Page->NamedGroupsBounds(a.Text(0)));
  const TPointD q = CentreOf(Page->NamedGroupsBounds(a.Text(1)));
  // Distance between the two centres, rounded down: 3 across and 5 down is 5.83 and returns 5.
  return {IntToText(static_cast<int>(std::floor(std::hypot(q.x - p.x, q.y - p.y)))), {}};
}

TmyFun TXK::xk_text_put(std::string_view args) {
  const TXKArgs a(args);
  if (Page != nullptr) Page->SetNamedText(a.Text(0), a.Text(1), {});
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_showing(std::string_view args) {
  const TXKArgs a(args);
  return {Page != nullptr && Page->IsNamedVisible(a.Text(0)) ? "1" : "0", {}};
}

// --- What a block statement placed ------------------------------------------------------------

void TXK::SetSelectionLifetime(std::string_view id, std::string_view lifetime,
                               std::string_view category) {
  if (!HasCurrentLayer()) return;
  // The selected element's name decides the route: a family is marked by name through the page,
  // anything else through the current layer's selection.
  const AnsiString name = SelectedName();
  if (HasDollarMark(name)) Page->SetNamedTaggedLifetime(name, id, lifetime, category);
  else Page->Current()->SetSelectedLifetime(id, lifetime, category);
}

void TXK::NoteSelectionArgs(std::string_view text) {
  // Families are left out. The layer test has to stay first, since SelectedName and the loop below
  // run only once it has passed.
  if (!HasCurrentLayer() || HasDollarMark(SelectedName())) return;
  TL& layer = *Page->Current();
  for (int i = 0; i < layer.GroupCount; ++i)
    if (layer.Group(i)->G_select > 0) layer.Group(i)->SourceArgs.assign(text);
}

}  // namespace hlxk
