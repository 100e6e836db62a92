// Pages of shapes for the benchmarks that paint or show whole pages: 30
// areas, ellipses, texts, lines, lit areas and the like at random places
// and colours (the same ones every run).
#pragma once

#include <random>

#include "document/document_file.h"
#include "document/page.h"

namespace hlxk::bench {

// The document filled up to `pages` pages of shapes.
inline void FillWithShapePages(TDocument& doc, int pages) {
  std::mt19937 rng(20240601);
  std::uniform_int_distribution<int> px(0, 1100), py(0, 560), size(40, 180);
  std::uniform_int_distribution<int> colour(0, 0xFFFFFF);
  const int mix[] = {0, 1, 2, 3, 5, 6, 7, 9};
  while (doc.PageCount < pages) doc.AppendPage(true);
  for (int p = 0; p < pages; ++p) {
    TP* page = doc.Page(p);
    for (int i = 0; i < 30; ++i)
      page->AddShape(px(rng), py(rng), size(rng), size(rng), mix[i % 8], colour(rng), {}, {}, 0, 0, false,
                     false);
  }
}

}  // namespace hlxk::bench
