// A small HTTP server on 127.0.0.1 for download tests: it binds a free port,
// serves the routes added before Start() and stops when destroyed.  Requests
// are bounded (short time-outs, small request bodies).
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace hlxk::testing {

class DownloadTestServer {
 public:
  DownloadTestServer() {
    server_.set_read_timeout(2, 0);
    server_.set_write_timeout(2, 0);
    server_.set_payload_max_length(4096);
    server_.set_keep_alive_max_count(1);
  }
  ~DownloadTestServer() {
    released_ = true;
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }
  DownloadTestServer(const DownloadTestServer&) = delete;
  DownloadTestServer& operator=(const DownloadTestServer&) = delete;

  // A body served whole, with its length announced.
  void Serve(const std::string& path, std::string body) {
    server_.Get(path, [this, body](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content(body, "application/octet-stream");
    });
  }

  // Announces `announced` bytes, sends `body` (shorter) and drops the
  // connection.
  void ServeCut(const std::string& path, std::string body, size_t announced) {
    server_.Get(path, [this, body, announced](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content_provider(announced, "application/octet-stream",
                               [body](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset == 0) sink.write(body.data(), body.size());
                                 return false;
                               });
    });
  }

  // Sends the body in chunks without announcing its length.
  void ServeChunked(const std::string& path, std::string body) {
    server_.Get(path, [this, body](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_chunked_content_provider("application/octet-stream",
                                       [body](size_t offset, httplib::DataSink& sink) {
                                         if (offset < body.size()) {
                                           const size_t n = std::min<size_t>(64 * 1024, body.size() - offset);
                                           sink.write(body.data() + offset, n);
                                         } else {
                                           sink.done();
                                         }
                                         return true;
                                       });
    });
  }

  // Announces `announced` bytes, sends `first` and then waits (at most five
  // seconds, or until the server is being destroyed) before giving up.
  void ServeStalled(const std::string& path, std::string first, size_t announced) {
    server_.Get(path, [this, first, announced](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content_provider(
          announced, "application/octet-stream",
          [this, first](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset == 0) return sink.write(first.data(), first.size());
            for (int i = 0; i < 500 && !released_; ++i)
              std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return false;
          });
    });
  }

  // Binds a free loopback port and starts serving.
  bool Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the accept loop runs would be lost.
    for (int i = 0; i < 500 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return server_.is_running();
  }

  int Port() const { return port_; }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void Release() { released_ = true; }

  std::atomic<int> requests{0};

 private:
  httplib::Server server_;
  std::thread thread_;
  std::atomic<bool> released_{false};
  int port_ = 0;
};

}  // namespace hlxk::testing
