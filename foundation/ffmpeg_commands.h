// The ffmpeg command builders: every video and sound conversion of the
// program, the probe of a media file, the time codes written into and read
// from commands, the built-in silence tracks and the frame-folder helpers.
//
// Conventions of every builder:
//  * `folder` (first argument) is the working folder, a model path (callers
//    pass TForm1.ExeDir).  The command runs there; the silence tracks and the
//    temporary list files are written there.
//  * Every other path is a model path (GBK, "\" separators).  Each one is
//    passed to ffmpeg as one argument of its own, never through a shell.
//  * `log` (optional) receives the command's text form and its output (see
//    RunHiddenCommand); `progress` (optional) is stepped while it runs.
//  * The result tells whether ffmpeg succeeded: it ended with exit code 0 and
//    the output file exists and was written by this run.  An output that the
//    command would overwrite is deleted first, so a stale file never passes
//    for a result; one that a failed run left half-written is removed.
//    Commands that must not overwrite leave an existing output alone and
//    report false.
//  * A builder started while another command runs (from events pumped by that
//    command) is refused with false: conversions share the fixed file names
//    of the working folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>
#include <vector>

#include "foundation/command_runner.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// --- the tool ----------------------------------------------------------------

// Program-wide values of the tool.  Owned here; the main window writes them
// from its settings file and back.
struct FfmpegToolSettings {
  // Word size ("64" or "32") of the ffmpeg fetched into the program folder;
  // the settings key "ffmpeg_ver", "64" before any settings are read.
  AnsiString ffmpegVer = "64";
  // A configured ffmpeg program (model path); empty: look in the working
  // folder, then on PATH.
  AnsiString ffmpegPath;
};
FfmpegToolSettings& FfmpegTool();

// The word size of this system as the setting writes it ("64" or "32").
AnsiString HostWordSize();

// The ffmpeg to run for a working folder, as a file-system path: the
// configured program, else `ffmpeg` in the working folder, else `ffmpeg` on
// PATH; empty when there is none.
QString FindFfmpeg(std::string_view folder);

// When no ffmpeg can be found, fetches the helper package into the working
// folder (DownloadWithDialog) and records the word size in ffmpegVer.
// Returns whether an ffmpeg can be run afterwards.
bool EnsureFfmpeg(std::string_view folder);

// After a failed conversion: when ffmpegVer differs from HostWordSize(),
// deletes the fetched copy `<folder>\ffmpeg` so that the next conversion
// fetches it again.  Never touches a configured ffmpeg or one on PATH (nor a
// working folder that is a PATH folder).  Returns whether it deleted.
bool DeleteFfmpegOnWordSizeMismatch(std::string_view folder);

// EnsureFfmpeg, then runs `args` (its program is ignored) with that ffmpeg.
// For callers that build ffmpeg argument lists of their own.
bool RunFfmpegCommand(std::string_view folder, const CommandLine& args, CommandLog* log = nullptr,
                      CommandProgress* progress = nullptr);

// --- the program's video format ---------------------------------------------
//
// Every video the program writes plays in every browser and on every phone:
// H.264 (libx264) in 4:2:0 with even sides, AAC sound, and the index at the
// front of the file (+faststart), so that a phone can start playing before
// the whole file has come.  The builders below take these arguments from
// here and nowhere else; another codec is only ever the user's choice.

// The codecs a video made from frames can have: the program's own, or
// MPEG-4 Part 2 (xvid) when the user turns the universal format off.
enum class TVideoCodec { kH264, kXvid };

// Appends the video encoding: "-vf" with the filters (when any) followed
// by the even-sides scale, the codec, its pixel format and the bit rate
// (ffmpeg's text, "2M"; empty: the encoder's own quality).
void AddVideoEncoding(CommandLine& c, std::string_view filters = {},
                      std::string_view bitRate = {}, TVideoCodec codec = TVideoCodec::kH264);
// The codec, pixel format and bit rate of AddVideoEncoding without its
// "-vf", for a command whose filters stand in a -filter_complex graph (end
// that graph with EvenSidesFilter()).
void AddVideoCodec(CommandLine& c, std::string_view bitRate = {},
                   TVideoCodec codec = TVideoCodec::kH264);
