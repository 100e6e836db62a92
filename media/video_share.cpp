/*
 * Matches codec names exactly, case included, against the offered list, and builds the extension
 * and free file name of a transcoded copy from the codec.
 */
#include "media/video_share.h"

#include "foundation/work_files.h"
#include "platform/paths.h"

namespace hlxk {

bool IsShareCodec(std::string_view codec) {
  for (std::string_view c : kShareCodecs)
    if (c == codec) return true;
  return false;
}

AnsiString VideoExtForCodec(std::string_view codec) {
  return codec == "wmv1" || codec == "wmv2" ? "wmv" : "mp4";
}

AnsiString TranscodeTarget(std::string_view video, std::string_view codec) {
  // For "a.avi" and "wmv1" the name handed on is "a_.wmv"; the number goes after the underscore.
  return FreeNumberedName(platform::ChangeFileExt(video, "") + "_." + VideoExtForCodec(codec));
}

}  // namespace hlxk
