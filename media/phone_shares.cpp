/*
 * Builds the route tables a TPhoneServer answers from and starts the server with them. A builder
 * pairs a page under a fixed path with the files it offers, or maps a whole folder; the caller
 * hands the table and the path to StartPhoneShare and gets back the text for the QR code. The
 * address source and the port are process-wide settings read at each start, so changing them does
 * not move a running server.
 */
#include "media/phone_shares.h"

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "media/phone_pages.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

std::function<AnsiString()>& AddressSource() {
  static std::function<AnsiString()> source;
  return source;
}

int& SharePort() {
  static int port = kPhonePort;
  return port;
}

TPhoneReply Page(const AnsiString& text) {
  TPhoneReply r;
  r.kind = TPhoneReply::kPage;
  r.body = text;
  return r;
}

TPhoneReply File(const AnsiString& path, const AnsiString& downloadName = {}) {
  TPhoneReply r;
  r.kind = TPhoneReply::kFile;
  r.file = path;
  r.downloadName = downloadName;
  return r;
}

}  // namespace

AnsiString PhoneShareAddress() {
  const AnsiString address = AddressSource() ? AddressSource()() : GetLocalIpAddress();
  return address == "0.0.0.0" ? AnsiString() : address;
}

void SetPhoneShareAddressSource(std::function<AnsiString()> source) {
  AddressSource() = std::move(source);
}

int PhoneSharePort() { return SharePort(); }
void SetPhoneSharePort(int port) { SharePort() = port; }

AnsiString DownloadAlias(std::string_view path, double now) {
  // The alias is a path and a link of the page: only letters and digits of
  // the extension go into it.
  AnsiString alias = DateTimeStamp(now);
  for (char c : platform::ExtractFileExt(path))
    if (c == '.' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
      alias += c;
  return alias;
}

TPhoneRoutes FileDownloadRoutes(const AnsiString& path, const AnsiString& alias) {
  TPhoneRoutes routes;
  routes[AnsiString(kFileDownloadPath)] = Page(DownloadPageText(alias, path));
  // Paths are matched without regard to ASCII case, so the key is lower-cased: the page may be
  // given an alias ending in .MP4 while the key ends in .mp4.
  routes[LowerAscii(alias)] = File(path, platform::ExtractFileName(path));
  return routes;
}

TPhoneRoutes GifRoutes(const AnsiString& path, bool video) {
  TPhoneRoutes routes;
  routes[AnsiString(kGifPath)] = Page(video ? VideoPageText() : GifPageText());
  routes["gif.gif"] = File(path);
  routes["mp4.mp4"] = File(path);
  return routes;
}

TPhoneRoutes FolderRoutes(const AnsiString& folder) {
  TPhoneRoutes routes;
  TPhoneReply r;
  r.kind = TPhoneReply::kFolder;
  r.folder = folder;
  routes[""] = r;
  return routes;
}

AnsiString FolderStartPath(const AnsiString& folder) {
  return platform::FileExists(platform::JoinPath(folder, "sj.htm")) ? "sj.htm" : "index.htm";
}

TPhoneRoutes PictureRoutes(const std::vector<AnsiString>& files, std::string_view text) {
  TPhoneRoutes routes;
  routes[AnsiString(kPicturePath)] = Page(PicturePageText(static_cast<int>(files.size()), text));
  // Numbered from 0: three files become img_0 to img_2. The page gets only the count, so its links
  // depend on this naming.
  for (size_t i = 0; i < files.size(); ++i) routes["img_" + IntToText(static_cast<int>(i))] = File(files[i]);
  return routes;
}

// Stopping comes first, so a start that fails still ends the earlier share. The routes are set
// before Start so that the first request finds them; Url comes last because Start makes the token
// in it.
AnsiString StartPhoneShare(TPhoneServer& server, TPhoneRoutes routes, std::string_view path) {
  server.Stop();
  const AnsiString address = PhoneShareAddress();
  if (address.empty()) return {};
  server.SetRoutes(std::move(routes));
  if (!server.Start(address, PhoneSharePort())) return {};
  return server.Url(path);
}

}  // namespace hlxk
