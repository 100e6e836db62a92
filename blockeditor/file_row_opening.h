// What opening a row of the workspace file panel does (double click, Enter,
// "打开(&O)"), decided without a window: the row's kind and extension give
// the action, and the small rules around it live here so that they are
// tested headless: the sound a subtitle-timing file belongs to, the sound
// row that plays and stops, and the in-place name editor's folder name.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

enum class TRowOpening {
  kNothing,        // no row, or an .hlt side file
  kNewItem,        // "100=新建": the new-item chooser
  kPhoneUpload,    // "200=扫二维码上传素材": files from a phone
  kParent,         // "0=.."
  kFolder,         // another folder
  kPicture,        // .jpg .jpeg .png .gif .bmp
  kFolderPackage,  // .gpk
  kFrameSequence,  // .gsc
  kDrawing,        // .hl
  kMaterial,       // .sc
  kMotion,         // .trk
  kExpression,     // .hap
  kTemplate,       // .gmd
  kVideo,          // .mp4 .avi
  kSound,          // .mp3 .wav
  kSoundTiming,    // .tim
  kText,           // .txt
  kLog,            // .log
  kProgram,        // .g
  kOther,          // any other file: a document handed to the desktop
};

// The action of a row text "<kind>=<name>" (extensions ASCII case ignored).
TRowOpening RowOpening(std::string_view row);

// The sound a .tim file times: the .wav of the same base name, else the
// .mp3; empty when neither exists.
AnsiString SoundOfTimingFile(const AnsiString& timing);

// The sound rows play through the runtime's voice-clip player: a double
// click plays the row's sound and remembers it; the next one, while a clip
// is remembered, plays the silent placeholder instead (which stops the
// sound) and forgets it.
class TRowSoundToggle {
 public:
  // The clip to play for a double click on `sound`.
  AnsiString Next(const AnsiString& sound, const AnsiString& placeholder);
  bool Playing() const { return !playing_.empty(); }

 private:
  AnsiString playing_;
};

// A double click in the name editors: when the file last put into the
// in-place editor is a .wav, .mp3, .mp4 or .txt and the current folder's own
// name (its last path component) differs from `text`, that name; otherwise
// `text` unchanged.
AnsiString FolderNameForNameEdit(const AnsiString& lastFile, const AnsiString& currentFolder,
                                 const AnsiString& text);

}  // namespace hlxk
