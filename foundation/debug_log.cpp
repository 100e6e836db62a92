// The developer's debug log.
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/paths.h"

namespace hlxk {

// Gathers debug text in the shared DebugText: lines ended by CR LF only while DebugOn is set, and
// pieces ended by ';' whatever that switch says.
void DebugLogLine(std::string_view text) {
  if (!DebugOn) return;
  DebugText.append(text);
  DebugText += "\r\n";
}

void DebugLogAppend(std::string_view text) {
  DebugText.append(text);
  DebugText += ';';
}

bool DebugFilePresent() {
  return platform::FileExists(platform::JoinPath(platform::ProgramFolderModelPath(), "hlxk.dpr"));
}

}  // namespace hlxk
