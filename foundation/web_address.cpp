/*
 * Takes web addresses apart and checks them by scanning their text, without any network access.
 * ParseWebAddress yields the two parts a request needs, while IsSecureOrLocal compares only the
 * start of the address. IgnoreBrokenPipes changes a setting of the whole process and has to run
 * before sending starts.
 */
#include "foundation/web_address.h"

#include <csignal>
#include <mutex>

#include "foundation/text_helpers.h"

namespace hlxk {

bool ParseWebAddress(std::string_view address, WebAddress& out) {
  const size_t sep = address.find("://");
  if (sep == std::string_view::npos) return false;
  const AnsiString scheme = LowerAscii(address.substr(0, sep));
  if (scheme != "http" && scheme != "https") return false;
  std::string_view rest = address.substr(sep + 3);
  const size_t hash = rest.find('#');
  if (hash != std::string_view::npos) rest = rest.substr(0, hash);
  const size_t end = rest.find_first_of("/?");
  const std::string_view authority = rest.substr(0, end);
  if (authority.empty() || authority.find_first_of("@\\") != std::string_view::npos) return false;
  for (char c : authority)
    if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) >= 0x7F) return false;
  // Use out only after a true result: a blank in the path is found below, when both fields are
  // already set.
  out.schemeHostPort = scheme + "://" + std::string(authority);
  out.path = end == std::string_view::npos ? std::string("/") : std::string(rest.substr(end));
  if (out.path.front() != '/') out.path.insert(out.path.begin(), '/');
  for (char c : out.path)
    if (static_cast<unsigned char>(c) < 0x21) return false;  // no blanks or breaks in a request line
  return true;
}

void IgnoreBrokenPipes() {
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

bool IsSecureOrLocal(std::string_view address) {
  if (address.substr(0, 8) == "https://") return true;
  for (std::string_view local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
    if (address.substr(0, local.size()) != local) continue;
    const std::string_view rest = address.substr(local.size());
    if (rest.empty() || rest[0] == ':' || rest[0] == '/') return true;
  }
  return false;
}

}  // namespace hlxk
