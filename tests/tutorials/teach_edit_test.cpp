// The tutorial editor's steps: rows and their markers, the list commands,
// step fields, captured targets, the target menu, and the tutorial files
// with the working copy, each change mirrored into a fake player.
#include "tutorials/teach_edit.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/packed_file.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "tutorials/teach_edit_fakes.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Builds the expected lists, so that steps can be compared as whole lists, order and count
// included.
TStringList Lines(std::initializer_list<const char*> lines) {
  TStringList list;
  for (const char* l : lines) list.Add(l);
  return list;
}

// The player is declared first because the editor is built on it. The modified flag is cleared
// after loading, so a test sees just the changes it makes itself.
struct Editor {
  fakes::FakeTutorialPlayer player;
  TTeachEdit edit{player};
  explicit Editor(std::initializer_list<const char*> steps = {}) {
    edit.SetSteps(Lines(steps));
    edit.SetModified(false);
  }
};

TEST(TeachEditRows, MarkersNotesAndBlankRows) {
  struct Case {
    AnsiString line;
    AnsiString number, text, note;
    bool blank, split, struck;
  };
  // Each field adds its marker after the text, and Hint replaces the spoken text. A txt in square
  // brackets is a command: it is shown as a note and gets no [T]. A video split has neither number
  // nor text, and keys count in any case, as its Voice shows.
  const Case cases[] = {
      {"voice=画圆\tarrow=图标-圆\tChain=1"_gbk, "2、"_gbk, "画圆[↗][↓]"_gbk, "", false, false, false},
      {"voice=a\tImgTxt=x\tHint=改正\tFileTxt=f\ttxt=hello"_gbk, "2、"_gbk, "改正[P][H][F][T]"_gbk, "", false, false,
       false},
      {"voice=a\ttxt=[load_sc=001.hl]", "2、"_gbk, "a", "001.hl", false, false, false},
      {"voice=a\ttxt=[canvas_clear]", "2、"_gbk, "a", "清屏"_gbk, false, false, false},
      {"voice=a\ttxt=[teacher_small]", "2、"_gbk, "a", "小老师"_gbk, false, false, false},
      {"voice=a\tdel=1", "2、"_gbk, "a", "", false, false, true},
      {"Voice=视频分段\tVsplit=1"_gbk, "", "", "", false, true, false},
      // An empty first value without Hint draws nothing, markers included.
      {"voice=\tarrow=图标-圆"_gbk, "", "", "", true, false, false},
      {"voice=\tHint=h", "2、"_gbk, "h[H]", "", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The row index is zero-based, so row 1 is numbered 2.
    const TStepRowLook look = StepRowLook(c.line, 1);
    EXPECT_EQ(look.number, c.number);
    EXPECT_EQ(look.text, c.text);
    EXPECT_EQ(look.note, c.note);
    EXPECT_EQ(look.blank, c.blank);
    EXPECT_EQ(look.videoSplit, c.split);
    EXPECT_EQ(look.struck, c.struck);
  }
}

TEST(TeachEditFields, LineBuiltAndReadBack) {
  TStepFields f;
  // A value may contain an equals sign; just the first one in a field separates the key.
  f.voice = "a=b 等号"_gbk;
  f.arrow = "  图标-圆  "_gbk;
  // The leading spaces matter in a program text, so unlike the arrow's they must survive. The line
  // break cannot stay as it is, because a step is a single line.
  f.txt = "  first\r\nsecond";
  f.chain = true;
  f.hint = "h";
  f.image = "p\x07\x08q";
  const AnsiString line = StepLine(f);
  // The fields stand in a fixed order, separated by tabs, and fields that were not set are left
  // out. The line break of txt is stored as the bytes 5 and 6 and turned back by ReadStepFields.
  EXPECT_EQ(line, "voice=a=b 等号\tarrow=图标-圆\ttxt=  first\x05\x06second\tImgTxt=p\x07\x08q\tChain=1\tHint=h"_gbk);
  const TStepFields back = ReadStepFields(line);
  EXPECT_EQ(back.voice, f.voice);
  EXPECT_EQ(back.arrow, "图标-圆"_gbk);
  EXPECT_EQ(back.txt, f.txt);
  EXPECT_TRUE(back.chain);
  // A text of spaces only is not written; an empty target neither.
  TStepFields spaces;
  spaces.voice = "v";
  spaces.txt = "   \r\n ";
  spaces.arrow = "  ";
  EXPECT_EQ(StepLine(spaces), "voice=v");
}

TEST(TeachEditList, DeleteKeepsIndexOrLastAndMirrors) {
  Editor e({"voice=1", "voice=2", "voice=3"});
  // The last row: after its removal index 2 no longer exists, so the selection falls back to the
  // new last row. Further down, with row 0 deleted, the index stays and now means the row that
  // moved up.
  e.edit.Select(2);
  e.edit.DeleteSelected();
  EXPECT_EQ(e.edit.Selected(), 1);
  EXPECT_TRUE(e.edit.Modified());
  EXPECT_EQ(e.player.steps, Lines({"voice=1", "voice=2"}));
  EXPECT_EQ(e.player.step, 1);
  e.edit.Select(0);
  e.edit.DeleteSelected();
  EXPECT_EQ(e.edit.Selected(), 0);
  e.edit.DeleteSelected();
  // With no rows left the editor has no selection, but the player is given step 0 and not -1.
  EXPECT_EQ(e.edit.Selected(), -1);
  EXPECT_EQ(e.player.step, 0);
  EXPECT_TRUE(e.player.steps.Empty());
}

TEST(TeachEditList, MoveDuplicateAndRangeDeletes) {
  Editor e({"voice=1", "voice=2", "voice=3", "voice=4", "voice=5"});
  e.edit.Select(1);
  // The selection goes along with the moved row, so repeated moves carry the same step.
  e.edit.MoveSelected(+1);
  EXPECT_EQ(e.edit.Steps(), Lines({"voice=1", "voice=3", "voice=2", "voice=4", "voice=5"}));
  EXPECT_EQ(e.edit.Selected(), 2);
  // Moving a row does not set the modified flag, although the list has changed.
  EXPECT_FALSE(e.edit.Modified());
  e.edit.MoveSelected(-1);
  e.edit.MoveSelected(-1);
  e.edit.MoveSelected(-1);  // at the top: nothing
  EXPECT_EQ(e.edit.Steps()[0], "voice=2");
  EXPECT_EQ(e.edit.Selected(), 0);
  // The copy becomes the selected row.
  e.edit.DuplicateSelected();
  EXPECT_EQ(e.edit.Selected(), 1);
  EXPECT_EQ(e.edit.Steps()[1], "voice=2");

  // The same range goes whichever of the two rows is located.
  for (bool locatedBelow : {true, false}) {
    Editor r({"voice=1", "voice=2", "voice=3", "voice=4", "voice=5"});
    EXPECT_FALSE(r.edit.DeleteToLocated());  // "没有定位行?"
    // The located row and the selected row are both part of the range: rows 1 to 3 go and the
    // first and last steps remain.
    r.edit.Select(locatedBelow ? 3 : 1);
    r.edit.Locate();
    // The text counts from 1, so located row 3 is shown as 4.
    EXPECT_EQ(r.edit.LineCountText(), "行数:5(定位:"_gbk + (locatedBelow ? "4)" : "2)"));
    r.edit.Select(locatedBelow ? 1 : 3);
    EXPECT_TRUE(r.edit.DeleteToLocated());
    EXPECT_EQ(r.edit.Steps(), Lines({"voice=1", "voice=5"}));
    // The selection lands where the range began, on the row that moved up. The located row is
    // forgotten, since its index would now mean another step or none.
    EXPECT_EQ(r.edit.Selected(), 1);
    EXPECT_EQ(r.edit.LocatedRow(), -1);
  }

  Editor b({"voice=1", "voice=2", "voice=3"});
  b.edit.Select(1);
  // The selected step itself stays. Its index falls from 1 to 0, and DeleteBelow then works from
  // that new position.
  b.edit.DeleteAbove();
  EXPECT_EQ(b.edit.Steps(), Lines({"voice=2", "voice=3"}));
  EXPECT_EQ(b.edit.Selected(), 0);
  b.edit.DeleteBelow();
  EXPECT_EQ(b.edit.Steps(), Lines({"voice=2"}));
}

TEST(TeachEditList, CopyAndPaste) {
  Editor e({"voice=1", "voice=2"});
  // Nothing selected: paste does nothing.
  e.edit.Paste("x\r\ny");
  EXPECT_EQ(e.edit.Count(), 2);
  // An empty editor clipboard takes the system clipboard's non-blank lines.
  e.edit.Select(1);
  // The new rows go in front of the selected one, in their own order, and plain text becomes
  // spoken text with voice= before it.
  e.edit.Paste("x\r\n  \r\ny");
  EXPECT_EQ(e.edit.Steps(), Lines({"voice=1", "voice=x", "voice=y", "voice=2"}));
  EXPECT_EQ(e.player.steps, e.edit.Steps());
  // The editor's own clipboard comes first, its lines as they are.
  e.edit.Select(0);
  e.edit.CopySelected();
  // Copied steps are kept as whole lines with their line end, so pasting them adds no second
  // voice= in front.
  EXPECT_EQ(e.edit.StepClipboard(), "voice=1\r\n");
  e.edit.Select(3);
  e.edit.Paste("ignored");
  EXPECT_EQ(e.edit.Steps(), Lines({"voice=1", "voice=x", "voice=y", "voice=1", "voice=2"}));
}

TEST(TeachEditList, MarkersToggledInsertedAndFound) {
  // Of these, just row 1 holds a program: the txt of row 0 is in brackets and therefore a command.
  Editor e({"voice=a\ttxt=[x]", "voice=b\ttxt=print(1)", "voice=c"});
  e.edit.Select(2);
  e.edit.ToggleDeleted();
  // The mark is one more field at the end of the line, and the second toggle must restore the line
  // exactly.
  EXPECT_EQ(e.edit.Steps()[2], "voice=c\tdel=1");
  e.edit.ToggleDeleted();
  EXPECT_EQ(e.edit.Steps()[2], "voice=c");

  e.edit.FindProgramRowUp();
  EXPECT_EQ(e.edit.Selected(), 1);
  e.edit.Select(0);
  e.edit.FindProgramRowUp();  // from the first row: from the last upwards
  EXPECT_EQ(e.edit.Selected(), 1);

  e.edit.Select(-1);
  // The spaces around the search text are ignored. Without a selection the search begins at the
  // first row.
  EXPECT_TRUE(e.edit.Find(" voice=c "));
  EXPECT_EQ(e.edit.Selected(), 2);
  // Row 2 is the last one and the search does not start over, so the selection stays where it was.
  EXPECT_FALSE(e.edit.FindNext());
  EXPECT_EQ(e.edit.Selected(), 2);

  e.edit.SetMarkText("b");
  EXPECT_TRUE(e.edit.RowMarked(1));
  EXPECT_FALSE(e.edit.RowMarked(0));

  e.edit.Select(-1);
  // Without a selection the two run steps go to the end, as rows 3 and 4, and the first of them is
  // selected.
  e.edit.InsertRunSteps();
  EXPECT_EQ(e.edit.Count(), 5);
  EXPECT_EQ(e.edit.Selected(), 3);
  EXPECT_EQ(e.edit.Steps()[4], "voice=[noop]\ttxt=[start_run]");
  e.edit.Select(0);
  e.edit.InsertVideoSplit();
  EXPECT_EQ(e.edit.Steps()[0], "Voice=视频分段\tVsplit=1"_gbk);
  // In GBK the title takes 8 bytes and the line end 2, so 11 bytes reach just past the next step's
  // first letter. This checks the order and the separator without depending on the steps that
  // follow.
  EXPECT_EQ(e.edit.AllVoiceText().substr(0, 11), "视频分段\r\na\r\n"_gbk.substr(0, 11));
}

TEST(TeachEditSteps, ConfirmByModeAndModifyDropsOtherFields) {
  Editor e({"voice=a\tdel=1\tVsplit=1", "voice=b"});
  TStepFields f;
  e.edit.Select(-1);
  // Both modes need a row to work on, unlike appending. A refusal must leave the count and the
  // modified flag alone.
  for (int mode : {kStepModify, kStepInsert}) {
    e.edit.StartStepEditor(mode);
    f.voice = "x";
    EXPECT_FALSE(e.edit.ConfirmStep(f));  // no selected row: nothing changes
  }
  EXPECT_EQ(e.edit.Count(), 2);
  EXPECT_FALSE(e.edit.Modified());

  e.edit.Select(0);
  // Fills f from the selected row and switches to modifying, so the confirmation that follows
  // replaces that same row.
  ASSERT_TRUE(e.edit.EditStep(f));
  EXPECT_EQ(e.edit.EditMode(), kStepModify);
  EXPECT_TRUE(e.edit.ConfirmStep(f));
  // The line is rebuilt from the fields, which have no place for del and Vsplit, so both are lost
  // when a step is modified.
  EXPECT_EQ(e.edit.Steps()[0], "voice=a");
  e.edit.StartStepEditor(kStepInsert);
  f.voice = "new";
  EXPECT_TRUE(e.edit.ConfirmStep(f));
  // Inserting puts the new step in front of the selected row.
  EXPECT_EQ(e.edit.Steps(), Lines({"voice=new", "voice=a", "voice=b"}));
  // Appending ignores the selection and puts the step, still named "new", after the last row,
  // which becomes row 3.
  e.edit.StartStepEditor(kStepAppend);
  EXPECT_TRUE(e.edit.ConfirmStep(f));
  EXPECT_EQ(e.edit.Selected(), 3);
  EXPECT_TRUE(e.edit.Modified());
  EXPECT_EQ(e.player.steps, e.edit.Steps());
  EXPECT_EQ(e.player.step, 3);
}

TEST(TeachEditCapture, EachSenderKindGivesItsTarget) {
  using K = TCapturedControl;
  struct Case {
    TCapturedControl control;
    AnsiString target, sentence;
  };
  // For a button the hint is cut at its parenthesis and the panel names choose the group: Panel6
  // and PnC_Top are the colour area, PnLight inside PnHint the lower one, and the others are plain
  // icons. The colour box and the paper add the clicked position. The paper has no sentence, and
  // another kind of control gives no target.
  const Case cases[] = {
      {{K::kSpeedButton, "圆"_gbk, "Pn1", "Panel1", 0, 0}, "图标-圆"_gbk, "圆"_gbk},
      {{K::kSpeedButton, "页面放大(Ctrl+)与缩小(Ctrl-)"_gbk, "Pn2", "", 0, 0}, "图标-页面放大"_gbk, "页面放大"_gbk},
      {{K::kSpeedButton, "变亮"_gbk, "Panel6", "", 0, 0}, "颜色区图标-变亮"_gbk, "变亮"_gbk},
      {{K::kSpeedButton, "调色"_gbk, "PnC_Top", "", 0, 0}, "颜色区图标-调色"_gbk, "调色"_gbk},
      {{K::kSpeedButton, "眼睛"_gbk, "PnLight", "PnHint", 0, 0}, "下部图标-眼睛"_gbk, "眼睛"_gbk},
      {{K::kColourBox, "", "", "", 12, 7}, "颜色区图标-颜色:12,7"_gbk, "选颜色"_gbk},
      {{K::kPaper, "", "", "", 300, 200}, "画布-坐标:300,200"_gbk, ""},
      {{K::kOther, "打开", "", "", 0, 0}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const TCapturedTarget t = CapturedTarget(c.control);
    EXPECT_EQ(t.target, c.target);
    EXPECT_EQ(t.sentence, c.sentence);
  }
}

TEST(TeachEditCapture, NewStepOrSelectedTarget) {
  Editor e({"voice=a", "voice=b"});
  const TCapturedControl button{TCapturedControl::kSpeedButton, "直线"_gbk, "Pn1", "", 0, 0};
  const TCapturedControl paper{TCapturedControl::kPaper, "", "", "", 5, 6};
  e.edit.Select(1);
  // With false the capture becomes a new step in front of the selected row, speaking the button's
  // sentence.
  EXPECT_TRUE(e.edit.CaptureTarget(button, false));
  EXPECT_EQ(e.edit.Steps()[1], "voice=直线\tarrow=图标-直线"_gbk);
  EXPECT_EQ(e.edit.Selected(), 1);
  // With true the capture replaces just the arrow of the selected step; its spoken text stays,
  // although the paper offers none.
  EXPECT_TRUE(e.edit.CaptureTarget(paper, true));
  EXPECT_EQ(e.edit.Steps()[1], "voice=直线\tarrow=画布-坐标:5,6"_gbk);
  e.edit.Select(-1);
  EXPECT_TRUE(e.edit.CaptureTarget(paper, false));
  // Without a selection the step is added at the end. The paper's empty sentence leaves out the
  // voice field altogether.
  EXPECT_EQ(e.edit.Steps()[3], "arrow=画布-坐标:5,6"_gbk);
  EXPECT_EQ(e.player.steps, e.edit.Steps());
  // A capture without a target must not leave an empty step behind.
  EXPECT_FALSE(e.edit.CaptureTarget({}, false));
  EXPECT_EQ(e.edit.Count(), 4);
}

TEST(TeachEditTargets, MenuGroupsItemsAndTextLines) {
  TTargetMenuSource source;
  source.toolHints.Add("圆"_gbk);
  source.menuTitles.Add("文件(&F)"_gbk);
  source.menuTitles.Add("编辑(&E)"_gbk);
  source.colourHints.Add("变亮"_gbk);
  const std::vector<TTargetMenuGroup> groups = TargetMenuGroups(source);
  // An ASSERT, since the groups are then read by position. A group without items is still present,
  // so the positions do not depend on the source.
  ASSERT_EQ(groups.size(), 9u);
  ASSERT_EQ(groups[2].items.Count(), 2);
  // The shortcut in parentheses is cut off and the title's position added, counted from 0.
  EXPECT_EQ(groups[2].items[0], "文件_0"_gbk);
  EXPECT_EQ(groups[2].items[1], "编辑_1"_gbk);
  // A fixed item comes before those taken from the hints.
  EXPECT_EQ(groups[4].items[0], "颜色"_gbk);
  EXPECT_EQ(groups[4].items[1], "变亮"_gbk);
  EXPECT_TRUE(groups[8].items.Empty());
  // Items of this group are whole paths already and are used unchanged. In the other group shown
  // the item needs the group's name in front.
  EXPECT_EQ(TargetMenuItemTarget("常用"_gbk, "图标-播放"_gbk), "图标-播放"_gbk);
  EXPECT_EQ(TargetMenuItemTarget("画布"_gbk, "中心"_gbk), "画布-中心"_gbk);
  // The sentence is made from the last two parts of the path alone.
  EXPECT_EQ(TargetMenuItemSentence("窗口-编程-图标-运行"_gbk), "点一下运行图标"_gbk);

  // Lines are passed counting from 0 and written counting from 1. A target that is not a text line
  // is replaced.
  EXPECT_EQ(TextLineTarget("", 0), "窗口-提示窗-行数-1"_gbk);
  EXPECT_EQ(TextLineTarget("图标-圆"_gbk, 2), "窗口-提示窗-行数-3"_gbk);
  const AnsiString first = TextLineTarget("", 1);
  // A second choice turns a single line into a range that begins at the earlier line; a further
  // one moves the end and keeps the beginning.
  EXPECT_EQ(TextLineTarget(first, 4), "窗口-提示窗-行数-2,5"_gbk);
  EXPECT_EQ(TextLineTarget("窗口-提示窗-行数-2,5"_gbk, 6), "窗口-提示窗-行数-2,7"_gbk);
}

TEST(TeachEditTargets, SelectionTargetsByShapeKind) {
  TSelectedElement e;
  e.centreX = 10.6;
  e.centreY = 20.4;
  e.left = -1.5;
  e.top = 2.9;
  e.right = 30;
  e.bottom = 40.99;
  // The centre is rounded to the nearest whole number, 10.6 to 11 and 20.4 to 20.
  EXPECT_EQ(MoveToTarget(&e), "画布-移动到:11,20"_gbk);
  // The edges are rounded down instead, so -1.5 gives -2 and 40.99 gives 40.
  EXPECT_EQ(ScaleTarget(&e), "画布-素材缩放:-2,2,30,40"_gbk);
  EXPECT_EQ(PullTarget(&e), "") << "no shapes";
  EXPECT_EQ(ColourTarget(&e, true), "画布-选颜色"_gbk);
  e.hasShape = true;
  // The shape's kind selects the wording: 0 and 77 are pulled as a surface, 81 as a line and 2 as
  // a form.
  for (const auto& [kind, target] : {std::pair{0, "画布-素材拉面"_gbk}, std::pair{77, "画布-素材拉面"_gbk},
                                     std::pair{81, "画布-素材拉线"_gbk}, std::pair{2, "画布-素材拉形"_gbk}}) {
    e.shapeKind = kind;
    EXPECT_EQ(PullTarget(&e), target) << kind;
  }
  e.hasBrush = true;
  e.brushColour = 0x030201;  // red 1, green 2, blue 3
  // Red is in the lowest byte, so the numbers come out in the reverse order of the hexadecimal
  // digits.
  EXPECT_EQ(ColourTarget(&e, false), "画布-换颜色:1,2,3"_gbk);
  // Without an element the targets are still valid paths, just without coordinates.
  EXPECT_EQ(MoveToTarget(nullptr), "画布-移动到"_gbk);
  EXPECT_EQ(ScaleTarget(nullptr), "画布-素材缩放"_gbk);
}

// Files go into a temporary folder of the test's own, which is removed with the fixture. The same
// context serves each write.
class TeachEditFiles : public ::testing::Test {
 protected:
  AnsiString Path(const char* name) const { return platform::QPathToModel(dir.filePath(name)); }
  QTemporaryDir dir;
  TTutorialWriteContext context{"33", 800, 600, false, {}};
};

TEST_F(TeachEditFiles, SaveAndOpenRoundTripsBothKinds) {
  for (const char* name : {"t.tzp", "t.tch"}) {
    SCOPED_TRACE(name);
    Editor e({"voice=一\tarrow=图标-圆", "voice=二\ttxt=a\x05\x06b"});
    e.edit.Settings().coverText = "封面\r\n第二行"_gbk;
    e.edit.Settings().showUrlAtEnd = false;
    e.edit.Settings().language = "p";
    e.edit.Settings().speed = 800;
    // Set by hand so that the check after saving shows that Save clears it.
    e.edit.SetModified(true);
    ASSERT_TRUE(e.edit.Save(Path(name), context).ok);
    EXPECT_FALSE(e.edit.Modified());
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(Path(name), bytes).ok);
    // A .tch file is plain text and starts with the first step; in a .tzp file the steps are
    // packed and cannot be found as text. The extension alone decides between them.
    EXPECT_EQ(bytes.find("voice="), AnsiString(name) == "t.tch" ? 0u : std::string::npos);

    // A second editor, so that whatever it shows can have come from the file alone.
    Editor o;
    ASSERT_TRUE(o.edit.Open(Path(name)).ok);
    EXPECT_EQ(o.edit.Steps(), e.edit.Steps());
    EXPECT_EQ(o.edit.Settings().coverText, "封面\r\n第二行"_gbk);
    EXPECT_FALSE(o.edit.Settings().showUrlAtEnd);
    EXPECT_EQ(o.edit.Settings().language, "p");
    EXPECT_EQ(o.edit.Settings().speed, 800);
    EXPECT_EQ(o.edit.TutorialFile(), Path(name));
    EXPECT_EQ(o.player.steps, o.edit.Steps());
  }
}

TEST_F(TeachEditFiles, DamagedFileLosesNothing) {
  ASSERT_TRUE(platform::WriteWholeFile(Path("bad.tzp"), "not a container").ok);
  Editor e({"voice=kept"});
  e.edit.Settings().coverText = "c";
  // Reading has to succeed before anything is replaced: after a failure the steps and the settings
  // are those from before, and the reason is filled in.
  const platform::FileResult read = e.edit.Open(Path("bad.tzp"));
  EXPECT_FALSE(read.ok);
  EXPECT_FALSE(read.reason.empty());
  EXPECT_EQ(e.edit.Steps(), Lines({"voice=kept"}));
  EXPECT_EQ(e.edit.Settings().coverText, "c");
  EXPECT_FALSE(e.edit.AddFile(Path("missing.tch")).ok);
  EXPECT_EQ(e.edit.Count(), 1);
}

TEST_F(TeachEditFiles, WorkingCopyKeepsTheNameAndGoesWithoutSteps) {
  // The working copy is written to this folder under a fixed name, apart from the tutorial's own
  // file.
  const AnsiString program = platform::QPathToModel(dir.path());
  {
    Editor e({"voice=unsaved"});
    ASSERT_TRUE(e.edit.Save(Path("mine.tzp"), context).ok);
    e.edit.Select(0);
    // Changes the steps after saving, so the working copy and mine.tzp differ and the checks below
    // can tell which one was read.
    e.edit.Paste("more");
    ASSERT_TRUE(e.edit.WriteWorkingCopy(program, context).ok);
  }
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(Path("teach_edit.ini"), bytes).ok);
  std::string unpacked;
  // Despite its .ini name the working copy is packed.
  EXPECT_TRUE(UnpackBytes(bytes, unpacked));
  Editor next;
  ASSERT_TRUE(next.edit.ReadWorkingCopy(program));
  // The tutorial's own name comes back and not that of the working copy, so a later save goes to
  // the right file.
  EXPECT_EQ(next.edit.TutorialFile(), Path("mine.tzp"));
  EXPECT_EQ(next.edit.Steps(), Lines({"voice=more", "voice=unsaved"}));
  EXPECT_EQ(next.player.steps, next.edit.Steps());
  // Saving under the name does not carry the working copy's file line.
  ASSERT_TRUE(next.edit.Save(Path("mine.tch"), context).ok);
  ASSERT_TRUE(platform::ReadWholeFile(Path("mine.tch"), bytes).ok);
  EXPECT_EQ(bytes.find("filename="), std::string::npos);

  next.edit.New(false);
  EXPECT_TRUE(next.edit.TutorialFile().empty());
  // Without steps the call succeeds by removing the old working copy; otherwise the next start
  // would bring back steps that were given up.
  ASSERT_TRUE(next.edit.WriteWorkingCopy(program, context).ok);
  EXPECT_FALSE(platform::FileExists(Path("teach_edit.ini")));
  EXPECT_FALSE(next.edit.ReadWorkingCopy(program));
}

TEST_F(TeachEditFiles, UnsavedCopyGoesIntoAnExistingWorkFolderOnly) {
  Editor e({"voice=a"});
  ASSERT_TRUE(e.edit.WriteUnsavedCopy(platform::QPathToModel(dir.path()), context).ok);
  EXPECT_TRUE(platform::FileExists(Path("_auto_save_.tzp")));
  // A missing folder is not an error, but it is not created either, and nothing is saved there.
  ASSERT_TRUE(e.edit.WriteUnsavedCopy(Path("none"), context).ok);
  EXPECT_FALSE(platform::DirectoryExists(Path("none")));
}

}  // namespace
}  // namespace hlxk
