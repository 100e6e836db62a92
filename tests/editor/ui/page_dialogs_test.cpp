// The page choice dialogs (offscreen): the page selection's interval and
// shifted ticks, the page deletion's rows by seconds or pages and its
// answer, the page order's moves; and the page popup and the Pages menu
// reaching the page commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QCheckBox>
#include <QToolButton>

#include "document/layer.h"
#include "document/page.h"
#include "editor/ui/list_command_dialogs.h"
#include "editor/ui/main_window_fixture.h"
#include "editor/ui/page_dialogs.h"
#include "editor/ui/page_motion_dialogs.h"
#include "editor/main_window_view.h"
#include "support/modal_answers.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

std::vector<bool> Ticks(std::initializer_list<int> bits) {
  std::vector<bool> out;
  for (int b : bits) out.push_back(b != 0);
  return out;
}

void Tick(QListWidget* list, std::initializer_list<int> rows) {
  for (int r : rows) list->item(r)->setCheckState(Qt::Checked);
}

TEST(PageSelectDialogTest, IntervalAndShiftedTicks) {
  Tdlg_pages_select dialog;
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("页面选择"));
  dialog.SetPageCount(7);
  ASSERT_EQ(dialog.ListBox1->count(), 7);
  EXPECT_EQ(dialog.ListBox1->item(6)->text(), QStringLiteral("7"));
  EXPECT_EQ(dialog.Ticks(), Ticks({0, 0, 0, 0, 0, 0, 0}));
  dialog.EdN->setText(QStringLiteral("3"));
  dialog.SelectEvery();
  EXPECT_EQ(dialog.Ticks(), Ticks({1, 0, 0, 1, 0, 0, 1}));
  dialog.ShiftTicksUp();
  EXPECT_EQ(dialog.Ticks(), Ticks({0, 0, 1, 0, 0, 1, 1})) << "the last row keeps its tick";
  dialog.ShiftTicksDown();
  EXPECT_EQ(dialog.Ticks(), Ticks({0, 0, 0, 1, 0, 0, 1})) << "the first row keeps its tick";
  dialog.EdN->setText(QStringLiteral("0"));
  dialog.SelectEvery();
  EXPECT_EQ(dialog.Ticks(), Ticks({1, 1, 1, 1, 1, 1, 1})) << "interval 0: every row";
  dialog.SelectAll(false);
  EXPECT_EQ(dialog.Ticks(), Ticks({0, 0, 0, 0, 0, 0, 0}));

  // The arrows keep the interval within 1 … page count.
  dialog.EdN->setText(QStringLiteral("2"));
  dialog.IntervalDown();
  dialog.IntervalDown();
  EXPECT_EQ(dialog.EdN->text(), QStringLiteral("1"));
  dialog.EdN->setText(QStringLiteral("7"));
  dialog.IntervalUp();
  EXPECT_EQ(dialog.EdN->text(), QStringLiteral("8"));
  dialog.IntervalUp();
  EXPECT_EQ(dialog.EdN->text(), QStringLiteral("8")) << "stops once the interval minus 1 reaches the pages";
  dialog.SetPageCount(3);
  EXPECT_EQ(dialog.EdN->text(), QStringLiteral("8")) << "a new set-up keeps the interval";
  EXPECT_EQ(dialog.PutMode(), 0);
  dialog.RG[1]->setChecked(true);
  EXPECT_EQ(dialog.PutMode(), 1);
}

TEST(PageSelectDialogTest, TheQuestionAnswersTheTickedPagesAndTheChoice) {
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* dialog = qobject_cast<Tdlg_pages_select*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ListBox1->count(), 4);
    Tick(dialog->ListBox1, {1, 3});
    dialog->RG[1]->setChecked(true);
    dialog->accept();
  }});
  std::vector<int> pages;
  int choice = -1;
  ASSERT_TRUE(AskPagesForLayerDialog(nullptr, 4, pages, choice));
  EXPECT_EQ(pages, (std::vector<int>{1, 3}));
  EXPECT_EQ(choice, 1);
}

TEST(PageDeletionDialogTest, RowsBySecondsOrPagesAndTheChoice) {
  Tdlg_pages_selectb dialog;
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("页面删除"));
  dialog.SetUp(12, 25);
  EXPECT_TRUE(dialog.BySeconds());
  EXPECT_EQ(dialog.ListBox1->count(), 3);
  dialog.RG[1]->setChecked(true);
  EXPECT_EQ(dialog.ListBox1->count(), 25);
  EXPECT_EQ(dialog.GetChoice(), -1);
  Tick(dialog.ListBox1, {0, 4});
  EXPECT_EQ(dialog.GetChoice(), 0);
  for (int i = 0; i < 25; ++i) dialog.ListBox1->item(i)->setCheckState(Qt::Checked);
  EXPECT_EQ(dialog.GetChoice(), 1);
  dialog.RG[0]->setChecked(true);
  EXPECT_EQ(dialog.GetChoice(), -1) << "the list filled again, unticked";
  dialog.SetUp(0, 5);
  EXPECT_EQ(dialog.ListBox1->count(), 5) << "a frame rate of 0 counts a page a second";
}

