// A web service on 127.0.0.1 for the client's tests: give `server` its
// handlers, then Start makes it the program's web-service base address
// (".../hl/"); it stops and the base is cleared when the object goes.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "foundation/service_settings.h"

namespace hlxk::testing_media {

class LocalWebService {
 public:
  LocalWebService() = default;
  LocalWebService(const LocalWebService&) = delete;
  LocalWebService& operator=(const LocalWebService&) = delete;
  ~LocalWebService() {
    if (thread.joinable()) {
      server.stop();
      thread.join();
    }
    SetWebServiceBase("");
  }
  bool Start() {
    port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return false;
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    SetWebServiceBase("http://127.0.0.1:" + std::to_string(port) + "/hl");
    return true;
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
};

}  // namespace hlxk::testing_media
