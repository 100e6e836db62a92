// The new-program builder: the first statements of each page, the
// background, cover and sound, the saved program, the proposed name, the
// start a selected file gives and the files the pages list.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "blockeditor/project_folder_fixture.h"
#include "blockeditor/new_program_builder.h"
#include "blocklang/statement_line_text.h"
#include "foundation/program_switches.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/fake_program_graph_view.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Expected texts are written in UTF-8 here while the model holds GBK.
AnsiString G(const char* utf8) { return platform::Utf8ToGbk(utf8); }

// Offers a picture only while the flag is set, and never files or text, so a background taken from
// the clipboard can come only from this picture.
class PictureClipboard : public TEditClipboard {
 public:
  bool HasPicture() override { return picture; }
  bool Picture(platform::TBitmap& out) override {
    if (!picture) return false;
    out.SetSize(4, 4);
    return true;
  }
  bool HasFiles() override { return false; }
  AnsiString Text() override { return {}; }
  bool picture = false;
};

class NewProgramBuilderTest : public testing_support::ProjectFolderModelTest {
 protected:
  void SetUp() override {
    // The base class has to run first, because root and project, used below, come from it.
    ProjectFolderModelTest::SetUp();
    resources = root + "\\res";
    ASSERT_TRUE(platform::ForceDirectories(resources));
    model.Clipboard = &clipboard;
    // The target file decides the program's folder; copied pictures and sounds are expected beside
    // it.
    choices.targetFile = project + "\\" + G("新的.g");
    services.resourceFolder = resources;
    services.paper = &notedPaper;
  }
  // The statement texts of the program, without ids and attributes.
  TStringList Statements() const {
    // A line is its text, then \x03, then the id and the attributes. Cutting at \x03 keeps
    // expected values free of ids.
    TStringList out;
    for (const AnsiString& line : model.ProgramLines) out.Add(SplitBefore("\x03", line));
    return out;
  }
  // Can be called repeatedly in one test: the model is reused, and each build replaces the program
  // of the one before.
  TStringList Build() {
    EXPECT_TRUE(BuildNewProgram(model, choices, services));
    return Statements();
  }
  AnsiString resources;
  PictureClipboard clipboard;
  TWizardChoices choices;
  TWizardServices services;
  // The main window's paper: the size it took.
  class TNotedPaper : public TWizardPaper {
   public:
    // Keeps a reference to the fixture's size, which is therefore declared before the paper object
    // that writes to it.
    explicit TNotedPaper(TPoint& size) : size_(size) {}
    void ResizePaper(int width, int height) override { size_ = {width, height}; }

   private:
    TPoint& size_;
  };
  TPoint paper{};
  TNotedPaper notedPaper{paper};
};

TEST_F(NewProgramBuilderTest, PicturesBecomeMaterialsWithTheirSubtitlesAndTheProgramIsSaved) {
  // A leftover statement that must be gone after the build.
  model.ProgramLines.Add("old\x03z");
  choices.page = kWizardPictures;
  choices.widthText = "640";
  choices.heightText = " 480 ";
  choices.voice = false;
  choices.ticked = TStringList("a.png\r\nb.jpg\r\nc.gif");
  // One background, then a pair for each ticked picture. The size is the paper's width, 640, and
  // the subtitles count from 1. Every subtitle ends by deleting all materials, so a picture is
  // cleared before the next one comes.
  const TStringList expected(G("背景=背景:--天蓝灰--,位置与移动:,动画:,速度:,|底色:\r\n"
                               "调出素材=名称:a.png,大小:640,坐标X:,坐标Y:,生存秒数:0\r\n"
                               "字幕=秒数:3,字幕:\"第1张图片\",完后删除:--所有素材--\r\n"
                               "调出素材=名称:b.jpg,大小:640,坐标X:,坐标Y:,生存秒数:0\r\n"
                               "字幕=秒数:3,字幕:\"第2张图片\",完后删除:--所有素材--\r\n"
                               "调出素材=名称:c.gif,大小:640,坐标X:,坐标Y:,生存秒数:0\r\n"
                               "字幕=秒数:3,字幕:\"第3张图片\",完后删除:--所有素材--\r\n"));
  EXPECT_EQ(Build(), expected);
  EXPECT_EQ(paper.x, 640);
  EXPECT_EQ(paper.y, 480);
  EXPECT_EQ(model.ProgramFileName, choices.targetFile);
  EXPECT_EQ(ProgramWorkFolder, project);
  EXPECT_FALSE(model.Modified);
  // Building is not an editing step: the new program starts saved and without anything to undo.
  EXPECT_TRUE(model.UndoSnapshots.empty());
  // Every line carries its catalogue attributes; the file has the paper.
  EXPECT_EQ(StatementAttributes(model.ProgramLines[1]), model.CatalogueAttributes("调出素材"_gbk));
  std::string saved;
  ASSERT_TRUE(platform::ReadWholeFile(choices.targetFile, saved).ok);
  // The paper is the first line of the saved file. No loop count follows it here.
  EXPECT_EQ(TStringList(saved)[0], G("页面=640,480"));

  // With 语音 the pictures are spoken about; videos take the same text.
  choices.page = kWizardVideos;
  choices.voice = true;
  choices.ticked = TStringList("v.mp4");
  const TStringList videos = Build();
  // The background, the video and its spoken text; the old three pictures leave nothing behind.
  ASSERT_EQ(videos.Count(), 3);
  EXPECT_EQ(videos[1], G("视频=文件名:v.mp4,声音:不要,循环:否,|特效:,大小:640,坐标X:,坐标Y:,开始秒数:0,时长:0"));
  EXPECT_EQ(videos[2], G("说话=发音人:,说话:\"第1张图片\",|速度:中速,字幕:,完后删除:--所有素材--"));
}

