// Files and texts from a phone: safe names inside the receiving folder,
// free names, the whole road through the server, the program text that
// replaces the editor's only after a yes, and thumbnails of every picture
// kind the list takes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "editor/scoped_data_folder.h"
#include "media/phone_program.h"
#include "media/phone_receive.h"
#include "media/phone_server.h"
#include "media/phone_test_support.h"
#include "platform/paths.h"
#include "shapes/gif_image.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_media::PumpUntil;

// Follows what a phone sends from its raw form to its place on disk or in the program editor. The
// fixture gives each test a temporary folder, and uploads are written there as spool files that
// StoreUpload moves to their final names. The date is passed in as a fixed number of days, so
// names made from it can be compared exactly. One test runs the same steps through a live server
// on loopback, where handlers are reached through the event loop. The editor test answers its
// questions from a queue of prepared replies.
constexpr double kThirdOfMay = 45780.5;  // 2025-5-3 12:00

class PhoneReceiveTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // Without a name this is the folder itself, in the path form the tested functions take.
  AnsiString Model(const QString& name = {}) const {
    return platform::QPathToModel(name.isEmpty() ? dir.path() : dir.path() + "/" + name);
  }
  // The counter gives every call its own file. The file is closed when f goes out of scope, so the
  // bytes are on disk before the caller uses the path.
  AnsiString Spool(const QByteArray& bytes) {
    static int n = 0;
    const QString path = dir.path() + "/spool" + QString::number(++n) + ".part";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return platform::QPathToModel(path);
  }
  QTemporaryDir dir;
};

TEST_F(PhoneReceiveTest, NamesStayInsideTheFolder) {
  struct Case {
    AnsiString sent, stored;
  };
  // The characters =, & and the comma turn into dashes. Of a path only the last part is kept, with
  // either kind of slash, and a last part of one or two dots leaves an empty name.
  const Case cases[] = {
      {"a=b&c,d.txt", "a-b-c-d.txt"},
      {"..\\..\\evil.exe", "evil.exe"},
      {"../../.bashrc", ".bashrc"},
      {"/etc/passwd", "passwd"},
      {"..", ""},
      {"sub/.", ""},
      {"照片.jpg"_gbk, "照片.jpg"_gbk},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeUploadName(c.sent), c.stored) << c.sent;
}

TEST_F(PhoneReceiveTest, StoredUnderAFreeName) {
  const AnsiString folder = Model();
  EXPECT_EQ(StoreUpload(Spool("one"), folder, "照片.jpg"_gbk, kThirdOfMay), "照片.jpg"_gbk);
  // A taken name gets _1 and then its extension once more: "照片.jpg" becomes "照片.jpg_1.jpg".
  EXPECT_EQ(StoreUpload(Spool("two"), folder, "照片.jpg"_gbk, kThirdOfMay), "照片.jpg_1.jpg"_gbk);
  // Without a name, month and day are used. That name has no extension, so the next clash gives
  // plain "0503_1", here from a sent name whose folder part is cut off first.
  EXPECT_EQ(StoreUpload(Spool("three"), folder, "", kThirdOfMay), "0503");
  EXPECT_EQ(StoreUpload(Spool("four"), folder, "../0503", kThirdOfMay), "0503_1");
  QFile second(platform::ModelToQPath(platform::JoinPath(folder, "照片.jpg_1.jpg"_gbk)));
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  EXPECT_EQ(second.readAll(), "two");
  // No spool file is left behind.
  EXPECT_TRUE(QDir(dir.path()).entryList({"spool*"}).isEmpty());
}

TEST_F(PhoneReceiveTest, ReceivingFolderAndItsMemory) {
  testing_support::ScopedDataFolder data;
  const AnsiString exe = platform::QPathToModel(data.Fs());
  // The order of choice is the caller's folder, then the remembered one, then "post" beside the
  // program, which is created if needed.
  EXPECT_EQ(PhoneReceiveFolder(exe, ""), platform::JoinPath(exe, "post"));
  EXPECT_TRUE(data.Exists("post"));
  ASSERT_TRUE(RememberPhoneReceiveFolder(exe, Model("kept")));
  EXPECT_EQ(PhoneReceiveFolder(exe, ""), Model("kept"));
  EXPECT_EQ(PhoneReceiveFolder(exe, Model("caller")), Model("caller"));
}

TEST_F(PhoneReceiveTest, TextUploadDropsItsButton) {
  // The form's send button arrives as a line of its own, starting with _send_=, and must not end
  // up in the user's text.
  const TStringList lines = TextUploadLines("line one\r\n_send_="_gbk + "上传文本"_gbk + "\r\nline two");
  ASSERT_EQ(lines.Count(), 2);
  EXPECT_EQ(lines[0], "line one");
  EXPECT_EQ(lines[1], "line two");
}

