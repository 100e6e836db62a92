#include "runtime/pending_video_wait.h"

namespace hlxk {

int PendingVideoWait = 0;

}  // namespace hlxk
