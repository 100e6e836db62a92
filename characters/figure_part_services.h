// The choices a skeleton figure makes about its own parts that the document
// code asks for when it orders, splits or shadows groups: the current part,
// moving it in front of or behind its neighbours, and the figure's shadow
// block.  The figure code installs the real services; until then the
// defaults keep every figure as it is (no part is chosen, nothing moves) and
// the shadow is the figure's own block in grey.
#pragma once

#include "platform/gbk.h"
#include "shapes/shape.h"

namespace hlxk {

class FigurePartServices {
 public:
  virtual ~FigurePartServices() = default;
  // When the figure's part switch is on, the number of the current part of
  // the bone at its edited joint; -1 otherwise.
  virtual int CurrentPartNumber(TU& /*figure*/) { return -1; }
  // The current part is drawn in front of / behind its neighbours; the
  // current joint, -1 when none.
  virtual int PartToFront(TU& /*figure*/) { return -1; }
  virtual int PartToBack(TU& /*figure*/) { return -1; }
  // "G", "Style=1", every part's U block placed at its joint, "GEnd".
  virtual AnsiString FigureShadowText(TU& figure) {
    AnsiString out = "G\r\nStyle=1\r\n";
    out += figure.BlockTextFiltered({}, true);
    out += "GEnd\r\n";
    return out;
  }
};

// The installed services (the defaults above until SetFigurePartServices).
inline FigurePartServices*& FigurePartServicesSlot() {
  static FigurePartServices defaults;
  static FigurePartServices* current = &defaults;
  return current;
}
inline FigurePartServices& FigureParts() { return *FigurePartServicesSlot(); }
// nullptr puts the defaults back.
inline void SetFigurePartServices(FigurePartServices* services) {
  static FigurePartServices defaults;
  FigurePartServicesSlot() = services != nullptr ? services : &defaults;
}

}  // namespace hlxk
