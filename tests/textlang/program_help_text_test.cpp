// The language help text: its sections, the topic tree with its paths,
// the help bodies and their format marks, and the built-in help texts,
// which are the packed form of the readable sources beside them.
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/packed_file.h"
#include "platform/file_io.h"
#include "platform/gbk.h"
#include "support/golden_picture.h"
#include "textlang/program_help_text.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The text is written in UTF-8 and handed over as GBK, so tests that compare Chinese results turn
// them back to UTF-8 first. Tests share this text and index its topics by position: an added or
// removed topic line shifts the node numbers they expect.
THelpText Sample() {
  return THelpText(platform::Utf8ToGbk(
      "MENU_ITEM\r\n"
      "认识C语言\r\n"
      " 函数\r\n"
      "\t 深处\r\n"
      "    孤儿\r\n"
      "程序示例\r\n"
      " 画方块\r\n"
      "\r\n"
      " 画圆\r\n"
      "menu_item_end\r\n"
      "  #fun_list  \r\n"
      "int\r\n"
      "\r\n"
      " xk_move(10,0); \r\n"
      "#Fun_List_End\r\n"
      "#Fun_doc_List\r\n"
      "运动=--\r\n"
      "移动=xk_move\r\n"
      "#Fun_doc_List_end\r\n"
      "#Obj_Fun_List=str\r\n"
      "upper()\r\n"
      "#Obj_Fun_List_end\r\n"
      "#Obj_Fun_List = list\r\n"
      "append(1)\r\n"
      "#Obj_Fun_List_end\r\n"
      "_#_Item=XK_MOVE\r\n"
      "第一行\r\n"
      "  第二行\r\n"
      "_#_Item_End\r\n"
      "_#_Item=认识C语言-函数\r\n"
      "路径的内容\r\n"
      "_#_Item_End\r\n"));
}

TEST(HelpText, SectionsItemsAndExamples) {
  const THelpText help = Sample();
  // Entries are trimmed and empty lines dropped: " xk_move(10,0); " comes back without its outer
  // blanks. The section is found although its opening mark is indented and its closing mark uses
  // other capitals.
  EXPECT_EQ(help.CompletionEntries().Text(), "int\r\nxk_move(10,0);\r\n");
  EXPECT_EQ(platform::GbkToUtf8(help.FunctionNames().Text()), "运动=--\r\n移动=xk_move\r\n");
  // Case is ignored in the type name, and so are blanks around the equals sign of the section
  // mark. Sections of the same kind stay apart by that name.
  EXPECT_EQ(help.MemberEntries("STR").Text(), "upper()\r\n");
  EXPECT_EQ(help.MemberEntries("list").Text(), "append(1)\r\n");
  EXPECT_TRUE(help.MemberEntries("dict").Empty());
  // Item names ignore case as well, but a body is not trimmed line by line: the second line keeps
  // its two leading blanks, and no line end follows the last line.
  EXPECT_EQ(platform::GbkToUtf8(help.Item("xk_move")), "第一行\r\n  第二行");
  EXPECT_EQ(help.Item("nothing"), "");
  EXPECT_EQ(platform::GbkToUtf8(help.ExampleNames().Text()), "画方块\r\n画圆\r\n");
  EXPECT_TRUE(THelpText("no sections\r\n").CompletionEntries().Empty());
}

TEST(HelpText, TreeLevelsParentsAndPaths) {
  const std::vector<THelpNode> nodes = BuildHelpTree(Sample().TreeLines());
  // The empty line between the two examples makes no node. The count is asserted because the
  // checks below index the vector directly.
  ASSERT_EQ(nodes.size(), 7u);
  const auto text = [&](int i) { return platform::GbkToUtf8(nodes[i].text); };
  EXPECT_EQ(text(0), "认识C语言");
  EXPECT_EQ(nodes[1].parent, 0);
  // A tab and a space: under the last node of level 1.
  EXPECT_EQ(nodes[2].parent, 1);
  EXPECT_EQ(nodes[2].level, 2);
  // Four blanks: there is no node of level 3, so it stands at the top.
  EXPECT_EQ(nodes[3].parent, -1);
  EXPECT_EQ(nodes[3].level, 0);
  EXPECT_EQ(nodes[5].parent, 4);
  EXPECT_EQ(nodes[6].parent, 4);
  // A path joins the texts from the top node down with "-", the same form as the item name
  // "认识C语言-函数" in the sample.
  EXPECT_EQ(platform::GbkToUtf8(HelpNodePath(nodes, 2)), "认识C语言-函数-深处");
  EXPECT_EQ(platform::GbkToUtf8(HelpNodePath(nodes, 6)), "程序示例-画圆");
  EXPECT_EQ(FindHelpNode(nodes, "程序示例"_gbk), 4);
  EXPECT_EQ(FindHelpNode(nodes, "none"), -1);
  // A tab counts as one character of indent, like a blank: one tab and two blanks give 3.
  EXPECT_EQ(HelpIndentOf("\t  x"), 3);
  EXPECT_EQ(HelpIndentOf("x"), 0);
}

