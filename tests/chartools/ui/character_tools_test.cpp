// The character tools from the main window's side: the automatic animation
// dialog run on the current page (its selection as the item) writing the
// frames, the motion chooser on the selected figure and on a named person
// laying its frames out as a new document, and the small dialogs' results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QCheckBox>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTest>

#include "chartools/ui/auto_animate_dialog.h"
#include "chartools/ui/character_tools.h"
#include "chartools/ui/motion_dialog.h"
#include "chartools/ui/small_character_dialogs.h"
#include "pages/ui/material_browser_dialog.h"
#include "document/group.h"
#include "shapes/figure/body_part.h"
#include "editor/media_services.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/material_lookup.h"
#include "foundation/model_temp_folder.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "document/group_rect_fixtures.h"
#include "support/fake_character_tool_hosts.h"
#include "support/fake_ui_services.h"
#include "support/modal_answers.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

AnsiString Square(int size) { return testing_groups::SquareGroupText(size); }

// Parses the page's raw text before walking its layers. Only the groups directly on a layer are
// looked at, not groups inside groups. rfind with position 0 can match only at the start of the
// name, so it is a prefix test.
int GroupsNamedLike(TP& page, std::string_view prefix) {
  int n = 0;
  page.ParseRawText();
  for (int l = 0; l < page.LayerCount; ++l)
    for (int g = 0; g < page.Layer(l)->GroupCount; ++g)
      n += page.Layer(l)->Group(g)->GName.rfind(AnsiString(prefix), 0) == 0;
  return n;
}

// The members are built in this order and destroyed in reverse: the fake services exist before
// useUi takes them, and the hosts before the tools that are built from them.
class CharacterToolsTest : public ::testing::Test {
 protected:
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeCharacterToolHosts hosts;
  TCharacterTools tools{hosts.Hosts(), nullptr};
};

TEST_F(CharacterToolsTest, AutoAnimationOfTheSelectionWritesAFramePerPage) {
  TDocument& doc = hosts.open.doc;
  doc.Page(0)->Layer(0)->AddMaterial({}, {}, Square(100), 100, 100, true, false);
  doc.Page(0)->Layer(0)->Group(0)->G_select = 1;
  // The handler must be in place before the tool is run, because it is called while the modal
  // dialog is open. A failed ASSERT inside it leaves only the handler, not the test.
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* d = qobject_cast<Tdlg_auto_Animate*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("自动生成动画"));
    ASSERT_EQ(d->Model().Items.size(), 1u) << "the selection is the item";
    EXPECT_TRUE(d->Model().FromSelection);
    EXPECT_EQ(d->ListBox1->count(), 1);
    // Switches the total to frames, so the 6 entered next means six frames and not six seconds.
    d->SwitchUnits(true);
    d->EdNum->setText(QStringLiteral("6"));
    d->RG->button(kAutoTurnLeft)->click();  // the demonstration starts
    EXPECT_TRUE(d->PnR->isVisibleTo(d));
    d->CB_Shadow->setChecked(true);
    d->Model().LastText = "飞"_gbk;  // the last text entered names the document
    d->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  }});
  tools.RunAutoAnimation();
  EXPECT_EQ(hosts.documents.proposedName, "飞"_gbk);
  // From the next page on, one frame fewer: pages 2 … 6.
  ASSERT_EQ(doc.PageCount, 6);
  // The page that holds the selected square gets no frame. Six frames less one leaves five, on
  // page indexes 1 to 5, and each has a shadow beside it.
  EXPECT_EQ(GroupsNamedLike(*doc.Page(0), "~auto_"), 0);
  for (int p = 1; p < 6; ++p) EXPECT_EQ(GroupsNamedLike(*doc.Page(p), "~auto_"), 2) << "frame and shadow " << p;
  EXPECT_TRUE(doc.DocModified);
  EXPECT_NE(std::find(hosts.display.calls.begin(), hosts.display.calls.end(), "RenderPage"),
            hosts.display.calls.end());
}

