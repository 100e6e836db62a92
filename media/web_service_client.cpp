/*
 * Turns each web service call into one blocking HTTP request. The public methods build an address,
 * and for posts a body, and hand both to Request. Request picks the timeouts and cookie jar of the
 * query or upload client, sends, stores the cookies that come back and passes on the body of a 2xx
 * reply. Failures inside Request end in an empty reply and a message in LastError, which a later
 * success does not clear. The cookie jars and LastError belong to the one shared instance, so a
 * caller should read LastError before the next request replaces it.
 */
#include "media/web_service_client.h"

#include <QRandomGenerator>
#include <algorithm>

#include "foundation/service_settings.h"
#include "foundation/text_helpers.h"
#include "foundation/web_address.h"
#include "platform/file_io.h"
#include "platform/http.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// This is the connect timeout of both clients, but the read timeout of the query client alone.
constexpr int kQueryTimeoutSeconds = 25;

// Only the name and value before the first ";" are kept, so "sid=ab; Path=/" stores sid -> ab.
// Without a ";" find gives npos and substr takes the whole header. A name already in the jar gets
// the new value.
void TakeCookies(const platform::THttpResponse& res, std::map<std::string, std::string>& jar) {
  for (auto [it, end] = res.headers.equal_range("Set-Cookie"); it != end; ++it) {
    const std::string& v = it->second;
    const size_t semi = v.find(';');
    const std::string pair = v.substr(0, semi);
    const size_t eq = pair.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    jar[Trim(pair.substr(0, eq))] = Trim(pair.substr(eq + 1));
  }
}

std::string CookieHeader(const std::map<std::string, std::string>& jar) {
  std::string out;
  for (const auto& [name, value] : jar) {
    if (!out.empty()) out += "; ";
    out += name + "=" + value;
  }
  return out;
}

// A GET's body, bounded by the largest download.
class TBoundedBody final : public platform::THttpReceiver {
 public:
  TBoundedBody(std::string& data, std::int64_t limit) : data_(data), limit_(limit) {}
  bool Head(const platform::THttpResponse&) override { return true; }
  bool Content(const char* bytes, size_t n) override {
    // Tested before the append, so the buffer stays within the limit; a body of exactly the limit
    // still passes. tooLarge_ lets Request tell this refusal from a network error.
    if (static_cast<std::int64_t>(data_.size() + n) > limit_) {
      tooLarge_ = true;
      return false;
    }
    data_.append(bytes, n);
    return true;
  }
  bool TooLarge() const { return tooLarge_; }

 private:
  // Held by reference: the caller's string must outlive the receiver and holds a partial body when
  // a transfer breaks off.
  std::string& data_;
  const std::int64_t limit_;
  bool tooLarge_ = false;
};

}  // namespace

TData_Http& Data_Http() {
  static TData_Http instance;
  return instance;
}

AnsiString TData_Http::ServiceBase() const { return WebServiceBase(); }
AnsiString TData_Http::UserBase() const {
  // An unset base stays empty instead of becoming a bare "01/". No slash is added between the two,
  // so the base has to end in one.
  return ServiceBase().empty() ? AnsiString() : ServiceBase() + "01/";
}

