// The two GIF windows as the user drives them: pictures and documents
// listed once, moved, and joined into a GIF with the typed frame rate and
// loops; empty inputs and damaged documents are told in words.
#include <QCheckBox>
#include <QImage>
#include <algorithm>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "media/media_document_fixture.h"
#include "media/ui/gif_windows.h"
#include "media/ui/thumbnail_list.h"
#include "platform/qt_text.h"
#include "platform/ui/path_text.h"
#include "shapes/gif_image.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class GifWindowsTest : public testing_media::MediaDocumentTest {
 protected:
  AnsiString Picture(std::string_view name, int w, int h, Qt::GlobalColor colour, const char* format) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(image.save(folder.Fs(name), format));
    return Model(name);
  }
  // Buttons are found by object name and clicked as the user would. The ASSERT for a missing
  // button leaves only this function, not the test that called it.
  static void Click(QWidget& window, const char* name) {
    auto* b = window.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }
  // Gives an empty text when nothing was said, since back() on an empty list is undefined.
  AnsiString LastMessage() const { return ui.messages.empty() ? AnsiString() : ui.messages.back().text; }
};

TEST_F(GifWindowsTest, PicturesAreListedOnceMovedAndJoined) {
  Tdlg_merge_to_gif window;
  std::vector<AnsiString> shown;
  // Catches the name of the finished GIF, so the test can tell a finished run from one that
  // stopped early.
  window.ShowFile = [&](const AnsiString& f) { shown.push_back(f); };
  const AnsiString a = Picture("a.PNG", 40, 30, Qt::red, "PNG");
  const AnsiString b = Picture("b.jpg", 20, 50, Qt::blue, "JPG");
  const AnsiString c = Picture("c.jpg", 10, 10, Qt::green, "JPG");
  EXPECT_TRUE(window.AddPicture(a));
  EXPECT_FALSE(window.AddPicture(platform::ChangeFileExt(a, ".png")));  // case ignored
  EXPECT_TRUE(window.AddPicture(b));
  EXPECT_TRUE(window.AddPicture(c));
  // The first picture suggests the GIF's name; the two added later leave it alone.
  EXPECT_EQ(platform::PathShownIn(window.EdFile), platform::ChangeFileExt(a, ".gif"));
  EXPECT_EQ(window.EdFile->text(), Q(platform::DisplayPath(platform::ChangeFileExt(a, ".gif")))) << "as the system writes it";
  EXPECT_FALSE(window.ListBox1->item(0)->icon().isNull());
  // "下移" on the first row: the rows swap, the selection stays at row 0.
  window.ListBox1->setCurrentRow(0);
  Click(window, "BtnDown");
  EXPECT_EQ(window.ListBox1->Paths(), (std::vector<AnsiString>{b, a, c}));
  EXPECT_EQ(window.ListBox1->currentRow(), 0);
  window.ListBox1->setCurrentRow(0);
  Click(window, "BtnUp");  // nothing above the first row
  EXPECT_EQ(window.ListBox1->Paths(), (std::vector<AnsiString>{b, a, c}));

  // GIF delays count hundredths of a second, so 2.5 frames per second give 100 / 2.5 = 40.
  window.EdFps->setText("2.5");
  window.EdFile->setText(Q(Model("out.gif")));
  Click(window, "BtnStart");
  ASSERT_EQ(shown, std::vector<AnsiString>{Model("out.gif")});
  // The bar and the start button are back in their resting state once the run is over, ready for
  // another.
  EXPECT_TRUE(window.Bar->isHidden());
  EXPECT_TRUE(window.BtnStart->isEnabled());
  TGifImage gif;
  ASSERT_TRUE(gif.LoadFromFile(Model("out.gif")));
  ASSERT_EQ(gif.Frames.size(), 3u);
  // The widths tell the pictures apart: 20 is b and 40 is a, so the frames follow the list as
  // moved and not the order of adding.
  EXPECT_EQ(gif.Frames[0].Width, 20);  // b first
  EXPECT_EQ(gif.Frames[1].Width, 40);
  EXPECT_EQ(gif.Frames[2].Delay, 40);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GifWindowsTest, PicturesWindowSaysWhatIsMissing) {
  Tdlg_merge_to_gif window;
  int shown = 0;
  window.ShowFile = [&](const AnsiString&) { ++shown; };
  // Both name and pictures are missing here, and the name is asked for first.
  Click(window, "BtnStart");
  EXPECT_EQ(LastMessage(), "没有文件名"_gbk);
  window.EdFile->setText(Q(Model("out.gif")));
  Click(window, "BtnStart");
  EXPECT_EQ(LastMessage(), "没有加入图片"_gbk);
  // Only unreadable pictures: no GIF, and the user is told.
  folder.Write("broken.jpg", "not a picture");
  // The broken picture gets as far as the run, which ends without a single usable frame.
  window.AddPicture(Model("broken.jpg"));
  window.EdFile->setText(Q(Model("out.gif")));
  Click(window, "BtnStart");
  // rfind from position 0 tests only the beginning of the message, so the words after it may vary.
  EXPECT_EQ(LastMessage().rfind("遗憾，没有正确生成！"_gbk, 0), 0u);
  // Covers all three runs above: none of them handed a file on.
  EXPECT_EQ(shown, 0);
  // "清空" empties the list and the name.
  Click(window, "BtnClear");
  EXPECT_EQ(window.ListBox1->count(), 0);
  EXPECT_TRUE(window.EdFile->text().isEmpty());
}

