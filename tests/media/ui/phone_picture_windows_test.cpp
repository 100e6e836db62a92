// The picture-download window and the program-text window with a phone on
// the loopback address: what the phone gets as the user changes the lists
// and texts, and what a phone sends back.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include "media/phone_program.h"
#include "media/phone_shares.h"
#include "media/phone_test_support.h"
#include "media/ui/phone_picture_window.h"
#include "media/ui/phone_program_window.h"
#include "media/ui/thumbnail_list.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The windows serve phones over HTTP; here the address is fixed to the loopback and port 0 lets
// the system choose a free one, so the usual port may be in use. Both settings are global, and
// TearDown puts them back for other tests.
class PhonePictureWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPhoneShareAddressSource([] { return AnsiString("127.0.0.1"); });
    SetPhoneSharePort(0);
  }
  void TearDown() override {
    SetPhoneShareAddressSource(nullptr);
    SetPhoneSharePort(kPhonePort);
  }
  AnsiString Picture(const char* name, Qt::GlobalColor colour) {
    // save is given no format and takes it from the file name's ending, so one helper makes PNG,
    // JPG, BMP and TIFF files.
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.path() + "/" + name;
    EXPECT_TRUE(image.save(path));
    return platform::QPathToModel(path);
  }
  // The phone's request of a path beside the window's own.
  static testing_media::THttpReply Fetch(const TPhoneWindow& window, const char* own, const QByteArray& path) {
    // The address is read anew on each call, because it changes when the server starts again. own
    // must be the name in the window's address; it is exchanged for path and the rest of the
    // target stays. With own and path alike, the window's own page is fetched.
    const QUrl url(QString::fromStdString(window.Address()));
    QByteArray target = url.path().toLatin1();
    target.replace(own, path);
    return testing_media::Get(static_cast<quint16>(url.port()), target);
  }
  static QString Page(const testing_media::THttpReply& reply) {
    // Pages are sent in GBK and must be decoded before they are compared with Unicode text.
    return platform::GbkToQString(reply.body.toStdString());
  }
  QTemporaryDir dir;
};

TEST_F(PhonePictureWindowsTest, PicturePageFollowsTheListAndTheText) {
  Tdlg_sj_download window;
  // With no picture the sharing starts all the same: there is an address, and its page says that
  // the list is empty.
  window.SetPicture({});
  ASSERT_FALSE(window.Address().empty());
  EXPECT_TRUE(Page(Fetch(window, "downloadjpg", "downloadjpg")).contains(QString::fromUtf8("没有在列表框中添加图片")));

  const AnsiString red = Picture("red.png", Qt::red), blue = Picture("blue.jpg", Qt::blue);
  EXPECT_TRUE(window.AddPicture(red));
  EXPECT_FALSE(window.AddPicture(platform::ChangeFileExt(red, ".PNG")));  // the same path
  EXPECT_TRUE(window.AddPicture(blue));
  QFile broken(dir.path() + "/broken.jpg");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  // The ending alone does not make a picture: a file that cannot be read as one is refused, just
  // like a missing file.
  broken.write("no picture");
  broken.close();
  EXPECT_FALSE(window.AddPicture(platform::QPathToModel(broken.fileName())));
  EXPECT_FALSE(window.AddPicture(platform::QPathToModel(dir.path() + "/missing.jpg")));
  EXPECT_EQ(window.Pictures(), (std::vector<AnsiString>{red, blue}));

  const QString page = Page(Fetch(window, "downloadjpg", "downloadjpg"));
  EXPECT_TRUE(page.contains("img_0")) << page.toStdString();
  EXPECT_TRUE(page.contains("img_1"));
  EXPECT_FALSE(page.contains(QString::fromUtf8("没有在列表框中添加图片")));
  QFile redFile(platform::ModelToQPath(red));
  ASSERT_TRUE(redFile.open(QIODevice::ReadOnly));
  // The name is asked for in capitals and still found, and the phone gets the file's own bytes,
  // not a picture saved anew.
  EXPECT_EQ(Fetch(window, "downloadjpg", "IMG_0").body, redFile.readAll());
  // Two pictures have the numbers 0 and 1, so 2 is the first that is not there.
  EXPECT_EQ(Fetch(window, "downloadjpg", "img_2").status, 404);

  // "清空", then a text through "添加文字": only the text area is served.
  window.findChild<QPushButton*>("BtnClear")->click();
  window.findChild<QPushButton*>("BtnText")->click();
  EXPECT_FALSE(window.PnText->isHidden());
  // The spaces at both ends are to be cut off, while the line break inside stays.
  window.MemoText->setPlainText(QString::fromUtf8("  你好\n第二行  "));
  window.findChild<QPushButton*>("BtnTextOk")->click();
  EXPECT_TRUE(window.PnText->isHidden());
  const QString textPage = Page(Fetch(window, "downloadjpg", "downloadjpg"));
  // Either form of line break is accepted in the page.
  EXPECT_TRUE(textPage.contains(QString::fromUtf8("class=\"area\">你好\n第二行</textarea>")) ||
              textPage.contains(QString::fromUtf8("class=\"area\">你好\r\n第二行</textarea>")))
      << textPage.toStdString();
  EXPECT_FALSE(textPage.contains("img_0"));
  // A text alone is enough to make the page no longer count as empty.
  EXPECT_FALSE(textPage.contains(QString::fromUtf8("没有在列表框中添加图片")));
  window.reject();
  // Status 0 means that no reply came at all: the server is gone, where a running one would answer
  // 404 for an unknown name.
  EXPECT_EQ(Fetch(window, "downloadjpg", "downloadjpg").status, 0);
}

