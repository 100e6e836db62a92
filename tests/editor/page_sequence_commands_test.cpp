// The page commands of the page popup and the Pages menu: the copies and
// repetitions, the deletions with their refusals, taking and putting pages
// and narration, the voice-point jumps and the deletion by choice.  Pages are
// told apart by the name of their first layer, which travels with the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/editor_form_fixture.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Calls the page commands' click handlers on small documents and checks the resulting page order,
// narration and current page. A test builds its pages with NamedPages, lays the answers to the
// coming prompts in `view` or `ui`, calls the handler and compares Names, where a repeated number
// shows a copy and a missing one a deletion. Answers must be in place before the click, and the
// current page chosen after NamedPages, which sets it itself. Page indexes count from 0 while the
// names count from 1, so page 2 is named "3".
class PageSequenceCommandsTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    form.Doc.PaperWidth = 800;
    form.Doc.PaperHeight = 600;
  }
  // A document of pages named "1" … "n", page `current` current.
  void NamedPages(int n, int current = 0) {
    // Replaces the whole document, so one test can go through several cases without pages left
    // from the case before.
    form.Doc.ParseDocument(AnsiString(), false);
    PagesUpTo(n);
    for (int i = 0; i < n; ++i) {
      TP& page = *form.Doc.Page(i);
      page.ParseRawText();
      page.Layer(0)->LName = std::to_string(i + 1);
    }
    // Set last, so that building the pages cannot shift it.
    form.Doc.CurPage = current;
  }
  // The pages as the document reads them back from its own text: the
  // commands' results are checked on raw, never parsed pages.
  void Reload() {
    const AnsiString text = form.Doc.WriteAllPages();
    // Kept aside and put back, so the test does not depend on what parsing does to the current
    // page.
    const int c = form.Doc.CurPage;
    form.Doc.ParseDocument(text, false);
    form.Doc.CurPage = c;
  }
  std::string Names() { return FirstLayerNames(); }
  void Speak(int page, const char* text) {
    TP& p = *form.Doc.Page(page);
    p.ParseRawText();
    p.SetVoice("xiaoyan", "", text, "5", 1);
  }
  std::string Voice(int page) {
    TP& p = *form.Doc.Page(page);
    p.ParseRawText();
    return p.voice_txt;
  }
  // Replaces answers left from an earlier step. An empty list leaves the prompt without a number,
  // which stands for a cancelled prompt.
  void Numbers(std::initializer_list<int> answers) { view.numbers = answers; }

  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(PageSequenceCommandsTest, CopiesGoAfterThePageOrToTheEndWithoutNarration) {
  NamedPages(3, 2);
  Speak(2, "hello");
  // Puts the narration into the document's text, so that the command starts from raw pages.
  Reload();
  Numbers({3});
  form.N10Click();
  EXPECT_EQ(Names(), "1,2,3,3,3,3");
  EXPECT_EQ(form.Doc.CurPage, 3) << "the first copy becomes current";
  EXPECT_EQ(Voice(2), "hello");
  for (int i = 3; i < 6; ++i) EXPECT_EQ(Voice(i), "") << "copy " << i;
  EXPECT_EQ(view.numberCaptions.back(), "请输入页数"_gbk);

  NamedPages(5, 1);
  Numbers({2});
  form.NS1Click();
  EXPECT_EQ(Names(), "1,2,3,4,5,2,2");
  // The last copy becomes current here, whereas N10Click goes to the first.
  EXPECT_EQ(form.Doc.CurPage, 6);

  form.Doc.CurPage = 0;
  // Adds a single copy of the current page at the end; no number is laid ready for it.
  form.M6Click();
  EXPECT_EQ(Names(), "1,2,3,4,5,2,2,1");
  EXPECT_EQ(form.Doc.CurPage, 7);
}

TEST_F(PageSequenceCommandsTest, CountsBelowOneOrACancelledPromptChangeNothing) {
  NamedPages(3, 1);
  // All seven commands run on the same document, so a change made by one of them shows at its own
  // check.
  for (void (TForm1::*command)() : {&TForm1::N10Click, &TForm1::NS1Click, &TForm1::N18Click, &TForm1::T3Click,
                                    &TForm1::K5Click, &TForm1::L8Click, &TForm1::NG1Click}) {
    Numbers({0});
    (form.*command)();
    Numbers({-4});
    (form.*command)();
    Numbers({});
    (form.*command)();
    EXPECT_EQ(Names(), "1,2,3");
  }
}

