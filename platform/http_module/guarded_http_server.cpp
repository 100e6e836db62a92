#include "platform/http_module/guarded_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>

namespace hlxk::platform {

namespace {

using Clock = std::chrono::steady_clock;

// How often a waiting connection looks whether the server was stopped.
constexpr int kStopCheckMs = 200;

// Set on the accept thread while it closes a connection over the total
// bound itself.
thread_local bool t_overTotal = false;

// One thread per connection, at most `total` at a time; a connection beyond
// that is handed back at once, on the accept thread, to be closed.
class TThreadPerConnection : public httplib::TaskQueue {
 public:
  explicit TThreadPerConnection(int total) : total_(total) {}

  void enqueue(std::function<void()> fn) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (active_ < total_) {
        try {
          std::thread([this, fn]() mutable {
            fn();
            fn = nullptr;
            std::lock_guard<std::mutex> done(mutex_);
            --active_;
            ended_.notify_all();
          }).detach();
          ++active_;
          return;
        } catch (const std::system_error&) {
          // No thread to be had: the connection is closed like one over
          // the bound.
        }
      }
    }
    t_overTotal = true;
    fn();
    t_overTotal = false;
  }

  void shutdown() override {
    std::unique_lock<std::mutex> lock(mutex_);
    ended_.wait(lock, [this] { return active_ == 0; });
  }

 private:
  const int total_;
  std::mutex mutex_;
  std::condition_variable ended_;
  int active_ = 0;
};

void AddressOf(const sockaddr_storage& a, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (a.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
    ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (a.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a);
    ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

std::string PeerAddress(int sock) {
  sockaddr_storage a{};
  socklen_t len = sizeof a;
  std::string ip;
  int port = 0;
  if (::getpeername(sock, reinterpret_cast<sockaddr*>(&a), &len) == 0) AddressOf(a, ip, port);
  return ip;
}

// A connection's stream whose reads end at a deadline as well as after a
// quiet spell, and whose waits end when the server stops.
class TDeadlineStream : public httplib::Stream {
 public:
  TDeadlineStream(int sock, const std::atomic<socket_t>& listener, const TConnectionLimits& limits)
      : sock_(sock), listener_(listener), limits_(limits) {}

  void SetDeadline(Clock::time_point at) { deadline_ = at; }
  void ClearDeadline() { deadline_.reset(); }

  // Waits up to `ms` for the events; false on time-out, stop or error.
  bool WaitFor(short events, int ms) const {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      if (listener_.load() == INVALID_SOCKET) return false;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (left <= 0) return false;
      pollfd p{sock_, events, 0};
      const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, kStopCheckMs)));
      if (n > 0) return true;
      if (n < 0 && errno != EINTR) return false;
    }
  }

  int ReadWaitMs() const {
    int ms = limits_.readSeconds * 1000;
    if (deadline_) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - Clock::now()).count();
      ms = static_cast<int>(std::clamp<long long>(left, 0, ms));
    }
    return ms;
  }

  // True once a read ended for want of time: the head ran out of its time
  // or the peer went quiet.
  bool TimedOut() const { return timedOut_; }

  bool is_readable() const override {
    const bool ready = WaitFor(POLLIN, ReadWaitMs());
    if (!ready) timedOut_ = true;
    return ready;
  }
  bool is_writable() const override { return WaitFor(POLLOUT, limits_.writeSeconds * 1000); }

  ssize_t read(char* ptr, size_t size) override {
    if (!is_readable()) return -1;
    for (;;) {
      const ssize_t n = ::recv(sock_, ptr, size, 0);
      if (n >= 0 || errno != EINTR) return n;
    }
  }
  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    for (;;) {
      const ssize_t n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
      if (n >= 0 || errno != EINTR) return n;
    }
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&a), &len) == 0) AddressOf(a, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&a), &len) == 0) AddressOf(a, ip, port);
  }
  socket_t socket() const override { return sock_; }

 private:
  const int sock_;
  const std::atomic<socket_t>& listener_;
  const TConnectionLimits& limits_;
  std::optional<Clock::time_point> deadline_;
  mutable bool timedOut_ = false;
};

}  // namespace

TGuardedHttpServer::TGuardedHttpServer(TConnectionLimits limits) : limits_(limits) {
  new_task_queue = [total = limits_.total] { return new TThreadPerConnection(total); };
  set_read_timeout(limits_.readSeconds);
  set_write_timeout(limits_.writeSeconds);
}

TGuardedHttpServer::~TGuardedHttpServer() = default;

void TGuardedHttpServer::WidenBacklog() {
  const socket_t listener = svr_sock_;
  if (listener != INVALID_SOCKET) ::listen(listener, SOMAXCONN);
}

bool TGuardedHttpServer::Admit(const std::string& address) {
  std::lock_guard<std::mutex> lock(mutex_);
  int& n = perAddress_[address];
  if (n >= limits_.perAddress) return false;
  ++n;
  return true;
}

void TGuardedHttpServer::Leave(const std::string& address) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = perAddress_.find(address);
  if (it != perAddress_.end() && --it->second <= 0) perAddress_.erase(it);
}

bool TGuardedHttpServer::process_and_close_socket(socket_t sock) {
  bool served = false;
  if (!t_overTotal) {
    const std::string address = PeerAddress(sock);
    if (Admit(address)) {
      served = Serve(sock);
      Leave(address);
    }
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return served;
}

bool TGuardedHttpServer::Serve(socket_t sock) {
  TDeadlineStream stream(sock, svr_sock_, limits_);
  const auto headerTime = std::chrono::seconds(limits_.headerSeconds);
  stream.SetDeadline(Clock::now() + headerTime);
  bool ok = false;
  for (int n = 0; n < limits_.keepAliveRequests; ++n) {
    if (n > 0) {
      // The next request on a kept-alive connection: its first byte within
      // the idle time, the rest of its head within the header time.
      if (!stream.WaitFor(POLLIN, limits_.idleSeconds * 1000)) break;
      stream.SetDeadline(Clock::now() + headerTime);
    }
    bool closed = false;
    const bool last = n + 1 == limits_.keepAliveRequests;
    ok = process_request(stream, last, closed, [&stream](httplib::Request&) { stream.ClearDeadline(); });
    // A head that ran out of time got its "400"; the rest of what the peer
    // sends is not read as further requests.
    if (!ok || closed || stream.TimedOut()) break;
  }
  return ok;
}

}  // namespace hlxk::platform