TEST_F(GifWindowsTest, DocumentsWindowJoinsEveryPageWithTheChosenLoops) {
  // The paper's width in pixels comes back as the frame width of 96 checked below.
  doc.PaperWidth = 96;
  doc.PaperHeight = 64;
  ASSERT_TRUE(doc.SaveDocument(Model("one.hl"), true));
  folder.Write("bad.hl", "garbage");
  Tdlg_merge_files window;
  // This window asks for documents before it asks for a name, the other way round from the picture
  // window.
  Click(window, "BtnStart");
  EXPECT_EQ(LastMessage(), "没有加入动画文件"_gbk);
  EXPECT_TRUE(window.AddDocument(Model("one.hl")));
  // The same path in another case counts as already listed.
  EXPECT_FALSE(window.AddDocument(Model("ONE.hl")));
  EXPECT_FALSE(window.ListBox1->item(0)->icon().isNull());
  EXPECT_EQ(platform::PathShownIn(window.EdFile), Model("one.gif"));
  window.EdFile->clear();
  Click(window, "BtnStart");
  EXPECT_EQ(LastMessage(), "没有输入GIF文件名"_gbk);

  window.EdFile->setText(Q(Model("all.gif")));
  // isHidden is asked and not isVisible, because the window has not been shown yet and no child of
  // it would count as visible.
  EXPECT_TRUE(window.EdLoops->isHidden());
  window.RB2->setChecked(true);
  EXPECT_FALSE(window.EdLoops->isHidden());
  window.EdLoops->setText("2");
  // 100 / 3 = 33.3, stored as the whole number 33.
  window.EdFps->setText("3");
  // A successful run closes the window with result 1, so it is shown again before each of the runs
  // that follow.
  window.show();
  Click(window, "BtnStart");
  EXPECT_EQ(window.result(), 1);
  TGifImage gif;
  ASSERT_TRUE(gif.LoadFromFile(Model("all.gif")));
  // One document with three pages gives three frames.
  ASSERT_EQ(gif.Frames.size(), 3u);
  EXPECT_EQ(gif.Frames[0].LoopCount, 2);
  EXPECT_EQ(gif.Frames[1].Delay, 33);
  EXPECT_EQ(gif.Frames[2].Width, 96);

  // Without "高画质" every colour is one of the web palette's: the second
  // page's green (0, 160, 0) becomes (0, 153, 0).
  window.CBQuantize->setChecked(false);
  window.show();
  Click(window, "BtnStart");
  ASSERT_TRUE(gif.LoadFromFile(Model("all.gif")));
  // The web palette's channel values are the multiples of 51 from 0 to 255. 160 lies between 153
  // and 204 and is nearer to 153, hence the (0, 153, 0) looked for below.
  for (const TGifFrame& frame : gif.Frames)
    for (TColor c : frame.Palette)
      for (int shift : {0, 8, 16}) EXPECT_EQ(((c >> shift) & 0xFF) % 51, 0u) << std::hex << c;
  // Takes gif by reference and so looks at whichever file was loaded last; the same check serves
  // both runs.
  const auto has = [&](TColor colour) {
    const std::vector<TColor>& p = gif.Frames[1].Palette;
    return std::find(p.begin(), p.end(), colour) != p.end();
  };
  EXPECT_TRUE(has(platform::RGB(0, 153, 0)));
  window.CBQuantize->setChecked(true);
  window.show();
  Click(window, "BtnStart");
  ASSERT_TRUE(gif.LoadFromFile(Model("all.gif")));
  // With the box checked again, the page's own green survives unrounded.
  EXPECT_TRUE(has(platform::RGB(0, 160, 0)));

  // A damaged document in the list: listed without a thumbnail, and the run
  // stops with the reason; nothing is written.
  EXPECT_TRUE(window.AddDocument(Model("bad.hl")));
  EXPECT_TRUE(window.ListBox1->item(1)->icon().isNull());
  window.EdFile->setText(Q(Model("none.gif")));
  // Messages from the runs at the start are dropped, so the last one must belong to this run.
  ui.messages.clear();
  Click(window, "BtnStart");
  ASSERT_FALSE(ui.messages.empty());
  // The message has to name the damaged file, since the list also holds a good one.
  EXPECT_NE(LastMessage().find(platform::DisplayPath(Model("bad.hl"))), AnsiString::npos);
  EXPECT_FALSE(folder.Exists("none.gif"));
}

}  // namespace
}  // namespace hlxk
