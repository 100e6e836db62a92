// The bounds a share server puts on its connections (guarded_http_server.h
// says what each one means).  Seconds and counts.
#pragma once

namespace hlxk {

struct TConnectionLimits {
  int headerSeconds = 5;
  int idleSeconds = 5;
  int readSeconds = 10;
  int writeSeconds = 30;
  int keepAliveRequests = 100;
  int perAddress = 12;
  int total = 256;
};

}  // namespace hlxk
