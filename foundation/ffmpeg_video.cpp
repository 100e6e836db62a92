// Video conversions: re-encoding, cutting, scaling, cropping, turning, single
// pictures, frames out of a video and frames into a video.
#include <algorithm>
#include <cmath>

#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_internal.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using ffmpeg_detail::Job;
using ffmpeg_detail::OneCommand;

namespace {

// A single picture written by the image2 muxer: a "%" in its name would be
// read as a frame-number pattern, so such a name is written as it stands.
void SinglePictureOption(CommandLine& c, std::string_view out) {
  if (out.find('%') != std::string_view::npos) c.Args({"-update", "1"});
}

}  // namespace

namespace {

// The input encoded into the program's format, with the options that
// stand between the input and the encoding (a cut) and the filters.
bool EncodeVideo(std::string_view folder, std::string_view in, std::string_view out,
                 std::initializer_list<std::string_view> options, std::string_view filters,
                 std::string_view bitRate, CommandLog* log, CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    c.Arg("-i").Path(in).Args(options);
    AddVideoEncoding(c, filters, bitRate);
    AddSoundEncoding(c);
    AddContainerOptions(c, out);
    c.Path(out).Arg("-y");
  });
}

bool IsProgramCodecName(std::string_view codec) {
  return EqualsNoCase(codec, "libx264") || EqualsNoCase(codec, "h264");
}

}  // namespace

bool ReencodeX264(std::string_view folder, std::string_view in, std::string_view out,
                  CommandLog* log, CommandProgress* progress) {
  return EncodeVideo(folder, in, out, {}, {}, {}, log, progress);
}

bool TranscodeVideo(std::string_view folder, std::string_view in, std::string_view out,
                    std::string_view codec, CommandLog* log, CommandProgress* progress) {
  if (IsProgramCodecName(codec)) return ReencodeX264(folder, in, out, log, progress);
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    c.Arg("-i").Path(in).Arg("-vcodec").Arg(codec);
    if (IsMp4Video(out)) AddSoundEncoding(c);
    AddContainerOptions(c, out);
    c.Path(out).Arg("-y");
  });
}

bool ReencodeBitrate(std::string_view folder, std::string_view in, std::string_view out,
                     std::string_view rate, CommandLog* log, CommandProgress* progress) {
  return EncodeVideo(folder, in, out, {}, {}, rate, log, progress);
}

bool CutVideo(std::string_view folder, std::string_view in, std::string_view out,
              std::string_view start, std::string_view duration, CommandLog* log,
              CommandProgress* progress) {
  return EncodeVideo(folder, in, out, {"-ss", start, "-t", duration}, {}, {}, log, progress);
}

bool ResizeVideo(std::string_view folder, std::string_view in, std::string_view out, int width,
                 int height, CommandLog* log, CommandProgress* progress) {
  return EncodeVideo(folder, in, out, {}, "scale=" + IntToText(width) + ":" + IntToText(height),
                     {}, log, progress);
}

bool CropVideo(std::string_view folder, std::string_view in, std::string_view out, int wden,
               int hden, int wnum, int hnum, CommandLog* log, CommandProgress* progress) {
  const AnsiString w = wnum == 1 ? "iw/" + IntToText(wden)
                                 : "iw*" + IntToText(wnum) + "/" + IntToText(wden);
  const AnsiString h = hnum == 1 ? "ih/" + IntToText(hden)
                                 : "ih*" + IntToText(hnum) + "/" + IntToText(hden);
  return EncodeVideo(folder, in, out, {}, "crop=" + w + ":" + h, {}, log, progress);
}

bool RotateVideo(std::string_view folder, std::string_view in, std::string_view out, bool left,
                 CommandLog* log, CommandProgress* progress) {
  return EncodeVideo(folder, in, out, {}, left ? "transpose=2" : "transpose=1", {}, log,
                     progress);
}

bool OverlayPictureOnVideo(std::string_view folder, std::string_view in, std::string_view picture,
                           std::string_view out, int x, int y, int width, int height,
                           CommandLog* log, CommandProgress* progress) {
  const AnsiString at = "overlay=" + IntToText(std::max(0, x)) + ":" + IntToText(std::max(0, y));
  AnsiString graph = width > 0 && height > 0
                         ? "[1:v]scale=" + IntToText(width) + ":" + IntToText(height) + "[s];[0:v][s]" + at
                         : "[0:v][1:v]" + at;
  graph += ",";
  graph += EvenSidesFilter();
  graph += "[v]";
  return OneCommand(folder, log, progress, out, true, {in, picture}, [&](CommandLine& c) {
    c.Arg("-i").Path(in).Arg("-i").Path(picture).Arg("-filter_complex").Arg(graph);
    c.Args({"-map", "[v]", "-map", "0:a?"});
    AddVideoCodec(c);
    AddSoundEncoding(c);
    AddContainerOptions(c, out);
    c.Path(out).Arg("-y");
  });
}

bool FirstFrameToPicture(std::string_view folder, std::string_view in, std::string_view out,
                         CommandLog* log, CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    c.Arg("-i").Path(in).Args({"-y", "-f", "image2", "-t", "0.001"});
    SinglePictureOption(c, out);
    c.Path(out);
  });
}

