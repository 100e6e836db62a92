#include "media/phone_server.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QRandomGenerator>
#include <future>
#include <QUrl>
#include <optional>

#include "foundation/command_runner.h"
#include "foundation/share_pages.h"
#include "foundation/text_helpers.h"
#include "media/guarded_http_server.h"
#include "platform/contained_folder.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

std::string LowerAsciiString(std::string_view s) { return LowerAscii(s); }

// The path as a pattern of the server's router that matches only itself.
std::string ExactPattern(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (std::string_view(".^$|()[]{}*+?\\").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

std::string NewToken() {
  static const char kHex[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 4; ++i) {
    const quint32 word = QRandomGenerator::system()->generate();
    for (int shift = 28; shift >= 0; shift -= 4) token += kHex[(word >> shift) & 0xF];
  }
  return token;
}

// Sends the open file (the descriptor is closed when the reply is done).
void SendDescriptor(httplib::Response& res, int fd, const std::string& type) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    res.status = 404;
    return;
  }
  auto holder = std::make_shared<int>(fd);
  res.set_content_provider(
      static_cast<size_t>(st.st_size), type,
      [holder](size_t offset, size_t length, httplib::DataSink& sink) {
        char buf[64 * 1024];
        const size_t want = std::min(length, sizeof buf);
        const ssize_t n = ::pread(*holder, buf, want, static_cast<off_t>(offset));
        if (n <= 0) return false;
        return sink.write(buf, static_cast<size_t>(n));
      },
      [holder](bool) {
        if (*holder >= 0) ::close(*holder);
        *holder = -1;
      });
}

// The header that makes the phone save the file under the name: GBK bytes
// would not survive, so it carries the name as UTF-8 in both the plain and
// the extended form; quotes, backslashes and line breaks cannot end the
// header early.
void SetAttachmentName(httplib::Response& res, const std::string& utf8Name) {
  std::string plain;
  for (char c : utf8Name)
    if (c != '"' && c != '\\' && c != '\r' && c != '\n' && c != '\0') plain += c;
  const QByteArray encoded = QUrl::toPercentEncoding(QString::fromStdString(plain));
  res.set_header("Content-Disposition",
                 "attachment; filename=\"" + plain + "\"; filename*=UTF-8''" + encoded.toStdString());
}

// The file the user chose to offer: opened as it is (it may be anywhere).
void SendChosenFile(httplib::Response& res, const TPhoneReply& reply) {
  const std::string fs = FsPathOf(reply.file).toStdString();
  const int fd = ::open(fs.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    res.status = 404;
    return;
  }
  if (!reply.downloadName.empty())
    SetAttachmentName(res, platform::GbkToUtf8(platform::ExtractFileName(reply.downloadName)));
  SendDescriptor(res, fd, ContentTypeOf(reply.file));
}

// A file below a served folder: kFolder serves any path inside it by its
// own type; kSharedFolder only a shareable file of the folder itself, as
// an attachment.
void SendFromFolder(httplib::Response& res, const TPhoneReply& reply, std::string_view path) {
  const std::vector<std::string> parts = ServedPathParts(path);
  const bool shared = reply.kind == TPhoneReply::kSharedFolder;
  if (parts.empty() || (shared && (parts.size() != 1 || !IsShareableFileName(parts[0])))) {
    res.status = 404;
    return;
  }
  platform::ContainedFolder folder(FsPathOf(reply.folder).toStdString());
  AnsiString reason;
  const int fd = folder.OpenFileForReading(parts, reason);
  if (fd < 0) {
    res.status = 404;
    return;
  }
  if (shared) SetAttachmentName(res, parts[0]);
  SendDescriptor(res, fd, shared ? "application/octet-stream" : ContentTypeOf(parts.back()));
}

}  // namespace

AnsiString UploadSpoolName(std::string_view token) { return "upload_" + AnsiString(token) + ".part"; }

bool IsUploadSpoolName(std::string_view name) {
  return name.size() > 12 && name.starts_with("upload_") && name.ends_with(".part");
}

