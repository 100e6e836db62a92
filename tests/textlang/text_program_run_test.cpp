// Running a text program from its editor's run object: the run's message
// lines, a program without main, running twice, programs that stay alive
// for their timer or events until Stop, and recorded runs made into a GIF
// (its frames found under the names the runtime wrote), an MP4 (probed with
// ffprobe) and a pages document opened in the main window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTimer>

#include "document/document_file.h"
#include "document/page.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/video_facts.h"
#include "textlang/c_interpreter.h"
#include "textlang/py_interpreter.h"
#include "textlang/text_editor_fixture.h"
#include "textlang/text_program_run.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The main window as a run sees it: a 320 x 240 paper; the finished runs'
// frames it shows and what it opens are noted.
class NotingHost : public TTextEditorHost {
 public:
  int PaperWidth() override { return 320; }
  int PaperHeight() override { return 240; }
  void ShowRunResult(const platform::TBitmap& frame) override {
    ++results;
    lastResult = frame.Image().copy();
  }
  AnsiString DocHeadKey() override { return doc.DocHeadKey; }
  AnsiString DocumentHeader(int pages) override { return doc.WriteDocumentHeader(pages, 10, 0); }
  bool OpenRecordedDocument(const AnsiString& path) override {
    opened = path;
    return true;
  }

  TDocument doc;
  int results = 0;
  QImage lastResult;
  AnsiString opened;
};

