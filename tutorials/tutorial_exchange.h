// Sending a tutorial file to another user by the user number, and taking
// the one the web service holds for this user.  Requests under the service's
// user base: "uploadfile_t.php?id=<receiver>" (the file as the multipart part
// "upfile"), "downfilename_t.php?id=<own>" (lines "path=…" and "file=…"),
// "deldir_t.php?id=<own>"; the file itself is fetched from the service base
// plus path "/" file.
//
// The announced path and name are outside input: the path must be plain
// "/" parts (lesson_lists.h), and the received file keeps only the name's
// last part, which must be a plain name, so it lands in the folder "study"
// of the temporary folder and nowhere else.
#pragma once

#include <string_view>

#include "media/web_service_client.h"
#include "platform/gbk.h"

namespace hlxk {

// The message the send's trimmed reply gives; `sent` tells success.
AnsiString SendReplyMessage(std::string_view reply, bool* sent = nullptr);

struct TIncomingTutorial {
  AnsiString address;  // path "/" file, relative to the service base
  AnsiString name;     // the file name as announced
  bool announced = false;  // both "path" and "file" given
};
// The waiting tutorial of a poll reply; not announced when "path" or "file"
// is missing or empty; an empty address when path "/" file is not plain.
TIncomingTutorial ParseIncoming(std::string_view reply);
// <temp>\study\<last part of the name>; empty when that part is not a
// plain name.
AnsiString ReceivedFilePath(std::string_view tempFolder, std::string_view name);

class TTutorialExchange {
 public:
  explicit TTutorialExchange(TData_Http& http) : http_(http) {}
  // The reply text of the upload; empty (nothing posted) for an empty path.
  // The progress hears the bytes sent.
  AnsiString PostFile(std::string_view receiver, const AnsiString& file,
                      TData_Http::TUploadProgress* progress = nullptr);
  TIncomingTutorial AskIncoming(std::string_view ownId);
  // The file's bytes written to `path` (folders made); false when the
  // request failed.
  bool DownloadTo(const AnsiString& address, const AnsiString& path);
  void ClearIncoming(std::string_view ownId);
  // Ask, fetch and clear: the received file's path, empty while nothing
  // waits (or what waits cannot be taken).
  AnsiString Receive(std::string_view ownId, std::string_view tempFolder);
  const AnsiString& LastError() const;

 private:
  TData_Http& http_;
};

}  // namespace hlxk
