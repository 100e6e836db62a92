// Frame-sequence files (.gsc): opening one and reading and painting its
// frames.
#include <QFile>

#include "document/frame_sequence.h"
#include "fuzz/fuzz_support.h"
#include "platform/canvas.h"
#include "platform/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  const AnsiString file = platform::JoinPath(fuzz::ScratchFolder(), "input.gsc");
  {
    // The inner scope closes the file, flushing its buffered bytes, before Open reads it by name.
    QFile out(platform::ModelToQPath(file));
    // Truncate drops the tail of a longer earlier input, since the name is reused.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  Tgsc player;
  if (!player.Open(file)) return 0;
  platform::TBitmap canvas(64, 64);
  // Four frames at most, so a large frame count cannot stretch the run.
  for (int i = 0; i < player.FrameCount() && i < 4; ++i) {
    player.Frame(i);
    player.PaintNextFrame(*canvas.Canvas, player.FitFrameRect({0, 0, 64, 64}));
  }
  return 0;
}
