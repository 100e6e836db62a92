// Publishing a video from the block editor (LL_WebClick): the selected
// video of the file panel (or the video beside a selected program) goes on
// the clipboard and the user's video site list opens the chosen site, where
// the path can be pasted into the upload page.
#include "blockeditor/ui/program_graph_window.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "media/ui/video_site_dialog.h"
#include "platform/data_folder.h"
#include "platform/paths.h"

namespace hlxk {

AnsiString Tdlg_program_graph::VideoToPublish() const {
  const AnsiString name = filePanel_.SelectedFileName();
  if (name.empty()) return {};
  const AnsiString path = filePanel_.PathOf(name);
  const AnsiString ext = platform::ExtractFileExt(path);
  if (ext.size() > 1 && IsVideoExt(std::string_view(ext).substr(1))) return path;
  if (EqualsNoCase(ext, ".g")) {
    const AnsiString video = platform::ChangeFileExt(path, ".mp4");
    if (platform::FileExists(video)) return video;
  }
  return {};
}

void Tdlg_program_graph::LL_WebClick() {
  PublishToVideoSite(platform::ProgramFolderModelPath(), VideoToPublish());
}

}  // namespace hlxk
