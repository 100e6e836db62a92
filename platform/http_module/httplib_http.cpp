// The network module's side of platform/http.h: clients and servers on
// cpp-httplib, installed as the module's library loads (or as a program
// that links these objects starts).
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "platform/http.h"
#include "platform/http_module/guarded_http_server.h"

namespace hlxk::platform {
namespace {

// Copies entry by entry, because headers are a multimap on both sides: a name given twice, such as
// two Set-Cookie lines, stays two entries in its order. FromLibrary below does the same the other
// way.
httplib::Headers ToLibrary(const THttpHeaders& headers) {
  httplib::Headers out;
  for (const auto& [name, value] : headers) out.emplace(name, value);
  return out;
}

THttpHeaders FromLibrary(const httplib::Headers& headers) {
  THttpHeaders out;
  for (const auto& [name, value] : headers) out.emplace(name, value);
  return out;
}

// Turns the library's result into the program's own. The result is taken as an rvalue so that the
// body can be moved out instead of copied. errorText is filled on success too, so callers must
// test error and not the text. On failure the response keeps its defaults, with status 0.
THttpResult Outcome(httplib::Result&& res) {
  THttpResult out;
  const httplib::Error error = res.error();
  out.errorText = httplib::to_string(error);
  // The result holds a response only when it tests true, and the lines below dereference it.
  if (error == httplib::Error::Success && res) {
    out.error = THttpError::kNone;
    out.response.status = res->status;
    out.response.headers = FromLibrary(res->headers);
    out.response.body = std::move(res->body);
  } else if (error == httplib::Error::Connection || error == httplib::Error::ConnectionTimeout ||
             error == httplib::Error::BindIPAddress || error == httplib::Error::SSLConnection ||
             error == httplib::Error::SSLLoadingCerts ||
             error == httplib::Error::SSLServerVerification) {
    out.error = THttpError::kConnect;
  } else {
    // A receiver that returned false ends up here as well, since the library reports that as
    // Canceled.
    out.error = THttpError::kTransfer;
  }
  return out;
}

class TLibraryClient final : public THttpClient {
 public:
  TLibraryClient(const std::string& schemeHostPort, const THttpClientOptions& options)
      : client_(schemeHostPort) {
    client_.set_connection_timeout(options.connectTimeout);
    client_.set_read_timeout(options.readTimeout);
    client_.set_follow_location(options.followRedirects);
    // Each request gets a connection of its own, closed after the reply.
    client_.set_keep_alive(false);
  }

  bool Valid() const override { return client_.is_valid(); }

  THttpResult Get(const std::string& path, const THttpHeaders& headers,
                  THttpReceiver* receiver) override {
    if (receiver == nullptr) return Outcome(client_.Get(path, ToLibrary(headers)));
    // The first callback runs once the headers are in, before any body bytes. The body then goes
    // to the receiver piece by piece and is not gathered in the result. A false from either
    // callback cancels the request.
    return Outcome(client_.Get(
        path, ToLibrary(headers),
        [receiver](const httplib::Response& response) {
          THttpResponse head;
          head.status = response.status;
          head.headers = FromLibrary(response.headers);
          return receiver->Head(head);
        },
        [receiver](const char* data, size_t length) { return receiver->Content(data, length); }));
  }

  THttpResult Post(const std::string& path, const THttpHeaders& headers, const std::string& body,
                   const std::string& contentType, THttpSendProgress* progress) override {
    if (progress == nullptr) return Outcome(client_.Post(path, ToLibrary(headers), body, contentType));
    const auto total = static_cast<std::int64_t>(body.size());
    // The body is captured by reference without a copy. That holds because the library calls the
    // provider only while this Post is still running.
    return Outcome(client_.Post(
        path, ToLibrary(headers), body.size(),
        [&body, progress, total](size_t offset, size_t length, httplib::DataSink& sink) {
          // The library calls again with a larger offset until the whole length has gone. A body
          // of 150000 bytes goes out as 65536, 65536 and 18928, and Sent hears 65536, 131072 and
          // 150000.
          const size_t n = std::min<size_t>(length, 64 * 1024);
          if (!sink.write(body.data() + offset, n)) return false;
          progress->Sent(static_cast<std::int64_t>(offset + n), total);
          return true;
        },
        contentType));
  }

  void Stop() override { client_.stop(); }

 private:
  httplib::Client client_;
};

THttpRequest FromLibrary(const httplib::Request& req) {
  THttpRequest out;
  out.path = req.path;
  out.target = req.target;
  for (const auto& [key, value] : req.params) out.params.emplace(key, value);
  out.multipart = req.is_multipart_form_data();
  return out;
}

class TLibraryReply final : public THttpReply {
 public:
  // Keeps only a reference to the library's response, so a handler must not hold on to the reply
  // after it returns.
  explicit TLibraryReply(httplib::Response& res) : res_(res) {}
  void SetStatus(int status) override { res_.status = status; }
  void SetHeader(const std::string& name, const std::string& value) override { res_.set_header(name, value); }
  void SetContent(const std::string& body, const std::string& type) override { res_.set_content(body, type); }
  void SendDescriptor(int fd, std::uint64_t size, const std::string& type) override {
    // Both callbacks below share this one descriptor, as they outlive this call: the reply is sent
    // after the handler has returned.
    auto holder = std::make_shared<int>(fd);
    res_.set_content_provider(
        static_cast<size_t>(size), type,
        [holder](size_t offset, size_t length, httplib::DataSink& sink) {
          char buf[64 * 1024];
          const size_t want = std::min(length, sizeof buf);
          // Reads at the given offset without moving the file position, so each call stands on its
          // own. With 100000 bytes left it sends 65536, and the next call the remaining 34464.
          const ssize_t n = ::pread(*holder, buf, want, static_cast<off_t>(offset));
          // A file that has become shorter than the promised size gives 0 here. Ending the reply
          // then keeps the library from asking for the same offset again and again.
          if (n <= 0) return false;
          return sink.write(buf, static_cast<size_t>(n));
        },
        [holder](bool) {
          // The -1 marks the descriptor as closed, so a further call cannot close a number the
          // system has since given to another file.
          if (*holder >= 0) ::close(*holder);
          *holder = -1;
        });
  }

