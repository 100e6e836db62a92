// The MP4/MOV index reader of the joins: any bytes give an answer or none,
// never a read outside them.
#include "foundation/mp4_header.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)hlxk::ReadMp4StreamsFromBytes(hlxk::fuzz::Bytes(data, size));
  return 0;
}
