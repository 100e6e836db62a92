/*
 * Decides what a double click should do and returns the decision, leaving the action itself to the
 * caller. RowOpening sorts a row by its kind and then by extension; the other functions choose a
 * sound file, a clip to play or a folder name. Only TRowSoundToggle keeps state between calls.
 */
#include "blockeditor/file_row_opening.h"

#include <utility>

#include "blockeditor/file_panel_model.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString LowerExt(std::string_view path) { return LowerAscii(platform::ExtractFileExt(path)); }

}  // namespace

TRowOpening RowOpening(std::string_view row) {
  // An empty text has no kind to read, so it is settled before RowKind.
  if (row.empty()) return TRowOpening::kNothing;
  const int kind = RowKind(row);
  if (kind == 100) return TRowOpening::kNewItem;
  if (kind == 200) return TRowOpening::kPhoneUpload;
  const AnsiString name = RowName(row);
  // The parent row shares kind 0 with ordinary folders and is told apart by its name alone.
  if (kind == 0) return name == ".." ? TRowOpening::kParent : TRowOpening::kFolder;
  if (kind != 1) return TRowOpening::kNothing;
  // Extensions are lower case with their dot, matching LowerExt: "1=Clip.MP4" gives ".mp4" and so
  // kVideo. The ".hlt" entry is needed although it does nothing, because an unlisted extension
  // falls through to kOther.
  static const std::pair<const char*, TRowOpening> kByExt[] = {
      {".jpg", TRowOpening::kPicture},      {".jpeg", TRowOpening::kPicture},
      {".png", TRowOpening::kPicture},      {".gif", TRowOpening::kPicture},
      {".bmp", TRowOpening::kPicture},      {".gpk", TRowOpening::kFolderPackage},
      {".gsc", TRowOpening::kFrameSequence}, {".hlt", TRowOpening::kNothing},
      {".hl", TRowOpening::kDrawing},       {".sc", TRowOpening::kMaterial},
      {".trk", TRowOpening::kMotion},       {".hap", TRowOpening::kExpression},
      {".gmd", TRowOpening::kTemplate},     {".mp4", TRowOpening::kVideo},
      {".avi", TRowOpening::kVideo},        {".mp3", TRowOpening::kSound},
      {".wav", TRowOpening::kSound},        {".tim", TRowOpening::kSoundTiming},
      {".txt", TRowOpening::kText},         {".log", TRowOpening::kLog},
      {".g", TRowOpening::kProgram}};
  const AnsiString ext = LowerExt(name);
  for (const auto& [e, opening] : kByExt)
    if (ext == e) return opening;
  // Files without an extension end here too. This result says nothing about whether the desktop
  // may open the file; IsDesktopDocument holds that list.
  return TRowOpening::kOther;
}

AnsiString SoundOfTimingFile(const AnsiString& timing) {
  // The order matters: when both sounds exist, the .wav is returned.
  for (const char* ext : {".wav", ".mp3"}) {
    const AnsiString sound = platform::ChangeFileExt(timing, ext);
    if (platform::FileExists(sound)) return sound;
  }
  return {};
}

AnsiString TRowSoundToggle::Next(const AnsiString& sound, const AnsiString& placeholder) {
  // The sound argument is not looked at here, so a click on another row also stops: Next(a) gives
  // a, Next(b) gives the placeholder, and Next(b) again gives b. A clip that ends by itself stays
  // remembered, since only Next changes playing_.
  if (!playing_.empty()) {
    playing_.clear();
    return placeholder;
  }
  playing_ = sound;
  return sound;
}

AnsiString FolderNameForNameEdit(const AnsiString& lastFile, const AnsiString& currentFolder,
                                 const AnsiString& text) {
  const AnsiString ext = LowerExt(lastFile);
  if (ext != ".wav" && ext != ".mp3" && ext != ".mp4" && ext != ".txt") return text;
  const AnsiString own = platform::ExtractFileName(currentFolder);
  // A path without a last component has no name to offer, so the text stays. For "C:\w\lesson" and
  // "intro.mp4" the result is "lesson".
  return own.empty() ? text : own;
}

}  // namespace hlxk
