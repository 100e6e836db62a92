// Recording a block program's run to a video or a GIF: the checks before a
// recording starts, and the assembly after it of what the runtime left in
// the run folder (numbered frame pictures in <run>\mp4 and the sound-track
// list) into the result beside the program.
//
//   <run>\wav_list.txt   the sound-track list as it stood at the end
//   <run>\voice.wav      the joined sound (runtime/run_recording_sound.h)
//   <run>\voiceb.wav     the sound at the chosen volume (factor 1 or more)
//   <dir>\<name>.mp4     the video, or the first free <name>_1.mp4 …
//   <dir>\<name>.gif     the GIF
//   <dir>\<name>_封面.jpg the cover picture (MP4 with a cover)
//
// An old video is never deleted before a new one is made: the start only
// checks that it could be replaced, and the result takes the first free
// name.  The video is made under a fixed name in the run folder
// (<run>\video.mp4), so that no temporary name can meet an earlier
// recording beside the program, and the finished video is then copied to
// its place.  A failed conversion leaves the frames
// and the sound in the run folder and never touches ffmpeg itself.
//
// Core code: the block editor window calls it and shows the messages.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/command_runner.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TXK;

// What the export settings dialog gave for a recording.
struct TRecordingSettings {
  int RecordWidth = 0;
  int RecordHeight = 0;
  int RecordAsGif = 0;      // 1: a GIF instead of a video
  int GifQuality = 0;       // + 1 high quality, + 10 transparent
  int VolumeFactor = 0;     // 0 … 10; below 1 the sound stays as it is
  int ClarityClass = 1;     // bit-rate class of the video builder
  bool UniversalFormat = true;  // H.264, the program's format (else xvid)
  bool WantCover = false;
  // The program's old video as it stood when the user confirmed the
  // recording (NoteOldVideo): the new video replaces that file; a file of
  // that name made meanwhile is kept and the video numbered.
  AnsiString OldVideo;
  long long OldVideoModifiedMs = -1;
  // A pages recording (RecordPagesMode): the document's first line and its
  // header for the recorded pages, and the document written
  // (<program folder>\_tmp.tmp).
  AnsiString PagesFirstLine;
  std::function<AnsiString(int pages)> PagesHeader;
  AnsiString PagesDocument;
  // A frame-sequence recording (TransparentFrames): the .gsc file made.
  AnsiString GscTarget;
  // The 动画文件 choice (RecordPagesMode): the page texts are kept instead of
  // pictures and become the pages document.
  bool PagesRecording = false;
  // The folder the video or GIF goes to (named after the program as
  // RecordingTargetOf names it); empty: beside the program.
  AnsiString ResultFolder;
};

// Notes <program without extension>.mp4 and its modification time in the
// settings (nothing when there is none).  Called when the dialog is
// confirmed, never earlier: a cancelled recording leaves the video alone.
void NoteOldVideo(TRecordingSettings& settings, std::string_view programFile);

// Where the results go: the program file's folder and name, or for a
// program without a file name the run folder and MP4_<stamp>.
struct TRecordingTarget {
  AnsiString dir;
  AnsiString name;
};
TRecordingTarget RecordingTargetOf(std::string_view programFile, std::string_view runFolder);

// The start's check of the old video <program without extension>.mp4: the
// message "旧视频文件(<path>)正在被其他应用打开！" when it exists and could not
// be replaced (its folder or the file is not writable, or another program
// holds its lock), else empty.  The file is left as it is.
AnsiString OldVideoLockedMessage(std::string_view programFile);

// <dir>\<name><ext>, or the first free of <name>_1 … <name>_1000 (the last
// when all exist).  The video of a recording takes <dir>\<name>.mp4 when it
// is free or is the old video noted at the start.
AnsiString FreeResultPath(std::string_view dir, std::string_view name, std::string_view ext);

struct TRecordingResult {
  AnsiString file;          // the video or GIF made; empty when it failed
  AnsiString sound;         // the sound the video carries; empty: none
  AnsiString cover;         // the cover picture; empty: none
  TStringList soundProblems;
  bool pagesDocument = false;  // file is the pages document of a pages recording
  bool frameSequence = false;  // file is the .gsc of a frame-sequence recording
  // When nothing was made: one sentence on what failed (RecordingFailure);
  // the conversion log says how.
  AnsiString failure;
};

// Ends a recorded run and builds its result (nothing when Recording is
// off).  The recorded frames are read under the names the runtime wrote
// them (TXK::FrameFilePath): a narration still speaking runs out its frames, Recording is
// cleared, the track is saved as <run>\wav_list.txt, then the first that
// applies is made: the pages document of a pages recording (RecordPagesMode
// is cleared), the frame sequence of a transparent recording, the GIF, or
// the video with its sound and cover.  folder: ffmpeg's working folder
// (the program folder).
TRecordingResult FinishRecording(TXK& xk, const TRecordingSettings& settings,
                                 std::string_view programFile, std::string_view folder,
                                 CommandLog* log = nullptr, CommandProgress* progress = nullptr);

// What a recording that made nothing failed at, in one sentence beginning
// "没有正确生成" (read right after FinishRecording, while the frames are
// still there): no pages, no frames, the GIF, the frame sequence or the
// video.
AnsiString RecordingFailure(const TXK& xk, const TRecordingSettings& settings);

}  // namespace hlxk
