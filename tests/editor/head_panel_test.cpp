// The head panel: every face step starts from the head parts kept when the
// panel opened, the head swings and nods about the face it had, the page
// generators replace the pages (asking first when there are more), speech
// pages last as long as the speech, and expression files land on the pages
// of the named person.
#include <gtest/gtest.h>

#include "document/document_file_fixtures.h"
#include "document/group.h"
#include "document/layer.h"
#include "characters/motion_track.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/media_services.h"
#include "editor/settings_file.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "shapes/figure/figure_services.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::TempProgramFolder;

// Speech that makes a sound of the given length (empty: cancelled).
struct SpeechMedia : TMediaServices {
  // The path handed back as the speech file. The tests only pass it on and never write the file,
  // so its length comes from seconds.
  AnsiString sound;
  int seconds = 0;
  // Counts the requests, which tells a cancelled speech from one that was never asked for.
  int asked = 0;
  AnsiString SynthesizeSpeech() override {
    ++asked;
    return sound;
  }
  int BackgroundSoundSeconds() override { return seconds; }
};

class HeadPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.ExeDir = folder.Root();
    settings.TempDir = folder.Path("temp");
    form.FormCreate(settings);
    // Fixes the page counts expected below: 2 seconds of sound need 24 pages and 3 seconds need
    // 36.
    form.Doc.FrameRate = 12;
  }
  // The standard person, selected and named, on the page.
  void PlacePerson(int page) {
    TL& layer = *form.Doc.Page(page)->Layer(0);
    layer.AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, false, false);
    TG& g = *layer.Group(layer.GroupCount - 1);
    g.G_select = 1;
    // The same name on each page it is placed on, since expression files go to the pages by the
    // person's name.
    g.GName = "PERSON";
  }
  // The page's person (selected or not); fails the test without one.
  TU* Figure(int page) {
    // Returned after a failure has been recorded, so that callers can go on reading fields without
    // a null check and the test ends as failed instead of crashing.
    static TU none;
    TP* p = form.Doc.Page(page);
    EXPECT_NE(p, nullptr);
    if (p == nullptr) return &none;
    // Must come before the search: the groups are looked up in the parsed layers.
    p->ParseRawText();
    TL* layer = p->Current();
    for (int i = 0; layer != nullptr && i < layer->GroupCount; ++i) {
      TG& g = *layer->Group(i);
      // FindShape gives a unit index, negative when the group holds no skeleton figure; the first
      // figure found wins.
      if (const int s = g.FindShape(kSkeletonFigureKind); s >= 0) return g.Unit(s);
    }
    ADD_FAILURE() << "no person on page " << page;
    return &none;
  }
  AnsiString Head(int page) {
    TU* f = Figure(page);
    return f != nullptr ? Figures().HeadBoneText(*f) : AnsiString{};
  }
  TempProgramFolder folder;
  TMainSettings settings;
  TForm1 form;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  SpeechMedia media;
  fakes::ScopedMedia useMedia{media};
};

// The modified flag is cleared after placing the person, so only the opening of the panel could
// set it again.
TEST_F(HeadPanelTest, OpeningKeepsTheHeadPartsWithoutMarkingTheDocument) {
  PlacePerson(0);
  form.Doc.DocModified = false;
  form.SB_SmileClick();
  EXPECT_TRUE(form.HeadPanelVisible);
  EXPECT_FALSE(form.CharacterPagesBoxVisible);
  EXPECT_FALSE(form.Doc.DocModified) << "the undo entry alone changes nothing";
  EXPECT_FALSE(Trim(form.Doc.HeadTexts[0]).empty()) << "Face kept";
  // Slot 0 holds the Face family of the head joint, word for word as the figure gives it.
  EXPECT_EQ(form.Doc.HeadTexts[0], Figure(0)->BoneFamilyText(kHeadJoint, "Face"));
  form.CloseHeadPanel(true);
  EXPECT_FALSE(form.HeadPanelVisible);
  EXPECT_TRUE(form.CharacterPagesBoxVisible);
}

// With EditMode 3 opening the panel must not take the parts from the figure. The marker text would
// be overwritten by the person's Face text if it did.
TEST_F(HeadPanelTest, ExpressionEditingKeepsItsOwnHeadParts) {
  PlacePerson(0);
  form.Doc.EditMode = 3;
  form.Doc.HeadTexts[0] = "kept";
  form.SB_SmileClick();
  EXPECT_EQ(form.Doc.HeadTexts[0], "kept");
}

