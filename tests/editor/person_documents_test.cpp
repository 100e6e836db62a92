// Documents of one person's parts: the expression file written from the
// pages (nothing without an expression), the expression document kept
// beside a saved expression-editing document, the new expression document
// of the selected person, the head-part templates and the built-in suits.
#include <gtest/gtest.h>

#include "document/document_file_fixtures.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/material_text_lookups.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;

// The tests put the standard person on a page, run a document command of the form and then read
// either the written file or the pages that the command left. PlacePerson selects the body it
// adds, because expressions are applied to the selection. File names and yes/no answers are queued
// in the fake before a command asks for them, and its recorded messages show which refusals or
// questions came up. Each test has its own program folder, whose paths go into the settings before
// the form is created.
class PersonDocumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.ExeDir = folder.Root();
    settings.TempDir = folder.Path("temp");
    form.FormCreate(settings);
  }
  // The standard person on the page, selected, with the expression.
  void PlacePerson(int page, std::string_view expression) {
    TL& layer = *form.Doc.Page(page)->Layer(0);
    layer.AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, false, false);
    // The body just added is the last group of the layer, and the expression below goes to
    // whatever is selected.
    layer.Group(layer.GroupCount - 1)->G_select = 1;
    // A failed ASSERT_TRUE leaves only this helper, so the calling test runs on although it is
    // already marked as failed.
    if (!expression.empty()) { ASSERT_TRUE(form.Doc.Page(page)->ApplyExpressionToSelected(expression)); }
  }
  // Declared first and so destroyed last: the folder outlives the form that works in it.
  TempProgramFolder folder;
  TMainSettings settings;
  TForm1 form;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(PersonDocumentsTest, ExpressionFileHasAFaceLinePerPage) {
  form.AddPageAndShow();
  form.AddPageAndShow();
  // Page 1 is left without a person on purpose, between two pages that have one.
  PlacePerson(0, "Mouth:2;");
  PlacePerson(2, "Eye:1;");
  form.Doc.DocModified = true;
  const AnsiString file = folder.Path("笑.hap"_gbk);
  ASSERT_TRUE(form.WriteExpressionFile(file));
  EXPECT_FALSE(form.Doc.DocModified);
  TStringList lines;
  lines.SetText(ReadAll(file));
  // One name line and a face line for each of the three pages.
  ASSERT_EQ(lines.Count(), 4);
  EXPECT_EQ(lines[0], "name=笑"_gbk);
  EXPECT_NE(lines[1].find("Mouth:2"), AnsiString::npos) << lines[1];
  EXPECT_EQ(lines[2], "face=") << "a page without a person keeps its line";
  EXPECT_NE(lines[3].find("Eye:1"), AnsiString::npos) << lines[3];
}

TEST_F(PersonDocumentsTest, NoExpressionNoFile) {
  // A person without an expression, so the refusal comes from the missing expression and not from
  // a missing person.
  PlacePerson(0, {});
  form.Doc.DocModified = true;
  const AnsiString file = folder.Path("空.hap"_gbk);
  EXPECT_FALSE(form.WriteExpressionFile(file));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未发现人物表情"_gbk);
  EXPECT_FALSE(platform::FileExists(file));
  EXPECT_TRUE(form.Doc.DocModified) << "nothing was saved";
}

TEST_F(PersonDocumentsTest, SavedExpressionDocumentKeepsItsFileBeside) {
  PlacePerson(0, "Mouth:1;");
  // Mode 3 is the one NewExpressionFile sets; in it, saving the .hl document also writes the .hap
  // of the same name.
  form.Doc.EditMode = 3;
  ASSERT_TRUE(form.Doc.SaveDocument(folder.Path("脸.hl"_gbk), false));
  const AnsiString hap = ReadAll(folder.Path("脸.hap"_gbk));
  // rfind with position 0 can match only at the very start, so this tests how the file begins
  // without fixing the rest of the face line.
  EXPECT_EQ(hap.rfind("name=脸\r\nface="_gbk, 0), 0u) << hap;
}

