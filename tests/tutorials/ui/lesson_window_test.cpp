// The lesson window against a service on 127.0.0.1: courses and their
// lessons, the card and its preview picture (fetched once into the study
// folder), the chosen lesson's path, and the tutor's greeting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "media/local_web_service.h"
#include "media/web_service_client.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_lesson_player.h"
#include "tutorials/ui/lesson_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the lesson window against a local service whose replies come from a map. Filling the
// courses selects the first one, which fetches its lesson list; the selected lesson then fetches
// its preview into the study folder under temp, and the card is drawn again. The record of
// requested paths shows what was fetched, how often and what was held back.
class LessonWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QImage preview(60, 40, QImage::Format_RGB32);
    // One pure colour in a lossless format, so the preview can later be found in the card by an
    // exact match.
    preview.fill(QColor(255, 0, 0));
    const QString png = dir.filePath("src.png");
    ASSERT_TRUE(preview.save(png));
    QFile f(png);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    pngBytes = f.readAll().toStdString();
    replies["/hl/study/art/list.txt"] = "小猫=cat.tzp;jpg=0;doc=一只会走路的小猫\r\n狗=dog.tzp\r\n"_gbk;
    replies["/hl/study/art/cat.png"] = pngBytes;
    service.server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      // Recorded before the lookup, so requests that end in 404 are counted too.
      asked.push_back(req.path);
      // The map is read at the time of the request, so a test can add replies after the service
      // has started.
      const auto it = replies.find(req.path);
      if (it == replies.end()) res.status = 404;
      else res.set_content(it->second, "application/octet-stream");
    });
    ASSERT_TRUE(service.Start());
    temp = platform::QPathToModel(dir.path());
  }
  // Events are processed while waiting, so that replies and timers can reach the window. After
  // five seconds it returns without a failure; the caller has to check the condition itself.
  void WaitFor(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  int Count(const std::string& path) const { return static_cast<int>(std::count(asked.begin(), asked.end(), path)); }

  QTemporaryDir dir;
  testing_media::LocalWebService service;
  std::map<std::string, std::string> replies;
  std::vector<std::string> asked;
  std::string pngBytes;
  AnsiString temp;
  TData_Http http;
};

TEST_F(LessonWindow, CoursesLessonsCardAndPreview) {
  Tdlg_study window(http, temp);
  // Only the first course has a list in the map; "code/list.txt" gets a 404, which is used at the
  // end of this test.
  window.FillCourses("画画=art/list.txt;ico=3;n=2;class=A;end=1\r\n编程=code/list.txt;ico=5;class=A;x\r\n"_gbk);
  ASSERT_EQ(window.CourseCount(), 2);
  EXPECT_EQ(window.ListMain->currentRow(), 0);
  EXPECT_EQ(window.CourseFolder(), "art");
  ASSERT_EQ(window.Lessons().size(), 2u);
  EXPECT_EQ(window.ListBox1->item(0)->text(), Q("小猫"_gbk));
  // The lesson's path is the course folder joined with the file named in the list.
  EXPECT_EQ(window.SelectedLessonPath(), "art/cat.tzp");

  // The card shows first, the preview when it has arrived.
  const QImage before = window.CardPicture();
  EXPECT_EQ(before.size(), QSize(kCardWidth, kCardHeight));
  EXPECT_EQ(window.PreviewRemote(), "art/cat.png");
  const AnsiString cached = temp + "\\study\\art\\cat.png";
  // The picture reaches the disk first and the card may follow later, so there are two waits.
  WaitFor([&] { return platform::FileExists(cached); });
  ASSERT_TRUE(platform::FileExists(cached));
  WaitFor([&] { return window.CardPicture() != before; });
  bool red = false;
  const QImage card = window.CardPicture();
  // Going down the middle column is enough to meet the preview, wherever it sits vertically in the
  // card.
  for (int y = 0; y < card.height() && !red; ++y)
    red = card.pixelColor(kCardWidth / 2, y) == QColor(255, 0, 0);
  EXPECT_TRUE(red) << "the preview is drawn into the card";

  // A cached preview is never fetched again.
  window.ListBox1->setCurrentRow(1);
  // Leaving the lesson and coming back asks for its preview again, which must now come from the
  // study folder.
  window.ListBox1->setCurrentRow(0);
  QApplication::processEvents();
  EXPECT_EQ(Count("/hl/study/art/cat.png"), 1);
  // An empty path means that nothing is left to fetch.
  EXPECT_TRUE(window.PreviewRemote().empty());

  // A blank reply changes nothing.
  window.FillCourses("  \r\n");
  EXPECT_EQ(window.CourseCount(), 2);
  // A course whose lesson list does not come lists no lessons, never the
  // lessons of the course before under its own folder.
  window.ListMain->setCurrentRow(1);
  EXPECT_EQ(window.CourseFolder(), "code");
  EXPECT_TRUE(window.Lessons().empty());
  EXPECT_EQ(window.SelectedLessonPath(), "");
}

TEST_F(LessonWindow, UnsafeOrMissingPathsAreNotFetched) {
  Tdlg_study window(http, temp);
  window.FillCourses("坏=../list.txt;ico=2\r\n"_gbk);
  EXPECT_TRUE(window.Lessons().empty());
  EXPECT_TRUE(asked.empty()) << "a course path that leaves the study folder is not asked for";
  // Here the list itself lies inside the study folder, but the lesson and its picture both point
  // out of it.
  replies["/hl/study/b/list.txt"] = "x=../../etc/passwd;jpg=../../p.png\r\n";
  window.FillCourses("好=b/list.txt;ico=2\r\n"_gbk);
  // The lesson is still listed; only its preview is held back, so the list stays the single
  // request.
  ASSERT_EQ(window.Lessons().size(), 1u);
  EXPECT_TRUE(window.PreviewRemote().empty());
  QApplication::processEvents();
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(LessonWindow, TheGreetingSpeaksOnceAndStopsTheBlinking) {
  Tdlg_study window(http, temp);
  fakes::FakeLessonPlayer player;
  window.SetGreeter(&player);
  window.Timer_say->start();
  // The result is negative until the greeting has been dealt with, which makes it the sign to wait
  // for.
  WaitFor([&] { return window.GreetingResult >= 0; });
  ASSERT_EQ(player.spoken.size(), 1u);
  EXPECT_EQ(player.spoken[0], "你好，我是趣画老师，学习编程、美术动漫，我会一步一步教你"_gbk);
  EXPECT_EQ(player.numbers[0], -102);
  EXPECT_TRUE(player.introduced);
  EXPECT_EQ(window.GreetingResult, 1);
  // The blinking would otherwise go on after the greeting was spoken.
  EXPECT_FALSE(window.Timer1->isActive());
}

}  // namespace
}  // namespace hlxk
