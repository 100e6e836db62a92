// The document's sound for the voice menu and the narration label: the
// label text of a page's narration, the length of the background sound,
// removing every sound, and whether the pages already last as long as the
// sound.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TDocument;
class TMainDisplay;
class TOpenDocument;
class TP;
class TWorkFolders;

// "[声音文件]a.wav" for a sound file (kind 100), else
// "[<display name>-<speed>]<text>"; empty for a page without narration.
AnsiString PageVoiceLabelText(const TP& page);

// The length in whole seconds of a sound file (probed with ffmpeg; one more
// when the hundredths are 20 or more), and of the document's background
// sound (fetched into <ExeDir>\voice); 0 when there is none.
int SoundFileSeconds(const TWorkFolders& folders, const AnsiString& path);
int BackgroundSoundSeconds(const TDocument& doc, const TWorkFolders& folders);

// "删除语音(&D)": the background sound and every page's narration go; the
// document is marked changed.
void DeleteAllSound(TDocument& doc);

// A file becomes the document's background sound (kept in the picture
// side file); the document is marked changed, and pages are offered to
// match its length (MatchPagesToSound with the question).
void TakeDocumentSound(TOpenDocument& document, TMainDisplay& display, const TWorkFolders& folders,
                       const AnsiString& file);

// When the pages last shorter than the background sound, they repeat to
// cover it (all of them in turn), after the question "需要生成与语音时长匹配
// 的页面数吗?" when `ask`; true when pages were added (the page list is then
// refreshed).
bool MatchPagesToSound(TDocument& doc, TMainDisplay& display, const TWorkFolders& folders, bool ask);

// "语音时间:<seconds>秒".
AnsiString SoundLengthNote(int seconds);

// The page's narration is spoken by the platform voice from now on (kind
// 2, the voice's name shown); false, nothing changed, for a page without a
// spoken narration (none, or a sound file).
bool UsePlatformVoice(TP& page, const AnsiString& voice);

// The pages last at least `seconds` at the document's frame rate (0 read
// as 1).
bool PagesLastForSeconds(const TDocument& doc, int seconds);

}  // namespace hlxk
