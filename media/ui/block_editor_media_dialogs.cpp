#include "media/ui/block_editor_media_dialogs.h"

#include "blockeditor/block_editor_dialogs.h"
#include "foundation/material_lookup.h"
#include "media/ui/sound_clipper_window.h"
#include "platform/sound_output.h"

namespace hlxk {

namespace {

class TMediaBlockEditorDialogs final : public TBlockEditorDialogs {
 public:
  TForm1* Form = nullptr;

  // The sound clipper, modal, closing after a cut; the cut file shortened.
  std::optional<AnsiString> ClipSound(const AnsiString& path) override {
    if (Form == nullptr) return std::nullopt;
    // Neither player may hold the file while it is cut.
    platform::SoundOutput(platform::kBackgroundChannel).Release();
    platform::SoundOutput(platform::kVoiceChannel).Release();
    if (OpenSoundClipper(*Form, ExpandBareFileName(path), 1, true) != 6) return std::nullopt;
    const AnsiString cut = PrepareSoundClipper(*Form).Clipper().CurrentFile();
    if (cut.empty()) return std::nullopt;
    return ShortenMaterialPath(cut);
  }
};

TMediaBlockEditorDialogs& Dialogs() {
  static TMediaBlockEditorDialogs dialogs;
  return dialogs;
}

}  // namespace

void InstallBlockEditorMediaDialogs(TForm1* form) {
  Dialogs().Form = form;
  if (form != nullptr)
    SetBlockEditorDialogs(&Dialogs());
  else if (&BlockEditorDialogs() == &Dialogs())
    SetBlockEditorDialogs(nullptr);
}

}  // namespace hlxk
