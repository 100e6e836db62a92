// Material block and group texts, and the frames of suit motions.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "foundation/material_lookup.h"
#include "foundation/material_lookup_scan.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"

namespace hlxk {

namespace material_detail {

// Only the first "=" separates, so "a=b=c" gives "b=c". The value is not trimmed.
AnsiString LineValue(std::string_view line) {
  const size_t eq = line.find('=');
  return eq == std::string_view::npos ? AnsiString() : AnsiString(line.substr(eq + 1));
}

AnsiString ScanBlock(const TStringList& lines, std::string_view name, bool any_block) {
  AnsiString out;
  bool inside = false;
  for (const AnsiString& line : lines) {
    const AnsiString key = MaterialLineKey(line);
    if (EqualsNoCase(key, kMaterialBlockKey)) {
      // inside is set here and never taken back, so a header with another name within the wanted
      // block does not stop the collecting.
      if (any_block || EqualsNoCase(LineValue(line), name)) inside = true;
    } else if (EqualsNoCase(key, kMaterialCategoryKey)) {
      continue;
    } else if (EqualsNoCase(key, kMaterialBlockEndKey)) {
      // End lines of blocks before the wanted one are passed over. A wanted block without an end
      // line runs to the end of the list.
      if (inside) break;
    } else if (inside) {
      out += line;
      out += "\r\n";
    }
  }
  return out;
}

}  // namespace material_detail

// Blanks are kept: a line " G" has the key " G" and does not count as a G line.
AnsiString MaterialLineKey(std::string_view line) {
  return AnsiString(line.substr(0, line.find('=')));
}

AnsiString FindMaterialBlock(const TStringList& list, std::string_view name) {
  return material_detail::ScanBlock(list, name, false);
}

// A name is added at the end line, not at the header, so a block that is never closed is not
// listed although FindMaterialBlock would still find it.
void ListMaterialBlockNames(const TStringList& list, TStringList& out) {
  AnsiString current;
  for (const AnsiString& line : list) {
    const AnsiString key = MaterialLineKey(line);
    if (EqualsNoCase(key, kMaterialBlockKey))
      current = material_detail::LineValue(line);
    else if (EqualsNoCase(key, kMaterialBlockEndKey))
      out.Add(current);
  }
}

AnsiString MaterialIndexEntry(const TStringList& list, std::string_view name) {
  AnsiString out;
  bool found = false;
  for (const AnsiString& line : list) {
    const AnsiString key = MaterialLineKey(line);
    if (EqualsNoCase(key, "name")) {
      // The first "name=" line after the match closes the entry, so of two entries with the same
      // name only the first is returned.
      if (found) break;
      found = EqualsNoCase(material_detail::LineValue(line), name);
    } else if (EqualsNoCase(key, "from")) {
      continue;
    } else if (found && !Trim(line).empty()) {
      out += line;
      out += "\r\n";
    }
  }
  return out;
}

std::vector<AnsiString> MaterialIndexNames(const TStringList& list) {
  std::vector<AnsiString> names;
  for (const AnsiString& line : list) {
    if (!EqualsNoCase(MaterialLineKey(line), "name")) continue;
    AnsiString name = Trim(material_detail::LineValue(line));
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

// Lines outside a group are dropped as long as at least one group is found. A second G line before
// GEnd opens no new group: G, a, G, b, GEnd is a single item. The groups are filled in even when
// the result is true.
bool SplitMaterialGroups(std::string_view text, TStringList& out) {
  out.Clear();
  bool figure = false;
  bool collecting = false;
  AnsiString current;
  const TStringList lines(text);
  auto flush = [&] {
    const AnsiString group = Trim(current);
    if (!group.empty()) out.Add(group + "\r\n");
    current.clear();
  };
  for (const AnsiString& line : lines) {
    const AnsiString key = MaterialLineKey(line);
    if (EqualsNoCase(key, "G")) collecting = true;
    // Tested whether or not a group is open, so a "shape=2222" line before the first G also
    // counts.
    if (EqualsNoCase(key, "shape") && material_detail::LineValue(line) == "2222") figure = true;
    if (collecting) {
      current += line;
      current += "\r\n";
    }
    // This comes after the line was appended, so a group keeps its own GEnd. The whole line is
    // compared, not its key.
    if (EqualsNoCase(line, "GEnd")) {
      flush();
      collecting = false;
    }
  }
  // Picks up a last group that has no GEnd; when the text ended with GEnd, current is blank and
  // nothing is added.
  flush();
  // Guarantees at least one item, even for an empty text.
  if (out.Empty()) out.Add(AnsiString(text));
  return figure;
}

AnsiString FirstMaterialGroup(std::string_view text) {
  TStringList groups;
  SplitMaterialGroups(text, groups);
  // The count goes into a program-wide value that the next call overwrites, so read it right after
  // the call it belongs to.
  LastMaterialGroupCount = groups.Count();
  return groups.Empty() ? AnsiString() : groups[0];
}

// Looks for a KG line, a different test from the "shape=2222" one whose result SplitMaterialGroups
// returns.
bool HasSkeletonFigure(std::string_view text) {
  const TStringList lines(text);
  for (const AnsiString& line : lines)
    if (EqualsNoCase(MaterialLineKey(line), "KG")) return true;
  return false;
}

AnsiString BlankMaterialMarkers(std::string_view text) {
  TStringList lines(text);
  for (AnsiString& line : lines) {
    const AnsiString key = MaterialLineKey(line);
    // The line is emptied rather than removed, so line numbers in the result still match those of
    // the input.
    if (EqualsNoCase(key, kMaterialBlockKey) || EqualsNoCase(key, kMaterialBlockEndKey) || EqualsNoCase(key, kMaterialCategoryKey))
      line.clear();
  }
  return lines.Text();
}

AnsiString GroupForBodyOrientation(std::string_view text, int n) {
  TStringList groups;
  SplitMaterialGroups(text, groups);
  for (const AnsiString& group : groups)
    if (TextToInt(ValueOfKeyInText("body_ori", group)) == n) return group;
  return {};
}

// --- Suit motion frames ----------------------------------------------------------

}  // namespace hlxk