TEST(HelpText, FormatMarks) {
  const std::vector<THelpRun> runs = ParseHelpBody("a#[cr=blue]b#[]c#[sz=20]d#[fs=B]e#[fs=x]f#[");
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0], (THelpRun{"a", 12, 0, false, false, false}));
  // Colours hold blue in the high byte and red in the low one, so blue is 0xFF0000.
  EXPECT_EQ(runs[1], (THelpRun{"b", 12, 0xFF0000, false, false, false}));
  // The empty mark: black, size 12, regular.
  EXPECT_EQ(runs[2], (THelpRun{"c", 12, 0, false, false, false}));
  EXPECT_EQ(runs[3], (THelpRun{"d", 20, 0, false, false, false}));
  // A mark changes only its own attribute: size 20 from the earlier mark still holds when bold is
  // set.
  EXPECT_EQ(runs[4], (THelpRun{"e", 20, 0, true, false, false}));
  // An unknown style letter gives the regular style and leaves the size alone. The unclosed mark
  // at the end adds no seventh run.
  EXPECT_EQ(runs[5], (THelpRun{"f", 20, 0, false, false, false}));
  const std::vector<THelpRun> more = ParseHelpBody("#[cr=0,255,0]g#[fs=I]h#[fs=u]i#[what]j");
  ASSERT_EQ(more.size(), 4u);
  EXPECT_EQ(more[0].colour, 0x00FF00);
  EXPECT_TRUE(more[1].italic);
  EXPECT_TRUE(more[2].underline);
  // A style mark replaces the style before it instead of adding to it.
  EXPECT_FALSE(more[2].italic);
  // An unknown mark acts like the empty one: the green and the underline set before it are both
  // gone.
  EXPECT_EQ(more[3], (THelpRun{"j", 12, 0, false, false, false}));
  EXPECT_TRUE(ParseHelpBody("").empty());
}

TEST(HelpText, WordAroundTheCaret) {
  EXPECT_EQ(WordAround("  xk_move(1,2);", 5), "xk_move");
  // Counted from 0, character 9 is the bracket right behind the word, and the word is still found
  // from there.
  EXPECT_EQ(WordAround("  xk_move(1,2);", 9), "xk_move");
  EXPECT_EQ(WordAround("a b", 1), "a");
  // A position past the end of the text is allowed and gives an empty word.
  EXPECT_EQ(WordAround("", 3), "");
}

// The built-in help texts are the packed form of the readable sources;
// HLXK_UPDATE_FIXTURES=1 packs them again after a change of a source.
TEST(HelpText, BuiltInTextsMatchTheirSources) {
  for (const char* name : {"program_help", "python_help"}) {
    SCOPED_TRACE(name);
    const QString dir = QStringLiteral(HLXK_SOURCE_DIR "/textlang/resources/");
    QFile source(dir + name + ".txt");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(source.readAll());
    // Line ends are first reduced to LF and then widened, so a source checked out with either kind
    // gives the same text. Without the first step a CRLF would become CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\n', QStringLiteral("\r\n"));
    const AnsiString gbk = platform::QStringToGbk(text);
    if (testing_pictures::UpdatingFixtures()) {
      const std::string packed = PackBytes(gbk, ".txt");
      ASSERT_TRUE(platform::WriteWholeFsFile(dir + name + ".wzp", packed));
      // When updating, the comparisons for this name are skipped; the checks after the loop still
      // run.
      continue;
    }
    EXPECT_EQ(LoadResourceText(name), gbk);
    const THelpText help = THelpText::FromResource(name);
    EXPECT_FALSE(help.CompletionEntries().Empty());
    EXPECT_FALSE(help.TreeLines().Empty());
  }
  const THelpText c = THelpText::FromResource("program_help");
  EXPECT_FALSE(c.Item("认识C语言"_gbk).empty());
  // Every example listed in the topic tree needs an item of the same name whose body contains
  // main().
  for (const AnsiString& example : c.ExampleNames())
    EXPECT_NE(c.Item(example).find("main()"), AnsiString::npos) << platform::GbkToUtf8(example);
  EXPECT_FALSE(THelpText::FromResource("python_help").MemberEntries("turtle").Empty());
}

}  // namespace
}  // namespace hlxk
