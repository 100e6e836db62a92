// Block program files (.g): the file reader's bounds, the reading of the
// header and statement lines, and a save and reopen, which must give the
// same program text.
#include <QFile>
#include <cstdlib>

#include "blocklang/block_program_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  const AnsiString file = platform::JoinPath(fuzz::ScratchFolder(), "input.g");
  {
    QFile out(platform::ModelToQPath(file));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  // A small catalogue: two keywords with attributes, the rest without.
  const TStatementAttributesLookup lookup = [](std::string_view keyword) -> AnsiString {
    if (keyword == "分段"_gbk) return "color=1,1,1";
    if (keyword == "说话"_gbk) return "ico=3";
    return {};
  };
  TBlockProgram first;
  if (!LoadBlockProgram(file, lookup, first)) return 0;
  (void)CountKnownStatements(first.lines, lookup);
  const AnsiString saved = BlockProgramText(first);
  if (!SaveBlockProgram(file, first)) return 0;
  TBlockProgram second;
  // What was saved is read again as the same program.
  if (!LoadBlockProgram(file, lookup, second) || BlockProgramText(second) != saved) std::abort();
  return 0;
}
