// The background download thread.
#include "foundation/background_download.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/file_helpers.h"
#include "foundation/service_settings.h"
#include "foundation/text_helpers.h"
#include "foundation/web_address.h"
#include "platform/file_io.h"
#include "platform/http.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

// A client of the address's server with the thread's time-outs; nullptr
// without the network module.
std::unique_ptr<platform::THttpClient> NewClient(const WebAddress& parsed, int readTimeoutMs) {
  platform::THttpModule* module = platform::HttpModule();
  if (module == nullptr) return nullptr;
  const int ms = readTimeoutMs > 0 ? readTimeoutMs : 10000;
  platform::THttpClientOptions options;
  options.connectTimeout = std::chrono::milliseconds(ms);
  options.readTimeout = std::chrono::milliseconds(ms);
  options.followRedirects = true;
  return module->NewClient(parsed.schemeHostPort, options);
}

// The body into the open file, bounded; only a 200's body.
class TFileBody final : public platform::THttpReceiver {
 public:
  TFileBody(platform::AtomicFileDevice& out, std::int64_t limit) : out_(out), limit_(limit) {}
  bool Head(const platform::THttpResponse& head) override {
    status_ = head.status;
    return status_ == 200;
  }
  bool Content(const char* data, size_t length) override {
    received_ += static_cast<std::int64_t>(length);
    if (received_ > limit_) {
      failed_ = true;
      return false;
    }
    if (out_.write(data, static_cast<qint64>(length)) != static_cast<qint64>(length)) {
      failed_ = true;
      return false;
    }
    return true;
  }
  int Status() const { return status_; }
  bool Failed() const { return failed_; }
  std::int64_t Received() const { return received_; }

 private:
  platform::AtomicFileDevice& out_;
  const std::int64_t limit_;
  int status_ = 0;
  bool failed_ = false;
  std::int64_t received_ = 0;
};

}  // namespace

AnsiString UrlFileName(std::string_view address) {
  const size_t slash = address.rfind('/');
  return AnsiString(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

AnsiString SafeUrlFileName(std::string_view address) {
  // The query and fragment belong to the address, not to the file.
  std::string_view a = address;
  const size_t cut = a.find_first_of("?#");
  if (cut != std::string_view::npos) a = a.substr(0, cut);
  const AnsiString name = UrlFileName(a);
  if (name.empty() || name == "." || name == "..") return {};
  for (char c : name)
    if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return {};
  return name;
}

bool IsWebAddress(std::string_view address) {
  WebAddress parsed;
  return ParseWebAddress(address, parsed);
}

TRead_Adv::TRead_Adv(std::string_view folder, bool saveToFile, int position,
                     std::string_view linkText, std::string_view address)
    : SaveToFile(saveToFile),
      Folder(folder),
      LinkText(linkText),
      Position(position),
      Address(address),
      maxBytes_(MaxDownloadBytes()) {}

TRead_Adv::~TRead_Adv() { wait(); }

void TRead_Adv::Start() {
  IgnoreBrokenPipes();
  // Paths are resolved here, on the user-interface thread; the transfer
  // thread only creates and writes.
  folderFs_ = platform::ModelToQPath(StripTrailingBackslash(Folder));
  // The thread object lives on the user-interface thread, so the handler is
  // queued there when the transfer's thread has finished.
  connect(
      this, &QThread::finished, this,
      [this] {
        if (OnDone) OnDone(*this);
        deleteLater();
      },
      Qt::QueuedConnection);
  start();
}

void TRead_Adv::run() {
  try {
    if (SaveToFile) {
      Succeeded = DownloadToFile(Address);
    } else {
      std::string body;
      Succeeded = Get(Address, body);
      if (Succeeded) ResultText = std::move(body);
    }
  } catch (...) {
    Succeeded = false;
  }
}

bool TRead_Adv::Get(std::string_view address, std::string& body) {
  WebAddress parsed;
  if (!ParseWebAddress(address, parsed)) return false;
  const std::unique_ptr<platform::THttpClient> client = NewClient(parsed, ReadTimeoutMs);
  if (client == nullptr) return false;
  platform::THttpResult result = client->Get(parsed.path, {{"Accept-Encoding", "identity"}}, nullptr);
  if (!result || result.response.status != 200) return false;
  body = std::move(result.response.body);
  return true;
}

bool TRead_Adv::DownloadToFile(std::string_view address) {
  FileName = SafeUrlFileName(address);
  if (FileName.empty()) return false;
  WebAddress parsed;
  if (!ParseWebAddress(address, parsed)) return false;
  if (folderFs_.isEmpty())
    folderFs_ = platform::ModelToQPath(StripTrailingBackslash(Folder));
  if (folderFs_.isEmpty() || !QDir().mkpath(folderFs_)) return false;
  // The name comes from the address: a link planted at it is replaced, never
  // written through.
  const QString target = folderFs_ + "/" + QString::fromStdString(platform::GbkToUtf8(FileName));
  platform::AtomicFileDevice out(target, platform::LinkAtTarget::kReplace);
  if (!out.open(QIODevice::WriteOnly)) return false;

  const std::unique_ptr<platform::THttpClient> client = NewClient(parsed, ReadTimeoutMs);
  if (client == nullptr) {
    out.Cancel();
    return false;
  }
  TFileBody into(out, maxBytes_);
  const platform::THttpResult result = client->Get(parsed.path, {{"Accept-Encoding", "identity"}}, &into);
  if (!result || into.Status() != 200 || into.Failed()) {
    out.Cancel();
    return false;
  }
  // A reply cut short of its announced length is no file.
  if (result.response.HasHeader("Content-Length")) {
    const std::string text = result.response.Header("Content-Length");
    char* endp = nullptr;
    const long long announced = std::strtoll(text.c_str(), &endp, 10);
    if (endp != text.c_str() && announced != into.Received()) {
      out.Cancel();
      return false;
    }
  }
  return out.Commit().ok;
}

}  // namespace hlxk
