// The web server under the phone and folder shares: cpp-httplib's server
// with the connection handling replaced, so that slow or numerous clients
// cannot hold it.
//
//  * Every admitted connection runs on a thread of its own: no connection
//    waits for a worker while others trickle.
//  * The request line and headers of each request must be complete within
//    headerSeconds of the connection's start (or of the moment the next
//    request's first byte arrives on a kept-alive connection), however
//    slowly they come; after that the connection gets "400" and is closed.
//  * A kept-alive connection with no next request for idleSeconds is closed,
//    and one serves at most keepAliveRequests requests.
//  * Bodies and replies are bounded per read and per write (readSeconds,
//    writeSeconds): a peer that stops sending or reading is dropped.
//  * At most perAddress connections of one client address, and at most
//    total connections in all, are served at a time; more are closed at
//    once without an answer.
// Stop() ends waiting connections within a fraction of a second.
#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>

#include "media/connection_limits.h"

namespace hlxk {

class TGuardedHttpServer : public httplib::Server {
 public:
  explicit TGuardedHttpServer(TConnectionLimits limits = {});
  ~TGuardedHttpServer() override;

  // After a bind: lets the system queue as many new connections as it
  // allows (the library asks for five), so that a crowd of connections
  // does not make a phone's wait for its turn to be accepted.
  void WidenBacklog();

 private:
  // Called by the library's accept loop (through its task queue) for every
  // accepted connection; closes the socket.
  bool process_and_close_socket(socket_t sock) override;
  bool Admit(const std::string& address);
  void Leave(const std::string& address);
  bool Serve(socket_t sock);

  const TConnectionLimits limits_;
  std::mutex mutex_;
  std::map<std::string, int> perAddress_;
};

}  // namespace hlxk
