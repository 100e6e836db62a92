/*
 * Builds small HTML pages as text, one CR LF ended line after another, for viewing or downloading
 * files on a phone. The functions only return the text; the files it refers to by bare name, such
 * as gif.gif, mp4.mp4 or img_0, are looked up by the browser beside the page. The alias and the
 * user's text go through EscapeHtmlText before they are inserted.
 */
#include "media/phone_pages.h"

#include "foundation/share_pages.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void Line(AnsiString& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

// The body line goes in unescaped, so callers must pass finished markup; both callers here pass
// fixed text.
AnsiString FramePage(std::string_view bodyLine) {
  AnsiString out;
  for (std::string_view l : {std::string_view("<html>"), std::string_view("<head>")}) Line(out, l);
  Line(out, "<title>智能趣画短片</title>"_gbk);
  for (std::string_view l : {std::string_view("</head>"), std::string_view("<body>"), bodyLine,
                             std::string_view("</body>"), std::string_view("</html>")})
    Line(out, l);
  return out;
}

}  // namespace

bool IsVideoExtension(std::string_view ext) {
  // The dot is part of the match and case is not: ".MP4" is a video, "mp4" is not.
  for (std::string_view v : {".mp4", ".avi", ".mov", ".mpg", ".mpeg", ".rm", ".rmvb", ".flv",
                             ".divx", ".wmv", ".mkv"})
    if (EqualsNoCase(ext, v)) return true;
  return false;
}

AnsiString DownloadPageText(std::string_view alias, std::string_view fileName) {
  AnsiString out;
  Line(out, "<html>");
  Line(out, "<head>");
  Line(out, kGbkContentTypeMeta);
  Line(out, kPhoneViewportMeta);
  Line(out, "<style type=\"text/css\">");
  Line(out, "a{display:block;text-decoration:none;width:60%;margin:0 auto;background:#009900;"
            "color:#FFFFFF;font-size:20px;font-weight:bold;height:40px;line-height:40px;}");
  Line(out, ".f1{font-size:12px;color:#003366;}");
  Line(out, "</style>");
  Line(out, "<title>智能趣画短片</title>"_gbk);
  Line(out, "</head>");
  Line(out, "<body><div align=\"center\">");
  Line(out, "<p></p>");
  // The file name serves only to choose the kind of page; the links use the alias. A name ending
  // in .mkv gets a player and a link, one ending in .zip just the link.
  const bool video = IsVideoExtension(platform::ExtractFileExt(fileName));
  const AnsiString label = video ? "视频下载"_gbk : "文件下载"_gbk;
  // A video can also be watched in place before it is saved.
  if (video)
    Line(out, "<P><video width=\"100%\" controls=\"controls\" src=\"" + EscapeHtmlText(alias) +
                  "\"></video></p>");
  Line(out, "<P><a href=\"" + EscapeHtmlText(alias) + "\" class=\"download\">" + label + "</a></p>");
  Line(out, "<p class=\"f1\">"_gbk +
                "微信不支持文件下载，长按上面按钮，出现菜单，选择【在浏览器打开】。(支持文件下载的有360、搜狗等)"_gbk +
                "</p>");
  Line(out, "<p class=\"f1\">"_gbk +
                "微信发朋友圈:视频下载后，在【相册】中，点照相机按钮，选【从相册选择】。"_gbk + "</p>");
  Line(out, "</div></body>");
  Line(out, "</html>");
  return out;
}

AnsiString GifPageText() { return FramePage("<P align=\"center\"><img src=gif.gif loop=\"loop\" /></p>"); }

AnsiString VideoPageText() {
  return FramePage(
      "<video width=\"100%\"  controls=\"controls\"  autoplay=\"autoplay\" >  <source "
      "src=\"mp4.mp4\" type=\"video/mp4\" /></video>");
}

AnsiString PicturePageText(int count, std::string_view text) {
  AnsiString out;
  Line(out, "<html>");
  Line(out, "<head>");
  Line(out, "<title></title>");
  Line(out, kGbkContentTypeMeta);
  Line(out, kPhoneViewportMeta);
  Line(out, "<style type=\"text/css\">.area{font-size:20px;width:100%;}</style>");
  Line(out, "</head>");
  Line(out, "<body>");
  // Trimmed before the tests below, so text of nothing but spaces counts as no text.
  const AnsiString trimmed = Trim(text);
  // Numbered from 0 and without an extension: a count of 3 refers to img_0, img_1 and img_2, so
  // the pictures must be stored under just these names.
  for (int i = 0; i < count; ++i)
    Line(out, "<P align=\"center\"><img src=img_" + IntToText(i) + " width=\"100%\" /></p>");
  // The notice appears only when there is neither picture nor text; a page with text alone is a
  // valid page.
  if (count == 0 && trimmed.empty()) Line(out, "<P align=\"center\">没有在列表框中添加图片</p>"_gbk);
  // Escaped, so that a tag typed by the user shows as characters and does not end the text box
  // early.
  if (!trimmed.empty())
    Line(out, "<textarea rows=\"10\" cols=\"\" class=\"area\">" + EscapeHtmlText(trimmed) + "</textarea>");
  Line(out, "</body>");
  Line(out, "</html>");
  return out;
}

}  // namespace hlxk
