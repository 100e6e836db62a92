// The installed services of the subsystems that the main window hands work
// to, and their defaults.  The program installs every subsystem at start-up
// (app/main.cpp), so the defaults only stand in where a test leaves a
// subsystem out: they take no work and answer "nothing done".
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

}  // namespace

TBlockEditorServices& BlockEditorServices() { return InstalledOrDefault<TBlockEditorServices>(); }
void SetBlockEditorServices(TBlockEditorServices* services) {
  Installed<TBlockEditorServices>() = services;
}
void TBlockEditorServices::OpenVideoCreation() {}
void TBlockEditorServices::OpenProgramming() {}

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
void TMediaServices::ExportMp4() {}
void TMediaServices::SavePagePicture() {}
void TMediaServices::ExportGif() {}
void TMediaServices::ExportPhoneComic() {}
void TMediaServices::OpenProject() {}
TMediaServices::TPhoneReceipt TMediaServices::ReceiveFromPhone(const AnsiString&, const AnsiString&, bool) { return {}; }
void TMediaServices::PhoneDownload() {}

TPageServices& PageServices() { return InstalledOrDefault<TPageServices>(); }
void SetPageServices(TPageServices* services) { Installed<TPageServices>() = services; }
TFaceBuilderWindow* FaceBuilderWindow() { return Installed<TFaceBuilderWindow>(); }
void SetFaceBuilderWindow(TFaceBuilderWindow* window) { Installed<TFaceBuilderWindow>() = window; }

}  // namespace hlxk
