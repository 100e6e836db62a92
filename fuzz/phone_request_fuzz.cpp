// The phone server's reading of request paths: the split of a path below a
// served folder, which must never give a name that leaves the folder, and
// the file-name checks and content types the replies rest on.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "media/phone_server.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  const std::string_view path = fuzz::Bytes(data, size);
  for (const std::string& part : ServedPathParts(path)) {
    if (part.empty() || part == "." || part == ".." ||
        part.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
      std::abort();
  }
  if (IsShareableFileName(path) &&
      (path.front() == '.' || path.find_first_of(std::string_view("/\\\0", 3)) != path.npos))
    std::abort();
  (void)ContentTypeOf(path);
  (void)IsUploadSpoolName(path);
  return 0;
}
