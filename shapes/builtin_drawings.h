// The built-in outline drawings of the decoration menus and the drawing
// order of a skeleton figure's body parts.
//
// The drawings are the path-stamp texts of shapes/outline_tables.h (the
// layout of a drawing text is described there); the group's add-shape
// command asks for them by kind code.  The body-part order tells the figure
// code in which order the sixteen bones of a dressed figure are drawn for
// its facing angle.
#pragma once

#include <vector>

#include "platform/gbk.h"

namespace hlxk {

// Dynamic array of integers (the body-part order of a figure).
using TAInt = std::vector<int>;

// The drawing text of a path-stamp kind: 29, 30, 32, 34-75, 300-305 and
// 404-406 (for 404-406 the text still begins with the stamp width and "=");
// empty for any other code.  Asking twice gives the same text.
AnsiString BuiltinDrawing(int shape_code);

// Menu command that adds the drawing of a kind ("树枝", "枫叶" ...); empty
// for a code without a drawing.
AnsiString BuiltinDrawingName(int shape_code);

// The sixteen end joints of a figure's bones in drawing order (first drawn
// first, farthest back) for the facing angle (Body_Ori) and the two dress
// switches: no long top (on unless a long top, part kind 100, is worn) and
// pants top (on when a pants top, part kind 30, is worn).
TAInt BodyPartOrder(int facing_angle, bool no_long_top, bool pants_top);

}  // namespace hlxk