// Lets the event loop run until the condition holds or two seconds passed.
template <typename F>
bool RunEventsUntil(F&& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

AnsiString CGlobal(const TPro_c& c, std::string_view name) {
  for (const AnsiString& e : c.Globals)
    if (e.compare(0, name.size() + 1, AnsiString(name) + "=") == 0)
      return e.substr(e.find('=', name.size() + 1) + 1);
  return "<none>";
}

int CountOf(std::string_view text, std::string_view what) {
  int n = 0;
  for (size_t p = text.find(what); p != std::string_view::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Draws a square and moves it right, one frame a step.
constexpr const char* kMovingSquare =
    "int main()\r\n{\r\n  xk_draw_rect(10,10,40,40);\r\n  xk_select(\"画长方形\");\r\n"
    "  for(int i=0;i<6;i++)\r\n  {\r\n    xk_move(10,0);\r\n    xk_run(1);\r\n  }\r\n}\r\n";

class TextRunTest : public testing_support::TextEditorFixture<NotingHost> {
 protected:
  AnsiString WorkFolder() { return host.ProTempDir(); }
};

TEST_F(TextRunTest, MessagesOfTheRunAndAProgramWithoutMain) {
  TTextProgramRun run(TProgramLanguage::CLike);
  EXPECT_FALSE(run.Run("int f()\r\n{\r\n}\r\n"));
  EXPECT_EQ(platform::GbkToUtf8(run.Messages.Text()), "无主函数main()\r\n");
  EXPECT_EQ(host.results, 0);  // nothing ran, the paper stays as it was
  EXPECT_FALSE(run.Running());

  // A wrong built-in call is reported and the run goes on; a function that
  // does not exist stops it.
  ASSERT_TRUE(run.Run("int main()\r\n{\r\n  xk_move(1);\r\n  nothing(1);\r\n  xk_move(1);\r\n}\r\n"));
  EXPECT_EQ(platform::GbkToUtf8(run.Messages.Text()),
            "[行:3]函数xk_move参数不对\r\n[行:4]函数nothing不存在\r\n");
  EXPECT_EQ(host.results, 1);
  EXPECT_FALSE(run.Running());
}

TEST_F(TextRunTest, ASecondRunStartsFromAnEmptyPage) {
  TTextProgramRun run(TProgramLanguage::CLike);
  ASSERT_TRUE(run.Run("int main()\r\n{\r\n  xk_draw_rect(1,1,5,5);\r\n  xk_draw_rect(9,9,5,5);\r\n}\r\n"));
  EXPECT_EQ(CountOf(run.Page().GetTextWithVoice(), "画长方形"_gbk), 2);
  ASSERT_TRUE(run.Run("int main()\r\n{\r\n  xk_draw_circle(50,50,9,9);\r\n}\r\n"));
  EXPECT_EQ(CountOf(run.Page().GetTextWithVoice(), "画长方形"_gbk), 0);
  EXPECT_EQ(host.results, 2);
}

TEST_F(TextRunTest, ATimerProgramStaysAliveUntilStop) {
  TTextProgramRun run(TProgramLanguage::CLike);
  std::vector<bool> changes;
  run.RunningChanged = [&](bool running) { changes.push_back(running); };
  ASSERT_TRUE(run.Run("int n=0;\r\nint main()\r\n{\r\n  timer(5,\"tick\");\r\n}\r\n"
                      "void tick()\r\n{\r\n  n++;\r\n}\r\n"));
  EXPECT_TRUE(run.Alive());
  EXPECT_EQ(host.results, 0);  // alive: its frames show, its result comes at Stop
  EXPECT_TRUE(RunEventsUntil([&] { return TextToInt(CGlobal(*run.CLike(), "n")) >= 3; }));
  run.Stop();
  EXPECT_FALSE(run.Running());
  EXPECT_EQ(host.results, 1);
  const AnsiString after = CGlobal(*run.CLike(), "n");
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(CGlobal(*run.CLike(), "n"), after);  // the timer stopped with the run
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  // A run never nests: while one is alive, another is refused.
  ASSERT_TRUE(run.Run("int main()\r\n{\r\n  onclick(\"c\");\r\n}\r\nvoid c()\r\n{\r\n}\r\n"));
  EXPECT_TRUE(run.Alive());
  EXPECT_TRUE(run.RunContext().CLikeEventsActive);
  EXPECT_FALSE(run.Run("int main()\r\n{\r\n}\r\n"));
  run.Stop();
  EXPECT_FALSE(run.RunContext().CLikeEventsActive);
}

TEST_F(TextRunTest, TheCountdownCallsItsFunctionAtZeroOrEndsTheRun) {
  TTextProgramRun run(TProgramLanguage::CLike);
  ASSERT_TRUE(run.Run("int n=0;\r\nint main()\r\n{\r\n  xk_timer(2,\"启动\",\"over\");\r\n}\r\n"
                      "void over()\r\n{\r\n  n=7;\r\n}\r\n"_gbk));
  ASSERT_TRUE(run.Alive()) << "a countdown keeps the run alive";
  EXPECT_TRUE(run.CountdownTimer()->isActive());
  run.CountdownSecond();
  EXPECT_EQ(CGlobal(*run.CLike(), "n"), "0");
  run.CountdownSecond();
  EXPECT_EQ(CGlobal(*run.CLike(), "n"), "7");
  run.Stop();
  EXPECT_FALSE(run.CountdownTimer()->isActive());

  TTextProgramRun py(TProgramLanguage::PyLike);
  ASSERT_TRUE(py.Run("xk_timer(1,\"启动\")\r\n"_gbk));
  ASSERT_TRUE(py.Alive());
  py.CountdownSecond();
  EXPECT_FALSE(py.Running()) << "without a function the run ends at zero";
}

TEST_F(TextRunTest, AProgramAskingForARestartIsStoppedAndPlayedAgain) {
  const struct {
    TProgramLanguage language;
    const char* source;
  } cases[] = {
      {TProgramLanguage::CLike, "int main()\r\n{\r\n  onclick(\"c\");\r\n}\r\nvoid c()\r\n{\r\n  xk_restart();\r\n}\r\n"},
      {TProgramLanguage::PyLike, "def c():\r\n  xk_restart()\r\nonclick(\"c\")\r\n"},
  };
  for (const auto& c : cases) {
    TTextProgramRun run(c.language);
    std::vector<bool> changes;
    run.RunningChanged = [&](bool running) { changes.push_back(running); };
    ASSERT_TRUE(run.Run(c.source));
    ASSERT_TRUE(run.Alive());
    if (run.CLike()) run.CLike()->CallByName("c");
    else run.PyLike()->CallByName("c");
    EXPECT_TRUE(run.RestartTimer()->isActive());
    EXPECT_TRUE(RunEventsUntil([&] { return changes.size() == 3; })) << "played again";
    EXPECT_TRUE(run.Alive()) << "the new run waits for its events again";
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true})) << "the first run ended before the second began";
    run.Stop();
  }
}