bool VideoFrameAtSecond(std::string_view folder, std::string_view in, std::string_view out,
                        int second, CommandLog* log, CommandProgress* progress) {
  // The picture's options stand before its name: ffmpeg ignores options
  // after the last output, and would then write every frame over it.
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    c.Arg("-ss").Arg(IntToText(second)).Arg("-i").Path(in);
    c.Args({"-r", "1", "-vframes", "1", "-an", "-vcodec", "mjpeg", "-y"});
    SinglePictureOption(c, out);
    c.Path(out);
  });
}

bool StripSound(std::string_view folder, std::string_view in, std::string_view out,
                CommandLog* log, CommandProgress* progress) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);
  const TMediaStreams streams = ProbeMediaStreams(folder, in);
  // No -y: an existing out stays, and the run reports false.
  auto o = job.Out(out, false, {in});
  CommandLine c = job.Ffmpeg();
  c.Arg("-i").Path(in);
  AddVideoStreamFrom(c, streams);
  c.Arg("-an");
  AddContainerOptions(c, out);
  c.Path(out);
  return job.Run(c, o);
}

bool MuxVideoSound(std::string_view folder, std::string_view video, std::string_view sound,
                   std::string_view out, CommandLog* log, CommandProgress* progress) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);
  const TMediaStreams picture = ProbeMediaStreams(folder, video);
  const TMediaStreams track = ProbeMediaStreams(folder, sound);
  auto o = job.Out(out, true, {video, sound});
  CommandLine c = job.Ffmpeg();
  c.Arg("-i").Path(video).Arg("-i").Path(sound);
  c.Args({"-map", "0:v:0", "-map", "1:a:0"});
  AddVideoStreamFrom(c, picture);
  AddSoundStreamFrom(c, track);
  AddContainerOptions(c, out);
  c.Path(out).Arg("-y");
  return job.Run(c, o);
}

// --- frames out of a video --------------------------------------------------

namespace {

bool VideoToFrames(std::string_view folder, std::string_view video, std::string_view frames,
                   const AnsiString& namePattern, const AnsiString& firstName,
                   const QStringList& options, CommandLog* log, CommandProgress* progress) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);
  // The first frame tells whether this run wrote frames.
  auto first = job.Out(platform::JoinPath(frames, firstName), true);
  CommandLine c = job.Ffmpeg();
  c.Arg("-i").Path(video);
  c.args << options;
  c.args << job.FramePattern(frames, namePattern);
  return job.Run(c, first);
}

QStringList Options(std::initializer_list<AnsiString> gbk) {
  QStringList l;
  for (const auto& a : gbk) l << platform::GbkToQString(a);
  return l;
}

}  // namespace

bool VideoToFrames10Fps(std::string_view folder, std::string_view video, std::string_view frames,
                        CommandLog* log, CommandProgress* progress) {
  return VideoToFrames(folder, video, frames, "%05d.jpg", "00001.jpg",
                       Options({"-r", "10", "-f", "image2", "-y"}), log, progress);
}

bool VideoToJpgFrames(std::string_view folder, std::string_view video, std::string_view frames,
                      int rate, int seconds, CommandLog* log, CommandProgress* progress) {
  return VideoToFrames(folder, video, frames, "%05d.jpg", "00001.jpg",
                       Options({"-r", IntToText(rate), "-ss", "00:00:00", "-t",
                                SecondsToClockLong(seconds), "-f", "image2", "-y"}),
                       log, progress);
}

bool VideoToBmpFrames(std::string_view folder, std::string_view video, std::string_view frames,
                      std::string_view prefix, int rate, int seconds, CommandLog* log,
                      CommandProgress* progress) {
  AnsiString literalPrefix;
  for (char ch : prefix) {
    literalPrefix += ch;
    if (ch == '%') literalPrefix += '%';
  }
  return VideoToFrames(folder, video, frames, literalPrefix + "%d.bmp",
                       AnsiString(prefix) + "1.bmp",
                       Options({"-r", IntToText(rate), "-ss", "00:00:00", "-t",
                                SecondsToClockLong(seconds), "-f", "image2", "-y"}),
                       log, progress);
}

// --- frames into a video -----------------------------------------------------

