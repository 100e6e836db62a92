/*
 * Turns paths into floor numbers and compares the floor of each include with that of the file
 * holding it. Floors() is the one table behind it all: its order gives the numbers, and the tree
 * readers visit just its folders, apart from tests/support. Reading and checking are separate, so
 * the checks also work on trees made up in memory. Paths must use forward slashes and start at the
 * source root, since the top folder is cut off at the first slash.
 */
#include "house/include_floors.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <regex>
#include <sstream>

namespace hlxk::house {

namespace {

// A path without a slash gives empty text, which matches no folder of the table.
std::string TopFolder(std::string_view path) {
  const size_t slash = path.find('/');
  return std::string(slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash));
}

// A ui/ folder anywhere below the top folder (the file name itself does not
// count).
bool UnderUi(std::string_view path) {
  const size_t last = path.rfind('/');
  if (last == std::string_view::npos) return false;
  const std::string dirs = "/" + std::string(path.substr(0, last)) + "/";
  // Slashes are put around the folders so that whole names are compared. The search starts at the
  // slash behind the top folder: "editor/ui/a.h" becomes "/editor/ui/" and is found, while a top
  // folder that is itself called ui does not count.
  return dirs.find("/ui/", dirs.find('/', 1)) != std::string::npos;
}

}  // namespace

// The position in the outer list is the floor's number, so a folder inserted as a new floor shifts
// all those above it.
const std::vector<std::vector<std::string>>& Floors() {
  static const std::vector<std::vector<std::string>> floors = {
      {"platform"},
      {"foundation"},
      {"shapes"},
      {"document"},
      {"characters"},
      {"runtime"},
      {"blocklang", "textlang"},
      {"editor"},
      {"blockeditor", "pages", "chartools", "media", "tutorials"},
      {"app"},
  };
  return floors;
}

// For "editor/ui/main_window.h" the folder editor stands at position 7 and ui adds a half, giving
// 7.5. Halves are exact in a double, so floors can be compared directly.
std::optional<double> FloorOf(std::string_view path) {
  const std::string top = TopFolder(path);
  const auto& floors = Floors();
  for (size_t level = 0; level < floors.size(); ++level)
    for (const std::string& folder : floors[level])
      if (folder == top) return static_cast<double>(level) + (UnderUi(path) ? 0.5 : 0.0);
  return std::nullopt;
}

std::vector<std::string> QuotedIncludes(std::string_view text) {
  // The hash must be the first thing on its line apart from blanks, so lines behind // do not
  // match, nor do includes in angle brackets. The multiline flag lets ^ match at each line start
  // and not only at the start of the text.
  static const std::regex include_line(R"re(^[ \t]*#[ \t]*include[ \t]*"([^"\n]+)")re",
                                       std::regex::multiline);
  std::vector<std::string> out;
  // The iterators point into this copy, so it has to outlive the loop.
  const std::string s(text);
  for (auto it = std::sregex_iterator(s.begin(), s.end(), include_line); it != std::sregex_iterator();
       ++it)
    out.push_back((*it)[1].str());
  return out;
}

std::vector<IncludeViolation> CheckIncludes(const std::vector<SourceFile>& files) {
  std::vector<IncludeViolation> out;
  for (const SourceFile& file : files) {
    const std::optional<double> own = FloorOf(file.path);
    if (!own) continue;
    // The program entry links every library; every other file outside a
    // ui/ folder builds into its floor's core library.
    const bool core = !UnderUi(file.path) && TopFolder(file.path) != "app";
    for (const std::string& include : QuotedIncludes(file.text)) {
      const std::optional<double> floor = FloorOf(include);
      if (!floor) continue;
      // Only a strictly higher floor is a breach, so folders side by side may include each other.
      // This test comes first, so an include is reported once: editor/ui from an editor core file
      // is 7.5 over 7, while shapes/ui at 2.5 is lower and is caught only by the second test.
      if (*floor > *own)
        out.push_back({file.path, include, "includes a higher floor"});
      else if (core && UnderUi(include))
        out.push_back({file.path, include, "core file includes a ui/ header"});
    }
  }
  return out;
}

namespace {

void ReadFolder(const std::filesystem::path& root, const std::filesystem::path& dir,
                std::vector<SourceFile>& out) {
  namespace fs = std::filesystem;
  // A folder that does not exist is passed over, so small trees need not have all floors.
  if (!fs::is_directory(dir)) return;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // generic_string gives forward slashes on every platform, which the cutting of paths relies
    // on.
    out.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
  }
}

}  // namespace