// The face and the step counter are separate: restoring the parts gives back the old drawing, yet
// the next press goes on to 18 and does not begin again at 17.
TEST_F(HeadPanelTest, EveryStepStartsFromTheKeptFace) {
  PlacePerson(0);
  const AnsiString before = Head(0);
  form.SB_SmileClick();
  form.N_SB_SmileMouseDown(40, TMouseButton::kLeft);  // a laugh
  EXPECT_NE(Head(0), before);
  EXPECT_EQ(Figure(0)->KG_Smile_Mouth, 17);
  // Back to the kept parts, then the laugh's next shape from them.
  form.RestoreHeadParts(false);
  EXPECT_EQ(Head(0), before) << "the kept parts put back give the face it had";
  form.N_SB_SmileMouseDown(40, TMouseButton::kLeft);
  EXPECT_EQ(Figure(0)->KG_Smile_Mouth, 18);
  // The right button walks the same shapes backwards, from 18 to 17.
  form.N_SB_SmileMouseDown(40, TMouseButton::kRight);
  EXPECT_EQ(Figure(0)->KG_Smile_Mouth, 17);
}

// The fine steps run from -5 to 5. Five presses lead from 0 to 5, and the sixth goes round to -5.
TEST_F(HeadPanelTest, FineTuningWrapsAndTheRightButtonStepsBack) {
  PlacePerson(0);
  form.SB_SmileClick();
  for (int i = 0; i < 5; ++i) form.HeadStepMouseDown(TForm1::THeadStep::kEye, TMouseButton::kLeft);
  EXPECT_EQ(Figure(0)->KG_Smile_Eye, 5);
  form.HeadStepMouseDown(TForm1::THeadStep::kEye, TMouseButton::kLeft);
  EXPECT_EQ(Figure(0)->KG_Smile_Eye, -5);
  // The nod is kept in KG_Smile_oriV and the turn in KG_Smile_oriH; a right press from 0 gives -1.
  form.HeadStepMouseDown(TForm1::THeadStep::kNod, TMouseButton::kRight);
  EXPECT_EQ(Figure(0)->KG_Smile_oriV, -1);
  form.HeadStepMouseDown(TForm1::THeadStep::kTurn, TMouseButton::kMiddle);
  EXPECT_EQ(Figure(0)->KG_Smile_oriH, 0) << "the middle button steps nothing";
}

// Two steps of 1 bring the value to 2, and each redraws from the kept face. Were the second step
// drawn on the face already turned by 1, the turns would add up to 3 and the head would differ
// from the one turned straight to 2.
TEST_F(HeadPanelTest, ATurnStepTurnsTheKeptFaceOnce) {
  PlacePerson(0);
  form.SB_SmileClick();
  form.HeadTurnStep(1, 0, false);
  form.HeadTurnStep(1, 0, false);
  const AnsiString stepped = Head(0);
  // The same person turned straight to 2 from the kept face.
  form.RestoreHeadParts(false);
  TU* f = Figure(0);
  // Setting the field alone draws nothing; ReapplyExpression brings the face in line with it and
  // must leave the value itself at 2.
  f->KG_Smile_oriH = 2;
  f->ReapplyExpression();
  EXPECT_EQ(f->KG_Smile_oriH, 2);
  EXPECT_EQ(stepped, Head(0)) << "the second step does not add to the first one's turn";
}

TEST_F(HeadPanelTest, GeneratorsReplaceASinglePageWithoutAsking) {
  struct Case {
    TForm1::THeadPages kind;
    int pages;
    const char* first;
    const char* second;  // the swings come back to the face they started with
    const char* last;
  };
  // A swing takes three pages with the values -1, 0 and 1, and the zero in the middle appears as
  // an empty text because the neutral face writes no entry. Speaking takes four, with the mouth
  // going from 0 to 3.
  const Case cases[] = {
      {TForm1::THeadPages::kShake, 3, "oriH:-1;", "", "oriH:1;"},
      {TForm1::THeadPages::kNod, 3, "oriV:-1;", "", "oriV:1;"},
      {TForm1::THeadPages::kSpeak, 4, "", "Mouth:1;", "Mouth:3;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pages);
    // Back to a single page for each kind; the pages left by the round before would bring up the
    // question and break the check for no messages.
    form.NewDocument();
    PlacePerson(0);
    form.SB_SmileClick();
    form.GenerateHeadPages(c.kind);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(form.Doc.PageCount, c.pages);
    EXPECT_EQ(form.Doc.CurPage, 0);
    EXPECT_EQ(Figure(0)->ExpressionText(), c.first);
    EXPECT_EQ(Figure(1)->ExpressionText(), c.second);
    EXPECT_EQ(Figure(c.pages - 1)->ExpressionText(), c.last);
  }
}

// The same command is given twice: No keeps both pages and the face, Yes replaces them by the
// three of the swing.
TEST_F(HeadPanelTest, MorePagesAreReplacedOnlyWhenTheUserSaysYes) {
  PlacePerson(0);
  form.AddPageAndShow();
  // Adding a page moves to it, but the person stands on page 0, so the test goes back there before
  // opening the panel.
  form.Doc.CurPage = 0;
  form.SB_SmileClick();
  ui.answers.push_back(platform::kIdNo);
  form.GenerateHeadPages(TForm1::THeadPages::kShake);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "生成新页面，并清除其他页面，生成吗？"_gbk);
  EXPECT_EQ(form.Doc.PageCount, 2);
  EXPECT_EQ(Figure(0)->ExpressionText(), "");
  ui.answers.push_back(platform::kIdYes);
  form.GenerateHeadPages(TForm1::THeadPages::kShake);
  EXPECT_EQ(form.Doc.PageCount, 3);
}

