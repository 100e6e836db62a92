#include "tutorials/tutorial_state.h"

#include <memory>
#include <utility>

#include "blocklang/program_run_state.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

std::unique_ptr<TStringList>& MaterialList() {
  static std::unique_ptr<TStringList> list;
  return list;
}

}  // namespace

TStringList* TutorialMaterialList() { return MaterialList().get(); }

void TutorialOpened(std::string_view sc_value, std::string_view tutorial_folder) {
  if (!sc_value.empty()) {
    if (!MaterialList()) MaterialList() = std::make_unique<TStringList>();
    MaterialList()->SetText(UnescapeBreaks78(sc_value));
  }
  ProgramWorkFolder = AnsiString(tutorial_folder);
}

void ForgetTutorialMaterials() { MaterialList().reset(); }

bool TutorialRecording = false;
AnsiString TutorialFrameFolder;
int TutorialFrameNumber = 1;
int TutorialFrameInterval = 0;
AnsiString TutorialCaption;
int TutorialCaptionColour = kTutorialCaptionColourDefault;
int TutorialShadowColour = kTutorialShadowColourDefault;
int TutorialCaptionSize = kTutorialCaptionSizeDefault;
TutorialPointerSwitch TutorialPointerImages;
bool TutorialBlinkPhase = true;

AnsiString TutorialFrameFolderFor(std::string_view temp_folder, std::string_view tutorial_name) {
  const AnsiString stem = platform::ChangeFileExt(tutorial_name, "");
  return platform::JoinPath(temp_folder, FlattenPathName(stem)) + "\\CaptureScreen\\bmp";
}

bool BeginTutorialRecording(std::string_view temp_folder, std::string_view tutorial_name,
                            int interval_ms, TutorialPointerSwitch pointer_images,
                            int caption_colour, int shadow_colour) {
  TutorialRecording = false;
  const AnsiString folder = TutorialFrameFolderFor(temp_folder, tutorial_name);
  if (!platform::ForceDirectories(folder)) return false;
  DeleteFolderFiles(folder);
  TutorialFrameFolder = folder;
  TutorialFrameNumber = 1;
  TutorialFrameInterval = interval_ms;
  TutorialPointerImages = std::move(pointer_images);
  TutorialBlinkPhase = true;
  TutorialCaption.clear();
  TutorialCaptionSize = kTutorialCaptionSizeDefault;
  TutorialCaptionColour = caption_colour;
  TutorialShadowColour = shadow_colour;
  TutorialRecording = true;
  return true;
}

void EndTutorialRecording() {
  TutorialRecording = false;
  TutorialPointerImages = nullptr;
}

}  // namespace hlxk
