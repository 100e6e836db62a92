// Program-wide switches and remembered values that the main window sets and
// the core code reads.  Core owns them so that it never has to reach into a
// window; the main window writes them from its menus, buttons and start-up.
#pragma once

namespace hlxk {

// Line drawing smooths its edges (on after start-up; a menu item toggles it).
extern bool EdgeSmoothing;
// A press within this many pixels (x and y) of an unpicked vertex counts as
// near a vertex and blocks the following drag.
extern int VertexGripRadius;
// The tutorial editor is open: shape blocks carry the selection state.
extern bool TutorialEditActive;
// The stretch tool is chosen: centre stretches act.
extern bool StretchMode;
// The drawing hand follows the drawing replay.
extern bool DrawingHandShown;
// Remembered values of the style commands.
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

// Gives every value above its start-up value, as the main window does when
// it is created.  debug_file_present: a file hlxk.dpr is in the program
// folder.
void InitProgramState(bool debug_file_present);

}  // namespace hlxk
