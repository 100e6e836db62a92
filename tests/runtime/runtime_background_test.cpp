// The background of a run: xk_bk's sources and guard, the speed steps, the
// placement of a picture background, its scroll and zoom from frame to
// frame, pausing, and the files a program names.
#include <QImage>
#include <QTemporaryDir>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "runtime/runtime_fixture.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class RuntimeBackground : public fakes::RuntimeFixture {
 protected:
  RuntimeBackground() : picture_(kW, kH) {
    folder_ = platform::QStringToGbk(dir_.path());
    UserResourceFolder = folder_;
    FillBitmap(picture_, 0xFFFFFF);
    xk_->BkPicture = &picture_;
  }
  // A picture file of the size in the resource folder, red with a blue
  // top-left pixel.
  void WritePicture(const char* name, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    image.setPixelColor(0, 0, QColor(0, 0, 255));
    ASSERT_TRUE(image.save(dir_.path() + "/" + name));
  }
  // A picture background of w x h with the words, placed.
  void PictureBackground(int w, int h, const char* scene, const char* effect = "") {
    picture_.SetSize(w, h);
    xk_->BkPlacement = platform::Utf8ToGbk(scene);
    xk_->BkEffect = platform::Utf8ToGbk(effect);
    xk_->BkSpeed.clear();
    xk_->BkZoomDir = 1.0;
    xk_->SetUpBackground();
  }

  QTemporaryDir dir_;
  AnsiString folder_;
  platform::TBitmap picture_;
};

TEST_F(RuntimeBackground, SpeedWordSteps) {
  for (auto [word, step] : {std::pair{"高速", 4}, {"中速", 3}, {"低速", 2}, {"极低速", 1},
                            {"极高速", 4}, {"", 4}})
    EXPECT_EQ(TXK::BackgroundStep(platform::Utf8ToGbk(word)), step) << word;
}

TEST_F(RuntimeBackground, GroundLineAndTheGuard) {
  ASSERT_TRUE(xk_->xk_bk("").Ok());
  ASSERT_EQ(Layer().GroupCount, 1);
  EXPECT_TRUE(page_->HasLightCurve());
  EXPECT_EQ(platform::GbkToUtf8(xk_->xk_bk("--红色--"_gbk).ErrorText), "xk_bk函数,已有背景");

  // A page whose first layer holds something gets the ground line in a new
  // bottom layer.
  TP page(true);
  TXK xk(run_, &page, kW, kH, &clock_, &random_);
  page.Current()->AddMaterial({}, {}, fakes::SquareGroupText("a", 0, 0, 5), 0, 0, false, false);
  xk.xk_bk("");
  ASSERT_EQ(page.LayerCount, 2);
  EXPECT_TRUE(page.Layer(0)->Group(0)->Unit(0)->IsLightCurve());
  EXPECT_EQ(page.Layer(1)->Group(0)->GName, "a");
}

TEST_F(RuntimeBackground, ColourBackgrounds) {
  xk_->BkPicX = 7;
  ASSERT_TRUE(xk_->xk_bk("--红色--"_gbk).Ok());
  EXPECT_EQ(picture_.Canvas->Pixels(3, 3), 0x0000FF);
  EXPECT_EQ(xk_->BkColor, 0xFFFFFF);
  EXPECT_EQ(xk_->BkPicX, 7);
  ASSERT_TRUE(xk_->xk_bk("--红色--,,,,蓝色"_gbk).Ok());
  EXPECT_EQ(xk_->BkColor, 0xFF0000);
}

TEST_F(RuntimeBackground, PlacementOfAPictureByTheSceneWord) {
  struct Case {
    const char* scene;
    int x, y;
  } cases[] = {{"左对齐", 0, -10}, {"右移", -40, -10},   {"上下来回", -20, 0},
               {"下对齐", -20, -20}, {"上下左右", 0, 0}, {"左上移", -20, -10}};
  for (const Case& c : cases) {
    PictureBackground(120, 80, c.scene);  // on a paper of 80 x 60
    EXPECT_EQ(xk_->BkPicX, c.x) << c.scene;
    EXPECT_EQ(xk_->BkPicY, c.y) << c.scene;
  }
}

