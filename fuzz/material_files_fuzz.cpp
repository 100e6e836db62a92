// A user's material file and a material package: the checking readers,
// the block and group scans over what they accept, and a package restored
// into the scratch folder.
#include "foundation/material_files.h"
#include "foundation/material_lookup.h"
#include "fuzz/fuzz_support.h"
#include "platform/file_io.h"
#include "platform/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  fuzz::ClearScratch();
  const AnsiString folder = fuzz::ScratchFolder();
  const std::string_view bytes = fuzz::Bytes(data, size);

  const AnsiString material = platform::JoinPath(folder, "input.sc");
  if (!platform::WriteWholeFile(material, bytes)) return 0;
  const TMaterialFileRead read = ReadMaterialFile(material);
  if (read) {
    TStringList groups;
    SplitMaterialGroups(read.text, groups);
    FindMaterialBlock(TStringList(read.text), read.name);
  }

  // The same bytes as a package, and as the text inside one.
  const AnsiString package = platform::JoinPath(folder, "input.scp");
  for (int as_text = 0; as_text < 2; ++as_text) {
    const bool written = as_text ? WriteMaterialPackage(package, bytes).ok : platform::WriteWholeFile(package, bytes).ok;
    if (!written) return 0;
    RestoreMaterialPackage(package, platform::JoinPath(folder, "out"), true);
  }
  return 0;
}