 private:
  httplib::Response& res_;
};

class TLibraryBody final : public THttpBody {
 public:
  TLibraryBody(const httplib::Request& req, const httplib::ContentReader& reader)
      : req_(req), reader_(reader) {}
  bool Read(THttpBodyTaker& taker) override {
    // Shared by both kinds of body. For a multipart one, Part is called before the Data of each
    // part, which is how the taker knows where the bytes belong.
    const auto data = [&taker](const char* bytes, size_t n) { return taker.Data(bytes, n); };
    if (req_.is_multipart_form_data())
      return reader_([&taker](const httplib::MultipartFormData& part) { return taker.Part(part.filename); },
                     data);
    return reader_(data);
  }

 private:
  const httplib::Request& req_;
  const httplib::ContentReader& reader_;
};

class TLibraryServer final : public THttpServer {
 public:
  explicit TLibraryServer(const TConnectionLimits& limits) : server_(limits) {
    // The library's default also sets SO_REUSEPORT, which would let a
    // second server (another program's as well) take the same port and its
    // connections; only the address is reused here.
    server_.set_socket_options([](socket_t sock) {
      int yes = 1;
      ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
  }

  void SetBodyLimit(std::uint64_t bytes) override { server_.set_payload_max_length(static_cast<size_t>(bytes)); }

  void SetFailureHandler(std::unique_ptr<THttpFailureHandler> handler) override {
    // The library keeps handlers in std::function, which must be copyable, and a lambda holding a
    // unique_ptr is not. The same goes for Get and Post below. Connections run on their own
    // threads, so one handler object can be called by several at once.
    std::shared_ptr<THttpFailureHandler> held = std::move(handler);
    server_.set_exception_handler(
        [held](const httplib::Request&, httplib::Response& res, std::exception_ptr error) {
          TLibraryReply reply(res);
          held->Failed(error, reply);
        });
  }

  void Get(const std::string& pattern, std::unique_ptr<THttpHandler> handler) override {
    std::shared_ptr<THttpHandler> held = std::move(handler);
    server_.Get(pattern, [held](const httplib::Request& req, httplib::Response& res) {
      TLibraryReply reply(res);
      held->Answer(FromLibrary(req), reply);
    });
  }

  void Post(const std::string& pattern, std::unique_ptr<THttpUploadHandler> handler) override {
    std::shared_ptr<THttpUploadHandler> held = std::move(handler);
    // With a content reader in its signature the handler is called before the body is read, and
    // the body arrives only as the handler calls Read.
    server_.Post(pattern, [held](const httplib::Request& req, httplib::Response& res,
                                 const httplib::ContentReader& reader) {
      TLibraryReply reply(res);
      TLibraryBody body(req, reader);
      held->Answer(FromLibrary(req), body, reply);
    });
  }

  int Bind(const std::string& host, int port) override {
    int bound = port;
    if (port == 0) {
      // The port the system chose comes back here, or a negative number on failure, which becomes
      // the 0 of the interface.
      bound = server_.bind_to_any_port(host);
      if (bound <= 0) return 0;
    } else if (!server_.bind_to_port(host, port)) {
      return 0;
    }
    // Has to follow the bind, since it calls listen again on the socket the bind made.
    server_.WidenBacklog();
    return bound;
  }

  // Needs a Bind that succeeded. The calling thread accepts connections until Stop, then waits for
  // the connection threads to end.
  void Listen() override { server_.listen_after_bind(); }
  bool Running() const override { return server_.is_running(); }
  // Invalidates the listening socket, which waiting connections look at every 200 ms.
  void Stop() override { server_.stop(); }

 private:
  TGuardedHttpServer server_;
};

class TLibraryHttpModule final : public THttpModule {
 public:
  std::unique_ptr<THttpClient> NewClient(const std::string& schemeHostPort,
                                         const THttpClientOptions& options) override {
    return std::make_unique<TLibraryClient>(schemeHostPort, options);
  }
  std::unique_ptr<THttpServer> NewServer(const TConnectionLimits& limits) override {
    return std::make_unique<TLibraryServer>(limits);
  }
};

TLibraryHttpModule module;
// Runs during static initialization. The slot it fills is a local static inside a function, made
// on first use, so the order in which other files are initialized does not matter.
[[maybe_unused]] const bool installed = (InstallHttpModule(&module), true);

}  // namespace
}  // namespace hlxk::platform