TEST_F(HeadPanelTest, SpeechPagesLastAsLongAsTheSpeech) {
  struct Case {
    int seconds;
    int pages;
  };
  // At 12 pages a second, 3 seconds make 36 pages. Sound of no length still gives one full round
  // of four mouths. Both counts are multiples of four, so the last page has the last mouth: 35 % 4
  // = 3.
  for (const Case c : {Case{3, 36}, Case{0, 4}}) {
    SCOPED_TRACE(c.seconds);
    form.NewDocument();
    PlacePerson(0);
    form.SB_SmileClick();
    media.sound = folder.Path("speech.wav");
    media.seconds = c.seconds;
    form.GenerateHeadPages(TForm1::THeadPages::kSpeech);
    EXPECT_EQ(form.Doc.MainWavFile.empty(), false);
    EXPECT_EQ(form.Doc.PageCount, c.pages);
    EXPECT_EQ(Figure(c.pages - 1)->ExpressionText(), "Mouth:3;");
  }
}

// media.sound is left empty, which stands for a cancelled dialog. The page text is taken after the
// panel opened, so only the generator can make it differ.
TEST_F(HeadPanelTest, CancelledSpeechChangesNothing) {
  PlacePerson(0);
  form.SB_SmileClick();
  form.Doc.DocModified = false;
  const AnsiString before = form.Doc.Page(0)->GetTextWithVoice();
  form.GenerateHeadPages(TForm1::THeadPages::kSpeech);
  EXPECT_EQ(media.asked, 1);
  EXPECT_EQ(form.Doc.PageCount, 1);
  EXPECT_EQ(form.Doc.Page(0)->GetTextWithVoice(), before);
  EXPECT_FALSE(form.Doc.DocModified);
}

// The result is false both when the user refuses and when there is nothing to add; the message
// count tells the two apart. It stays at 1 through the last call, because 24 pages already cover 2
// seconds at 12 a second.
TEST_F(HeadPanelTest, MatchingPagesToSoundAsksWhenTold) {
  PlacePerson(0);
  media.seconds = 2;
  ui.answers.push_back(platform::kIdNo);
  EXPECT_FALSE(form.MatchPagesToSound(true));
  EXPECT_EQ(form.Doc.PageCount, 1);
  EXPECT_TRUE(form.MatchPagesToSound(false));
  EXPECT_EQ(form.Doc.PageCount, 24);
  EXPECT_FALSE(form.MatchPagesToSound(true)) << "the pages last long enough: no question";
  EXPECT_EQ(ui.messages.size(), 1u);
}

// Two pages grow to four, and the three faces are dealt out in turn: page 3 takes face 3 % 3 = 0,
// which is Mouth:1 again. Both original pages carry the named person, and the added ones must have
// it too for Figure to find it.
TEST_F(HeadPanelTest, ExpressionFileCyclesOverThePagesOfTheNamedPerson) {
  PlacePerson(0);
  form.AddPageAndShow();
  PlacePerson(1);
  form.Doc.CurPage = 0;
  const AnsiString file = folder.Path("three.hap");
  ASSERT_TRUE(platform::WriteWholeFile(file, "name=three\r\nface=Mouth:1;\r\nface=Mouth:2;\r\nface=Mouth:3;\r\n"));
  ASSERT_TRUE(form.LoadExpressionFile(file));
  ASSERT_EQ(form.Doc.PageCount, 4) << "as many pages as the file has lines";
  const char* expected[] = {"Mouth:1;", "Mouth:2;", "Mouth:3;", "Mouth:1;"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Figure(i)->ExpressionText(), expected[i]) << i;
  EXPECT_EQ(form.Doc.CurPage, 0);
}

