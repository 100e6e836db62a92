// The background download thread.
#include "foundation/background_download.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/file_helpers.h"
#include "foundation/service_settings.h"
#include "foundation/text_helpers.h"
#include "foundation/web_address.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

namespace {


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
  httplib::Client client(parsed.schemeHostPort);
  const int ms = ReadTimeoutMs > 0 ? ReadTimeoutMs : 10000;
  client.set_read_timeout(ms / 1000, (ms % 1000) * 1000);
  client.set_connection_timeout(ms / 1000, (ms % 1000) * 1000);
  client.set_follow_location(true);
  const auto result = client.Get(parsed.path, httplib::Headers{{"Accept-Encoding", "identity"}});
  if (!result || result->status != 200) return false;
  body = result->body;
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

  httplib::Client client(parsed.schemeHostPort);
  const int ms = ReadTimeoutMs > 0 ? ReadTimeoutMs : 10000;
  client.set_read_timeout(ms / 1000, (ms % 1000) * 1000);
  client.set_connection_timeout(ms / 1000, (ms % 1000) * 1000);
  client.set_follow_location(true);
  bool writeFailed = false;
  int status = 0;
  std::int64_t received = 0;
  const std::int64_t limit = maxBytes_;
  const auto result = client.Get(
      parsed.path, httplib::Headers{{"Accept-Encoding", "identity"}},
      [&](const httplib::Response& response) {
        status = response.status;
        return status == 200;
      },
      [&](const char* data, size_t length) {
        received += static_cast<std::int64_t>(length);
        if (received > limit) {
          writeFailed = true;
          return false;
        }
        if (out.write(data, static_cast<qint64>(length)) != static_cast<qint64>(length)) {
          writeFailed = true;
          return false;
        }
        return true;
      });
  if (!result || status != 200 || writeFailed) {
    out.Cancel();
    return false;
  }
  // A reply cut short of its announced length is no file.
  if (result->has_header("Content-Length")) {
    const std::string text = result->get_header_value("Content-Length");
    char* endp = nullptr;
    const long long announced = std::strtoll(text.c_str(), &endp, 10);
    if (endp != text.c_str() && announced != received) {
      out.Cancel();
      return false;
    }
  }
  return out.Commit().ok;
}

}  // namespace hlxk
