/*
 * Hands play requests to a player module held in a single slot, and covers for its absence.
 * Without the module one entry point reports an unopened outcome, while the other tries the
 * desktop's opener and then shows a message.
 */
#include "media/ui/video_player.h"

#include <QUrl>

#include "foundation/ui/desktop_opener.h"
#include "platform/loaded_module.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

platform::TModuleSlot<TVideoPlayerModule>& Slot() {
  // Built at the first call, so a module that installs itself during static initialisation finds
  // the slot ready.
  static platform::TModuleSlot<TVideoPlayerModule> slot;
  return slot;
}

}  // namespace

void InstallVideoPlayerModule(TVideoPlayerModule* module) { Slot().Install(module); }

TVideoPlayOutcome PlayVideo(const TVideoPlayRequest& request, QWidget* parent) {
  if (TVideoPlayerModule* module = Slot().Get(HLXK_VIDEO_MODULE_FILE, "the video player's module"))
    return module->PlayVideo(request, parent);
  return {};
}

void ShowVideoPlayer(const TVideoPlayRequest& request, QWidget* parent) {
  if (TVideoPlayerModule* module = Slot().Get(HLXK_VIDEO_MODULE_FILE, "the video player's module")) {
    module->PlayVideo(request, parent);
    return;
  }
  const AnsiString& file = request.file;
  // The existence test comes first, so a missing path never reaches the desktop opener.
  if (!platform::FileExists(file) || !OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(file))))
    platform::Ui().ShowMessage(platform::Utf8ToGbk(kNoVideoDecoderMessage), "提示"_gbk, platform::kMsgOk);
}

}  // namespace hlxk