TEST_F(PersonDocumentsTest, NewExpressionDocumentSpeaksWithTheSelectedPerson) {
  PlacePerson(0, {});
  form.Doc.DocModified = false;
  form.NewExpressionFile();
  ASSERT_EQ(form.Doc.PageCount, 4);
  EXPECT_EQ(form.Doc.EditMode, 3);
  EXPECT_EQ(form.Doc.CurPage, 0);
  EXPECT_EQ(Trim(form.Doc.Page(0)->FirstExpressionText()), "");
  // Page 0 is the face without an expression; pages 1 to 3 carry Mouth:1 to Mouth:3.
  for (int p = 1; p < 4; ++p)
    EXPECT_NE(form.Doc.Page(p)->FirstExpressionText().find("Mouth:" + IntToText(p)), AnsiString::npos) << p;
}

TEST_F(PersonDocumentsTest, NewExpressionDocumentNeedsAPerson) {
  // Two pages without a person: a new expression document would have four, so an unchanged count
  // of 2 shows that nothing was replaced.
  form.AddPageAndShow();
  form.Doc.DocModified = false;
  form.NewExpressionFile();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未发现人物"_gbk);
  EXPECT_EQ(form.Doc.PageCount, 2) << "the document stays";
  EXPECT_EQ(form.Doc.EditMode, 0);
}

TEST_F(PersonDocumentsTest, MenuItemSelectsThePagesPersonFirst) {
  PlacePerson(0, {});
  // Takes back the selection made by PlacePerson, so the menu item has to find the person by
  // itself.
  form.Doc.Page(0)->DeselectAll();
  form.Doc.DocModified = false;
  form.N198Click();
  EXPECT_EQ(form.Doc.PageCount, 4);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PersonDocumentsTest, HeadPartTemplatesAreStyledByTheirPart) {
  // In each pair the style is 200 plus the tag: 7 gives "207" and 17 gives "217".
  for (const auto& [tag, style] : {std::pair{7, "207"}, std::pair{17, "217"}, std::pair{8, "208"}, std::pair{10, "210"}}) {
    form.Doc.DocModified = false;
    form.NewHeadPartDocument(tag);
    EXPECT_EQ(form.Doc.Page(0)->suitStyle, style);
    EXPECT_EQ(form.Doc.EditMode, 4);
    EXPECT_TRUE(form.PnSuitView.visible);
    EXPECT_EQ(form.Doc.NextSavePreset.filterIndex, 2);
  }
}

// The built-in suits give one page per part, styled by the bone it
// dresses; a name the standard materials lack changes nothing.
TEST_F(PersonDocumentsTest, BuiltInSuitsGiveAPagePerPart) {
  struct Case {
    const char* name;
    std::vector<AnsiString> styles;
  };
  for (const Case& c : {Case{"suit_boy", {"0", "6", "7", "30", "16", "17", "18"}},
                        Case{"suit_girl", {"0", "6", "10", "18"}}}) {
    SCOPED_TRACE(c.name);
    form.Doc.DocModified = false;
    form.NewSuitDocument(c.name);
    EXPECT_TRUE(ui.messages.empty());
    // Has to stop the test on a mismatch, because the loop below uses the page number as an index
    // into styles.
    ASSERT_EQ(form.Doc.PageCount, static_cast<int>(c.styles.size()));
    for (int i = 0; i < form.Doc.PageCount; ++i) {
      TP& page = *form.Doc.Page(i);
      // Parsed first, so that the style and the group count are read from the page's parsed
      // content.
      page.ParseRawText();
      EXPECT_EQ(page.suitStyle, c.styles[static_cast<size_t>(i)]) << i;
      EXPECT_GT(page.Layer(0)->GroupCount, 0) << i;
    }
  }
  // The girl's suit left 4 pages and this makes 5, a count that neither suit gives, so a replaced
  // document would show.
  form.AddPageAndShow();
  const int pages = form.Doc.PageCount;
  form.NewSuitDocument("suit_none");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "系统素材中没有suit_none"_gbk);
  EXPECT_EQ(form.Doc.PageCount, pages);
}

