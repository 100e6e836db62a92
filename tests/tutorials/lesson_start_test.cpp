// A chosen lesson fetched from a service on 127.0.0.1 and started: as a
// tutorial, kept for the update when it needs a newer program, and refused
// before any request when its path leaves the study folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "media/local_web_service.h"
#include "media/web_service_client.h"
#include "platform/paths.h"
#include "support/fake_lesson_player.h"
#include "tutorials/lesson_start.h"

namespace hlxk {
namespace {

// The service knows one ordinary lesson and one that is too short, and answers 404 to the rest.
// The fake player and host record what StartLesson hands them, and paths records what reached the
// service.
class LessonStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    service.server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      paths.push_back(req.path);
      if (req.path == "/hl/study/art/cat.tzp") res.set_content("a tutorial's steps", "application/octet-stream");
      else if (req.path == "/hl/study/art/tiny.tzp") res.set_content("short", "application/octet-stream");
      else res.status = 404;
    });
    ASSERT_TRUE(service.Start());
    temp = platform::QPathToModel(dir.path());
  }
  TLessonStart Start(const AnsiString& path) { return StartLesson(path, temp, http, player, host); }

  QTemporaryDir dir;
  testing_media::LocalWebService service;
  std::vector<std::string> paths;
  AnsiString temp;
  TData_Http http;
  fakes::FakeLessonPlayer player;
  fakes::FakeLessonHost host;
};

TEST_F(LessonStart, ATutorialIsOpenedFromTheStudyFolderAndDeleted) {
  EXPECT_EQ(Start("art/cat.tzp"), TLessonStart::kTutorial);
  // The folder and the name are joined with an underscore into one file directly below study.
  const AnsiString local = temp + "\\study\\art_cat.tzp";
  ASSERT_EQ(player.opened.size(), 1u);
  EXPECT_EQ(player.opened[0], local);
  // The player noted the bytes when it opened the file; they cannot be read here afterwards,
  // because the file is deleted once the lesson has been opened.
  EXPECT_EQ(player.openedBytes[0], "a tutorial's steps");
  EXPECT_FALSE(platform::FileExists(local));
  EXPECT_TRUE(host.updates.empty());
}

TEST_F(LessonStart, ANewerProgramKeepsTheTutorialForTheUpdate) {
  // The player reports that the tutorial needs a newer program. The downloaded file must then
  // survive, since the host is given its path for the update.
  player.needsNewer = true;
  EXPECT_EQ(Start("art/cat.tzp"), TLessonStart::kNeedsNewer);
  const AnsiString local = temp + "\\study\\art_cat.tzp";
  ASSERT_EQ(host.updates.size(), 1u);
  EXPECT_EQ(host.updates[0], local);
  EXPECT_TRUE(platform::FileExists(local)) << "the next start opens it";
}

TEST_F(LessonStart, MissingShortAndUnsafeLessonsOpenNothing) {
  EXPECT_EQ(Start("art/missing.tzp"), TLessonStart::kNotArrived);
  // This one arrives with status 200, but its five bytes are too few for a lesson, so it is
  // treated like a missing one.
  EXPECT_EQ(Start("art/tiny.tzp"), TLessonStart::kNotArrived);
  // Taken after the two real requests, so that any request made in the loop would show as a
  // difference.
  const size_t asked = paths.size();
  for (const char* bad : {"../cat.tzp", "art/../../cat.tzp", "/etc/passwd", "art\\..\\cat.tzp"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(Start(bad), TLessonStart::kRefused);
  }
  EXPECT_EQ(paths.size(), asked) << "nothing requested for an unsafe path";
  EXPECT_TRUE(player.opened.empty());
}

}  // namespace
}  // namespace hlxk
