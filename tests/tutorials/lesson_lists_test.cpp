// The classroom's course and lesson lists, the files they name on this
// computer, the cover settings and the tutorial exchange against a service
// on 127.0.0.1.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "media/local_web_service.h"
#include "media/web_service_client.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "tutorials/cover_config.h"
#include "tutorials/lesson_lists.h"
#include "tutorials/tutorial_exchange.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Each line is parsed as a list of its own. Even a damaged line must give exactly one course, with
// an empty text or icon 0 for whatever it lacks, so that a bad row does not shift or hide its
// neighbours.
TEST(LessonLists, CourseLines) {
  struct Case {
    const char* line;
    const char* name;
    const char* path;
    int icon;
    const char* klass;
  };
  const Case cases[] = {
      {"画画=art/list.txt;ico=3;n=2;class=A;end=1", "画画", "art/list.txt", 3, "A"},
      // Without its last field the class is that last field: no class.
      {"画画=art/list.txt;ico=3;n=2;class=A", "画画", "art/list.txt", 3, ""},
      {"编程=code/a/list.txt;ico=100;class=B;x", "编程", "code/a/list.txt", 100, "B"},
      {"x=p;ico=11;class=C;y", "x", "p", 0, "C"},       // no icon of its own
      {"x=p;ico=abc", "x", "p", 0, ""},                  // not a number
      {"only a name", "only a name", "", 0, ""},         // damaged: no fields
      {"=;;", "", "", 0, ""},                            // damaged: empty fields
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto courses = ParseCourseList(AnsiString(c.line) + "\r\n");
    // An ASSERT, because the checks below index courses[0].
    ASSERT_EQ(courses.size(), 1u);
    EXPECT_EQ(courses[0].name, AnsiString(c.name));
    EXPECT_EQ(courses[0].listPath, AnsiString(c.path));
    EXPECT_EQ(courses[0].icon, c.icon);
    EXPECT_EQ(courses[0].klass, AnsiString(c.klass));
  }
  // The folder is everything before the last slash, so nested folders stay whole and a list at the
  // root has the empty folder. Joining that empty folder with a file must not put a slash in front
  // of the name.
  EXPECT_EQ(CourseFolder("art/list.txt"), "art");
  EXPECT_EQ(CourseFolder("code/a/list.txt"), "code/a");
  EXPECT_EQ(CourseFolder("list.txt"), "");
  EXPECT_EQ(LessonServicePath("", "cat.tzp"), "cat.tzp");
}

TEST(LessonLists, ListsSkipBlankLinesAndRefuseHugeReplies) {
  // Four lines, two of them empty. The name of the first course shows that leading spaces are
  // dropped, the path of the second that trailing ones are, and that a lone \n ends a line as well
  // as \r\n does.
  const auto courses = ParseCourseList("\r\n  a=x/l.txt;i=2;class=A;e  \r\n\r\n b=y/l.txt \n");
  ASSERT_EQ(courses.size(), 2u);
  EXPECT_EQ(courses[0].name, "a");
  EXPECT_EQ(courses[1].listPath, "y/l.txt");
  // One byte over the limit refuses the whole text; it is not cut to the limit, which could leave
  // half a row at the end.
  EXPECT_TRUE(ParseCourseList(AnsiString(kMaxListBytes + 1, 'a')).empty());
  AnsiString many;
  // Too many rows are handled differently from too many bytes: the ten surplus rows are dropped
  // and the first kMaxListRows are kept.
  for (size_t i = 0; i < kMaxListRows + 10; ++i) many += "a=b\r\n";
  EXPECT_EQ(ParseLessonList(many).size(), kMaxListRows);
}

TEST(LessonLists, LessonLines) {
  // The three rows cover the three forms of the preview field. With jpg=0 the preview is the
  // lesson's own name with .png, so cat.tzp gives cat.png; a name is taken as it stands; without
  // the field there is no preview.
  const auto lessons =
      ParseLessonList("小猫=cat.tzp;jpg=0;doc=画一只猫\r\n狗=dog.gm;jpg=d.jpg\r\n空=e.tch;doc=\r\n"_gbk);
  ASSERT_EQ(lessons.size(), 3u);
  EXPECT_EQ(lessons[0].name, "小猫"_gbk);
  EXPECT_EQ(lessons[0].file, "cat.tzp");
  EXPECT_EQ(lessons[0].preview, "cat.png");
  EXPECT_EQ(lessons[0].description, "画一只猫"_gbk);
  EXPECT_EQ(lessons[1].preview, "d.jpg");
  EXPECT_EQ(lessons[2].preview, "");
  // The extension is compared without regard to case, but as a whole: .gmx merely begins with .gm
  // and does not count.
  EXPECT_TRUE(IsProgramPackage("a/dog.GM"));
  EXPECT_FALSE(IsProgramPackage("a/dog.gmx"));
}

