// The web server under the HTTP servers of the program: cpp-httplib's
// server with the connection handling replaced, so that slow or numerous
// clients cannot hold it (the bounds: TConnectionLimits, platform/http.h).
// Stop() ends waiting connections within a fraction of a second.
#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>

#include "platform/http.h"

namespace hlxk::platform {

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

}  // namespace hlxk::platform
