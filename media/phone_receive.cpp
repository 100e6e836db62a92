/*
 * Receives what a phone sends and puts it away on the computer. A finished spool file passes
 * through StoreUpload, which cleans the sent name, finds a free variant of it and then renames the
 * file into the receiving folder. Spool files that never got that far are found again by the name
 * pattern shared with the phone server. No state is held between calls; the folder choice lives in
 * hl_post.ini.
 */
#include "media/phone_receive.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "foundation/file_helpers.h"
#include "foundation/list_folder_helpers.h"
#include "foundation/share_pages.h"
#include "foundation/text_helpers.h"
#include "media/phone_server.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/picture_loading.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString PhoneReceiveFolder(const AnsiString& exeDir, const AnsiString& callerFolder) {
  AnsiString folder = platform::JoinPath(exeDir, "post");
  std::string remembered;
  // Later choices override earlier ones: the default folder, then the remembered one, then the
  // caller's. A missing or blank file leaves the default in place.
  if (platform::ReadWholeFile(platform::JoinPath(exeDir, "hl_post.ini"), remembered).ok &&
      !Trim(remembered).empty())
    folder = Trim(remembered);
  if (!Trim(callerFolder).empty()) folder = Trim(callerFolder);
  platform::ForceDirectories(folder);
  return folder;
}

bool RememberPhoneReceiveFolder(const AnsiString& exeDir, const AnsiString& folder) {
  return platform::WriteWholeFile(platform::JoinPath(exeDir, "hl_post.ini"), folder).ok;
}

AnsiString PhoneUploadPageText() {
  AnsiString out;
  const auto line = [&out](std::string_view text) {
    out += text;
    out += "\r\n";
  };
  line("<html><head>");
  line(kGbkContentTypeMeta);
  line(kPhoneViewportMeta);
  line("<title>智能趣画</title>"_gbk);
  line("<style>.b{display:block;width:60%;margin:20px auto;background:#009900;color:#fff;"
       "font-size:20px;height:40px;line-height:40px;text-align:center;}</style>");
  line("</head><body>");
  line("<label class=\"b\">上传文件<input type=\"file\" name=\"upfile\" id=\"upfile\" multiple "
       "style=\"display:none\" onchange=\"send(0)\"></label>"_gbk);
  line("<p align=\"center\">同时上传多个文件选其他浏览器</p>"_gbk);
  line("<p align=\"center\" id=\"bar\"></p>");
  // The relative target resolves below the page's own address, so the token in that address is
  // sent along.
  line("<form action=\"uptxt.php\" method=\"get\"><textarea name=\"uptxt\" cols=\"60\" rows=\"12\">"
       "</textarea><br><input type=\"submit\" name=\"_send_\" value=\"上传文本\"></form>"_gbk);
  line("<script>");
  // Files go one at a time: onload calls send(i+1), which suits a server that accepts one file
  // part per request. A reply other than "OK" is shown and the next file still goes, while a
  // connection error ends the chain. Halfway through the second of three files the bar reads
  // "50%-2/3".
  line("function send(i){var f=document.getElementById('upfile').files;if(!f.length){alert('未选文件');"
       "return;}if(i>=f.length)return;var d=new FormData();d.append('upfile'+i,f[i]);"
       "var x=new XMLHttpRequest();x.open('POST','uploadfile.php');"
       "x.upload.onprogress=function(e){document.getElementById('bar').innerText="
       "Math.round(e.loaded*100/e.total)+'%'+(i?'-'+(i+1)+'/'+f.length:'');};"
       "x.onload=function(){if(x.responseText!='OK')alert(x.responseText);send(i+1);};"
       "x.onerror=function(){alert('上传出错');};x.send(d);}"_gbk);
  line("</script>");
  line("</body></html>");
  return out;
}

AnsiString SafeUploadName(std::string_view name) {
  AnsiString n = Trim(name);
  for (char& c : n)
    if (c == '&' || c == ',' || c == '=') c = '-';
  // Some browsers send a whole path: "C:\pics\a=b.jpg" has become "C:\pics\a-b.jpg" by now and is
  // cut to "a-b.jpg".
  const size_t slash = n.find_last_of("\\/");
  if (slash != AnsiString::npos) n = n.substr(slash + 1);
  // No byte that a file name must not hold.
  AnsiString clean;
  for (char c : n)
    if (static_cast<unsigned char>(c) >= 0x20 && c != ':') clean += c;
  // Tested after the cleaning, since dropping bytes can produce these names: ".:." turns into
  // "..".
  if (clean == "." || clean == "..") return {};
  return clean;
}

