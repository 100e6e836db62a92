#include "foundation/share_pages.h"

#include <cstdio>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"

namespace hlxk {

namespace {

AnsiString& SdkAddress() {
  static AnsiString address(kMessengerSdkDefault);
  return address;
}

bool IsGbkTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Walks the text character by character: whole double-byte characters go
// to pair(), single bytes to single(); a lead byte without its trail byte is
// handed on as "?".
template <typename Pair, typename Single>
void WalkGbk(std::string_view text, Pair pair, Single single) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsGbkLeadByte(c)) {
      if (i + 1 < text.size() && IsGbkTrail(static_cast<unsigned char>(text[i + 1]))) {
        pair(text.substr(i, 2));
        ++i;
      } else {
        single('?');
      }
      continue;
    }
    single(static_cast<char>(c));
  }
}

// The work's number as PHP reads it: digits with an optional minus.
AnsiString WholeNumberOrZero(std::string_view code) {
  const AnsiString t = Trim(code);
  size_t start = !t.empty() && t[0] == '-' ? 1 : 0;
  if (t.size() == start || t.size() > 18) return "0";
  for (size_t i = start; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return "0";
  return t;
}

void AddLine(AnsiString& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// The title paragraph and the title element shared by both heads.
AnsiString TitleElement(std::string_view title) {
  return "<title>" + EscapeHtmlText(title) + "</title>";
}
void AddTitleParagraph(AnsiString& out, std::string_view title) {
  if (!Trim(title).empty()) AddLine(out, "<p class=\"t1\">" + EscapeHtmlText(title) + "</p>");
}

}  // namespace

const AnsiString& MessengerSdkAddress() { return SdkAddress(); }

void SetMessengerSdkAddress(std::string_view address) {
  SdkAddress() = address.empty() ? AnsiString(kMessengerSdkDefault) : AnsiString(address);
}

AnsiString EscapeHtmlText(std::string_view text) {
  AnsiString out;
  out.reserve(text.size());
  WalkGbk(
      text, [&](std::string_view pair) { out += pair; },
      [&](char c) {
        switch (c) {
          case '&': out += "&amp;"; break;
          case '<': out += "&lt;"; break;
          case '>': out += "&gt;"; break;
          default: out += c;
        }
      });
  return out;
}

AnsiString EscapeHtmlAttribute(std::string_view text) {
  AnsiString out;
  for (const char c : EscapeHtmlText(text)) {
    if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

AnsiString EscapeJsString(std::string_view text) {
  AnsiString out;
  out.reserve(text.size());
  WalkGbk(
      text, [&](std::string_view pair) { out += pair; },
      [&](char c) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
          case '\\': out += "\\\\"; break;
          case '"': out += "\\\""; break;
          case '<': out += "\\x3C"; break;
          case '\r': out += "\\r"; break;
          case '\n': out += "\\n"; break;
          default:
            if (u < 0x20 || u == 0x7F) {
              char buf[8];
              std::snprintf(buf, sizeof buf, "\\x%02X", u);
              out += buf;
            } else {
              out += c;
            }
        }
      });
  return out;
}

AnsiString EscapeAuthorForPhp(std::string_view author) {
  // First safe for the places PHP echoes it into (JavaScript strings and
  // HTML), then written as a PHP double-quoted string, byte by byte (PHP
  // reads bytes, so a trail byte 0x5C needs its backslash there too).
  AnsiString safe;
  WalkGbk(
      author, [&](std::string_view pair) { safe += pair; },
      [&](char c) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
          case '&': safe += "&amp;"; break;
          case '<': safe += "&lt;"; break;
          case '>': safe += "&gt;"; break;
          case '"': safe += "&quot;"; break;
          case '\'': safe += "&#39;"; break;
          case '\\': safe += "&#92;"; break;
          default: safe += (u < 0x20 || u == 0x7F) ? ' ' : c;
        }
      });
  AnsiString out;
  out.reserve(safe.size());
  for (const char c : safe) {
    if (c == '\\' || c == '"' || c == '$') out += '\\';
    out += c;
  }
  return out;
}

