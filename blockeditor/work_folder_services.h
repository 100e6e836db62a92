// Services around the block editor's work folder and temporary files: the
// clean-up of the temporary folder when the editor goes, the splitting of
// an over-long motion-track file into short pieces, and a text file edited
// together with its sound.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

inline constexpr double kTempFullGigabytes = 5;     // the full marker above
inline constexpr double kTempCleanGigabytes = 8;    // clean-up from
inline constexpr double kTempTargetGigabytes = 3;   // clean down to

// The size of a folder tree in bytes; tests give their own.
using TFolderBytes = std::function<double(std::string_view folder)>;

// The temporary folder's clean-up (the block editor window is destroyed):
// above 5 GB the marker <temp>\tmpmp4\rubbish.txt ("full") is written, else
// removed.  From 8 GB the working folders pro, bmpcut, screenshot and study
// go, and when that is not enough, the video cache's work folders, oldest
// first, until more than (size − 3 GB) was freed; the cache index follows,
// the log <temp>\tmpmp4\del.txt tells how many folders went.  Only cache
// folders named by a stamp of the index that lie right inside the cache
// (no link) are touched, and only what really went counts as freed.  The
// number of cache folders deleted.
int CleanTempFolder(std::string_view tempFolder, const TFolderBytes& folderBytes = {});

// A motion-track file of more than 60 lines is split on request ("文件太大，
// 需要分解，分解吗？"): without its "body_ori=" lines (kept as <name>_b.<ext>
// when any was dropped) in pieces of 10 lines <name>_1.<ext>, <name>_2.<ext>
// … in the folder.  True when the file is too long to open (also when the
// answer was No); false for 60 lines or fewer.
bool SplitLargeTrackFile(std::string_view path, std::string_view folder);

// The text dialog (mode "文本编辑") over a text, its sound attached (empty:
// none) and the file's name as caption: the edited text, nothing when
// cancelled.
using TTextFileDialog = std::function<std::optional<AnsiString>(const AnsiString& text, const AnsiString& sound,
                                                                 const AnsiString& caption)>;
// A text file in the dialog, with the .wav (else .mp3) of the same name as
// its sound when there is one; a file not there yet starts empty.  On OK
// the text is saved into the file ("文件没有保存" when that fails).  True
// when it was saved.
bool EditGraphTextFile(std::string_view textPath, const TTextFileDialog& dialog);
// The same for a sound file and the .txt of its name.
bool EditSoundTextFile(std::string_view soundPath, const TTextFileDialog& dialog);
// The text file of a sound (the path with extension .txt).
AnsiString SoundTextFile(std::string_view soundPath);

// A new text file in the folder: <base>.txt, base the selected file's name
// without extension when it is a .wav or .mp3, else "文本"; when that is
// taken the first free <base><i>.txt (i = 1 … 10000); empty when every one
// is taken.
AnsiString NewTextFileName(std::string_view folder, std::string_view selectedFile);
// The file a new cartoon figure is saved as: <folder>\动漫人物.sc, else the
// first free <folder>\动漫人物<i>.sc (i = 1 … 10000); empty when all are
// taken.
AnsiString CartoonFigureFileName(std::string_view folder);

}  // namespace hlxk