TEST_F(NewProgramBuilderTest, BackgroundCoverAndSoundAreCopiedIntoTheProgramsFolder) {
  // Two files with the same name but different contents: the one in the program's folder must
  // survive the copying of the other.
  File(project, "sky.png", "mine");
  choices.background = File(outside, "sky.png", "theirs");
  // This sound already lies in the program's folder, so it keeps its name and is not copied to
  // song_1.mp3.
  choices.sound = File(project, "song.mp3");
  // The outer blanks are cut, and the comma and colon become their full-width forms, because the
  // plain ones separate the items of a statement.
  choices.cover = G(" 小猫,钓鱼:第1集 ");
  const TStringList lines = Build();
  ASSERT_EQ(lines.Count(), 3);
  // The user's own sky.png is kept; the picture arrives under a free name.
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[0], 0), "sky_1.png");
  std::string mine;
  ASSERT_TRUE(platform::ReadWholeFile(project + "\\sky.png", mine).ok);
  EXPECT_EQ(mine, "mine");
  EXPECT_EQ(lines[1], G("封面=封面时长:,封面题目:小猫，钓鱼：第1集,|文字颜色:,模式:"));
  EXPECT_EQ(lines[2], G("背景音=文件名:song.mp3,音量:100"));

  // Without a picture file the clipboard's picture becomes the background.
  choices.background.clear();
  choices.sound.clear();
  choices.cover.clear();
  clipboard.picture = true;
  Build();
  // The clipboard's picture has no name of its own and is saved under a number.
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[0], 0), "1.png");
  EXPECT_TRUE(platform::FileExists(project + "\\1.png"));
}

TEST_F(NewProgramBuilderTest, SongLyricsDanceOrTakeRandomActions) {
  choices.page = kWizardSong;
  choices.text = G("第一句\r\n\r\n第二句,有逗号\r\n");
  choices.lyricSeconds = " 5 ";
  choices.singer = G("人物禾禾");
  choices.dance = G("舞蹈3");
  TStringList lines = Build();
  // The background, the singer, a lyric, a 分段 and the second lyric.
  ASSERT_EQ(lines.Count(), 5);
  EXPECT_EQ(lines[1], G("调出素材=名称:人物禾禾,大小:150,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:是"));
  // Reads the model's current program rather than a copy, so it stays valid after each further
  // build. The items of 字幕 count from 0: 3 is the speaker, 4 the action, 5 its mode, 6 the speed
  // and 7 the number of times.
  const auto item = [&](int line, int n) { return TProgramGraphModel::StatementArg(model.ProgramLines[line], n); };
  EXPECT_EQ(item(2, 0), "5");
  EXPECT_EQ(item(2, 1), G("第一句"));
  // With a dance the speaker is _所有_ and not the singer.
  EXPECT_EQ(item(2, 3), G("_所有_"));
  EXPECT_EQ(item(2, 4), G("舞蹈3"));
  EXPECT_EQ(item(2, 5), G("连续"));
  EXPECT_EQ(item(2, 6), G("默认"));
  EXPECT_EQ(lines[3], G("分段=说明:,开始时间:,删除:"));
  EXPECT_EQ(item(4, 1), G("第二句，有逗号"));
  // The dance is started by the first lyric; the second one carries it on with -继承- instead of
  // starting it again.
  EXPECT_EQ(item(4, 4), G("-继承-"));
  EXPECT_EQ(item(4, 6), G("慢一点"));
  // The number of times is drawn at random, so the test accepts any of the three. An empty item
  // would be found at position 0 as well, which is why the next check rules it out.
  EXPECT_NE(G("三次,四次,五次").find(item(4, 7)), AnsiString::npos);
  EXPECT_FALSE(item(4, 7).empty());

  // Without a dance the singer speaks with a random default action.
  choices.dance.clear();
  fakes::FakeProgramGraphView view;
  // The action and its mode come from this text. Its third field is empty, and the speed is still
  // expected to be 慢一点.
  view.randomDefaultAction = G("挥手,一次,,,");
  // The random action is asked from the view, so the view has to be set before the build.
  model.SetView(&view);
  lines = Build();
  EXPECT_EQ(item(2, 3), G("人物禾禾"));
  EXPECT_EQ(item(2, 4), G("挥手"));
  EXPECT_EQ(item(2, 5), G("一次"));
  EXPECT_EQ(item(2, 6), G("慢一点"));
  // Without a singer a lyric is only its time and words.
  choices.singer.clear();
  lines = Build();
  EXPECT_EQ(lines[1], G("字幕=秒数:5,字幕:第一句,完后删除:,说话人:,|动作:,方式:,速度:,说话次数:,结束嘴型:"));
}

