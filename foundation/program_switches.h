// Every program-wide switch and remembered value, in one place on the
// ground floor, grouped by the subsystem that owns (mostly writes) it.
// Whoever writes a switch, every floor may read it without reaching up into
// the writer's folder.  Each switch has one name; the start values are the
// ones ResetProgramSwitches gives back.
//
// What a call answers is its return value, not a switch here (a point-edit
// click, the shape edit and style commands), and what a block writer writes
// follows the TBlockWriteContext it is handed (shapes/block_write_context.h).
#pragma once

#include <functional>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// --- Main window: switches and remembered values it sets ---------------------

// Line drawing smooths its edges (on after start-up; a menu item toggles it).
extern bool EdgeSmoothing;
// A press within this many pixels (x and y) of an unpicked vertex counts as
// near a vertex and blocks the following drag.
extern int VertexGripRadius;
// The stretch tool ("拉伸") is chosen: centre stretches act, a press on a
// selected group starts a drag rotation and a drag turns or moves the group
// instead of editing it.  Cleared at start-up and when another tool is
// chosen.
extern bool StretchMode;
// Remembered values of the style commands.  LastPenWidth is the pen width of
// new plain polygons (1 at start); the style command "边框" sets it to the
// pen width of the shape it toggles.
extern int LastPenWidth;
extern int LastLightPer;    // negative: not remembered yet
extern int LastLightValue;  // negative: not remembered yet

// First and last point drawn by the partial drawers of the drawing replay.
struct TDrawnPoints {
  int first_x = -100;
  int first_y = -100;
  int last_x = -100;
  int last_y = -100;
};
extern TDrawnPoints DrawnPoints;

// Debug log and the developer's hidden menus.
extern bool DebugOn;
// The block editor was entered for video creation (set by the start pad's
// "视频创作", cleared by its "少儿编程").
extern bool VideoCreationMode;
// The voice player played its sound to the end (set then; cleared when
// PlaySoundFile starts one).  The tutor polls it to know a spoken step is over.
extern bool MainSoundEnded;
// One switch per file dialog of the editors (the main window's open dialog,
// the material browser, the program editors' open dialogs ...): while set,
// that dialog starts once in the lesson folder and then clears it.
inline constexpr int kLessonFolderDialogs = 10;
extern bool LessonFolderFlags[kLessonFolderDialogs];

// Gives the values above their start-up values, as the main window does when
// it is created (the frame flag and the workspace are left as they are).  debug_file_present: a file hlxk.dpr is
// in the program folder.
void InitProgramState(bool debug_file_present);

// --- Main window: the paper while a program runs -----------------------------
//
// What a program run itself waits for and records (input, the stop
// request, the events of its language) is its run context
// (foundation/run_context.h).

// 1 … 99 while the block editor takes points from the paper, 100 while it
// edits a track line; 0 otherwise.
extern int PointTaking;
// 100 while the block editor shows its program on the paper.
extern int CanvasMode;
// The start cover's sound still plays and is to be stopped at the next
// press.
extern bool StartSoundOwed;
// The next press on the paper is swallowed.
extern bool SwallowNextClick;
// The tutor waits for the teacher's end position.
extern bool WaitTeacherEnd;

// The values of this group back to their start values, StretchMode with
// them (a test starts afresh).
void ResetProgramInput();

// --- Document: switches of the group, layer and page code ---------------------

// While set, positioning blocks (kind 5000) draw nothing (material previews).
extern bool HidePositionBlocks;
// Group number that the flat layer writer stamps into the shapes of one
// group (group_no); it sets it to 1 and advances it by one per group.
extern int GroupCounter;
// While on, TG.Paint skips every selected group and TG.PaintSelection draws
// nothing (the tutorial player shows a material being pasted).
extern bool HideSelectedGroups;
// Page painting: the tracing underlay's zoom (0..9, enlarged by
// 1 + zoom/10), vertical shift (-5..4 tenths of the paper height) and
// lightening (0..4); page playback running (no underlay drawn); all
// selection marks hidden.
extern int TracingZoom;
extern int TracingPosition;
extern int TracingBlur;
// The video frames traced are taken at half size (1, the start value) or
// whole (0).
extern int TracingHalve;
extern bool PagePlaybackRunning;
extern bool HideAllSelectionMarks;

// --- Character figures -------------------------------------------------------------

// A selection click on a figure part's point counts as near a point within
// this many pixels (x and y; 6 from start-up).
extern int PartPointTolerance;
// Figures paint their filled, plain and cut parts hollow, without light or
// shadows (an action file opened from the block-program editor).
extern bool OutlineOnlyDrawing;
// Set by the main window while it makes a person material: eye names read
// from part lists follow the side of the list's default name.
extern bool MakingPersonMaterial;

// --- Block-program runs -----------------------------------------------------------

// Folder of the open block program; empty at start.
extern AnsiString ProgramWorkFolder;
// The temporary material folder ("暂存素材文件夹"); empty when none.
extern AnsiString MaterialStageFolder;
// The user resource folder: the program folder + "\我的资源" at start; a
// run over all programs of a folder points it there for its duration.
extern AnsiString UserResourceFolder;

// --- Text languages: program packaging ------------------------------------------

// The player that self-running packages are built around (a model path);
// empty: the running program itself.
extern AnsiString RunnablePlayerFile;

// --- Tutorials: the open tutorial and the filming of a lesson -------------------

// The material blocks carried by the open tutorial (its "sc=" text); nullptr
// until a tutorial with materials has been opened (TutorialOpened fills it).
// The material look-ups search it after the built-in common materials.
TStringList* TutorialMaterialList();
// The list, made when missing.
TStringList& TutorialMaterials();
// Frees the material list (the program ends, or a test starts afresh).
void ForgetTutorialMaterials();

// Shows one of the player's two blinking pointer pictures: true shows the
// first and hides the second, false the reverse; both are repainted at once.
using TutorialPointerSwitch = std::function<void(bool show_first)>;

// Lesson mode: set when the lesson window or the tutorial editor opens.
// The text editors then start restored instead of maximised, their New
// inserts no template, the C-like editor loads no remembered program while
// the tutorial editor is closed, and its Save As insists on the lesson's
// required file name.
extern bool LessonMode;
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

// --- Foundation: folders, caches, logs and material look-ups ------------------

// The temporary folder + "\tmpmp4" (model path, no trailing "\").
extern AnsiString VideoCacheFolder;
// The program folder, as TForm1.ExeDir (model path, no trailing "\").
extern AnsiString ProgramFolderPath;
// The developer's message window shows it; DebugOn switches DebugLogLine
// (foundation/file_helpers.h).
extern AnsiString DebugText;
// Lines "<name>-不存在" + CR LF, one per bare file name that was not found
// (ExpandBareFileNameLogged); the caller shows and clears it.
extern AnsiString MissingFilesText;
// The number of G groups the last FirstMaterialGroup found.
extern int LastMaterialGroupCount;

// --- All of them ------------------------------------------------------------------

// Every switch and value above back to its start value, the two lists
// freed (a test starts afresh).
void ResetProgramSwitches();

}  // namespace hlxk
