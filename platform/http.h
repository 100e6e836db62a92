// HTTP, as the program uses it: clients of web addresses (the maker's web
// service, downloads) and the small servers of the shares and the tutorial
// control.  The implementation is a module loaded at the first use
// (platform/loaded_module.h; platform/http_module/), so that a start needs
// neither the HTTP library nor the TLS and compression libraries below it.
// A program that links the module (a test) has it from its start.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk::platform {

// Header names compare without regard to ASCII letter case.
struct THttpNameLess {
  bool operator()(std::string_view a, std::string_view b) const {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
      const unsigned char x = Fold(a[i]);
      const unsigned char y = Fold(b[i]);
      if (x != y) return x < y;
    }
    return a.size() < b.size();
  }
  using is_transparent = void;

 private:
  static unsigned char Fold(char c) {
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
};
// In the order they were given or came, per name.
using THttpHeaders = std::multimap<std::string, std::string, THttpNameLess>;

// ---------------------------------------------------------------- client

struct THttpResponse {
  int status = 0;
  THttpHeaders headers;
  // Empty when a receiver took the body.
  std::string body;

  bool HasHeader(std::string_view name) const { return headers.find(name) != headers.end(); }
  // The first value of the header; empty when there is none.
  std::string Header(std::string_view name) const {
    const auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
  }
};

enum class THttpError {
  kNone,
  // No connection came about: refused, timed out, no address to bind, or
  // the TLS handshake or the server's certificate failed.
  kConnect,
  // Anything after the connection: a broken transfer, a receiver that
  // stopped it, a reply that could not be read.
  kTransfer,
};

struct THttpResult {
  THttpError error = THttpError::kTransfer;
  // The HTTP library's word for the error ("Connection", "Canceled" ...).
  std::string errorText;
  // When error is kNone.
  THttpResponse response;

  explicit operator bool() const { return error == THttpError::kNone; }
};

// Where a GET streams its reply, on the thread of the request.
class THttpReceiver {
 public:
  virtual ~THttpReceiver() = default;
  // The status and headers, before any of the body; false ends the request.
  virtual bool Head(const THttpResponse& head) = 0;
  // The next piece of the body; false ends the request.
  virtual bool Content(const char* data, size_t length) = 0;
};

// Told as a POST's body goes out in pieces.
class THttpSendProgress {
 public:
  virtual ~THttpSendProgress() = default;
  virtual void Sent(std::int64_t sent, std::int64_t total) = 0;
};

