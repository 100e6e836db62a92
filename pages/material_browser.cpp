/*
 * Turns a block list into library entries, draws their thumbnails and places chosen materials on
 * document pages. Both entry lists come from one scan of the list's lines; the person list then
 * cuts its category prefix from the names, and the data lookup puts it back to find the block. A
 * thumbnail drops the placing frames from the first group, scales that group to the bitmap and
 * paints it. The two reading functions follow one order: undo snapshot, page count, placing, then
 * the display refresh, which needs the page count from before placing.
 */
#include "pages/material_browser.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "document/document_file.h"
#include "document/group.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "editor/material_placing.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString OwnDrawingBlockName() { return "_自己画的素材_"_gbk; }

namespace {

// The list's blocks as the list views scan them; `own` is set when the
// own-drawing block has data.
std::vector<TLibraryEntry> ScanBlocks(const TStringList& list, bool* own) {
  // A block is listed only when its end line is reached, so one cut off by the next start line or
  // by the end of the list is dropped. own is only ever set to true, so the caller must start it
  // at false.
  std::vector<TLibraryEntry> entries;
  TLibraryEntry current;
  bool open = false, data = false;
  const AnsiString ownName = OwnDrawingBlockName();
  for (const AnsiString& line : list.Lines()) {
    const AnsiString key = MaterialLineKey(line);
    if (EqualsNoCase(key, "____HL_Block")) {
      current = {SplitAfter("=", line), {}};
      open = !current.name.empty();
      data = false;
    } else if (EqualsNoCase(key, "____HL_BlockEnd")) {
      // The own-drawing block never enters the entries, even without data; callers learn of it
      // through own alone.
      if (open && EqualsNoCase(current.name, ownName)) {
        if (own != nullptr && data) *own = true;
      } else if (open) {
        entries.push_back(current);
      }
      open = false;
    } else if (open && EqualsNoCase(key, "SC_Type")) {
      current.type = SplitAfter("=", line);
    } else if (open && !EqualsNoCase(key, "____log") && !Trim(line).empty()) {
      data = true;
    }
  }
  return entries;
}

}  // namespace

std::vector<TLibraryEntry> ListLibraryEntries(const TStringList& list) { return ScanBlocks(list, nullptr); }

std::vector<TLibraryEntry> ListPersonEntries(const TStringList& list, std::string_view category) {
  bool own = false;
  std::vector<TLibraryEntry> entries;
  for (TLibraryEntry& e : ScanBlocks(list, &own)) {
    // The first dash splits the name, so A-B-2 in category A is shown as B-2. A name without a
    // dash belongs to no category. The byte search is sound for GBK text, whose second bytes start
    // at 0x40, above the dash.
    const size_t dash = e.name.find('-');
    if (dash == AnsiString::npos || !EqualsNoCase(std::string_view(e.name).substr(0, dash), category)) continue;
    e.name = e.name.substr(dash + 1);
    entries.push_back(std::move(e));
  }
  // Appended whatever the category is, since this block's name carries no category prefix.
  if (own) entries.push_back({OwnDrawingBlockName(), {}});
  return entries;
}

AnsiString LibraryMaterialData(const TStringList& list, TLibraryKind kind, std::string_view category,
                               std::string_view name) {
  // The reverse of the cut in ListPersonEntries: category A and shown name B look up block A-B.
  // The own-drawing block was listed under its full name and must be looked up without a prefix.
  if (kind != TLibraryKind::Person || EqualsNoCase(name, OwnDrawingBlockName())) return FindMaterialBlock(list, name);
  return FindMaterialBlock(list, AnsiString(category) + "-" + AnsiString(name));
}

bool PassesTypeFilter(const TLibraryEntry& entry, std::string_view filter) {
  if (filter.empty()) return true;
  if (filter == "其他"_gbk) return entry.type.empty();
  return EqualsNoCase(entry.type, filter);
}

