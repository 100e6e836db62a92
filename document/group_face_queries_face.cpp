// Turning a drawn face sideways: the face parts and the unnamed shapes of
// the group are turned one step about a vertical cylinder through the
// middle of the eyes.
#include <algorithm>
#include <array>
#include <cmath>

#include "document/group.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// The named face parts, in the order they are turned (the nose and the
// face itself are turned on their own).
constexpr std::array<std::string_view, 8> kFaceParts = {"Face",   "Nose",   "Mouth_U", "Mouth_D",
                                                        "Eye_L",  "Eye_R",  "Brow_L",  "Brow_R"};

}  // namespace

void TG::TurnFace(bool to_right) {
  // A box never measured would squeeze the face to nothing at the end.
  if (BoxW <= 0 || BoxH <= 0) UpdateBox();
  const double box_left = BoxLeft();
  const double box_top = BoxTop();
  const double box_width = BoxWidth();
  const double box_height = BoxHeight();
  ResetToBase();

  std::array<int, kFaceParts.size()> part{};
  for (size_t i = 0; i < kFaceParts.size(); ++i) {
    part[i] = FindUnitByUName(kFaceParts[i]);
    if (part[i] < 0) return;
  }
  TU& face = *Unit(part[0]);
  TU& nose = *Unit(part[1]);
  auto unnamed = [this](auto&& f) {
    for (int i = 0; i < UnitCount; ++i)
      if (Unit(i)->UName.empty() && !Unit(i)->deleted) f(*Unit(i));
  };

  // Back to the outline saved before the turn (or save it when not turned).
  for (int i : part) Unit(i)->TurnSnapshot();
  unnamed([](TU& u) { u.TurnSnapshot(); });

  const int axis = FloorToInt((Unit(part[4])->GetBounds().right + Unit(part[5])->GetBounds().left) / 2);
  int step = face.face_turn_angle;
  if (to_right)
    step = step < 15 ? step + 5 : 0;
  else
    step = step >= -14 ? step - 5 : 0;

  if (step == 0) {
    // Step 0 is the outline the snapshot gave back; turning it by 0 would
    // only add rounding.
    for (int i : part) Unit(i)->face_turn_angle = 0;
    unnamed([](TU& u) { u.face_turn_angle = 0; });
  } else {
    const double radius = face.Width / 2;
    for (size_t i = 2; i < kFaceParts.size(); ++i) Unit(part[i])->TurnOnCylinder(step, radius, axis);
    face.TurnOnCylinder(step, radius, axis);
    unnamed([&](TU& u) { u.TurnOnCylinder(step, radius, axis); });
    nose.TurnOnCylinderTapered(step, radius, axis);
  }

  // Parts turned off the left edge come back onto the page.
  int k = FloorToInt(Unit(part[0])->Left);
  for (int i : part) k = std::min(k, FloorToInt(Unit(i)->Left));
  unnamed([&](TU& u) { k = std::min(k, FloorToInt(u.Left)); });
  if (k < 0)
    for (int i : part) Unit(i)->ShiftX(2 - k);

  SetBox(box_left, box_top, box_width, box_height);
}

}  // namespace hlxk
