// The HTTP front end of the tutorial control dispatcher, for remote clients
// of a playing tutorial (a phone-side player, a test):
//   http://127.0.0.1:<port>/<token>/<request>?<key>=<value>&…
// passes "/<request>" and the values (one key=value a line, GBK) to
// TeachControlRequest on the user-interface thread and sends its reply;
//   http://127.0.0.1:<port>/<token>/<file>
// sends a file of the open tutorial's folder.
//
// It listens on the loopback address only, on a free port chosen at each
// start, and every path must begin with a token of 128 random bits made at
// that start; anything else is 404.  Files are served only inside the
// tutorial's folder (no "..", no sub-paths that leave it, no links
// followed); request lines are bounded (kAnsweredQueryLimit) and so are
// connections (TConnectionLimits, platform/http.h).
#pragma once

#include <QObject>
#include <memory>

#include "platform/gbk.h"

namespace hlxk {

class TPhoneServer;
class TTeachControl;

class TTeachHttpFront {
 public:
  explicit TTeachHttpFront(TTeachControl& control);
  ~TTeachHttpFront();
  TTeachHttpFront(const TTeachHttpFront&) = delete;
  TTeachHttpFront& operator=(const TTeachHttpFront&) = delete;

  // (Re)starts serving with the tutorial's folder; false when no port could
  // be taken or the network module does not load (StartProblem() says so).
  bool Start(const AnsiString& tutorialFolder);
  const AnsiString& StartProblem() const;
  void Stop();
  bool Running() const;
  int Port() const;
  // http://127.0.0.1:<port>/<token>/
  AnsiString BaseUrl() const;

 private:
  TTeachControl& control_;
  QObject receiver_;
  std::unique_ptr<TPhoneServer> server_;
};

}  // namespace hlxk
