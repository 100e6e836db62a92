/*
 * Publishes a file in four steps run one after another, with PublishShare driving them and the
 * other functions building the texts that are sent. The upload address is fetched first, goes into
 * the posted fields and becomes the base of the share page's address. A failure ends the run with
 * a reason; nothing here takes back what went up before, and ShareAddress keeps its former value
 * until the last step has succeeded.
 */
#include "media/share_publish.h"

#include "foundation/ffmpeg_commands.h"  // DeleteFolderFiles
#include "foundation/service_settings.h"
#include "foundation/share_pages.h"
#include "foundation/text_helpers.h"
#include "foundation/web_address.h"
#include "foundation/work_files.h"
#include "media/web_service_client.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString& ShareAddress() {
  static AnsiString address;
  return address;
}

AnsiString ShareAuthor(std::string_view name, std::string_view age) {
  AnsiString author = Trim(name);
  const AnsiString a = Trim(age);
  // An age that gives no number above 0 leaves the name alone. Otherwise the trimmed text itself
  // is added, not the number read from it.
  if (TextToInt(a) > 0) author += "（"_gbk + a + "岁）"_gbk;
  return author;
}

AnsiString DownloadPageText(std::string_view title, std::string_view author, std::string_view file) {
  // The link is relative, so the page works only in the same web folder as the uploaded file.
  const AnsiString name = EscapeHtmlText(platform::ExtractFileName(file));
  AnsiString t;
  const auto line = [&t](std::string_view l) { t += AnsiString(l) + "\r\n"; };
  line("<!DOCTYPE html>");
  line("<html>");
  line("<head>");
  line(kGbkContentTypeMeta);
  line("<title>"_gbk + "程序下载"_gbk + "</title>");
  line(kPhoneViewportMeta);
  line("</head>");
  line("<body>");
  line("\t<p>&nbsp;</p>");
  line("\t<p>&nbsp;</p>");
  line("<div align=\"center\"><a href=\"" + name + "\" class=\"download\">(" + EscapeHtmlText(author) +
       "的程序)"_gbk + EscapeHtmlText(title) + "下载</a></div>"_gbk);
  line("\t<p>&nbsp;</p>");
  line("\t<p>&nbsp;</p>");
  line("</body>");
  line("</html>");
  return t;
}

bool WriteDownloadPage(std::string_view folder, std::string_view title, std::string_view author,
                       std::string_view file) {
  return SaveTextFile(AnsiString(folder) + "\\index.htm", DownloadPageText(title, author, file));
}

std::vector<AnsiString> ShareFields(std::string_view title, std::string_view author,
                                    std::string_view picture, std::string_view file,
                                    std::string_view uploadAddress) {
  const auto field = [](std::string_view name, std::string_view value) {
    // The escaping must come first. In the reverse order a less-than sign would already be
    // percent-encoded when the escaping looked for it, and would come back raw once decoded.
    return AnsiString(name) + "=" + TData_Http::EncodeQueryValue(EscapeHtmlText(value));
  };
  return {field("title", title), field("author", author), field("picture", picture),
          field("file", platform::ExtractFileName(file)), field("address", uploadAddress)};
}

bool PublishShare(TData_Http& http, std::string_view shareFolder, std::string_view userId,
                  std::string_view title, std::string_view author, std::string_view file,
                  const std::function<bool(const AnsiString& path)>& saveFace,
                  const std::function<void()>& step, AnsiString& reason) {
  reason.clear();
  const auto fail = [&reason](const AnsiString& why) {
    reason = why;
    return false;
  };
  if (!IsSecureOrLocal(http.ServiceBase())) return fail("分享需要https的网络服务地址"_gbk);
  const AnsiString folder(shareFolder);
  // The folder is emptied before anything is uploaded, so the file to share must lie elsewhere.
  // The https check stands before this, so a refused service leaves the folder as it was.
  if (platform::DirectoryExists(folder)) DeleteFolderFiles(folder);
  else platform::ForceDirectories(folder);
  const auto next = [&step] {
    if (step) step();
  };

  const AnsiString id(userId);
  const AnsiString upload = Trim(http.GetUploadPath(id));
  WebAddress where;
  if (!ParseWebAddress(upload, where)) return fail("没有得到上传地址："_gbk + http.LastError);
  bool ok = false;
  http.UploadUserFile(id, AnsiString(file), &ok);
  if (!ok) return fail("上传失败："_gbk + http.LastError);
  next();

  // One name serves both the posted field and the local file below, so the share's data and the
  // picture uploaded in the last step agree.
  const AnsiString picture = "face.jpg";
  http.PostForm(http.UserBase() + "share_post.php?id=" + TData_Http::EncodeQueryValue(id),
                ShareFields(title, author, picture, file, upload), &ok);
  if (!ok) return fail("上传失败："_gbk + http.LastError);
  next();

  if (!WriteDownloadPage(folder, title, author, file)) return fail("文件写不进去："_gbk + platform::DisplayPath(folder));
  http.UploadUserFile(id, folder + "\\index.htm", &ok);
  if (!ok) return fail("上传失败："_gbk + http.LastError);
  next();

  const AnsiString face = folder + "\\" + picture;
  // A missing saveFace counts as a failure, but only here, after three steps have gone through.
  if (!saveFace || !saveFace(face)) return fail("文件写不进去："_gbk + face);
  http.UploadUserFile(id, face, &ok);
  if (!ok) return fail("上传失败："_gbk + http.LastError);
  next();

  ShareAddress() = upload + "/wx.php";
  return true;
}

}  // namespace hlxk
