// Addresses, the digest rule and the two entry points of helper-package
// downloads.  The transfer itself: helper_download_fetch.cpp.
#include "foundation/helper_download.h"

#include <array>

#include "foundation/service_settings.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {
namespace {

DownloadWindow* g_window = nullptr;

// The path part of an address, without query and fragment; the address
// itself when it has no scheme.
std::string_view PathOf(std::string_view address) {
  const size_t scheme = address.find("://");
  std::string_view rest = address;
  if (scheme != std::string_view::npos) {
    rest = address.substr(scheme + 3);
    const size_t slash = rest.find_first_of("/?#");
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  }
  const size_t end = rest.find_first_of("?#");
  return end == std::string_view::npos ? rest : rest.substr(0, end);
}

bool IsProgramFile(std::string_view path) {
  static constexpr std::array<std::string_view, 9> kExtensions = {
      ".exe", ".dll", ".so", ".com", ".bat", ".cmd", ".sh", ".msi", ".scr"};
  const AnsiString ext = platform::ExtractFileExt(path);
  for (std::string_view e : kExtensions)
    if (EqualsNoCase(ext, e)) return true;
  return false;
}

}  // namespace

AnsiString HelperPackageAddress(std::string_view pathOnService) {
  AnsiString base = DownloadServiceBase();
  if (base.empty()) return AnsiString(pathOnService);
  while (!base.empty() && base.back() == '/') base.pop_back();
  std::string_view path = pathOnService;
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return base + "/" + AnsiString(path);
}

AnsiString PackageNameOf(std::string_view address) {
  const std::string_view path = PathOf(address);
  const size_t slash = path.find_last_of('/');
  return LowerAscii(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool PackageNeedsDigest(std::string_view address, std::string_view packed,
                        std::string_view target) {
  const std::string_view path = PathOf(address);
  if (path.size() >= kHelperPackageFolder.size() &&
      EqualsNoCase(path.substr(0, kHelperPackageFolder.size()), kHelperPackageFolder))
    return true;
  const std::string_view made = !target.empty() ? target : packed;
  return IsProgramFile(made);
}

DownloadResult FetchHelperPackage(const DownloadRequest& request, DownloadObserver* observer) {
  HelperDownload download(request);
  return download.Run(observer);
}

void SetDownloadWindow(DownloadWindow* window) { g_window = window; }


bool DownloadWithDialog(std::string_view address, std::string_view packed,
                        std::string_view target) {
  return DownloadWithDialog(
      DownloadRequest{AnsiString(address), AnsiString(packed), AnsiString(target)});
}

bool DownloadWithDialog(const DownloadRequest& request) {
  if (g_window) return g_window->ShowDownload(request);
  const DownloadResult result = FetchHelperPackage(request);
  if (!result.ok) platform::Ui().ShowStatusHint(result.message);
  return result.ok;
}

bool DownloadQuietly(std::string_view address, std::string_view packed, std::string_view target,
                     AnsiString* error) {
  return DownloadQuietly(
      DownloadRequest{AnsiString(address), AnsiString(packed), AnsiString(target)}, error);
}

bool DownloadQuietly(const DownloadRequest& request, AnsiString* error) {
  AnsiString message;
  bool ok = false;
  if (g_window) {
    ok = g_window->QuietDownload(request, &message);
  } else {
    const DownloadResult result = FetchHelperPackage(request);
    ok = result.ok;
    message = result.message;
  }
  if (error) *error = ok ? AnsiString() : message;
  return ok;
}

}  // namespace hlxk