std::string_view EvenSidesFilter();
// Appends the sound encoding (AAC).
void AddSoundEncoding(CommandLine& c);
// Appends the container options of the output: "-movflags +faststart" for
// an MP4-family file (IsMp4Video), nothing for others.
void AddContainerOptions(CommandLine& c, std::string_view out);
// ".mp4", ".m4v" or ".mov" (ASCII letter case ignored).
bool IsMp4Video(std::string_view path);

// What ffmpeg's report says of a media file: its duration and the codecs
// of its first video and first sound stream (empty when it has none).
struct TMediaStreams {
  double seconds = 0;  // 0 when not known
  AnsiString videoCodec;
  AnsiString pixelFormat;
  int width = 0;
  int height = 0;
  double frameRate = 0;  // frames per second to 1/100 ("25 fps"); 0 when not known
  AnsiString soundCodec;
  int soundRate = 0;      // Hz; 0 when not known
  int soundChannels = 0;  // 0 when not known
};
TMediaStreams ParseMediaStreams(const TStringList& report);
// The report of `ffmpeg -i <file>` read that way (nothing known when the
// file cannot be read).
TMediaStreams ProbeMediaStreams(std::string_view folder, std::string_view file);
// The streams of each file, in order, read by one ffmpeg run over them all
// (a run costs far more than reading a file's header); a file ffmpeg cannot
// open, and those after it, are probed one by one.
std::vector<TMediaStreams> ProbeMediaStreamsOf(std::string_view folder, const TStringList& files);
// The video stream is already in the program's format and may be copied.
bool IsProgramVideoStream(const TMediaStreams& streams);
// Videos joined into an MP4 by stream copy rather than by encoding: every
// one in the program's format with one picture size and frame rate, and
// all without sound or all with AAC sound of one sample rate and channel
// count.  A join of clips that differ in any of these by copy makes a
// file that plays wrongly after the first clip.
bool JoinsByCopy(const std::vector<TMediaStreams>& inputs);
// The streams of the files to join: read from their MP4/MOV headers inside
// the program (foundation/mp4_header.h), or, when any one cannot be read
// that way, by one ffmpeg run over them all (ProbeMediaStreamsOf), so that
// the files are always compared as read by one reader.
std::vector<TMediaStreams> JoinInputStreams(std::string_view folder, const TStringList& files);
// Appends "-c:v copy" when the input's video is in the program's format,
// else its encoding (AddVideoEncoding); likewise "-c:a copy" for AAC sound,
// else AddSoundEncoding.
void AddVideoStreamFrom(CommandLine& c, const TMediaStreams& input);
void AddSoundStreamFrom(CommandLine& c, const TMediaStreams& input);

// --- video -------------------------------------------------------------------
//
// Every builder that writes a video writes it in the program's format: the
// re-encodes, cuts, scalings, crops and turns encode it; the sound changes
// and joins copy a video stream that is already in it and encode any other.

bool ReencodeX264(std::string_view folder, std::string_view in, std::string_view out,
                  CommandLog* log = nullptr, CommandProgress* progress = nullptr);
// The codec the user chose ("libx264" and "h264" are the program's format;
// any other is used as it is, its sound AAC in an MP4-family file).
bool TranscodeVideo(std::string_view folder, std::string_view in, std::string_view out,
                    std::string_view codec, CommandLog* log = nullptr,
                    CommandProgress* progress = nullptr);
// rate: ffmpeg's bit-rate text ("800k", "2M").
bool ReencodeBitrate(std::string_view folder, std::string_view in, std::string_view out,
                     std::string_view rate, CommandLog* log = nullptr,
                     CommandProgress* progress = nullptr);
// start, duration: time codes ("00:00:05", "12.5").
bool CutVideo(std::string_view folder, std::string_view in, std::string_view out,
              std::string_view start, std::string_view duration, CommandLog* log = nullptr,
              CommandProgress* progress = nullptr);
bool ResizeVideo(std::string_view folder, std::string_view in, std::string_view out, int width,
                 int height, CommandLog* log = nullptr, CommandProgress* progress = nullptr);
