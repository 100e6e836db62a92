// Opening a 600-frame screen recording in the recorded-frame editor as the
// window does it: the project read (frame list, markers, transparency), the
// first frame loaded and the thumbnails of the strip's first view (16),
// beside the same opening with every thumbnail made at once, as a strip
// that is not lazy would.  The frames are 320 x 180 bitmaps in a temporary
// folder (about 100 MB, removed afterwards).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench_support.h"
#include "media/frame_edit.h"
#include "media/ui/thumbnail_list.h"
#include "platform/paths.h"
#include "support/fake_work_folders.h"

namespace {

using namespace hlxk;

constexpr int kFrames = 600;
constexpr int kVisibleThumbnails = 16;

struct Recording {
  QTemporaryDir dir;
  AnsiString folder;
  std::unique_ptr<fakes::FakeWorkFolders> folders;
  Recording() {
    bench::EnsureApp();
    const AnsiString root = platform::QPathToModel(dir.path());
    folders = std::make_unique<fakes::FakeWorkFolders>(root);
    folder = root + "\\screenshot";
    platform::ForceDirectories(folder);
    TBitmap frame(320, 180);
    for (int i = 0; i < kFrames; ++i) {
      frame.Canvas->Brush->Color = platform::RGB(i % 256, (i * 7) % 256, 90);
      frame.Canvas->FillRect({0, 0, 320, 180});
      frame.SaveToFile(folder + "\\scr_" + std::to_string(i) + ".bmp");
    }
    TFrameProject project(*folders);
    project.SetRecording(folder, kFrames, 1);
  }
};

Recording& TheRecording() {
  static Recording recording;
  return recording;
}

// Opens the project and makes `thumbnails` thumbnails; the count made.
int Open(int thumbnails) {
  Recording& r = TheRecording();
  TFrameProject project(*r.folders);
  const int count = project.OpenSource(r.folder, {});
  TBitmap picture;
  project.LoadFrame(0, picture);
  int made = 0;
  for (int i = 0; i < std::min(count, thumbnails); ++i) {
    TBitmap frame;
    if (project.LoadFrame(i, frame)) made += !TThumbnailList::Thumbnail(frame, 64).isNull();
  }
  return made;
}

void BM_OpenRecordingLazily(benchmark::State& state) {
  TheRecording();
  bench::TimeBeside(
      state, [] { benchmark::DoNotOptimize(Open(kVisibleThumbnails)); },
      [] { benchmark::DoNotOptimize(Open(kFrames)); }, 0.15);
}
BENCHMARK(BM_OpenRecordingLazily)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
