/*
 * Sets up one temporary home per process for the fuzz targets, with a scratch folder inside it
 * that can be emptied on request.
 */
#include "fuzz/fuzz_support.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/paths.h"
#include "platform/resources.h"

namespace hlxk::fuzz {

namespace {
QTemporaryDir* g_data = nullptr;
AnsiString g_scratch;
}  // namespace

const AnsiString& ScratchFolder() { return g_scratch; }

void ClearScratch() {
  QDir dir(platform::ModelToQPath(g_scratch));
  dir.removeRecursively();
  // removeRecursively deletes the folder itself too, so it is made again.
  QDir().mkpath(dir.path());
}

}  // namespace hlxk::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace hlxk;
  // Must precede the QGuiApplication, which picks its platform plugin when constructed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  fuzz::g_data = new QTemporaryDir();
  setenv("HLXK_HOME", fuzz::g_data->path().toUtf8().constData(), 1);
  new QGuiApplication(*argc, *argv);
  platform::InitResources();
  fuzz::g_scratch = platform::QPathToModel(fuzz::g_data->path() + "/scratch");
  fuzz::ClearScratch();
  return 0;
}
