// A test fixture holding the standard figure in a layer of its own, and
// the look-up of its bones by end joint.
#pragma once

#include <gtest/gtest.h>

#include "document/group.h"
#include "document/layer.h"
#include "shapes/figure/bone.h"
#include "shapes/figure_fixtures.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk::figure_fixtures {

class StandardFigureTest : public ::testing::Test {
 protected:
  fakes::ScopedSwitchesReset reset;
  TL layer;
  TU* f = nullptr;
  void SetUp() override {
    layer.AddMaterial({}, {}, StandardFigureGroupText(), 0, 0, false, false);
    f = layer.Group(0)->Unit(0);
  }
  // The bone ending at the joint (the standard figure has one for each of
  // its 16 end joints).
  TKG& Bone(int joint) { return *f->bones[static_cast<size_t>(f->FindBoneByEndJoint(joint))]; }
};

}  // namespace hlxk::figure_fixtures
