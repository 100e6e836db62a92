// The transfer of one helper-package download: an HTTP GET on a background
// thread into a temporary file, the digest check, then the rename and the
// unpacking.  Progress goes to the waiting user-interface thread through
// queued calls; the waiting loop pumps events.
#include <QCryptographicHash>
#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <chrono>
#include <cstdlib>

#include "foundation/helper_download.h"
#include "foundation/package_signature.h"
#include "foundation/packed_file.h"
#include "foundation/service_settings.h"
#include "foundation/text_helpers.h"
#include "foundation/web_address.h"
#include "platform/file_io.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

// What the transfer thread and the waiting thread share.  The inputs are
// set before the thread starts; the result is written by the thread before
// it sets `finished` and read only after.
struct HelperDownload::Shared {
  // inputs
  std::string path;          // request path on the server
  QString fsDest;            // where the body goes
  AnsiString digest;         // expected SHA-256, lower-case hex; empty: none
  std::string signaturePath; // request path of the signature; empty: unsigned
  AnsiString packageName;
  std::int64_t maxBytes = 0;
  std::unique_ptr<platform::THttpClient> client;
  QObject* receiver = nullptr;
  HelperDownload* owner = nullptr;

  // progress
  std::atomic<bool> begun{false};
  std::atomic<std::int64_t> expected{0};
  std::atomic<std::int64_t> received{0};
  std::atomic<bool> posted{false};
  std::atomic<bool> cancel{false};
  std::atomic<bool> finished{false};

  // outcome, owned by the transfer thread until `finished`
  DownloadResult result;
  bool stored = false;  // the destination has been replaced

  void Post() {
    if (posted.exchange(true)) return;
    HelperDownload* o = owner;
    QMetaObject::invokeMethod(
        receiver, [o] { o->Dispatch(); }, Qt::QueuedConnection);
  }
};

namespace {

DownloadResult Failure(AnsiString message) { return DownloadResult{false, std::move(message)}; }

enum class Stop { kNone, kStatus, kTooLarge, kWrite };

// The package's body into the temporary file, counted, hashed and checked
// as it comes; the progress posted to the waiting thread.
class TPackageBody final : public platform::THttpReceiver {
 public:
  TPackageBody(HelperDownload::Shared& s, platform::AtomicFileDevice& out, QCryptographicHash& sha,
               PackageSignatureCheck& check)
      : s_(s), out_(out), sha_(sha), check_(check) {}
  bool Head(const platform::THttpResponse& response) override {
    status = response.status;
    if (status != 200) {
      stop = Stop::kStatus;
      return false;
    }
    const std::string encoding = response.Header("Content-Encoding");
    encoded = !encoding.empty() && !EqualsNoCase(encoding, "identity");
    if (response.HasHeader("Content-Length")) {
      const std::string text = response.Header("Content-Length");
      char* endp = nullptr;
      const long long n = std::strtoll(text.c_str(), &endp, 10);
      if (endp != text.c_str() && n >= 0) announced = n;
    }
    if (announced > s_.maxBytes) {
      stop = Stop::kTooLarge;
      return false;
    }
    s_.expected.store(announced > 0 ? announced : 0);
    s_.begun.store(true);
    s_.Post();
    return !s_.cancel.load();
  }
  bool Content(const char* data, size_t length) override {
    if (s_.cancel.load()) return false;
    const std::int64_t total = s_.received.load() + static_cast<std::int64_t>(length);
    if (total > s_.maxBytes) {
      stop = Stop::kTooLarge;
      return false;
    }
    if (out_.write(data, static_cast<qint64>(length)) != static_cast<qint64>(length)) {
      stop = Stop::kWrite;
      return false;
    }
    sha_.addData(QByteArrayView(data, static_cast<qsizetype>(length)));
    check_.Add(std::string_view(data, length));
    s_.received.store(total);
    s_.Post();
    return true;
  }

  Stop stop = Stop::kNone;
  int status = 0;
  std::int64_t announced = -1;
  bool encoded = false;

