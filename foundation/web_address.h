// Web addresses for the HTTP clients of the program.
#pragma once

#include <string>
#include <string_view>

namespace hlxk {

struct WebAddress {
  std::string schemeHostPort;  // "http://host:port"
  std::string path;            // "/path?query"
};

// Splits "http(s)://host:port/path?query#fragment" into the part the client
// connects to and the request path.  False for other schemes, an empty or
// odd host (user names, blanks, control bytes) and blanks in the path.
bool ParseWebAddress(std::string_view address, WebAddress& out);

// The HTTP client writes with plain send(): a peer that drops the connection
// while a request is sent would end the program with SIGPIPE.  Called once
// before the first request.
void IgnoreBrokenPipes();

}  // namespace hlxk
