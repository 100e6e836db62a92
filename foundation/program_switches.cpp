/*
 * Holds the program's shared switches as plain globals, together with the functions that put them
 * back. Start values appear at the definitions and again in the reset functions, so a change to
 * one has to be made in both. InitProgramState covers the window's drawing and debug values,
 * ResetProgramInput the input ones, and ResetProgramSwitches runs both before resetting the rest.
 * The tutorial material list differs: a function-local holder owns it, and it exists only once
 * TutorialMaterials has been called.
 */
#include "foundation/program_switches.h"

#include <memory>

#include "platform/paths.h"

namespace hlxk {

namespace {

AnsiString StartResourceFolder() {
  return AnsiString(platform::kProgramFolderModelPath) + "\\" + "我的资源"_gbk;
}

// The pointer lives inside the function, so it is constructed on the first call and can be used
// whatever order the globals are initialised in.
std::unique_ptr<TStringList>& TutorialMaterialHolder() {
  static std::unique_ptr<TStringList> list;
  return list;
}

}  // namespace

// --- Main window ---------------------------------------------------------------

bool EdgeSmoothing = true;
int VertexGripRadius = 6;
bool StretchMode = false;
int LastPenWidth = 1;
int LastLightPer = -1;
int LastLightValue = -1;
TDrawnPoints DrawnPoints;
bool DebugOn = false;
bool VideoCreationMode = false;
bool MainSoundEnded = false;
bool LessonFolderFlags[kLessonFolderDialogs] = {};

// Sets only part of the main window group: VideoCreationMode, MainSoundEnded and LessonFolderFlags
// keep their current values.
void InitProgramState(bool debug_file_present) {
  EdgeSmoothing = true;
  VertexGripRadius = 6;
  StretchMode = false;
  // A new shape's pen is one pixel wide, as a shape's default pen.
  LastPenWidth = 1;
  // The gradient cycle takes the shape's own values until a style command
  // remembers one.
  LastLightPer = -1;
  LastLightValue = -1;
  // Off the page until the drawing replay draws something.
  DrawnPoints = TDrawnPoints{};
  DebugOn = debug_file_present;
}

// --- Input handed to running programs ---------------------------------------------

int PointTaking = 0;
int CanvasMode = 0;
bool StartSoundOwed = false;
bool SwallowNextClick = false;
bool WaitTeacherEnd = false;

void ResetProgramInput() {
  PointTaking = 0;
  CanvasMode = 0;
  StartSoundOwed = SwallowNextClick = StretchMode = WaitTeacherEnd = false;
}

// --- Document -------------------------------------------------------------------------

bool HidePositionBlocks = false;
int GroupCounter = 1;
bool HideSelectedGroups = false;
int PartPointTolerance = 6;
bool MakingPersonMaterial = false;
bool OutlineOnlyDrawing = false;
int TracingZoom = 0;
int TracingPosition = 0;
int TracingBlur = 0;
int TracingHalve = 1;
bool PagePlaybackRunning = false;
bool HideAllSelectionMarks = false;

// --- Block-program runs -----------------------------------------------------------------

AnsiString ProgramWorkFolder;
AnsiString MaterialStageFolder;
AnsiString UserResourceFolder = StartResourceFolder();

// --- Text languages ---------------------------------------------------------------------

AnsiString RunnablePlayerFile;

// --- Tutorials --------------------------------------------------------------------------

TStringList* TutorialMaterialList() { return TutorialMaterialHolder().get(); }

// After this call TutorialMaterialList no longer returns nullptr, even while the list is still
// empty. The reference is valid until ForgetTutorialMaterials runs.
TStringList& TutorialMaterials() {
  if (!TutorialMaterialHolder()) TutorialMaterialHolder() = std::make_unique<TStringList>();
  return *TutorialMaterialHolder();
}

// Destroys the list, so pointers and references obtained earlier dangle; the next
// TutorialMaterials call makes a new, empty one.
void ForgetTutorialMaterials() { TutorialMaterialHolder().reset(); }

bool LessonMode = false;
bool TutorialRecording = false;
AnsiString TutorialFrameFolder;
int TutorialFrameNumber = 1;
int TutorialFrameInterval = 0;
AnsiString TutorialCaption;
int TutorialCaptionColour = kTutorialCaptionColourDefault;
int TutorialShadowColour = kTutorialShadowColourDefault;
int TutorialCaptionSize = kTutorialCaptionSizeDefault;
// Starts empty, and calling an empty std::function throws std::bad_function_call, so it has to be
// tested before use.
TutorialPointerSwitch TutorialPointerImages;
bool TutorialBlinkPhase = true;

// --- Foundation ---------------------------------------------------------------------------

AnsiString VideoCacheFolder = AnsiString(platform::kProgramFolderModelPath) + "\\temp\\tmpmp4";
AnsiString ProgramFolderPath = AnsiString(platform::kProgramFolderModelPath);
AnsiString DebugText;
AnsiString MissingFilesText;
int LastMaterialGroupCount = 0;

// --- All of them ------------------------------------------------------------------------------

// The same values as the definitions above, group by group.
void ResetProgramSwitches() {
  // Passing false also turns DebugOn off, whatever was found at start-up.
  InitProgramState(false);
  VideoCreationMode = false;
  MainSoundEnded = false;
  // The reference is needed: a plain bool would clear copies and leave the array as it was.
  for (bool& flag : LessonFolderFlags) flag = false;

  ResetProgramInput();

  HidePositionBlocks = false;
  GroupCounter = 1;
  HideSelectedGroups = false;
  // TracingHalve stays out of this chain because its start value is 1, not 0.
  TracingZoom = TracingPosition = TracingBlur = 0;
  TracingHalve = 1;
  PagePlaybackRunning = false;
  HideAllSelectionMarks = false;

  PartPointTolerance = 6;
  MakingPersonMaterial = false;
  OutlineOnlyDrawing = false;


  ProgramWorkFolder.clear();
  MaterialStageFolder.clear();
  UserResourceFolder = StartResourceFolder();
  RunnablePlayerFile.clear();

  // Freed rather than emptied, so TutorialMaterialList returns nullptr again, as it does at start.
  ForgetTutorialMaterials();
  LessonMode = false;
  TutorialRecording = false;
  TutorialFrameFolder.clear();
  TutorialFrameNumber = 1;
  TutorialFrameInterval = 0;
  TutorialCaption.clear();
  TutorialCaptionColour = kTutorialCaptionColourDefault;
  TutorialShadowColour = kTutorialShadowColourDefault;
  TutorialCaptionSize = kTutorialCaptionSizeDefault;
  TutorialPointerImages = nullptr;
  TutorialBlinkPhase = true;

  VideoCacheFolder = AnsiString(platform::kProgramFolderModelPath) + "\\temp\\tmpmp4";
  ProgramFolderPath = AnsiString(platform::kProgramFolderModelPath);
  DebugText.clear();
  MissingFilesText.clear();
  LastMaterialGroupCount = 0;
}

}  // namespace hlxk
