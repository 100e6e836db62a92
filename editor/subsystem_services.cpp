// The installed services of the subsystems that the main window hands work
// to, and their defaults that say what is not there yet.
#include <cmath>

#include "editor/main_window_files.h"
#include "editor/block_editor_services.h"
#include "editor/character_tool_services.h"
#include "editor/media_services.h"
#include "editor/page_services.h"
#include "editor/tutorial_program_services.h"
#include "editor/tutorial_services.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// One installed implementation per service class; the class's own defaults
// while none is installed.
template <class Services>
Services*& Installed() {
  static Services* installed = nullptr;
  return installed;
}

template <class Services>
Services& InstalledOrDefault() {
  static Services defaults;
  Services* installed = Installed<Services>();
  return installed != nullptr ? *installed : defaults;
}

// A workspace of the start choice that belongs to a subsystem not built yet:
// the user is told rather than left with nothing.
void SayMissing(const AnsiString& text) {
  platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk);
}

}  // namespace

TBlockEditorServices& BlockEditorServices() { return InstalledOrDefault<TBlockEditorServices>(); }
void SetBlockEditorServices(TBlockEditorServices* services) {
  Installed<TBlockEditorServices>() = services;
}
void TBlockEditorServices::OpenVideoCreation() { SayMissing("视频创作功能暂未提供"_gbk); }
void TBlockEditorServices::OpenProgramming() { SayMissing("少儿编程功能暂未提供"_gbk); }

TCharacterToolServices& CharacterToolServices() {
  return InstalledOrDefault<TCharacterToolServices>();
}
void SetCharacterToolServices(TCharacterToolServices* services) {
  Installed<TCharacterToolServices>() = services;
}

TTutorialProgramServices& TutorialProgramServices() { return InstalledOrDefault<TTutorialProgramServices>(); }
void SetTutorialProgramServices(TTutorialProgramServices* services) {
  Installed<TTutorialProgramServices>() = services;
}
TTutorialServices& TutorialServices() { return InstalledOrDefault<TTutorialServices>(); }
void SetTutorialServices(TTutorialServices* services) { Installed<TTutorialServices>() = services; }

TMediaServices& MediaServices() { return InstalledOrDefault<TMediaServices>(); }
void SetMediaServices(TMediaServices* services) { Installed<TMediaServices>() = services; }
double TMediaServices::TempFilesSizeGB(const AnsiString& exe_dir, const AnsiString& temp_dir) {
  return hlxk::TempFilesSizeGB(exe_dir, temp_dir);
}
void TMediaServices::ExportMp4() { SayMissing("生成视频功能暂未提供"_gbk); }
void TMediaServices::SavePagePicture() { SayMissing("保存图片功能暂未提供"_gbk); }
void TMediaServices::ExportGif() { SayMissing("生成动态图片功能暂未提供"_gbk); }
void TMediaServices::ExportPhoneComic() { SayMissing("手机预览漫画功能暂未提供"_gbk); }
void TMediaServices::OpenProject() { SayMissing("项目(视频和声音合成)功能暂未提供"_gbk); }
TMediaServices::TPhoneReceipt TMediaServices::ReceiveFromPhone(const AnsiString&, const AnsiString&, bool) {
  SayMissing("从手机上传文件功能暂未提供"_gbk);
  return {};
}
void TMediaServices::PhoneDownload() { SayMissing("从电脑下载文件到手机功能暂未提供"_gbk); }

TPageServices& PageServices() { return InstalledOrDefault<TPageServices>(); }
void SetPageServices(TPageServices* services) { Installed<TPageServices>() = services; }
TFaceBuilderWindow* FaceBuilderWindow() { return Installed<TFaceBuilderWindow>(); }
void SetFaceBuilderWindow(TFaceBuilderWindow* window) { Installed<TFaceBuilderWindow>() = window; }

}  // namespace hlxk
