// What each phone window serves: the route tables of the file download
// (Tdlg_mp4_browse), the animated picture or video (Tdlg_creategif), the
// comic folder (Tdlg_sj_browse) and the picture list (Tdlg_sj_download),
// the path their QR codes name, and the address they listen on.
#pragma once

#include <functional>
#include <vector>

#include "media/phone_server.h"
#include "platform/gbk.h"

namespace hlxk {

// The address the phone windows listen on and show: the computer's LAN
// address (GetLocalIpAddress), empty when there is none ("0.0.0.0" counts
// as none).  Tests put their own source in (nullptr restores it).
AnsiString PhoneShareAddress();
void SetPhoneShareAddressSource(std::function<AnsiString()> source);
// The port of the phone windows (kPhonePort; tests use 0 for a free one).
int PhoneSharePort();
void SetPhoneSharePort(int port);

// The name a file is offered under: the date-time stamp of `now` and the
// file's extension ("2025_5_3_14_7_9.mp4"), of which only ASCII letters
// and digits are kept.
AnsiString DownloadAlias(std::string_view path, double now);

// File download: "showmp4" the download page, the alias the file itself
// (saved under its own name).
TPhoneRoutes FileDownloadRoutes(const AnsiString& path, const AnsiString& alias);
inline constexpr std::string_view kFileDownloadPath = "showmp4";

// Animated picture or video: "readgif" the page, "gif.gif" and "mp4.mp4"
// both the file.
TPhoneRoutes GifRoutes(const AnsiString& path, bool video);
inline constexpr std::string_view kGifPath = "readgif";

// A comic folder: every file inside it.  The QR path is sj.htm when the
// folder holds one, else index.htm.
TPhoneRoutes FolderRoutes(const AnsiString& folder);
AnsiString FolderStartPath(const AnsiString& folder);

// A picture list: "downloadjpg" the page, "img_<n>" the n-th file.
TPhoneRoutes PictureRoutes(const std::vector<AnsiString>& files, std::string_view text);
inline constexpr std::string_view kPicturePath = "downloadjpg";

// Starts the server on PhoneShareAddress() and PhoneSharePort() with the
// routes; the address of `path` for the QR code, or empty (no server) when
// there is no LAN address or the port cannot be taken.
AnsiString StartPhoneShare(TPhoneServer& server, TPhoneRoutes routes, std::string_view path);

}  // namespace hlxk
