/*
 * Serves pages, files and folders to a phone over HTTP and takes in its queries and uploads. Start
 * makes a fresh token, installs the handlers, binds and then listens on a separate thread; every
 * address lies below that token. Handlers work on copies of the registered queries and uploads and
 * on a route table that is swapped as a whole, and they reach the receivers through queued Qt
 * calls. Queries, uploads and the error receiver therefore have to be registered before Start,
 * while routes may be replaced during service.
 */
#include "media/phone_server.h"

#include <fcntl.h>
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
#include "platform/contained_folder.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

using platform::THttpReply;
using platform::THttpRequest;

std::string LowerAsciiString(std::string_view s) { return LowerAscii(s); }

// The path as a pattern of the server's router that matches only itself.
std::string ExactPattern(const std::string& path) {
  std::string out;
  for (char c : path) {
    // The dot in "uptxt.php" becomes "\.", so "uptxtxphp" does not match the pattern.
    if (std::string_view(".^$|()[]{}*+?\\").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

std::string NewToken() {
  static const char kHex[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 4; ++i) {
    // Four 32-bit words from the system's random source give 32 hex digits, 128 bits in all.
    // Digits are taken from the top and leading zeros kept, so the length is fixed: the word 0x1F
    // adds "0000001f". Both the address prefix and the spool names rely on this being hard to
    // guess or repeat.
    const quint32 word = QRandomGenerator::system()->generate();
    for (int shift = 28; shift >= 0; shift -= 4) token += kHex[(word >> shift) & 0xF];
  }
  return token;
}

// The route handlers, written in place as lambdas.
template <class F>
class TAnswer final : public platform::THttpHandler {
 public:
  explicit TAnswer(F f) : f_(std::move(f)) {}
  void Answer(const THttpRequest& req, THttpReply& res) override { f_(req, res); }

 private:
  F f_;
};
// Deduces the lambda's type for the caller. The handler owns the moved lambda, so values captured
// by copy live as long as the handler does.
template <class F>
std::unique_ptr<platform::THttpHandler> Answering(F f) {
  return std::make_unique<TAnswer<F>>(std::move(f));
}

template <class F>
class TUploadAnswer final : public platform::THttpUploadHandler {
 public:
  explicit TUploadAnswer(F f) : f_(std::move(f)) {}
  void Answer(const THttpRequest& req, platform::THttpBody& body, THttpReply& res) override {
    f_(req, body, res);
  }

 private:
  F f_;
};
template <class F>
std::unique_ptr<platform::THttpUploadHandler> AnsweringUploads(F f) {
  return std::make_unique<TUploadAnswer<F>>(std::move(f));
}

// An error thrown by a handler: an empty 500, its message to the receiver.
class TErrorReport final : public platform::THttpFailureHandler {
 public:
  TErrorReport(QObject* receiver, TPhoneServer::ErrorReporter report)
      : receiver_(receiver), report_(std::move(report)) {}
  void Failed(std::exception_ptr error, THttpReply& res) override {
    AnsiString message = "error";
    try {
      // Rethrowing is the way to get at the type behind an exception_ptr; something that is not a
      // std::exception leaves the text "error".
      if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
      message = platform::Utf8ToGbk(e.what());
    } catch (...) {
    }
    res.SetStatus(500);
    // Captures its own copy of the reporter instead of this object, which may be gone when the
    // queued call runs on the receiver's thread.
    QMetaObject::invokeMethod(receiver_, [report = report_, message] { report(message); }, Qt::QueuedConnection);
  }

 private:
  QObject* const receiver_;
  const TPhoneServer::ErrorReporter report_;
};

// An upload's body into its spool file, bounded: a multipart body gives
// its first file part only.
class TSpoolTaker final : public platform::THttpBodyTaker {
 public:
  TSpoolTaker(QFile& file, std::int64_t limit, bool multipart)
      : file_(file), limit_(limit), multipart_(multipart) {}
  bool Part(const std::string& fileName) override {
    // A part without a file name is an ordinary form field: reading goes on and the file count
    // stays as it is.
    if (fileName.empty()) return true;
    // A second file stops the reading with the count at 2, and the upload handler then refuses the
    // whole request.
    if (++files_ > 1) return false;
    name_ = platform::Utf8ToGbk(fileName);
    return true;
  }
  bool Data(const char* data, size_t n) override {
    // Form fields ahead of the file are read past; they are neither written nor counted towards
    // the limit.
    if (multipart_ && files_ != 1) return true;
    total_ += static_cast<std::int64_t>(n);
    // Checked before writing, so a file of exactly the limit passes. With a limit of 10, pieces of
    // 6 and 5 bytes make 11: the second is not written, and the flag turns the reply into 413
    // instead of 400.
    if (total_ > limit_) {
      over_ = true;
      return false;
    }
    // A short write, as on a full disk, ends the reading and leads to a 400 reply.
    return file_.write(data, static_cast<qint64>(n)) == static_cast<qint64>(n);
  }
  bool Over() const { return over_; }
  // The file parts taken (a plain body counts as one).
  int Files() const { return multipart_ ? files_ : 1; }
  const AnsiString& Name() const { return name_; }

 private:
  QFile& file_;
  const std::int64_t limit_;
  const bool multipart_;
  std::int64_t total_ = 0;
  bool over_ = false;
  int files_ = 0;
  AnsiString name_;
};

// Sends the open file (the descriptor is closed when the reply is done).
void SendDescriptor(THttpReply& res, int fd, const std::string& type) {
  // Takes over the descriptor, so the caller must not close it. The size is asked of the open
  // file, not of its path, and so belongs to the file being sent even if the path is replaced
  // meanwhile.
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    res.SetStatus(404);
    return;
  }
  res.SendDescriptor(fd, static_cast<std::uint64_t>(st.st_size), type);
}

// The header that makes the phone save the file under the name: GBK bytes
// would not survive, so it carries the name as UTF-8 in both the plain and
// the extended form; quotes, backslashes and line breaks cannot end the
// header early.
void SetAttachmentName(THttpReply& res, const std::string& utf8Name) {
  std::string plain;
  for (char c : utf8Name)
    if (c != '"' && c != '\\' && c != '\r' && c != '\n' && c != '\0') plain += c;
  // The extended form holds plain ASCII: "图.jpg" travels as "%E5%9B%BE.jpg".
  const QByteArray encoded = QUrl::toPercentEncoding(QString::fromStdString(plain));
  res.SetHeader("Content-Disposition",
                 "attachment; filename=\"" + plain + "\"; filename*=UTF-8''" + encoded.toStdString());
}

// The file the user chose to offer: opened as it is (it may be anywhere).
void SendChosenFile(THttpReply& res, const TPhoneReply& reply) {
  const std::string fs = FsPathOf(reply.file).toStdString();
  // Without O_NONBLOCK, opening a named pipe would hang this handler until a writer appeared. The
  // pipe opens at once instead and is turned away by the regular-file test below, which looks at
  // the descriptor and so at the very thing that was opened.
  const int fd = ::open(fs.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    res.SetStatus(404);
    return;
  }
  // With no download name the header is left out, and the browser may show the file in place.
  if (!reply.downloadName.empty())
    SetAttachmentName(res, platform::GbkToUtf8(platform::ExtractFileName(reply.downloadName)));
  SendDescriptor(res, fd, ContentTypeOf(reply.file));
}

// A file below a served folder: kFolder serves any path inside it by its
// own type; kSharedFolder only a shareable file of the folder itself, as
// an attachment.
void SendFromFolder(THttpReply& res, const TPhoneReply& reply, std::string_view path) {
  const std::vector<std::string> parts = ServedPathParts(path);
  // The sharing rules are applied again here because a phone can ask for names the folder page did
  // not list. In a shared folder "sub/a.jpg" has two parts and gives 404.
  const bool shared = reply.kind == TPhoneReply::kSharedFolder;
  if (parts.empty() || (shared && (parts.size() != 1 || !IsShareableFileName(parts[0])))) {
    res.SetStatus(404);
    return;
  }
  platform::ContainedFolder folder(FsPathOf(reply.folder).toStdString());
  AnsiString reason;
  const int fd = folder.OpenFileForReading(parts, reason);
  if (fd < 0) {
    res.SetStatus(404);
    return;
  }
  if (shared) SetAttachmentName(res, parts[0]);
  SendDescriptor(res, fd, shared ? "application/octet-stream" : ContentTypeOf(parts.back()));
}

}  // namespace

AnsiString UploadSpoolName(std::string_view token) { return "upload_" + AnsiString(token) + ".part"; }

bool IsUploadSpoolName(std::string_view name) {
  // The 12 is the length of "upload_" (7) plus ".part" (5), so at least one token byte must stand
  // between them.
  return name.size() > 12 && name.starts_with("upload_") && name.ends_with(".part");
}

bool IsShareableFileName(std::string_view name) {
  // The length 3 is given explicitly because the set includes a zero byte, at which a plain
  // literal would end.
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
    // The link is percent-encoded UTF-8 ("a&b.jpg" becomes "a%26b.jpg"), while the visible text is
    // GBK to fit the page's charset. It is relative, so the page has to be opened under an address
    // ending in "/".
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
  // The "<=" allows one more round after a final slash, so "a/" meets an empty name and is refused
  // like "a//b" and "../a". A refusal gives an empty list, while "pics/a.jpg" gives two parts.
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

// Starts with an empty table, not a null pointer, so a request arriving before SetRoutes finds no
// route and gets 404.
TPhoneServer::TPhoneServer() : routes_(std::make_shared<const TPhoneRoutes>()) {}

// The listening thread must be joined first: destroying a joinable std::thread ends the program.
TPhoneServer::~TPhoneServer() { Stop(); }

// Requests in progress keep the old table alive through their own shared pointer. Keys must be
// lower-case, because the requested path is lowered before the lookup.
void TPhoneServer::SetRoutes(TPhoneRoutes routes) {
  routes_.store(std::make_shared<const TPhoneRoutes>(std::move(routes)));
}

// Meaningful after a successful Start, which sets the port and token. Each Start draws a new
// token, so addresses handed out earlier stop working.
AnsiString TPhoneServer::Url(std::string_view path) const {
  return "http://" + address_ + ":" + IntToText(port_) + "/" + token_ + "/" + AnsiString(path);
}

void TPhoneServer::AcceptQuery(std::string_view path, QObject* receiver, QueryTaker take) {
  // Either the taker or the answer is filled in, and the handler tells the two kinds of query
  // apart by that. Registrations reach the server when Install copies them at the next Start.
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
  startProblem_.clear();
  platform::THttpModule* http = platform::HttpModule(&startProblem_);
  if (http == nullptr) return false;
  server_ = http->NewServer(limits_);
  token_ = NewToken();
  address_ = address;
  // The handlers go in before the server listens, so no request can arrive ahead of them.
  Install();
  const int bound = server_->Bind(address, port);
  if (bound <= 0) {
    server_.reset();
    return false;
  }
  // Keeps the port Bind reports, which is the one Url must name.
  port_ = bound;
  running_ = true;
  // The thread holds a bare pointer, so server_ may be reset only after the thread is joined, as
  // Stop does.
  thread_ = std::thread([server = server_.get()] { server->Listen(); });
  // A stop before the loop has begun would be lost: wait until it listens.
  for (int i = 0; i < 2000 && !server_->Running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void TPhoneServer::Stop() {
  // The order matters: stopping ends the listening loop, the join waits for it, and then the
  // server can be destroyed. Each step checks its state, so a call before Start or a second call
  // does nothing harmful.
  if (server_) server_->Stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
  running_ = false;
}

void TPhoneServer::Install() {
  platform::THttpServer& s = *server_;
  s.SetBodyLimit(static_cast<std::uint64_t>(kPhoneUploadLimit));
  if (errorReceiver_ && reportError_) s.SetFailureHandler(std::make_unique<TErrorReport>(errorReceiver_, reportError_));
  const std::string prefix = "/" + token_ + "/";

  // The path after the token, or nullopt when the token is wrong.
  auto below = [prefix](const THttpRequest& req) -> std::optional<std::string> {
    // The prefix ends in a slash, so the whole token has to match, and the rest comes out without
    // a leading slash, as ServedPathParts requires.
    if (req.path.size() < prefix.size() || req.path.compare(0, prefix.size(), prefix) != 0)
      return std::nullopt;
    return req.path.substr(prefix.size());
  };

  for (const Query& q : queries_) {
    s.Get(ExactPattern(prefix + q.path), Answering([q](const THttpRequest& req, THttpReply& res) {
      std::map<std::string, std::string> values;
      // When a field is repeated, the last one in the list wins.
      for (const auto& [key, value] : req.params) values[key] = value;
      if (q.answer) {
        // Oversized queries are refused here, before they cost the receiver's thread any work.
        if (req.target.size() > kAnsweredQueryLimit || req.params.size() > kAnsweredQueryFields) {
          res.SetStatus(414);
          return;
        }
        // The receiver's thread answers; a receiver gone drops the call,
        // and the wait is bounded either way.
        auto reply = std::make_shared<std::promise<std::string>>();
        // The promise is shared with the queued call. An answer that comes after the 503 still has
        // somewhere to go, and a dropped call ends in the timeout, because this handler's own
        // reference keeps the promise from breaking.
        std::future<std::string> answered = reply->get_future();
        QMetaObject::invokeMethod(q.receiver, [answer = q.answer, values, reply] { reply->set_value(answer(values)); },
                                  Qt::QueuedConnection);
        if (answered.wait_for(std::chrono::milliseconds(q.waitMs)) != std::future_status::ready) {
          res.SetStatus(503);
          return;
        }
        res.SetContent(answered.get(), "text/plain; charset=gb2312");
        return;
      }
      QMetaObject::invokeMethod(q.receiver, [take = q.take, values] { take(values); },
                                Qt::QueuedConnection);
      // Sent without waiting for the taker, so "ok" says that the query arrived, not that it was
      // acted on.
      res.SetContent("ok", "text/plain");
    }));
  }

  // This catch-all also matches the query addresses, so the exact patterns are registered ahead of
  // it.
  s.Get(".*", Answering([this, below](const THttpRequest& req, THttpReply& res) {
    const std::optional<std::string> rest = below(req);
    if (!rest) {
      res.SetStatus(404);
      return;
    }
    // Held for the whole request: the iterators below point into this table, and a SetRoutes
    // meanwhile could otherwise free it.
    const std::shared_ptr<const TPhoneRoutes> routes = routes_.load();
    const auto it = routes->find(LowerAsciiString(*rest));
    // A named page or file wins over the folder kept under the empty name. The empty path itself
    // finds that same entry, which is how a start page is served.
    if (it != routes->end() && it->second.kind == TPhoneReply::kPage) {
      res.SetContent(it->second.body, it->second.contentType);
    } else if (it != routes->end() && it->second.kind == TPhoneReply::kFile) {
      SendChosenFile(res, it->second);
    } else if (const auto all = routes->find(""); all != routes->end() &&
                                                  all->second.kind == TPhoneReply::kFolder) {
      // Passes the path as it was sent, not lowered, since file names can be case-sensitive.
      SendFromFolder(res, all->second, *rest);
    } else if (all != routes->end() && all->second.kind == TPhoneReply::kSharedFolder) {
      if (rest->empty())
        res.SetContent(SharedFolderPage(all->second.folder), "text/html; charset=gb2312");
      else
        SendFromFolder(res, all->second, *rest);
    } else {
      res.SetStatus(404);
    }
  }));

  for (const Upload& up : uploads_) {
    s.Post(ExactPattern(prefix + up.path), AnsweringUploads([up](const THttpRequest& req, platform::THttpBody& body,
                                                                 THttpReply& res) {
      // The body goes straight into a fresh spool file, bounded.
      const AnsiString spooled = platform::JoinPath(up.spoolFolder, UploadSpoolName(NewToken()));
      QFile file(FsPathOf(spooled));
      // NewOnly makes the open fail if the name exists, so an earlier spool file is not
      // overwritten.
      if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        res.SetStatus(500);
        return;
      }
      TSpoolTaker taker(file, up.limit, req.multipart);
      const bool ok = body.Read(taker);
      // Closed before the hand-over, because the receiver may rename the file as soon as the
      // queued call runs.
      file.close();
      if (!ok || taker.Over() || taker.Files() != 1) {
        QFile::remove(file.fileName());
        res.SetStatus(taker.Over() ? 413 : 400);
        return;
      }
      const bool posted = QMetaObject::invokeMethod(
          up.receiver, [take = up.take, spooled, name = taker.Name()] { take(spooled, name); },
          Qt::QueuedConnection);
      // Once the call is queued, the spool file is the taker's to store or remove; if it could not
      // be queued, nobody else would clean up.
      if (!posted) QFile::remove(file.fileName());
      // The upload page's script compares the reply with this exact text and shows anything else
      // as an error.
      res.SetContent("OK", "text/plain");
    }));
  }
}

}  // namespace hlxk
