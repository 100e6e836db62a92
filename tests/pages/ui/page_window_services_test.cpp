// The zoom and crop dialog behind the main window's picture seams: a
// background cut to the paper's shape, and a placed picture with the
// dialog's tracing choices.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include "editor/page_pictures.h"
#include "foundation/model_temp_folder.h"
#include "pages/ui/page_window_services.h"
#include "pages/ui/picture_zoom_crop_dialog.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using testing_support::ModelTempFolder;

class PageWindowServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QImage image(200, 100, QImage::Format_RGB32);
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < 100; ++y) image.setPixelColor(x, y, x < 100 ? QColor(255, 0, 0) : QColor(0, 0, 255));
    ASSERT_TRUE(image.save(tmp.Fs("wide.png")));
  }
  // The dialog confirmed as soon as it shows, after `work`.
  void ConfirmWith(std::function<void(Tdlg_jpg&)> work = {}) {
    QTimer::singleShot(0, [work] {
      Tdlg_jpg& d = PictureZoomCropDialog();
      if (work) work(d);
      d.findChild<QPushButton*>("SpeedButton1")->click();
    });
  }
  // A paper of 400 × 300 with nothing drawn on it.
  struct Paper : TPagePictures {
    int PaperPixelWidth() const override { return 400; }
    int PaperPixelHeight() const override { return 300; }
    void DrawPageTo(platform::TBitmap&, int, bool, bool, bool, bool) override {}
    const platform::TBitmap* PageBackground(int) override { return nullptr; }
  };
  ModelTempFolder tmp;
  Paper paper;
  TPageWindowServices services{paper};
};

TEST_F(PageWindowServicesTest, BackgroundIsCutToThePapersShape) {
  ConfirmWith();
  QImage cropped;
  ASSERT_EQ(services.CropToPaper(tmp.Model("wide.png"), 50, 50, cropped), TPageServices::kPictureFitted);
  EXPECT_EQ(cropped.size(), QSize(50, 50));
  EXPECT_EQ(cropped.pixelColor(10, 25), QColor(255, 0, 0)) << "the centred square holds both halves";
  EXPECT_EQ(cropped.pixelColor(40, 25), QColor(0, 0, 255));
}

TEST_F(PageWindowServicesTest, PlacedPictureCarriesTheTracingChoice) {
  ConfirmWith([](Tdlg_jpg& d) {
    EXPECT_TRUE(d.CB_Look->isVisible());
    d.CB_Look->click();
    EXPECT_EQ(d.CB_Win->text(), QString::fromUtf8("头像"));
  });
  TPictureChoice choice;
  QImage fitted;
  ASSERT_EQ(services.PictureDialog(tmp.Model("wide.png"), choice, fitted), TPageServices::kPictureFitted);
  EXPECT_TRUE(choice.trace);
  EXPECT_FALSE(choice.smallWindow);
  EXPECT_EQ(fitted.size(), QSize(200, 100));
  EXPECT_FALSE(PictureZoomCropDialog().CB_Look->isVisible()) << "closing hides 临摹 again";

  QTimer::singleShot(0, [] { PictureZoomCropDialog().reject(); });
  EXPECT_EQ(services.PictureDialog(tmp.Model("wide.png"), choice, fitted), TPageServices::kPictureCancelled);
}

// A damaged picture is refused before the dialog shows: the caller gets no
// picture and the user a message.
TEST_F(PageWindowServicesTest, DamagedPictureIsRefusedBeforeTheDialog) {
  using namespace hlxk::literals;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  tmp.Write("broken.jpg", "not a picture");
  TPictureChoice choice;
  QImage picture;
  EXPECT_EQ(services.PictureDialog(tmp.Model("broken.jpg"), choice, picture), TPageServices::kPictureCancelled);
  EXPECT_EQ(services.CropToPaper(tmp.Model("broken.jpg"), 40, 30, picture), TPageServices::kPictureCancelled);
  EXPECT_TRUE(picture.isNull());
  EXPECT_FALSE(PictureZoomCropDialog().isVisible());
  EXPECT_FALSE(PictureZoomCropDialog().CB_Look->isVisibleTo(&PictureZoomCropDialog()))
      << "临摹, offered for the refused picture, is not left for the next use";
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "图片打不开"_gbk);
}

}  // namespace
}  // namespace hlxk
