// Self-running packages from elsewhere: the settings block read from the
// bytes, and the packed folder restored into a scratch folder (nothing may
// be written outside it).
#include <QFile>

#include "fuzz/fuzz_support.h"
#include "platform/paths.h"
#include "textlang/runnable_package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hlxk;
  fuzz::ClearScratch();
  TRunnableSettings settings;
  (void)ParseRunnableSettings(fuzz::Bytes(data, size), settings);
  const AnsiString package = platform::JoinPath(fuzz::ScratchFolder(), "input.exe");
  {
    QFile out(platform::ModelToQPath(package));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  AnsiString error;
  (void)UnpackRunnable(package, platform::JoinPath(fuzz::ScratchFolder(), "out"), settings, error);
  return 0;
}
