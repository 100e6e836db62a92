/*
 * Keeps the download and web service settings in one shared state for the whole program.
 * ReadServiceSetting hands each key and value to the matching setter, which cleans the value
 * before storing it, and WriteServiceSettings turns the state back into lines. Values equal to
 * their defaults are not written, so reading saved lines restores the same settings only when the
 * state starts from its defaults, as after ResetServiceSettings.
 */
#include "foundation/service_settings.h"

#include <map>
#include <string>

#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

struct State {
  AnsiString base;
  AnsiString webService;
  AnsiString token;
  std::int64_t maxMb = kDefaultMaxDownloadMb;
  std::map<std::string, std::string> digests;  // lower-case name -> lower-case hex
};

// The state is created on first use, so it does not depend on the order in which static objects of
// other source files are set up.
State& S() {
  static State state;
  return state;
}

bool IsHexDigest(std::string_view hex) {
  // A SHA-256 digest has 32 bytes, written as two digits each, hence 64.
  if (hex.size() != 64) return false;
  for (char c : hex) {
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!digit && !letter) return false;
  }
  return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// A base address given without a scheme is taken as https: an address
// typed as "dl.example.org" goes encrypted, and plain http only when asked.
AnsiString WithScheme(std::string_view address) {
  AnsiString base = Trim(address);
  if (!base.empty() && base.find("://") == AnsiString::npos) base = "https://" + base;
  return base;
}

}  // namespace

// The reference points into the shared state, so a later set or reset changes what the holder
// sees; copy the text to keep it.
const AnsiString& DownloadServiceBase() { return S().base; }

void SetDownloadServiceBase(std::string_view address) { S().base = WithScheme(address); }

const AnsiString& WebServiceBase() { return S().webService; }

void SetWebServiceBase(std::string_view address) {
  AnsiString base = WithScheme(address);
  // An empty address gets no slash, because empty has to go on meaning that no service is
  // configured.
  if (!base.empty() && base.back() != '/') base += '/';
  S().webService = base;
}

const AnsiString& WebServiceToken() { return S().token; }
void SetWebServiceToken(std::string_view token) { S().token = Trim(token); }

std::int64_t MaxDownloadBytes() { return S().maxMb * 1024 * 1024; }

void SetMaxDownloadMb(std::int64_t mb) {
  // Beyond a terabyte the number is nonsense; keep the arithmetic in range.
  constexpr std::int64_t kCeiling = 1024 * 1024;
  // The upper limit of 1048576 MiB makes MaxDownloadBytes return at most 2 to the power of 40, far
  // inside 64 bits.
  S().maxMb = mb < 1 ? 1 : (mb > kCeiling ? kCeiling : mb);
}

AnsiString PackageDigest(std::string_view packageName) {
  const auto it = S().digests.find(LowerAscii(packageName));
  return it == S().digests.end() ? AnsiString() : it->second;
}

bool SetPackageDigest(std::string_view packageName, std::string_view hexDigest) {
  const std::string name = LowerAscii(Trim(packageName));
  if (name.empty()) return false;
  const AnsiString hex = Trim(hexDigest);
  // An empty digest is a request to remove the entry, so it is handled before the check that would
  // refuse it.
  if (hex.empty()) {
    S().digests.erase(name);
    return true;
  }
  if (!IsHexDigest(hex)) return false;
  // Stored only after the check, so a malformed digest leaves the former one in place. Both parts
  // are lowered, which gives a package one entry however its name is written.
  S().digests[name] = LowerAscii(hex);
  return true;
}

bool ReadServiceSetting(std::string_view key, std::string_view value) {
  const AnsiString k = Trim(key);
  if (EqualsNoCase(k, kDownloadUrlKey)) {
    SetDownloadServiceBase(value);
    return true;
  }
  if (EqualsNoCase(k, kWebServiceUrlKey)) {
    SetWebServiceBase(value);
    return true;
  }
  if (EqualsNoCase(k, kWebServiceTokenKey)) {
    SetWebServiceToken(value);
    return true;
  }
  if (EqualsNoCase(k, kDownloadMaxMbKey)) {
    const int mb = TextToInt(Trim(value));
    // A number of zero or less selects the default of 1024 here, whereas SetMaxDownloadMb alone
    // would raise it to 1.
    SetMaxDownloadMb(mb > 0 ? mb : kDefaultMaxDownloadMb);
    return true;
  }
  // The bare prefix names no package, so it is not taken as a key and the result is false.
  if (StartsWithNoCase(k, kPackageDigestKeyPrefix) && k.size() > kPackageDigestKeyPrefix.size()) {
    SetPackageDigest(std::string_view(k).substr(kPackageDigestKeyPrefix.size()), value);
    return true;
  }
  return false;
}

void WriteServiceSettings(TStringList& lines) {
  const State& s = S();
  if (!s.base.empty()) lines.Add(AnsiString(kDownloadUrlKey) + "=" + s.base);
  if (!s.webService.empty()) lines.Add(AnsiString(kWebServiceUrlKey) + "=" + s.webService);
  if (!s.token.empty()) lines.Add(AnsiString(kWebServiceTokenKey) + "=" + s.token);
  if (s.maxMb != kDefaultMaxDownloadMb)
    lines.Add(AnsiString(kDownloadMaxMbKey) + "=" + std::to_string(s.maxMb));
  for (const auto& [name, hex] : s.digests)
    lines.Add(AnsiString(kPackageDigestKeyPrefix) + name + "=" + hex);
}

void ResetServiceSettings() { S() = State{}; }

}  // namespace hlxk
