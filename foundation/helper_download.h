// Helper-package downloads: helper programs (ffmpeg, the speech helper, the
// program update) and other packages are fetched on first use from the
// maker's download service, mostly as packed-file containers (.wzp) that are
// unpacked beside the program.
//
// One fetch (HelperDownload):
//   1. The address is checked (http or https, a host); a package that needs a
//      digest (PackageNeedsDigest) but has none configured is refused before
//      anything is sent, unless it is to be signed (DownloadRequest), whose
//      signature is fetched first: a missing or malformed one refuses it.
//   2. A GET runs on a background thread; the body goes into a temporary file
//      beside the destination (the packed file, or the target when there is
//      no packed file) and through SHA-256 as it arrives.  The transfer's
//      work-begin and work events reach the observer on the calling (user
//      interface) thread, which keeps pumping events while it waits.
//   3. Only a complete body (HTTP 200, as long as announced, within
//      MaxDownloadBytes) whose digest matches the configured one and whose
//      signature verifies (when signed) replaces the destination; anything else discards the temporary file, so a failed,
//      refused or interrupted fetch leaves no partial file and whatever was
//      there before untouched.
//   4. With both a packed file and a target, the packed file is unpacked into
//      the target (UnpackFile replaces the target only when the container is
//      intact) and deleted; a packed file that cannot be unpacked stays.
//
// Settings (base address, digests, size bound): service_settings.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>

#include "platform/gbk.h"

class QObject;

namespace hlxk {

// The folder of the helper packages on the service.
inline constexpr std::string_view kHelperPackageFolder = "/hl/download/";
// Time-outs of a fetch: reading (as the program always had) and connecting.
inline constexpr int kDownloadReadTimeoutMs = 100000;
inline constexpr int kDownloadConnectTimeoutMs = 30000;

// The address of a package on the download service: the service's base
// address (DownloadServiceBase) and the package's path ("/hl/download/…")
// with exactly one "/" between them.  Without a configured base address the
// path alone, which no fetch accepts.
AnsiString HelperPackageAddress(std::string_view pathOnService);

// The package an address names: the last part of its path, in lower case
// ("http://h/hl/download/FFmpeg.wzp?x=1" -> "ffmpeg.wzp").
AnsiString PackageNameOf(std::string_view address);

// A package must match a configured digest before it is kept when it comes
// from the helper-package folder of the service, or when the file it makes
// (the target, or the packed file when there is no target) is a program or
// library by its extension (.exe, .dll, .so, .com, .bat, .cmd, .sh, .msi,
// .scr).  Other downloads (lessons, example documents) are checked only when
// a digest is configured for them.
bool PackageNeedsDigest(std::string_view address, std::string_view packed,
                        std::string_view target);

// What is fetched: the address, the packed file (may be empty: the body is
// then the target itself) and the target (may be empty: the packed file is
// then kept as fetched).  Paths are model paths.
struct DownloadRequest {
  AnsiString address;
  AnsiString packed;
  AnsiString target;
  // The package must carry the maker's signature (package_signature.h): it
  // is fetched from the signature's address first, the body is checked
  // against it before it replaces anything, and a packed file that is kept
  // (no target) gets the signature beside it as packed + ".sig".  A signed
  // package needs no configured digest (one that is configured is checked
  // too).
  bool signedPackage = false;
  // The package must match a configured digest (service_settings.h) even
  // when PackageNeedsDigest would not ask for one: without a digest it is
  // not fetched at all.
  bool digestRequired = false;
};

struct DownloadResult {
  bool ok = false;
  AnsiString message;  // for the user, GBK; empty on success
};

// Receives the events of a transfer, on the thread that runs it.
class DownloadObserver {
 public:
  virtual ~DownloadObserver() = default;
  // The reply has begun; expected is the announced length in bytes, 0 when
  // none was announced.
  virtual void WorkBegin(std::int64_t expected) { (void)expected; }
  // Bytes received so far.
  virtual void Work(std::int64_t received) { (void)received; }
  // The fetch has ended (whatever the outcome); the result follows.
  virtual void WorkEnd() {}
};

// One fetch.  Run and Cancel are called on the user-interface thread.
class HelperDownload {
 public:
  explicit HelperDownload(DownloadRequest request);
  ~HelperDownload();
  HelperDownload(const HelperDownload&) = delete;
  HelperDownload& operator=(const HelperDownload&) = delete;

  // Fetches, checks and unpacks as described above; returns when all of it
  // has ended.  The observer (optional) gets its events on this thread.
  DownloadResult Run(DownloadObserver* observer = nullptr);
  // Asks a running fetch to stop at once; it then ends as a failure.
  void Cancel();
  bool Running() const { return running_; }

  struct Shared;  // state shared with the transfer thread

 private:
  // Hands the transfer's progress to the observer (user-interface thread).
  void Dispatch();

  DownloadRequest request_;
  DownloadObserver* observer_ = nullptr;
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<QObject> receiver_;  // queued progress calls land here
  std::thread worker_;
  bool running_ = false;
  bool begunSent_ = false;
  std::int64_t receivedSent_ = 0;
};

// Runs a fetch without any window.
DownloadResult FetchHelperPackage(const DownloadRequest& request,
                                  DownloadObserver* observer = nullptr);

// The download window, as core sees it.  The user interface installs its
// implementation at start; without one, downloads run without a window.
class DownloadWindow {
 public:
  virtual ~DownloadWindow() = default;
  // Shows the window modally for one fetch; true when the fetch succeeded.
  virtual bool ShowDownload(const DownloadRequest& request) = 0;
  // The same fetch on the hidden window; the failure's message in `error`.
  virtual bool QuietDownload(const DownloadRequest& request, AnsiString* error) = 0;
};
// nullptr removes it.  The caller keeps it alive while installed.
void SetDownloadWindow(DownloadWindow* window);

// Fetches the address into the packed file (or straight into the target
// when `packed` is empty), unpacks it into the target and deletes the packed
// file, showing the transfer in the download window.  A failure is shown in
// the footer hint.  True when the fetch succeeded: the target (or, without a
// target, the packed file) is then in place.
bool DownloadWithDialog(std::string_view address, std::string_view packed,
                        std::string_view target);

// The same without showing anything; the failure's message in `error`
// (optional).
bool DownloadQuietly(std::string_view address, std::string_view packed,
                     std::string_view target, AnsiString* error = nullptr);

// Both for a whole request (a signed package).
bool DownloadWithDialog(const DownloadRequest& request);
bool DownloadQuietly(const DownloadRequest& request, AnsiString* error = nullptr);

}  // namespace hlxk