TEST_F(NewProgramBuilderTest, ACartoonPersonActsAndSpeaks) {
  choices.page = kWizardCartoon;
  choices.heightText = "600";
  choices.person = G("小明");
  choices.actions = TStringList(G("走路"));
  choices.expressions = TStringList(G("微笑"));
  choices.text = G("你好\r\n\r\n再见");
  // The size 450 is three quarters of the height 600. The blank line in the text gives no
  // statement: two lines are spoken, so there are two 说话.
  const TStringList expected(G("背景=背景:--天蓝灰--,位置与移动:,动画:,速度:,|底色:\r\n"
                               "调出素材=名称:小明,大小:450,坐标X:,坐标Y:,生存秒数:0\r\n"
                               "人物动作=动作:走路,方式:连续,方向:正向,顺序:正序,|速度:,添加:,肥瘦:100,缩放:100,偏移X:,Y:\r\n"
                               "人物表情=表情:微笑,方式:连续,速度:,添加:替换\r\n"
                               "说话=发音人:,说话:\"你好\",|速度:中速,字幕:,完后删除:\r\n"
                               "说话=发音人:,说话:\"再见\",|速度:中速,字幕:,完后删除:\r\n"));
  EXPECT_EQ(Build(), expected);
  choices.textMode = 2;
  // Here the whole text is one statement in row 4, after the background, person, action and
  // expression. Line breaks become \x04, so the blank line stays as two in a row.
  EXPECT_EQ(Build()[4], G("字幕解说=文字:你好\x04\x04再见"));
  // No person chosen: only the background.
  choices.person.clear();
  EXPECT_EQ(Build().Count(), 1);
}

TEST_F(NewProgramBuilderTest, ALecturerStandsWhereChosen) {
  choices.page = kWizardLecture;
  choices.person = G("老师");
  choices.text = G("一加一等于二");
  struct Case {
    int place;
    const char* size;
    const char* x;
    const char* y;
  };
  // On the 800 by 600 paper, place 2 puts the lecturer at three quarters of the width, 600, and
  // place 1 at one quarter, 200, both at the smaller size. Place 0 keeps size 450 and leaves the
  // coordinates empty.
  for (const Case& c : {Case{2, "198", "600", "450"}, Case{1, "198", "200", "450"}, Case{0, "450", "", ""}}) {
    choices.place = c.place;
    const TStringList lines = Build();
    ASSERT_EQ(lines.Count(), 3) << c.place;
    EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 0), G("老师"));
    EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 1), c.size);
    EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 2), c.x);
    EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 3), c.y);
    EXPECT_EQ(StatementKeyword(model.ProgramLines[2]), G("说话"));
  }
  choices.blackboard = true;
  choices.textMode = 1;
  const TStringList lines = Build();
  // With a blackboard, row 1 is as wide as the paper, 800, and the text moves down from row 2 to
  // row 3.
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 1), "800");
  EXPECT_EQ(StatementKeyword(model.ProgramLines[3]), G("字幕"));
}