namespace {

// What follows the pictures' input of a video made from frames: the sound
// (when given) as the second input, the last picture held for `held` more
// frames, the scaling, the encoding, the length cut to the frames' time and
// the output.
void AddFramesVideoOutput(CommandLine& c, std::string_view sound, int pictures, int held, int rate,
                          int width, int height, int rateClass, TVideoCodec codec,
                          std::string_view out) {
  if (!sound.empty()) {
    c.Arg("-i").Path(sound);
    c.Args({"-map", "0:v:0", "-map", "1:a:0"});
  }
  AnsiString filters;
  if (pictures > 0 && held > 0) filters = "tpad=stop_mode=clone:stop=" + IntToText(held);
  if (width > 0 && height > 0) {
    if (!filters.empty()) filters += ",";
    filters += "scale=" + IntToText(width) + ":" + IntToText(height);
  }
  const AnsiString bitRate =
      rateClass <= 0 ? AnsiString() : rateClass > 4 ? AnsiString("8M") : IntToText(rateClass) + "M";
  AddVideoEncoding(c, filters, bitRate, codec);
  if (!sound.empty()) {
    AddSoundEncoding(c);
    // The sound's encoder fills its last block: the file ends with the
    // last frame, so it lasts exactly the frames' time.
    const double micro = std::ceil(static_cast<double>(pictures + held) * 1e6 / rate - 1e-3);
    if (pictures > 0) c.Arg("-t").Arg(RealToTextDecimals(micro / 1e6, 6));
  }
  AddContainerOptions(c, out);
  c.Path(out).Arg("-y");
}

// How many more frames of the last picture the sound needs.
int HeldFrames(std::string_view folder, std::string_view sound, int pictures, int rate) {
  const double soundSeconds = sound.empty() ? 0 : ProbeMediaStreams(folder, sound).seconds;
  return FramesForSound(pictures, rate, soundSeconds) - pictures;
}

// The frames of a raw source as ffmpeg's standard input: one piece per
// frame, asked for as ffmpeg takes them.  A frame of the wrong size ends
// the input and fails the run, instead of a garbled or shortened video.
class RawFrameInput final : public CommandInput {
 public:
  explicit RawFrameInput(TRawFrameSource& source) : source_(source) {}
  QByteArray Next() override {
    if (failed_ || next_ >= source_.FrameCount()) return {};
    QByteArray frame = source_.Frame(next_++);
    const qsizetype size = qsizetype{source_.FrameWidth()} * source_.FrameHeight() * 4;
    if (frame.size() != size) {
      failed_ = true;
      return {};
    }
    return frame;
  }
  bool Failed() const { return failed_; }

 private:
  TRawFrameSource& source_;
  int next_ = 0;
  bool failed_ = false;
};

}  // namespace

bool FramesToVideo(std::string_view folder, std::string_view frames, std::string_view out,
                   std::string_view sound, std::string_view ext, int rate, int width, int height,
                   int rateClass, CommandLog* log, CommandProgress* progress, TVideoCodec codec) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);
  if (rate <= 0) rate = 10;

  // The run of pictures from 00001 on, and as many more of the last one as
  // the sound needs.
  int pictures = 0;
  while (job.Exists(platform::JoinPath(frames, IntToTextPadded(pictures + 1, 5) + "." +
                                                    AnsiString(ext))))
    ++pictures;
  const int held = HeldFrames(folder, sound, pictures, rate);

  auto result = job.Out(out, true, {sound});
  CommandLine c = job.Ffmpeg();
  c.Args({"-f", "image2", "-framerate"}).Arg(IntToText(rate)).Arg("-i");
  c.args << job.FramePattern(frames, "%05d." + AnsiString(ext));
  AddFramesVideoOutput(c, sound, pictures, held, rate, width, height, rateClass, codec, out);
  return job.Run(c, result);
}

bool RawFramesToVideo(std::string_view folder, TRawFrameSource& frames, std::string_view out,
                      std::string_view sound, int rate, int width, int height, int rateClass,
                      CommandLog* log, CommandProgress* progress, TVideoCodec codec) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  if (frames.FrameCount() <= 0 || frames.FrameWidth() <= 0 || frames.FrameHeight() <= 0) return false;
  EnsureFfmpeg(folder);
  if (rate <= 0) rate = 10;
  const int pictures = frames.FrameCount();
  const int held = HeldFrames(folder, sound, pictures, rate);

  auto result = job.Out(out, true, {sound});
  CommandLine c = job.Ffmpeg();
  c.Args({"-f", "rawvideo", "-pixel_format", "bgr0", "-video_size"})
      .Arg(IntToText(frames.FrameWidth()) + "x" + IntToText(frames.FrameHeight()))
      .Arg("-framerate")
      .Arg(IntToText(rate))
      .Args({"-i", "pipe:0"});
  AddFramesVideoOutput(c, sound, pictures, held, rate, width, height, rateClass, codec, out);
  RawFrameInput input(frames);
  const bool ran = job.RunFed(c, input, result);
  if (!input.Failed()) return ran;
  // The video, made of fewer frames than asked for, is not the one wanted.
  job.Remove(out);
  return false;
}

bool JpgFramesToVideo(std::string_view folder, std::string_view frames, std::string_view out,
                      std::string_view sound, int rate, int width, int height, int rateClass,
                      CommandLog* log, CommandProgress* progress, TVideoCodec codec) {
  return FramesToVideo(folder, frames, out, sound, "jpg", rate, width, height, rateClass, log,
                       progress, codec);
}

bool BmpFramesToVideo(std::string_view folder, std::string_view frames, std::string_view out,
                      std::string_view sound, int rate, int width, int height, int rateClass,
                      CommandLog* log, CommandProgress* progress, TVideoCodec codec) {
  return FramesToVideo(folder, frames, out, sound, "bmp", rate, width, height, rateClass, log,
                       progress, codec);
}

}  // namespace hlxk