// Keeps the centre: width iw*wnum/wden, height ih*hnum/hden.
bool CropVideo(std::string_view folder, std::string_view in, std::string_view out, int wden,
               int hden, int wnum, int hnum, CommandLog* log = nullptr,
               CommandProgress* progress = nullptr);
// A quarter turn, counter-clockwise when `left`.
bool RotateVideo(std::string_view folder, std::string_view in, std::string_view out, bool left,
                 CommandLog* log = nullptr, CommandProgress* progress = nullptr);
// A picture laid over the video with its top-left corner at (x, y) in the
// video's pixels, scaled to width x height first when both are over 0 (else
// at its own size, its transparency kept), shown for the whole video; the
// video's sound is kept.
bool OverlayPictureOnVideo(std::string_view folder, std::string_view in, std::string_view picture,
                           std::string_view out, int x, int y, int width, int height,
                           CommandLog* log = nullptr, CommandProgress* progress = nullptr);
bool FirstFrameToPicture(std::string_view folder, std::string_view in, std::string_view out,
                         CommandLog* log = nullptr, CommandProgress* progress = nullptr);
bool VideoFrameAtSecond(std::string_view folder, std::string_view in, std::string_view out,
                        int second, CommandLog* log = nullptr,
                        CommandProgress* progress = nullptr);
// The video without sound; an existing out is not overwritten (false).
bool StripSound(std::string_view folder, std::string_view in, std::string_view out,
                CommandLog* log = nullptr, CommandProgress* progress = nullptr);
bool MuxVideoSound(std::string_view folder, std::string_view video, std::string_view sound,
                   std::string_view out, CommandLog* log = nullptr,
                   CommandProgress* progress = nullptr);

// Frames of a video as `<frames>\00001.jpg` … (rate frames per second, for
// the first `seconds` seconds) or `<frames>\<prefix>1.bmp` ….  The result
// tells whether the first frame was written.
bool VideoToFrames10Fps(std::string_view folder, std::string_view video, std::string_view frames,
                        CommandLog* log = nullptr, CommandProgress* progress = nullptr);
bool VideoToJpgFrames(std::string_view folder, std::string_view video, std::string_view frames,
                      int rate, int seconds, CommandLog* log = nullptr,
                      CommandProgress* progress = nullptr);
bool VideoToBmpFrames(std::string_view folder, std::string_view video, std::string_view frames,
                      std::string_view prefix, int rate, int seconds, CommandLog* log = nullptr,
                      CommandProgress* progress = nullptr);

// The numbered frames `<frames>\00001.<ext>` … (the run from 00001 on) as a
// video in the program's format (or xvid when the user chose it), one frame
// per picture at `rate` frames per second (rate <= 0 means 10); width and
// height both over 0 scale it; rateClass 1..4 gives that many Mbit/s, above
// 4 gives 8, 0 or less leaves the bit rate to the encoder.  With a sound the
// sound is encoded into the same file in one run, and the last picture is
// held until the sound has ended: the video lasts the pictures' time or the
// sound's, whichever is longer.
bool FramesToVideo(std::string_view folder, std::string_view frames, std::string_view out,
                   std::string_view sound, std::string_view ext, int rate, int width, int height,
                   int rateClass, CommandLog* log = nullptr, CommandProgress* progress = nullptr,
                   TVideoCodec codec = TVideoCodec::kH264);
bool JpgFramesToVideo(std::string_view folder, std::string_view frames, std::string_view out,
                      std::string_view sound, int rate, int width, int height, int rateClass,
                      CommandLog* log = nullptr, CommandProgress* progress = nullptr,
                      TVideoCodec codec = TVideoCodec::kH264);
bool BmpFramesToVideo(std::string_view folder, std::string_view frames, std::string_view out,
                      std::string_view sound, int rate, int width, int height, int rateClass,
                      CommandLog* log = nullptr, CommandProgress* progress = nullptr,
                      TVideoCodec codec = TVideoCodec::kH264);
