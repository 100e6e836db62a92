/*
 * Holds the module slot in a function-local static, so that an install running during another
 * file's static initialisation already finds it constructed.
 */
#include "platform/sound_module.h"

#include "platform/loaded_module.h"

namespace hlxk::platform {
namespace {

TModuleSlot<TSoundModule>& Slot() {
  static TModuleSlot<TSoundModule> slot;
  return slot;
}

}  // namespace

void InstallSoundModule(TSoundModule* module) { Slot().Install(module); }

TSoundModule* SoundModule() { return Slot().Get(HLXK_SOUND_MODULE_FILE, "the sound module (sounds stay silent)"); }

}  // namespace hlxk::platform