// The positions after each of the first frames of a scroll.
TEST_F(RuntimeBackground, ScrollFrames) {
  struct Case {
    const char* scene;
    int w, h;
    std::vector<std::pair<int, int>> frames;
  } cases[] = {
      // A narrower picture jumps to the right edge and stays.
      {"左移", 50, 60, {{30, 0}, {30, 0}}},
      {"左移", 88, 60, {{-4, 0}, {-8, 0}, {-8, 0}}},
      {"右移", 88, 60, {{-4, 0}, {0, 0}, {0, 0}}},
      {"下移", 80, 66, {{0, -2}, {0, 0}, {0, 0}}},
      // Starts at the left edge, turns at once and goes left, then right.
      {"左右来回", 88, 60, {{0, 0}, {-4, 0}, {-8, 0}, {-8, 0}, {-4, 0}}},
      {"上下左右", 84, 64, {{-4, 0}, {-4, 0}, {-4, -4}, {-4, -4}, {0, -4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    PictureBackground(c.w, c.h, c.scene);
    for (auto [x, y] : c.frames) {
      xk_->StepBackgroundScroll();
      EXPECT_EQ(xk_->BkPicX, x);
      EXPECT_EQ(xk_->BkPicY, y);
    }
  }
}

TEST_F(RuntimeBackground, ZoomEffects) {
  platform::TBitmap frame(kW, kH);
  PictureBackground(40, 40, "", "缩小");
  EXPECT_DOUBLE_EQ(xk_->BkZoom, 1.5);
  for (int i = 0; i < 40; ++i) xk_->PaintBackgroundStep(frame);
  EXPECT_DOUBLE_EQ(xk_->BkZoom, 1.0);

  PictureBackground(40, 40, "", "连续缩小");
  double lowest = 2;
  bool jumped = false;
  for (int i = 0; i < 40; ++i) {
    const double before = xk_->BkZoom;
    xk_->PaintBackgroundStep(frame);
    lowest = std::min(lowest, xk_->BkZoom);
    jumped = jumped || (before < 1.1 && xk_->BkZoom == 1.5);
  }
  EXPECT_TRUE(jumped);
  EXPECT_GT(lowest, 1.0);

  PictureBackground(40, 40, "", "缩放");
  EXPECT_DOUBLE_EQ(xk_->BkZoom, 2.0);
  xk_->BkPaused = true;
  xk_->PaintBackgroundStep(frame);
  EXPECT_DOUBLE_EQ(xk_->BkZoom, 2.0);
}

TEST_F(RuntimeBackground, PauseFreezesTheScrollButThePictureIsDrawn) {
  platform::TBitmap frame(kW, kH);
  PictureBackground(88, 60, "左移");
  FillBitmap(picture_, 0x00FF00);
  EXPECT_TRUE(xk_->BackgroundVideoCommand("背景暂停"_gbk));
  FillBitmap(frame, 0);
  xk_->PaintBackgroundStep(frame);
  EXPECT_EQ(xk_->BkPicX, 0);
  EXPECT_EQ(frame.Canvas->Pixels(10, 10), 0x00FF00);
  xk_->BackgroundVideoCommand("背景继续"_gbk);
  xk_->PaintBackgroundStep(frame);
  EXPECT_EQ(xk_->BkPicX, -4);
}

TEST_F(RuntimeBackground, PictureFileAndBadFiles) {
  WritePicture("sky.png", 100, 60);
  ASSERT_TRUE(xk_->xk_bk("sky.png,左移,,低速"_gbk).Ok());
  EXPECT_EQ(picture_.Width(), 100);
  EXPECT_EQ(picture_.Canvas->Pixels(0, 0), 0xFF0000);
  EXPECT_EQ(picture_.Canvas->Pixels(5, 5), 0x0000FF);
  EXPECT_EQ(xk_->BkPicX, 0);
  EXPECT_EQ(xk_->BkSpeed, "低速"_gbk);

  // A damaged picture and a missing one leave the picture as it was and
  // report nothing; the run goes on.
  ASSERT_TRUE(platform::WriteWholeFile(folder_ + "/bad.png", "\x89PNG broken").ok);
  for (const char* name : {"bad.png", "none.jpg", "none.sc", "any.xyz"}) {
    EXPECT_TRUE(xk_->xk_bk(name).Ok()) << name;
    EXPECT_EQ(picture_.Width(), 100) << name;
    EXPECT_EQ(picture_.Canvas->Pixels(5, 5), 0x0000FF) << name;
  }
}

TEST_F(RuntimeBackground, ReadFile) {
  EXPECT_EQ(xk_->Call("xk_read_file", "a, b").ErrorText, XkWrongArgsText("xk_read_file"));
  EXPECT_EQ(platform::GbkToUtf8(xk_->xk_read_file(folder_ + "/none.hl").ErrorText), "文件不存在");
  ASSERT_TRUE(platform::WriteWholeFile(folder_ + "/two.sc", "L\r\n" +
                                                             fakes::SquareGroupText("b", 0, 0, 5) +
                                                             "LEnd\r\n")
                  .ok);
  ASSERT_TRUE(xk_->xk_read_file("\"" + folder_ + "/two.sc\"").Ok());
  EXPECT_NE(Named("b"), nullptr);
}

}  // namespace
}  // namespace hlxk
