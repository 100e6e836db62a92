// The program's caches and run-wide remembered values: the per-source work
// folders of the video cache (index `<VideoCacheFolder>\list.txt`), the index
// of cached speech files (`<ProgramFolderPath>\speak\voice_lib.txt`), frame
// numbering of recorded sequences, unique stamps and the remembered random
// fractions of materials.
//
// Index files are plain GBK text, one "<stamp>=<key>" line per entry, CR LF,
// oldest first.  A stamp is made of decimal digits only; an index line whose
// stamp is anything else (a damaged or foreign file) is never used to name a
// folder or file, so neither a look-up nor the pruning of an index reaches
// outside its cache folder.
//
// Everything here runs on the user-interface thread.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// Lines "<stamp>=<key>" mirroring `<VideoCacheFolder>\list.txt`.
TStringList& VideoCacheIndex();
// Lines "<stamp>=<voice>$<text>$<settings>" mirroring
// `<ProgramFolderPath>\speak\voice_lib.txt`.
TStringList& SpeechCacheIndex();
// Lines "<key>=<fraction>", kept for the run only.
TStringList& RandomFractionList();
// The random number UniqueStamp gave last (-1 before the first).
int LastStampNumber();

// Called by the main window at start-up: sets ProgramFolderPath to the
// program folder and VideoCacheFolder to tempFolder + "\tmpmp4" (created
// when missing), and empties the three lists (the indexes are then read from
// disk at their first use).
void InitWorkCaches(std::string_view programFolder, std::string_view tempFolder);

// --- Stamps ------------------------------------------------------------------

// A stamp of a cache index: one or more decimal digits, nothing else.
bool IsCacheStamp(std::string_view stamp);

// RealToText of the current date-time with its "." removed (digits only).
AnsiString DateTimeDigits();

// RealToText(current date-time) + "_" + a random number 0..9999 that differs
// from the one given last time (the random source is seeded from the clock
// first; at most 10001 draws) + "_" + the number of stamps handed out in
// this run so far, this one included.  The count makes every stamp of a run
// differ from every other, also within one tick of the clock.
AnsiString UniqueStamp();

// --- Video cache ---------------------------------------------------------------

// The work folder of a source file: `<VideoCacheFolder>\<stamp>`, the same
// for the same source (and, with withTime, the same last-write time) also
// after a restart.  Empty for an empty source.  At the first use in a run
// the index is read from list.txt; when it then holds more than 250 lines,
// the 101 oldest entries are dropped and their folders deleted.  A new entry
// is saved to list.txt at once.  The folder itself is not created.
AnsiString WorkFolderForFile(std::string_view source, bool withTime);

// --- Speech cache ----------------------------------------------------------------

// The stem of the cached speech file for voice, text and settings:
// `<ProgramFolderPath>\speak\<stem>.wav` by convention.  The speak folder is
// created when missing.  At the first use in a run the index is read from
// voice_lib.txt; when it holds more than 1000 lines the 101 oldest entries
// are dropped and their files `speak\<stamp>.wav` deleted (the shortened
// index is written with the next new entry).  A new entry is saved at once.
AnsiString SpeechCacheName(std::string_view voice, std::string_view text,
                           std::string_view settings);

// --- Frame numbering ---------------------------------------------------------------

// The number of the next frame of a recorded sequence in the folder: the
// number kept in `<folder>\files.txt` when it is above 0; otherwise the first
// n from 1 whose `<folder>\<n in five digits><extension>` does not exist
// (however many frames there are), which is then written to files.txt.
int NextFrameNumber(std::string_view folder, std::string_view extension);

// --- Random fractions ---------------------------------------------------------------

// The same fraction 0, 0.01 … 0.99 for every call with the same material name
// (its text before the first "$") and tag during the run.
double RememberedRandomFraction(std::string_view name, std::string_view tag);

}  // namespace hlxk
