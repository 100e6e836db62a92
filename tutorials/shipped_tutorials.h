// The tutorials the program brings with it.  They are written with the
// tutorial editor (tools/shipped_tutorials regenerates them), kept as
// packed tutorials among the program's built-in resources and laid into
// the program's tutorial folder "<program folder>\课程", where "打开教程"
// starts looking, when they are not there yet.  A file of that name that is
// already there is the user's and stays as it is.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

struct TShippedTutorial {
  const char* resource;  // name among the built-in resources (ASCII)
  const char* fileName;  // UTF-8 name in the tutorial folder
};

// In the order the lessons build on each other.
inline constexpr TShippedTutorial kShippedTutorials[] = {
    {"shipped_scene.tzp", "01 画一幅风景.tzp"},
    {"shipped_walk_speak.tzp", "02 让小人走路说话.tzp"},
    {"shipped_block_mp4.tzp", "03 积木编程录成视频.tzp"},
};

// "<program folder>\课程".
AnsiString TutorialFolderOf(std::string_view programFolder);
// The path a shipped tutorial has in the tutorial folder.
AnsiString ShippedTutorialPath(std::string_view programFolder, const TShippedTutorial& tutorial);

// Makes the tutorial folder when it is missing and writes every shipped
// tutorial that is not in it yet.  The number of tutorials that are there
// afterwards (all of them, unless the folder cannot be written).
int InstallShippedTutorials(std::string_view programFolder);

}  // namespace hlxk
