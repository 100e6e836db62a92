// Built-in drawings of the path-stamp kinds, stored by the group's
// add-shape command as a new shape's Text.
//
// Layout of a drawing text:
// - variants separated by CR (byte 13): a stamp position whose Po_3 flag is
//   0, 1 or 2 draws variant 0, 1 or 2; a missing variant draws nothing;
// - path lines inside a variant separated by TAB (byte 9), one per piece
//   (see path_piece.h for the path-line form);
// - kinds 29, 30 and 32 keep older layouts: TAB-separated bare point lists
//   without heads (29: 23 lines in groups 0-6, 7-13, 14-22; 30: two filled
//   outlines; 32: 18 lines in groups of six, the first of each filled);
// - kinds 404, 405 and 406 begin with the stamp width in pixels and "="
//   before the first variant; the add-shape command takes that width, gives
//   the shape kind 1010 and keeps the text after the first "=".
#pragma once

#include <vector>

#include "platform/gbk.h"

namespace hlxk {

// The drawing text of a path-stamp kind (29, 30, 32, 34-75, 300-305,
// 404-406); empty for any other code.  Asking twice gives the same text.
AnsiString OutlineTables(int shape_code);

}  // namespace hlxk
