// Program-wide state of the open tutorial that the rest of the program
// reads: the material list a tutorial carries, and the recording state
// that the tutorial player sets up before it films a lesson (the frame
// capture itself reads and advances it).
#pragma once

#include <functional>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// --- Materials of the open tutorial ----------------------------------------

// The material blocks carried by the open tutorial (its "sc=" text); nullptr
// until a tutorial with materials has been opened.  The material look-ups
// search it after the built-in common materials.
TStringList* TutorialMaterialList();

// A tutorial was opened (player or editor).  When its "sc=" value is not
// empty the material list is created on first use and replaced by the
// value's lines (CR and LF are stored there as bytes 07 and 08); a tutorial
// without materials leaves the list as it was.  The block-program folder
// (ProgramWorkFolder) becomes the tutorial's folder: the tutorial file's
// folder, or for a packed tutorial the folder "teach" it was unpacked into.
void TutorialOpened(std::string_view sc_value, std::string_view tutorial_folder);

// Frees the material list (the program ends, or a test starts afresh).
void ForgetTutorialMaterials();

// --- Recording a tutorial as a film ------------------------------------------

// Shows one of the player's two blinking pointer pictures: true shows the
// first and hides the second, false the reverse; both are repainted at once.
using TutorialPointerSwitch = std::function<void(bool show_first)>;

// Frames are taken only while this is set.
extern bool TutorialRecording;
// Folder of the numbered frame files.
extern AnsiString TutorialFrameFolder;
// Number of the next frame file, from 1.
extern int TutorialFrameNumber;
// Milliseconds per frame: the player's capture timer interval.
extern int TutorialFrameInterval;
// Caption burnt into every frame; empty for none.
extern AnsiString TutorialCaption;
// Caption colour and the colour of its two shadow copies (0x00BBGGRR).
extern int TutorialCaptionColour;
extern int TutorialShadowColour;
// Caption font size.
extern int TutorialCaptionSize;
// The player's two pointer pictures; empty when the player has none.
extern TutorialPointerSwitch TutorialPointerImages;
// Which of the two pointer pictures is shown next.
extern bool TutorialBlinkPhase;

// Defaults of the caption colours: pure blue with a white shadow.
inline constexpr int kTutorialCaptionColourDefault = 0xFF0000;
inline constexpr int kTutorialShadowColourDefault = 0xFFFFFF;
inline constexpr int kTutorialCaptionSizeDefault = 40;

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