TEST(LessonLists, CachePathsStayInTheStudyFolder) {
  // A preview keeps its folders below study, with the slashes turned into backslashes. A lesson is
  // flattened into one file name, art/cat.tzp becoming art_cat.tzp. A backslash already at the end
  // of the temporary folder is not doubled.
  EXPECT_EQ(PreviewCachePath("T:\\tmp", "art/cat.png"), "T:\\tmp\\study\\art\\cat.png");
  EXPECT_EQ(LessonCachePath("T:\\tmp\\", "art/cat.tzp"), "T:\\tmp\\study\\art_cat.tzp");
  // Paths that could leave the study folder or name something else on the disk: parent steps at
  // the start or inside, a leading slash, an empty part, backslashes, a drive letter, a single
  // dot, the empty path and a control character.
  for (const char* bad : {"../x.png", "art/../../x", "/etc/passwd", "a//b", "a\\..\\b", "c:x", "a/./b", "",
                          "a/\x01"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(IsSafeServicePath(bad));
    // An unsafe path gives an empty cache path, so callers must test for the empty text before
    // they write.
    EXPECT_EQ(PreviewCachePath("T:\\tmp", bad), "");
    EXPECT_EQ(LessonCachePath("T:\\tmp", bad), "");
  }
  EXPECT_FALSE(IsSafeServicePath(AnsiString(kMaxServicePathBytes + 1, 'a')));
  // Slashes stay as separators. An unescaped ? would start the query and a # the fragment, and the
  // rest of the file name would be lost from the path.
  EXPECT_EQ(ServicePathForRequest("a b/c?d#.tzp"), "a%20b/c%3Fd%23.tzp");
}

// The bar of a row depends on whether the rows above and below have the same class. Here row 0 is
// alone, rows 1 to 3 form a group and row 4 is alone, so the group starts with a lower half, runs
// full through row 2 and ends with an upper half.
TEST(LessonLists, ClassBarsGroupNeighbours) {
  std::vector<TCourse> courses(5);
  courses[0].klass = "B";
  courses[1].klass = courses[2].klass = courses[3].klass = "A";
  courses[4].klass = "C";
  EXPECT_EQ(CourseClassBar(courses, 0), TClassBar::kNone);
  EXPECT_EQ(CourseClassBar(courses, 1), TClassBar::kLowerHalf);
  EXPECT_EQ(CourseClassBar(courses, 2), TClassBar::kFull);
  EXPECT_EQ(CourseClassBar(courses, 3), TClassBar::kUpperHalf);
  EXPECT_EQ(CourseClassBar(courses, 4), TClassBar::kNone);
  // A missing class is the empty text, and so are the rows beyond the ends.
  courses[0].klass.clear();
  // Row 0 now matches the empty text above the list but not the "A" below it, which makes it look
  // like the last row of a group.
  EXPECT_EQ(CourseClassBar(courses, 0), TClassBar::kUpperHalf);
  // Row 9 and both its neighbours would all be empty texts, yet the answer is no bar: an index
  // outside the list is not treated as part of a group.
  EXPECT_EQ(CourseClassBar(courses, 9), TClassBar::kNone);
}

TEST(CoverConfig, RoundTripAndReading) {
  TCoverConfig c;
  // The exact text fixes the default values as well as the key names, their order and the line
  // ends.
  EXPECT_EQ(c.ConfigText(), "fontcolor=255\r\nfontcolorB=16777215\r\nfontsize=80\r\nImage_Xi=3\r\nLayout=0\r\n");
  c.SetTextColour(65535);
  c.fontSize = 45;
  c.imageFactor = 2.6;
  c.layout = 2;
  TCoverConfig back;
  back.ApplyConfig(c.ConfigText());
  // Comparing the texts covers each written field at once, including the shadow colour, which was
  // not assigned here directly.
  EXPECT_EQ(back.ConfigText(), c.ConfigText());
  EXPECT_DOUBLE_EQ(back.imageFactor, 2.6);

  TCoverConfig partial;
  // Keys are matched in any case. An unknown key and a line without an equals sign are passed over
  // and do not stop the reading.
  partial.ApplyConfig("FONTSIZE=30\r\nlayout=x\r\nother=5\r\nno equals\r\n");
  EXPECT_EQ(partial.fontSize, 30);
  EXPECT_EQ(partial.layout, 0);  // not a number: 0
  EXPECT_EQ(partial.textColour, 255);  // absent: kept
  // Setting the text colour also chooses the shadow for contrast: white text (16777215) gets a
  // black shadow and black text a white one.
  partial.SetTextColour(16777215);
  EXPECT_EQ(partial.shadowColour, 0);
  partial.SetTextColour(0);
  EXPECT_EQ(partial.shadowColour, 16777215);
}

TEST(CoverConfig, PlacesAndWallpaperNames) {
  // The height of one text line. Lines are separated by a third of it, 30 here, so three lines
  // take 3 x 90 + 2 x 30 = 330.
  const int h = 90;
  const TCoverPlaces left = CoverPlaces(0, 1366, 768, 300, 360, 3, h);
  // A third of the free height goes above the text: (768 - 330) / 3 = 146. The text starts at x =
  // 300, where the picture ends.
  EXPECT_EQ(left.textTop, (768 - 3 * h - 2 * (h / 3)) / 3);
  EXPECT_EQ(left.textLeft, 300);
  EXPECT_EQ(left.pictureLeft, 0);
  const TCoverPlaces top = CoverPlaces(1, 1366, 768, 300, 360, 3, h);
  // The 300 wide picture is centred, (1366 - 300) / 2 = 533, and the text starts at its lower
  // edge, 360.
  EXPECT_EQ(top.pictureLeft, (1366 - 300) / 2);
  EXPECT_EQ(top.textTop, 360);
  const TCoverPlaces under = CoverPlaces(2, 1366, 768, 300, 360, 2, h);
  EXPECT_EQ(under.textTop, 40);
  // Two lines of text from y = 40, each followed by a gap except that the last gap leads to the
  // picture: 40 + 180 + 30 = 250.
  EXPECT_EQ(under.pictureTop, 40 + 2 * h + h / 3);
}

TEST(TutorialExchange, RepliesAndNames) {
  bool sent = false;
  // Blank lines around the reply are ignored, but what remains must be the whole word: "okay"
  // below counts as not sent. The flag pointer may be left out.
  EXPECT_EQ(SendReplyMessage("\r\n\r\nok\r\n", &sent), "发送成功"_gbk);
  EXPECT_TRUE(sent);
  EXPECT_EQ(SendReplyMessage("no id", &sent), "对方用户号不存在"_gbk);
  EXPECT_FALSE(sent);
  EXPECT_EQ(SendReplyMessage("file up error"), "文件发送错误"_gbk);
  EXPECT_EQ(SendReplyMessage("okay"), "没有发送成功"_gbk);

  EXPECT_EQ(ParseIncoming("PATH=up/7\r\nFile=a.tzp\r\n").address, "up/7/a.tzp");
  EXPECT_FALSE(ParseIncoming("path=up/7\r\n").announced);  // no file: keeps waiting
  EXPECT_FALSE(ParseIncoming("path=\r\nfile=a.tzp").announced);
  // Announced with an empty address means that a message is there but cannot be fetched. Receive
  // needs the difference: it keeps waiting when nothing is announced, but clears a message like
  // this one.
  EXPECT_TRUE(ParseIncoming("path=../..\r\nfile=a.tzp").announced);
  EXPECT_EQ(ParseIncoming("path=../..\r\nfile=a.tzp").address, "");

  // Both kinds of slash separate parts and the last part alone is used, so a received name cannot
  // choose a folder. A last part of .. or an empty name gives no path.
  EXPECT_EQ(ReceivedFilePath("T:\\tmp", "x\\y/a.tzp"), "T:\\tmp\\study\\a.tzp");
  EXPECT_EQ(ReceivedFilePath("T:\\tmp", "a/.."), "");
  EXPECT_EQ(ReceivedFilePath("T:\\tmp", ""), "");
}

// A local service that notes the target of each request it handles, query included, so that the
// tests can check what was asked and in which order. Tests set uploadReply and pollReply before
// the call that reads them.
class ExchangeService : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    service.server.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      targets.push_back(req.target);
      if (req.has_file("upfile")) uploaded = req.get_file_value("upfile").content;
      res.set_content(uploadReply, "text/plain");
    });
    service.server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      targets.push_back(req.target);
      // The poll and the lesson have their own bodies. The clearing request falls through with no
      // body and httplib's default status of 200; anything else is a 404.
      if (req.path == "/hl/01/downfilename_t.php") res.set_content(pollReply, "text/plain");
      else if (req.path == "/hl/up/7/lesson.tzp") res.set_content("tutorial bytes", "application/octet-stream");
      else if (req.path != "/hl/01/deldir_t.php") res.status = 404;
    });
    ASSERT_TRUE(service.Start());
    temp = platform::QPathToModel(dir.path());
  }
  QTemporaryDir dir;
  testing_media::LocalWebService service;
  std::vector<std::string> targets;
  std::string uploaded, uploadReply = "\r\nok\r\n", pollReply;
  AnsiString temp;
  TData_Http http;
  // Built from http, so it has to be declared after it: members are initialised in the order of
  // their declaration.
  TTutorialExchange exchange{http};
};

