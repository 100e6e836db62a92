// Motion-track (.trk) and expression (.hap) files from elsewhere: read,
// written, read again; what was written reads back to the same text.  The
// first byte chooses the kind.
#include <cstdlib>

#include "characters/motion_files.h"
#include "fuzz/fuzz_support.h"

namespace {

template <class Read, class Write>
void RoundTrip(std::string_view text, Read read, Write write) {
  hlxk::TStringList notes, notesAgain;
  const hlxk::AnsiString written = write(read(text, notes));
  const hlxk::AnsiString again = write(read(written, notesAgain));
  if (notesAgain.Count() == 0 && again != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  if (size == 0) return 0;
  const std::string_view text = fuzz::Bytes(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    RoundTrip(text, ReadTrackFile, WriteTrackFile);
    TStringList notes;
    (void)TrackOriginOf(ReadTrackFile(text, notes));
  } else {
    RoundTrip(text, ReadExpressionFile, WriteExpressionFile);
  }
  return 0;
}
