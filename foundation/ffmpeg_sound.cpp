// Sound conversions: taking the sound out of a video, cutting, volume,
// resampling, mixing and delaying by silence.
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_internal.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using ffmpeg_detail::Job;
using ffmpeg_detail::OneCommand;

namespace {
// The mix lasts as long as the longer input; when the shorter one ends, the volume of the other is
// readjusted over 2 seconds.
constexpr std::string_view kMixKeepLonger = "amix=inputs=2:duration=0:dropout_transition=2";
}  // namespace

bool ExtractAudio(std::string_view folder, std::string_view in, std::string_view out,
                  CommandLog* log, CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    // The container is forced to mp4 whatever the extension of out. No sound codec is named, so
    // ffmpeg encodes with that container's default.
    c.Arg("-i").Path(in).Args({"-f", "mp4", "-vn", "-y"}).Path(out);
  });
}

bool CutAudio(std::string_view folder, std::string_view in, std::string_view out,
              std::string_view start, std::string_view duration, CommandLog* log,
              CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    // The sound is copied, not encoded, so the cut falls on packet borders and the container of
    // out must accept the codec of in. The second time is a length, not an end: start 00:00:10
    // with duration 00:00:05 takes seconds 10 to 15.
    c.Arg("-i").Path(in).Args({"-vn", "-acodec", "copy", "-ss"}).Arg(start);
    c.Arg("-t").Arg(duration).Path(out).Arg("-y");
  });
}

bool ChangeSoundVolume(std::string_view folder, std::string_view in, std::string_view out,
                       std::string_view factor, CommandLog* log, CommandProgress* progress) {
  EnsureBaseWav(folder);
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    // The factor goes into the filter as text: "0.5" halves the amplitude, "2" doubles it. A
    // filter needs decoded sound, so stream copy is not possible here.
    c.Arg("-i").Path(in).Arg("-filter:a").Arg("volume=" + AnsiString(factor)).Path(out).Arg("-y");
  });
}

bool ToMono22kAudio(std::string_view folder, std::string_view in, std::string_view out,
                    CommandLog* log, CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    // The same rate and channel count as the silent basewav.wav.
    c.Arg("-i").Path(in).Args({"-ar", "22050", "-ac", "1"}).Path(out).Arg("-y");
  });
}

bool ToPcm8kMonoWav(std::string_view folder, std::string_view in, std::string_view out,
                    std::string_view factor, CommandLog* log, CommandProgress* progress) {
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    // One unsigned byte per sample at 8000 samples a second makes 8000 bytes of sound per second.
    // No -y is given, so out must not exist when ffmpeg starts.
    c.Arg("-i").Path(in).Args({"-ar", "8000", "-ac", "1", "-acodec", "pcm_u8", "-filter:a"});
    c.Arg("volume=" + AnsiString(factor)).Path(out);
  });
}

bool MixTwoSounds(std::string_view folder, std::string_view a, std::string_view b,
                  std::string_view out, CommandLog* log, CommandProgress* progress) {
  EnsureBaseWav(folder);
  return OneCommand(folder, log, progress, out, true, {a, b}, [&](CommandLine& c) {
    c.Arg("-i").Path(a).Arg("-i").Path(b).Arg("-filter_complex").Arg(kMixKeepLonger);
    c.Path(out).Arg("-y");
  });
}

bool MixWithSilence(std::string_view folder, std::string_view in, std::string_view out,
                    CommandLog* log, CommandProgress* progress) {
  // Must come first, as it puts basewav.m4a, the second input below, into the folder. A sound
  // shorter than that track is lengthened to it; a longer one keeps its length.
  EnsureBaseWav(folder);
  const AnsiString silence = platform::JoinPath(folder, "basewav.m4a");
  return OneCommand(folder, log, progress, out, true, {in}, [&](CommandLine& c) {
    c.Arg("-i").Path(in).Arg("-i").Path(silence).Arg("-filter_complex").Arg(kMixKeepLonger);
    c.Path(out).Arg("-y");
  });
}

// Works in three runs: the sound mixed over silence, the silence blocks joined in front of it, and
// the joined track mixed into out. The delay is `blocks` times the length of basewav.m4a. Each run
// needs the file of the one before, so the first failure ends the work; the intermediate files
// stay in the folder.
bool DelaySoundBySilence(std::string_view folder, std::string_view in, std::string_view out,
                         int blocks, CommandLog* log, CommandProgress* progress) {
  Job job(folder, log, progress);
  if (job.Refused()) return false;
  EnsureFfmpeg(folder);
  EnsureBaseWav(folder);
  const AnsiString silence = job.InFolder("basewav.m4a");
  const AnsiString mixed = job.InFolder("tmp_mix.m4a");
  const AnsiString list = job.InFolder("input.txt");
  const AnsiString merged = job.InFolder("tmp_merge.m4a");

  // The sound over one silence block, so that it starts as an AAC track of
  // the silence's kind and can be joined to the blocks by stream copy.
  auto mixOut = job.Out(mixed, true, {in});
  CommandLine mix = job.Ffmpeg();
  mix.Arg("-i").Path(in).Arg("-i").Path(silence);
  mix.Args({"-filter_complex", "amix=inputs=2:duration=0:dropout_transition=0"});
  mix.Path(mixed).Arg("-y");
  if (!job.Run(mix, mixOut)) return false;

  // With blocks = 3 the list has four lines; with 0 or less it names only the mixed sound, which
  // gives no delay. ffmpeg looks up plain names beside the list file and accepts them without
  // "-safe 0", so the list must lie in the same folder as the tracks.
  TStringList lines;
  for (int i = 0; i < blocks; ++i) lines.Add("file 'basewav.m4a'");
  lines.Add("file 'tmp_mix.m4a'");
  if (!job.WriteListFile(list, lines)) return false;

  auto mergeOut = job.Out(merged, true);
  CommandLine merge = job.Ffmpeg();
  merge.Args({"-f", "concat", "-i"}).Path(list).Args({"-acodec", "copy"}).Path(merged).Arg("-y");
  if (!job.Run(merge, mergeOut)) return false;

  // Both files are named as inputs so that an out that is the same file as one of them is not
  // deleted before it is read.
  auto finalOut = job.Out(out, true, {in, merged});
  CommandLine last = job.Ffmpeg();
  last.Arg("-i").Path(merged).Arg("-i").Path(silence).Arg("-filter_complex").Arg(kMixKeepLonger);
  last.Path(out).Arg("-y");
  return job.Run(last, finalOut);
}

}  // namespace hlxk
