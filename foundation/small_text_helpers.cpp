// Small text, screen-position, file-time and date helpers.
#include "foundation/small_text_helpers.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

// Bytes taken by the character that starts at i.
size_t CharBytes(std::string_view text, size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  // A high byte at the very end counts as one byte, so stepping by this result never passes the
  // end of the text.
  return b > 140 && i + 1 < text.size() ? 2 : 1;
}

}  // namespace

AnsiString LeadingChars(std::string_view text, int count) {
  size_t i = 0;
  // A count of zero or less gives empty text, and the cut always falls between characters.
  for (int n = 0; n < count && i < text.size(); ++n) i += CharBytes(text, i);
  return AnsiString(text.substr(0, i));
}

int CharCount(std::string_view text) {
  int n = 0;
  for (size_t i = 0; i < text.size(); i += CharBytes(text, i)) ++n;
  return n;
}

int CharCountOfLines(const TStringList& list) {
  int n = 0;
  for (const AnsiString& line : list) n += CharCount(line);
  return n;
}

int VerticalPositionOf(int height, std::string_view name) {
  using namespace hlxk::literals;
  const int h = height;
  if (name == "顶部"_gbk) return h / 20;
  if (name == "上部"_gbk) return h / 6;
  if (name == "中上部"_gbk) return h / 3;
  if (name == "中部"_gbk) return h / 2;
  // Subtracting the rounded third keeps this the mirror of "中上部": for a height of 100 they give 67
  // and 33, whereas 2 * h / 3 would give 66.
  if (name == "中下部"_gbk) return h - h / 3;
  if (name == "下部"_gbk) return h - h / 6;
  if (name == "底部"_gbk) return h - h / 20;
  // Names are tried first, then numbers. A number is used as it stands, even beyond the height;
  // zero and below fall through to the bottom position.
  const int n = TextToInt(name);
  if (n > 0) return n;
  return h - h / 20;
}

int HorizontalPositionOf(int width, std::string_view name) {
  using namespace hlxk::literals;
  // The wider type keeps products such as 49 * w from overflowing an int. Multiplying before
  // dividing also loses less: 49 * 1920 / 50 gives 1881, while 1920 / 50 * 49 gives 1862.
  const long long w = width;
  if (name == "左边缘"_gbk) return static_cast<int>(w / 50);
  if (name == "左边"_gbk) return static_cast<int>(w / 8);
  if (name == "左中"_gbk) return static_cast<int>(w / 4);
  if (name == "中左"_gbk) return static_cast<int>(3 * w / 8);
  if (name == "中"_gbk || name == "竖向中部"_gbk) return static_cast<int>(w / 2);
  if (name == "中右"_gbk) return static_cast<int>(5 * w / 8);
  if (name == "右中"_gbk) return static_cast<int>(3 * w / 4);
  if (name == "右边"_gbk) return static_cast<int>(7 * w / 8);
  if (name == "右边缘"_gbk) return static_cast<int>(49 * w / 50);
  const int n = TextToInt(name);
  if (n >= 1) return n;
  return static_cast<int>(w / 2);
}

double SpeedFactorOf(std::string_view name) {
  using namespace hlxk::literals;
  if (name == "极低速"_gbk) return 1;
  if (name == "低速"_gbk) return 1.5;
  if (name == "中低速"_gbk) return 2;
  if (name == "中速"_gbk) return 2.5;
  if (name == "中高速"_gbk) return 3;
  if (name == "高速"_gbk) return 3.5;
  if (name == "极高速"_gbk) return 4;
  // An unknown name gets the slowest speed, the same as "极低速".
  return 1;
}

AnsiString FileFolder(std::string_view path) {
  return StripTrailingBackslash(platform::ExtractFilePath(path));
}

AnsiString PathWithoutExtension(std::string_view path) {
  const AnsiString name = platform::ExtractFileName(path);
  const AnsiString ext = platform::ExtractFileExt(name);
  return FileFolder(path) + "\\" + name.substr(0, name.size() - ext.size());
}

double FileWriteTime(std::string_view path) {
  if (path.empty()) return 0;
  AnsiString folder = platform::ExtractFileDir(path);
  // A bare file name has no folder part, so it is looked up in the current folder.
  if (folder.empty()) folder = ".";
  const AnsiString mask = platform::ExtractFileName(path);
  // The file name serves as the search mask. Folders that match are passed over, and the first
  // file decides the result, in the order in which ListFolder returns the entries.
  for (const platform::FolderEntry& e : platform::ListFolder(folder, mask)) {
    if (e.isFolder) continue;
    const QFileInfo info(platform::ModelToQPath(platform::JoinPath(folder, e.name)));
    const QDateTime t = info.lastModified().toLocalTime();
    // An unreadable time ends the search with 0 and does not try the next match.
    if (!t.isValid()) return 0;
    TDateTimeParts parts;
    parts.year = t.date().year();
    parts.month = t.date().month();
    parts.day = t.date().day();
    parts.hour = t.time().hour();
    parts.minute = t.time().minute();
    // Whole-number division drops the odd second: 37 / 2 * 2 gives 36.
    parts.second = t.time().second() / 2 * 2;  // the packed form keeps 2-second steps
    return EncodeDateTime(parts);
  }
  return 0;
}

// The key inherits the 2-second steps of FileWriteTime, so two writes within one step give the
// same key and the change does not show.
AnsiString FileTimeKey(std::string_view path) {
  const double t = FileWriteTime(path);
  if (t == 0) return {};
  AnsiString text = RealToText(t);
  AnsiString out;
  for (char ch : text)
    if (ch != '.') out += ch;
  return Trim(out);
}

// Digits, letters, spaces and control characters all pass, and empty text counts as plain.
bool IsPlainName(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    // A double-byte character is no punctuation, whatever its second byte.
    if (IsGbkLeadByte(b) && i + 1 < text.size()) {
      ++i;
      continue;
    }
    if ((b >= 0x21 && b <= 0x2F) || (b >= 0x3A && b <= 0x40) || (b >= 0x5B && b <= 0x5E) ||
        b == 0x60 || (b >= 0x7B && b <= 0x7E))
      return false;
  }
  return true;
}

int FitFontSizeToWidth(TBitmap* bitmap, const AnsiString& text, int width, int startSize) {
  if (bitmap == nullptr) return 10;
  TCanvas& c = *bitmap->Canvas;
  // The first width is measured at the font's present size, while the searches below start next to
  // startSize; the two agree when the caller has already set the font to startSize. The present
  // size is also the result when a search finds nothing.
  const int s0 = c.Font->Size();
  const int w0 = c.TextWidth(text);
  if (w0 > width) {
    // Shrinking stops at the first size that fits, and goes no lower than 5.
    for (int s = startSize - 1; s >= 5; --s) {
      c.Font->SetSize(s);
      if (c.TextWidth(text) <= width) return s;
    }
    return s0;
  }
  if (w0 == width) return startSize;
  // Growing stops at the first size that reaches the width, so the text may come out slightly
  // wider than asked; 200 is the largest size tried.
  for (int s = startSize + 1; s <= 200; ++s) {
    c.Font->SetSize(s);
    if (c.TextWidth(text) >= width) return s;
  }
  return s0;
}

}  // namespace hlxk
