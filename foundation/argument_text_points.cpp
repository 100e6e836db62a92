// Point texts "x,y;x,y;..." and table-size texts "<widths>;<heights>".
#include <cmath>

#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

// Size n of a comma list set to coordinate - (start + the sizes before it);
// false when that is not positive or there is no size n.
bool SetEdgeInList(AnsiString& list, int n, double start, double coordinate) {
  if (n < 0) return false;
  TStringList sizes;
  SplitToList(",", list, sizes);
  if (n >= sizes.Count()) return false;
  double sum = start;
  for (int i = 0; i < n; ++i) sum += TextToReal(sizes[i]);
  const double size = coordinate - sum;
  if (!(size > 0)) return false;
  sizes[n] = RealToText(size);
  list = JoinWithChar(sizes, ',');
  return true;
}

}  // namespace

ListedPoint PointFromList(std::string_view text, int n) {
  TStringList items;
  SplitToList(";", text, items);
  if (n < 0 || n >= items.Count() || items[n].empty()) return {};
  const AnsiString& item = items[n];
  return {TextToInt(SplitBefore(",", item)), TextToInt(SplitAfter(",", item)), true};
}

AnsiString ScalePointText(std::string_view text, double factor) {
  AnsiString out;
  AnsiString number;
  for (const char c : text) {
    if (c == ',' || c == ';') {
      if (!number.empty()) {  // a separator without a number before it is dropped
        out += RealToText(TextToReal(number) * factor);
        out += c;
      }
      number.clear();
    } else {
      number += c;
    }
  }
  if (!number.empty()) out += RealToText(TextToReal(number) * factor);
  return out;
}

AnsiString OffsetPointText(std::string_view text, int dx, int dy) {
  TStringList items;
  SplitToList(";", text, items);
  AnsiString out;
  for (const AnsiString& item : items) {
    if (item.empty()) continue;
    out += IntToText(TextToInt(SplitBefore(",", item)) + dx);
    out += ',';
    out += IntToText(TextToInt(SplitAfter(",", item)) + dy);
    out += ';';
  }
  return out;
}

void PointTextToArray(std::string_view text, TmyPo& points, double dx, double dy) {
  points.assign(static_cast<size_t>(CountCharIn(';', text)), TPoint{});
  size_t k = 0;
  AnsiString number;
  for (const char c : text) {
    if (k >= points.size()) break;
    if (c == ',') {
      points[k].x = FloorToInt(TextToReal(number) + dx);
      number.clear();
    } else if (c == ';') {
      points[k].y = FloorToInt(TextToReal(number) + dy);
      number.clear();
      ++k;
    } else {
      number += c;
    }
  }
}

int TableBorderAt(std::string_view sizes, double coordinate, double start) {
  TStringList items;
  SplitToList(",", sizes, items);
  double border = start;
  for (int i = 0; i < items.Count(); ++i) {
    border += TextToReal(items[i]);
    if (std::fabs(border - coordinate) <= 3) return i;
  }
  return -1;
}

AnsiString SetTableColumnEdge(std::string_view text, int n, double start, double coordinate) {
  AnsiString columns = SplitBefore(";", text);
  if (!SetEdgeInList(columns, n, start, coordinate)) return AnsiString(text);
  return columns + ";" + SplitAfter(";", text);
}

AnsiString SetTableRowEdge(std::string_view text, int n, double start, double coordinate) {
  AnsiString rows = SplitAfter(";", text);
  if (!SetEdgeInList(rows, n, start, coordinate)) return AnsiString(text);
  return SplitBefore(";", text) + ";" + rows;
}

}  // namespace hlxk
