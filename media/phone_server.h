// The small web server that hands a file, a picture page or a folder to a
// phone on the local network (port 1996).  The window that shows the QR code
// owns one; it decides what is served by giving the server a route table.
//
// Safety:
//  * the server listens only on the address its QR code shows (never on
//    every address), and every path starts with a random token of 128 bits
//    that only the QR code carries: /<token>/showmp4; anything else is 404;
//  * a folder is served only inside itself: a path with "..", ".", an empty
//    name, a backslash or a NUL byte is refused, and the walk to the file
//    follows no link (platform::ContainedFolder), so nothing outside can be
//    reached however the folder was prepared;
//  * slow or many clients cannot hold it: each request's line and headers
//    have a few seconds, idle connections are closed, and connections per
//    client address are capped (TConnectionLimits, platform/http.h);
//  * request bodies are bounded (kPhoneUploadLimit); the replies carry no
//    Access-Control-Allow-Origin header, so pages of other sites cannot read
//    them from the phone's browser.
//
// Threads: the server answers on its own connection threads.  They read only
// the route table, an immutable value swapped whole by SetRoutes, and never
// touch a window: requests that change anything (uploads) are handed to the
// user-interface thread through the posted handler, which runs there.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/gbk.h"
#include "platform/http.h"

namespace hlxk {

using platform::TConnectionLimits;

// The name of a spool file that holds an upload's body (upload_<token>.part).
AnsiString UploadSpoolName(std::string_view token);
bool IsUploadSpoolName(std::string_view name);

inline constexpr int kPhonePort = 1996;
// The largest request body the phone servers take (an upload), in bytes.
inline constexpr std::int64_t kPhoneUploadLimit = 256LL * 1024 * 1024;
// The bounds of an answered query (TPhoneServer::AnswerQuery).
inline constexpr size_t kAnsweredQueryLimit = 2048;
inline constexpr size_t kAnsweredQueryFields = 16;

// What one path answers.
struct TPhoneReply {
  // kSharedFolder: a folder shared for download, flat: the path "" is a
  // page of links to its shareable files (IsShareableFileName), read at each
  // request; a path that is one such name sends that file as an attachment;
  // anything else (sub-folders, links, hidden and settings files) is 404.
  enum Kind { kPage, kFile, kFolder, kSharedFolder };
  Kind kind = kPage;
  // kPage: the bytes and their content type.
  std::string body;
  std::string contentType = "text/html; charset=gb2312";
  // kFile: the file (model path), and the name the phone saves it under
  // (empty: shown in place, not downloaded).
  AnsiString file;
  AnsiString downloadName;
  // kFolder, kSharedFolder: the folder (model path) whose files are served
  // below the path.
  AnsiString folder;
};

// Paths (after the token, without the leading "/", ASCII letter case
// ignored) and their replies.  A kFolder entry under the key "" serves every
// path no other entry names.
using TPhoneRoutes = std::map<std::string, TPhoneReply>;

// A request path below a served folder split into its names; empty when the
// path is not one the server takes (see above).
std::vector<std::string> ServedPathParts(std::string_view path);

// A file of a shared folder that may be listed and sent (a UTF-8 file-system
// name): not empty, no dot at its start (hidden files), no separator or NUL,
// and not one of the program's settings files (.ini, ._i_).
bool IsShareableFileName(std::string_view name);
// The page of a shared folder: one paragraph with a link per shareable plain
// file (no links, no folders), in name order; the names HTML-escaped as GBK
// text, the links percent-encoded UTF-8.
std::string SharedFolderPage(const AnsiString& folder);

// The content type for a file name, by its extension.
std::string ContentTypeOf(std::string_view name);

class TPhoneServer {
 public:
  TPhoneServer();
  ~TPhoneServer();
  TPhoneServer(const TPhoneServer&) = delete;
  TPhoneServer& operator=(const TPhoneServer&) = delete;

