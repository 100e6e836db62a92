#include "foundation/program_switches.h"

#include <memory>

#include "platform/paths.h"

namespace hlxk {

namespace {

AnsiString StartResourceFolder() {
  return AnsiString(platform::kProgramFolderModelPath) + "\\" + "我的资源"_gbk;
}

std::unique_ptr<TStringList>& MissingHandList() {
  static std::unique_ptr<TStringList> list;
  return list;
}

std::unique_ptr<TStringList>& TutorialMaterialHolder() {
  static std::unique_ptr<TStringList> list;
  return list;
}

}  // namespace

// --- Main window ---------------------------------------------------------------

bool EdgeSmoothing = true;
int VertexGripRadius = 6;
bool StretchMode = false;
bool DrawingHandShown = false;
int LastPenWidth = 1;
int LastLightPer = -1;
int LastLightValue = -1;
TDrawnPoints DrawnPoints;
bool DebugOn = false;
bool FrameDrawnFlag = false;
bool VideoCreationMode = false;
bool MainSoundEnded = false;
bool LessonFolderFlags[kLessonFolderDialogs] = {};

void InitProgramState(bool debug_file_present) {
  EdgeSmoothing = true;
  VertexGripRadius = 6;
  StretchMode = false;
  DrawingHandShown = false;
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

bool WaitingForInput = false;
int InputEvent = kInputNone;
int InputX = 0;
int InputY = 0;
int InputKey = 0;
bool InputShift = false;
bool InputCtrl = false;
bool InputAlt = false;
bool BlockEventsActive = false;
bool CLikeEventsActive = false;
bool PyLikeEventsActive = false;
bool EventHandlerBusy = false;
bool StopRequested = false;
bool StopOnClick = false;
int PointTaking = 0;
int CanvasMode = 0;
bool StartSoundOwed = false;
bool SwallowNextClick = false;
bool WaitTeacherEnd = false;

void ResetProgramInput() {
  WaitingForInput = false;
  InputEvent = kInputNone;
  InputX = InputY = InputKey = 0;
  InputShift = InputCtrl = InputAlt = false;
  BlockEventsActive = CLikeEventsActive = PyLikeEventsActive = false;
  EventHandlerBusy = false;
  StopRequested = StopOnClick = false;
  PointTaking = 0;
  CanvasMode = 0;
  StartSoundOwed = SwallowNextClick = StretchMode = WaitTeacherEnd = false;
}

// --- Document -------------------------------------------------------------------------

bool HidePositionBlocks = false;
int GroupCounter = 1;
bool HideSelectedGroups = false;
int PartPointTolerance = 6;
int PartNearVertexMarker = 0;
bool MakingPersonMaterial = false;
bool OutlineOnlyDrawing = false;
int TracingZoom = 0;
int TracingPosition = 0;
int TracingBlur = 0;
int TracingHalve = 1;
bool PagePlaybackRunning = false;
bool HideAllSelectionMarks = false;

// --- Animation runtime ----------------------------------------------------------------

TRunState RunState;
int RuntimeFrameCounter = 0;
int PendingVideoWait = 0;
AnsiString DrawingTimeReport;
double TurtleX = 0;
double TurtleY = 0;
double TurtleHeading = 0;
bool TurtleVisible = false;

TStringList* MissingHandNames() { return MissingHandList().get(); }

void CreateMissingHandNames() { MissingHandList() = std::make_unique<TStringList>(); }

void FreeMissingHandNames() { MissingHandList().reset(); }

// --- Block-program runs -----------------------------------------------------------------

bool DrawingLineOption = false;
int DrawingHandPen = 0;
int RunSegmentCount = 0;
int VideoStatementCount = 0;
AnsiString ProgramWorkFolder;
AnsiString MaterialStageFolder;
AnsiString UserResourceFolder = StartResourceFolder();

// --- Text languages ---------------------------------------------------------------------

AnsiString RunnablePlayerFile;

// --- Tutorials --------------------------------------------------------------------------

TStringList* TutorialMaterialList() { return TutorialMaterialHolder().get(); }

TStringList& TutorialMaterials() {
  if (!TutorialMaterialHolder()) TutorialMaterialHolder() = std::make_unique<TStringList>();
  return *TutorialMaterialHolder();
}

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
  InitProgramState(false);
  FrameDrawnFlag = false;
  VideoCreationMode = false;
  MainSoundEnded = false;
  for (bool& flag : LessonFolderFlags) flag = false;

  ResetProgramInput();

  HidePositionBlocks = false;
  GroupCounter = 1;
  HideSelectedGroups = false;
  TracingZoom = TracingPosition = TracingBlur = 0;
  TracingHalve = 1;
  PagePlaybackRunning = false;
  HideAllSelectionMarks = false;

  PartPointTolerance = 6;
  PartNearVertexMarker = 0;
  MakingPersonMaterial = false;
  OutlineOnlyDrawing = false;

  RunState = TRunState{};
  RuntimeFrameCounter = 0;
  PendingVideoWait = 0;
  DrawingTimeReport.clear();
  TurtleX = TurtleY = TurtleHeading = 0;
  TurtleVisible = false;
  FreeMissingHandNames();

  DrawingLineOption = false;
  DrawingHandPen = 0;
  RunSegmentCount = 0;
  VideoStatementCount = 0;
  ProgramWorkFolder.clear();
  MaterialStageFolder.clear();
  UserResourceFolder = StartResourceFolder();
  RunnablePlayerFile.clear();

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