TEST_F(PhoneReceiveTest, WhatAStoredFileDoesToTheVideoButtons) {
  using B = TUploadButtons;
  struct Case {
    const char* name;
    B withTools, withoutTools;
  };
  // Endings are compared without regard to case. Known videos show the buttons only when the tools
  // are there, sounds leave them unchanged, and everything else hides them, including mkv and a
  // name without an ending.
  for (const Case& c : {Case{"a.MP4", B::kShow, B::kHide}, Case{"a.wmv", B::kShow, B::kHide},
                        Case{"a.rm", B::kShow, B::kHide}, Case{"a.mkv", B::kHide, B::kHide},
                        Case{"a.mp3", B::kKeep, B::kKeep}, Case{"a.WAV", B::kKeep, B::kKeep},
                        Case{"a.jpg", B::kHide, B::kHide}, Case{"0503", B::kHide, B::kHide}}) {
    EXPECT_EQ(UploadButtonsFor(c.name, true), c.withTools) << c.name;
    EXPECT_EQ(UploadButtonsFor(c.name, false), c.withoutTools) << c.name;
  }
}

TEST_F(PhoneReceiveTest, LeftUploadsAreTheServersSpoolFilesOnly) {
  // A real spool name is listed. One with nothing between prefix and ending, one without the
  // prefix and one with another ending are not, nor is the folder made below, although its name
  // fits.
  const AnsiString left = UploadSpoolName("0123456789abcdef");
  for (const AnsiString& name : {left, AnsiString("upload_.part"), AnsiString("a.part"), AnsiString("upload_x.jpg")}) {
    QFile f(dir.path() + "/" + QString::fromStdString(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromStdString(UploadSpoolName("fedcba9876543210"))));
  EXPECT_EQ(LeftUploads(Model()), TStringList(left));
  // Stored again, a left upload takes the date's name.
  EXPECT_EQ(StoreUpload(Model(QString::fromStdString(left)), Model(), {}, kThirdOfMay), "0503");
  EXPECT_TRUE(LeftUploads(Model()).Empty());
}

TEST_F(PhoneReceiveTest, PhoneSendsAFileAndATextThroughTheServer) {
  TPhoneServer server;
  // Receiver object for both handlers; they run on this thread while PumpUntil processes events.
  QObject ui;
  AnsiString stored;
  TStringList text;
  server.AcceptUploads("uploadfile.php", Model(), kPhoneUploadLimit, &ui,
                       [&](const AnsiString& spooled, const AnsiString& name) {
                         stored = StoreUpload(spooled, Model(), name, kThirdOfMay);
                       });
  // Query values arrive as UTF-8 and are converted to GBK before they are split into lines.
  server.AcceptQuery("uptxt.php", &ui, [&](const std::map<std::string, std::string>& values) {
    const auto it = values.find("uptxt");
    if (it != values.end()) text = TextUploadLines(platform::Utf8ToGbk(it->second));
  });
  TPhoneRoutes routes;
  TPhoneReply page;
  page.body = PhoneUploadPageText();
  routes["sendjpg"] = page;
  server.SetRoutes(routes);
  // Port 0 lets the system pick a free port, so Port can only be read after the start.
  ASSERT_TRUE(server.Start("127.0.0.1", 0));
  const auto port = static_cast<quint16>(server.Port());
  const QByteArray base = "/" + QByteArray::fromStdString(server.Token()) + "/";

  const std::string html = testing_media::Get(port, base + "sendjpg").body.toStdString();
  EXPECT_NE(html.find("uploadfile.php"), std::string::npos);
  EXPECT_NE(html.find("uptxt.php"), std::string::npos);

  // A hand-built multipart body: the boundary B here must match the one in the content type below,
  // and the empty line separates the part's headers from its bytes.
  const QByteArray form = "--B\r\nContent-Disposition: form-data; name=\"upfile0\"; filename=\"" +
                          QByteArray("照片.jpg") + "\"\r\n\r\nPICTURE\r\n--B--\r\n";
  EXPECT_EQ(testing_media::Post(port, base + "uploadfile.php", form, "multipart/form-data; boundary=B").status,
            200);
  // The 200 reply can arrive before the handler has run, so the result has to be waited for.
  PumpUntil([&] { return !stored.empty(); });
  EXPECT_EQ(stored, "照片.jpg"_gbk);

  // %0D%0A decodes to a line break and makes two lines; the button is a separate field that the
  // handler does not look at.
  EXPECT_EQ(testing_media::Get(port, base + "uptxt.php?uptxt=a%0D%0Ab&_send_=x").status, 200);
  PumpUntil([&] { return text.Count() > 0; });
  ASSERT_EQ(text.Count(), 2);
  EXPECT_EQ(text[1], "b");
  // Without the token nothing is taken.
  EXPECT_EQ(testing_media::Get(port, "/uptxt.php?uptxt=x").status, 404);
}

// Hands back the text it was last given, so a second program finds the first one in the editor.
struct FakeEditor : TProgramEditorTarget {
  bool open = true;
  AnsiString text;
  int loads = 0;
  bool EditorOpen() override { return open; }
  AnsiString ProgramText() override { return text; }
  void LoadProgramText(const AnsiString& t) override {
    text = t;
    ++loads;
  }
};

TEST_F(PhoneReceiveTest, PhoneProgramReplacesTheOpenOneOnlyAfterAYes) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi(ui);
  FakeEditor editor;
  SetProgramEditorTarget(&editor);
  // An empty editor takes it without a question.
  EXPECT_TRUE(TakePhoneProgram("move=1\r\n"));
  EXPECT_TRUE(ui.messages.empty());
  // A program of its own: the user is asked; No keeps it.
  ui.answers.push_back(platform::kIdNo);
  EXPECT_FALSE(TakePhoneProgram("turn=2"));
  // The line break sent with the first program was trimmed on the way in.
  EXPECT_EQ(editor.text, "move=1");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNo);
  ui.answers.push_back(platform::kIdYes);
  EXPECT_TRUE(TakePhoneProgram("turn=2"));
  EXPECT_EQ(editor.text, "turn=2");
  editor.open = false;
  EXPECT_FALSE(TakePhoneProgram("x"));
  // The fake is a local, so the global target must be cleared before it goes away.
  SetProgramEditorTarget(nullptr);
}