TStringList LibraryTypes(const std::vector<TLibraryEntry>& entries) {
  std::set<AnsiString> types;
  for (const TLibraryEntry& e : entries)
    if (!e.type.empty()) types.insert(e.type);
  TStringList out;
  for (const AnsiString& t : types) out.Add(t);
  return out;
}

namespace {

// What the group draws: its box, and for a figure also the parts of its
// bones, which may reach beyond its joints (a head above the top joint).
TRectD DrawnBounds(const TG& group) {
  // Starts from the group's own box and only grows it. Bone bounds are relative to their unit,
  // hence the added Left and Top.
  TRectD box = group.GetBounds();
  for (int i = 0; i < group.UnitCount; ++i) {
    const TU& u = *group.Unit(i);
    if (u.deleted || u.Shape != kSkeletonFigureKind) continue;
    for (size_t b = 0; b < u.bones.size(); ++b) {
      TRectD parts;
      if (!u.BonePlacedBounds(static_cast<int>(b), parts)) continue;
      box = {std::min(box.left, u.Left + parts.left), std::min(box.top, u.Top + parts.top),
             std::max(box.right, u.Left + parts.right), std::max(box.bottom, u.Top + parts.bottom)};
    }
  }
  return box;
}

}  // namespace

// Lines of a shape are held back from U=1 to UEnd, because the Shape line that decides whether to
// keep them comes after the start. Lines outside shapes pass straight through.
AnsiString WithoutPlacingFrames(const AnsiString& text) {
  const TStringList lines(text);
  AnsiString out, shape;
  bool inShape = false, frame = false;
  for (const AnsiString& line : lines.Lines()) {
    // A further U=1 inside an open shape is an ordinary line of it; treating it as a start would
    // lose the lines gathered so far.
    if (!inShape && line == "U=1") {
      inShape = true;
      frame = false;
      shape.clear();
    }
    if (!inShape) {
      out += line + "\r\n";
      continue;
    }
    shape += line + "\r\n";
    if (EqualsNoCase(MaterialLineKey(line), "Shape"))
      frame = TextToInt(SplitAfter("=", line)) == TShapeKind::kTouchRegion;
    if (line == "UEnd") {
      if (!frame) out += shape;
      inShape = false;
    }
  }
  // A last shape without its UEnd is still in the buffer here and is kept unless it is a frame.
  if (inShape && !frame) out += shape;
  return out;
}