TEST_F(HeadPanelTest, ADamagedExpressionFileIsRefusedAndThePagesStay) {
  PlacePerson(0);
  form.Doc.DocModified = false;
  const AnsiString before = form.Doc.Page(0)->GetTextWithVoice();
  const AnsiString file = folder.Path("bad.hap");
  // The length is given because the data ends in zero bytes: built from the plain literal, the
  // string would stop after the 8 bytes of the PNG signature.
  ASSERT_TRUE(platform::WriteWholeFile(file, std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)));
  EXPECT_FALSE(form.LoadExpressionFile(file));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(form.Doc.PageCount, 1);
  EXPECT_EQ(form.Doc.Page(0)->GetTextWithVoice(), before);
  EXPECT_FALSE(form.Doc.DocModified);
}

// Both buttons must refuse before the file dialog comes up, hence two messages and no file
// question.
TEST_F(HeadPanelTest, ExpressionFilesWaitWhileAnExpressionIsEdited) {
  form.Doc.EditMode = 3;
  form.SpeedButton93Click();
  form.SpeedButton49Click();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "正在进行表情编辑"_gbk);
  EXPECT_TRUE(ui.fileQuestions.empty());
}

// A text that is no suit, or a damaged suit file, is said so and leaves
// the person dressed as it was.
TEST_F(HeadPanelTest, ATextThatIsNoSuitIsSaidSo) {
  PlacePerson(0);
  const AnsiString before = form.Doc.Page(0)->GetTextWithVoice();
  // An empty group, style lines without any shape, units with unreadable or cut-off values, and
  // the start of a PNG image.
  for (const char* text : {"G\r\nGEnd\r\n", "G\r\nsuitStyle=0\r\nGEnd\r\n", "G\r\nsuitStyle=6\r\nGEnd\r\n",
                           "G\r\nsuitStyle=0\r\nU=1\r\nShape=zz\r\nPo=a;b\r\n", "G\r\nsuitStyle=6\r\nU=1\r\nShape=",
                           "\x89PNG\r\n\x1a\n"}) {
    SCOPED_TRACE(text);
    // Emptied in each round, so that a caption left by the previous text cannot pass for this
    // one's.
    form.Messages.PnFloat.caption.clear();
    EXPECT_EQ(form.WearSuit(text, 1), 0);
    EXPECT_EQ(form.Messages.PnFloat.caption, "不是套装"_gbk);
    EXPECT_EQ(form.Doc.Page(0)->GetTextWithVoice(), before);
  }
}

// FirstSelectedGroup gives a negative index when nothing is selected.
TEST_F(HeadPanelTest, ExitEditDropsTheSelection) {
  PlacePerson(0);
  form.ExitEditShown = true;
  form.SB_Exit_EditClick();
  EXPECT_FALSE(form.ExitEditShown);
  EXPECT_LT(form.Doc.Page(0)->Layer(0)->FirstSelectedGroup(false), 0);
}

// The file holds 50 faces more than a track may have frames. Loading still succeeds; the faces
// beyond the limit get no page.
TEST_F(HeadPanelTest, AnExpressionFileMakesNoMorePagesThanATrackMayHave) {
  PlacePerson(0);
  std::string text = "name=long\r\n";
  for (int i = 0; i < kMaxTrackFrames + 50; ++i) text += "face=Mouth:1;\r\n";
  const AnsiString file = folder.Path("long.hap");
  ASSERT_TRUE(platform::WriteWholeFile(file, text));
  ASSERT_TRUE(form.LoadExpressionFile(file));
  EXPECT_EQ(form.Doc.PageCount, kMaxTrackFrames);
}

// The panel opens on an empty page too, and a step that finds no figure must leave the document
// unmarked.
TEST_F(HeadPanelTest, StepsWithoutAPersonChangeNothing) {
  form.SB_SmileClick();
  form.Doc.DocModified = false;
  form.HeadStepMouseDown(TForm1::THeadStep::kEye, TMouseButton::kLeft);
  form.HeadStepMouseDown(TForm1::THeadStep::kTilt, TMouseButton::kLeft);
  EXPECT_FALSE(form.Doc.DocModified);
}

}  // namespace
}  // namespace hlxk
