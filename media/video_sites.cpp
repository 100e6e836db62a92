/*
 * Translates between the site list's text file and records in memory, and builds one record from
 * typed text. Writing joins the three fields with tabs after swapping line breaks for control
 * bytes, so that each site stays on one line; reading splits at the tabs and restores the breaks
 * of the remark.
 */
#include "media/video_sites.h"

#include <algorithm>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/string_list.h"

namespace hlxk {

namespace {

// Returns the text up to the next tab and moves `at` behind it. Without a tab it takes the rest
// and leaves `at` at the line's end, where further calls give empty fields: a line "a" yields "a",
// "", "".
AnsiString Field(std::string_view line, size_t& at) {
  const size_t tab = line.find('\t', at);
  const AnsiString field(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
  at = tab == std::string_view::npos ? line.size() : tab + 1;
  return field;
}

AnsiString Replace(std::string_view text, char from, char to) {
  AnsiString out(text);
  for (char& ch : out)
    if (ch == from) ch = to;
  return out;
}

// Bytes are swapped one for one, so the length stays the same and a CR LF pair becomes 05 06.
AnsiString EncodeBreaks(std::string_view text) { return Replace(Replace(text, '\r', '\x05'), '\n', '\x06'); }
AnsiString DecodeBreaks(std::string_view text) { return Replace(Replace(text, '\x05', '\r'), '\x06', '\n'); }

}  // namespace

AnsiString VideoSitesFile(std::string_view programFolder) { return platform::JoinPath(programFolder, "_v_web.ini"); }

std::vector<TVideoSite> ReadVideoSites(const AnsiString& file) {
  std::vector<TVideoSite> sites;
  const TStringList lines(FileToText(file));
  for (const AnsiString& line : lines) {
    if (Trim(line).empty()) continue;
    size_t at = 0;
    TVideoSite s;
    s.name = Field(line, at);
    s.address = Field(line, at);
    s.remark = DecodeBreaks(Field(line, at));
    sites.push_back(s);
  }
  return sites;
}

bool WriteVideoSites(const AnsiString& file, const std::vector<TVideoSite>& sites) {
  TStringList lines;
  for (const TVideoSite& s : sites) {
    const AnsiString line = EncodeBreaks(s.name) + "\t" + EncodeBreaks(s.address) + "\t" + EncodeBreaks(s.remark);
    if (!Trim(line).empty()) lines.Add(line);
  }
  return SaveTextFile(file, lines.Text());
}

bool MakeVideoSite(std::string_view name, std::string_view address, std::string_view remark, TVideoSite& site) {
  AnsiString a = Trim(address);
  if (a.empty()) return false;
  const size_t colon = a.find(':');
  // Something after the first colon counts as a complete address, so "x:80" stays as it is, while
  // "x" and "x:" get the prefix.
  if (colon == AnsiString::npos || colon + 1 >= a.size()) a = "http://" + a;
  AnsiString n = Trim(name);
  if (n.empty()) {
    size_t at = a.find('/');
    at = at == AnsiString::npos ? a.size() : a.find('/', at + 1);
    at = at == AnsiString::npos ? a.size() : at + 1;
    const size_t end = a.find('/', at);
    n = a.substr(std::min(at, a.size()), end == AnsiString::npos ? AnsiString::npos : end - at);
  }
  site = {n, a, Trim(remark)};
  return true;
}

}  // namespace hlxk
