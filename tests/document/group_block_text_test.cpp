/*
 * Checks the text form of a group, where WriteText puts the U blocks of the shapes first and the
 * group's own keys after them, between G and GEnd, and LoadText reads it back. Many tests go round
 * that loop: set fields, write, load into a second group, then compare fields or the text written
 * again. The order inside the block matters, because most group keys count only once a shape has
 * been read. The video tests lay ready-made frames into the work cache, so that loading a block
 * can open the video. GroupCounter and the HLXK_HOME variable are process-wide and are put back
 * after use.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>

#include "document/group.h"
#include "foundation/caches.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

// Every line ends in CR LF, the last one too, so results can be joined to other blocks without a
// separator.
AnsiString Lines(std::initializer_list<std::string_view> lines) {
  AnsiString out;
  for (auto l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

// The U block of a default shape (kind 0) placed at (x, 0).
AnsiString DefaultShapeBlock(int x = 0) {
  // Only Left varies. The rest is what an untouched shape writes, so a changed default or key
  // order in the shape breaks the exact comparisons that use this block.
  return Lines({"U=1", "Left=" + IntToText(x), "Top=0", "Width=80", "Height=80", "BrushClear=0",
                "border_width=1", "Shape=0", "PenWidth=1", "PenColor=0", "BrushColor=0",
                "FontSize=50", "FontShadeW=3", "dot_xi=1", "Po=0,40;15,80;65,80;80,40;40,0;",
                "UEnd"});
}

class GroupBlockText : public fakes::SwitchesReset {};

// long_live and cartoon are written even when off, while the other group keys appear only once
// they are set; an unnamed group has no GName line.
TEST_F(GroupBlockText, DefaultGroupText) {
  TG g;
  g.AddUnit();
  EXPECT_EQ(g.WriteText(true, ""),
            "G\r\n" + DefaultShapeBlock() + Lines({"long_live=0", "cartoon=0", "GEnd"}));
}

// The result is an entirely empty string, without even a G and GEnd pair, when the group is
// deleted or has no live shape. WriteKeys looks at the group's Deleted flag as well.
TEST_F(GroupBlockText, EmptyDeletedAndShapelessGroupsWriteNothing) {
  TG empty;
  EXPECT_EQ(empty.WriteText(true, ""), "");
  TG only_deleted;
  only_deleted.AddUnit();
  only_deleted.Unit(0)->deleted = true;
  EXPECT_EQ(only_deleted.WriteText(true, ""), "");
  TG deleted;
  deleted.AddUnit();
  deleted.Deleted = true;
  EXPECT_EQ(deleted.WriteText(true, ""), "");
  EXPECT_EQ(deleted.WriteKeys(false, true, ""), "");
}

// Every group key set: the keys come in the writer's order, each once, the
// graph rectangle twice when the group has a picture and a frame sequence.
TEST_F(GroupBlockText, EveryKeyInItsPlace) {
  TG g;
  g.AddUnit();
  g.GName = "猫$2"_gbk;
  g.long_live = true;
  g.SC_File = "cat.sc";
  g.cartoon = true;
  g.G_Hide = true;
  g.size_mouth_open = 1;
  g.size_mouth_width = 2;
  g.size_eye_open = 3;
  g.size_brow = 4;
  g.size_nose_height = 5;
  g.size_nose_width = 6;
  g.size_tooth = 7;
  g.size_smile = 8;
  g.size_pain = 9;
  g.size_eyelash = 10;
  g.size_eyecenter = 11;
  g.size_eyetears = 12;
  g.size_eyedltx = 13;
  g.size_eyedltxb = 14;
  g.size_jaw_width = 15;
  g.size_jaw_height = -16;
  g.G_Angle_BF = -1;
  g.G_Ang = 12.5;
  g.id = "e7";
  g.shape_mode = "圈选"_gbk;
  g.graph_file = "no_such.png";
  g.gsc_file = "no_such.gsc";
  g.graph_rect = {1, 2, 3.5, 4};
  g.MP4_file = "no_such.mp4";
  g.MP4_rect = {0, 0, 320, 240};
  g.MP4_play_bg = 2;
  g.MP4_play_Time = -1;
  g.run_run_idx = 4;
  g.Order = 3;
  g.Style = 1;
  g.mode_style = "a";
  g.mode_ori = "b";
  g.mode_speed = "c";
  g.mode_continue = "d";
  g.G_Value = 9;
  g.act_name = "下雨"_gbk;
  g.trk_dx = 5;
  g.mode_idx = 6;
  g.mode_old_ang = 1;
  // Only the second point is set, yet both are written, the first as 0,0, so the positions in the
  // list stay fixed.
  g.Locate_Po[1] = {10, 20};
  // Numbers come without padding, as in 12.5, 3.5 and 4. A group with a video also writes
  // bl_MP4_box=0 and an empty MP4_play_mode, although both still have their default values.
  const AnsiString keys =
      Lines({"GName=" + "猫$2"_gbk, "long_live=1", "SC_File=cat.sc", "cartoon=1", "G_Hide=1",
             "size_mouth_open=1", "size_mouth_width=2", "size_eye_open=3", "size_brow=4",
             "size_nose_height=5", "size_nose_width=6", "size_tooth=7", "size_smile=8",
             "size_pain=9", "size_eyelash=10", "size_eyecenter=11", "size_eyetears=12",
             "size_eyedltx=13", "size_eyedltxb=14", "size_jaw_width=15", "size_jaw_height=-16",
             "G_Angle_BF=-1", "G_Ang=12.5", "id=e7", "shape_mode=" + "圈选"_gbk,
             "graph_file=no_such.png", "graph_rect_left=1", "graph_rect_top=2",
             "graph_rect_right=3.5", "graph_rect_bottom=4", "gsc_file=no_such.gsc",
             "graph_rect_left=1", "graph_rect_top=2", "graph_rect_right=3.5",
             "graph_rect_bottom=4", "MP4_file=no_such.mp4", "MP4_rect_left=0", "MP4_rect_top=0",
             "MP4_rect_right=320", "MP4_rect_bottom=240", "bl_MP4_box=0", "MP4_play_mode=",
             "MP4_play_bg=2", "MP4_play_Time=-1", "MP4_file_load=1", "run_run_idx=4", "Order=3",
             "Style=1", "mode_style=a", "mode_ori=b", "mode_speed=c", "mode_continue=d",
             "G_Value=9", "act_name=" + "下雨"_gbk, "trk_dx=5", "mode_idx=6", "mode_old_ang=1",
             "Locate_Po=0,0;10,20"});
  EXPECT_EQ(g.WriteText(true, ""), "G\r\n" + DefaultShapeBlock() + keys + "GEnd\r\n");
  // The material forms leave SC_File out when not asked.
  const AnsiString without = g.WriteKeys(false, false, "");
  EXPECT_EQ(without.find("SC_File"), AnsiString::npos);

  // Read back into a new group, every key comes back.
  TG back;
  // None of the named picture and video files has to exist: the names are kept on reading, so the
  // second writing gives the same text.
  back.LoadText(g.WriteText(true, ""), 0, 0, false, true);
  EXPECT_EQ(back.WriteText(true, ""), g.WriteText(true, ""));
  EXPECT_EQ(back.trk_dx, 5);
  EXPECT_EQ(back.mode_idx, 6);
  EXPECT_EQ(back.mode_old_ang, 1);
  EXPECT_FALSE(back.bl_MP4_box);
}

TEST_F(GroupBlockText, BoxedStateOfAVideoRoundTrips) {
  for (bool boxed : {false, true}) {
    TG g;
    g.AddUnit();
    g.MP4_file = "v.mp4";
    g.bl_MP4_box = boxed;
    const AnsiString text = g.WriteText(false, "");
    // The line breaks on both sides make the search match the whole line, and the state is written
    // as 0 too, not left out.
    EXPECT_NE(text.find(boxed ? "\r\nbl_MP4_box=1\r\n" : "\r\nbl_MP4_box=0\r\n"),
              AnsiString::npos);
    TG back;
    // The reader starts with the opposite state, so the test passes only if the key was really
    // read.
    back.bl_MP4_box = !boxed;
    back.LoadText(text, 0, 0, false, true);
    EXPECT_EQ(back.bl_MP4_box, boxed);
  }
}

// G_select needs both a nonzero value and a write context with tutorial_edit set. Without that
// context the selection is left out, and a group loaded from the text starts unselected.
TEST_F(GroupBlockText, SelectionStateIsWrittenOnlyWhileKeepingEditState) {
  TG g;
  g.AddUnit();
  g.G_select = 3;
  EXPECT_EQ(g.WriteText(false, "").find("G_select"), AnsiString::npos);
  TG back;
  back.LoadText(g.WriteText(false, ""), 0, 0, false, true);
  EXPECT_EQ(back.G_select, 0);
  TBlockWriteContext tutorial_edit;
  tutorial_edit.tutorial_edit = true;
  EXPECT_NE(g.WriteText(false, "", tutorial_edit).find("\r\nG_select=3\r\n"), AnsiString::npos);
  g.G_select = 0;
  EXPECT_EQ(g.WriteText(false, "", tutorial_edit).find("G_select"), AnsiString::npos);
}

// Keys between U and UEnd go to the shape and those after UEnd to the group, so Shape=2 ends up in
// the unit while gname=x names the group.
TEST_F(GroupBlockText, KeysCompareWithoutAsciiCase) {
  TG g;
  g.LoadText(Lines({"G", "U=1", "Shape=2", "UEnd", "gname=x", "GRAPH_RECT_Right=7",
                    "MP4_play_time=3", "g_angle_bf=1", "Mode_Idx=4", "GEnd"}),
             0, 0, false, true);
  EXPECT_EQ(g.GName, "x");
  EXPECT_EQ(g.graph_rect.right, 7);
  EXPECT_EQ(g.MP4_play_Time, 3);
  EXPECT_EQ(g.G_Angle_BF, 1);
  EXPECT_EQ(g.mode_idx, 4);
  EXPECT_EQ(g.Unit(0)->Shape, 2);
}

TEST_F(GroupBlockText, TiltStepFromEitherKey) {
  struct Case {
    const char* line;
    double step;
  };
  for (const Case& c : {Case{"G_Angle_BF=1", 1}, Case{"G_Angle=-1", -1}, Case{"G_Angle=x", 0}}) {
    TG g;
    // The starting 5 shows that an unreadable number is stored as 0 and does not leave the earlier
    // step in place. Both keys write to the same field.
    g.G_Angle_BF = 5;
    g.LoadText(Lines({"G", "U=1", "UEnd", c.line, "GEnd"}), 0, 0, false, true);
    EXPECT_EQ(g.G_Angle_BF, c.step) << c.line;
  }
}

// The two numbers are added to every shape's position, so Left becomes 10, 110 and 210 and Top
// becomes 5. When selection is asked for, a text with several shapes selects the group as a whole
// and leaves the shapes unselected.
TEST_F(GroupBlockText, ReadingWithSelectionAndOffset) {
  const AnsiString three = Lines({"G"}) + DefaultShapeBlock(0) + DefaultShapeBlock(100) +
                           DefaultShapeBlock(200) + Lines({"GName=a", "GEnd"});
  TG g;
  g.LoadText(three, 10, 5, true, true);
  ASSERT_EQ(g.UnitCount, 3);
  EXPECT_EQ(g.G_select, 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(g.Unit(i)->select, 0) << i;
    EXPECT_EQ(g.Unit(i)->Left, i * 100 + 10) << i;
    EXPECT_EQ(g.Unit(i)->Top, 5) << i;
  }

  // With a single shape it is the other way round: the shape is selected and G_select stays 0.
  TG one;
  one.G_select = 0;
  one.LoadText("G\r\n" + DefaultShapeBlock() + "GEnd\r\n", 0, 0, true, true);
  EXPECT_EQ(one.Unit(0)->select, 1);
  EXPECT_EQ(one.G_select, 0);
}

TEST_F(GroupBlockText, KeysBeforeTheFirstShapeAreLost) {
  TG g;
  g.LoadText(Lines({"G", "GName=early", "U=1", "UEnd", "id=late", "GEnd"}), 0, 0, false, true);
  EXPECT_EQ(g.GName, "");
  EXPECT_EQ(g.id, "late");
  TG none;
  // ReadKeyIfAny drops the key because this group has no shape yet, the same rule that loses
  // GName=early above.
  none.ReadKeyIfAny("GName", "x");
  EXPECT_EQ(none.GName, "");
}

TEST_F(GroupBlockText, StandAloneReaders) {
  TG g;
  g.AddUnit();
  g.GName = "keep";
  // Clearing was asked for, yet the shape and the name stay: a text this short is turned away
  // before the group is emptied.
  g.LoadText("G\r\n", 0, 0, false, true);  // one line: nothing happens
  EXPECT_EQ(g.UnitCount, 1);
  EXPECT_EQ(g.GName, "keep");

  // suitStyle, SC_File and cartoon are taken even before the first shape.
  const AnsiString two = Lines({"G", "suitStyle=red", "SC_File=f.sc", "cartoon=True", "U=1",
                                "UEnd", "GName=first", "GEnd", "G", "U=1", "UEnd",
                                "GName=second", "GEnd"});
  TG first;
  // LoadFirstBlock stops at the first GEnd, so the second block adds neither its shape nor its
  // name.
  first.LoadFirstBlock(two, 0, 0, false, true);
  EXPECT_EQ(first.UnitCount, 1);
  EXPECT_EQ(first.GName, "first");
  EXPECT_EQ(first.suitStyle, "red");
  EXPECT_EQ(first.SC_File, "f.sc");
  EXPECT_TRUE(first.cartoon);
  TG all;
  // LoadText runs on through both blocks and gathers their shapes in one group. The keys are
  // applied in order, so the later GName replaces the earlier one.
  all.LoadText(two, 0, 0, false, true);
  EXPECT_EQ(all.UnitCount, 2);
  EXPECT_EQ(all.GName, "second");

  // Without clearing, the shapes are added to those there.
  all.LoadText(two, 0, 0, false, false);
  EXPECT_EQ(all.UnitCount, 4);
}

TEST_F(GroupBlockText, ShapeTextsWithLineBreaksAndUnknownKeysSurvive) {
  TG g;
  g.AddUnit(10, 20, 0, 0, 4, 255, {}, {}, 0, 0, false);
  // The text holds a line break of its own, which must not be taken for the end of a line in the
  // block when it is read back.
  g.Unit(0)->Text = "第一行\r\n第二行"_gbk;
  g.GName = "文字组"_gbk;
  const AnsiString text = g.WriteText(true, "");
  TG back;
  back.LoadText(text, 0, 0, false, true);
  EXPECT_EQ(back.Unit(0)->Text, "第一行\r\n第二行"_gbk);
  EXPECT_EQ(back.WriteText(true, ""), text);
  // A key neither the group nor the shape knows is dropped quietly.
  TG odd;
  odd.LoadText(Lines({"G", "U=1", "UEnd", "no_such_key=1", "GEnd"}), 0, 0, false, true);
  EXPECT_EQ(odd.UnitCount, 1);
}

// These keys survive loading but not the next writing, so a group that is loaded and saved again
// loses them. Repeated design lines are collected, here two, and do not replace one another.
TEST_F(GroupBlockText, DesignLinesAndTouchKeysAreReadNotWritten) {
  TG g;
  g.LoadText(Lines({"G", "U=1", "UEnd", "design=Nose=1,2=0,0;", "design=Eye=3,4=0,0;",
                    "touch_event=" + "跳"_gbk, "bl_touch=1", "act_value=3",
                    "mode_style_b=" + "闪动"_gbk, "GEnd"}),
             0, 0, false, true);
  EXPECT_EQ(g.DesignLines.Count(), 2);
  EXPECT_EQ(g.touch_event, "跳"_gbk);
  EXPECT_TRUE(g.bl_touch);
  EXPECT_EQ(g.act_value, 3);
  EXPECT_EQ(g.mode_style_b, "闪动"_gbk);
  const AnsiString text = g.WriteText(true, "");
  for (const char* key : {"design", "touch_event", "bl_touch", "act_value", "mode_style_b"})
    EXPECT_EQ(text.find(key), AnsiString::npos) << key;
}

TEST_F(GroupBlockText, OtherShapeTexts) {
  TG g;
  // The four shapes cover the cases: 0 is plain and later gets group number 7, 1 is deleted, 2 is
  // selected, and 3 is a selected picture.
  for (int i = 0; i < 4; ++i) g.AddUnit(i * 100, 0, 0, 0, i == 3 ? 3 : 0, 0, {}, {}, 0, 0, false);
  g.Unit(1)->deleted = true;
  g.Unit(2)->select = 1;
  g.Unit(3)->select = 1;
  g.Unit(0)->Group = 7;
  // These texts are taken before WriteUnitsGrouped stamps a group_no on the shapes; the later
  // comparison has to ask for fresh ones.
  const AnsiString b0 = g.Unit(0)->BlockText(""), b2 = g.Unit(2)->BlockText("");
  const AnsiString b3 = g.Unit(3)->BlockText("");

  EXPECT_EQ(g.UnitsText(""), b0 + b2 + b3);
  EXPECT_EQ(g.GroupNumberText(7, ""), b0);
  // Pictures (kind 3) are left out of the selection's text.
  EXPECT_EQ(g.SelectedUnitsText(""), b2);
  // With the whole group selected, shape 0 joins although its own select is 0, while the deleted
  // shape and the picture still stay out.
  g.G_select = 1;
  EXPECT_EQ(g.SelectedUnitsText(""), b0 + b2);
  // A deleted shape gives an empty G/GEnd pair.
  EXPECT_EQ(g.UnitsAsGroupsText(), "G\r\n" + b0 + "GEnd\r\nG\r\nGEnd\r\nG\r\n" + b2 +
                                       "GEnd\r\nG\r\n" + b3 + "GEnd\r\n");
  // GroupCounter supplies the number that is stamped on the shapes. The picture receives 12 as
  // well, although the returned text leaves it out.
  GroupCounter = 12;
  const AnsiString grouped = g.WriteUnitsGrouped("");
  EXPECT_EQ(g.Unit(0)->group_no, "12");
  EXPECT_EQ(g.Unit(3)->group_no, "12");
  EXPECT_EQ(grouped, g.Unit(0)->BlockText("") + g.Unit(2)->BlockText(""));
  // The counter is global, so it is set back for the tests that follow.
  GroupCounter = 1;

  TG single;
  single.AddUnit();
  // A lone shape makes no group, so its old number is cleared instead of being replaced by a new
  // one.
  single.Unit(0)->group_no = "5";
  single.WriteUnitsGrouped("");
  EXPECT_EQ(single.Unit(0)->group_no, "");

  EXPECT_EQ(g.KindSourceLines(0), g.Unit(0)->SourceLine(0) + g.Unit(2)->SourceLine(0));
  // The group's Deleted flag silences the next four methods even though its shapes are still live.
  g.Deleted = true;
  EXPECT_EQ(g.UnitsText(""), "");
  EXPECT_EQ(g.SelectedUnitsText(""), "");
  EXPECT_EQ(g.UnitsAsGroupsText(), "");
  EXPECT_EQ(g.KindSourceLines(0), "");
  // The group's flag is not looked at.
  EXPECT_EQ(g.GroupNumberText(7, ""), g.Unit(0)->BlockText(""));
}

TEST_F(GroupBlockText, GreyKeysWriteGreyColours) {
  TG g;
  g.AddUnit(0, 0, 0, 0, 0, 255, {}, {}, 0, 0, false);
  const AnsiString grey = g.WriteKeys(true, false, "");
  // 8421504 is 0x808080, a middle grey that takes the place of the shape's real colour 255.
  // WriteKeys adds no G line; that wrapping belongs to WriteText.
  EXPECT_NE(grey.find("PenColor=8421504\r\nBrushColor=8421504\r\n"), AnsiString::npos);
  EXPECT_EQ(grey.find("G\r\n"), AnsiString::npos);
}

// A stored video is reopened from its frames when read back, and plays
// again: it is not boxed unless it was boxed when saved.
class StoredVideo : public GroupBlockText {
 protected:
  // Sets up a private home and work cache, then places the frames where the group will look for
  // them. InitWorkCaches has to run before WorkFolderForFile is asked, or the frames would not
  // land in the temporary cache.
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    const char* old = std::getenv("HLXK_HOME");
    had_old_ = old != nullptr;
    // The value is copied because setenv may invalidate the pointer that getenv returned. had_old_
    // keeps an unset variable apart from an empty one.
    if (old) old_ = old;
    const std::string data = tmp_.path().toStdString() + "/data";
    QDir().mkpath(QString::fromStdString(data));
    setenv("HLXK_HOME", data.c_str(), 1);
    const AnsiString temp = platform::FsToModelPath(tmp_.path().toStdString() + "/temp");
    QDir().mkpath(tmp_.path() + "/temp");
    InitWorkCaches(platform::FsToModelPath(data), temp);
    video_ = platform::FsToModelPath(tmp_.path().toStdString() + "/clip.mp4");
    QFile f(tmp_.path() + "/clip.mp4");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not decoded here");
    f.close();
    // Forty frames already extracted: nothing needs ffmpeg.
    const AnsiString frames = WorkFolderForFile(video_, false);
    ASSERT_FALSE(frames.empty());
    const QString dir = QString::fromStdString(platform::ModelToFsPath(frames));
    QDir().mkpath(dir);
    QImage frame(32, 24, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    // The frames are numbered from 1 with five digits, 00001.jpg to 00040.jpg.
    for (int i = 1; i <= 40; ++i)
      ASSERT_TRUE(frame.save(dir + QString("/%1.jpg").arg(i, 5, 10, QChar('0')), "JPG"));
  }
  void TearDown() override {
    if (had_old_)
      setenv("HLXK_HOME", old_.c_str(), 1);
    else
      unsetenv("HLXK_HOME");
    GroupBlockText::TearDown();
  }

  QTemporaryDir tmp_;
  std::string old_;
  bool had_old_ = false;
  AnsiString video_;
};

TEST_F(StoredVideo, ReadingReopensTheVideo) {
  TG g;
  g.AddUnit();
  g.MP4_file = video_;
  g.MP4_rect = {5, 6, 37, 30};
  g.MP4_play_bg = 1;
  g.MP4_play_Time = 2;
  const AnsiString text = g.WriteText(false, "");

  TG back;
  back.LoadText(text, 0, 0, false, true);
  EXPECT_FALSE(back.bl_MP4_box);
  // Ten frames stand for one second and counting starts at 1: a start of 1 s gives 1 * 10 + 1 =
  // 11, and two seconds more end at 31.
  EXPECT_EQ(back.VideoFrame, 11);
  EXPECT_EQ(back.VideoLastFrame, 31);  // start 1 s, two seconds
  EXPECT_EQ(back.VideoLoop, "否"_gbk);
  ASSERT_NE(back.FrameImage, nullptr);
  EXPECT_EQ(back.FrameImage->width(), 32);
  EXPECT_EQ(back.MP4_rect.right, 37);  // the rectangle stays as read
  EXPECT_EQ(back.WriteText(false, ""), text);
}

// With 40 frames on disk, the normal range ends at 41, one past the last frame. Fast play shortens
// it to 12 and slow play stretches it threefold to 123, while all three start at frame 1.
TEST_F(StoredVideo, PlayModesStretchTheFrameRange) {
  struct Case {
    const char* mode;
    int last;
  };
  for (const Case& c : {Case{"", 41}, Case{"快进", 12}, Case{"慢放", 123}}) {
    TG g;
    g.AddUnit();
    g.MP4_file = video_;
    g.MP4_play_mode = platform::Utf8ToGbk(c.mode);
    g.MP4_play_Time = 0;  // to the end of the extracted frames
    TG back;
    back.LoadText(g.WriteText(false, ""), 0, 0, false, true);
    EXPECT_EQ(back.VideoLastFrame, c.last) << c.mode;
    EXPECT_EQ(back.VideoFrame, 1);
  }
}

// Reading does not fail on a missing file. FrameImage stays null, so users of it must check, and
// the path is kept so that saving again does not lose it.
TEST_F(GroupBlockText, AMissingVideoFileLeavesTheGroupWithoutFrames) {
  TG g;
  g.AddUnit();
  g.MP4_file = "C:\\hlxk\\no_such_video.mp4";
  TG back;
  back.LoadText(g.WriteText(false, ""), 0, 0, false, true);
  EXPECT_EQ(back.FrameImage, nullptr);
  EXPECT_EQ(back.MP4_file, g.MP4_file);
}

}  // namespace
}  // namespace hlxk