AnsiString SharePageHead(std::string_view title, std::string_view code, std::string_view author,
                         std::string_view image, std::string_view autoPlay, bool linkToWxPage) {
  using namespace hlxk::literals;
  const AnsiString jsTitle = EscapeJsString(title);
  const AnsiString stamp = DateTimeStamp(platform::Clock().Now());
  AnsiString out;
  AddLine(out, "<?php require_once(\"../../../lib/usersfun.php\");");
  AddLine(out, "  require_once(\"../../../lib/jssdk.php\");");
  AddLine(out, "  $jssdk = new JSSDK($APPID, $APPSECRET);");
  AddLine(out, "  $signPackage = $jssdk->GetSignPackage();");
  AddLine(out, "  $code=" + WholeNumberOrZero(code) + ";");
  AddLine(out, "  $name=\"" + EscapeAuthorForPhp(author) + "\";");
  AddLine(out, "  $openid=get_openid();");
  AddLine(out, "  $path=dirname(__FILE__);");
  AddLine(out, "  $cur_url='http://'.$_SERVER['HTTP_HOST'].$_SERVER[\"REQUEST_URI\"];");
  AddLine(out, "  $cur_path=dirname($cur_url);");
  AddLine(out, "?>");
  AddLine(out, TitleElement(title));
  AddLine(out, "<script type=\"text/javascript\">");
  AddLine(out, "var share_title=\"" + jsTitle + "\";");
  AddLine(out, "var share_titleb=\"" + jsTitle + "-<?php echo $name; ?>\";");
  AddLine(out, "var share_note=\"" + "作者："_gbk + "<?php echo $name; ?>" +
                   "。少儿动漫编程，集趣味性与知识性于一体，在线一对一教学。"_gbk + "\";");
  if (linkToWxPage)
    AddLine(out, "var share_link=\"<?php echo $cur_path.'/wx.php'; ?>\";");
  else
    AddLine(out, "var share_link=\"<?php echo $cur_path; ?>\";");
  AddLine(out, "var share_img=\"<?php echo $cur_path; ?>/" + EscapeJsString(image) + "\";");
  AddLine(out, "var WX_appId=\"<?php echo $signPackage[\"appId\"];?>\";");
  AddLine(out, "var WX_timestamp=\"<?php echo $signPackage[\"timestamp\"];?>\";");
  AddLine(out, "var WX_nonceStr=\"<?php echo $signPackage[\"nonceStr\"];?>\";");
  AddLine(out, "var WX_signature=\"<?php echo $signPackage[\"signature\"];?>\";");
  AddLine(out, "var WX_auto_play=" + AnsiString(autoPlay) + ";");
  AddLine(out, "</script>");
  AddLine(out, kGbkContentTypeMeta);
  AddLine(out, kPhoneViewportMeta);
  AddLine(out, "<script src=\"" + EscapeHtmlText(MessengerSdkAddress()) + "\"></script>");
  AddLine(out, "<script src=\"../../../base.js?t=" + stamp + "\"></script>");
  AddLine(out, "<link href=\"../../../lib/base.css?t=" + stamp +
                   "\" rel=\"stylesheet\" type=\"text/css\"/>");
  AddLine(out, "</head>");
  AddLine(out, "<body>");
  AddTitleParagraph(out, title);
  AddLine(out, "<p><?php file_date();noop(3);echo $name; ?></p>");
  AddLine(out, "<div align=\"center\">");
  return out;
}

AnsiString SharePageFoot() {
  AnsiString out;
  AddLine(out, "</div>");
  AddLine(out, "<hr>");
  AddLine(out, "<?php");
  AddLine(out, "  read_bottom($code,$openid,$path);");
  AddLine(out, "?>");
  AddLine(out, "</body>");
  AddLine(out, "</html>");
  return out;
}

AnsiString PreviewPageHead(std::string_view title) {
  AnsiString out;
  AddLine(out, TitleElement(title));
  AddLine(out, kGbkContentTypeMeta);
  AddLine(out, kPhoneViewportMeta);
  AddLine(out, "</head>");
  AddLine(out, "<body>");
  AddTitleParagraph(out, title);
  AddLine(out, "<div align=\"center\">");
  return out;
}

AnsiString PreviewPageFoot() {
  AnsiString out;
  AddLine(out, "</div>");
  AddLine(out, "</body>");
  AddLine(out, "</html>");
  return out;
}

}  // namespace hlxk
