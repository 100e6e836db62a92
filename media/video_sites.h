// The user's own list of video web sites (`_v_web.ini` in the program
// folder): one site a line, name TAB address TAB remark, line breaks of the
// remark stored as the bytes 05 (CR) and 06 (LF), empty lines dropped.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

struct TVideoSite {
  AnsiString name, address, remark;  // the remark with its line breaks
  bool operator==(const TVideoSite&) const = default;
};

AnsiString VideoSitesFile(std::string_view programFolder);
std::vector<TVideoSite> ReadVideoSites(const AnsiString& file);
bool WriteVideoSites(const AnsiString& file, const std::vector<TVideoSite>& sites);

// A site as the edit panel makes it from what was typed: everything
// trimmed; "http://" put before an address with nothing after a first ":";
// an empty name becomes the address's host (between the second and third
// "/").  False (nothing made) for an empty address.
bool MakeVideoSite(std::string_view name, std::string_view address, std::string_view remark,
                   TVideoSite& site);

}  // namespace hlxk