TEST(PageOrderDialogTest, ReversingFourPages) {
  Tdlg_page_layout dialog;
  dialog.SetUp(4);
  dialog.ReverseAll();
  EXPECT_EQ(dialog.Lines(), (std::vector<AnsiString>{"4", "3", "2", "1"}));
  dialog.ListBox1->setCurrentRow(3);
  dialog.MoveSelected(-1);
  EXPECT_EQ(dialog.Lines(), (std::vector<AnsiString>{"4", "3", "1", "2"}));
  EXPECT_EQ(dialog.ListBox1->currentRow(), 2);
}

TEST(PageSettingsDialogTest, PresetsConfirmOnTheSecondPressAndTheGettersFallBack) {
  Tdlg_page dialog;
  dialog.SetPageValues(800, 600, "note", "a.wav", 12, 3);
  auto* wide = dialog.findChild<QToolButton*>(QStringLiteral("SpeedButton9"));
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->toolTip(), QString::fromUtf8("1080*608(16:9)"));
  dialog.show();
  wide->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.GetPaperWidth(), 1080);
  EXPECT_EQ(dialog.GetPaperHeight(), 608);
  wide->click();
  EXPECT_FALSE(dialog.isVisible()) << "the same preset again confirms";
  EXPECT_EQ(dialog.result(), 1);

  dialog.show();
  auto* portrait = dialog.findChild<QToolButton*>(QStringLiteral("SpeedButton12"));
  for (const char* expected : {"432x768", "360x640", "432x768", "360x640"}) {
    portrait->click();
    EXPECT_TRUE(dialog.isVisible()) << "never confirms";
    EXPECT_EQ(QStringLiteral("%1x%2").arg(dialog.GetPaperWidth()).arg(dialog.GetPaperHeight()),
              QString::fromLatin1(expected));
  }

  dialog.EdWidth->setText(QStringLiteral("1920"));
  dialog.EdWidth->setFocus();
  dialog.SpeedButton4->click();
  EXPECT_EQ(dialog.EdHeight->text(), QStringLiteral("1080"));
  dialog.EdHeight->setText(QStringLiteral("1080"));
  dialog.EdWidth->setText(QStringLiteral("5"));
  dialog.EdFps->setFocus();
  dialog.SpeedButton4->click();
  EXPECT_EQ(dialog.EdWidth->text(), QStringLiteral("1920"));
  dialog.SpeedButton16->click();
  EXPECT_EQ(dialog.GetPaperWidth(), 1080);
  EXPECT_EQ(dialog.GetPaperHeight(), 1920);

  dialog.EdWidth->setText(QStringLiteral("abc"));
  dialog.EdHeight->setText(QStringLiteral("-3"));
  dialog.EdFps->setText(QStringLiteral("0"));
  EXPECT_EQ(dialog.GetPaperWidth(), 800);
  EXPECT_EQ(dialog.GetPaperHeight(), 600);
  EXPECT_EQ(dialog.GetFps(), 12);
  EXPECT_EQ(dialog.GetNote(), "note");
  EXPECT_EQ(dialog.GetGifLoops(), 3);
  EXPECT_EQ(dialog.GetSound(), "a.wav");
  dialog.hide();
}

TEST(PageZoomDialogTest, PreviewByKindAndTheChoiceKeptForTheSameKind) {
  Tdlg_page_zoom dialog;
  dialog.SetKind(0, 5);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("页面逐渐缩放"));
  EXPECT_EQ(dialog.RG[1]->text(), QString::fromUtf8("缩小"));
  dialog.TrackBar1->setValue(20);
  EXPECT_EQ(dialog.Lab->text(), QString::fromUtf8("5页比例：1.25"));
  dialog.RG[1]->setChecked(true);
  EXPECT_EQ(dialog.Lab->text(), QString::fromUtf8("5页比例：0.75"));
  dialog.TrackBar1->setValue(200);
  EXPECT_EQ(dialog.Lab->text(), QString::fromUtf8("5页比例：0.01")) << "at least 0.01";
  dialog.SetKind(0, 8);
  EXPECT_EQ(dialog.Choice(), 1) << "the same kind keeps the choice";
  EXPECT_EQ(dialog.Strength(), 200);
  EXPECT_EQ(dialog.Lab->text(), QString::fromUtf8("8页比例：0.01"));
  dialog.TrackBar1->setValue(20);
  dialog.SetKind(1, 5);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("页面逐渐旋转"));
  EXPECT_EQ(dialog.Choice(), 0) << "another kind starts on its first choice";
  EXPECT_EQ(dialog.Lab->text(), QString::fromUtf8("5旋转角度：100"));
  dialog.RG[1]->setChecked(true);
  EXPECT_EQ(dialog.Lab->text(), QString::fromUtf8("5旋转角度：-100"));
  dialog.SetKind(2, 5);
  EXPECT_EQ(dialog.RG[0]->text(), QString::fromUtf8("纵向"));
}