TEST_F(NewProgramBuilderTest, ADrawingProcessOfAFigureOrAPicture) {
  // One material lies in the resource folder and one in the program's folder, so both places are
  // searched. Their shape lines differ: the first file is built as a figure, the second is not.
  File(resources, "人.sc", "G\r\nshape=2222\r\nGEnd\r\n");
  File(project, "树.sc", "G\r\nshape=1\r\nGEnd\r\n");
  choices.page = kWizardDrawing;
  choices.material = G("人.sc");
  // Drawing starts with 动态绘画1, lasts 30 seconds and is closed by 动态绘画结束. The last two statements,
  // which let the figure explain and speak, are for figures only.
  const TStringList figure(G("背景=背景:--天蓝灰--,位置与移动:,动画:,速度:,|底色:\r\n"
                             "调出素材=名称:人,大小:450,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:是\r\n"
                             "运动次数=次数:10,字幕:,完后删除:\r\n"
                             "运动模式=模式:动态绘画1,方向与程度:大,速度:高速,连续:连续,|素材名称:,素材动作:,动作值:10\r\n"
                             "运动秒数=秒数:30,字幕:,完后删除:\r\n"
                             "运动模式=模式:动态绘画结束,方向与程度:小,速度:中速,连续:连续,|素材名称:,素材动作:,动作值:10\r\n"
                             "人物动作=动作:讲解,方式:连续,方向:,顺序:,|速度:,添加:,肥瘦:100,缩放:100,偏移X:,Y:\r\n"
                             "人物表情=表情:说话,方式:连续,速度:,添加:替换,|结束嘴型:\r\n"));
  EXPECT_EQ(Build(), figure);
  choices.material = G("树.sc");
  const TStringList tree = Build();
  // The eight statements of the figure less its action and expression. The picture also takes the
  // full width, 800, instead of 450.
  ASSERT_EQ(tree.Count(), 6);
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 1), "800");
  // A list item naming a path outside the folders is not looked for.
  choices.material = "..\\x.sc";
  EXPECT_EQ(Build().Count(), 1);
}

TEST_F(NewProgramBuilderTest, TheBasicPageSpeaksOrShowsItsText) {
  choices.text = G("第一行\r\n\r\n第二行");
  TStringList lines = Build();
  // No page is chosen, so the basic one is built: the background, two spoken lines and a 分段
  // between them.
  ASSERT_EQ(lines.Count(), 4);
  EXPECT_EQ(StatementKeyword(model.ProgramLines[1]), G("说话"));
  EXPECT_EQ(StatementKeyword(model.ProgramLines[2]), G("分段"));
  choices.subtitles = true;
  lines = Build();
  EXPECT_EQ(StatementKeyword(model.ProgramLines[1]), G("字幕"));
  // Text of blanks counts as no text, which leaves just the background.
  choices.text = "  ";
  EXPECT_EQ(Build().Count(), 1);
}

TEST_F(NewProgramBuilderTest, FunAnimationNarratesByItsChoiceThenAddsTheTickedAnimations) {
  choices.page = kWizardFun;
  choices.text = G("小猫钓鱼\r\n\r\n 第二句 ");
  struct Case {
    int mode;  // 0 语音, 1 字幕, 2 文字
    const char* statement;
  };
  // Mode 1 trims the lines, drops the blank one and puts "3=" before each, while modes 2 and 0
  // keep blanks and empty lines as typed. The literal is split after \x04 because a hex escape
  // runs on over following hex digits and would swallow the 3.
  for (const Case& c : {Case{1, "字幕解说=文字:3=小猫钓鱼\x04" "3=第二句\x04"},
                        Case{2, "文字解说=文字:小猫钓鱼\x04\x04 第二句 ,字体:黑体,字号:24,位置X:,位置Y:上部,|颜色:,"
                                "显示行数:1,滚动速度:2"},
                        Case{0, "语音解说=文字:小猫钓鱼\x04\x04 第二句 ,发音人:,语速:中速,字幕:显示"}}) {
    choices.textMode = c.mode;
    const TStringList lines = Build();
    ASSERT_EQ(lines.Count(), 2) << c.mode;
    EXPECT_EQ(lines[1], G(c.statement)) << c.mode;
  }
  // Ticked animations follow as pack modules named after them, without
  // their paper line; a name the help programs do not hold adds nothing.
  // An empty narration adds no statement.
  services.helpText = G("_#_Item=跳舞\r\n页面=800,600\r\n调出素材=名称:小猫\r\n_#_Item_End\r\n");
  choices.text = "  ";
  // The first name is unknown to the help text and is skipped without stopping the second.
  choices.ticked = TStringList(G("没有这个\r\n跳舞"));
  const TStringList lines = Build();
  ASSERT_EQ(lines.Count(), 2);
  EXPECT_EQ(StatementKeyword(model.ProgramLines[1]), G("打包模块"));
  // The name follows 包名= and \x05 parts it from the content. The 页面 line of the help program is
  // left out, since the new program has its own paper.
  EXPECT_EQ(lines[1], G("打包模块=包名=跳舞\x05调出素材=名称:小猫"));
}

