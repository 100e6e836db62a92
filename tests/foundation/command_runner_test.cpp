#include "foundation/command_runner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "ffmpeg_test_support.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_ffmpeg::WorkFolder;

// Counts the pumps and can run something inside one (as a user action
// during a conversion would).
class PumpingUi : public platform::HeadlessUiServices {
 public:
  int pumps = 0;
  int progressSteps = 0;
  std::function<void()> duringPump;
  void PumpEvents() override {
    ++pumps;
    if (duringPump) {
      auto f = std::move(duringPump);
      duringPump = nullptr;
      f();
    }
  }
  void ProgressStep(int by) override { progressSteps += by; }
};

class UiScope {
 public:
  explicit UiScope(platform::UiServices* ui) { platform::SetUi(ui); }
  ~UiScope() { platform::SetUi(nullptr); }
};

class CountingProgress : public CommandProgress {
 public:
  int steps = 0;
  int finishes = 0;
  void Step() override { ++steps; }
  void Finish() override { ++finishes; }
};

QString Tool(const char* name) { return QStandardPaths::findExecutable(name); }

CommandLine Printf(std::initializer_list<std::string_view> args) {
  CommandLine c(Tool("printf"));
  c.Arg("[%s]\\n");
  c.Args(args);
  return c;
}

TEST(CommandRunner, EveryArgumentReachesTheProgramWhole) {
  CommandLog log;
  // Characters a shell would act on stay inside their one argument.
  ASSERT_TRUE(RunHiddenCommand(Printf({"a \"b\" & c", "x|y;z", "%PATH%", "$HOME", "`id`", ""}),
                               "", &log));
  const TStringList lines = log.Lines();
  ASSERT_EQ(lines.Count(), 8) << log.Text();
  EXPECT_EQ(lines[1], "[a \"b\" & c]");
  EXPECT_EQ(lines[2], "[x|y;z]");
  EXPECT_EQ(lines[3], "[%PATH%]");
  EXPECT_EQ(lines[4], "[$HOME]");
  EXPECT_EQ(lines[5], "[`id`]");
  EXPECT_EQ(lines[6], "[]");
  EXPECT_EQ(lines[7], kCommandEndMarker);
}

TEST(CommandRunner, LogStartsWithTheCommandsTextForm) {
  CommandLine c("/usr/bin/ffmpeg");
  c.Args({"-i", "/tmp/a \"q\" & b.mp4", "-vf", "crop=iw/2:ih/2", "", "-y"});
  EXPECT_EQ(c.Text(), "/usr/bin/ffmpeg -i \"/tmp/a \\\"q\\\" & b.mp4\" -vf crop=iw/2:ih/2 \"\" -y");

  CommandLog log;
  RunHiddenCommand(Printf({"x"}), "", &log);
  EXPECT_EQ(log.Lines()[0], Printf({"x"}).Text());
}

TEST(CommandRunner, ModelPathsAreConvertedAndRelativeOnesTakenInTheBase) {
  WorkFolder dir;
  CommandLine c("p", dir.Fs());
  c.Path(dir.Model("中文 & x.mp4")).Path("sub\\a.mp4");
  ASSERT_EQ(c.args.size(), 2);
  EXPECT_EQ(c.args[0], dir.Fs("中文 & x.mp4"));
  EXPECT_EQ(c.args[1], dir.Fs("sub/a.mp4"));
}

TEST(CommandRunner, RunsInTheWorkingFolderWithEmptyInput) {
  WorkFolder dir;
  CommandLog log;
  ASSERT_TRUE(RunHiddenCommand(CommandLine(Tool("pwd")), dir.Model(), &log));
  EXPECT_EQ(log.Lines()[1], platform::QStringToGbk(QFileInfo(dir.Fs()).canonicalFilePath()));
  // cat ends at once: its standard input is empty, not the program's own.
  CommandLog catLog;
  EXPECT_TRUE(RunHiddenCommand(CommandLine(Tool("cat")), dir.Model(), &catLog));
  EXPECT_EQ(catLog.Lines().Count(), 2);
}

TEST(CommandRunner, OutputInUtf8ArrivesAsGbk) {
  CommandLog log;
  ASSERT_TRUE(RunHiddenCommand(Printf({"中文"_gbk}), "", &log));
  EXPECT_EQ(log.Lines()[1], "[中文]"_gbk);
}

TEST(CommandRunner, FailureIsReportedWithItsOutput) {
  CommandLine c(Tool("sh"));
  c.Args({"-c", "echo broken >&2; exit 3"});
  CommandLog log;
  CountingProgress progress;
  EXPECT_FALSE(RunHiddenCommand(c, "", &log, &progress));
  const TStringList lines = log.Lines();
  ASSERT_EQ(lines.Count(), 3);
  EXPECT_EQ(lines[1], "broken");
  EXPECT_EQ(lines[2], kCommandEndMarker);
  EXPECT_GE(progress.steps, 1);
  EXPECT_EQ(progress.finishes, 1);
}

TEST(CommandRunner, MissingProgramIsReportedAndTheLogStillEnds) {
  CommandLog log;
  CountingProgress progress;
  EXPECT_FALSE(RunHiddenCommand(CommandLine("/nonexistent/ffmpeg"), "", &log, &progress));
  const TStringList lines = log.Lines();
  ASSERT_EQ(lines.Count(), 3);
  EXPECT_NE(lines[1].find("/nonexistent/ffmpeg"), std::string::npos);
  EXPECT_EQ(lines[2], kCommandEndMarker);
  EXPECT_EQ(progress.finishes, 1);
}

