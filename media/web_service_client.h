// TData_Http: the one client of the maker's web service, on the base
// address of the setting "service_url" (WebServiceBase()).  Requests block
// until the reply has come or failed; a query gives up after 25 seconds
// without data; replies larger than the download limit are cut off as a
// failure.  Each client keeps the cookies the service sets, in memory.
//
// Only http and https addresses are requested.  Values the user typed are
// percent-encoded (as GBK bytes) into query strings, so "&" or "=" in a
// name stays one value.  An upload names its file by its name alone, never
// by the folders it lies in.  A configured token (WebServiceToken()) is
// sent as "Authorization: Bearer <token>", only over https or to this
// computer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/http.h"

namespace hlxk {

class TData_Http {
 public:
  // ServiceBase() and ServiceBase() + "01/".
  AnsiString ServiceBase() const;
  AnsiString UserBase() const;

  // The reply body; "" on any failure (the message in LastError).
  AnsiString GetText(const AnsiString& address);
  // The same, telling a failure (false) from an empty reply.
  bool GetBody(const AnsiString& address, AnsiString& reply);
  // POST of the lines ("name=value") joined by "&" as a form; "" when the
  // address is empty or the request fails; `ok` tells whether it went
  // through.
  AnsiString PostForm(const AnsiString& address, const std::vector<AnsiString>& lines,
                      bool* ok = nullptr);
  // How far an upload is: the bytes sent of the whole body, as they go.
  using TUploadProgress = platform::THttpSendProgress;
  // POST of the file as the multipart part "upfile"; "" (no request) for an
  // empty path.  `ok` tells whether the request went through; the progress,
  // when given, hears the bytes sent.
  AnsiString UploadFile(const AnsiString& address, const AnsiString& path, bool* ok = nullptr,
                        TUploadProgress* progress = nullptr);

  AnsiString UploadUserFile(const AnsiString& userId, const AnsiString& path, bool* ok = nullptr);
  // The value of the reply's last line whose key is "Path".
  AnsiString GetUploadPath(const AnsiString& userId);
  AnsiString ChangeDisplayName(const AnsiString& userId, const AnsiString& name);
  AnsiString RequestTutor(const AnsiString& name, const AnsiString& telephone);
  AnsiString GetStudyText(const AnsiString& name);
  // Saved (folders made) only when the reply holds more than 10 bytes.
  bool DownloadStudyFile(const AnsiString& name, const AnsiString& localPath);
  AnsiString GetDemoList();
  AnsiString GetMaterialList();

  AnsiString LastError;

  // The value of the last line whose key (before the first "=") is `key`,
  // ASCII case ignored; "" when none.
  static AnsiString ReplyValue(std::string_view reply, std::string_view key);
  // Percent-encoding of the bytes for a query value.
  static AnsiString EncodeQueryValue(std::string_view gbk);

 private:
  enum class Client { kQuery, kUpload };
  bool Request(Client client, const std::string& method, const AnsiString& address,
               const std::string& body, const std::string& contentType, AnsiString& reply,
               TUploadProgress* progress = nullptr);
  // name -> value, per client.
  std::map<std::string, std::string> cookies_[2];
};

// The program's one instance.
TData_Http& Data_Http();

}  // namespace hlxk
