// The tutorial editor's tests use the shared recording player.
#pragma once

#include "support/fake_lesson_player.h"

namespace hlxk::fakes {

using FakeTutorialPlayer = FakeLessonPlayer;

}  // namespace hlxk::fakes