TEST(PageRunDialogsTest, TheMotionDirectionsAndTheEffectLabels) {
  Tdlg_page_motion motion;
  motion.SetUp(30, 12, false, false, 2.5);
  EXPECT_FALSE(motion.SB_Voice->isVisibleTo(&motion)) << "no sound";
  EXPECT_EQ(motion.GetPageCount(), 30) << "2.5 seconds at 12 a second";
  ASSERT_EQ(motion.Directions.size(), 5u);
  EXPECT_EQ(motion.Directions[0]->text(), QString::fromUtf8("不定方向"));
  motion.RG[3]->setChecked(true);
  ASSERT_EQ(motion.Directions.size(), 4u);
  EXPECT_EQ(motion.Directions[1]->text(), QString::fromUtf8("右移"));
  EXPECT_TRUE(motion.CB->isChecked()) << "kinds 2 to 5 tick 循环";
  EXPECT_EQ(motion.Lab->text(), QString::fromUtf8("总移位3000"));
  motion.RG[4]->setChecked(true);
  EXPECT_FALSE(motion.RG1->isVisibleTo(&motion));
  motion.SpeedButton1->click();
  EXPECT_TRUE(motion.CBP->isChecked());
  EXPECT_EQ(motion.GetPageCount(), 30);
  motion.CB_Win->setChecked(true);
  TPageRunChoice choice;
  motion.Answer(choice);
  EXPECT_EQ(choice.kind, 4);
  EXPECT_TRUE(choice.loop);
  EXPECT_TRUE(choice.local);
  EXPECT_EQ(choice.runPages, 30);
  EXPECT_TRUE(choice.byPages);

  Tdlg_page_TX effect;
  effect.SetUp(10, 12, true, true, 4);
  EXPECT_EQ(effect.GetPageCount(), 4);
  effect.RG[3]->setChecked(true);
  effect.TrackBar1->setValue(50);
  EXPECT_EQ(effect.Lab->text(), QString::fromUtf8("2.5倍"));
  effect.TrackBar1->setValue(100);
  effect.RG[7]->setChecked(true);
  EXPECT_EQ(effect.Strength(), 80) << "循环变色 leaves the neutral strength";
  EXPECT_EQ(effect.Lab->text(), QString::fromUtf8("变暗20"));
  effect.TrackBar1->setValue(130);
  EXPECT_EQ(effect.Lab->text(), QString::fromUtf8("变亮30"));
}

TEST(PageShiftDialogTest, TheLabelsShowTheStepAndTheWholeShift) {
  Tdlg_sc_loop_move dialog;
  dialog.SetUp(1, 12);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("页面逐渐移位"));
  EXPECT_EQ(dialog.Choice(), 1) << "右移 first";
  EXPECT_EQ(dialog.Lab->text(), QString::fromUtf8("第12页移位360"));
  dialog.TrackBar1->setValue(5);
  EXPECT_EQ(dialog.Lab1->text(), QStringLiteral("5"));
  EXPECT_EQ(dialog.Lab->text(), QString::fromUtf8("第12页移位60"));
  dialog.SetUp(0, 2);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("素材循环移位"));
}

TEST(BackgroundFadeDialogTest, TheBarAndTheChoiceFollowEachOther) {
  Tdlg_bk_adjust dialog;
  dialog.SetUp(0, 0);
  EXPECT_EQ(dialog.Kind(), 0) << "set up without choosing";
  dialog.RG[2]->click();
  EXPECT_EQ(dialog.Amount(), 50) << "a choice with the bar below 10";
  dialog.SetUp(0, 30);
  dialog.TrackBar1->triggerAction(QSlider::SliderSingleStepAdd);
  EXPECT_EQ(dialog.Kind(), 1) << "moving the bar while 不变 chooses 调亮";
  EXPECT_EQ(dialog.Amount(), 31);
  dialog.RG[2]->click();
  EXPECT_EQ(dialog.Amount(), 31) << "kept from 10 up";
}

class PageCommandMenusTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    window->SkipStartChoice();
    window->show();
    QApplication::processEvents();
  }
  QAction* Item(const char* name) {
    for (QAction* a : hlxk::platform::FindMenuActions(*window))
      if (a->objectName() == QString::fromLatin1(name)) return a;
    return nullptr;
  }
  std::string Names() {
    std::string names;
    for (int i = 0; i < window->Form().Doc.PageCount; ++i) {
      TP& page = *window->Form().Doc.Page(i);
      page.ParseRawText();
      names += page.Layer(0)->LName;
    }
    return names;
  }
};

TEST_F(PageCommandMenusTest, EveryPageCommandIsAnItemAndDeletionAsksItsDialog) {
  for (const char* name : {"S10", "V6", "B8", "F8", "N127", "N128", "N117", "N15", "Z3", "B17", "R6", "C8", "U6", "M6", "N10", "NS1", "N18", "NK1", "T3", "U5", "X3", "C11", "NG1", "B6", "Y3", "N27",
                           "N28", "NP1", "A4", "U2", "N29", "L3", "N116", "J3", "K5", "L8", "N149"})
    EXPECT_NE(Item(name), nullptr) << name;

  TForm1& form = window->Form();
  while (form.Doc.PageCount < 4) form.Doc.AppendPage(true);
  for (int i = 0; i < 4; ++i) {
    form.Doc.Page(i)->ParseRawText();
    form.Doc.Page(i)->Layer(0)->LName = std::string(1, static_cast<char>('a' + i));
  }
  form.Doc.FrameRate = 2;
  form.Doc.CurPage = 0;
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* dialog = qobject_cast<Tdlg_pages_selectb*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ListBox1->count(), 2) << "four pages at two a second";
    dialog->ListBox1->item(1)->setCheckState(Qt::Checked);
    dialog->accept();
  }});
  Item("N149")->trigger();
  EXPECT_EQ(answers.answered, 1);
  EXPECT_EQ(Names(), "ab");

  QMenu* popup = window->findChild<QMenu*>(QStringLiteral("PagePopup"));
  ASSERT_NE(popup, nullptr);
  Q_EMIT popup->aboutToShow();
  EXPECT_FALSE(Item("N_Bmp_Folder")->isChecked());
  EXPECT_TRUE(Item("N_Bmp_Expend")->isChecked());
  form.N_Bmp_FolderClick();
  Q_EMIT popup->aboutToShow();
  EXPECT_TRUE(Item("N_Bmp_Folder")->isChecked());
  EXPECT_FALSE(Item("N_Bmp_Expend")->isChecked());
}

// Confirming the page dialog unchanged keeps the note, the GIF loops and the
// sound; the speech panel shows only without the frame-rate box.
TEST_F(PageCommandMenusTest, ThePageDialogHandsBackWhatItDoesNotShow) {
  TForm1& form = window->Form();
  form.Doc.MainNote = "my note";
  form.Doc.GifLoops = 4;
  form.Doc.FrameRate = 8;
  {
    testing_support::ModalAnswers answers({[](QWidget* w) {
      auto* dialog = qobject_cast<Tdlg_page*>(w);
      ASSERT_NE(dialog, nullptr);
      EXPECT_FALSE(dialog->Pn_Stop->isVisibleTo(dialog));
      EXPECT_TRUE(dialog->EdFps->isVisibleTo(dialog));
      EXPECT_EQ(dialog->EdFps->text(), QStringLiteral("8"));
      dialog->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
    }});
    EXPECT_TRUE(form.PageSetup(false, true));
  }
  EXPECT_EQ(form.Doc.MainNote, "my note");
  EXPECT_EQ(form.Doc.GifLoops, 4);
  EXPECT_EQ(form.Doc.FrameRate, 8);
  {
    testing_support::ModalAnswers answers({[](QWidget* w) {
      auto* dialog = qobject_cast<Tdlg_page*>(w);
      ASSERT_NE(dialog, nullptr);
      EXPECT_TRUE(dialog->Pn_Stop->isVisibleTo(dialog));
      EXPECT_FALSE(dialog->EdFps->isVisibleTo(dialog));
      dialog->CB_Say_stop->setChecked(true);
      dialog->Ed_Stop->setValue(7);
      dialog->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
    }});
    EXPECT_TRUE(form.PageSetup(false, false));
  }
  EXPECT_TRUE(form.SpeechPauseOn);
  EXPECT_EQ(form.SpeechSyncTune, 7);
}

}  // namespace
}  // namespace hlxk
