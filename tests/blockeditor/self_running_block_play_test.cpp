// A self-running package of block programs plays without the main window:
// its programs run one after another through the block editor's services,
// their frames shown by the player's host at the package's paper size.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "blockeditor/folder_pack_services.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/block_pack_services.h"
#include "textlang/runnable_player.h"
#include "textlang/text_editor_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The player window's stand-in: a small paper that counts its frames.
class PlayerHost : public TTextEditorHost {
 public:
  // 320 by 240 is compared with the size of the frames shown, which proves that the host's paper
  // size reached the run.
  int PaperWidth() override { return 320; }
  int PaperHeight() override { return 240; }
  void ShowFrame(const platform::TBitmap& frame) override {
    // The user stops the play at that frame.
    if (++frames == stopAtFrame) BlockPackServices().RunContext().StopRequested = true;
    width = frame.Width();
    height = frame.Height();
  }
  int frames = 0;
  // The frame counter starts at 0 and goes up, so -1 is never met and the play is not stopped.
  int stopAtFrame = -1;
  int width = 0;
  int height = 0;
};

// Gives each test its own temporary folder as the package, plus helpers that write program files
// there and play them. The inherited host receives the frames.
class SelfRunningBlockPlay : public testing_support::TextEditorFixture<PlayerHost> {
 protected:
  AnsiString Folder() const { return platform::QPathToModel(dir_.path()); }
  AnsiString M(const QString& name) const { return platform::QPathToModel(QDir(dir_.path()).filePath(name)); }
  void Write(const QString& name, const AnsiString& text) {
    // A failed ASSERT leaves this helper, not the calling test.
    ASSERT_TRUE(platform::WriteWholeFile(M(name), text));
  }
  TRunnableSettings Blocks() const {
    TRunnableSettings settings;
    settings.Language = "g";
    return settings;
  }
  QTemporaryDir dir_;
};

TEST_F(SelfRunningBlockPlay, ItsProgramsPlayInListOrderOnThePackagesPaper) {
  TBlockFolderPackServices services(nullptr);
  // PlayPackageFolder finds the services through this global pointer. The object is a local, so
  // the pointer is set back to null once the play is over.
  SetBlockPackServices(&services);
  Write("list.lst", "show.g\r\nwait.g\r\n");
  Write("show.g", "画布显示=\r\n延时=秒:0.3\r\n"_gbk);
  Write("wait.g", "延时=秒:0.2\r\n"_gbk);
  Write("other.g", "延时=秒:100\r\n"_gbk);

  const TPackagePlay play = PlayPackageFolder(Folder(), Blocks());
  SetBlockPackServices(nullptr);
  EXPECT_EQ(play.error, "");
  EXPECT_EQ(play.played, 2) << "list.lst names the programs; the third file is not played";
  // The delays of 0.3 and 0.2 seconds make half a second, for which at least five frames are
  // expected.
  EXPECT_GE(host.frames, 5) << "the frames of both programs' delays were shown";
  EXPECT_EQ(host.width, 320);
  EXPECT_EQ(host.height, 240);
}

TEST_F(SelfRunningBlockPlay, AStopWhileTheSecondProgramPlaysEndsTheSequence) {
  TBlockFolderPackServices services(nullptr);
  SetBlockPackServices(&services);
  const AnsiString program = "画布显示=\r\n"_gbk;
  QDir(dir_.path()).mkpath("one");
  Write("one/a.g", program);
  // The program is first played alone to measure how many frames it takes, so the stop below needs
  // no fixed frame number.
  ASSERT_EQ(PlayPackageFolder(M("one"), Blocks()).played, 1);
  const int perProgram = host.frames;
  ASSERT_GT(perProgram, 0);

  Write("list.lst", "a.g\r\nb.g\r\nc.g\r\n");
  for (const char* name : {"a.g", "b.g", "c.g"}) Write(name, program);
  // The host has already counted the first play, and stopAtFrame is compared with the running
  // count.
  host.frames = 0;
  host.stopAtFrame = perProgram + 1;  // the first frame of the second
  const TPackagePlay play = PlayPackageFolder(Folder(), Blocks());
  SetBlockPackServices(nullptr);
  // The program that was interrupted does not count as played.
  EXPECT_EQ(play.played, 1);
  EXPECT_EQ(play.error, "") << "a stop is no failure";
  EXPECT_LE(host.frames, 2 * perProgram) << "the third program never started";
}

TEST_F(SelfRunningBlockPlay, AProgramAliveForItsEventsPlaysUntilTheWindowCloses) {
  TBlockFolderPackServices services(nullptr);
  SetBlockPackServices(&services);
  Write("alive.g", "画布显示=\r\n鼠标单击=\r\n延时=秒:1\r\nendblock\r\n"_gbk);
  int asked = 0;
  // The callback answers true on its third call. A count of exactly 3 shows that the run went on
  // after two refusals and did not ask again after the stop.
  const TPackagePlay play = PlayPackageFolder(Folder(), Blocks(), [&] { return ++asked >= 3; });
  SetBlockPackServices(nullptr);
  EXPECT_EQ(play.played, 1);
  EXPECT_EQ(asked, 3) << "the run stayed alive until the stop was asked for";
}

TEST_F(SelfRunningBlockPlay, WithoutTheBlockServicesOrProgramsThePlayStopsWithAReason) {
  Write("draw.g", "画布显示=\r\n"_gbk);
  // No services are registered yet, so the program is found but cannot be run, and the error names
  // its file.
  const TPackagePlay unserved = PlayPackageFolder(Folder(), Blocks());
  EXPECT_EQ(unserved.played, 0);
  EXPECT_EQ(unserved.error, "程序没有运行：draw.g"_gbk);

  TBlockFolderPackServices services(nullptr);
  SetBlockPackServices(&services);
  QDir(dir_.path()).mkpath("empty");
  // Here the services are present and the folder holds no program, which gives a different reason.
  // Both cases report 0 programs played.
  const TPackagePlay empty = PlayPackageFolder(M("empty"), Blocks());
  SetBlockPackServices(nullptr);
  EXPECT_EQ(empty.played, 0);
  EXPECT_EQ(empty.error, "自运行文件里没有程序"_gbk);
}

}  // namespace
}  // namespace hlxk
