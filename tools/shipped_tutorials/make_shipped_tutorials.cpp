// hlxk_make_shipped_tutorials: the tutorials the program ships, as their
// author writes them in the tutorial editor: each step's sentence, the
// control its arrow points at (by hint or caption, never by position), its
// text or bracket command, added with the step editor's "确定" and saved
// with the editor's "保存文件" as a packed tutorial (.tzp).
//
//   hlxk_make_shipped_tutorials <folder>
//
// writes <folder>/<resource name> for every tutorial of
// tutorials/shipped_tutorials.h; the program carries that folder's files
// as built-in resources (tutorials/resources/shipped).
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <vector>

#include "foundation/build_number.h"
#include "platform/paths.h"
#include "platform/resources.h"
#include "tutorials/shipped_tutorials.h"
#include "tutorials/teach_edit.h"
#include "tutorials/tutorial_player_api.h"

namespace {

using hlxk::AnsiString;
using hlxk::platform::Utf8ToGbk;

// The editor mirrors its steps into a player; here nothing plays them.
class TNoPlayer final : public hlxk::TTutorialPlayerApi {
 public:
  bool OpenTutorial(const AnsiString&) override { return false; }
  const hlxk::TStringList& TeachSteps() const override { return steps_; }
  void SetTeachSteps(const hlxk::TStringList& steps, int next) override {
    steps_ = steps;
    step_ = next;
  }
  int TeachStep() const override { return step_; }
  void SetTeachStep(int index) override { step_ = index; }
  bool ExecuteTeachStep() override { return true; }
  bool TutorVoiceOff() const override { return true; }
  void SetTutorVoiceOff(bool) override {}
  void SetShowAddressAtEnd(bool) override {}
  void ShowTutorWindow(bool) override {}
  void RequestNextStep(bool) override {}
  void SetAutoTutorials(hlxk::TAutoTutorials*) override {}
  bool TutorWindowExists() const override { return false; }
  bool SetTutorContinuous(bool) override { return false; }
  void BeginLessonMode() override {}
  bool SpeakTutorText(const AnsiString&, int) override { return false; }
  void SetTutorIntroduced() override {}

 private:
  hlxk::TStringList steps_;
  int step_ = 0;
};

// One step as the step panel takes it (UTF-8 here).
struct TStep {
  const char* voice;
  const char* arrow = "";
  const char* txt = "";
};

struct TLesson {
  const char* resource;
  const char* language;  // "" or "g"
  std::vector<TStep> steps;
};

// A block program the third lesson copies into the block editor: a green
// background, the rabbit, a caption while it runs to the right.
const char* const kRabbitProgram =
    "背景=背景:--绿色--,位置与移动:,动画:,速度:,|底色:\r\n"
    "调出素材=名称:兔子,大小:150,坐标X:,坐标Y:,生存秒数:0\r\n"
    "运动模式=模式:走动,方向与程度:右,速度:中速,连续:连续,|素材名称:兔子\r\n"
    "运动秒数=秒数:3,字幕:\"小兔快快跑\",完后删除:";

std::vector<TLesson> Lessons() {
  return {
      {"shipped_scene.tzp",
       "",
       {
           {"你好！今天我们一起画一幅风景画：地上有绿绿的草地，天上有红红的太阳。", "", "[new]"},
           {"老师先变小一点，站到工具条旁边，不挡住你的菜单和按钮。", "", "[teacher_small]"},
           {"先点上面的\"圆\"工具。", "图标-圆"},
           {"在画布的下面按住鼠标，向右下拖一拖，画出一个又宽又扁的圆，这就是草地。", "画布-坐标:400,500"},
           {"刚画好的圆是选中的。点颜色框里的这个绿色，草地就变绿了。", "画布-选颜色:22,169,81"},
           {"再点一次\"圆\"工具，我们来画太阳。", "图标-圆"},
           {"在画布的右上方拖一拖，画出一个圆圆的太阳。", "画布-坐标:620,110"},
           {"点这个橙黄色，太阳就亮起来了。", "画布-选颜色:255,182,30"},
           {"画完了就点\"保存文件\"，给你的画起个名字保存起来。", "图标-保存文件"},
           {"真棒，你画出了一幅自己的风景画！", "", "[close]"},
       }},
      {"shipped_walk_speak.tzp",
       "",
       {
           {"这一课，我们让一个小人走起来，还让他说一句话。", "", "[new]"},
           {"老师先变小一点，站到工具条旁边，不挡住你的菜单和按钮。", "", "[teacher_small]"},
           {"点\"文件\"菜单，在\"新建\"里选\"人物动作\"，画布上就来了一个小人。", "菜单-文件_0"},
           {"看，小人站在画布的中间。点一下小人，把他选中。", "画布-中心"},
           {"打开\"人物动作\"菜单，选\"走路\"，小人就走起来了。", "菜单-人物动作_5"},
           {"现在让他说话。点下面的\"语音\"按钮，写下小人要说的话。", "下部图标-语音"},
           {"最后点\"播放\"，看小人一边走一边说话。", "下部图标-播放"},
           {"你的小人会走路、会说话啦！下次还可以试试跑步和跳舞。", "", "[close]"},
       }},
      {"shipped_block_mp4.tzp",
       "g",
       {
           {"这一课我们用积木编程做一个小动画，再把它录成MP4视频。先打开积木编程的窗口。", "", "[g_opennew=1]"},
           {"这就是积木编程的窗口。老师先放进一段小程序：绿色的草地上，一只小兔向右跑。", "直接复制程序",
            kRabbitProgram},
           {"点\"运行\"按钮，看看程序做了什么。", "窗口-图形编程-图标-运行"},
           {"程序要先保存才能录成视频。点\"保存文件\"，给程序起个名字。", "窗口-图形编程-图标-保存文件"},
           {"点\"生成视频或动图\"，选好大小，按确定，程序就录成MP4视频了。",
            "窗口-图形编程-图标-生成视频或动图"},
           {"视频录好了！你可以把它发给爸爸妈妈看。", "", "[close]"},
       }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  hlxk::platform::InitResources();
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "%s: cannot make the folder\n", argv[1]);
    return 1;
  }
  hlxk::TTutorialWriteContext context;
  context.buildNo = hlxk::kProgramBuildNumber;
  int failed = 0;
  for (const TLesson& lesson : Lessons()) {
    TNoPlayer player;
    hlxk::TTeachEdit editor(player);
    editor.New(false);
    editor.Settings().language = lesson.language;
    for (const TStep& step : lesson.steps) {
      hlxk::TStepFields fields;
      fields.voice = Utf8ToGbk(step.voice);
      fields.arrow = Utf8ToGbk(step.arrow);
      fields.txt = Utf8ToGbk(step.txt);
      editor.StartStepEditor(hlxk::kStepAppend);
      editor.ConfirmStep(fields);
    }
    const AnsiString path =
        hlxk::platform::QPathToModel(folder.absoluteFilePath(QString::fromLatin1(lesson.resource)));
    const hlxk::platform::FileResult saved = editor.Save(path, context);
    if (!saved.ok) {
      std::fprintf(stderr, "%s: %s\n", lesson.resource, hlxk::platform::GbkToUtf8(saved.reason).c_str());
      ++failed;
      continue;
    }
    std::printf("%s: %d steps\n", lesson.resource, editor.Count());
  }
  return failed == 0 ? 0 : 1;
}
