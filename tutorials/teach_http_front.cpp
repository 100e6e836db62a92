/*
 * Turns HTTP requests into calls on the tutorial control and serves the tutorial's folder beside
 * them. Start builds everything anew: it stops the server, drops the old handlers, registers one
 * per listed request, sets the folder route and then listens. Each handler rewrites its query
 * values as a text list, and the control's return value is the reply.
 */
#include "tutorials/teach_http_front.h"

#include "media/phone_server.h"
#include "platform/gbk.h"
#include "platform/string_list.h"
#include "tutorials/teach_control.h"

namespace hlxk {

namespace {

// The requests a remote client may send.
constexpr const char* kRequests[] = {"teach_do",    "teach_do_re", "teach_do_last", "teach_do_last3",
                                     "teach_do_last5", "bg",       "chk",           "teach_init",
                                     "voice",       "voiceb",      "hlpen_open",    "voice_close",
                                     "voice_open"};

}  // namespace

TTeachHttpFront::TTeachHttpFront(TTeachControl& control)
    : control_(control), server_(std::make_unique<TPhoneServer>()) {}

TTeachHttpFront::~TTeachHttpFront() { Stop(); }

// Stopping first lets Start be called again while running, for instance when another tutorial
// opens.
bool TTeachHttpFront::Start(const AnsiString& tutorialFolder) {
  server_->Stop();
  server_->ClearHandlers();
  for (const char* request : kRequests) {
    const std::string path = std::string("/") + request;
    // The path is captured by value because the loop's string is gone when a request arrives.
    server_->AnswerQuery(request, &receiver_, [this, path](const std::map<std::string, std::string>& values) {
      TStringList parameters;
      for (const auto& [key, value] : values) {
        // A value cannot carry a line of its own into the list.
        if (key.find_first_of("\r\n=") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
          continue;
        // The key holds no "=", so the first "=" of a line ends it, while a value may contain
        // more. The lines follow the map's key order, not the query's.
        parameters.Add(platform::Utf8ToGbk(key) + "=" + platform::Utf8ToGbk(value));
      }
      return std::string(control_.TeachControlRequest(path, parameters));
    });
  }
  TPhoneRoutes routes;
  if (!tutorialFolder.empty()) {
    TPhoneReply folder;
    folder.kind = TPhoneReply::kFolder;
    folder.folder = tutorialFolder;
    routes[""] = folder;
  }
  server_->SetRoutes(std::move(routes));
  // Port 0 lets the system pick a free port; Port() tells which.
  return server_->Start("127.0.0.1", 0);
}

void TTeachHttpFront::Stop() { server_->Stop(); }

const AnsiString& TTeachHttpFront::StartProblem() const { return server_->StartProblem(); }

bool TTeachHttpFront::Running() const { return server_->Running(); }

int TTeachHttpFront::Port() const { return server_->Port(); }

AnsiString TTeachHttpFront::BaseUrl() const { return server_->Url(""); }

}  // namespace hlxk
