// The sound of a video: replaced by a sound file fitted to the video's
// length, by the sound of another video, mixed with another sound, or
// replaced by another sound as it is.  The sound is AAC; the picture is
// copied when it is in the program's format and encoded into it otherwise.
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_internal.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using ffmpeg_detail::ExtensionNoDot;
using ffmpeg_detail::Job;
using ffmpeg_detail::WithoutExtension;

namespace {

// Deletes the listed temporaries when the work ends, however it ends.
struct Temporaries {
  const Job& job;
  TStringList files;
  explicit Temporaries(const Job& j) : job(j) {}
  ~Temporaries() {
    for (const auto& f : files) job.Remove(f);
  }
  const AnsiString& Add(const AnsiString& f) {
    files.Add(f);
    return f;
  }
};

// The video without its sound, as the first step of a sound change.
bool VideoWithoutSound(const Job& job, std::string_view video, const AnsiString& v) {
  auto vOut = job.Out(v, true, {video});
  CommandLine c = job.Ffmpeg();
  c.Arg("-i").Path(video).Args({"-vcodec", "copy", "-an"}).Path(v).Arg("-y");
  return job.Run(c, vOut);
}

}  // namespace

bool SetVideoSoundTrack(std::string_view folder, std::string_view out, std::string_view video,
                        std::string_view sound, CommandLog* log, CommandProgress* progress) {
  if (EqualsNoCase(ExtensionNoDot(sound), "mp4"))
    return SetVideoSoundFromVideo(folder, out, video, sound, log, progress);
  return SetVideoSoundFromFile(folder, out, video, sound, log, progress);
}

bool SetVideoSoundFromFile(std::string_view folder, std::string_view out, std::string_view video,
                           std::string_view sound, CommandLog* log, CommandProgress* progress) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);
  Temporaries temps(job);
  const AnsiString soundBase = WithoutExtension(sound);
  const AnsiString soundExt = platform::ExtractFileExt(sound);
  AnsiString current(sound);
  AnsiString finalTrack(sound);

  // The lengths are read from the probe's report, which needs the log.
  if (log) {
    const AnsiString videoTimes = MediaDurationClock(folder, video, log);
    const int a = ClockToSeconds(videoTimes);
    int b = ClockToSeconds(MediaDurationClock(folder, sound, log));
    // A sound that reads as 0 whole seconds (shorter than one second, or
    // unreadable) could never be repeated up to the video's length: it is
    // used as it is.
    if (b > 0 && b < a) {
      TStringList repeated;
      int sum = 0;
      while (sum < a) {
        repeated.Add(AnsiString(sound));
        sum += b;
      }
      const AnsiString joined = temps.Add(job.FreeName(soundBase, "_a", soundExt));
      if (!ConcatMediaFiles(folder, repeated, joined, log, progress)) return false;
      current = joined;
      b = sum;
    }
    if (a < b) {
      finalTrack = temps.Add(job.FreeName(soundBase, "_c", soundExt));
      if (!CutAudio(folder, current, finalTrack, "00:00:00", videoTimes, nullptr, progress))
        return false;
    } else {
      finalTrack = current;
    }
  }

  // The fitted track encoded into the video's file, the video stream copied
  // when it is in the program's format already.
  const TMediaStreams picture = ProbeMediaStreams(folder, video);
  auto finalOut = job.Out(out, true, {video, finalTrack});
  CommandLine join = job.Ffmpeg();
  join.Arg("-i").Path(video).Arg("-i").Path(finalTrack);
  join.Args({"-map", "0:v:0", "-map", "1:a:0"});
  AddVideoStreamFrom(join, picture);
  AddSoundEncoding(join);
  AddContainerOptions(join, out);
  join.Path(out).Arg("-y");
  return job.Run(join, finalOut, true, false);
}

bool SetVideoSoundFromVideo(std::string_view folder, std::string_view out, std::string_view video,
                            std::string_view source, CommandLog* log,
                            CommandProgress* progress) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  // Beside the source video, without taking a file of the user's that
  // happens to have the same name.
  const AnsiString base = WithoutExtension(source);
  const AnsiString mp3 = job.FreeName(base, "", ".mp3");
  const AnsiString wav = job.FreeName(base, "", ".wav");
  const bool extracted = ExtractAudio(folder, source, mp3, nullptr, progress);
  const bool converted = extracted && ToPcm8kMonoWav(folder, mp3, wav, "1", nullptr, progress);
  job.Remove(mp3);
  if (!converted) {
    // Say why in the caller's log, since the steps above ran without it.
    if (log) {
      using namespace hlxk::literals;
      log->Clear();
      log->AddLine("无法取出视频的声音："_gbk + AnsiString(source));
    }
    return false;
  }
  return SetVideoSoundFromFile(folder, out, video, wav, log, progress);
}

bool MixSoundIntoVideo(std::string_view folder, std::string_view video, std::string_view sound,
                       std::string_view out, CommandLog* log, CommandProgress* progress) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);
  Temporaries temps(job);
  const AnsiString soundBase = WithoutExtension(sound);
  const AnsiString v =
      temps.Add(job.FreeName(WithoutExtension(video), "_tmp", platform::ExtractFileExt(video)));
  if (!VideoWithoutSound(job, video, v)) return false;

  // The video's own sound.
  const AnsiString a = temps.Add(job.FreeName(soundBase, "_tmp", ".m4a"));
  auto aOut = job.Out(a, true, {video});
  CommandLine own = job.Ffmpeg();
  own.Arg("-i").Path(video).Args({"-f", "mp4", "-vn", "-y"}).Path(a);
  if (!job.Run(own, aOut)) return false;

  const AnsiString m = temps.Add(job.FreeName(soundBase, "_mix", ".m4a"));
  auto mOut = job.Out(m, true, {a, sound});
  CommandLine mix = job.Ffmpeg();
  mix.Arg("-i").Path(a).Arg("-i").Path(sound);
  mix.Args({"-filter_complex", "amix=inputs=2:duration=0:dropout_transition=2"}).Path(m).Arg("-y");
  if (!job.Run(mix, mOut)) return false;

  const TMediaStreams picture = ProbeMediaStreams(folder, video);
  auto finalOut = job.Out(out, true, {v, m});
  CommandLine join = job.Ffmpeg();
  join.Arg("-i").Path(v).Arg("-i").Path(m);
  AddVideoStreamFrom(join, picture);
  join.Args({"-c:a", "copy"});
  AddContainerOptions(join, out);
  join.Path(out).Arg("-y");
  return job.Run(join, finalOut);
}

bool ReplaceVideoSoundMp3(std::string_view folder, std::string_view video, std::string_view sound,
                          std::string_view out, CommandLog* log, CommandProgress* progress) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);
  // One run: the video's picture (copied when it is in the program's
  // format) and the sound encoded in its place at 24000 Hz.
  const TMediaStreams picture = ProbeMediaStreams(folder, video);
  auto finalOut = job.Out(out, true, {video, sound});
  CommandLine join = job.Ffmpeg();
  join.Arg("-i").Path(video).Arg("-i").Path(sound);
  join.Args({"-map", "0:v:0", "-map", "1:a:0"});
  AddVideoStreamFrom(join, picture);
  AddSoundEncoding(join);
  join.Args({"-ar", "24000"});
  AddContainerOptions(join, out);
  join.Path(out);
  return job.Run(join, finalOut, true, false);
}

}  // namespace hlxk
