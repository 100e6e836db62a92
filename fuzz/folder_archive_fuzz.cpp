// Folder archives: restoring one into a scratch folder.  With an odd first
// byte the rest is taken as the records and wrapped in a container first,
// so the record reader gets the mutations.
#include <QFile>

#include "foundation/folder_archive.h"
#include "foundation/packed_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  if (size == 0) return 0;
  fuzz::ClearScratch();
  const std::string_view rest = fuzz::Bytes(data + 1, size - 1);
  const std::string archive = (data[0] & 1) ? PackBytes(rest, ".~tm") : std::string(rest);
  const AnsiString file = platform::JoinPath(fuzz::ScratchFolder(), "input.fzp");
  {
    QFile out(platform::ModelToQPath(file));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    out.write(archive.data(), static_cast<qint64>(archive.size()));
  }
  UnpackFolder(platform::JoinPath(fuzz::ScratchFolder(), "restored"), file);
  return 0;
}
