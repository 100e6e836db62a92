// Shared start of the fuzz targets: each target defines only
// LLVMFuzzerTestOneInput; LLVMFuzzerInitialize (fuzz_support.cpp) starts a
// headless Qt GUI application (fonts, painting), the built-in resources and
// a scratch data folder, once per process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of this run for targets that write files (model path, GBK).
const AnsiString& ScratchFolder();
// Empties the scratch folder again.
void ClearScratch();

}  // namespace hlxk::fuzz