TEST_F(CharacterToolsTest, AutoAnimationWithoutItemsOrCancelledChangesNothing) {
  TDocument& doc = hosts.open.doc;
  {
    testing_support::ModalAnswers answers({[](QWidget* w) {
      auto* d = qobject_cast<Tdlg_auto_Animate*>(w);
      ASSERT_NE(d, nullptr);
      // With the items cleared, both the demonstration and the accepted dialog must complain,
      // which gives the two messages counted below.
      d->ClearClicked();
      d->RunDemo();  // "没有选素材"
      d->done(1);
    }});
    tools.RunAutoAnimation();
  }
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "没有选素材"_gbk);
  EXPECT_EQ(ui.messages[1].text, "没有选素材"_gbk);
  // The dialog is kept: the same window answers Cancel the next time.
  testing_support::ModalAnswers cancel({[](QWidget* w) { qobject_cast<QDialog*>(w)->done(2); }});
  tools.RunAutoAnimation();
  EXPECT_EQ(doc.PageCount, 1);
}

TEST_F(CharacterToolsTest, MotionChooserOnTheSelectedFigureMakesANewDocument) {
  TDocument& doc = hosts.open.doc;
  // Nothing is selected yet, so the call ends with a floating message and opens no dialog.
  tools.ChooseMotionForSelection();
  EXPECT_EQ(hosts.display.floatMessages, (std::vector<AnsiString>{"请先选择一个人物"_gbk}));
  doc.Page(0)->Layer(0)->AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, true, false);
  int frames = 0;
  // The frame count is captured by reference, since it is known only while the dialog is open but
  // is compared with the page count afterwards.
  testing_support::ModalAnswers answers({[&frames](QWidget* w) {
    auto* d = qobject_cast<Tdlg_motion*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("动作"));
    ASSERT_GT(d->ListBox1->count(), 0);
    d->ActionClicked(1);
    frames = d->Chooser().Player().FrameCount();
    d->Bar1->setValue(80);
    EXPECT_EQ(d->Bar1->toolTip(), QString::fromUtf8("肩宽调节1.50"));
    d->done(1);
  }});
  tools.ChooseMotionForSelection();
  // Also catches a handler that stopped early: frames would still be 0, and the loop over the
  // pages would check nothing.
  ASSERT_GT(frames, 1);
  EXPECT_EQ(hosts.documents.saveQuestions, 1) << "the drawing is offered for saving first";
  EXPECT_EQ(hosts.documents.newDocuments, 1);
  EXPECT_EQ(doc.PageCount, frames);
  EXPECT_EQ(doc.CurPage, 0);
  for (int p = 0; p < frames; ++p) EXPECT_EQ(GroupsNamedLike(*doc.Page(p), "人_"_gbk), 1) << p;
  // The first frame's figure, all its parts counted, stands in the middle.
  const TRectD box = doc.Page(0)->Layer(0)->Group(0)->GetFullBounds();
  // 400 and 300 are the middle of an 800 by 600 page; one pixel is allowed for rounding.
  EXPECT_NEAR((box.left + box.right) / 2, 400, 1);
  EXPECT_NEAR((box.top + box.bottom) / 2, 300, 1);
}

// 头发 of the head's replace menu: the hair picked in the browser takes the
// old hair's height (its placing frame does not count as hair).
TEST_F(CharacterToolsTest, AReplacedHairTakesTheOldHairsHeight) {
  TDocument& doc = hosts.open.doc;
  TL& layer = *doc.Page(0)->Layer(0);
  layer.AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, true, false);
  TU& figure = *layer.SelectedFigure(true);
  // The bone is found by its end joint, 20, the same number that is passed to ReplaceFigurePart.
  // The reference is read again after the replacement, so the bone object must stay in place while
  // its parts are swapped.
  const TKG& head = *figure.bones[static_cast<size_t>(figure.FindBoneByEndJoint(20))];
  const TRectD before = head.PlacedBoundsByName("Hair");
  // Makes sure there is a hair of real height to compare with; two heights near zero would agree
  // whatever the tool did.
  ASSERT_GT(before.bottom - before.top, 5);
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* browser = qobject_cast<Tdlg_sc*>(w);
    ASSERT_NE(browser, nullptr);
    // The child picks the hair category, then a hair.
    for (int i = 0; i < browser->TreeView1->topLevelItemCount(); ++i)
      if (browser->TreeView1->topLevelItem(i)->text(0) == QString::fromUtf8("头发"))
        browser->TreeView1->setCurrentItem(browser->TreeView1->topLevelItem(i));
    bool found = false;
    for (int i = 0; i < browser->ListView1->count() && !found; ++i)
      if (browser->ListView1->item(i)->text() == QString::fromUtf8("刺猬头")) {
        browser->ListView1->setCurrentRow(i);
        found = true;
      }
    // The dialog is closed before the result is asserted. A failed ASSERT returns from the handler
    // at once and would leave the modal dialog open.
    browser->done(1);
    ASSERT_TRUE(found);
  }});
  tools.ReplaceFigurePart(20, "Hair", "头发"_gbk);
  const TRectD after = head.PlacedBoundsByName("Hair");
  EXPECT_NEAR(after.bottom - after.top, before.bottom - before.top, 1);
  for (const auto& part : head.parts) EXPECT_NE(part->Shape, 2020) << "no placing frame among the parts";
  EXPECT_TRUE(doc.DocModified);
}

