// Document text (.hl): the reader, each page's lazy parse, painting every
// page and writing the document text back.
#include "document/document_file.h"
#include "document/page.h"
#include "fuzz/fuzz_support.h"
#include "platform/canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  TDocument doc;
  doc.ParseDocument(fuzz::Bytes(data, size), true);
  platform::TBitmap bitmap(160, 120);
  for (int i = 0; i < doc.PageCount && i < 8; ++i) {
    TP* page = doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    page->Paint(bitmap, nullptr, true);
  }
  return 0;
}