TEST_F(TextRunTest, PythonLikeEventsAndTimer) {
  TTextProgramRun run(TProgramLanguage::PyLike);
  ASSERT_TRUE(run.Run("n = 0\r\ndef tick():\r\n  global n\r\n  n = n + 1\r\ntimer(5,\"tick\")\r\n"));
  EXPECT_TRUE(run.Alive());
  EXPECT_TRUE(RunEventsUntil([&] { return TextToInt(run.PyLike()->GlobalText("n")) >= 2; }));
  run.Stop();
  EXPECT_FALSE(run.Running());
  ASSERT_TRUE(run.Run("print(\"%d\", 1 + 1)\r\n"));
  EXPECT_FALSE(run.Running());
  EXPECT_EQ(host.results, 2);
}

// Every printed text and message line reaches the output in the order the
// run made them, all 40 of them, while the page's list starts again after
// 30; the last frame shown carries the printed lines.
TEST_F(TextRunTest, PrintedLinesAndMessagesReachTheOutputInOrder) {
  const struct {
    TProgramLanguage language;
    const char* source;
    const char* error;  // the message line after "i=20"
  } cases[] = {
      {TProgramLanguage::CLike,
       "int main()\r\n{\r\n  for(int i=0;i<40;i++)\r\n  {\r\n    printf(\"i=%d\", i);\r\n"
       "    if(i==20)\r\n    {\r\n      xk_move(1);\r\n    }\r\n  }\r\n}\r\n",
       "[行:8]函数xk_move参数不对"},
      {TProgramLanguage::PyLike,
       "for i in range(40):\r\n    print(\"i=%d\" % i)\r\nprint(\"a\", end=\"\")\r\nprint(\"b\")\r\n",
       nullptr},
  };
  for (const auto& c : cases) {
    TTextProgramRun run(c.language);
    struct TNotedLines : TTextRunLines {
      std::vector<std::pair<std::string, bool>> out;
      void OutputLine(const AnsiString& text, bool continuing) override {
        out.emplace_back(platform::GbkToUtf8(text), continuing);
      }
    } lines;
    run.Lines = &lines;
    auto& out = lines.out;
    ASSERT_TRUE(run.Run(c.source));
    std::vector<std::pair<std::string, bool>> expected;
    for (int i = 0; i < 40; ++i) {
      expected.emplace_back("i=" + std::to_string(i), false);
      if (i == 20 && c.error) expected.emplace_back(c.error, false);
    }
    if (c.language == TProgramLanguage::PyLike) {
      // A print without a line end is continued by the next.
      expected.emplace_back("a", false);
      expected.emplace_back("b", true);
    }
    EXPECT_EQ(out, expected);
    const TStringList& page = *run.Runtime().PrintLines;
    ASSERT_GE(page.Count(), 1);
    EXPECT_EQ(platform::GbkToUtf8(page[0]), "i=30") << "the page's list started again after 30";
    EXPECT_EQ(page.Count(), c.error ? 10 : 11);
    // The last frame shown has the printed lines at the top left.
    ASSERT_FALSE(host.lastResult.isNull());
    int dark = 0;
    for (int y = 20; y < 36; ++y)
      for (int x = 20; x < 80; ++x) dark += host.lastResult.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    EXPECT_GT(dark, 0);
  }
}