 private:
  HelperDownload::Shared& s_;
  platform::AtomicFileDevice& out_;
  QCryptographicHash& sha_;
  PackageSignatureCheck& check_;
};

// The transfer thread's work: GET into a temporary file, check, replace.
void Transfer(HelperDownload::Shared& s, const DownloadRequest& request) {
  // A signed package: its signature first; without one nothing is fetched.
  std::string signature;
  if (!s.signaturePath.empty()) {
    platform::THttpResult sig = s.client->Get(s.signaturePath, {{"Accept-Encoding", "identity"}}, nullptr);
    if (s.cancel.load()) {
      s.result = Failure("下载已取消。"_gbk);
      return;
    }
    if (!sig || sig.response.status != 200 || sig.response.body.size() != kSignatureBytes) {
      s.result = Failure("文件"_gbk + s.packageName + "没有签名，为安全起见不下载。"_gbk);
      return;
    }
    signature = std::move(sig.response.body);
  }
  PackageSignatureCheck check;

  // A link planted at the download's name is replaced, never written
  // through (the signature's name beside it likewise).
  const QString sigFs = s.fsDest + QString::fromLatin1(kSignatureSuffix.data(), kSignatureSuffix.size());
  platform::AtomicFileDevice out(s.fsDest, platform::LinkAtTarget::kReplace);
  if (!out.open(QIODevice::WriteOnly)) {
    s.result = Failure("不能写入文件："_gbk + (request.packed.empty() ? request.target : request.packed));
    return;
  }
  QCryptographicHash sha(QCryptographicHash::Sha256);

  const platform::THttpHeaders headers = {{"Accept-Encoding", "identity"},
                                         {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
  TPackageBody into(s, out, sha, check);
  const platform::THttpResult res = s.client->Get(s.path, headers, &into);
  const Stop stop = into.stop;
  const int status = into.status;
  const std::int64_t announced = into.announced;
  const bool encoded = into.encoded;
  const AnsiString& address = request.address;

  if (s.cancel.load()) {
    s.result = Failure("下载已取消。"_gbk);
  } else if (stop == Stop::kStatus) {
    s.result = Failure("下载失败，服务器回答 "_gbk + std::to_string(status) + "："_gbk + address);
  } else if (stop == Stop::kTooLarge) {
    s.result = Failure("下载失败，文件太大："_gbk + address);
  } else if (stop == Stop::kWrite) {
    s.result = Failure("不能写入文件："_gbk + (request.packed.empty() ? request.target : request.packed));
  } else if (res.error == platform::THttpError::kConnect) {
    s.result = Failure("下载失败，不能连接服务器："_gbk + address);
  } else if (!res || (announced >= 0 && !encoded && s.received.load() != announced)) {
    s.result = Failure("下载失败，传输中断："_gbk + address);
  } else if (!s.digest.empty() && LowerAscii(sha.result().toHex().toStdString()) != s.digest) {
    s.result = Failure("下载的文件"_gbk + s.packageName + "校验不符，已丢弃。"_gbk);
  } else if (!s.signaturePath.empty() && !check.Verify(signature)) {
    s.result = Failure("下载的文件"_gbk + s.packageName + "签名不符，已丢弃。"_gbk);
  } else if (!out.Commit().ok) {
    s.result = Failure("不能写入文件："_gbk + (request.packed.empty() ? request.target : request.packed));
    return;
  } else {
    s.stored = true;
    s.result = DownloadResult{true, {}};
    // A kept packed file carries its signature, so that it can be checked
    // again whenever it is used.
    if (!s.signaturePath.empty() && request.target.empty() &&
        !platform::WriteWholeFsFile(sigFs, signature, platform::LinkAtTarget::kReplace)
             .ok)
      s.result = Failure("不能写入文件："_gbk + request.packed + AnsiString(kSignatureSuffix));
    return;
  }
  out.Cancel();
}

// After a stored packed file: unpack into the target and delete it; one that
// cannot be unpacked stays.
void Unpack(HelperDownload::Shared& s, const DownloadRequest& request) {
  if (!s.stored || request.packed.empty() || request.target.empty()) return;
  if (UnpackFile(request.packed, request.target)) {
    QFile::remove(s.fsDest);
  } else {
    s.result = Failure("不能解开下载的文件："_gbk + request.packed);
  }
}

}  // namespace

HelperDownload::HelperDownload(DownloadRequest request) : request_(std::move(request)) {}

HelperDownload::~HelperDownload() {
  if (worker_.joinable()) {
    Cancel();
    worker_.join();
  }
}

void HelperDownload::Cancel() {
  if (!shared_) return;
  shared_->cancel.store(true);
  // Wakes a transfer that waits for data; the client is made thread-safe
  // for this one call.
  if (shared_->client) shared_->client->Stop();
}

void HelperDownload::Dispatch() {
  if (!shared_) return;
  shared_->posted.store(false);
  DownloadObserver* observer = observer_;
  if (!observer) return;
  if (!begunSent_ && shared_->begun.load()) {
    begunSent_ = true;
    observer->WorkBegin(shared_->expected.load());
  }
  const std::int64_t received = shared_->received.load();
  if (begunSent_ && received != receivedSent_) {
    receivedSent_ = received;
    observer->Work(received);
  }
}

DownloadResult HelperDownload::Run(DownloadObserver* observer) {
  if (running_) return Failure("正在下载，请稍候。"_gbk);
  const DownloadRequest& r = request_;

  WebAddress parsed;
  if (!ParseWebAddress(r.address, parsed)) {
    if (r.address.find("://") == AnsiString::npos && DownloadServiceBase().empty())
      return Failure("没有设置下载服务地址，不能下载："_gbk + r.address);
    return Failure("下载地址无效："_gbk + r.address);
  }
  const AnsiString dest = r.packed.empty() ? r.target : r.packed;
  if (dest.empty()) return Failure("没有保存下载文件的位置："_gbk + r.address);

  auto shared = std::make_shared<Shared>();
  shared->path = parsed.path;
  shared->fsDest = platform::ModelToQPath(dest);
  shared->packageName = PackageNameOf(r.address);
  shared->digest = PackageDigest(shared->packageName);
  shared->maxBytes = MaxDownloadBytes();
  if (r.signedPackage) {
    WebAddress sig;
    if (!ParseWebAddress(SignatureAddressOf(r.address), sig))
      return Failure("下载地址无效："_gbk + r.address);
    shared->signaturePath = sig.path;
  } else if (shared->digest.empty() && (r.digestRequired || PackageNeedsDigest(r.address, r.packed, r.target)))
    return Failure("文件"_gbk + shared->packageName + "没有设置校验码，为安全起见不下载。"_gbk);

  AnsiString problem;
  platform::THttpModule* http = platform::HttpModule(&problem);
  if (http == nullptr) return Failure(problem);
  IgnoreBrokenPipes();
  platform::THttpClientOptions options;
  options.readTimeout = std::chrono::milliseconds(kDownloadReadTimeoutMs);
  options.connectTimeout = std::chrono::milliseconds(kDownloadConnectTimeoutMs);
  shared->client = http->NewClient(parsed.schemeHostPort, options);
  if (!shared->client->Valid()) return Failure("下载地址无效："_gbk + r.address);

  receiver_ = std::make_unique<QObject>();
  shared->receiver = receiver_.get();
  shared->owner = this;
  shared_ = shared;
  observer_ = observer;
  begunSent_ = false;
  receivedSent_ = 0;
  running_ = true;

  worker_ = std::thread([shared, request = r] {
    Transfer(*shared, request);
    Unpack(*shared, request);
    shared->finished.store(true, std::memory_order_release);
  });
  while (!shared->finished.load(std::memory_order_acquire)) {
    platform::Ui().PumpEvents();
    Dispatch();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  worker_.join();
  Dispatch();
  if (observer) observer->WorkEnd();
  observer_ = nullptr;
  running_ = false;
  receiver_.reset();  // drops queued calls still pending
  DownloadResult result = shared->result;
  shared->client.reset();
  return result;
}

}  // namespace hlxk
