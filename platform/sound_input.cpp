/*
 * Keeps one recorder for the whole process and chooses it on the first SoundInput call: the
 * installed factory's, else the sound module's, else one that refuses to start.
 */
#include "platform/sound_input.h"

#include "platform/sound_module.h"

namespace hlxk::platform {

namespace {

// Without the sound module: nothing records.
class TNoSoundInput final : public TSoundInput {
 public:
  bool Start(const AnsiString&, int, int, int) override { return false; }
  bool Stop() override { return true; }
  bool Recording() const override { return false; }
};

struct TInput {
  TSoundInputFactory factory;
  std::unique_ptr<TSoundInput> input;
};

TInput& Input() {
  static TInput input;
  return input;
}

}  // namespace

TSoundInput& SoundInput() {
  TInput& in = Input();
  if (!in.input) {
    if (in.factory) in.input = in.factory();
    // Also reached when an installed factory returned null.
    if (!in.input) {
      TSoundModule* module = SoundModule();
      if (module != nullptr) in.input = module->NewInput();
      if (!in.input) in.input = std::make_unique<TNoSoundInput>();
    }
  }
  return *in.input;
}

void InstallSoundInput(TSoundInputFactory factory) {
  TInput& in = Input();
  // Destroys the recorder, so a reference obtained earlier from SoundInput must not be used after
  // this.
  in.input.reset();
  in.factory = std::move(factory);
}

}  // namespace hlxk::platform