TEST_F(PageSequenceCommandsTest, SecondsRepetitionsAndMirrors) {
  NamedPages(2, 0);
  form.Doc.FrameRate = 3;
  Numbers({1});
  form.N18Click();
  EXPECT_EQ(view.numberCaptions.back(), "请输入秒数"_gbk);
  EXPECT_EQ(Names(), "1,1,1,1,2") << "one second at three pages a second";

  NamedPages(2, 1);
  Numbers({2});
  form.T3Click();
  EXPECT_EQ(view.numberCaptions.back(), "请输入次数"_gbk);
  EXPECT_EQ(view.numberPresets.back(), 1);
  // Two repetitions come on top of the original: 2 × (1 + 2) = 6 pages.
  EXPECT_EQ(Names(), "1,2,1,2,1,2");
  EXPECT_EQ(form.Doc.CurPage, 1);

  NamedPages(2, 1);
  form.X3Click();
  // The pages are added once more in reverse order, so the last page stands twice in the middle.
  EXPECT_EQ(Names(), "1,2,2,1");

  NamedPages(1, 0);
  AddRect(100, 10, 300, 50);
  form.U5Click();
  ASSERT_EQ(form.Doc.PageCount, 2);
  Reload();
  form.Doc.Page(0)->ParseRawText();
  form.Doc.Page(1)->ParseRawText();
  const TRectD a = form.Doc.Page(0)->GetBounds(), b = form.Doc.Page(1)->GetBounds();
  EXPECT_NEAR(a.left, 100, 1);
  // Mirroring swaps the edges: the new left is 800 - 300 = 500 and the new right 800 - 100 = 700.
  EXPECT_NEAR(b.left, 500, 1) << "the second half is the mirror over the paper width";
  EXPECT_NEAR(b.right, 700, 1);
}

TEST_F(PageSequenceCommandsTest, IntervalInsertRepeatsNarrationAndIntervalDeleteThinsOut) {
  NamedPages(3, 2);
  Speak(1, "two");
  Numbers({1});
  form.K5Click();
  EXPECT_EQ(view.numberPresets.back(), 1);
  EXPECT_EQ(view.numberCaptions.back(), "请输入间隔插入的页数"_gbk);
  EXPECT_EQ(Names(), "1,1,2,2,3,3");
  // Each page is followed by its copy, so page 1 becomes pages 2 and 3, and page 3 is the copy.
  EXPECT_EQ(Voice(3), "two") << "copies carry the narration";
  EXPECT_EQ(form.Doc.CurPage, 0);

  Numbers({1});
  form.L8Click();
  EXPECT_EQ(view.numberCaptions.back(), "请输入间隔删除的页数"_gbk);
  // One page is kept and the next one deleted, in turn, which takes out just the copies inserted
  // above.
  EXPECT_EQ(Names(), "1,2,3");
  EXPECT_EQ(form.Doc.CurPage, 0);
}

TEST_F(PageSequenceCommandsTest, RandomOrderKeepsEveryPageOnce) {
  NamedPages(30, 4);
  Reload();
  // No answer is laid ready yet, and the question then counts as answered no.
  form.C11Click();
  EXPECT_EQ(form.Doc.PageCount, 30) << "answered no";
  view.yesNoAnswers = {1};
  form.C11Click();
  EXPECT_EQ(view.yesNoQuestions.back(), "所有页随机重新排列吗？"_gbk);
  ASSERT_EQ(form.Doc.PageCount, 30);
  std::vector<int> seen;
  for (int i = 0; i < 30; ++i) {
    form.Doc.Page(i)->ParseRawText();
    seen.push_back(std::stoi(form.Doc.Page(i)->Layer(0)->LName));
  }
  // The order is random and cannot be compared, but after sorting, a lost or doubled page breaks
  // the sequence 1 to 30.
  std::sort(seen.begin(), seen.end());
  for (int i = 0; i < 30; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i + 1);
  EXPECT_EQ(form.Doc.CurPage, 4);
}