// Dropped GIF, BMP and TIFF pictures are listed with their thumbnails; a
// file of another kind is not.
TEST_F(PhonePictureWindowsTest, DroppedPicturesOfEveryKindAreListed) {
  // dropEvent is protected in the window; the using line makes it public, so the test can call it
  // directly.
  struct DropTarget : Tdlg_sj_download {
    using Tdlg_sj_download::dropEvent;
  } window;
  QList<QUrl> urls;
  std::vector<AnsiString> listed;
  for (const char* name : {"a.bmp", "b.tif", "c.tiff"}) {
    listed.push_back(Picture(name, Qt::green));
    urls.push_back(QUrl::fromLocalFile(dir.filePath(name)));
  }
  QFile text(dir.filePath("d.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("x");
  text.close();
  urls.push_back(QUrl::fromLocalFile(text.fileName()));
  // The drop event only points to the mime data, which must therefore live until dropEvent has
  // returned.
  QMimeData mime;
  mime.setUrls(urls);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  window.dropEvent(&drop);
  // The list keeps the order of the drop, and the text file at its end leaves no entry.
  EXPECT_EQ(window.Pictures(), listed);
  const QListWidgetItem* row = window.ListPictures->item(1);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->icon().isNull()) << "the TIFF has its thumbnail";
  window.reject();
}

// Of the pictures dropped on the window, one named with an emoji is refused
// with the message naming it; the others are added.
TEST_F(PhonePictureWindowsTest, DroppedPictureNamedOutsideGbkIsRefused) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  struct DropTarget : Tdlg_sj_download {
    using Tdlg_sj_download::dropEvent;
  } window;
  const AnsiString red = Picture("red.png", Qt::red);
  // The bytes are one emoji in UTF-8, which GBK cannot express. The returned path is ignored,
  // since no GBK path can name this file.
  Picture("\xF0\x9F\x98\x80.png", Qt::blue);
  QMimeData mime;
  // The refused picture comes first, so red.png is listed only if the drop goes on after a
  // refusal.
  mime.setUrls({QUrl::fromLocalFile(dir.filePath(QString::fromUtf8("\xF0\x9F\x98\x80.png"))),
                QUrl::fromLocalFile(dir.filePath("red.png"))});
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  window.dropEvent(&drop);
  EXPECT_EQ(window.Pictures(), (std::vector<AnsiString>{red}));
  ASSERT_EQ(ui.messages.size(), 1u);
  // In the message the emoji is shown as a question mark, the substitute for a character that GBK
  // lacks.
  EXPECT_EQ(ui.messages[0].text,
            "文件名或路径中有不能使用的字符，请换一个名字。\n"_gbk + platform::QStringToGbk(dir.filePath("?.png")));
  window.reject();
}

TEST_F(PhonePictureWindowsTest, ProgramWindowServesItsTextAndTakesThePhones) {
  // Plays the program editor: it says it is open and notes each text loaded into it.
  struct Editor : TProgramEditorTarget {
    bool EditorOpen() override { return true; }
    AnsiString ProgramText() override { return {}; }
    void LoadProgramText(const AnsiString& text) override { loaded.push_back(text); }
    std::vector<AnsiString> loaded;
  } editor;
  // The target is kept as a pointer to a local object, so it has to be set back to null before the
  // test ends.
  SetProgramEditorTarget(&editor);
  Tdlg_sj_program& window = ShowProgramTextWindow(nullptr);
  ASSERT_FALSE(window.Address().empty());
  EXPECT_FALSE(window.isModal());
  window.Memo1->setPlainText(QString::fromUtf8("移动=10,20"));
  // The page follows the memo directly; no button has to be pressed after typing.
  EXPECT_EQ(Fetch(window, "downtxt", "downtxt").body.toStdString(),
            EncodeProgramText("移动=10,20"_gbk));
  // The phone sends two lines (TAB between them, UTF-8 in the query).
  EXPECT_EQ(Fetch(window, "downtxt", "uptxt?uptxt=a%09%E5%A5%BD").status, 200);
  // The phone's reply may arrive before the editor is loaded, so events are processed until it is.
  // In the query %09 is the TAB and %E5%A5%BD is the UTF-8 form of the second line's character.
  // The memo ends with a line break, while the editor gets CR LF between the lines and none at the
  // end.
  testing_media::PumpUntil([&] { return !editor.loaded.empty(); });
  EXPECT_EQ(window.Memo1->toPlainText(), QString::fromUtf8("a\n好\n"));
  ASSERT_EQ(editor.loaded.size(), 1u);
  EXPECT_EQ(editor.loaded[0], "a\r\n好"_gbk);
  // Closing stops the server; showing again starts it with a new address.
  window.close();
  EXPECT_EQ(Fetch(window, "downtxt", "downtxt").status, 0);
  // The same window object is shown again, so the reference from the first call still serves. It
  // also survives closing, which is why the test deletes it at the end.
  ShowProgramTextWindow(nullptr);
  EXPECT_EQ(Fetch(window, "downtxt", "downtxt").status, 200);
  window.close();
  SetProgramEditorTarget(nullptr);
  delete &window;
}

}  // namespace
}  // namespace hlxk
