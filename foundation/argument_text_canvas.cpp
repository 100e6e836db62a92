// Measuring, fitting and wrapping text lines on a canvas.
#include <algorithm>

#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"

namespace hlxk {

namespace {

// 0x80 itself counts as a single-byte character.
bool IsLeadByte(char c) { return static_cast<unsigned char>(c) > 0x80; }

}  // namespace

// Sets the canvas font and leaves it so, which FitFontSize relies on to hand back a canvas at the
// last size tried.
int WidestLineWidth(TCanvas& canvas, int fontSize, const TStringList& lines) {
  canvas.Font->SetSize(fontSize);
  int widest = 0;
  for (const AnsiString& line : lines) {
    const AnsiString s = Trim(line);
    if (!s.empty()) widest = std::max(widest, canvas.TextWidth(s));
  }
  return widest;
}

int LinesHeight(TCanvas& canvas, int fontSize, int spacing, const TStringList& lines) {
  canvas.Font->SetSize(fontSize);
  int height = 0;
  for (const AnsiString& line : lines) {
    const AnsiString s = Trim(line);
    if (!s.empty()) height += canvas.TextHeight(s) + spacing;
  }
  return height;
}

int FitFontSize(TCanvas& canvas, int width, const TStringList& lines) {
  constexpr int kLargest = 120;
  constexpr int kSmallest = 20;
  // For a practically unlimited width nothing is measured, and the canvas font stays as it was.
  if (width > 2147483637) return kLargest;
  int size = kLargest;
  while (size > kSmallest && WidestLineWidth(canvas, size, lines) > width) size -= 5;
  // The smallest size is returned without being measured, so at 20 the text may still be wider
  // than asked.
  return size;
}

void WrapTextToWidth(TCanvas& canvas, int width, std::string_view text, TStringList& lines) {
  const AnsiString s = Trim(text);
  if (s.empty()) return;
  // Cleared only after the blank test, so a blank text leaves the caller's old lines in place.
  lines.Clear();
  AnsiString line;
  for (size_t i = 0; i < s.size(); ++i) {
    // An empty line is added too, so two CRs in a row keep a blank line between them.
    if (s[i] == '\r') {
      lines.Add(std::move(line));
      line.clear();
      continue;
    }
    size_t len = 1;
    if (IsLeadByte(s[i])) {
      if (i + 1 >= s.size()) break;  // a lead byte without its trail byte
      len = 2;
    }
    const std::string_view ch(s.data() + i, len);
    AnsiString wider = line;
    wider += ch;
    if (canvas.TextWidth(wider) > width) {
      lines.Add(std::move(line));
      // The character that did not fit opens the next line.
      line.assign(ch);
    } else {
      line = std::move(wider);
    }
    // Steps over the trail byte, which would otherwise be read as a character of its own.
    i += len - 1;
  }
  if (!line.empty()) lines.Add(std::move(line));
}

}  // namespace hlxk
