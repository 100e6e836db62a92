// Recorded pages, the frame cache index, recent actors, the state dump and
// a document as the background of a run.  (The index a block program's run
// marks is tried in tests/blocklang/graph_frame_cache_test.cpp.)
#include <gtest/gtest.h>

#include "document/document_file.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class RecordingAids : public fakes::SpeechRunFixture {};

// A pages recording of 300 frames keeps 250 pages; the saved document ends
// with "HLEnd" and the list is empty afterwards.
TEST_F(RecordingAids, PagesRecordingKeepsTwoHundredFiftyPages) {
  run_.RecordPagesMode = true;
  StartRecording();
  xk_->RunSegment(300);
  run_.RecordPagesMode = false;
  EXPECT_EQ(xk_->RecordedPages.Count(), kMaxRecordedPages);
  EXPECT_EQ(ui_.messages.size(), 1u);  // the cap is said once
  const AnsiString path = RunFolder() + "\\_tmp.tmp";
  ASSERT_TRUE(xk_->SaveRecordedPages("HL", "Pages=250", path));
  const TStringList lines(FileToText(path));
  EXPECT_EQ(lines[0], "HL");
  EXPECT_EQ(lines[1], "Pages=250");
  EXPECT_EQ(lines[lines.Count() - 1], "HLEnd");
  int pages = 0;
  for (const AnsiString& line : lines) pages += line == "PEnd";
  EXPECT_EQ(pages, kMaxRecordedPages);
  EXPECT_TRUE(xk_->RecordedPages.Empty());
  EXPECT_FALSE(xk_->SaveRecordedPages("HL", "", path));
}

// The index belongs to the statements of the run that made it: for the
// next run's statements the marks are kept up to the first mark, in run
// order, of a statement from the first one that differs (the frames before
// it were made by the same statements); a loop's later marks of earlier
// statements go too.  The same statements keep every mark.
TEST_F(RecordingAids, TheFrameCacheKeepsOnlyTheFramesOfTheSameStatements) {
  const auto lines = [](std::initializer_list<const char*> l) {
    TStringList out;
    for (const char* s : l) out.Add(s);
    return out;
  };
  const TStringList made = lines({"a", "b", "c", "d"});
  // Run order of the marks: 0, 1, 3 (a jump), 2 (back), then the end mark.
  const AnsiString index = "0=0\r\n1=5\r\n3=9\r\n2=14\r\n4=20\r\n";
  const struct {
    const char* name;
    TStringList next;
    const char* kept;
    int cachedFrames;
  } cases[] = {
      {"the same statements", made, "0=0\r\n1=5\r\n3=9\r\n2=14\r\n4=20\r\n", 20},
      {"the last one changed", lines({"a", "b", "c", "D"}), "0=0\r\n1=5\r\n3=9\r\n", 9},
      {"the third one changed, jumped over first", lines({"a", "b", "C", "d"}),
       "0=0\r\n1=5\r\n3=9\r\n", 9},
      {"one added at the end", lines({"a", "b", "c", "d", "e"}), index.c_str(), 20},
      {"the last one removed", lines({"a", "b", "c"}), "0=0\r\n1=5\r\n3=9\r\n", 9},
      {"the first one changed", lines({"x", "b", "c", "d"}), "0=0\r\n", 0},
      {"another program", lines({"q"}), "0=0\r\n", 0},
  };
  for (const auto& c : cases) {
    xk_->FrameCacheStatements = made;
    xk_->FrameCacheIndex.SetText(index);
    xk_->MatchFrameCache(c.next);
    EXPECT_EQ(xk_->FrameCacheIndex.Text(), c.kept) << c.name;
    EXPECT_EQ(xk_->CachedFrameCount(), c.cachedFrames) << c.name;
    EXPECT_EQ(xk_->FrameCacheStatements.Text(), c.next.Text()) << c.name;
  }
}

// Recent actors: at most 30, the oldest goes; an actor without its
// material file leaves the list and does not come back.
TEST_F(RecordingAids, RecentActorsKeepThirtyWithMaterialFiles) {
  UserResourceFolder = platform::ProgramFolderModelPath() + "\\res";
  ASSERT_TRUE(platform::ForceDirectories(UserResourceFolder));
  for (int i = 1; i <= 31; ++i) {
    const AnsiString name = "a" + IntToText(i);
    ASSERT_TRUE(platform::WriteWholeFile(UserResourceFolder + "\\" + name + ".sc", "x"));
    xk_->NoteActor(name);
  }
  EXPECT_EQ(xk_->RecentActors.Count(), 30);
  EXPECT_EQ(xk_->RecentActors[0], "a2");
  EXPECT_EQ(xk_->ActorList.Count(), 31);
  xk_->NoteActor("A5");  // case ignored: moved to the end
  EXPECT_EQ(xk_->RecentActors[29], "A5");
  xk_->NoteActor("nofile");
  xk_->RecentActors.Add("nofile");
  xk_->NoteActor("nofile");
  EXPECT_EQ(xk_->RecentActors.Count(), 30);
  EXPECT_EQ(xk_->RecentActors[29], "A5");
  xk_->SaveRecentActors();
  xk_->RecentActors.Clear();
  xk_->LoadRecentActors();
  EXPECT_EQ(xk_->RecentActors.Count(), 30);
}

TEST_F(RecordingAids, StateDumpListsLayersAndElements) {
  TG& cat = AddSquare("猫"_gbk, 10, 20, 10);
  cat.mode_style = "左右移动"_gbk;
  cat.mode_continue = "连续"_gbk;
  cat.G_Value = 7;
  TG& other = AddSquare("", 0, 0, 4);
  other.G_Hide = true;
  other.act_name = "旋转"_gbk;
  xk_->xk_select("猫"_gbk);
  EXPECT_EQ(xk_->DumpRuntimeState(),
            "图层:0\r\n  猫[选中](15,25)身份号:7 运动模式:左右移动(连续)\r\n"
            "  未命名[隐藏](2,2) 素材动作:旋转\r\n"_gbk);
}

// A document as the background: its first page is painted into the
// background picture; the document open in the main window stays as it is.
TEST_F(RecordingAids, DocumentBackgroundGoesIntoTheRunNotTheOpenDocument) {
  TDocument made;
  made.AppendPage(true);
  made.Page(0)->BackColor = 0x00FF00;
  const AnsiString file = RunFolder() + "\\scene.hl";
  ASSERT_TRUE(platform::WriteWholeFile(file, made.DocumentFileBytes(made.WriteAllPages())));

  TDocument open;
  open.AppendPage(true);
  open.Page(0)->BackColor = 0x0000FF;
  const AnsiString before = open.WriteAllPages();

  ASSERT_TRUE(xk_->LoadDocumentAsBackground(file));
  ASSERT_NE(xk_->BkPicture, nullptr);
  EXPECT_EQ(xk_->BkPicture->Canvas->Pixels(5, 5), 0x00FF00);
  EXPECT_EQ(open.WriteAllPages(), before);
  EXPECT_EQ(open.PageCount, 1);
  EXPECT_FALSE(xk_->LoadDocumentAsBackground(RunFolder() + "\\none.hl"));
}

}  // namespace
}  // namespace hlxk
