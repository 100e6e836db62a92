// The self-running package: the program's own player followed by a packed
// program folder (folder_archive.h), with a settings block written over a
// placeholder of 25 "X" bytes inside the player part.
//
//   0 .. N-1   the player, byte for byte, except for the settings block
//   N .. end   the packed folder (the same content as a .gm package)
//
// Settings block, lines ended by CR LF, numbers in decimal:
//   XXX=XXX / Length=N / Title= / [Name=] / Width= / Height= / pro= / XXX=XXX
//
// The player keeps the placeholder in a data area of its own
// (RunnableSettingsArea): a patched copy of the player finds its settings
// there when it starts and plays the folder packed behind it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// Bytes of the player's settings area; a block must fit in it.
inline constexpr int kRunnableAreaSize = 2048;

struct TRunnableSettings {
  std::int64_t Length = 0;  // where the packed folder begins
  AnsiString Title;
  AnsiString Name;  // empty: no Name= line
  int Width = 0;
  int Height = 0;
  AnsiString Language;  // "g", "c" or "p"
};

// The placeholder: 25 "X".
AnsiString RunnablePlaceholder();
// The settings block text.
AnsiString ComposeRunnableSettings(const TRunnableSettings& s);
// Reads a settings block from the start of the bytes; false when they hold
// none (start or end marker missing, no positive Length, a language other
// than g, c or p).
bool ParseRunnableSettings(std::string_view bytes, TRunnableSettings& s);

// Writes the package: the player's bytes, then the packed folder's, then
// the settings block over the placeholder; both parts are streamed.  The placeholder is searched in
// the player part only; a player without one, a block larger than the
// area, or a file that cannot be read or written gives false and leaves no
// package behind (an existing file at `output` stays as it was).
bool WriteRunnable(const AnsiString& player, const AnsiString& packedFolder,
                   const AnsiString& output, TRunnableSettings settings);

// The settings of the running program's own area; false for a plain player.
bool OwnRunnableSettings(TRunnableSettings& s);

// Restores the folder packed in a package into `target` through the
// folder archive's restore (plain names only, inside the target, links
// there replaced).  The settings come from the package's own player part,
// wherever the player keeps its area.  The package is read a piece at a
// time and its folder restored straight from it, never held whole.  False,
// with a message in `error`, for a file that is no package (a pipe or a
// device among them), a Length past its end, or a damaged or hostile packed
// folder (whatever was restored may stay in the target; nothing is written
// outside it).
bool UnpackRunnable(const AnsiString& package, const AnsiString& target, TRunnableSettings& s,
                    AnsiString& error);
// The same with the settings already known (a player reading itself).
bool UnpackRunnableWith(const AnsiString& package, const TRunnableSettings& s,
                        const AnsiString& target, AnsiString& error);

}  // namespace hlxk