TEST_F(PersonDocumentsTest, HairTemplatesPutTheirHairOnThePage) {
  for (int tag : {7, 17}) {
    form.NewHeadPartDocument(tag);
    TP& page = *form.Doc.Page(0);
    page.ParseRawText();
    ASSERT_GT(page.Layer(0)->GroupCount, 0) << tag;
    EXPECT_EQ(page.Layer(0)->Group(0)->GName, "Hair") << tag;
  }
  // The loop would also pass if both tags gave the same hair, so the two template texts are
  // compared directly.
  EXPECT_NE(StandardMaterialText("头发模板"_gbk), StandardMaterialText("小孩头发模板"_gbk));
}

}  // namespace
}  // namespace hlxk
namespace hlxk {
namespace {
TEST_F(PersonDocumentsTest, SkirtButtonCyclesTheSuitStyle) {
  struct Case {
    const char* from;
    std::vector<const char*> presses;
  };
  // Each case follows one cycle: "10" and "30" alternate, as do "0" and "100", and "14" and "18".
  // An empty style enters the first cycle at "10" and never comes back to empty, while "6" belongs
  // to no cycle and stays.
  for (const Case& c : {Case{"", {"10", "30", "10"}}, Case{"0", {"100", "0"}}, Case{"14", {"18", "14"}},
                        Case{"6", {"6"}}}) {
    TP& page = *form.Doc.Page(0);
    page.suitStyle = c.from;
    for (const char* after : c.presses) {
      form.I_suit_AsClick();
      EXPECT_EQ(page.suitStyle, after) << "from \"" << c.from << "\"";
    }
  }
  // All cases work on the same page, so this sees what the presses left there together, not the
  // result of a single case.
  EXPECT_GE(form.Doc.Page(0)->FirstPositionBlockLayer(), 0) << "a skirt page has its positioning block";
}
}  // namespace
}  // namespace hlxk
namespace hlxk {
namespace {
TEST_F(PersonDocumentsTest, SuitTakenOffIsALinePerClothedJoint) {
  PlacePerson(0, {});
  const AnsiString file = folder.Path("套装.sc"_gbk);
  ui.fileNames.push_back(file);
  // Answers the question whether to open the file just written; both the name and this answer must
  // be queued before P9Click.
  ui.answers.push_back(platform::kIdNo);  // not opened
  ASSERT_EQ(form.P9Click(), file);
  const AnsiString suit = ReadAll(file);
  TStringList styles;
  testing_support::ValuesOfKey(suit, "suitStyle", styles);
  // Each joint's clothes are marked with it, in the suit file's order.
  for (int i = 1; i < styles.Count(); ++i) EXPECT_LT(TextToInt(styles[i - 1]), TextToInt(styles[i]));
  // The loop above passes on an empty list, so this makes sure that there was something to
  // compare.
  ASSERT_GT(styles.Count(), 0) << "the standard person wears clothes";
  // One entry per joint: a group or an empty line.
  TStringList lines(suit);
  int empty = 0;
  for (int i = 0; i < lines.Count(); ++i) empty += lines[i].empty();
  // Eight joints in all: with five of them clothed, for example, there would be five styles and
  // three empty lines.
  EXPECT_EQ(styles.Count() + empty, 8);
  EXPECT_EQ(form.Doc.DocFileName.find("套装"_gbk), AnsiString::npos) << "not opened on No";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "打开套装文件吗"_gbk);
}

TEST_F(PersonDocumentsTest, SuitOfAPersonWithoutClothesIsEmptyLines) {
  form.AddPageAndShow();
  const AnsiString file = folder.Path("空套装.sc"_gbk);
  ui.fileNames.push_back(file);
  ui.answers.push_back(platform::kIdNo);
  ASSERT_EQ(form.P9Click(), file);
  // Eight line ends, one for each joint, so the places in the file stay the same however little
  // the person wears.
  EXPECT_EQ(ReadAll(file), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  // With no name queued the fake's file question counts as cancelled, and P9Click returns an empty
  // name.
  ui.fileNames.clear();
  EXPECT_EQ(form.P9Click(), "") << "a cancelled file question writes nothing";
}
}  // namespace
}  // namespace hlxk
