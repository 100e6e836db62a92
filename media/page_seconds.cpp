/*
 * Does the arithmetic behind a dialog's text boxes: typed text comes in, text or a usable number
 * goes out, and nothing is kept between calls.
 */
#include "media/page_seconds.h"

#include <cmath>

#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Rounds to hundredths: 2.346 becomes 234.6, then 235, then 2.35.
AnsiString TwoDecimals(double v) { return RealToText(std::round(v * 100) / 100); }

}  // namespace

AnsiString ExistingSecondsText(int frameRate, int pageCount) {
  const int rate = frameRate > 0 ? frameRate : 1;
  return "前面已有"_gbk + TwoDecimals(static_cast<double>(pageCount) / rate) + "秒页面"_gbk;
}

double SecondsOfText(std::string_view text) {
  const double v = TextToReal(Trim(text));
  return v > 0 ? v : 1;
}

AnsiString StepSecondsText(std::string_view text, bool up) {
  const double v = TextToReal(Trim(text)) + (up ? 1 : -1);
  // Stepping 0.5 down would give −0.5, so the typed text is returned as it stands, spaces
  // included.
  if (!up && !(v > 0)) return AnsiString(text);
  return TwoDecimals(v);
}

AnsiString StepPagesText(std::string_view text, bool up, int pageCount) {
  const int v = TextToInt(Trim(text));
  // Of 5 pages, up stops at 5 and down stops at 1.
  if (up ? v + 1 > pageCount : v < 2) return AnsiString(text);
  return IntToText(up ? v + 1 : v - 1);
}

int RepeatCountOf(int choice, int pageCount, std::string_view pagesText) {
  if (choice == kRepeatAllPages) return pageCount;
  if (choice == kRepeatLastPage) return 1;
  const int n = TextToInt(Trim(pagesText));
  return n > 0 ? n : 1;
}

}  // namespace hlxk
