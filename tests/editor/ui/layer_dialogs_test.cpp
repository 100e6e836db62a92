// The layer dialogs in the main window: set up by their commands from the
// menus, the parts each operation shows, the page range boxes read
// leniently and clamped, the stretch bars' factors, the reorder arrows, and
// one dialog kept per class with its last values.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/ui/layer_dialogs.h"
#include "editor/ui/main_window_fixture.h"
#include "editor/ui/page_range_box.h"
#include "support/modal_answers.h"

namespace hlxk {
namespace {

class LayerDialogsTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    window->SkipStartChoice();
    window->show();
    QApplication::processEvents();
  }
  TForm1& Form() { return window->Form(); }
  // n pages of `layers` layers, a 20 × 20 square on each layer.
  void Pages(int n, int layers) {
    TDocument& doc = Form().Doc;
    while (doc.PageCount < n) doc.AppendPage(true);
    for (int p = 0; p < n; ++p) {
      TP& page = *doc.Page(p);
      page.ParseRawText();
      while (page.LayerCount < layers) page.AddLayer();
      for (int l = 0; l < layers; ++l) {
        TL& layer = *page.Layer(l);
        TG& g = *layer.Group(layer.AddGroup(0, 0));
        testing_groups::AddRect(g, 100 + 30 * l, 100, 120 + 30 * l, 120);
        g.UpdateBox();
      }
    }
    doc.CurPage = 0;
    doc.Current()->CurrentLayer = 0;
  }
  QAction* Item(const char* menu, const char* name) {
    QMenu* m = window->findChild<QMenu*>(QString::fromLatin1(menu));
    return m != nullptr ? m->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
  }
  static QPushButton* Button(QWidget* dialog, const QString& text) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
};

TEST(LayerStretchFactorTest, BandsOfTheBar) {
  const struct {
    int position;
    double factor;
  } cases[] = {{60, 1.4}, {-60, 0.5}, {-20, 1}, {0, 1}, {20, 1}, {21, 1.01}, {100, 1.8}, {-100, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LayerStretchFactor(c.position), c.factor) << c.position;
}

TEST_F(LayerDialogsTest, TheOperationDialogShowsThePartsOfItsOperation) {
  Pages(2, 3);
  Form().Doc.LockedLayers = {1, 2};
  Tdlg_layer_Rotate* kept = nullptr;
  {
    testing_support::ModalAnswers answers({[&kept](QWidget* w) {
      auto* d = qobject_cast<Tdlg_layer_Rotate*>(w);
      ASSERT_NE(d, nullptr);
      kept = d;
      EXPECT_EQ(d->windowTitle(), QString::fromUtf8("多图层上锁"));
      EXPECT_FALSE(d->RG->isVisibleTo(d)) << "the lock works on the whole document";
      EXPECT_FALSE(d->Pn1->isVisibleTo(d));
      QListWidget* list = d->Layers->ListBox1;
      ASSERT_EQ(list->count(), 3);
      EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
      EXPECT_EQ(list->item(1)->checkState(), Qt::Checked) << "the locked layers ticked";
      Button(d, QString::fromUtf8("全清"))->click();
      list->item(0)->setCheckState(Qt::Checked);
      d->accept();
    }});
    Item("LayerMenu", "U7")->trigger();
    EXPECT_EQ(answers.answered, 1);
  }
  EXPECT_EQ(Form().Doc.LockedLayers, (std::vector<int>{0}));
  {
    testing_support::ModalAnswers answers({[kept](QWidget* w) {
      auto* d = qobject_cast<Tdlg_layer_Rotate*>(w);
      ASSERT_EQ(d, kept) << "the dialog is kept";
      EXPECT_EQ(d->windowTitle(), QString::fromUtf8("图层拉伸"));
      EXPECT_TRUE(d->PnLayout->isVisibleTo(d));
      EXPECT_TRUE(d->RG->isVisibleTo(d));
      EXPECT_EQ(d->BarH->value(), 0);
      d->BarH->setValue(60);
      EXPECT_EQ(d->LabH->text(), QString::fromUtf8("1.4倍"));
      EXPECT_EQ(d->LabV->text(), QString::fromUtf8("1倍"));
      d->reject();
    }});
    Item("LayerMenu", "P7")->trigger();
    EXPECT_EQ(answers.answered, 1);
  }
  {
    testing_support::ModalAnswers answers({[](QWidget* w) {
      auto* d = qobject_cast<Tdlg_layer_Rotate*>(w);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->windowTitle(), QString::fromUtf8("图层旋转"));
      EXPECT_TRUE(d->Pn1->isVisibleTo(d));
      EXPECT_FALSE(d->PnLayout->isVisibleTo(d));
      d->EdAng->setText(QStringLiteral("90"));
      d->RightTurn->setChecked(true);
      EXPECT_EQ(d->Angle(), -90);
      d->RG->SetKind(kRangeAll);
      d->accept();
    }});
    Item("LayerMenu", "R7")->trigger();
    EXPECT_EQ(answers.answered, 1);
  }
  // (110, 110) a quarter turn clockwise about the paper centre (400, 300).
  const TRectD b = Form().Doc.Page(1)->Layer(0)->GetBounds();
  EXPECT_NEAR((b.left + b.right) / 2, 590, 0.5) << "turned right, on every page";
  EXPECT_NEAR((b.top + b.bottom) / 2, 10, 0.5);
}

