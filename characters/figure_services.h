// Skeleton-figure services of the shape: reading and writing a figure's
// bones, its dot sizes, and the bone look-ups that the shape's text block
// and pose line use.  The operations are members of TU (shapes/shape.h) and
// of TKG (characters/bone.h); they are defined in figure_services.cpp.
//
// Until bones are parsed, a figure keeps its bone text exactly as it was
// read and gives it back unchanged, so documents with figures survive a
// round trip byte for byte.
#pragma once

#include "characters/bone.h"
#include "shapes/shape.h"

namespace hlxk {

// Kind codes of the skeleton figure and of the stick figure.
inline constexpr int kSkeletonFigureKind = 2222;
inline constexpr int kStickFigureKind = 2777;

inline bool IsFigureKind(int shape) {
  return shape == kSkeletonFigureKind || shape == kStickFigureKind;
}

}  // namespace hlxk
