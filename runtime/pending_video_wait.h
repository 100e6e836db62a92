// Frames the animation runtime still waits for a video to be ready; a group
// that restores a stored video clears it.
#pragma once

namespace hlxk {

extern int PendingVideoWait;

}  // namespace hlxk