TEST_F(ExchangeService, SendsTheFileToTheTrimmedNumber) {
  const AnsiString file = temp + "\\a.tzp";
  ASSERT_TRUE(platform::WriteWholeFile(file, "steps").ok);
  bool sent = false;
  // Keeps each reported amount in order, so that the start and the end of the upload can be
  // checked separately.
  struct Noted final : TData_Http::TUploadProgress {
    void Sent(std::int64_t n, std::int64_t all) override {
      sent.push_back(n);
      total = all;
    }
    std::vector<std::int64_t> sent;
    std::int64_t total = 0;
  } noted;
  EXPECT_EQ(SendReplyMessage(exchange.PostFile("  42 ", file, &noted), &sent), "发送成功"_gbk);
  const std::vector<std::int64_t>& progress = noted.sent;
  const std::int64_t total = noted.total;
  ASSERT_GE(progress.size(), 2u);
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), total) << "the whole body reported";
  // The total counts the request body, which wraps the five bytes of "steps" in a multipart form
  // and is therefore larger than the file.
  EXPECT_GT(total, 5);
  EXPECT_TRUE(sent);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0], "/hl/01/uploadfile_t.php?id=42");
  EXPECT_EQ(uploaded, "steps");
  EXPECT_EQ(exchange.PostFile("42", ""), "");  // no file: nothing posted
  // Still the one request from before.
  EXPECT_EQ(targets.size(), 1u);
}