  // Starts listening on the address (an IPv4 address as text) and port (0: a
  // free one); false when the address cannot be taken (the port is in use)
  // or the network module does not load (then StartProblem() says so).
  // A running server is stopped first.  A new token is made at every start.
  bool Start(const AnsiString& address, int port = kPhonePort);
  void Stop();
  // The bounds on connections that the next Start applies.
  void SetConnectionLimits(const TConnectionLimits& limits) { limits_ = limits; }
  bool Running() const { return running_; }
  // Why the last Start failed when the address was not the reason: the
  // message for the user; empty otherwise.
  const AnsiString& StartProblem() const { return startProblem_; }
  int Port() const { return port_; }
  const std::string& Token() const { return token_; }
  // http://<address>:<port>/<token>/<path>
  AnsiString Url(std::string_view path) const;

  // The table the connection threads read from now on (any thread may call).
  void SetRoutes(TPhoneRoutes routes);

  // A POST to the path (after the token): its body is bounded by `limit`
  // bytes and spooled into a new file of `spoolFolder`; `take` runs on the
  // thread of `receiver` (the user-interface thread) with the spooled file
  // and the request's file name, and owns the file from then on.  A request
  // that breaks off or goes over the limit leaves no file behind.
  // Spool files are named upload_<token>.part (IsUploadSpoolName).
  using UploadTaker = std::function<void(const AnsiString& spooled, const AnsiString& name)>;
  void AcceptUploads(std::string_view path, const AnsiString& spoolFolder, std::int64_t limit,
                     QObject* receiver, UploadTaker take);

  // A GET of the path (after the token) with a query: the query's values
  // (UTF-8 as sent) go to `take` on the thread of `receiver`; the reply is
  // "ok".  Set before Start.
  using QueryTaker = std::function<void(const std::map<std::string, std::string>& values)>;
  void AcceptQuery(std::string_view path, QObject* receiver, QueryTaker take);
  // The same, answered: a request line longer than kAnsweredQueryLimit
  // bytes or with more than kAnsweredQueryFields values gets 414; `answer` runs on the thread of `receiver` and its
  // text is the reply ("text/plain", GBK).  The connection waits at most
  // waitMs for it (the receiver busy or gone, or the server stopping): then
  // the reply is 503.  Set before Start.
  using QueryAnswer = std::function<std::string(const std::map<std::string, std::string>& values)>;
  void AnswerQuery(std::string_view path, QObject* receiver, QueryAnswer answer, int waitMs = 2000);
  // Forgets the upload and query handlers (for the next Start).
  void ClearHandlers() {
    uploads_.clear();
    queries_.clear();
  }
  // An error thrown while a request is answered: the connection gets an
  // empty 500 reply and the error's message goes to `report` on the thread
  // of `receiver`.  Set before Start.
  using ErrorReporter = std::function<void(const AnsiString& message)>;
  void ReportErrors(QObject* receiver, ErrorReporter report) {
    errorReceiver_ = receiver;
    reportError_ = std::move(report);
  }

 private:
  struct Upload {
    std::string path;
    AnsiString spoolFolder;
    std::int64_t limit = 0;
    QObject* receiver = nullptr;
    UploadTaker take;
  };
  void Install();

  TConnectionLimits limits_;
  std::unique_ptr<platform::THttpServer> server_;
  AnsiString startProblem_;
  std::thread thread_;
  std::atomic<bool> running_{false};
  int port_ = 0;
  AnsiString address_;
  std::string token_;
  std::atomic<std::shared_ptr<const TPhoneRoutes>> routes_;
  std::vector<Upload> uploads_;
  struct Query {
    std::string path;
    QObject* receiver = nullptr;
    QueryTaker take;
    QueryAnswer answer;
    int waitMs = 0;
  };
  std::vector<Query> queries_;
  QObject* errorReceiver_ = nullptr;
  ErrorReporter reportError_;
};

}  // namespace hlxk
