/*
 * Builds GBK paths below the program folder and unpacks the built-in tutorials there, so a
 * repeated run writes just what is missing.
 */
#include "tutorials/shipped_tutorials.h"

#include "foundation/file_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString TutorialFolderOf(std::string_view programFolder) {
  return platform::JoinPath(programFolder, "课程"_gbk);
}

AnsiString ShippedTutorialPath(std::string_view programFolder, const TShippedTutorial& tutorial) {
  return platform::JoinPath(TutorialFolderOf(programFolder), platform::Utf8ToGbk(tutorial.fileName));
}

int InstallShippedTutorials(std::string_view programFolder) {
  const AnsiString folder = TutorialFolderOf(programFolder);
  if (!platform::DirectoryExists(folder) && !platform::ForceDirectories(folder)) return 0;
  int there = 0;
  for (const TShippedTutorial& tutorial : kShippedTutorials) {
    const AnsiString path = ShippedTutorialPath(programFolder, tutorial);
    // The order of the test matters: the resource is written only when no file has that name, and
    // a failed write is left uncounted while the loop goes on.
    if (platform::FileExists(path) || SaveExeResourceToFile(tutorial.resource, path)) ++there;
  }
  return there;
}

}  // namespace hlxk
