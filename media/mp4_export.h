// The document as one MP4 video ("生成视频(&MP4)"): the narrations and the
// background sound built into one track in the program's `voice` folder,
// every page rendered and saved as a numbered JPEG frame in the frame folder
// beside the document, ffmpeg joining frames and track (the foundation's
// JpgFramesToVideo, in the program's video format), the frame folder
// removed again.  Every page is one frame at the document's frame rate, so
// the video lasts page count ÷ frame rate seconds (pages repeated to fill a
// time are pages like any other); when the sound track is longer, the last
// page is held until the track has ended.
//
//   D            the document path, or <TempDir>\__tmp__.hl when untitled
//   frames       <folder of D>\mp4_<name of D without extension>\00001.jpg …
//   video        D with the extension .mp4 (an old one is replaced)
//   sound        <ExeDir>\voice: voice_bk.m4a (background), voice_b_<i>.wav
//                and .txt (page i's spoken text), voice_<i>.m4a (page i's
//                narration placed at the second its page starts),
//                voice_m_<k>.m4a (the mixes; only the last one stays)
//
// The frames are rendered in page order on the calling thread, each into a
// bitmap of its own, and encoded and written on the worker pool, so the
// files are the same bytes as with one thread.  Nothing here changes the
// document.  Runs on the user-interface thread; progress goes to the
// progress panel of platform::Ui().
#pragma once

#include <functional>

#include "foundation/command_runner.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TDocument;
class TP;
class TPagePictures;
class TWorkFolders;

// What one export did; `video` is empty when no video was made.
struct TMp4ExportResult {
  AnsiString video;
  // Why the video is missing (empty when it was made or the user cancelled).
  AnsiString failure;
  // Narrations and sounds that did not reach the track, one line each, in
  // the user's words; the video is made without them.
  TStringList soundProblems;
};

// The paths of the road.
// The document's file, or __tmp__.hl in the temporary folder while it has
// none.
AnsiString Mp4DocumentPath(const TDocument& doc, const TWorkFolders& folders);
AnsiString Mp4FrameFolder(std::string_view documentPath);
// <program folder>\voice.
AnsiString Mp4VoiceFolder(const TWorkFolders& folders);
// Frame file of page i (from 0): five digits from 1.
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

// Renders every page of the document at paper size, as the main window
// draws it, and writes it as Mp4FrameName(i) into the folder (which must
// exist), on up to `threads` workers (0: all cores).
// False, with the reason, when a frame could not be written.  `step` is
// called once per frame written, on the calling thread.
bool WriteJpegFrames(const TDocument& doc, TPagePictures& pictures, const AnsiString& folder, int threads,
                     AnsiString& reason, const std::function<void()>& step = {});

// The whole road for a known frame size (odd sides are made even): the
// track, the frames, ffmpeg, the frame folder removed.  The log receives
// ffmpeg's output.  Shows nothing; see Mp4ExportMessages.
TMp4ExportResult RenderMp4(TDocument& doc, TPagePictures& pictures, const TWorkFolders& folders, int width,
                           int height, CommandLog& log);

// After RenderMp4: a missing video is reported as "遗憾，没有正确生成！" with
// the reason and the log as the message's details (and a fetched ffmpeg of
// the wrong word size is deleted); narrations that did not reach a video
// are named.  True when a video was made.
bool ReportMp4Export(const TWorkFolders& folders, const TMp4ExportResult& result, const CommandLog& log);

}  // namespace hlxk
