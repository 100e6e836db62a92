// The windows of other subsystems that the statement panel's buttons open:
// the sound chooser, the sound recorder, the text dialog, the sound clipper
// and the timed-subtitle editor.  Their subsystems install their own with
// SetBlockEditorDialogs; until then every one answers "cancelled", so the
// statement stays as it is.
#pragma once

#include <optional>

#include "platform/gbk.h"

namespace hlxk {

class TBlockEditorDialogs {
 public:
  virtual ~TBlockEditorDialogs() = default;
  // The sound file chosen in the folder; nothing when cancelled.
  virtual std::optional<AnsiString> ChooseSound(const AnsiString& /*folder*/) { return std::nullopt; }
  // The recording made; nothing when cancelled.
  virtual std::optional<AnsiString> RecordSound() { return std::nullopt; }
  // The text dialog in a mode (the statement's keyword) over the text.
  virtual std::optional<AnsiString> EditText(const AnsiString& /*mode*/, const AnsiString& /*text*/) {
    return std::nullopt;
  }
  // The sound clipper on a file: the clipped file.
  virtual std::optional<AnsiString> ClipSound(const AnsiString& /*path*/) { return std::nullopt; }
  // The timed subtitles of a value edited.
  virtual std::optional<AnsiString> EditTimedSubtitles(const AnsiString& /*value*/) { return std::nullopt; }
};

// The installed dialogs (the defaults until SetBlockEditorDialogs); nullptr
// puts the defaults back.  The caller keeps them alive.
TBlockEditorDialogs& BlockEditorDialogs();
void SetBlockEditorDialogs(TBlockEditorDialogs* dialogs);

}  // namespace hlxk