// 换 → 套装: a material that is no suit is refused before anything changes
// (no undo step, no modified mark); a suit is worn as one undo step.
TEST_F(CharacterToolsTest, ARefusedSuitLeavesNoUndoStep) {
  TDocument& doc = hosts.open.doc;
  TL& layer = *doc.Page(0)->Layer(0);
  layer.AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, true, false);
  ASSERT_NE(layer.SelectedFigure(true), nullptr);
  // Cleared after the figure is set up, so that a mark found later can come only from the
  // replacement.
  doc.DocModified = false;
  // Builds a handler that picks a category and an item. The pointers are captured by value and
  // outlive the call because they point to string literals. A null item means the first row of the
  // category.
  const auto pick = [](const char* category, const char* item) {
    return [category, item](QWidget* w) {
      auto* browser = qobject_cast<Tdlg_sc*>(w);
      ASSERT_NE(browser, nullptr);
      for (int i = 0; i < browser->TreeView1->topLevelItemCount(); ++i)
        if (browser->TreeView1->topLevelItem(i)->text(0) == QString::fromUtf8(category))
          browser->TreeView1->setCurrentItem(browser->TreeView1->topLevelItem(i));
      ASSERT_GT(browser->ListView1->count(), 0) << category;
      // The first row is the default; the loop then moves the choice to the named item if the list
      // has it.
      browser->ListView1->setCurrentRow(0);
      for (int i = 0; i < browser->ListView1->count(); ++i)
        if (item != nullptr && browser->ListView1->item(i)->text() == QString::fromUtf8(item))
          browser->ListView1->setCurrentRow(i);
      browser->done(1);
    };
  };
  const AnsiString before = layer.GetText();
  {
    // Each handler lives in its own block, so the one for the hair is gone before the one for the
    // suit is set up.
    testing_support::ModalAnswers hair({pick("头发", "刺猬头")});
    tools.ReplaceFigurePart(kWearSuitJoint, {}, {});
  }
  ASSERT_EQ(hosts.display.floatMessages.size(), 1u);
  EXPECT_EQ(hosts.display.floatMessages[0], "不是套装"_gbk);
  EXPECT_FALSE(doc.DocModified);
  EXPECT_FALSE(doc.Page(0)->CanUndo());
  EXPECT_EQ(layer.GetText(), before);

  {
    testing_support::ModalAnswers suit({pick("套装", nullptr)});
    tools.ReplaceFigurePart(kWearSuitJoint, {}, {});
  }
  // The count is still the one from the refused hair: wearing the suit adds no message.
  EXPECT_EQ(hosts.display.floatMessages.size(), 1u) << "a suit is worn";
  EXPECT_TRUE(doc.DocModified);
  EXPECT_EQ(hosts.open.layerUndos, 1);
  EXPECT_NE(layer.GetText(), before);
}

TEST_F(CharacterToolsTest, NamedPersonExpressionAndDamagedFile) {
  testing_support::ModelTempFolder folder;
  const AnsiString bad = folder.Model("坏.hap"_gbk);
  // The length is given because the data starts with a zero byte, at which a plain C string would
  // end. Three control bytes and the seven characters of " broken" make 10.
  ASSERT_TRUE(platform::WriteWholeFile(bad, std::string("\x00\x01\x02 broken", 10)));
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* d = qobject_cast<Tdlg_motion*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->PageControl1->currentIndex(), 1);
    d->done(2);
  }});
  // The dialog opens on its expression page in spite of the damaged file. It is cancelled with 2,
  // so the result is false and no new document is made.
  EXPECT_FALSE(tools.ChooseMotionFromFile(StandardPersonName(), bad));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "表情文件已损坏，没有读到表情"_gbk);
  EXPECT_EQ(hosts.documents.newDocuments, 0) << "nothing lost";

  testing_support::ModalAnswers again({[](QWidget* w) {
    auto* d = qobject_cast<Tdlg_motion*>(w);
    ASSERT_NE(d, nullptr);
    d->ExpressionClicked(0);
    d->done(1);
  }});
  EXPECT_TRUE(tools.ChooseStandardMotion({}, true));
  EXPECT_EQ(hosts.documents.saveQuestions, 1);
  EXPECT_EQ(hosts.documents.kind, 3);
  EXPECT_GT(hosts.open.doc.PageCount, 0);
  EXPECT_EQ(GroupsNamedLike(*hosts.open.doc.Page(0), "人_"_gbk), 1);
}

