// A paired face part (brows, eyes, ears) drawn as both sides at once, as
// the person library's parts taken from a figure's head are: shapes named
// with the side (Eye_L, Eye_R_B, Brow_R …) beside each other.  A part drawn
// once has no such pair and stands for the right side.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

class TG;

// 'L' or 'R' for a face-part key of that side (a "_L" or "_R" part of the
// name, ASCII case ignored), 0 for any other.
char FacePartSide(std::string_view name);
// When the group holds shapes of both sides, those of the other side are
// marked deleted (true); else nothing changes (false).
bool KeepFacePartSide(TG& group, char side);
// The same on the group text of a material: the text with only that
// side's shapes (true), or unchanged (false).
bool FacePartSideText(std::string_view text, char side, AnsiString& out);

}  // namespace hlxk
