// Built-in resources (pictures, textures, sound blocks, texts) are compiled
// into the program through Qt's resource system.
#pragma once

namespace hlxk::platform {

// Makes every built-in resource reachable under ":/"; called once by the
// program entry and the test entry (calling it again is harmless).
void InitResources();

}  // namespace hlxk::platform
