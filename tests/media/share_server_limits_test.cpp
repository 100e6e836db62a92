// The share servers against clients that are slow or many: heads that
// trickle, connections that say nothing, one address opening too many, and
// a phone's request answered while two hundred slow clients are connected.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "media/phone_server.h"

namespace hlxk {
namespace {

using Clock = std::chrono::steady_clock;

// A client socket from the loopback address `from` (127.0.0.x, so that
// clients can have addresses of their own) to the server; -1 on failure.
int Connect(const char* from, int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return -1;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  ::inet_pton(AF_INET, from, &local.sin_addr);
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  if (::bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(s, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

bool Send(int s, std::string_view bytes) {
  return ::send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// True when the server has closed the connection (anything it sent first,
// such as a "400", is read and dropped).
bool ClosedByServer(int s) {
  char buf[4096];
  for (;;) {
    const ssize_t n = ::recv(s, buf, sizeof buf, MSG_DONTWAIT);
    if (n == 0) return true;
    if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
  }
}

// A GET from `from` with its reply read for at most a few seconds: the
// status, or 0 when no whole reply head came.
int StatusOf(const char* from, int port, const std::string& path, int seconds = 4) {
  const int s = Connect(from, port);
  if (s < 0) return 0;
  Send(s, "GET " + path + " HTTP/1.1\r\nHost: phone\r\nConnection: close\r\n\r\n");
  std::string reply;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
  while (reply.find("\r\n\r\n") == std::string::npos && Clock::now() < end) {
    pollfd p{s, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char buf[4096];
    const ssize_t n = ::recv(s, buf, sizeof buf, 0);
    if (n <= 0) break;
    reply.append(buf, static_cast<size_t>(n));
  }
  ::close(s);
  if (reply.compare(0, 9, "HTTP/1.1 ") != 0 || reply.find("\r\n\r\n") == std::string::npos) return 0;
  return std::atoi(reply.c_str() + 9);
}

class ShareServerLimitsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    server_.Stop();
    for (int s : sockets_) ::close(s);
  }
  void Start(const TConnectionLimits& limits = {}) {
    server_.SetConnectionLimits(limits);
    TPhoneReply page;
    page.body = "<html>film</html>";
    server_.SetRoutes({{"showmp4", page}});
    ASSERT_TRUE(server_.Start("127.0.0.1", 0));
  }
  std::string Path() const { return "/" + server_.Token() + "/showmp4"; }
  int Open(const char* from) {
    const int s = Connect(from, server_.Port());
    if (s >= 0) sockets_.push_back(s);
    return s;
  }

  TPhoneServer server_;
  std::vector<int> sockets_;
};

// Two hundred clients from twenty addresses send a header line every two
// seconds, and come back at once when they are dropped; a phone's requests
// are answered all the while.
TEST_F(ShareServerLimitsTest, APhoneIsAnsweredWhileTwoHundredSlowClientsTrickle) {
  Start();
  const int port = server_.Port();
  const std::string head = "GET " + Path() + " HTTP/1.1\r\n";
  std::atomic<bool> stop{false}, open{false};
  std::thread slow([&] {
    struct Slow {
      std::string from;
      int socket = -1;
    };
    std::vector<Slow> clients;
    for (int a = 0; a < 20; ++a)
      for (int i = 0; i < 10; ++i) clients.push_back({"127.0.1." + std::to_string(a + 1), -1});
    while (!stop) {
      for (Slow& c : clients) {
        if (c.socket >= 0 && (ClosedByServer(c.socket) || !Send(c.socket, "X-Slow: 1\r\n"))) {
          ::close(c.socket);
          c.socket = -1;
        }
        if (c.socket < 0) {
          c.socket = Connect(c.from.c_str(), port);
          if (c.socket >= 0) Send(c.socket, head);
        }
      }
      open = true;
      for (int i = 0; i < 20 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (Slow& c : clients)
      if (c.socket >= 0) ::close(c.socket);
  });
  while (!open) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Requests spread over more than the time a head may take, so some meet
  // the slow clients as they are dropped and come back.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(StatusOf("127.0.0.1", port, Path()), 200);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  }
  stop = true;
  slow.join();
}

// A connection that never finishes its head is closed after the header
// time, whether it trickles, says nothing, or idles after a reply.
TEST_F(ShareServerLimitsTest, HeadsAndIdleConnectionsHaveAFewSeconds) {
  TConnectionLimits limits;
  limits.headerSeconds = 1;
  limits.idleSeconds = 1;
  Start(limits);
  const struct {
    const char* name;
    std::string first;
    bool trickle;
  } cases[] = {
      {"a head that trickles", "GET " + Path() + " HTTP/1.1\r\n", true},
      {"nothing said", "", false},
      {"idle after a reply", "GET " + Path() + " HTTP/1.1\r\nHost: phone\r\n\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int s = Open("127.0.0.1");
    ASSERT_GE(s, 0);
    if (!c.first.empty()) {
      ASSERT_TRUE(Send(s, c.first));
    }
    bool closed = false;
    // Well beyond the second allowed, well below the library's own 30 s.
    for (int i = 0; i < 40 && !closed; ++i) {
      if (c.trickle) Send(s, "X-Slow: 1\r\n");
      closed = ClosedByServer(s);
      if (!closed) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(closed);
  }
  EXPECT_EQ(StatusOf("127.0.0.1", server_.Port(), Path()), 200);
}

// One address gets only so many connections; other addresses are served.
TEST_F(ShareServerLimitsTest, ConnectionsOfOneAddressAreCapped) {
  TConnectionLimits limits;
  limits.perAddress = 3;
  limits.headerSeconds = 60;
  Start(limits);
  std::vector<int> held;
  for (int i = 0; i < 6; ++i) {
    held.push_back(Open("127.0.0.2"));
    ASSERT_GE(held.back(), 0);
  }
  // Those over the cap are closed at once; which ones depends on the order
  // their threads run in.
  int closed = 0;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(20);
  while (closed < 3 && Clock::now() < end) {
    closed = 0;
    for (int s : held) closed += ClosedByServer(s) ? 1 : 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(closed, 3);
  EXPECT_EQ(StatusOf("127.0.0.2", server_.Port(), Path()), 0) << "the cap is full";
  EXPECT_EQ(StatusOf("127.0.0.1", server_.Port(), Path()), 200);
  // Room again once one of the three goes.
  for (int s : held) {
    if (!ClosedByServer(s)) {
      ::shutdown(s, SHUT_RDWR);
      break;
    }
  }
  int status = 0;
  for (int i = 0; i < 50 && status != 200; ++i) {
    status = StatusOf("127.0.0.2", server_.Port(), Path(), 2);
    if (status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(status, 200);
}

}  // namespace
}  // namespace hlxk
