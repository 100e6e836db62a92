// Pictures from files: importing onto successive pages, a picture as the
// background of this and the later pages (also of pages not parsed yet),
// unique store names within one second, and the picture element commands.
#include <gtest/gtest.h>

#include <QImage>

#include "editor/editor_form_fixture.h"
#include "editor/page_services.h"
#include "shapes/picture_store.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class PictureImportTest : public testing_support::EditorFormTest {
 protected:
  AnsiString Picture(const char* name, int w = 30, int h = 20) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::blue);
    EXPECT_TRUE(image.save(folder.Fs(name)));
    return form.ExeDir + "\\" + name;
  }
  // The picture name of the page's first picture element, empty when none.
  AnsiString PictureOn(int page) {
    TP& p = *form.Doc.Page(page);
    p.ParseRawText();
    for (int li = 0; li < p.LayerCount; ++li)
      for (int gi = 0; gi < p.Layer(li)->GroupCount; ++gi)
        if (TU* u = p.Layer(li)->Group(gi)->Unit(0); u != nullptr && !u->png_name.empty()) return u->png_name;
    return {};
  }

  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  fakes::FakeClock clock;  // one second for everything
  fakes::ScopedClock useClock{clock};
};

// Three pictures with the second-to-last of four pages current: pages 3
// and 4 and one new page, in the sorted order of their paths; an unreadable
// file keeps its page empty; the current page stays.
TEST_F(PictureImportTest, PicturesGoOnSuccessivePagesInTheirSortedOrder) {
  PagesUpTo(4);
  form.Doc.CurPage = 2;
  const AnsiString c = Picture("c.png"), a = Picture("a.png");
  folder.Write("b.png", "not a picture");
  form.Pictures.ImportPictures({c, form.ExeDir + "\\b.png", a});
  EXPECT_EQ(form.Doc.PageCount, 5);
  EXPECT_EQ(form.Doc.CurPage, 2);
  const AnsiString first = PictureOn(2), last = PictureOn(4);
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(PictureOn(3).empty()) << "b.png did not load";
  EXPECT_FALSE(last.empty());
  EXPECT_NE(first, last) << "two pictures in one second have distinct names";
  EXPECT_GE(PictureStoreFind(form.Doc.SideStream(), first), 0);
  EXPECT_GE(PictureStoreFind(form.Doc.SideStream(), last), 0);
}

TEST_F(PictureImportTest, APictureBackgroundGoesOnTheCurrentAndLaterPages) {
  struct Crop : TPageServices {
    TPictureAnswer answer = kNoPictureDialog;
    TPictureAnswer CropToPaper(const AnsiString&, int, int, QImage&) override { return answer; }
  } crop;
  fakes::ScopedPages usePages(crop);
  PagesUpTo(3);
  // Page 3 is still raw text naming a built-in background.
  form.Doc.Page(2)->FreeLayers();
  form.Doc.Page(2)->RawText = "Bk_File=Res\r\nBk_data=aa_bk_caodi\r\nL\r\nLEnd\r\n";
  form.Doc.CurPage = 1;
  const AnsiString file = Picture("bk.jpg", 80, 30);

  crop.answer = TPageServices::kPictureCancelled;
  EXPECT_FALSE(form.Pictures.SetBackgroundFromPicture(file, {}, true));
  EXPECT_TRUE(form.Doc.Page(1)->Bk_File.empty());

  crop.answer = TPageServices::kNoPictureDialog;
  ASSERT_TRUE(form.Pictures.SetBackgroundFromPicture(file, {}, true));
  const AnsiString name = form.Doc.Page(1)->Bk_data;
  EXPECT_EQ(form.Doc.Page(1)->Bk_File, "bmp");
  form.Doc.Page(2)->ParseRawText();
  EXPECT_EQ(form.Doc.Page(2)->Bk_File, "bmp") << "a page parsed later keeps the new background";
  EXPECT_EQ(form.Doc.Page(2)->Bk_data, name);
  EXPECT_TRUE(form.Doc.Page(0)->Bk_File.empty());

  // Replacing it from page 3 keeps the old picture (page 2 uses it); from
  // page 2 again its last user goes and so does the picture.
  form.Doc.CurPage = 2;
  ASSERT_TRUE(form.Pictures.SetBackgroundFromPicture(file, {}, false));
  EXPECT_GE(PictureStoreFind(form.Doc.SideStream(), name), 0);
  form.Doc.CurPage = 1;
  ASSERT_TRUE(form.Pictures.SetBackgroundFromPicture(file, {}, false));
  EXPECT_LT(PictureStoreFind(form.Doc.SideStream(), name), 0);

  // With an output file the picture is saved there and no page changes.
  const AnsiString third = form.Doc.Page(1)->Bk_data;
  ASSERT_TRUE(form.Pictures.SetBackgroundFromPicture(file, form.ExeDir + "\\out.png", false));
  EXPECT_EQ(QImage(folder.Fs("out.png")).size(), QSize(form.PaperWidth, form.PaperHeight));
  EXPECT_EQ(form.Doc.Page(1)->Bk_data, third);
}

TEST_F(PictureImportTest, TransparencyNeedsAnImportedPicture) {
  AddRect(10, 10, 50, 50, 0, true);
  EXPECT_FALSE(form.Pictures.Png_trClick());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未选图片(非导入图片)"_gbk);

  // A picture imported from a file takes it: its white background clears.
  PagesUpTo(2);
  form.Doc.CurPage = 1;
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setPixel(10, 5, qRgb(0, 0, 255));
  ASSERT_TRUE(image.save(folder.Fs("w.png")));
  form.Pictures.ImportPictures({form.ExeDir + "\\w.png"});
  const auto stored = [this] {
    std::string content;
    const AnsiString name = PictureOn(form.Doc.CurPage);
    EXPECT_TRUE(PictureStoreReadAt(form.Doc.SideStream(), PictureStoreFind(form.Doc.SideStream(), name), content));
    return content;
  };
  const std::string before = stored();
  ui.messages.clear();
  EXPECT_TRUE(form.Pictures.Png_trClick());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_NE(stored(), before);
}

}  // namespace
}  // namespace hlxk
