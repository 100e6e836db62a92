// Turning a person built from a material to another facing side: the
// material file (or the built-in material of the group's name) holds one
// body per facing angle (a group with "body_ori="); the group takes the
// body of the new angle at the size and place it had.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TG;

// The facing one step of 30 degrees on: direction 1 to the right (180 is
// followed by -150), 0 to the left (-150 is followed by 180).
int NextFacing(int facing, int direction);

// The material text the group was made from: its material file (SC_File),
// else the built-in material of its name (for the standard person its
// bodies of every facing).  Empty with why set when there is none
// ("该素材没有对应原始文件") or the file is gone or cannot be read
// ("该素材的原始文件位置已变动").
AnsiString GroupSourceMaterial(const TG& g, AnsiString& why);

// The group takes `body` (one group's text) keeping its material file and
// name, its selection, its spine length (joints 0 to 9) and its box centre;
// mirrored when asked.
void ReplaceKeepingPlace(TG& g, const AnsiString& body, bool mirror);

// The group turned to `facing`: the body for that angle, else the one for
// -facing mirrored.  Empty on success; else the message for the user (the
// group unchanged).
AnsiString TurnGroupToFacing(TG& g, int facing);

}  // namespace hlxk
