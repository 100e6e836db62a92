/*
 * Lengthens a document by taking the text of its last pages, joining copies of it in turn and
 * appending them in one go.
 */
#include "document/page_repeat.h"

#include <algorithm>
#include <cmath>

#include "document/document_file.h"
#include "document/page.h"

namespace hlxk {

int RepeatPagesToSeconds(TDocument& doc, int n, double seconds) {
  const int count = doc.PageCount;
  if (count <= 0) return 0;
  const int rate = doc.FrameRate > 0 ? doc.FrameRate : 1;
  const double wanted = std::floor(rate * seconds);
  // Negated so that a NaN length also stops here.
  if (!(wanted > count)) return 0;
  const int target = static_cast<int>(std::min(wanted, 1e6));
  n = std::clamp(n, 1, count);
  std::vector<AnsiString> texts;
  texts.reserve(n);
  for (int i = count - n; i < count; ++i) {
    TP* page = doc.Page(i);
    page->ParseRawText();
    texts.push_back(page->GetTextWithVoice());
  }
  AnsiString all;
  // With 10 pages, a target of 15 and n = 2, pages 8, 9, 8, 9, 8 are added.
  for (int k = 0; k < target - count; ++k) all += texts[k % n];
  TStringList lines;
  lines.SetText(all);
  const int current = doc.CurPage;
  doc.AppendPagesFromText(lines);
  doc.CurPage = current;
  return doc.PageCount - count;
}

}  // namespace hlxk