// Frames made while the video is encoded, handed to ffmpeg's standard input
// in order as it takes them (never more than a few frames ahead of it):
// pictures of FrameWidth() x FrameHeight() pixels of 4 bytes (blue, green,
// red, pad), rows packed.
class TRawFrameSource {
 public:
  virtual ~TRawFrameSource() = default;
  virtual int FrameWidth() const = 0;
  virtual int FrameHeight() const = 0;
  virtual int FrameCount() const = 0;
  // Frame `index` (asked for as 0, 1, 2 …); a frame of the wrong size ends
  // the input and the run fails.
  virtual QByteArray Frame(int index) = 0;
};
// JpgFramesToVideo for frames that come from a source instead of a folder:
// the same video, sound and length rules.  Frames are no longer asked for
// once ffmpeg has ended; a failed run's half-written output is removed.
bool RawFramesToVideo(std::string_view folder, TRawFrameSource& frames, std::string_view out,
                      std::string_view sound, int rate, int width, int height, int rateClass,
                      CommandLog* log = nullptr, CommandProgress* progress = nullptr,
                      TVideoCodec codec = TVideoCodec::kH264);
// How many frames a video of `pictures` frames at `rate` per second must
// have to last at least `soundSeconds` (the last picture repeated).
int FramesForSound(int pictures, int rate, double soundSeconds);

// --- sound of a video ----------------------------------------------------------

// The video with its sound replaced by `sound`: a sound file fitted to the
// video's length (repeated or cut; only when a log is given, since the
// lengths are read from it), or the sound of another video (".mp4").
bool SetVideoSoundTrack(std::string_view folder, std::string_view out, std::string_view video,
                        std::string_view sound, CommandLog* log = nullptr,
                        CommandProgress* progress = nullptr);
bool SetVideoSoundFromFile(std::string_view folder, std::string_view out, std::string_view video,
                           std::string_view sound, CommandLog* log = nullptr,
                           CommandProgress* progress = nullptr);
bool SetVideoSoundFromVideo(std::string_view folder, std::string_view out, std::string_view video,
                            std::string_view source, CommandLog* log = nullptr,
                            CommandProgress* progress = nullptr);
// The video's own sound mixed with `sound`.
bool MixSoundIntoVideo(std::string_view folder, std::string_view video, std::string_view sound,
                       std::string_view out, CommandLog* log = nullptr,
                       CommandProgress* progress = nullptr);
// The video's sound replaced by `sound`, encoded at 24000 Hz.
bool ReplaceVideoSoundMp3(std::string_view folder, std::string_view video, std::string_view sound,
                          std::string_view out, CommandLog* log = nullptr,
                          CommandProgress* progress = nullptr);

// --- sound -------------------------------------------------------------------

bool ExtractAudio(std::string_view folder, std::string_view in, std::string_view out,
                  CommandLog* log = nullptr, CommandProgress* progress = nullptr);
bool CutAudio(std::string_view folder, std::string_view in, std::string_view out,
              std::string_view start, std::string_view duration, CommandLog* log = nullptr,
              CommandProgress* progress = nullptr);
// factor: ffmpeg's volume text ("1.5", "0.5").
bool ChangeSoundVolume(std::string_view folder, std::string_view in, std::string_view out,
                       std::string_view factor, CommandLog* log = nullptr,
                       CommandProgress* progress = nullptr);
bool ToMono22kAudio(std::string_view folder, std::string_view in, std::string_view out,
                    CommandLog* log = nullptr, CommandProgress* progress = nullptr);
// 8000 Hz, one channel, unsigned 8-bit PCM; an existing out is deleted first.
bool ToPcm8kMonoWav(std::string_view folder, std::string_view in, std::string_view out,
                    std::string_view factor, CommandLog* log = nullptr,
                    CommandProgress* progress = nullptr);
bool MixTwoSounds(std::string_view folder, std::string_view a, std::string_view b,
                  std::string_view out, CommandLog* log = nullptr,
                  CommandProgress* progress = nullptr);
bool MixWithSilence(std::string_view folder, std::string_view in, std::string_view out,
                    CommandLog* log = nullptr, CommandProgress* progress = nullptr);
// The sound after `blocks` one-second (1.024 s) silences.  Uses the fixed
// files tmp_mix.m4a, input.txt and tmp_merge.m4a of the working folder.
bool DelaySoundBySilence(std::string_view folder, std::string_view in, std::string_view out,
                         int blocks, CommandLog* log = nullptr,
                         CommandProgress* progress = nullptr);

// --- silence tracks and list files -------------------------------------------

