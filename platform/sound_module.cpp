#include "platform/sound_module.h"

#include <cstdio>

#include "platform/loaded_module.h"

namespace hlxk::platform {
namespace {

TSoundModule*& Installed() {
  static TSoundModule* module = nullptr;
  return module;
}

}  // namespace

void InstallSoundModule(TSoundModule* module) { Installed() = module; }

TSoundModule* SoundModule() {
  static bool tried = false;
  if (!Installed() && !tried) {
    tried = true;
    QString why;
    if (!LoadModuleBesideProgram(QStringLiteral(HLXK_SOUND_MODULE_FILE), &why))
      std::fprintf(stderr, "hlxk: the sound module did not load, sounds stay silent: %s\n", qPrintable(why));
    else if (!Installed())
      std::fprintf(stderr, "hlxk: %s installed no sound module\n", HLXK_SOUND_MODULE_FILE);
  }
  return Installed();
}

}  // namespace hlxk::platform