// The name is joined to the folder as it stands, so it must already have passed SafeUploadName.
AnsiString FreeUploadName(const AnsiString& folder, const AnsiString& name, double now) {
  AnsiString base = name;
  if (base.empty()) {
    const TDateTimeParts p = DecodeDateTime(now);
    // An upload without a usable name on 7 March is called "0307", and "0307_1" if that is taken.
    base = IntToTextPadded(p.month, 2) + IntToTextPadded(p.day, 2);
  }
  if (!platform::FileExists(platform::JoinPath(folder, base)) &&
      !platform::DirectoryExists(platform::JoinPath(folder, base)))
    return base;
  const AnsiString ext = platform::ExtractFileExt(base);
  for (int n = 1; n <= 10000; ++n) {
    const AnsiString candidate = base + "_" + IntToText(n) + ext;
    if (!platform::FileExists(platform::JoinPath(folder, candidate))) return candidate;
  }
  return {};
}

AnsiString StoreUpload(const AnsiString& spooled, const AnsiString& folder, const AnsiString& name,
                       double now) {
  const QString from = platform::ModelToQPath(spooled);
  const AnsiString stored = FreeUploadName(folder, SafeUploadName(name), now);
  // QFile::rename does not overwrite, so a name that was taken since the check makes the store
  // fail instead of replacing the other file.
  if (stored.empty() || !QFile::rename(from, platform::ModelToQPath(platform::JoinPath(folder, stored)))) {
    QFile::remove(from);
    return {};
  }
  return stored;
}

TStringList LeftUploads(const AnsiString& folder) {
  TStringList out;
  for (const platform::FolderEntry& e : platform::ListFolder(folder))
    if (!e.isFolder && IsUploadSpoolName(e.name)) out.Add(e.name);
  return out;
}

TUploadButtons UploadButtonsFor(std::string_view storedName, bool videoTools) {
  const AnsiString ext = LowerAscii(platform::ExtractFileExt(storedName));
  for (std::string_view v : {".mp4", ".avi", ".mov", ".mpg", ".mpeg", ".rm", ".wmv"})
    if (ext == v) return videoTools ? TUploadButtons::kShow : TUploadButtons::kHide;
  if (ext == ".mp3" || ext == ".wav") return TUploadButtons::kKeep;
  return TUploadButtons::kHide;
}

TStringList TextUploadLines(std::string_view value) {
  TStringList lines{AnsiString(value)};
  TStringList out;
  bool dropped = false;
  for (int i = 0; i < lines.Count(); ++i) {
    // Just the first line equal to the button's field is left out; a later equal line stays as
    // text.
    if (!dropped && lines[i] == "_send_="_gbk + "上传文本"_gbk) {
      dropped = true;
      continue;
    }
    out.Add(lines[i]);
  }
  return out;
}

// Judges by the extension alone, so a name accepted here can still fail in PictureThumbnail.
bool IsDroppedPictureName(std::string_view name) {
  const AnsiString ext = LowerAscii(platform::ExtractFileExt(name));
  for (std::string_view e : {".jpg", ".jpeg", ".png", ".gif", ".tif", ".tiff", ".bmp"})
    if (ext == e) return true;
  return false;
}

bool PictureThumbnail(const AnsiString& path, TBitmap& thumbnail) {
  TBitmap picture;
  if (!LoadImageAsBitmap(picture, path)) {
    // Kinds the program's own readers do not take (TIFF): Qt's reader.
    QImageReader reader(platform::ModelToQPath(path));
    // Applies the orientation stored in the file, so that a photo taken sideways is turned
    // upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // Returns before the thumbnail is touched, so the caller's bitmap keeps its old content on
    // failure.
    if (image.isNull()) return false;
    picture.SetImage(image.convertToFormat(QImage::Format_RGB32));
  }
  thumbnail.SetSize(150, 150);
  thumbnail.Canvas->Brush->Color = platform::clWhite;
  // A picture that is not square leaves strips of the area uncovered, so the white goes down
  // first.
  thumbnail.Canvas->FillRect(TRect{0, 0, 150, 150});
  thumbnail.Canvas->StretchDraw(FitRectCentered(150, 150, picture.Width(), picture.Height()), picture);
  return true;
}

}  // namespace hlxk