AnsiString TData_Http::EncodeQueryValue(std::string_view gbk) {
  static const char kHex[] = "0123456789ABCDEF";
  AnsiString out;
  // The bytes are read as unsigned so that those of a Chinese character, above 0x7F, give c >> 4
  // in 0 to 15; a negative char would index outside kHex. "&" (0x26) becomes "%26".
  for (unsigned char c : gbk) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

AnsiString TData_Http::ReplyValue(std::string_view reply, std::string_view key) {
  AnsiString value;
  const TStringList lines{AnsiString(reply)};
  for (int i = 0; i < lines.Count(); ++i) {
    const size_t eq = lines[i].find('=');
    if (eq == AnsiString::npos) continue;
    // There is no break, so a later line with the same key wins. Only the first "=" splits the
    // line: "Path=a=b" gives "a=b".
    if (EqualsNoCase(std::string_view(lines[i]).substr(0, eq), key)) value = lines[i].substr(eq + 1);
  }
  return value;
}

bool TData_Http::Request(Client client, const std::string& method, const AnsiString& address,
                         const std::string& body, const std::string& contentType, AnsiString& reply,
                         TUploadProgress* progress) {
  // Cleared before anything can fail, so a caller never sees an old reply. The address is a
  // reference, so it must not be the same string as reply.
  reply.clear();
  WebAddress where;
  if (!ParseWebAddress(address, where)) {
    LastError = "网址不对："_gbk + address;
    return false;
  }
  AnsiString problem;
  platform::THttpModule* module = platform::HttpModule(&problem);
  if (module == nullptr) {
    LastError = problem;
    return false;
  }
  IgnoreBrokenPipes();
  platform::THttpClientOptions options;
  options.connectTimeout = std::chrono::seconds(kQueryTimeoutSeconds);
  // An upload may wait up to 86400 seconds, a whole day, for reply data; a query waits 25.
  options.readTimeout = std::chrono::seconds(client == Client::kQuery ? kQueryTimeoutSeconds : 24 * 3600);
  const std::unique_ptr<platform::THttpClient> http = module->NewClient(where.schemeHostPort, options);
  // The same jar supplies the Cookie header and takes the new cookies below. A cookie set on a
  // query is therefore not sent with an upload.
  auto& jar = cookies_[client == Client::kQuery ? 0 : 1];
  platform::THttpHeaders headers = {{"Accept", "text/html, */*"},
                                    {"User-Agent", "Mozilla/3.0 (compatible; hlxk)"}};
  if (!jar.empty()) headers.emplace("Cookie", CookieHeader(jar));
  // When the address fails this test the request still goes out, just without the token.
  if (!WebServiceToken().empty() && IsSecureOrLocal(where.schemeHostPort))
    headers.emplace("Authorization", "Bearer " + WebServiceToken());
  std::string data;
  TBoundedBody bounded(data, MaxDownloadBytes());
  platform::THttpResult res = [&] {
    if (method == "GET") return http->Get(where.path, headers, &bounded);
    if (progress == nullptr) return http->Post(where.path, headers, body, contentType, nullptr);
    // The body in pieces, each reported as it has gone out.
    progress->Sent(0, static_cast<std::int64_t>(body.size()));
    return http->Post(where.path, headers, body, contentType, progress);
  }();
  if (!res) {
    LastError = bounded.TooLarge() ? "回复太大"_gbk : AnsiString(res.errorText);
    return false;
  }
  const platform::THttpResponse& response = res.response;
  // Taken before the status is judged, so cookies that arrive with an error reply are kept too.
  TakeCookies(response, jar);
  // A GET's body has already reached data through the receiver; a POST's comes inside the
  // response.
  if (method != "GET") data = response.body;
  if (response.status < 200 || response.status >= 300) {
    LastError = "HTTP " + IntToText(response.status);
    return false;
  }
  reply = data;
  return true;
}

AnsiString TData_Http::GetText(const AnsiString& address) {
  AnsiString reply;
  Request(Client::kQuery, "GET", address, {}, {}, reply);
  return reply;
}

bool TData_Http::GetBody(const AnsiString& address, AnsiString& reply) {
  return Request(Client::kQuery, "GET", address, {}, {}, reply);
}

// The lines are joined as they stand, {"a=1", "b=2"} giving "a=1&b=2", so values must be encoded
// beforehand with EncodeQueryValue. An empty address returns without touching LastError.
AnsiString TData_Http::PostForm(const AnsiString& address, const std::vector<AnsiString>& lines,
                                bool* ok) {
  if (ok != nullptr) *ok = false;
  if (address.empty()) return {};
  AnsiString body;
  for (size_t i = 0; i < lines.size(); ++i) body += (i ? "&" : "") + lines[i];
  AnsiString reply;
  const bool sent =
      Request(Client::kQuery, "POST", address, body, "application/x-www-form-urlencoded", reply);
  if (ok != nullptr) *ok = sent;
  return reply;
}

AnsiString TData_Http::UploadFile(const AnsiString& address, const AnsiString& path, bool* ok,
                                  TUploadProgress* progress) {
  // Set first so that the early returns below report failure.
  if (ok != nullptr) *ok = false;
  if (path.empty()) return {};
  std::string content;
  const platform::FileResult read = platform::ReadWholeFile(path, content);
  if (!read.ok) {
    LastError = "文件读不出来："_gbk + platform::DisplayPath(path);
    return {};
  }
  std::string boundary = "----hlxk";
  // The boundary must not occur inside the file, or the part would end there. Four random 32-bit
  // numbers make that practically impossible without searching the content.
  for (int i = 0; i < 4; ++i) boundary += std::to_string(QRandomGenerator::system()->generate());
  // The file's name only: the folders it lies in are nobody's business.
  std::string name;
  // Quotes and line breaks are dropped because the name stands in a quoted header value, which
  // they would end early.
  for (char c : platform::ExtractFileName(path))
    if (c != '"' && c != '\r' && c != '\n') name += c;
  std::string body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"upfile\"; filename=\"" +
                     name + "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
  body += content;
  // The line break before the boundary belongs to the delimiter, not to the file; the closing "--"
  // ends the whole body.
  body += "\r\n--" + boundary + "--\r\n";
  AnsiString reply;
  const bool sent = Request(Client::kUpload, "POST", address, body,
                            "multipart/form-data; boundary=" + boundary, reply, progress);
  if (ok != nullptr) *ok = sent;
  return reply;
}

AnsiString TData_Http::UploadUserFile(const AnsiString& userId, const AnsiString& path, bool* ok) {
  return UploadFile(UserBase() + "uploadfile_b.php?id=" + EncodeQueryValue(userId), path, ok);
}

AnsiString TData_Http::GetUploadPath(const AnsiString& userId) {
  // An empty result means either a failed request or a reply without a Path line.
  return ReplyValue(GetText(UserBase() + "get_uploadpath_b.php?id=" + EncodeQueryValue(userId)), "Path");
}

AnsiString TData_Http::ChangeDisplayName(const AnsiString& userId, const AnsiString& name) {
  return GetText(UserBase() + "modi_name.php?id=" + EncodeQueryValue(userId) +
                 "&name=" + EncodeQueryValue(name));
}

AnsiString TData_Http::RequestTutor(const AnsiString& name, const AnsiString& telephone) {
  return GetText(UserBase() + "online_ask_do.php?tel=" + EncodeQueryValue(telephone) +
                 "&name=" + EncodeQueryValue(name));
}

AnsiString TData_Http::GetStudyText(const AnsiString& name) {
  return GetText(ServiceBase() + "study/" + name);
}

// The file is written last, so a failed request or a reply of 10 bytes or fewer leaves an existing
// local file as it was. A short reply returns false without setting LastError.
bool TData_Http::DownloadStudyFile(const AnsiString& name, const AnsiString& localPath) {
  AnsiString data;
  if (!Request(Client::kQuery, "GET", ServiceBase() + "study/" + name, {}, {}, data)) return false;
  if (data.size() <= 10) return false;
  const AnsiString folder = platform::ExtractFileDir(localPath);
  if (!folder.empty()) platform::ForceDirectories(folder);
  // Downloaded content: a link planted at the name is replaced, never
  // written through.
  return platform::WriteWholeFile(localPath, data, platform::LinkAtTarget::kReplace).ok;
}

AnsiString TData_Http::GetDemoList() { return GetText(ServiceBase() + "demo/list.txt"); }
AnsiString TData_Http::GetMaterialList() { return GetText(ServiceBase() + "sc/list.txt"); }

}  // namespace hlxk
