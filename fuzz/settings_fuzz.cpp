// The settings text codec: decoding an encoded settings file and encoding
// the result again.
#include "foundation/base_code.h"
#include "fuzz/fuzz_support.h"
#include "platform/string_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  const TBaseCode codec;
  const TStringList encoded(fuzz::Bytes(data, size));
  TStringList plain, again;
  DecodeSettingsText(codec, encoded, plain);
  EncodeSettingsText(codec, plain, again);
  return 0;
}
