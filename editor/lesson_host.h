// What the lesson window asks of the main window: quiet before a lesson
// starts, and the program's update when a downloaded lesson needs a newer
// program than this one.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TLessonHost {
 public:
  virtual ~TLessonHost() = default;
  // Page playback and a timed block-program run stopped.
  virtual void StopForLesson() = 0;
  // The tutorial is kept for the next start (setting teach_down_file, the
  // settings written), "系统开始自动升级...." is shown and the update is
  // fetched; a verified update ends this run.
  virtual void UpdateForTutorial(const AnsiString& tutorial) = 0;
};

}  // namespace hlxk