TEST_F(PhoneReceiveTest, ProgramTextForThePage) {
  // The text leaves as percent-encoded UTF-8: 说 is E8 AF B4. The line end shrinks to %0A alone,
  // while =, : and the comma stay readable.
  EXPECT_EQ(EncodeProgramText("说=1:2,a\r\n"_gbk), "%E8%AF%B4=1:2,a%0A");
  // In an uploaded program a tab separates the lines.
  const TStringList lines = UploadedProgramLines("a\tb");
  ASSERT_EQ(lines.Count(), 2);
  EXPECT_EQ(lines[1], "b");
  const TPhoneRoutes routes = ProgramExchangeRoutes("x.y");
  EXPECT_EQ(routes.at("downtxt").body, "x.y");
}

TEST_F(PhoneReceiveTest, ThumbnailsOfEveryDroppedKind) {
  // Twice as wide as high on purpose: fitted into the 150 by 150 thumbnail it becomes 150 by 75,
  // which leaves bands of about 37 pixels above and below. Row 75 is therefore picture and row 5
  // is background.
  QImage picture(300, 150, QImage::Format_RGB32);
  picture.fill(qRgb(200, 10, 10));
  for (const char* ext : {"png", "jpg", "gif", "bmp", "tif"}) {
    const QString path = dir.path() + "/p." + ext;
    if (std::string_view(ext) == "gif") {
      // Qt writes no GIF: the program's own GIF writer does.
      TBitmap frame;
      frame.SetImage(picture);
      TGifImage gif;
      gif.Assign(frame);
      ASSERT_TRUE(gif.SaveToFile(platform::QPathToModel(path)));
    } else {
      ASSERT_TRUE(picture.save(path)) << ext;
    }
    EXPECT_TRUE(IsDroppedPictureName(platform::QPathToModel(path))) << ext;
    TBitmap thumb;
    ASSERT_TRUE(PictureThumbnail(platform::QPathToModel(path), thumb)) << ext;
    EXPECT_EQ(thumb.Width(), 150);
    // Fitted: red across the middle, white above and below.
    EXPECT_EQ(qRed(thumb.Image().pixel(75, 75)) > 150, true) << ext;
    EXPECT_EQ(thumb.Image().pixel(75, 5), qRgb(255, 255, 255)) << ext;
  }
  EXPECT_FALSE(IsDroppedPictureName("a.exe"));
  TBitmap none;
  // The name would pass as a picture, but there is no file to read.
  EXPECT_FALSE(PictureThumbnail(Model("missing.png"), none));
}

}  // namespace
}  // namespace hlxk
