// The share dialog after a made video, and the QR code windows: what each
// button does with the file, the transcoded copy's name, and the coloured
// QR pictures with their saving.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

#include "foundation/ffmpeg_test_support.h"
#include "media/media_document_fixture.h"
#include "media/qr_code.h"
#include "media/ui/share_windows.h"
#include "media/ui/recorded_file_actions.h"
#include "media/video_share.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Tests the share dialog and the QR code windows by clicking their buttons by object name and
// reading the effects. Conversions go to a recording executor in place of ffmpeg, file actions to
// a recorder of paths, and messages and chosen file names through the fixture's ui. The dialog
// holds one current file, set by SetUp and replaced by a finished conversion, and later buttons
// act on that one. QR pictures are judged by their set of distinct colours and their size, not by
// decoding them.
class ShareWindowsTest : public testing_media::MediaDocumentTest {
 protected:
  static void Click(QWidget& w, const char* name) {
    auto* b = w.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }
  // The distinct colours of a picture.
  static QSet<QRgb> Colours(const QImage& image) {
    QSet<QRgb> out;
    // The mask drops the alpha byte, so expected colours are written without it too: qRgb() sets
    // alpha to 255 and needs the same mask.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) out.insert(image.pixel(x, y) & 0xFFFFFF);
    return out;
  }
};

TEST_F(ShareWindowsTest, TranscodedCopyTakesTheFirstFreeNumberAndIsSharedFromThen) {
  folder.Write("film.mp4", "video");
  // Takes number 1 for .wmv only. The .mp4 copy below still gets film_1, while the .wmv copy has
  // to move on to film_2.
  folder.Write("film_1.wmv", "older copy");
  EXPECT_EQ(TranscodeTarget(Model("film.mp4"), "libx264"), Model("film_1.mp4"));
  EXPECT_EQ(TranscodeTarget(Model("film.mp4"), "wmv2"), Model("film_2.wmv"));
  EXPECT_EQ(VideoExtForCodec("wmv1"), "wmv");
  EXPECT_EQ(VideoExtForCodec("mpeg4"), "mp4");
  // A codec name with further arguments behind it is refused, since the name ends up among the
  // command's arguments.
  EXPECT_FALSE(IsShareCodec("libx264 -f"));

  testing_ffmpeg::RecordingExecutor rec;
  testing_ffmpeg::ExecutorScope use(&rec);
  testing_ffmpeg::UseStandInFfmpeg(folder.Fs("ffmpeg"));
  // The one progress line the conversion sees; it is what the lent bar's step count of at least 1
  // rests on.
  rec.reply = [](const CommandLine&) { return QByteArray("frame=1\n"); };
  Tdlg_share share(folders.ProgramFolder());
  share.SetUp("片名"_gbk, "作者"_gbk, Model("film.mp4"));
  EXPECT_EQ(share.windowTitle(), QString::fromUtf8("片名"));
  // The caller's lent bar follows the conversion.
  struct Counting : CommandProgress {
    int steps = 0, finishes = 0;
    void Step() override { ++steps; }
    void Finish() override { ++finishes; }
  } lent;
  share.LentProgress = &lent;
  Click(share, "BtnRecode");
  // The dialog is never shown in this test, so isVisible() would be false either way; isHidden()
  // tells whether the panel itself was hidden.
  EXPECT_FALSE(share.Pn->isHidden());
  share.CB->setCurrentText("wmv2");
  Click(share, "BtnStartRecode");
  EXPECT_EQ(share.File(), Model("film_2.wmv"));
  EXPECT_GE(lent.steps, 1);
  EXPECT_EQ(lent.finishes, 1);
  EXPECT_TRUE(share.Pn->isHidden());
  ASSERT_EQ(rec.runs.size(), 1u);
  EXPECT_TRUE(rec.runs[0].args.contains("wmv2"));
  EXPECT_EQ(folder.Read("film_1.wmv"), "older copy");
  // The phone gets the copy.
  testing_media::RecordedFileActions actions;
  share.Actions = &actions;
  Click(share, "BtnPhone");
  EXPECT_EQ(actions.offered, std::vector<AnsiString>{Model("film_2.wmv")});
}

