// Packed-file containers: the data and the text forms.
#include "foundation/packed_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  const std::string_view bytes = fuzz::Bytes(data, size);
  std::string out;
  AnsiString extension;
  UnpackBytes(bytes, out, &extension);
  (void)UnpackText(bytes);
  return 0;
}