TEST_F(LayerDialogsTest, TheRangeBoxReadsItsBoxesLenientlyAndClamps) {
  TPageRangeBox box(nullptr);
  box.SetUp(2, 5);
  EXPECT_EQ(box.EdEd->text(), QStringLiteral("5"));
  box.SetKind(kRangeChosen);
  EXPECT_TRUE(box.findChild<QWidget*>(QStringLiteral("PnPage"))->isVisibleTo(&box));
  box.EdBg->setText(QStringLiteral("abc"));
  box.EdEd->setText(QStringLiteral("99"));
  EXPECT_EQ(box.Range().first, 0);
  EXPECT_EQ(box.Range().last, 4);
  box.EdBg->setText(QStringLiteral("3"));
  box.SetUp(1, 5);
  EXPECT_EQ(box.EdBg->text(), QStringLiteral("3")) << "the same count keeps the boxes";
  box.SetUp(1, 7);
  EXPECT_EQ(box.EdBg->text(), QStringLiteral("1"));
  EXPECT_EQ(box.EdEd->text(), QStringLiteral("7"));
  box.findChild<QToolButton*>(QStringLiteral("EdEd_Up"))->click();
  EXPECT_EQ(box.EdEd->text(), QStringLiteral("7")) << "never past the page count";
  box.findChild<QToolButton*>(QStringLiteral("EdBg_Down"))->click();
  EXPECT_EQ(box.EdBg->text(), QStringLiteral("1")) << "never below 1";
  box.SetKind(kRangeAbove);
  EXPECT_FALSE(box.findChild<QWidget*>(QStringLiteral("PnPage"))->isVisibleTo(&box));
  EXPECT_EQ(box.Range().first, 0);
  EXPECT_EQ(box.Range().last, 1);
}

TEST_F(LayerDialogsTest, ReorderArrowsAndTheTransformAndMotionDialogs) {
  Pages(2, 3);
  {
    testing_support::ModalAnswers answers({[](QWidget* w) {
      auto* d = qobject_cast<Tdlg_layer_relayout*>(w);
      ASSERT_NE(d, nullptr);
      d->ListBox1->setCurrentRow(2);
      d->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
      d->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
      d->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();  // already first
      EXPECT_EQ(d->ListBox1->currentRow(), 0);
      d->RG->SetKind(kRangeAll);
      d->accept();
    }});
    Item("LayerMenu", "F11")->trigger();
    EXPECT_EQ(answers.answered, 1);
  }
  for (int p = 0; p < 2; ++p)
    EXPECT_NEAR(Form().Doc.Page(p)->Layer(0)->GetBounds().left, 160, 0.01) << "the third layer first";
  {
    testing_support::ModalAnswers answers({[](QWidget* w) {
      auto* d = qobject_cast<Tdlg_layer_pro*>(w);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->windowTitle(), QString::fromUtf8("自选图层"));
      EXPECT_FALSE(d->CB1->isChecked()) << "the switches start off";
      EXPECT_FALSE(d->findChild<QWidget*>(QStringLiteral("Panel1"))->isVisibleTo(d));
      d->CB1->setChecked(true);
      EXPECT_TRUE(d->findChild<QWidget*>(QStringLiteral("Panel1"))->isVisibleTo(d));
      d->CBC->setChecked(true);
      EXPECT_FALSE(d->Ed_X->isEnabled());
      d->TrackBar1->setValue(7);
      EXPECT_EQ(d->Lab1->text(), QStringLiteral("7"));
      EXPECT_EQ(d->Lab->text(), QString::fromUtf8("2页移位14像素"));
      Button(d, QStringLiteral("1.5"))->click();
      EXPECT_EQ(d->Ed_Zoom->text(), QStringLiteral("1.5"));
      d->accept();
    }});
    Item("LayerMenu", "G8")->trigger();
    EXPECT_EQ(answers.answered, 1);
  }
  const TRectD b = Form().CurrentPage()->Current()->GetBounds();
  EXPECT_NEAR((b.left + b.right) / 2, Form().PaperWidth / 2, 0.5) << "the ticked current layer to the middle";
  {
    testing_support::ModalAnswers answers({[](QWidget* w) {
      auto* d = qobject_cast<Tdlg_layer_move*>(w);
      ASSERT_NE(d, nullptr);
      EXPECT_FALSE(d->TrackBar1->isVisibleTo(d)) << "uniform motion has no strength";
      d->RG->button(3)->setChecked(true);
      EXPECT_TRUE(d->TrackBar1->isVisibleTo(d));
      EXPECT_EQ(d->RG1->findChildren<QRadioButton*>().size(), 4) << "no 当前页";
      d->reject();
    }});
    Item("LayerMenu", "L10")->trigger();
    EXPECT_EQ(answers.answered, 1);
  }
  EXPECT_EQ(window->findChildren<Tdlg_layer_pro*>().size(), 1);
}

TEST_F(LayerDialogsTest, TheLayerPopupCarriesTheLayerNumberCommands) {
  for (const char* name : {"N140", "J4", "K3", "L7", "G7", "D11", "R8"})
    EXPECT_NE(Item("LayerPopup", name), nullptr) << name;
  for (const char* name : {"S6", "H8", "U7", "F11", "A14", "G8", "E12", "V5", "I6", "R7", "K6", "P7", "T8",
                           "L10", "J7", "H7", "G9"})
    EXPECT_NE(Item("LayerMenu", name), nullptr) << name;
}

}  // namespace
}  // namespace hlxk
