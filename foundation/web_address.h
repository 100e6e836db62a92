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

// True for an https address, and for an http one on this computer
// (127.0.0.1, localhost, [::1]): where a token or a user's data may go.
bool IsSecureOrLocal(std::string_view address);

// The HTTP client writes with plain send(): a peer that drops the connection
// while a request is sent would end the program with SIGPIPE.  Called once
// before the first request.
void IgnoreBrokenPipes();

}  // namespace hlxk
