// The program's build number: shown in the main window's caption, written
// into the document and material head keys and into the files that record
// the build they came from (tutorial step files).
#pragma once

namespace hlxk {

inline constexpr char kProgramBuildNumber[] = "33";

}  // namespace hlxk