TEST_F(CharacterToolsTest, TheDeleteMarkOfAThumbnailRowDeletesThatItem) {
  // This is the one window kept between calls, so items and settings outlast a test. That is why
  // the test hides it and clears its items at the end.
  Tdlg_auto_Animate& d = AutoAnimateDialog(hosts.folders);
  d.Model().Items = {Square(10), Square(20), Square(30)};
  // The items were put straight into the model; this call brings the list box into line with them.
  d.SwitchUnits(false);
  d.show();
  // Item rectangles are in the coordinates of the list's viewport, so the clicks have to go to the
  // viewport and not to the list widget.
  QWidget* rows = d.ListBox1->viewport();
  const QRect second = d.ListBox1->visualItemRect(d.ListBox1->item(1));
  // A press on the thumbnail itself only selects.
  QTest::mouseClick(rows, Qt::LeftButton, {}, second.center());
  EXPECT_EQ(d.Model().Items.size(), 3u);
  const QPoint mark(second.right() - 9, second.top() + 9);
  // Confirms that the point, 9 pixels in from the right and top edges, hits the mark of row 1
  // before it is clicked. A miss would otherwise look like a failed deletion.
  ASSERT_EQ(d.DeleteMarkRowAt(mark), 1);
  QTest::mouseClick(rows, Qt::LeftButton, {}, mark);
  EXPECT_EQ(d.Model().Items, (std::vector<AnsiString>{Square(10), Square(30)}));
  EXPECT_EQ(d.ListBox1->count(), 2);
  d.hide();
  d.ClearClicked();
}

