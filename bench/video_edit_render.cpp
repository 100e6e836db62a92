// The video editor rendering its project (a 10 s clip, 640 x 360, cut into
// 290 frames at 29 a second, with its sound; one filled box and one text on
// every second) into the edited MP4, beside ffmpeg alone encoding the same
// frames and the same box (its drawbox filter) with the same sound and the
// same encoders, in the same run.  The ratio is what the editor adds: its
// decoding and drawing of every frame and its re-encoding of the sound
// track; the goal is 1.5.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "bench/bench_support.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "media/video_edit.h"
#include "platform/paths.h"

namespace {

using namespace hlxk;

// Replaces the last render's output; the box and text speak nothing.
class ReplacingHost : public TVideoEditRenderHost {
 public:
  bool SpeakToWav(const TV&, const AnsiString&) override { return false; }
  bool MayReplace(const AnsiString&) override { return true; }
};

struct Fixture {
  ReplacingHost host;
  QTemporaryDir dir;
  AnsiString program, clip, folder;
  bool ok = true;
  Fixture() {
    bench::EnsureApp();
    setenv("HLXK_HOME", dir.path().toUtf8().constData(), 1);
    program = platform::QPathToModel(dir.path());
    clip = platform::JoinPath(program, "clip.mp4");
    ok = testing_ffmpeg::MakeClip(program, clip,
                                  {"-f", "lavfi", "-i", "testsrc=size=640x360:rate=29", "-f", "lavfi", "-i",
                                   "sine=frequency=440:sample_rate=44100", "-t", "10", "-vcodec", "libx264",
                                   "-pix_fmt", "yuv420p", "-acodec", "aac"})
             .empty();
    folder = TVideoEdit::FolderFor(clip);
  }
};

void BM_RenderEditedVideo(benchmark::State& state) {
  Fixture f;
  TVideoEdit edit;
  if (!f.ok || !edit.OpenVideo(f.program, f.clip, f.folder)) {
    state.SkipWithError("ffmpeg made no clip (is it there?)");
    return;
  }
  edit.DisplayScale = 1.0;
  TV& box = edit.AddItem(16, 12, kVItemFilledRect, 24, 32);
  box.t_time = 10;
  TV& text = edit.AddItem(100, 100, kVItemText);
  text.t_time = 10;
  const AnsiString alone = platform::JoinPath(f.program, "alone.mp4");
  bench::TimeBeside(
      state,
      [&] {
        const auto out = edit.RenderVideo(f.program, 0, 0, &f.host);
        if (!out.ok) state.SkipWithError("the editor made no video");
      },
      [&] {
        CommandLine c;
        c.Args({"-framerate", "29", "-i"}).Path(platform::JoinPath(f.folder, "%05d.jpg"));
        c.Arg("-i").Path(edit.SoundFile);
        AddVideoEncoding(c, "drawbox=x=16:y=12:w=32:h=24:color=red:t=fill");
        AddSoundEncoding(c);
        AddContainerOptions(c, alone);
        c.Path(alone).Arg("-y");
        if (!RunFfmpegCommand(f.program, c)) state.SkipWithError("ffmpeg alone made no video");
      },
      1.5);
}
BENCHMARK(BM_RenderEditedVideo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
