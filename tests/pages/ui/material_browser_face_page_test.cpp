// The face builder page of the material browser: parts chosen by a click
// in their categories, the labels and their menus, the random face of the
// make-person mode, the part menu of a common material, the child's own
// hair file assigned and its place saved, and closing the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "foundation/material_files.h"
#include "foundation/material_lookup.h"
#include "foundation/model_temp_folder.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "pages/ui/material_browser_dialog.h"
#include "platform/file_io.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/scoped_home.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::ModelTempFolder;

class FacePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    UserResourceFolder = resources.Model();
    d.show();
    d.InitBrowser(1);
    QApplication::processEvents();
  }
  void ShowCategory(const char* name) {
    d.TreeView1->setCurrentItem(d.TreeView1->findItems(QString::fromUtf8(name), Qt::MatchExactly).value(0));
    QApplication::processEvents();
  }
  // A click on the entry of that caption.
  void Click(const char* caption) {
    QListWidgetItem* item = d.ListView1->findItems(QString::fromUtf8(caption), Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr) << caption;
    d.ListView1->setCurrentItem(item);
    Q_EMIT d.ListView1->itemClicked(item);
  }
  testing_support::ScopedHome home;
  fakes::ScopedSwitchesReset switches;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  ModelTempFolder resources;
  Tdlg_sc d;
};

TEST_F(FacePageTest, ClicksChooseThePartsOfTheirCategoriesAndTheLabelsFollow) {
  // Outside the face page a click chooses nothing.
  ShowCategory("人脸");
  Click("圆脸");
  EXPECT_FALSE(d.Face.Chosen(TFacePart::Face));

  d.StartFaceBuilder(false);
  EXPECT_TRUE(d.FacePageActive());
  EXPECT_TRUE(d.PnHair->isVisible());
  EXPECT_FALSE(d.PnFace->isVisible());
  EXPECT_EQ(d.Lab_Face->text(), Q("单击选择系统五官类素材，双击选择其他类素材。"_gbk));
  Click("圆脸");
  EXPECT_TRUE(d.Face.Chosen(TFacePart::Face));
  EXPECT_EQ(d.Lab_Face->text(), Q("已选:人脸"_gbk));
  EXPECT_EQ(d.Lab_FaceB->text(), Q("未选:头发,套装,眉毛,眼睛,耳朵,鼻子,嘴巴"_gbk));
  ShowCategory("眼睛");
  Click("大眼睛");
  EXPECT_EQ(d.Face.PartText(TFacePart::Eyes), d.GetBlockText("大眼睛"_gbk));
  // The eyes for a figure turned by -90 without such a variant: the front ones.
  EXPECT_FALSE(Trim(d.GetFacePartText("Eye_L", -90)).empty());
  EXPECT_TRUE(d.Face.Fallback);
  EXPECT_NE(d.GetFaceBounds(), TRectD{});

  // The label's menu offers only the chosen parts; one taken away.
  std::vector<QString> offered;
  for (QAction* a : d.LabMenu->actions()) {
    a->setVisible(d.Face.Chosen(static_cast<TFacePart>(a->data().toInt())));
    if (a->isVisible()) offered.push_back(a->text());
  }
  ASSERT_EQ(offered, (std::vector<QString>{Q("删除人脸(&F)"_gbk), Q("删除眼睛(&E)"_gbk)}));
  for (QAction* a : d.LabMenu->actions())
    if (a->text() == offered[1]) a->trigger();
  EXPECT_EQ(d.Lab_Face->text(), Q("已选:人脸"_gbk));
  // Double-clicking the first label clears everything.
  QTest::mouseDClick(d.Lab_Face, Qt::LeftButton);
  EXPECT_EQ(d.Lab_FaceB->text(), Q("双击自动随机选取"_gbk));

  // Closing leaves the page; reopened, the parts chosen since stay.
  Click("大眼睛");
  d.reject();
  EXPECT_FALSE(d.FacePageActive());
  EXPECT_FALSE(d.Lab_Face->isVisible());
  EXPECT_TRUE(d.Face.Chosen(TFacePart::Eyes));
}

