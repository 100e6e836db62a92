// Settings of the maker's download service that core keeps and the main
// window fills from its settings file: the service's base address, the
// SHA-256 digest of each helper package, and the largest download accepted.
//
// Keys in the settings file (key=value lines; keys compare without regard to
// ASCII letter case):
//   download_url=<base address>      scheme, host, optional port and path,
//                                    e.g. "https://dl.example.org:8443";
//                                    without a scheme https is taken;
//                                    empty (the default) means no service is
//                                    configured and nothing is fetched.
//   service_url=<base address>       the maker's web service (lists, uploads,
//                                    lessons), ending in "/" (one is added;
//                                    without a scheme https is taken);
//                                    empty (the default): no service.
//   service_token=<text>             the user's token that uploads to the web
//                                    service carry (an Authorization header,
//                                    sent only over https or to this
//                                    computer); empty: none.
//   download_max_mb=<whole MiB>      largest download accepted; default 1024.
//   sha256_<package>=<64 hex digits> the SHA-256 digest of the package file
//                                    as served, for the package named by the
//                                    last part of its path on the service:
//                                    "sha256_ffmpeg.wzp=9f86d0…".
//
// Read and written on the user-interface thread only; a download copies what
// it needs before its transfer starts.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

inline constexpr std::string_view kDownloadUrlKey = "download_url";
inline constexpr std::string_view kWebServiceUrlKey = "service_url";
inline constexpr std::string_view kWebServiceTokenKey = "service_token";
inline constexpr std::string_view kDownloadMaxMbKey = "download_max_mb";
inline constexpr std::string_view kPackageDigestKeyPrefix = "sha256_";
inline constexpr std::int64_t kDefaultMaxDownloadMb = 1024;

// The base address of the download service; empty when none is configured.
const AnsiString& DownloadServiceBase();
void SetDownloadServiceBase(std::string_view address);

// The base address of the web service, ending in "/"; empty when none is
// configured.
const AnsiString& WebServiceBase();
void SetWebServiceBase(std::string_view address);

// The token of the web service's uploads; empty when none is configured.
const AnsiString& WebServiceToken();
void SetWebServiceToken(std::string_view token);
// The largest number of bytes a download may bring.
std::int64_t MaxDownloadBytes();
// Whole MiB, at least 1; anything smaller is taken as 1.
void SetMaxDownloadMb(std::int64_t mb);

// The configured digest of a package ("ffmpeg.wzp"; letter case ignored):
// 64 lower-case hexadecimal digits, or empty when none is configured.
AnsiString PackageDigest(std::string_view packageName);
// Sets (or, with an empty digest, removes) a package's digest.  False, and
// nothing changed, when the digest is not 64 hexadecimal digits or the name
// is empty.
bool SetPackageDigest(std::string_view packageName, std::string_view hexDigest);

// Takes one line of the settings file apart: true when the key is one of
// the above (its value is then applied; a malformed digest is ignored).
bool ReadServiceSetting(std::string_view key, std::string_view value);
// Appends key=value lines for every value that differs from its default.
void WriteServiceSettings(TStringList& lines);

// Back to the defaults: no base address, no digests, 1024 MiB.
void ResetServiceSettings();

}  // namespace hlxk
