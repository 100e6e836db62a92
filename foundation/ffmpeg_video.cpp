// Video conversions: re-encoding, cutting, scaling, cropping, turning, single
// pictures, frames out of a video and frames into a video.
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

bool ReencodeX264(std::string_view folder, std::string_view in, std::string_view out,
                  CommandLog* log, CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    c.Arg("-i").Path(in).Args({"-vcodec", "libx264"}).Path(out).Arg("-y");
  });
}

bool TranscodeVideo(std::string_view folder, std::string_view in, std::string_view out,
                    std::string_view codec, CommandLog* log, CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    c.Arg("-i").Path(in).Arg("-vcodec").Arg(codec).Path(out).Arg("-y");
  });
}

bool ReencodeBitrate(std::string_view folder, std::string_view in, std::string_view out,
                     std::string_view rate, CommandLog* log, CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    c.Arg("-i").Path(in).Arg("-b").Arg(rate).Path(out).Arg("-y");
  });
}

bool CutVideo(std::string_view folder, std::string_view in, std::string_view out,
              std::string_view start, std::string_view duration, CommandLog* log,
              CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    c.Arg("-i").Path(in).Arg("-ss").Arg(start).Arg("-t").Arg(duration);
    c.Args({"-vcodec", "mpeg4"}).Path(out).Arg("-y");
  });
}

bool ResizeVideo(std::string_view folder, std::string_view in, std::string_view out, int width,
                 int height, CommandLog* log, CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    c.Args({"-y", "-i"}).Path(in).Arg("-s").Arg(IntToText(width) + "*" + IntToText(height));
    c.Path(out);
  });
}

bool CropVideo(std::string_view folder, std::string_view in, std::string_view out, int wden,
               int hden, int wnum, int hnum, CommandLog* log, CommandProgress* progress) {
  const AnsiString w = wnum == 1 ? "iw/" + IntToText(wden)
                                 : "iw*" + IntToText(wnum) + "/" + IntToText(wden);
  const AnsiString h = hnum == 1 ? "ih/" + IntToText(hden)
                                 : "ih*" + IntToText(hnum) + "/" + IntToText(hden);
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    c.Arg("-i").Path(in).Arg("-vf").Arg("crop=" + w + ":" + h).Path(out).Arg("-y");
  });
}

bool RotateVideo(std::string_view folder, std::string_view in, std::string_view out, bool left,
                 CommandLog* log, CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    c.Arg("-i").Path(in).Arg("-vf").Arg(left ? "transpose=2" : "transpose=1").Path(out).Arg("-y");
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
  // No -y: an existing out stays, and the run reports false.
  return OneCommand(folder, log, progress, out, false, {in}, [&](CommandLine& c) {
    c.Arg("-i").Path(in).Args({"-vcodec", "copy", "-an"}).Path(out);
  });
}

bool MuxVideoSound(std::string_view folder, std::string_view video, std::string_view sound,
                   std::string_view out, CommandLog* log, CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {video, sound}, [&](CommandLine& c) {
    c.Arg("-i").Path(video).Arg("-i").Path(sound);
    c.Args({"-vcodec", "copy", "-acodec", "copy"}).Path(out).Arg("-y");
  });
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

bool FramesToVideo(std::string_view folder, std::string_view frames, std::string_view out,
                   std::string_view sound, std::string_view ext, int rate, int width, int height,
                   int rateClass, CommandLog* log, CommandProgress* progress) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);

  const AnsiString target =
      sound.empty() ? AnsiString(out) : ffmpeg_detail::WithoutExtension(out) + "_b.mp4";
  auto targetOut = job.Out(target, true);
  // A stale out must not pass for this run's result, whichever step fails.
  auto finalOut = job.Out(out, true, {sound});

  CommandLine c = job.Ffmpeg();
  c.Args({"-f", "image2", "-r"}).Arg(rate <= 0 ? "10" : IntToText(rate));
  c.Arg("-i");
  c.args << job.FramePattern(frames, "%05d." + AnsiString(ext));
  if (rateClass > 0) {
    c.Arg("-b:v").Arg(rateClass > 4 ? "8M" : IntToText(rateClass) + "M");
  }
  c.Args({"-vcodec", "libxvid"});
  if (width > 0 && height > 0) c.Arg("-s").Arg(IntToText(width) + "x" + IntToText(height));
  c.Path(target).Arg("-y");
  if (sound.empty()) return job.Run(c, finalOut);
  if (!job.Run(c, targetOut)) return false;

  // With a sound: the sound as MP3 beside it (it stays), joined with the
  // video.  A failed step ends the work, so its log is what the caller sees.
  const AnsiString mp3 = ffmpeg_detail::WithoutExtension(sound) + "_b.mp3";
  auto mp3Out = job.Out(mp3, true, {sound});
  CommandLine toMp3 = job.Ffmpeg();
  toMp3.Arg("-i").Path(sound).Args({"-f", "mp3", "-ar", "22050", "-ac", "1"}).Path(mp3).Arg("-y");
  bool ok = job.Run(toMp3, mp3Out);
  if (ok) {
    CommandLine join = job.Ffmpeg();
    join.Arg("-i").Path(target).Arg("-i").Path(mp3);
    join.Args({"-vcodec", "copy", "-acodec", "copy"}).Path(out).Arg("-y");
    ok = job.Run(join, finalOut, true, false);
  }
  job.Remove(target);
  return ok;
}

bool JpgFramesToVideo(std::string_view folder, std::string_view frames, std::string_view out,
                      std::string_view sound, int rate, int width, int height, int rateClass,
                      CommandLog* log, CommandProgress* progress) {
  return FramesToVideo(folder, frames, out, sound, "jpg", rate, width, height, rateClass, log,
                       progress);
}

bool BmpFramesToVideo(std::string_view folder, std::string_view frames, std::string_view out,
                      std::string_view sound, int rate, int width, int height, int rateClass,
                      CommandLog* log, CommandProgress* progress) {
  return FramesToVideo(folder, frames, out, sound, "bmp", rate, width, height, rateClass, log,
                       progress);
}

}  // namespace hlxk