TEST_F(ShareWindowsTest, ButtonsActOnTheFileOrCloseForTheCaller) {
  Tdlg_share share(folders.ProgramFolder());
  // With an empty file name there is nothing to open or send, so the file buttons are hidden; the
  // second SetUp on the same dialog must bring them back.
  share.SetUp({}, {}, {});
  share.show();
  EXPECT_TRUE(share.BtnFolder->isHidden());
  EXPECT_TRUE(share.BtnPhone->isHidden());
  share.hide();
  share.SetUp("t"_gbk, "a"_gbk, Model("film.mp4"));
  share.show();
  EXPECT_FALSE(share.BtnFolder->isHidden());
  testing_media::RecordedFileActions actions;
  share.Actions = &actions;
  Click(share, "BtnPlay");
  Click(share, "BtnFolder");
  EXPECT_EQ(actions.opened, std::vector<AnsiString>{Model("film.mp4")});
  EXPECT_EQ(actions.folders, std::vector<AnsiString>{Model("film.mp4")});
  // The result code is how the caller learns which step to take next, so these numbers are a
  // contract with it.
  struct Case {
    const char* button;
    int result;
  } cases[] = {{"BtnMerge", 4}, {"BtnCut", 5}, {"BtnSlice", 8}, {"BtnSite", 6}, {"BtnClose", 2}};
  for (const Case& c : cases) {
    // A click closes the dialog with its result, so it is shown again for the next button.
    share.show();
    Click(share, c.button);
    EXPECT_EQ(share.result(), c.result) << c.button;
  }
  // Checked after the whole loop: the clicks leave the file's display path, not its model path, on
  // the clipboard.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(platform::DisplayPath(Model("film.mp4"))));
}

TEST_F(ShareWindowsTest, QrMakerColoursItsCodeAndSavesByExtension) {
  Tdlg_code2_create maker;
  // The blanks around the address must not reach the code: the size is compared below with the
  // picture of the trimmed text.
  maker.Memo->setPlainText("  http://example.invalid/a  ");
  EXPECT_FALSE(maker.BtnSave->isEnabled());
  Click(maker, "BtnMake");
  EXPECT_TRUE(maker.BtnSave->isEnabled());
  EXPECT_EQ(Colours(maker.Picture()), (QSet<QRgb>{0xFFFFFF, qRgb(10, 10, 255) & 0xFFFFFF}));
  // The same picture as the text's own code, coloured.
  EXPECT_EQ(maker.Picture().size(), QrCodePicture("http://example.invalid/a").size());
  // White on white leaves a single colour, which proves that the double click both took the chosen
  // colour and drew the picture again.
  maker.ChooseColour = [](const QColor&) { return QColor(255, 255, 255); };
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(maker.Image, &dbl);
  EXPECT_EQ(Colours(maker.Picture()), QSet<QRgb>{0xFFFFFF});
  maker.QrColour = QColor(200, 0, 0);
  maker.Generate();
  // One name for each Save() call, in this order: .gif is refused with a message, .PNG shows that
  // the extension's case does not matter, .bmp is the second accepted format.
  ui.fileNames = {Model("code.gif"), Model("code.PNG"), Model("code.bmp")};
  for (int i = 0; i < 3; ++i) maker.Save();
  EXPECT_FALSE(folder.Exists("code.gif"));
  ASSERT_EQ(ui.messages.size(), 1u);  // the name nothing is written under
  for (const char* name : {"code.PNG", "code.bmp"}) {
    QImage saved(folder.Fs(name));
    ASSERT_FALSE(saved.isNull()) << name;
    // Exact colours can be expected because neither format loses any when saving.
    EXPECT_EQ(Colours(saved), (QSet<QRgb>{0xFFFFFF, qRgb(200, 0, 0) & 0xFFFFFF})) << name;
  }
  Tdlg_share_code2 code;
  code.SetCode("http://example.invalid/share");
  EXPECT_FALSE(code.Code->pixmap().isNull());
}

}  // namespace
}  // namespace hlxk
