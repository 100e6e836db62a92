/*
 * Groups the pages of a document by their suitStyle text, then counts, numbers or picks pages
 * within a style. ParseRawText runs on a page before its style is read. CountStyles makes one pass
 * that serves both the numbering and the maximum, while NthPageOfSuitStyle is the lookup from
 * which CollectSuitFrameAt builds a frame.
 */
#include "chartools/suit_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "document/page.h"
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

// Styles with their page counts, in the order first met, at most
// kNumberedSuitStyles of them; each page's running count (0 for a page
// without a style or of a style past the table).
struct TStyleCounts {
  std::vector<std::pair<AnsiString, int>> styles;
  std::vector<int> running;
};

TStyleCounts CountStyles(TDocument& doc) {
  TStyleCounts counts;
  for (int i = 0; i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    page->ParseRawText();
    int count = 0;
    if (!page->suitStyle.empty()) {
      auto it = counts.styles.begin();
      while (it != counts.styles.end() && it->first != page->suitStyle) ++it;
      if (it != counts.styles.end()) {
        count = ++it->second;
      } else if (static_cast<int>(counts.styles.size()) < kNumberedSuitStyles) {
        counts.styles.emplace_back(page->suitStyle, 1);
        count = 1;
      }
    }
    // Pushed for unstyled pages too, so that running has one entry per page and can be indexed by
    // page number.
    counts.running.push_back(count);
  }
  return counts;
}

}  // namespace

void NumberRepeatedSuits(TDocument& doc) {
  if (doc.EditMode != 2) return;
  const TStyleCounts counts = CountStyles(doc);
  for (int i = 0; i < doc.PageCount; ++i) {
    const int count = counts.running[static_cast<size_t>(i)];
    // Styles A, B, A give "", "" and "2": the first page of a style stays unnumbered.
    doc.Page(i)->suitStyleB = count > 1 ? IntToText(count) : AnsiString{};
  }
}

int MaxSuitRepeat(TDocument& doc) {
  int most = 0;
  for (const auto& style : CountStyles(doc).styles) most = std::max(most, style.second);
  return most;
}

int SuitPageOrdinal(TDocument& doc) {
  TP* current = doc.Current();
  if (current == nullptr) return 0;
  current->ParseRawText();
  int ordinal = 0;
  for (int i = 0; i <= doc.CurPage && i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    page->ParseRawText();
    if (page->suitStyle == current->suitStyle) ++ordinal;
  }
  return ordinal;
}

int NthPageOfSuitStyle(TDocument& doc, int k, const AnsiString& style) {
  std::vector<int> pages;
  for (int i = 0; i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    page->ParseRawText();
    if (page->suitStyle == style) pages.push_back(i);
  }
  if (pages.empty()) return -1;
  const int n = static_cast<int>(pages.size());
  // The second % brings negative k into range: with n = 3, k = -1 gives (-1 + 3) % 3 = 2, the last
  // page.
  return pages[static_cast<size_t>(((k % n) + n) % n)];
}

bool CollectSuitFrameAt(TDocument& doc, int k, int low, int high, TStringList& list) {
  bool added = false;
  for (int code = low; code <= high; ++code) {
    const int i = NthPageOfSuitStyle(doc, k, IntToText(code));
    // A code without pages is left out of the frame and does not end it.
    if (i < 0) continue;
    list.Add(doc.Page(i)->GetSuitMaterialText(doc.PaperWidth, doc.PaperHeight));
    added = true;
  }
  return added;
}

}  // namespace hlxk