// Recording from either text editor: a program that prints and waits (no
// frame loop of its own) is recorded for as long as it ran, and a program
// that only prints still makes its video.
TEST_F(TextRunTest, TextProgramsRecordForAsLongAsTheyRan) {
  clock.autoAdvanceMs = 0;
  ui.onPump = [&] { clock.Advance(10); };  // time passes while the run waits
  const struct {
    TProgramLanguage language;
    const char* source;
    int minFrames, maxFrames;
  } cases[] = {
      {TProgramLanguage::PyLike, "for i in range(5):\r\n    print(i)\r\n    delay(200)\r\n", 10, 12},
      {TProgramLanguage::CLike,
       "int main()\r\n{\r\n  for(int i=0;i<5;i++)\r\n  {\r\n    printf(\"i=%d\", i);\r\n"
       "    delay(200);\r\n  }\r\n}\r\n",
       10, 12},
      {TProgramLanguage::PyLike, "print(123)\r\n", 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    TTextProgramRun run(c.language);
    TTextRecordOptions options;
    options.Width = 320;
    options.Height = 240;
    ASSERT_TRUE(run.Run(c.source, &options));
    const TTextRunOutput& out = run.LastOutput();
    ASSERT_TRUE(platform::FileExists(out.result.file)) << platform::GbkToUtf8(out.log);
    EXPECT_TRUE(out.result.failure.empty());
    const QStringList fields = testing_support::ProbeVideo(out.result.file, "r_frame_rate,nb_read_frames");
    ASSERT_EQ(fields.size(), 2) << fields.join(',').toStdString();
    EXPECT_EQ(fields[0], "10/1");
    EXPECT_GE(fields[1].toInt(), c.minFrames);
    EXPECT_LE(fields[1].toInt(), c.maxFrames);
  }
}

// A video that ffmpeg could not make: the output says in one sentence what
// failed, and the log is kept for the message's details.
TEST_F(TextRunTest, AFailedEncodeSaysWhatFailed) {
  testing_ffmpeg::RecordingExecutor failing;
  failing.succeed = false;
  testing_ffmpeg::ExecutorScope use(&failing);
  TTextProgramRun run(TProgramLanguage::PyLike);
  TTextRecordOptions options;
  options.Width = 320;
  options.Height = 240;
  ASSERT_TRUE(run.Run("print(123)\r\n", &options));
  const TTextRunOutput& out = run.LastOutput();
  EXPECT_TRUE(out.result.file.empty());
  EXPECT_EQ(platform::GbkToUtf8(out.result.failure), "没有正确生成视频：视频转换程序ffmpeg没能把录下的画面做成视频。");
  EXPECT_FALSE(out.log.empty());
}

// A recorded text-program run made into a GIF finds the frames the
// runtime wrote: one GIF frame per recorded frame.
TEST_F(TextRunTest, ARecordedRunMakesAGifOfItsFrames) {
  TTextProgramRun run(TProgramLanguage::CLike);
  run.ProgramFile = platform::JoinPath(platform::ProgramFolderModelPath(), "square.c");
  std::vector<TTextRunOutput> outputs;
  run.RecordingFinished = [&](const TTextRunOutput& o) { outputs.push_back(o); };
  TTextRecordOptions options;
  options.Width = 320;
  options.Height = 240;
  options.Gif = true;
  ASSERT_TRUE(run.Run(kMovingSquare, &options));
  ASSERT_EQ(outputs.size(), 1u);
  const AnsiString gif = outputs[0].result.file;
  EXPECT_EQ(gif, platform::JoinPath(WorkFolder(), "square.gif"));
  EXPECT_EQ(platform::GbkToUtf8(outputs[0].shareTitle), "square");
  ASSERT_TRUE(platform::FileExists(gif)) << platform::GbkToUtf8(outputs[0].log);
  QImageReader reader(platform::ModelToQPath(gif));
  EXPECT_GE(reader.imageCount(), 6);
  EXPECT_EQ(reader.size(), QSize(320, 240));
  EXPECT_FALSE(run.RunContext().Recording);
}

TEST_F(TextRunTest, ARecordedRunMakesAnMp4At10FramesASecond) {
  // The editor's progress bar follows the making of the video.
  struct CountingProgress : CommandProgress {
    void Step() override { ++steps; }
    void Finish() override { finished = true; }
    int steps = 0;
    bool finished = false;
  } progress;
  TTextProgramRun run(TProgramLanguage::CLike);
  run.Progress = &progress;
  TTextRecordOptions options;
  options.Width = 320;
  options.Height = 240;
  ASSERT_TRUE(run.Run(kMovingSquare, &options));
  EXPECT_GT(progress.steps, 0);
  EXPECT_TRUE(progress.finished);
  const TTextRunOutput& out = run.LastOutput();
  ASSERT_TRUE(platform::FileExists(out.result.file)) << platform::GbkToUtf8(out.log);
  // Without a program file the video is MP4_<stamp>.mp4 in the work folder.
  EXPECT_EQ(platform::ExtractFileDir(out.result.file), WorkFolder());
  EXPECT_EQ(platform::ExtractFileName(out.result.file).substr(0, 4), "MP4_");
  EXPECT_EQ(platform::GbkToUtf8(out.shareTitle), "我的动漫程序设计");
  const QStringList fields =
      testing_support::ProbeVideo(out.result.file, "width,height,r_frame_rate,nb_read_frames");
  ASSERT_EQ(fields.size(), 4) << fields.join(',').toStdString();
  EXPECT_EQ(fields[0], "320");
  EXPECT_EQ(fields[1], "240");
  EXPECT_EQ(fields[2], "10/1");
  EXPECT_GE(fields[3].toInt(), 6);
  // In the program's format, as every recording is by default.
  const testing_support::TVideoFacts facts =
      testing_support::VideoFactsOf(platform::ModelToQPath(out.result.file));
  EXPECT_TRUE(testing_support::IsProgramFormat(facts)) << facts;
}

// A timer program recorded: the run stays alive, Stop makes the output.
TEST_F(TextRunTest, StoppingARecordedAliveRunMakesItsOutput) {
  TTextProgramRun run(TProgramLanguage::CLike);
  TTextRecordOptions options;
  options.Gif = true;
  ASSERT_TRUE(run.Run("int main()\r\n{\r\n  xk_draw_rect(1,1,20,20);\r\n  xk_run(3);\r\n"
                      "  timer(50,\"t\");\r\n}\r\nvoid t()\r\n{\r\n}\r\n",
                      &options));
  EXPECT_TRUE(run.Alive());
  EXPECT_TRUE(run.LastOutput().result.file.empty());
  run.Stop();
  EXPECT_TRUE(platform::FileExists(run.LastOutput().result.file));
}

TEST_F(TextRunTest, APagesRecordingBecomesADocumentOpenedInTheMainWindow) {
  TTextProgramRun run(TProgramLanguage::CLike);
  TTextRecordOptions options;
  options.PagesDocument = true;
  ASSERT_TRUE(run.Run(kMovingSquare, &options));
  const AnsiString doc = platform::JoinPath(platform::ProgramFolderModelPath(), "_tmp.tmp");
  EXPECT_EQ(host.opened, doc);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(doc, bytes));
  EXPECT_EQ(bytes.substr(0, host.doc.DocHeadKey.size()), host.doc.DocHeadKey);
  EXPECT_GE(CountOf(bytes, "\r\nPEnd\r\n"), 6);
  EXPECT_FALSE(run.RunContext().RecordPagesMode);
}

}  // namespace
}  // namespace hlxk