TEST(CommandRunner, RunsWithoutLogAndProgress) {
  WorkFolder dir;
  CommandLine c(Tool("touch"));
  c.Path(dir.Model("made"));
  EXPECT_TRUE(RunHiddenCommand(c, dir.Model()));
  EXPECT_TRUE(QFileInfo::exists(dir.Fs("made")));
}

TEST(CommandRunner, PumpsEventsAndStepsTheUiProgress) {
  PumpingUi ui;
  UiScope scope(&ui);
  CommandLine c(Tool("sh"));
  c.Args({"-c", "echo one; sleep 0.1; echo two"});
  UiCommandProgress progress;
  EXPECT_TRUE(RunHiddenCommand(c, "", nullptr, &progress));
  EXPECT_GT(ui.pumps, 0);
  EXPECT_GE(ui.progressSteps, 1);
}

TEST(CommandRunner, QuietRunPumpsNothingAndHasNoEndMarker) {
  PumpingUi ui;
  UiScope scope(&ui);
  CommandLog log;
  EXPECT_TRUE(RunHiddenCommandQuiet(Printf({"q"}), "", &log));
  EXPECT_EQ(ui.pumps, 0);
  const TStringList lines = log.Lines();
  ASSERT_EQ(lines.Count(), 2);
  EXPECT_EQ(lines[1], "[q]");
}

TEST(CommandRunner, CommandStartedDuringAnotherIsRefused) {
  PumpingUi ui;
  UiScope scope(&ui);
  bool nestedResult = true;
  CommandLog nestedLog;
  ui.duringPump = [&] {
    EXPECT_TRUE(CommandIsRunning());
    nestedResult = RunHiddenCommand(Printf({"nested"}), "", &nestedLog);
  };
  CommandLine c(Tool("sh"));
  c.Args({"-c", "sleep 0.1; echo outer"});
  CommandLog log;
  EXPECT_TRUE(RunHiddenCommand(c, "", &log));
  EXPECT_FALSE(nestedResult);
  EXPECT_NE(nestedLog.Text().find(CommandBusyText()), std::string::npos);
  EXPECT_EQ(nestedLog.Text().find("[nested]"), std::string::npos);
  EXPECT_FALSE(CommandIsRunning());
  // Once the first has ended, the next one runs.
  EXPECT_TRUE(RunHiddenCommand(Printf({"after"}), "", nullptr));
}

// A window showing the log sees each chunk as it arrives.
// Hands out `pieces` pieces of `size` bytes each (a negative count: without
// end), each filled with its own number.
class CountedInput : public CommandInput {
 public:
  CountedInput(int pieces, int size) : pieces_(pieces), size_(size) {}
  QByteArray Next() override {
    if (pieces_ >= 0 && asked >= pieces_) return {};
    return QByteArray(size_, static_cast<char>('a' + asked++ % 26));
  }
  int asked = 0;

 private:
  int pieces_, size_;
};

TEST(CommandRunner, FedInputReachesTheProgramWholeAndInOrder) {
  WorkFolder dir;
  CommandLine c(Tool("sh"));
  c.Args({"-c", "cat > got; echo done"});
  CountedInput input(40, 1 << 20);  // more than the pipe and the queue hold at once
  PumpingUi ui;
  UiScope scope(&ui);
  CommandLog log;
  ASSERT_TRUE(RunHiddenCommandFed(c, dir.Model(), input, &log)) << log.Text();
  EXPECT_EQ(log.Lines()[1], "done");
  EXPECT_GT(ui.pumps, 0);
  QFile got(dir.Fs("got"));
  ASSERT_TRUE(got.open(QIODevice::ReadOnly));
  const QByteArray all = got.readAll();
  ASSERT_EQ(all.size(), 40 << 20);
  for (int i = 0; i < 40; ++i) {
    const QByteArray piece = all.mid(qsizetype{i} << 20, 1 << 20);
    EXPECT_EQ(piece.count(static_cast<char>('a' + i % 26)), 1 << 20) << "piece " << i;
  }
}

// A program that ends before it has read its input (as ffmpeg does when it
// fails) ends the run: the input is not made to its end, nor does the run
// wait on a pipe no one reads.
TEST(CommandRunner, FedInputStopsWhenTheProgramEnds) {
  CommandLine c(Tool("sh"));
  c.Args({"-c", "head -c 100000 > /dev/null; echo full >&2; exit 1"});
  CountedInput endless(-1, 1 << 20);
  CommandLog log;
  CountingProgress progress;
  EXPECT_FALSE(RunHiddenCommandFed(c, "", endless, &log, &progress));
  EXPECT_EQ(log.Lines()[1], "full");
  EXPECT_EQ(log.Lines()[2], kCommandEndMarker);
  EXPECT_EQ(progress.finishes, 1);
  // What was read, the pipe (1 MiB), and at most the queue beyond it.
  EXPECT_LE(endless.asked, (kCommandInputQueue >> 20) + 4);
}

// The executors that stand in for programs see the run after the whole
// input was made.
TEST(CommandRunner, StandInExecutorTakesTheWholeInput) {
  testing_ffmpeg::RecordingExecutor rec;
  testing_ffmpeg::ExecutorScope use(&rec);
  CountedInput input(5, 10);
  EXPECT_TRUE(RunHiddenCommandFed(CommandLine(Tool("true")), "", input));
  EXPECT_EQ(input.asked, 5);
  EXPECT_EQ(rec.runs.size(), 1u);
}

class WatchedLog : public CommandLog {
 public:
  int changes = 0;

 protected:
  void Changed() override { ++changes; }
};

TEST(CommandRunner, LogWindowIsToldOfEveryChange) {
  WatchedLog log;
  RunHiddenCommand(Printf({"x"}), "", &log);
  EXPECT_GE(log.changes, 4);  // cleared, command line, output, end marker
}

}  // namespace
}  // namespace hlxk
