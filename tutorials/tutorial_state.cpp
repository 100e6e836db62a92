/*
 * Keeps the program-wide variables of the open tutorial in step with what the player and the
 * recorder do. Opening a tutorial sets its materials and work folder, while BeginTutorialRecording
 * and EndTutorialRecording bracket a filmed lesson, during which the frame capture reads and
 * advances the frame number set here.
 */
#include "tutorials/tutorial_state.h"

#include <utility>

#include "foundation/ffmpeg_commands.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"

namespace hlxk {

void TutorialOpened(std::string_view sc_value, std::string_view tutorial_folder) {
  if (!sc_value.empty()) {
    TutorialMaterials().SetText(UnescapeBreaks78(sc_value));
  }
  ProgramWorkFolder = AnsiString(tutorial_folder);
}

AnsiString TutorialFrameFolderFor(std::string_view temp_folder, std::string_view tutorial_name) {
  const AnsiString stem = platform::ChangeFileExt(tutorial_name, "");
  // For temp folder C:\t and tutorial D:\a\b.tch the stem D:\a\b becomes D__a_b.
  return platform::JoinPath(temp_folder, FlattenPathName(stem)) + "\\CaptureScreen\\bmp";
}

bool BeginTutorialRecording(std::string_view temp_folder, std::string_view tutorial_name,
                            int interval_ms, TutorialPointerSwitch pointer_images,
                            int caption_colour, int shadow_colour) {
  // Off first and on last, so a folder that cannot be made leaves recording off.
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
