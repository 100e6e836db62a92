// The document's sound for the voice menu and the narration label: the
// label text of a page's narration, the length of the background sound,
// removing every sound, and whether the pages already last as long as the
// sound.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TForm1;
class TP;

// "[声音文件]a.wav" for a sound file (kind 100), else
// "[<display name>-<speed>]<text>"; empty for a page without narration.
AnsiString PageVoiceLabelText(const TP& page);

// The length in whole seconds of a sound file (probed with ffmpeg; one more
// when the hundredths are 20 or more), and of the document's background
// sound (fetched into <ExeDir>\voice); 0 when there is none.
int SoundFileSeconds(const TForm1& form, const AnsiString& path);
int BackgroundSoundSeconds(TForm1& form);

// "删除语音(&D)": the background sound and every page's narration go; the
// document is marked changed.
void DeleteAllSound(TForm1& form);

// The pages last at least `seconds` at the document's frame rate (0 read
// as 1).
bool PagesLastForSeconds(const TForm1& form, int seconds);

}  // namespace hlxk
