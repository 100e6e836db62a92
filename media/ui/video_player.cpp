#include "media/ui/video_player.h"

#include <QUrl>
#include <cstdio>

#include "foundation/ui/desktop_opener.h"
#include "platform/loaded_module.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

TVideoPlayerModule*& Installed() {
  static TVideoPlayerModule* module = nullptr;
  return module;
}

}  // namespace

void InstallVideoPlayerModule(TVideoPlayerModule* module) { Installed() = module; }

void ShowVideoPlayer(const AnsiString& file, QWidget* parent) {
  static bool tried = false;
  if (!Installed() && !tried) {
    tried = true;
    QString why;
    if (!platform::LoadModuleBesideProgram(QStringLiteral(HLXK_VIDEO_MODULE_FILE), &why))
      std::fprintf(stderr, "hlxk: the video player's module did not load: %s\n", qPrintable(why));
  }
  if (Installed()) {
    Installed()->ShowVideoPlayer(file, parent);
    return;
  }
  if (!platform::FileExists(file) || !OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(file))))
    platform::Ui().ShowMessage(platform::Utf8ToGbk(kNoVideoDecoderMessage), "提示"_gbk, platform::kMsgOk);
}

}  // namespace hlxk