struct THttpClientOptions {
  std::chrono::milliseconds connectTimeout{300'000};
  std::chrono::milliseconds readTimeout{5'000};
  // Follows redirections (3xx with a Location).
  bool followRedirects = false;
};

// One server's client ("http://host:port", "https://host").  Requests run
// on the calling thread, one at a time.
class THttpClient {
 public:
  virtual ~THttpClient() = default;
  // False when the address is not one the library can reach.
  virtual bool Valid() const = 0;
  // Without a receiver the body comes in the response.
  virtual THttpResult Get(const std::string& path, const THttpHeaders& headers,
                          THttpReceiver* receiver) = 0;
  // With a progress, the body goes out in pieces of 64 KiB, each told as
  // it has gone.
  virtual THttpResult Post(const std::string& path, const THttpHeaders& headers,
                           const std::string& body, const std::string& contentType,
                           THttpSendProgress* progress) = 0;
  // Ends the request under way; the one call another thread may make.
  virtual void Stop() = 0;
};

// ---------------------------------------------------------------- server

// The bounds a server puts on its connections.  Seconds and counts.
//  * Every admitted connection runs on a thread of its own: no connection
//    waits for a worker while others trickle.
//  * The request line and headers of each request must be complete within
//    headerSeconds of the connection's start (or of the moment the next
//    request's first byte arrives on a kept-alive connection), however
//    slowly they come; after that the connection gets "400" and is closed.
//  * A kept-alive connection with no next request for idleSeconds is
//    closed, and one serves at most keepAliveRequests requests.
//  * Bodies and replies are bounded per read and per write (readSeconds,
//    writeSeconds): a peer that stops sending or reading is dropped.
//  * At most perAddress connections of one client address, and at most
//    total connections in all, are served at a time; more are closed at
//    once without an answer.
struct TConnectionLimits {
  int headerSeconds = 5;
  int idleSeconds = 5;
  int readSeconds = 10;
  int writeSeconds = 30;
  int keepAliveRequests = 100;
  int perAddress = 12;
  int total = 256;
};

struct THttpRequest {
  // The path without the query, decoded; the request target as sent.
  std::string path;
  std::string target;
  // The query's values (decoded, UTF-8 as sent), in their order per name.
  std::multimap<std::string, std::string> params;
  bool multipart = false;
};

// What a handler answers.  Status 200 unless set.
class THttpReply {
 public:
  virtual ~THttpReply() = default;
  virtual void SetStatus(int status) = 0;
  virtual void SetHeader(const std::string& name, const std::string& value) = 0;
  virtual void SetContent(const std::string& body, const std::string& type) = 0;
  // The first `size` bytes of the open file, read as they are sent; the
  // reply owns the descriptor and closes it when it is done.
  virtual void SendDescriptor(int fd, std::uint64_t size, const std::string& type) = 0;
};

// Takes a request body as it arrives.
class THttpBodyTaker {
 public:
  virtual ~THttpBodyTaker() = default;
  // A multipart body: a part begins (its file name; empty for a field).
  // False ends the reading.
  virtual bool Part(const std::string& fileName) = 0;
  // The next bytes of the body (of the current part); false ends the
  // reading.
  virtual bool Data(const char* data, size_t length) = 0;
};

class THttpBody {
 public:
  virtual ~THttpBody() = default;
  // Reads the whole body into the taker; false when it broke off or the
  // taker ended it.
  virtual bool Read(THttpBodyTaker& taker) = 0;
};

// Handlers run on the connection threads.
class THttpHandler {
 public:
  virtual ~THttpHandler() = default;
  virtual void Answer(const THttpRequest& request, THttpReply& reply) = 0;
};
class THttpUploadHandler {
 public:
  virtual ~THttpUploadHandler() = default;
  virtual void Answer(const THttpRequest& request, THttpBody& body, THttpReply& reply) = 0;
};
// An error a handler threw; the reply is sent as this leaves it.
class THttpFailureHandler {
 public:
  virtual ~THttpFailureHandler() = default;
  virtual void Failed(std::exception_ptr error, THttpReply& reply) = 0;
};

// A server under the connection bounds above.  Routes are regular
// expressions (ECMAScript) that must match the whole path, tried in the
// order they were given; a path no route takes is 404.  Stop() ends
// waiting connections within a fraction of a second.
class THttpServer {
 public:
  virtual ~THttpServer() = default;
  // The largest request body taken; a larger one gets 413.
  virtual void SetBodyLimit(std::uint64_t bytes) = 0;
  virtual void SetFailureHandler(std::unique_ptr<THttpFailureHandler> handler) = 0;
  // GET (and HEAD) of the paths the pattern matches.
  virtual void Get(const std::string& pattern, std::unique_ptr<THttpHandler> handler) = 0;
  virtual void Post(const std::string& pattern, std::unique_ptr<THttpUploadHandler> handler) = 0;
  // Takes the address and port (0: a free one) with the address reused but
  // not the port shared, and lets the system queue as many new connections
  // as it allows; the port, or 0 when it cannot be taken.
  virtual int Bind(const std::string& host, int port) = 0;
  // Serves until Stop(), on the calling thread.
  virtual void Listen() = 0;
  virtual bool Running() const = 0;
  virtual void Stop() = 0;
};

// ---------------------------------------------------------------- module

class THttpModule {
 public:
  virtual ~THttpModule() = default;
  virtual std::unique_ptr<THttpClient> NewClient(const std::string& schemeHostPort,
                                                 const THttpClientOptions& options) = 0;
  virtual std::unique_ptr<THttpServer> NewServer(const TConnectionLimits& limits) = 0;
};

// Called by the module as its library loads (or as a program that links
// it starts).
void InstallHttpModule(THttpModule* module);

// The module, loaded at the first call (from any thread); nullptr when it
// does not load, with the message for the user in `problem` (said once on
// the standard error too).
THttpModule* HttpModule(AnsiString* problem = nullptr);

}  // namespace hlxk::platform