TEST_F(PageSequenceCommandsTest, DeletionsRefuseToEmptyTheDocument) {
  NamedPages(4, 0);
  // Deletes from the current page to the end, which from page 0 would be every page.
  form.B6Click();
  EXPECT_EQ(form.Messages.PnFloat.caption, "不能全删，要全删点【新建文件】按钮"_gbk);
  // Cleared after each refusal, or the next check could pass on the old message.
  form.Messages.PnFloat.caption.clear();
  EXPECT_TRUE(view.yesNoQuestions.empty()) << "refused before asking";
  form.Doc.CurPage = 3;
  // Deletes from the first page through the current one, so on the last page it would take them
  // all.
  form.Y3Click();
  EXPECT_EQ(form.Messages.PnFloat.caption, "不能全删，要全删点【新建文件】按钮"_gbk);
  form.Messages.PnFloat.caption.clear();
  Numbers({4});
  form.Doc.CurPage = 0;
  form.NG1Click();
  EXPECT_EQ(form.Messages.PnFloat.caption, "不能全删，要全删点【新建文件】按钮"_gbk);
  EXPECT_EQ(Names(), "1,2,3,4");

  Numbers({2});
  form.Doc.CurPage = 1;
  form.NG1Click();
  // Two pages go, starting with the current one: "2" and "3". Index 1 stays current and now holds
  // "4".
  EXPECT_EQ(Names(), "1,4");
  EXPECT_EQ(form.Doc.CurPage, 1);
  Numbers({9});
  // Nine are asked for but only one page is left from here on. Page 0 remains, so this is not
  // refused.
  form.NG1Click();
  EXPECT_EQ(Names(), "1") << "fewer at the end";
  EXPECT_EQ(form.Doc.CurPage, 0) << "the new last page";

  NamedPages(5, 2);
  form.B6Click();
  EXPECT_EQ(view.yesNoQuestions.back(), "一定要删除吗?"_gbk);
  EXPECT_EQ(Names(), "1,2,3,4,5") << "answered no";
  view.yesNoAnswers = {1};
  form.B6Click();
  EXPECT_EQ(Names(), "1,2");
  // The current page was deleted too, so the new last page takes over.
  EXPECT_EQ(form.Doc.CurPage, 1);
  NamedPages(5, 2);
  view.yesNoAnswers = {1};
  form.Y3Click();
  EXPECT_EQ(Names(), "4,5");
  EXPECT_EQ(form.Doc.CurPage, 0);
}

TEST_F(PageSequenceCommandsTest, OneUndoBringsTheWholeDocumentBack) {
  NamedPages(3, 1);
  // Building the pages may have set the flag; cleared here, it can only come from the command.
  form.Doc.DocModified = false;
  Numbers({2});
  form.T3Click();
  ASSERT_EQ(form.Doc.PageCount, 9);
  EXPECT_TRUE(form.Doc.DocModified);
  form.UndoExecute();
  EXPECT_EQ(Names(), "1,2,3");
}

TEST_F(PageSequenceCommandsTest, HeldPagesArePutDownAsPagesOfTheirOwnAndStayHeld) {
  NamedPages(5, 1);
  Speak(2, "held");
  Reload();
  Numbers({2});
  form.N27Click();
  // From page 1 of 5 to the end: 5 - 1 = 4.
  EXPECT_EQ(view.numberPresets.back(), 4) << "preset with the pages from here to the end";
  EXPECT_EQ(Names(), "1,2,3,4,5") << "taking changes nothing";
  form.Doc.CurPage = 3;
  form.N28Click();
  EXPECT_EQ(Names(), "1,2,3,4,2,3,5");
  // Page 5 is the put-down copy of page 2, whose own narration is checked next.
  EXPECT_EQ(Voice(5), "") << "held without narration";
  EXPECT_EQ(Voice(2), "held");
  EXPECT_EQ(form.Doc.CurPage, 3);
  form.Doc.CurPage = 0;
  form.N28Click();
  EXPECT_EQ(Names(), "1,2,3,2,3,4,2,3,5") << "the same pages again";

  // Taking 0 pages also drops the two held before, so the next put adds nothing.
  Numbers({0});
  form.N27Click();
  form.N28Click();
  EXPECT_EQ(form.Doc.PageCount, 9) << "nothing held after taking 0 pages";
}

TEST_F(PageSequenceCommandsTest, CopyOverNeighboursKeepsTheirNarration) {
  NamedPages(5, 3);
  // The number counts back from the current page: from page 3, 4 would be page -1, 2 is page 1,
  // and 0 is the page itself, which changes nothing.
  Numbers({4});
  form.NP1Click();
  EXPECT_EQ(ui.messages.back().text, "超出范围"_gbk);
  Numbers({0});
  form.NP1Click();
  EXPECT_EQ(Names(), "1,2,3,4,5");
  Numbers({2});
  form.NP1Click();
  EXPECT_EQ(Names(), "1,2,3,2,5");

  NamedPages(3, 0);
  form.N11Click();
  EXPECT_EQ(Names(), "1,2,3") << "the first page has none before it";
  NamedPages(3, 2);
  Speak(2, "two");
  form.N11Click();
  EXPECT_EQ(Names(), "1,2,2");
  EXPECT_EQ(Voice(2), "two") << "the page keeps its narration";

  NamedPages(5, 2);
  Speak(1, "one");
  Numbers({1});
  // Copies the current page over the given number of pages above it; here page 2 over page 1.
  form.A4Click();
  EXPECT_EQ(Names(), "1,3,3,4,5");
  EXPECT_EQ(Voice(1), "one") << "the target keeps its narration";
  Numbers({0});
  form.A4Click();
  EXPECT_EQ(Names(), "3,3,3,4,5") << "0: every page above";

  NamedPages(5, 0);
  Numbers({0});
  form.U2Click();
  EXPECT_EQ(Names(), "1,1,1,1,1") << "page 0 copied down";
  EXPECT_EQ(form.Doc.CurPage, 0);
}