bool IsShareableFileName(std::string_view name) {
  if (name.empty() || name.front() == '.' ||
      name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
    return false;
  const std::string ext = LowerAsciiString(platform::ExtractFileExt(name));
  return ext != ".ini" && ext != "._i_";
}

std::string SharedFolderPage(const AnsiString& folder) {
  const QDir dir(FsPathOf(folder));
  std::string page;
  for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
    const std::string name = info.fileName().toStdString();
    if (info.isSymLink() || !IsShareableFileName(name)) continue;
    // A name GBK cannot hold is not offered: its model name leads nowhere.
    if (platform::GbkToUtf8(platform::Utf8ToGbk(name)) != name) continue;
    const std::string link = QUrl::toPercentEncoding(info.fileName()).toStdString();
    page += "<p><a href=\"" + link + "\" target=\"_blank\">" + EscapeHtmlText(platform::Utf8ToGbk(name)) +
            "</a></p>";
  }
  return page;
}

std::vector<std::string> ServedPathParts(std::string_view path) {
  std::vector<std::string> parts;
  if (path.empty() || path.front() == '/') return {};
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view name =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
      return {};
    parts.emplace_back(name);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

std::string ContentTypeOf(std::string_view name) {
  static const std::map<std::string, std::string> kTypes = {
      {".htm", "text/html; charset=gb2312"}, {".html", "text/html; charset=gb2312"},
      {".txt", "text/plain; charset=gb2312"}, {".css", "text/css"},
      {".js", "text/javascript"},            {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},               {".png", "image/png"},
      {".gif", "image/gif"},                 {".bmp", "image/bmp"},
      {".mp4", "video/mp4"},                 {".m4a", "audio/mp4"},
      {".mp3", "audio/mpeg"},                {".wav", "audio/wav"},
      {".webm", "video/webm"},               {".mov", "video/quicktime"},
      {".zip", "application/zip"}};
  const auto it = kTypes.find(LowerAsciiString(platform::ExtractFileExt(name)));
  return it != kTypes.end() ? it->second : "application/octet-stream";
}

TPhoneServer::TPhoneServer() : routes_(std::make_shared<const TPhoneRoutes>()) {}

TPhoneServer::~TPhoneServer() { Stop(); }

void TPhoneServer::SetRoutes(TPhoneRoutes routes) {
  routes_.store(std::make_shared<const TPhoneRoutes>(std::move(routes)));
}

AnsiString TPhoneServer::Url(std::string_view path) const {
  return "http://" + address_ + ":" + IntToText(port_) + "/" + token_ + "/" + AnsiString(path);
}

void TPhoneServer::AcceptQuery(std::string_view path, QObject* receiver, QueryTaker take) {
  queries_.push_back({LowerAsciiString(path), receiver, std::move(take), {}, 0});
}

void TPhoneServer::AnswerQuery(std::string_view path, QObject* receiver, QueryAnswer answer, int waitMs) {
  queries_.push_back({LowerAsciiString(path), receiver, {}, std::move(answer), waitMs});
}

void TPhoneServer::AcceptUploads(std::string_view path, const AnsiString& spoolFolder,
                                 std::int64_t limit, QObject* receiver, UploadTaker take) {
  uploads_.push_back({LowerAsciiString(path), spoolFolder, limit, receiver, std::move(take)});
}

bool TPhoneServer::Start(const AnsiString& address, int port) {
  Stop();
  server_ = std::make_unique<TGuardedHttpServer>(limits_);
  // The library's default also sets SO_REUSEPORT, which would let a second
  // server (another program's as well) take the same port and its
  // connections; only the address is reused here.
  server_->set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  token_ = NewToken();
  address_ = address;
  Install();
  const std::string host = address;
  if (port == 0) {
    port_ = server_->bind_to_any_port(host);
    if (port_ <= 0) {
      server_.reset();
      return false;
    }
  } else {
    if (!server_->bind_to_port(host, port)) {
      server_.reset();
      return false;
    }
    port_ = port;
  }
  server_->WidenBacklog();
  running_ = true;
  thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
  // A stop before the loop has begun would be lost: wait until it listens.
  for (int i = 0; i < 2000 && !server_->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void TPhoneServer::Stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
  running_ = false;
}

void TPhoneServer::Install() {
  httplib::Server& s = *server_;
  s.set_payload_max_length(static_cast<size_t>(kPhoneUploadLimit));
  if (errorReceiver_ && reportError_) {
    s.set_exception_handler([receiver = errorReceiver_, report = reportError_](
                                const httplib::Request&, httplib::Response& res, std::exception_ptr error) {
      AnsiString message = "error";
      try {
        if (error) std::rethrow_exception(error);
      } catch (const std::exception& e) {
        message = platform::Utf8ToGbk(e.what());
      } catch (...) {
      }
      res.status = 500;
      QMetaObject::invokeMethod(receiver, [report, message] { report(message); }, Qt::QueuedConnection);
    });
  }
  const std::string prefix = "/" + token_ + "/";

  // The path after the token, or nullopt when the token is wrong.
  auto below = [prefix](const httplib::Request& req) -> std::optional<std::string> {
    if (req.path.size() < prefix.size() || req.path.compare(0, prefix.size(), prefix) != 0)
      return std::nullopt;
    return req.path.substr(prefix.size());
  };

  for (const Query& q : queries_) {
    s.Get(ExactPattern(prefix + q.path), [q](const httplib::Request& req, httplib::Response& res) {
      std::map<std::string, std::string> values;
      for (const auto& [key, value] : req.params) values[key] = value;
      if (q.answer) {
        if (req.target.size() > kAnsweredQueryLimit || req.params.size() > kAnsweredQueryFields) {
          res.status = 414;
          return;
        }
        // The receiver's thread answers; a receiver gone drops the call,
        // and the wait is bounded either way.
        auto reply = std::make_shared<std::promise<std::string>>();
        std::future<std::string> answered = reply->get_future();
        QMetaObject::invokeMethod(q.receiver, [answer = q.answer, values, reply] { reply->set_value(answer(values)); },
                                  Qt::QueuedConnection);
        if (answered.wait_for(std::chrono::milliseconds(q.waitMs)) != std::future_status::ready) {
          res.status = 503;
          return;
        }
        res.set_content(answered.get(), "text/plain; charset=gb2312");
        return;
      }
      QMetaObject::invokeMethod(q.receiver, [take = q.take, values] { take(values); },
                                Qt::QueuedConnection);
      res.set_content("ok", "text/plain");
    });
  }

  s.Get(".*", [this, below](const httplib::Request& req, httplib::Response& res) {
    const std::optional<std::string> rest = below(req);
    if (!rest) {
      res.status = 404;
      return;
    }
    const std::shared_ptr<const TPhoneRoutes> routes = routes_.load();
    const auto it = routes->find(LowerAsciiString(*rest));
    if (it != routes->end() && it->second.kind == TPhoneReply::kPage) {
      res.set_content(it->second.body, it->second.contentType);
    } else if (it != routes->end() && it->second.kind == TPhoneReply::kFile) {
      SendChosenFile(res, it->second);
    } else if (const auto all = routes->find(""); all != routes->end() &&
                                                  all->second.kind == TPhoneReply::kFolder) {
      SendFromFolder(res, all->second, *rest);
    } else if (all != routes->end() && all->second.kind == TPhoneReply::kSharedFolder) {
      if (rest->empty())
        res.set_content(SharedFolderPage(all->second.folder), "text/html; charset=gb2312");
      else
        SendFromFolder(res, all->second, *rest);
    } else {
      res.status = 404;
    }
  });

  for (const Upload& up : uploads_) {
    s.Post(ExactPattern(prefix + up.path), [up](const httplib::Request& req, httplib::Response& res,
                                  const httplib::ContentReader& reader) {
      // The body goes straight into a fresh spool file, bounded.
      const AnsiString spooled = platform::JoinPath(up.spoolFolder, UploadSpoolName(NewToken()));
      QFile file(FsPathOf(spooled));
      if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        res.status = 500;
        return;
      }
      std::int64_t total = 0;
      bool over = false;
      AnsiString name;
      const auto write = [&](const char* data, size_t n) {
        total += static_cast<std::int64_t>(n);
        if (total > up.limit) {
          over = true;
          return false;
        }
        return file.write(data, static_cast<qint64>(n)) == static_cast<qint64>(n);
      };
      bool ok;
      int files = 0;
      if (req.is_multipart_form_data()) {
        ok = reader(
            [&](const httplib::MultipartFormData& part) {
              // Only the first file part is taken.
              if (part.filename.empty()) return true;
              if (++files > 1) return false;
              name = platform::Utf8ToGbk(part.filename);
              return true;
            },
            [&](const char* data, size_t n) { return files != 1 || write(data, n); });
      } else {
        ok = reader([&](const char* data, size_t n) { return write(data, n); });
        files = 1;
      }
      file.close();
      if (!ok || over || files != 1) {
        QFile::remove(file.fileName());
        res.status = over ? 413 : 400;
        return;
      }
      const bool posted = QMetaObject::invokeMethod(
          up.receiver, [take = up.take, spooled, name] { take(spooled, name); }, Qt::QueuedConnection);
      if (!posted) QFile::remove(file.fileName());
      res.set_content("OK", "text/plain");
    });
  }
}

}  // namespace hlxk