TEST_F(FacePageTest, TheRandomFaceChoosesEveryPartAndTheKidOptionRebuildsTheFace) {
  d.StartFaceBuilder(true);
  EXPECT_TRUE(d.PnFace->isVisible());
  EXPECT_TRUE(d.CB_cartoon->isChecked());
  // Shown in make-person mode: a random face follows.
  d.hide();
  d.show();
  QTest::qWait(250);
  for (int i = 0; i < kFacePartCount; ++i) EXPECT_TRUE(d.Face.Chosen(static_cast<TFacePart>(i))) << i;
  EXPECT_EQ(d.Lab_FaceB->text(), Q("双击自动随机选取"_gbk));
  const TRectD adult = d.Face.FaceBox();
  d.CB_Kid->setChecked(true);
  EXPECT_LT(d.Face.FaceBox().right - d.Face.FaceBox().left, adult.right - adult.left);
  // The skin is the chosen face's.
  EXPECT_NE(d.Face.SkinFill(), 0);
}

TEST_F(FacePageTest, ACommonMaterialIsRecordedThroughThePartMenu) {
  d.StartFaceBuilder(false);
  ShowCategory("综合");
  ASSERT_GT(d.ListView1->count(), 0);
  QListWidgetItem* first = d.ListView1->item(0);
  d.ListView1->setCurrentItem(first);
  // The double click pops the part menu instead of closing the window.
  QTimer::singleShot(50, [this] {
    for (QAction* a : d.FaceMenu->actions())
      if (a->text() == Q("鼻子(&N)"_gbk)) a->trigger();
    d.FaceMenu->close();
  });
  Q_EMIT d.ListView1->itemDoubleClicked(first);
  QTest::qWait(120);
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(d.Face.Chosen(TFacePart::Nose));
  EXPECT_EQ(d.Face.PartText(TFacePart::Nose), d.GetBlockText(platform::QStringToGbk(first->text())));
}

TEST_F(FacePageTest, AnOwnHairFileIsAssignedAndItsPlaceSaved) {
  const AnsiString hair = "G\r\nU=1\r\nShape=0\r\nLeft=0\r\nTop=0\r\nWidth=60\r\nHeight=20\r\n"
                          "Po=0,0;60,0;60,20;0,20;\r\nUEnd\r\nGEnd\r\n";
  const AnsiString file = resources.Model("我的头发.sc"_gbk);
  ASSERT_TRUE(WriteMaterialFile(file, "我的头发"_gbk, 0, hair, false));
  d.StartFaceBuilder(false);
  ShowCategory("人脸");
  Click("圆脸");
  ShowCategory("头发");
  QListWidgetItem* own = d.ListView1->item(d.ListView1->count() - 1);
  ASSERT_EQ(platform::QStringToGbk(own->text()), OwnDrawingBlockName());
  d.ListView1->setCurrentItem(own);
  Q_EMIT d.ListView1->itemDoubleClicked(own);
  ASSERT_EQ(d.View(), Tdlg_sc::TView::Folder);
  d.OpenFolder(resources.Model());
  EXPECT_TRUE(d.PnHair->isVisible());
  Click("我的头发");
  ASSERT_TRUE(d.Face.Chosen(TFacePart::Hair));
  EXPECT_EQ(d.Lab_Face->text(), Q("已选:人脸,头发"_gbk));
  // Saved with the face box as its block: the file now places by it.
  ASSERT_TRUE(d.SaveHairPlace());
  const AnsiString saved = MaterialFileText(file);
  EXPECT_NE(saved.find("Shape=5000"), AnsiString::npos);
  EXPECT_NE(saved.find("____HL_Block="_gbk + "我的头发"_gbk), AnsiString::npos);
  // The library view saves nothing.
  d.PageControl1->setCurrentIndex(0);
  EXPECT_FALSE(d.SaveHairPlace());
}

}  // namespace
}  // namespace hlxk