// A figure's thumbnail holds the whole person, its hair above the top
// joint included, inside the margin (the outline's pen may reach a pixel
// into it).
TEST_F(CharacterToolsTest, AFiguresThumbnailShowsTheWholePerson) {
  Tdlg_auto_Animate& d = AutoAnimateDialog(hosts.folders);
  TStringList persons;
  ASSERT_TRUE(SplitMaterialGroups(GetMaterialText("小明"_gbk), persons));
  // The material's text is split into groups, and the first one is used as the figure.
  d.Model().Items = {persons[0]};
  d.SwitchUnits(false);
  ASSERT_EQ(d.ListBox1->count(), 1);
  const QImage thumb = d.ListBox1->item(0)->icon().pixmap(120, 120).toImage();
  // The start values lie outside the picture, so a blank thumbnail of 120 rows gives -1 - 120 =
  // -121 and fails the height check below.
  int top = thumb.height(), bottom = -1;
  for (int y = 0; y < thumb.height(); ++y)
    for (int x = 0; x < thumb.width(); ++x)
      if (thumb.pixelColor(x, y) != QColor(Qt::white)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // In a thumbnail of 120 rows the two limits keep rows 0 and 1 and rows 118 and 119 white.
  EXPECT_GE(top, 2) << "the head is not cut at the top";
  EXPECT_LE(bottom, 117);
  EXPECT_GT(bottom - top, 100) << "the person fills the height";
  d.ClearClicked();
}

TEST_F(CharacterToolsTest, TheSoundsSecondsBecomeTheTotalWhenTheDocumentHasASound) {
  struct Sound : TMediaServices {
    int seconds = 0;
    int BackgroundSoundSeconds() override { return seconds; }
  } sound;
  fakes::ScopedMedia useSound(sound);
  Tdlg_auto_Animate& d = AutoAnimateDialog(hosts.folders);
  // The third argument says whether the document has a sound, and the button for its length is
  // shown only then.
  d.Prepare(0, 12, false, 800, 600);
  EXPECT_FALSE(d.SB_VoiceB->isVisibleTo(&d));
  d.Prepare(0, 12, true, 800, 600);
  ASSERT_TRUE(d.SB_VoiceB->isVisibleTo(&d));
  d.SB_VoiceB->click();  // a sound that cannot be measured changes nothing
  EXPECT_EQ(d.EdNum->text(), QStringLiteral("1"));
  // The length is asked for at each click, so the new value counts without another set-up.
  sound.seconds = 7;
  d.SB_VoiceB->click();
  EXPECT_EQ(d.EdNum->text(), QStringLiteral("7"));
}

TEST_F(CharacterToolsTest, TheTextsVoiceLengthBecomesTheTotal) {
  struct Voice : TMediaServices {
    bool answer = true;
    int measured = 0;
    TVoiceLine offered;
    bool ChooseVoice(TVoiceLine& line) override {
      // Keeps the line as the dialog was given it, before it is overwritten, so the test can see
      // which text and which earlier voice were offered.
      offered = line;
      // The new line takes over the text it was given; only the voice data are made up here.
      if (answer) line = {"xiaoyan", "小燕"_gbk, "2", line.text, 1};
      return answer;
    }
    double VoiceSeconds(const TVoiceLine& line) override {
      ++measured;
      return line.voiceId == "xiaoyan" ? 2.5 : 0;
    }
  } voice;
  fakes::ScopedMedia useVoice(voice);
  Tdlg_auto_Animate& d = AutoAnimateDialog(hosts.folders);
  // Clears what an earlier use of the kept window may have left behind.
  d.ClearClicked();
  d.Prepare(0, 12, false, 800, 600);
  d.EdTxt->setText(QString::fromUtf8("你好"));
  // Without a voice the total stays.
  d.TextPanelOk();
  EXPECT_EQ(d.EdNum->text(), QStringLiteral("1"));
  EXPECT_EQ(voice.measured, 0);
  // Cancelled: nothing chosen.
  voice.answer = false;
  // The fake answers as cancelled, yet the line was still offered, so its text can be checked
  // while the model keeps no voice.
  d.SB_Voice->click();
  EXPECT_EQ(voice.offered.text, "你好"_gbk) << "the panel's text goes to the dialog";
  EXPECT_FALSE(d.Model().VoiceChosen);
  voice.answer = true;
  d.SB_Voice->click();
  ASSERT_TRUE(d.Model().VoiceChosen);
  // Accepting the text panel is what measures the voice. Choosing one alone leaves the total as it
  // was.
  d.TextPanelOk();
  EXPECT_EQ(d.EdNum->text(), QStringLiteral("2.5"));
  EXPECT_EQ(d.Model().TotalFrames(), 30) << "2.5 seconds at 12 frames a second";
  // Measured once; the next dialog opens with the voice chosen last.
  d.EdNum->setText(QStringLiteral("1"));
  // The box was set back to 1, so 2.5 has to be written again, this time from the length already
  // known: the count of measurements stays at 1.
  d.TextPanelOk();
  EXPECT_EQ(d.EdNum->text(), QStringLiteral("2.5"));
  EXPECT_EQ(voice.measured, 1);
  d.SB_Voice->click();
  EXPECT_EQ(voice.offered.voiceId, "xiaoyan");
  // The set-up forgets the choice.
  d.Prepare(0, 12, false, 800, 600);
  EXPECT_FALSE(d.Model().VoiceChosen);
  d.EdTxt->setText(QStringLiteral("abc"));
  // With the choice forgotten, accepting a new text leaves the total at the 1 that the set-up
  // wrote.
  d.TextPanelOk();
  EXPECT_EQ(d.EdNum->text(), QStringLiteral("1"));
  d.ClearClicked();
}

TEST_F(CharacterToolsTest, PositionBoxesTakeArrowKeysAndTheUnitsSwitch) {
  Tdlg_auto_Animate& d = AutoAnimateDialog(hosts.folders);
  d.Prepare(3, 10, false, 800, 600);
  EXPECT_EQ(d.EdNum->text(), QStringLiteral("0")) << "pages available: their count";
  EXPECT_EQ(d.EdFps->text(), QStringLiteral("10"));
  TAutoAnimation& m = d.Model();
  // A fixed start for the steps below: Right gives 1, then the three Lefts give 0, -1 and again
  // -1.
  m.Xs = 0;
  const int size = m.StartSize;
  // Sends the key straight to the box, so the window needs neither focus nor to be shown.
  // sendEvent works at once and does not take ownership, so the event may live on the stack.
  const auto press = [&](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(d.PBoxBg, &event);
  };
  press(Qt::Key_Right);
  EXPECT_DOUBLE_EQ(m.Xs, 1);
  press(Qt::Key_Left);
  press(Qt::Key_Left);
  press(Qt::Key_Left);  // not below -1: it moves only while at 0 or more
  EXPECT_DOUBLE_EQ(m.Xs, -1);
  // With Ctrl held, the same key changes the size by one instead of the position.
  press(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(m.StartSize, size + 1);
  d.SwitchUnits(true);
  EXPECT_EQ(d.LbNum->text(), QString::fromUtf8("总帧数"));
  EXPECT_EQ(d.LbNumB->text(), QString::fromUtf8("分帧数"));
  EXPECT_TRUE(d.SB_T->isVisibleTo(&d));
  EXPECT_FALSE(d.SB_F->isVisibleTo(&d));
  // Copies the boxes into the model. The total is still 0 there, which stands for the three pages
  // given to Prepare.
  d.ReadSettings();
  EXPECT_EQ(m.TotalFrames(), 3) << "0 frames: the pages available";
  // Puts the kept window back to seconds for whichever test uses it next.
  d.SwitchUnits(false);
}

TEST_F(CharacterToolsTest, MotionWindowReadsAndSavesThroughItsFileDialogs) {
  testing_support::ModelTempFolder folder;
  Tdlg_motion& d = MotionDialog();
  d.Prepare(StandardBodyForAngle(0), {});
  // Frames and expressions are both emptied so that there is nothing to save; the window then
  // reports this instead of asking for a file name.
  d.Chooser().Player().Frames.Clear();
  d.Chooser().Player().Expressions.Clear();
  d.SaveClicked();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未选动作"_gbk);
  d.ActionClicked(0);
  const int frames = d.Chooser().Player().FrameCount();
  // A damaged track is refused; what the window plays stays.
  const AnsiString bad = folder.Model("坏.trk"_gbk);
  // The first line looks like a track's name and the second is no frame, so the file can be opened
  // but not read as a track.
  ASSERT_TRUE(platform::WriteWholeFile(bad, "name=x\r\nnot a frame\r\n"));
  ui.fileNames = {bad};
  // The page in front decides what is read: page 0 is the one for actions, which the .trk filter
  // checked below confirms.
  d.PageControl1->setCurrentIndex(0);
  d.ReadClicked();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[1].text.find("动作文件已损坏"_gbk), AnsiString::npos);
  EXPECT_EQ(d.Chooser().Player().FrameCount(), frames);
  EXPECT_EQ(ui.fileQuestions.back().request.filter, "动作文件( *.trk )|*.trk"_gbk);
  // 保存 proposes the action's name and writes the material, which the
  // material browser showing that folder then lists.
  Tdlg_sc& browser = MaterialBrowser();
  browser.InitBrowser(0);
  browser.OpenFolder(folder.Model());
  // The count is taken with the folder already open, so the one extra row later shows that saving
  // refreshed a list that was on display.
  const int listed = browser.ListView1->count();
  const AnsiString material = folder.Model("走.sc"_gbk);
  ui.fileNames = {material};
  d.SaveClicked();
  EXPECT_EQ(ui.fileQuestions.back().request.defaultPath, d.SelectedActionName());
  EXPECT_TRUE(platform::FileExists(material));
  EXPECT_EQ(browser.ListView1->count(), listed + 1);
}

TEST(SmallCharacterDialogs, ShadowAndTrackScaleAnswers) {
  Tdlg_shadow& shadow = ShadowDialog();
  EXPECT_EQ(shadow.GetShadowAngle(), 60);
  // Button 0 of the first group and button 1 of the second stand for direction 0 and size 1, whose
  // slant is -45. The 60 before it belongs to direction 1 and size 0.
  shadow.RG1->button(0)->click();
  shadow.RG2->button(1)->click();
  EXPECT_EQ(shadow.GetShadowAngle(), -45);
  testing_support::ModalAnswers answers({[](QWidget* w) {
    auto* d = qobject_cast<Tdlg_trk_scale*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Edit->text(), QStringLiteral("0.5"));
    d->Step(-0.01);
    d->done(1);
  }});
  // The answer is the code the dialog was closed with. The scale itself, 0.5 less 0.01, is then
  // read from the same dialog.
  EXPECT_EQ(AskTrackScale("0.5"), 1);
  EXPECT_EQ(TrackScaleDialog().GetScale(), "0.49");
  Tdlg_cut_act_jpgs& range = FrameRangeDialog();
  range.SetCapturedFrames(25);
  // One step covers ten captured frames, and a part of ten counts as a whole step, so 25 frames
  // give 3.
  EXPECT_EQ(range.UDBg->maximum(), 3);
}

}  // namespace
}  // namespace hlxk
