/*
 * Reads a side letter out of shape names and uses it to reduce a group that shows both sides to
 * one of them.
 */
#include "document/face_part_sides.h"

#include <cctype>

#include "document/group.h"
#include "shapes/shape.h"

namespace hlxk {

char FacePartSide(std::string_view name) {
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] != '_') continue;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i + 1])));
    // The letter must end the name or be followed by another underscore: Eye_R_B gives R, Eye_Lid
    // gives 0.
    if ((c == 'L' || c == 'R') && (i + 2 == name.size() || name[i + 2] == '_')) return c;
  }
  return 0;
}

bool KeepFacePartSide(TG& group, char side) {
  bool left = false, right = false;
  for (int i = 0; i < group.UnitCount; ++i) {
    const char s = FacePartSide(group.Unit(i)->UName);
    left = left || s == 'L';
    right = right || s == 'R';
  }
  if (!left || !right) return false;
  for (int i = 0; i < group.UnitCount; ++i) {
    const char s = FacePartSide(group.Unit(i)->UName);
    // Shapes without a side in their name stay for either side.
    if (s != 0 && s != side) group.Unit(i)->deleted = true;
  }
  group.UpdateBox();
  return true;
}

bool FacePartSideText(std::string_view text, char side, AnsiString& out) {
  TG group;
  group.ReplaceFromText(text);
  if (!KeepFacePartSide(group, side)) return false;
  // Reached only after a reduction, so out keeps its old value on false.
  out = group.WriteText(false, "");
  return true;
}

}  // namespace hlxk
