// A wait that keeps the interface alive, and the word-size test.
#include "foundation/file_helpers.h"
#include "platform/clock.h"
#include "platform/ui_services.h"

namespace hlxk {

void WaitPumping(uint32_t ms) {
  const uint32_t start = platform::Clock().TickCount();
  do {
    platform::Ui().PumpEvents();
    // Unsigned difference: harmless across the counter's wrap-around.
  } while (platform::Clock().TickCount() - start < ms);
}

bool IsWindows64() {
  // The program is built for a 64-bit system (a 32-bit build would have to
  // ask the system); the download of helper programs chooses by it.
  return sizeof(void*) == 8;
}

}  // namespace hlxk
