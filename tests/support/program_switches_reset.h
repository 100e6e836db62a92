// Every program-wide switch at its start value before and after a test, so
// that no test sees what an earlier one left behind.
//
//   class MyTest : public hlxk::fakes::SwitchesReset { ... };
//   or, beside another fixture base:  hlxk::fakes::ScopedSwitchesReset switches_;
#pragma once

#include <gtest/gtest.h>

#include "foundation/program_switches.h"

namespace hlxk::fakes {

// Resets at construction and at destruction.
struct ScopedSwitchesReset {
  ScopedSwitchesReset() { ResetProgramSwitches(); }
  ~ScopedSwitchesReset() { ResetProgramSwitches(); }
  ScopedSwitchesReset(const ScopedSwitchesReset&) = delete;
  ScopedSwitchesReset& operator=(const ScopedSwitchesReset&) = delete;
};

// A test fixture whose tests start and end with the start values.
class SwitchesReset : public ::testing::Test {
 private:
  ScopedSwitchesReset reset_;
};

}  // namespace hlxk::fakes
