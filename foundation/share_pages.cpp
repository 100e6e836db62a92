/*
 * Builds the head and foot of a preview page and escapes text for HTML. The escapes walk the text
 * by GBK characters through WalkGbk, so whole pairs are copied untouched and single bytes are
 * examined. PreviewPageHead leaves the body and its centred div open and PreviewPageFoot closes
 * them, so the two belong together around the caller's content.
 */
#include "foundation/share_pages.h"

#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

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
        // Only the lead byte is replaced; the next byte gets its own turn. For 0x81 followed by
        // "<" the escape gives "?&lt;".
        single('?');
      }
      continue;
    }
    single(static_cast<char>(c));
  }
}

void AddLine(AnsiString& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// The title element and the title paragraph of the head.
AnsiString TitleElement(std::string_view title) {
  return "<title>" + EscapeHtmlText(title) + "</title>";
}
void AddTitleParagraph(AnsiString& out, std::string_view title) {
  // Trimming only decides whether the paragraph appears; the title itself is written with its
  // spaces.
  if (!Trim(title).empty()) AddLine(out, "<p class=\"t1\">" + EscapeHtmlText(title) + "</p>");
}

}  // namespace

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
  // Going byte by byte is enough here: the quote is 0x22, and a trail byte is at least 0x40, so no
  // character can be split.
  for (const char c : EscapeHtmlText(text)) {
    if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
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
