#include "house/include_floors.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace hlxk::house {

namespace {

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
  return dirs.find("/ui/", dirs.find('/', 1)) != std::string::npos;
}

}  // namespace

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

std::optional<double> FloorOf(std::string_view path) {
  const std::string top = TopFolder(path);
  const auto& floors = Floors();
  for (size_t level = 0; level < floors.size(); ++level)
    for (const std::string& folder : floors[level])
      if (folder == top) return static_cast<double>(level) + (UnderUi(path) ? 0.5 : 0.0);
  return std::nullopt;
}

std::vector<std::string> QuotedIncludes(std::string_view text) {
  static const std::regex include_line(R"re(^[ \t]*#[ \t]*include[ \t]*"([^"\n]+)")re",
                                       std::regex::multiline);
  std::vector<std::string> out;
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
    // The program entry links both libraries; every other file outside a
    // ui/ folder builds into the core library.
    const bool core = !UnderUi(file.path) && TopFolder(file.path) != "app";
    for (const std::string& include : QuotedIncludes(file.text)) {
      const std::optional<double> floor = FloorOf(include);
      if (!floor) continue;
      if (*floor > *own)
        out.push_back({file.path, include, "includes a higher floor"});
      else if (core && UnderUi(include))
        out.push_back({file.path, include, "core file includes a ui/ header"});
    }
  }
  return out;
}

std::vector<SourceFile> ReadSourceTree(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<SourceFile> out;
  for (const auto& floor : Floors())
    for (const std::string& folder : floor) {
      const fs::path dir = root / folder;
      if (!fs::is_directory(dir)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        out.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
      }
    }
  return out;
}

}  // namespace hlxk::house
