// The document as one MP4 video ("生成视频(&MP4)"): the narrations and the
// background sound built into one track in the program's `voice` folder,
// then every page painted and streamed as a raw frame into ffmpeg, which
// joins frames and track (the foundation's RawFramesToVideo, in the
// program's video format).  Every page is one frame at the document's frame
// rate, so the video lasts page count ÷ frame rate seconds (pages repeated
// to fill a time are pages like any other); when the sound track is longer,
// the last page is held until the track has ended.
//
//   D            the document path, or <TempDir>\__tmp__.hl when untitled
//   video        D with the extension .mp4 (an old one is replaced)
//   sound        <ExeDir>\voice: voice_bk.m4a (background), voice_b_<i>.wav
//                and .txt (page i's spoken text), voice_<i>.m4a (page i's
//                narration placed at the second its page starts),
//                voice_m_<k>.m4a (the mixes; only the last one stays)
//
// The frames are painted in page order on the calling thread while ffmpeg
// encodes the ones before (a few frames ahead at most), so the painting
// hides behind the encoding and no frame touches the disk.  Nothing here
// changes the document.  Runs on the user-interface thread; progress goes
// to the progress panel of platform::Ui().
#pragma once

#include <QByteArray>

#include "foundation/command_runner.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TDocument;
class TP;
class TPagePictures;
class TWorkFolders;
namespace platform {
class TBitmap;
}

// What one export did; `video` is empty when no video was made.
struct TMp4ExportResult {
  AnsiString video;
  // Narrations and sounds that did not reach the track, one line each, in
  // the user's words; the video is made without them.
  TStringList soundProblems;
};

// The paths of the road.
// The document's file, or __tmp__.hl in the temporary folder while it has
// none.
AnsiString Mp4DocumentPath(const TDocument& doc, const TWorkFolders& folders);
// <program folder>\voice.
AnsiString Mp4VoiceFolder(const TWorkFolders& folders);
// Frame file of page i (from 0) among exported pictures: five digits from 1.
AnsiString Mp4FrameName(int page);
// The document's frame rate for sound placing and encoding: 0 (or less)
// counts as 1.
int Mp4FrameRate(const TDocument& doc);

bool AnyPageHasVoice(const TDocument& doc);

// The sound file a page's narration names (a stored sound file, kind 100,
// or any kind but 0 whose text names a file the store or the disk holds),
// fetched into the folder; empty for a narration that is text to speak.
AnsiString NarrationSoundFile(const TDocument& doc, const TP& page, const AnsiString& folder);

// Speaks a page's narration text into a WAV file: a platform voice (kind
// 2) through the platform's voices, the others through the speech helper;
// false when no sound was made.
bool SpeakNarrationToWav(const TWorkFolders& folders, const TP& page, const AnsiString& wavFile);

// The document's sound track (the background sound mixed with every page's
// narration at its second); empty when the document has no sound or the
// track could not be made.  Narrations and sounds that could not be made are
// added to `problems` (when given); the track is then made without them.
AnsiString BuildDocumentSoundTrack(TDocument& doc, const TWorkFolders& folders, CommandLog* log = nullptr,
                                   CommandProgress* bar = nullptr, TStringList* problems = nullptr);

// A painted page as a raw frame: its rows packed, 4 bytes a pixel (blue,
// green, red, pad), as RawFramesToVideo takes them.
QByteArray PagePixels(const platform::TBitmap& picture);

// The whole road for a known frame size (odd sides are made even): the
// track, then the pages painted into ffmpeg.  The log receives
// ffmpeg's output.  Shows nothing; see Mp4ExportMessages.
TMp4ExportResult RenderMp4(TDocument& doc, TPagePictures& pictures, const TWorkFolders& folders, int width,
                           int height, CommandLog& log);

// After RenderMp4: a missing video is reported as "遗憾，没有正确生成！" with
// the log as the message's details (and a fetched ffmpeg of
// the wrong word size is deleted); narrations that did not reach a video
// are named.  True when a video was made.
bool ReportMp4Export(const TWorkFolders& folders, const TMp4ExportResult& result, const CommandLog& log);

}  // namespace hlxk