TEST_F(ExchangeService, ReceivesFetchesAndClears) {
  pollReply = "path=up/7\r\n";
  EXPECT_EQ(exchange.Receive("9", temp), "");  // no file yet: keeps waiting
  pollReply = "path=up/7\r\nfile=lesson.tzp\r\n";
  // One call polls, downloads /hl/up/7/lesson.tzp into the study folder and then asks the service
  // to clear the message.
  const AnsiString got = exchange.Receive("9", temp);
  EXPECT_EQ(got, temp + "\\study\\lesson.tzp");
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(got, bytes).ok);
  EXPECT_EQ(bytes, "tutorial bytes");
  ASSERT_FALSE(targets.empty());
  // The clearing has to come last; done before the download it could remove the file that is still
  // to be fetched.
  EXPECT_EQ(targets.back(), "/hl/01/deldir_t.php?id=9");
  // Nothing fetched from outside the service's folders.
  for (const std::string& t : targets) EXPECT_EQ(t.find(".."), std::string::npos) << t;
}

TEST_F(ExchangeService, AnUntakeableNameIsClearedNotFetched) {
  pollReply = "path=up/7\r\nfile=..\r\n";
  EXPECT_EQ(exchange.Receive("9", temp), "");
  // Exactly the poll and the clearing, with no download between them. A message left uncleared
  // would be announced again at the next poll.
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[1], "/hl/01/deldir_t.php?id=9");
}

}  // namespace
}  // namespace hlxk