std::vector<SourceFile> ReadSourceTree(const std::filesystem::path& root) {
  std::vector<SourceFile> out;
  for (const auto& floor : Floors())
    for (const std::string& folder : floor) ReadFolder(root, root / folder, out);
  return out;
}

std::vector<SourceFile> ReadTestTree(const std::filesystem::path& root) {
  std::vector<SourceFile> out;
  for (const auto& floor : Floors())
    for (const std::string& folder : floor) ReadFolder(root, root / "tests" / folder, out);
  ReadFolder(root, root / "tests" / "support", out);
  return out;
}

std::vector<IncludeViolation> CheckTestIncludes(const std::vector<SourceFile>& tests,
                                                const std::vector<SourceFile>& sources) {
  // Holds whole floor numbers: a file at 2.5 enters 2. One ui/ file is enough for all the folders
  // that share its floor.
  std::set<double> floors_with_ui;
  for (const SourceFile& file : sources)
    if (UnderUi(file.path))
      if (const std::optional<double> floor = FloorOf(file.path)) floors_with_ui.insert(*floor - 0.5);

  // The floor of each tests/support header: the highest it includes.
  std::map<std::string, const SourceFile*> support;  // "support/x.h" -> file
  // Cuts off "tests/", so the key reads just as an include line writes it.
  for (const SourceFile& file : tests)
    if (file.path.rfind("tests/support/", 0) == 0) support[file.path.substr(6)] = &file;
  std::map<std::string, std::optional<double>> support_floor;
  // The lambda calls itself for nested support headers, which needs a named std::function. A
  // header's floor is remembered once found, and one that reaches no floor at all stays empty and
  // is never reported.
  std::function<std::optional<double>(const std::string&)> floor_of_include =
      [&](const std::string& include) -> std::optional<double> {
    if (include.rfind("support/", 0) != 0) return FloorOf(include);
    if (auto known = support_floor.find(include); known != support_floor.end()) return known->second;
    support_floor[include] = std::nullopt;  // guards a header including itself
    std::optional<double> highest;
    if (auto it = support.find(include); it != support.end())
      for (const std::string& inner : QuotedIncludes(it->second->text))
        if (const std::optional<double> f = floor_of_include(inner); f && (!highest || *f > *highest))
          highest = f;
    return support_floor[include] = highest;
  };

  std::vector<IncludeViolation> out;
  for (const SourceFile& file : tests) {
    if (file.path.rfind("tests/", 0) != 0) continue;
    const std::string inside = file.path.substr(6);  // "shapes/ui/x_test.cpp"
    // tests/support, the folders of no floor, and tests/app, whose program
    // links every floor.
    const std::optional<double> level = FloorOf(TopFolder(inside) + "/x");
    if (!level || TopFolder(inside) == "app") continue;
    const bool has_ui = floors_with_ui.count(*level) > 0;
    for (const std::string& include : QuotedIncludes(file.text)) {
      const std::optional<double> floor = floor_of_include(include);
      if (!floor) continue;
      const bool helper = include.rfind("support/", 0) == 0;
      // A test may reach half a floor up when its floor has ui/ sources. Without them, a lower ui/
      // header such as 2.5 from level 3 passes this limit, and the fraction tested below catches
      // it.
      if (*floor > *level + (has_ui ? 0.5 : 0.0))
        out.push_back({file.path, include,
                       helper ? "test helper of a floor its program does not link"
                              : "includes a floor its program does not link"});
      else if (!has_ui && std::floor(*floor) != *floor)
        out.push_back({file.path, include, "includes a ui/ header, its program links no ui library"});
    }
  }
  return out;
}

}  // namespace hlxk::house