TEST_F(PageSequenceCommandsTest, NarrationMovesToAnotherPage) {
  NamedPages(4, 0);
  // L3Click puts down the narration that N29Click took, so before any taking it can only report
  // that there is none.
  form.L3Click();
  EXPECT_EQ(ui.messages.back().text, "没有提取声音"_gbk);
  form.N29Click();
  EXPECT_EQ(ui.messages.back().text, "没有发现该页有声音"_gbk);
  Speak(1, "moving");
  Speak(3, "there");
  Reload();
  form.Doc.CurPage = 1;
  form.N29Click();
  EXPECT_EQ(form.HeldSoundPage, 1);
  form.L3Click();
  EXPECT_EQ(Voice(1), "moving") << "put on its own page: nothing changes";
  form.Doc.CurPage = 3;
  // Page 3 has narration of its own, so the user is asked first; No keeps it.
  ui.answers = {platform::kIdNo};
  form.L3Click();
  EXPECT_EQ(ui.messages.back().text, "该页存在声音，替换吗？"_gbk);
  EXPECT_EQ(Voice(3), "there");
  form.Doc.CurPage = 2;
  form.L3Click();
  EXPECT_EQ(Voice(2), "moving");
  // The narration is moved, not copied: its old page loses it.
  EXPECT_EQ(Voice(1), "");
  EXPECT_EQ(form.HeldSoundPage, 1) << "the held page stays";
}

TEST_F(PageSequenceCommandsTest, VoicePointsAreFoundOnRawPages) {
  NamedPages(6, 0);
  Speak(1, "a");
  Speak(4, "b");
  Reload();
  EXPECT_EQ(form.PagesToNextVoicePoint(), 1);
  form.Doc.CurPage = 1;
  EXPECT_EQ(form.PagesToNextVoicePoint(), 3);
  form.Doc.CurPage = 4;
  EXPECT_EQ(form.PagesToNextVoicePoint(), 2) << "none follows: the pages after plus 1";
  form.Doc.CurPage = 5;
  // The last page gives 0, not the 0 + 1 that the rule for "none follows" would make.
  EXPECT_EQ(form.PagesToNextVoicePoint(), 0);

  form.Doc.CurPage = 0;
  form.N116Click();
  EXPECT_EQ(form.Doc.CurPage, 1);
  form.N116Click();
  EXPECT_EQ(form.Doc.CurPage, 4);
  form.N116Click();
  EXPECT_EQ(form.Doc.CurPage, 4) << "none after";
  form.Doc.CurPage = 3;
  form.J3Click();
  EXPECT_EQ(form.Doc.CurPage, 1);
  form.J3Click();
  EXPECT_EQ(form.Doc.CurPage, 1) << "none before";
}

TEST_F(PageSequenceCommandsTest, DeletionByChoiceOfSecondsOrPages) {
  NamedPages(7, 3);
  form.Doc.FrameRate = 3;
  TPageDeletionChoice choice;
  choice.choice = 0;
  choice.bySeconds = true;
  choice.ticks = {false, true, false};
  view.pageDeletion = choice;
  form.N149Click();
  EXPECT_EQ(view.pageDeletionAsked.back(), std::make_pair(3, 7));
  // At three pages a second, the second tick covers pages 3 to 5, named "4" to "6".
  EXPECT_EQ(Names(), "1,2,3,7") << "second 2 is pages 4 … 6";
  EXPECT_EQ(form.Doc.CurPage, 0);

  choice.bySeconds = false;
  choice.ticks = {true, false, false, true};
  view.pageDeletion = choice;
  form.N149Click();
  // Each tick now stands for one page of "1,2,3,7", so the first and the last go.
  EXPECT_EQ(Names(), "2,3");

  choice.choice = -1;
  choice.ticks = {false, false};
  view.pageDeletion = choice;
  form.N149Click();
  EXPECT_EQ(Names(), "2,3") << "nothing ticked";

  // Every page a frame rate of 0 counts as one page a second.
  form.Doc.FrameRate = 0;
  choice.choice = 0;
  choice.bySeconds = true;
  choice.ticks = {false, true};
  view.pageDeletion = choice;
  form.N149Click();
  // With one page a second, the second tick is page 1, named "3".
  EXPECT_EQ(Names(), "2");
}

TEST_F(PageSequenceCommandsTest, LastPageCopiesKeepTheCurrentPage) {
  NamedPages(3, 1);
  Speak(2, "end");
  Reload();
  // Copies the last page although page 1 is current, and keeps the narration that N10Click leaves
  // out.
  form.AppendCopiesOfLastPage(2);
  EXPECT_EQ(Names(), "1,2,3,3,3");
  EXPECT_EQ(Voice(4), "end") << "with narration";
  EXPECT_EQ(form.Doc.CurPage, 1);
}

}  // namespace
}  // namespace hlxk
