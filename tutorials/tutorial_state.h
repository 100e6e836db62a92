// What the tutorial player and editor do to the program-wide state of the
// open tutorial: the material list a tutorial carries, and the recording
// state set up before a lesson is filmed (the frame capture itself reads and
// advances it).  The state itself lives with the other program-wide switches
// (foundation/program_switches.h).
#pragma once

#include <string_view>

#include "foundation/program_switches.h"
#include "platform/gbk.h"

namespace hlxk {

// --- Materials of the open tutorial ----------------------------------------

// A tutorial was opened (player or editor).  When its "sc=" value is not
// empty the material list (TutorialMaterialList) is created on first use and
// replaced by the value's lines (CR and LF are stored there as bytes 07 and
// 08); a tutorial without materials leaves the list as it was.  The
// block-program folder (ProgramWorkFolder) becomes the tutorial's folder: the
// tutorial file's folder, or for a packed tutorial the folder "teach" it was
// unpacked into.
void TutorialOpened(std::string_view sc_value, std::string_view tutorial_folder);

// --- Recording a tutorial as a film ------------------------------------------

// The frame folder of a tutorial's film: <temp folder>\<tutorial name
// without extension, its ".", "/", ":" and "\" turned into "_">
// \CaptureScreen\bmp.
AnsiString TutorialFrameFolderFor(std::string_view temp_folder, std::string_view tutorial_name);

// What the player does before it films: the frame folder (created when
// missing, emptied of its files), frame number 1, the capture interval, the
// pointer pictures, blink phase on, no caption, caption size 40, the caption
// colours, and recording switched on.  False (recording stays off) when the
// frame folder cannot be made.
bool BeginTutorialRecording(std::string_view temp_folder, std::string_view tutorial_name,
                            int interval_ms, TutorialPointerSwitch pointer_images,
                            int caption_colour = kTutorialCaptionColourDefault,
                            int shadow_colour = kTutorialShadowColourDefault);
// At the end of the lesson (or when the user stops it): recording off; the
// pointer pictures are let go.  The frame files stay for the video.
void EndTutorialRecording();

}  // namespace hlxk