TEST_F(NewProgramBuilderTest, OnlyTheFunAnimationPageSetsTheLoopCountOfItsReplays) {
  struct Case {
    int page;
    const char* loops;
    int expected;
  };
  // Blanks around the number are accepted; a negative count and a text that is no number both give
  // 0. The basic page ignores even a valid 3.
  for (const Case& c : {Case{kWizardFun, " 3 ", 3}, Case{kWizardFun, "-2", 0}, Case{kWizardFun, "x", 0},
                        Case{kWizardBasic, "3", 0}}) {
    choices.page = c.page;
    choices.loopText = c.loops;
    Build();
    EXPECT_EQ(model.ProgramHeader.packLoopCount, c.expected) << c.page << " " << c.loops;
  }
  // The count is kept in the saved program.
  choices.page = kWizardFun;
  choices.loopText = "2";
  Build();
  std::string saved;
  ASSERT_TRUE(platform::ReadWholeFile(choices.targetFile, saved).ok);
  // A loop count follows the paper after a semicolon.
  EXPECT_EQ(TStringList(saved)[0], G("页面=800,600;2"));
}

TEST_F(NewProgramBuilderTest, TheProposedNameIsTheFoldersOrTheFirstFreeNumber) {
  EXPECT_EQ(ProposedProgramName(project), "proj");
  File(project, "proj.g");
  // The folder's own name is now taken, so numbering starts at 1. The closing backslash makes no
  // difference to the folder.
  EXPECT_EQ(ProposedProgramName(project + "\\"), G("文件1"));
  File(project, "文件1.g");
  EXPECT_EQ(ProposedProgramName(project), G("文件2"));
  // Without a folder there is nothing to compare with, so the name has no number.
  EXPECT_EQ(ProposedProgramName(""), G("文件"));
}

TEST_F(NewProgramBuilderTest, ASelectedSoundOrLyricsTextOpensTheSongPage) {
  // Sound and text belong together by their base name: 歌 has .mp3 and .txt, 词 has .txt and .wav.
  const AnsiString song = File(project, "歌.mp3");
  File(project, "歌.txt", "la la");
  const AnsiString words = File(project, "词.txt", "do re");
  const AnsiString wav = File(project, "词.wav");
  const AnsiString lone = File(project, "单.txt");
  const AnsiString picture = File(project, "图.png");
  struct Case {
    AnsiString file;
    bool song;
    AnsiString sound, lyrics;
  };
  // Either half of a pair finds the other. A text without a sound opens no song page, and neither
  // does a picture or an empty selection.
  for (const Case& c : {Case{song, true, song, "la la"}, Case{words, true, wav, "do re"}, Case{lone, false, {}, {}},
                        Case{picture, false, {}, {}}, Case{{}, false, {}, {}}}) {
    const TWizardStart start = WizardStartForFile(c.file);
    EXPECT_EQ(start.songPage, c.song) << platform::GbkToUtf8(c.file);
    EXPECT_EQ(start.sound, c.sound);
    EXPECT_EQ(start.lyrics, c.lyrics);
  }
}

TEST_F(NewProgramBuilderTest, PagesListTheFilesOfTheResourceFolderThenOfTheFolder) {
  File(resources, "r.png");
  File(resources, "r.sc", "G\r\nshape=2222\r\nGEnd\r\n");
  // The ending in capitals must be recognised as well.
  File(project, "p.JPG");
  File(project, "v.mp4");
  File(project, "m.sc", "G\r\nshape=1\r\nGEnd\r\n");
  File(project, "note.txt");
  // A folder whose name ends like a picture must not be listed as one.
  ASSERT_TRUE(platform::ForceDirectories(project + "\\sub.png"));
  EXPECT_EQ(WizardListFiles(TWizardFiles::Pictures, resources, project), TStringList("r.png\r\np.JPG"));
  EXPECT_EQ(WizardListFiles(TWizardFiles::Videos, resources, project), TStringList("v.mp4"));
  // The two built-in persons come first, then figures from the folders without their ending; m.sc
  // is a material but not a person. The materials below keep their .sc.
  EXPECT_EQ(WizardListFiles(TWizardFiles::Persons, resources, project), TStringList(G("人物禾禾\r\n人物鹿鹿\r\nr")));
  EXPECT_EQ(WizardListFiles(TWizardFiles::Materials, resources, project), TStringList("r.sc\r\nm.sc"));
}

}  // namespace
}  // namespace hlxk
