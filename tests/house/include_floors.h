// The house's floors as a check on include lines: every source file of the
// subsystem folders may include only headers of its own floor or lower
// ones, a ui/ folder stands half a floor above its own folder, and core
// files (outside every ui/ folder and outside app/) include no ui/ header
// at all, since the core libraries never link Qt Widgets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hlxk::house {

// A source file by its path from the source root ("editor/ui/main_window.cpp")
// and its text.
struct SourceFile {
  std::string path;
  std::string text;
};

// One include line the order does not allow.
struct IncludeViolation {
  std::string file;      // the including file, from the source root
  std::string include;   // the included path as written
  std::string reason;
  bool operator==(const IncludeViolation&) const = default;
};

// The floors from the ground up; folders of one floor stand side by side.
const std::vector<std::vector<std::string>>& Floors();

// The floor of a path from the source root (a source file or an include):
// its top folder's floor, plus one half below a ui/ folder.  Nothing for a
// path outside the subsystem folders (Qt headers, test helpers, tools).
std::optional<double> FloorOf(std::string_view path);

// The quoted include paths of a text, in order ("#include \"a/b.h\"" at the
// start of a line, spaces allowed).
std::vector<std::string> QuotedIncludes(std::string_view text);

// Every include of the files that goes up a floor, or from core into a ui/
// folder.
std::vector<IncludeViolation> CheckIncludes(const std::vector<SourceFile>& files);

// The .h and .cpp files under the subsystem folders of the source root (the
// folders of Floors(); build, tests, benchmarks and tools are not read).
std::vector<SourceFile> ReadSourceTree(const std::filesystem::path& root);

// Every include of the test programs that their floor does not link.  The
// tests of tests/<folder>/ link only the floor of that folder (its ui
// library where the floor has ui/ sources) and the floors below, so they
// include only headers of those; a header of tests/support stands on the
// highest floor it includes ("support/..." includes count as that header's
// floor).  `sources` are the subsystem files (ReadSourceTree), which tell
// the floors with ui/ sources.  tests/app (whose program links every floor)
// and the test folders that are no source folder (ui_walk, house) are not
// checked: tests/CMakeLists.txt gives them their floor.
std::vector<IncludeViolation> CheckTestIncludes(const std::vector<SourceFile>& tests,
                                                const std::vector<SourceFile>& sources);

// The .h and .cpp files under tests/<folder>/ for the folders of Floors()
// and under tests/support, by their path from the source root.
std::vector<SourceFile> ReadTestTree(const std::filesystem::path& root);

}  // namespace hlxk::house
