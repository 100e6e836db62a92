#include "editor/program_state.h"

namespace hlxk {

bool EdgeSmoothing = true;
int VertexGripRadius = 6;
bool TutorialEditActive = false;
bool StretchMode = false;
bool DrawingHandShown = false;
int LastPenWidth = 1;
int LastLightPer = -1;
int LastLightValue = -1;
TDrawnPoints DrawnPoints;
bool DebugOn = false;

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

}  // namespace hlxk
