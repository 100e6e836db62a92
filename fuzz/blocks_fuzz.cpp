// Block texts from outside: element blocks pasted from the clipboard or
// read from materials (TP::InsertText), a page block (TP::ParseRawText)
// and a lone shape block; each is painted and written back.  The first
// byte chooses the reader.
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "fuzz/fuzz_support.h"
#include "platform/canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  if (size == 0) return 0;
  const std::string_view text = fuzz::Bytes(data + 1, size - 1);
  TP page(true);
  switch (data[0] % 3) {
    case 0:
      page.InsertText(text, 0, 0, false);
      break;
    case 1:
      page.RawText = AnsiString(text);
      page.ParseRawText();
      break;
    default: {
      AnsiString group = "G\r\nU=1\r\n";
      group += text;
      group += "\r\nUEnd\r\nGEnd\r\n";
      page.InsertText(group, 0, 0, false);
      break;
    }
  }
  platform::TBitmap small(64, 48), paper(320, 240);
  page.Paint(small, nullptr, true);
  page.Paint(paper, nullptr, true);
  page.PaintSelectionMarks(paper, true);
  (void)page.GetText(true);
  return 0;
}
