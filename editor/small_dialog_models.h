// What the main window's small dialogs compute without a window: the
// file search and its drives, the memory monitor's lines, the command
// list's choice, the name input's preview and the debug window's points.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "foundation/command_runner.h"
#include "platform/gbk.h"
#include "platform/memory_status.h"
#include "platform/points.h"
#include "platform/string_list.h"

namespace hlxk {

// The upper-cased query is found in the upper-cased text or in its pinyin
// initials.
bool MatchesNameOrInitials(std::string_view query, std::string_view text);

// Adds to `list` every file and folder below `folder` whose name matches;
// with `contents` also text files ("txt", "g", "pas", "php") whose text
// matches.  Every folder is entered, hidden and read-only ones too (links
// are not followed).  A folder is not searched once the list holds more
// than `limit` entries.  `step` runs per folder found.
void SearchFilesRecursive(std::string_view folder, std::string_view query, TStringList& list,
                          bool contents, int limit = 1000, const std::function<void()>& step = {});

// "其他盘": the drive after the one named `current` in `drives` (the first
// when none is named so, wrapping after the last).  Empty without drives.
AnsiString NextSearchDrive(std::string_view current, const TStringList& drives);

// "###,###": the digits in groups of three with commas; 0 gives an empty
// text.
AnsiString ThousandsText(uint64_t n);
// The memory monitor's memo, one line each: the load in percent, then the
// physical, page-file and virtual totals and what is available, in bytes.
TStringList MemoryStatusLines(const platform::TMemoryStatus& s);
// A gauge: round((1 − available / total) × 100); 0 for a total of 0.
int MemoryGauge(uint64_t available, uint64_t total);

// The debug window's "FFMPEG命令" box: the typed line split into words as
// a command line would be (quotes group); only a line whose first word is
// ffmpeg itself ("ffmpeg" or "ffmpeg.exe", no folder) is taken, its other
// words becoming the arguments.  False for anything else.
bool FfmpegBoxCommand(std::string_view typed, CommandLine& command);

// The command list's choice: the line, or empty for a heading ("[…").
AnsiString ChosenCommand(std::string_view line);

// The name input's preview: folder + "\" + trimmed name, empty when either
// is empty.
AnsiString NamedPathPreview(std::string_view folder, std::string_view name);

// Points of the debug window: numbers alternately ended by "," (x) and ";"
// (y), each read as a real and floored; a last number without its
// separator completes a point whose x is pending.
std::vector<TPoint> ParseDebugPoints(std::string_view text);

}  // namespace hlxk