bool PaintMaterialThumbnail(std::string_view text, platform::TBitmap& bitmap, bool showSize) {
  // Painted before any return, so a false result still leaves a white bitmap.
  FillBitmap(bitmap, platform::RGB(255, 255, 255));
  TStringList groups;
  SplitMaterialGroups(text, groups);
  if (groups.Empty() || Trim(groups[0]).empty()) return false;
  TG group;
  group.ReplaceFromText(WithoutPlacingFrames(groups[0]));
  const TRectD box = group.GetBounds();
  const TRectD drawn = DrawnBounds(group);
  const double w = drawn.right - drawn.left, h = drawn.bottom - drawn.top;
  // One flat side is allowed, so a level line still gets its picture. At least one side is 1 or
  // more here, which keeps the division by the larger one below sound.
  if (w < 1 && h < 1) return false;
  // Scaled so that what it draws fits the square less a margin, then
  // centred on it.
  const double k = (std::min(bitmap.Width(), bitmap.Height()) - 8) / std::max(w, h);
  // The factor comes from the drawn bounds but is applied to the group's box, the size being set
  // here. A drawing 184 wide and 92 high in a 100 by 100 bitmap gives 92 / 184 = 0.5, so an equal
  // box becomes 92 by 46.
  group.FitCentered(std::max(1.0, (box.right - box.left) * k), std::max(1.0, (box.bottom - box.top) * k));
  // Measured again after the scaling, because parts reaching past the box would put the picture
  // off centre if the box were used.
  const TRectD fitted = DrawnBounds(group);
  group.MoveBy(bitmap.Width() / 2.0 - (fitted.left + fitted.right) / 2,
               bitmap.Height() / 2.0 - (fitted.top + fitted.bottom) / 2);
  group.PaintInLayer(bitmap, nullptr);
  platform::TCanvas& canvas = *bitmap.Canvas;
  // A label in 宋体 on its own background, 2 pixels from the edges.
  const auto label = [&canvas](int size, platform::TColor ink, platform::TColor paper) {
    canvas.Font->Name = "宋体"_gbk;
    canvas.Font->SetSize(size);
    canvas.Font->Color = ink;
    canvas.Brush->Style = platform::bsSolid;
    canvas.Brush->Color = paper;
  };
  if (showSize) {
    label(8, platform::RGB(0, 0, 255), platform::RGB(255, 255, 255));
    // Dividing by 102.4, rounding and dividing by 10 gives kilobytes to one decimal: 4000 bytes
    // make 39.06, then 39, then 3.9. The whole text counts, not just the group drawn.
    const AnsiString size = RealToText(std::round(text.size() / 102.4) / 10) + "K";
    // The width depends on the font, so label must run before this measurement.
    canvas.TextOut(bitmap.Width() - 2 - canvas.TextWidth(size), 2, size);
  }
  if (groups.Count() > 1) {
    label(10, platform::RGB(255, 255, 255), platform::RGB(0, 128, 0));
    const AnsiString count = IntToText(groups.Count()) + "幅"_gbk;
    canvas.TextOut(2, bitmap.Height() - 2 - canvas.TextHeight(count), count);
  }
  return true;
}

int ReadMaterialIntoDocument(TOpenDocument& document, TMainDisplay& display, const AnsiString& name,
                             const AnsiString& file, const AnsiString& text) {
  // Leaves before the snapshot, so an empty text adds no undo step.
  if (Trim(text).empty()) return 0;
  TDocument& doc = document.Document();
  TStringList groups;
  SplitMaterialGroups(text, groups);
  const bool suits = doc.HasSuitPages();
  // One group lands on the current page only; more may touch later pages
  // and append new ones.
  if (doc.Current() != nullptr && (suits || groups.Count() == 1))
    doc.SavePageUndoSnapshot();
  else
    doc.SaveUndoSnapshot();
  const int pages = doc.PageCount;
  int placed = 0;
  if (suits)
    placed = PlaceMaterialOnCurrentPage(doc, name, file, {false, true}, text);
  else
    placed = PlaceMaterialOnPages(document, display, name, file, {}, text);
  ShowPlacedMaterial(doc, display, pages);
  return placed;
}

int ReadMaterialsOnSuccessivePages(TOpenDocument& document, TMainDisplay& display,
                                   const std::vector<TMaterialEntryGroup>& entries) {
  TDocument& doc = document.Document();
  if (entries.empty()) return 0;
  // The whole document is saved because the loop may append pages, which a snapshot of one page
  // would not cover.
  doc.SaveUndoSnapshot();
  const int pages = doc.PageCount;
  const int start = std::max(0, doc.CurPage);
  int placed = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TMaterialEntryGroup& entry = entries[i];
    // A blank entry is skipped but keeps its place in the count. From page 2 with the second of
    // three entries blank, the others go to pages 2 and 4, and page 3 is still appended if it did
    // not exist.
    if (Trim(entry.group).empty()) continue;
    const int page = start + static_cast<int>(i);
    while (doc.PageCount <= page) document.AppendNewPage();
    // Placing starts at the current page, so it is moved for each entry and put back before the
    // display is refreshed.
    doc.CurPage = page;
    if (PlaceMaterialOnPages(document, display, entry.name, entry.file, {}, entry.group) > 0) ++placed;
  }
  doc.CurPage = start;
  ShowPlacedMaterial(doc, display, pages);
  return placed;
}

}  // namespace hlxk