// Writes the built-in silence tracks basewav.m4a (AAC, 48000 Hz, stereo,
// 1.024 s) and basewav.wav (PCM 16 bit, mono, 22050 Hz, 44218 bytes of
// silence) into the folder, each only when missing.  True when both exist.
bool EnsureBaseWav(std::string_view folder);
// basewav_5.m4a, the first half second of basewav.m4a; made when missing.
// Returns whether it exists.
bool EnsureHalfSecondSilence(std::string_view folder);

// The files one after the other, stream copies, through `<folder>\filelist.txt`
// and numbered copies `<folder>\__hl_<i><ext>` (deleted afterwards).  Into
// an MP4-family file the videos are copied only when all are in the
// program's format; otherwise they are encoded into it.
bool ConcatMediaFiles(std::string_view folder, const TStringList& files, std::string_view out,
                      CommandLog* log = nullptr, CommandProgress* progress = nullptr);
// The same for sound files; the numbered copies stay.
bool ConcatAudioFiles(std::string_view folder, const TStringList& files, std::string_view out,
                      CommandLog* log = nullptr, CommandProgress* progress = nullptr);

// One line of a concat list: "file '<name>'", each "'" of the name written
// as '\'' (end the quotes, an escaped quote, open them again), which is how
// the concat reader wants it.  The name is a file of the list's own folder.
AnsiString ConcatListLine(std::string_view name);
// Writes the lines as a concat list file (UTF-8, CR LF), replacing it.
bool WriteConcatList(std::string_view path, const TStringList& lines);
// Joins the files a concat list names by stream copy:
//   ffmpeg -f concat -safe 0 -i <list> -c copy <out> -y
// The list is ours and names files beside it (ConcatListLine), so the
// reader's check of names ("-safe") is not needed and would refuse names
// with blanks, quotes or Chinese characters.
bool ConcatByList(std::string_view folder, std::string_view list, std::string_view out,
                  CommandLog* log = nullptr, CommandProgress* progress = nullptr);

// --- probe ---------------------------------------------------------------------

// The report of `ffmpeg -i <file>` read into key=value lines, each ended by
// CR LF: timemx=<duration as reported>, times=<the same without fraction>,
// and size=<w>x<h> for each video stream.  Needs the log (the report is read
// from it); without one the result is "memo为空，无法获取数据".
AnsiString ProbeMedia(std::string_view folder, std::string_view file, CommandLog* log);
// The same, read from report lines that are already there.
AnsiString ParseProbeReport(const TStringList& report);
// The value of times / timemx of the probe; empty when it could not be read.
AnsiString MediaDurationClock(std::string_view folder, std::string_view file, CommandLog* log);
AnsiString MediaDurationExact(std::string_view folder, std::string_view file, CommandLog* log);

// --- time codes ------------------------------------------------------------------

// "mm:ss" under one hour, "hh:mm:ss" from one hour on.
AnsiString SecondsToClock(int seconds);
// Always "hh:mm:ss".
AnsiString SecondsToClockLong(int seconds);
// Seconds with their hundredths, unpadded: 65.5 gives "01:5.5".
AnsiString SecondsToClockFrac(double seconds);
// 'h:m:s.ff' to whole seconds, one more when the fraction reads 20 or more.
int ClockToSecondsRounded(std::string_view text);
// 'h:m:s.ff' to seconds with fraction.
double ClockToRealSeconds(std::string_view text);
// 'm:s' or 'h:m:s' (fraction dropped) to whole seconds; no ":" reads as hours.
int ClockToSeconds(std::string_view text);

// --- frame folders ---------------------------------------------------------------

// Plain files: no folders, no hidden files.
bool FolderHasNoFiles(std::string_view folder);
void DeleteFolderFiles(std::string_view folder);
void DeleteFolderFilesByMask(std::string_view folder, std::string_view mask);
// Names (without folder) of the plain files matching the mask.
void ListFilesByMask(std::string_view folder, std::string_view mask, TStringList& list);
// Names of the plain files whose extension (without dot) is one of the list,
// ASCII letter case ignored.
void ListFilesByExtensions(std::string_view folder, const TStringList& extensions,
                           TStringList& list);

}  // namespace hlxk
