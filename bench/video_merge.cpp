// The merge project joining eight clips that share a codec (H.264, 1280 x 720,
// 10 s each, with sound) into the folder's named video, beside ffmpeg
// joining the same list by stream copy alone
// (`ffmpeg -f concat -safe 0 -i <list> -c copy <out> -y`), in the same run.
// The ratio is what the merge adds to the copy it cannot avoid (its copies
// of the clips into the work folder, the list, the final rename); the goal
// is 1.5.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "bench/bench_support.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/text_helpers.h"
#include "media/video_merge.h"
#include "platform/paths.h"

namespace {

using namespace hlxk;

constexpr int kClips = 8;

struct Fixture {
  QTemporaryDir dir;
  AnsiString program, clips;
  TStringList files;
  bool ok = true;
  Fixture() {
    bench::EnsureApp();
    setenv("HLXK_HOME", dir.path().toUtf8().constData(), 1);
    program = platform::QPathToModel(dir.path());
    clips = platform::JoinPath(program, "clips");
    platform::ForceDirectories(clips);
    for (int i = 0; i < kClips && ok; ++i) {
      const AnsiString out = platform::JoinPath(clips, "c" + IntToText(i) + ".mp4");
      ok = testing_ffmpeg::MakeClip(program, out,
                                    {"-f", "lavfi", "-i", "testsrc=size=1280x720:rate=25", "-f", "lavfi", "-i",
                                     "sine=frequency=440:sample_rate=44100", "-t", "10", "-vcodec", "libx264",
                                     "-pix_fmt", "yuv420p", "-acodec", "aac"})
               .empty();
      files.Add(out);
    }
  }
};

void BM_MergeSharedCodec(benchmark::State& state) {
  Fixture f;
  if (!f.ok) {
    state.SkipWithError("ffmpeg made no clips (is it there?)");
    return;
  }
  const AnsiString list = platform::JoinPath(f.clips, "alone.txt");
  TStringList lines;
  for (const AnsiString& file : f.files) lines.Add(ConcatListLine(platform::ExtractFileName(file)));
  WriteConcatList(list, lines);
  const AnsiString alone = platform::JoinPath(f.program, "alone.mp4");
  bench::TimeBeside(
      state,
      [&] {
        TVideoMerge merge(f.program);
        for (const AnsiString& file : f.files) merge.Entries.Add(file + "\t00:00:10.00");
        auto out = merge.MergeAll();
        if (!out.ok) state.SkipWithError("the merge made no video");
        merge.PlaceResult(out, true);
      },
      [&] {
        if (!ConcatByList(f.clips, list, alone)) state.SkipWithError("ffmpeg alone made no video");
      },
      1.5);
}
BENCHMARK(BM_MergeSharedCodec)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
