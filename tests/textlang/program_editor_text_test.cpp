// The text-language editors' text rules without a window: keyword
// colouring by position, completion lists and insertions, member
// completion by inferred type, templates, indentation, comment alignment,
// the message lines that name the editor's own program lines, the size
// buttons and the settings files.
#include <gtest/gtest.h>

#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "support/scoped_home.h"
#include "textlang/c_syntax_colouring.h"
#include "textlang/program_editor_edits.h"
#include "textlang/program_editor_settings.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// One letter per byte: p plain, k keyword, c comment, s string, b brace,
// r parenthesis, o operator.
std::string Styles(std::string_view text, const TStringList& completion = {}) {
  const std::vector<TCodeStyle> styles = ColourCSource(text, CKeywords(completion));
  std::string out;
  for (TCodeStyle s : styles) out += "pkcsbro"[static_cast<int>(s)];
  return out;
}

TEST(CColouring, FormatsByPosition) {
  const struct {
    const char* text;
    const char* styles;
  } cases[] = {
      // A keyword followed by a blank or a parenthesis is bold; the last
      // byte of the text keeps the plain style.
      {"if (x) {}\r\n", "kkprprpbbpp"},
      // A keyword last on its line forms one run with its CR: not bold.
      {"else\r\nx", "ppppppp"},
      {"else x", "kkkkpp"},
      // Strings are blue with their quotes; a "//" inside one turns the
      // rest of the line grey (its separators keep their own colours).
      {"\"a\" b;\r\n", "ssspppp" "p"},
      {"\"a//b\" x\r\ny;", "ssccccpcpppp"},
      // An escaped quote does not end the string.
      {"\"a\\\"b\" x;", "ssssssppp"},
      // A block comment; the bytes right after its end are examined as
      // code.
      {"/*a*/int;", "ccccckkkp"},
      {"/*a*/int ;", "ccccckkkpp"},
      // A quote inside a comment flips the string state after it.
      {"// \"\r\nx y\";", "ccpcspspssp"},
      // Separators have their own colours, also inside comments.
      {"a=b&c;", "popopp"},
      {"//(x)\r\n;", "ccrcrppp"},
      // Completion entries add their names before "(" as keywords.
      {"xk_move (1);", "kkkkkkkprprp"},
  };
  TStringList completion;
  completion.Add("xk_move(10,0);");
  for (const auto& c : cases) EXPECT_EQ(Styles(c.text, completion), c.styles) << c.text;
}

TEST(CColouring, LooksAndSeparators) {
  EXPECT_EQ(LookOf(TCodeStyle::Brace).colour, 0x0000FF);
  EXPECT_TRUE(LookOf(TCodeStyle::Brace).bold);
  EXPECT_EQ(LookOf(TCodeStyle::Paren).colour, platform::RGB(200, 81, 57));
  EXPECT_EQ(LookOf(TCodeStyle::Operator).colour, 0xFF00FF);
  EXPECT_EQ(LookOf(TCodeStyle::String).colour, 0xFF0000);
  EXPECT_TRUE(LookOf(TCodeStyle::Comment).italic);
  EXPECT_EQ(LookOf(TCodeStyle::Comment).colour, platform::RGB(88, 88, 88));
  for (int c : std::initializer_list<int>{'_', '#', '.', 'a', 'Z', '0', 0xB0})
    EXPECT_FALSE(IsWordSeparator(static_cast<unsigned char>(c))) << c;
  for (int c : {' ', '"', '$', '-', '/', ':', '@', '[', '^', '`', '{', '~', '\t', '\r'})
    EXPECT_TRUE(IsWordSeparator(static_cast<unsigned char>(c))) << c;
  EXPECT_EQ(ColourCSource("   \r\n", {}), std::vector<TCodeStyle>(5, TCodeStyle::Plain));
}

TEST(Completion, PrefixListsAndInsertions) {
  TStringList entries;
  for (const char* e : {"xk_move(10,0);", "xk_move_to(400,300);", "XK_load(\"a\");", "int"})
    entries.Add(e);
  EXPECT_EQ(IdentifierBefore("  x = xk_mo", 11), "xk_mo");
  EXPECT_EQ(IdentifierBefore("a.upper", 7), "a.upper");
  EXPECT_EQ(FilterCompletion(entries, "xk_mo").Count(), 2);
  EXPECT_EQ(FilterCompletion(entries, "xk_l").Text(), "XK_load(\"a\");\r\n");
  EXPECT_TRUE(FilterCompletion(entries, "q").Empty());

  // The entry less the typed prefix, trimmed.
  TCompletionInsert in = CompletionInsertion("xk_move(10,0);", 5, "\r\nnext");
  EXPECT_EQ(in.text, "ve(10,0);");
  EXPECT_EQ(in.replaceAfterCaret, 0);
  // A "(" after the caret on its line: only the rest of the name is
  // replaced and the existing arguments stay.
  in = CompletionInsertion("xk_move_to(400,300);", 5, "mo(1,2);\r\n");
  EXPECT_EQ(in.text, "ve_to");
  EXPECT_EQ(in.replaceAfterCaret, 2);
  // A "(" on a later line does not count.
  in = CompletionInsertion("xk_move(10,0);", 5, " \r\n f(1)");
  EXPECT_EQ(in.replaceAfterCaret, 0);
}


// When the list opens, and when Enter or Tab takes its entry instead of
// their own line break or tab.
TEST(Completion, TheListNeverTakesTypingUnasked) {
  const struct {
    const char* typed;
    bool requested, shown, memberList, opens;
  } opening[] = {
      {"i", false, false, false, false},  // one letter: "a = a + i" stays as typed
      {"if", false, false, false, true},  // two letters
      {"\xB1\xE4", false, false, false, false},  // one Chinese character, two bytes
      {"\xB1\xE4\xC1\xBF", false, false, false, true},
      {"i", true, false, false, true},    // Ctrl+Space
      {"", true, false, false, true},
      {"x", false, true, false, true},    // the list shows: it follows the typing
      {"", false, true, false, false},    // everything deleted
      {"", false, false, true, true},     // "s." of an object with a member list
      {"", false, false, false, false},   // "3." or an unknown object
  };
  for (const auto& c : opening)
    EXPECT_EQ(CompletionOpens(c.typed, c.requested, c.shown, c.memberList), c.opens)
        << c.typed << " requested " << c.requested << " shown " << c.shown << " member " << c.memberList;

  using K = TCompletionKey;
  const struct {
    K key;
    const char* typed;
    const char* entry;
    bool movedTo, requested, accepts;
  } keys[] = {
      // A typed name followed by Enter is never completed.
      {K::Enter, "i", "if(2>1)", false, false, false},
      {K::Enter, "if", "if(2>1)", false, false, false},
      {K::Enter, "xk_mo", "xk_move(10,0);", false, false, false},
      // Tab takes the entry that begins with what was typed.
      {K::Tab, "xk_mo", "xk_move(10,0);", false, false, true},
      {K::Tab, "XK_MO", "xk_move(10,0);", false, false, true},
      {K::Tab, "", "upper()", false, false, false},  // nothing typed after "s."
      // An entry the user moved to is taken by either key, whatever it is.
      {K::Enter, "xk_mo", "xk_move_to(400,300);", true, false, true},
      {K::Tab, "", "upper()", true, false, true},
      {K::Enter, "foo", "if(2>1)", true, false, true},
      // After Ctrl+Space Enter takes an entry that matches the typing, but
      // not one of the whole list shown because nothing matched.
      {K::Enter, "xk_mo", "xk_move(10,0);", false, true, true},
      {K::Enter, "", "if(2>1)", false, true, true},
      {K::Enter, "foo", "if(2>1)", false, true, false},
      {K::Tab, "foo", "if(2>1)", false, true, false},
      // No current entry.
      {K::Tab, "xk", "", true, true, false},
  };
  for (const auto& c : keys) {
    TCompletionChoice choice;
    choice.typed = c.typed;
    choice.entry = c.entry;
    choice.movedTo = c.movedTo;
    choice.requested = c.requested;
    EXPECT_EQ(CompletionAccepts(c.key, choice), c.accepts)
        << (c.key == K::Enter ? "Enter " : "Tab ") << c.typed << " / " << c.entry;
  }
  EXPECT_TRUE(HoldsHtmlPage("\r\n  <html>"));
  EXPECT_FALSE(HoldsHtmlPage("int main()\r\n{\r\n}"));
  EXPECT_FALSE(HoldsHtmlPage("  \r\n"));
}
TEST(Completion, MemberTypesOfThePythonLikeEditor) {
  TStringList source;
  for (const char* l : {"s = \"abc\"", "n = 5", "import turtle as t", "import random",
                        "f = open(\"a.txt\",\"r\")", "xs = [1,2]", "s = [3]"})
    source.Add(l);
  const struct {
    const char* object;
    const char* type;
  } cases[] = {
      {"s", "str"},         // the first assigning line wins
      {"t", "turtle"},      {"random", "random"}, {"f", "file"},
      {"xs", "list"},       {"n", ""},            {"nobody", ""},
      {"\"lit\"", "str"},   {"12", ""},           {"(1,2)", "tuple"},
  };
  for (const auto& c : cases) EXPECT_EQ(ObjectTypeOf(c.object, source), c.type) << c.object;
  EXPECT_EQ(ObjectPartOf("s.up"), "s");
  EXPECT_EQ(MemberPartOf("s.up"), "up");
  EXPECT_EQ(ObjectPartOf("\"a.b\".sp"), "\"a.b\"");
  EXPECT_EQ(MemberPartOf("plain"), "plain");
  EXPECT_EQ(ObjectPartOf("plain"), "");
}

TEST(Templates, StatementsEventsAndInsertions) {
  EXPECT_EQ(StatementTemplate(TProgramLanguage::CLike, "do"), "\r\n do\r\n {\r\n }while(2>1);\r\n");
  EXPECT_EQ(StatementTemplate(TProgramLanguage::CLike, "for"),
            "\r\n for(int i=0;i<10;i++)\r\n {\r\n }\r\n");
  EXPECT_EQ(StatementTemplate(TProgramLanguage::PyLike, "while"), "\r\nwhile 2>1:\r\n  \r\n");
  EXPECT_EQ(StatementTemplate(TProgramLanguage::PyLike, "switch"), "");

  TEventTemplate c = EventTemplate(TProgramLanguage::CLike, "onkey");
  EXPECT_EQ(c.registration, "\r\n  onkey(\"key\");\r\n");
  EXPECT_EQ(c.handler,
            "\r\nvoid key(int shift,int ctrl,int key)\r\n{\r\n  printf(\"shift=%d,key=%d\",shift,key);"
            "\r\n  paint();\r\n}\r\n");
  TEventTemplate p = EventTemplate(TProgramLanguage::PyLike, "onmousedown");
  EXPECT_EQ(p.registration, "onmousedown(\"mousedown\")");
  EXPECT_EQ(p.handler,
            "def mousedown(button,shift,ctrl,x,y):\r\n  print(\"%d,%d\",x,y)\r\n  paint()\r\n\r\n");

  EXPECT_EQ(MainTemplate().Text(), "int main()\r\n{\r\n  printf(\"123\");\r\n}\r\n");
  EXPECT_EQ(HtmlTemplate()[3], "<title>无标题文档</title>"_gbk);
  EXPECT_EQ(MaterialCallLine(TProgramLanguage::CLike, "d:\\a.sc", "猫"_gbk), "  xk_load_file(\"d:\\a.sc\");");
  EXPECT_EQ(MaterialCallLine(TProgramLanguage::PyLike, "", "cat"), "  xk_load(\"cat\")");
  EXPECT_EQ(NameListInsertion("cat", 2), "xk_load_all(\"cat\");\r\n");
  EXPECT_EQ(NameListInsertion("cat", 3), "xk_d(\"cat\");\r\n");
  EXPECT_EQ(NameListInsertion("cat", 0), "\"cat\"");
  EXPECT_EQ(VoiceCallLines("小明[男]普通话=zh+m1"_gbk),
            "xk_voice(\"zh+m1\");\r\n  xk_speak(\"你好，我会说话了\");\r\n"_gbk);
}

TEST(Indentation, BackspaceTakesTheTopmostQualifyingLineOfTheIndentedRun) {
  TStringList lines;
  for (const char* l : {"int main()", "  {", "    if(1)", "      x;", "      "}) lines.Add(l);
  // Caret after six blanks: every line of the run above qualifies; the
  // topmost ("  {") decides.
  EXPECT_EQ(BackspaceIndent(lines, 4, 6), std::optional<AnsiString>("  "));
  // Caret after two blanks: none of them is shorter.
  EXPECT_EQ(BackspaceIndent(lines, 4, 2), std::nullopt);
  // The walk stops at the first line without blanks.
  TStringList flat;
  for (const char* l : {"    a", "b", "  "}) flat.Add(l);
  EXPECT_EQ(BackspaceIndent(flat, 2, 2), std::nullopt);
  EXPECT_EQ(LeadingBlanks(" \t x"), " \t ");
}

TEST(Comments, AlignmentPutsCommentsInColumn25) {
  EXPECT_EQ(AlignComment("x=1;   // one"), "x=1;                    // one");
  EXPECT_EQ(AlignComment("printf(\"//\");"), "printf(\"//\");");
  EXPECT_EQ(FindLineComment("s=\"//\"; //c"), 8u);
  const std::string longCode(30, 'a');
  EXPECT_EQ(AlignComment(longCode + "//c"), longCode + "//c");
  EXPECT_EQ(AlignComment("plain;"), "plain;");
}

TEST(Messages, OnlyTheOwnProgramsLinesAreMarked) {
  TStringList m;
  for (const AnsiString& l : {"[行:3]函数f不存在"_gbk, "[lib.c行:5]错"_gbk, AnsiString("plain"),
                              "[行:12]x"_gbk, "无主函数main()"_gbk})
    m.Add(l);
  EXPECT_EQ(OwnProgramErrorLines(m), (std::vector<int>{3, 12}));
}

TEST(SizeButtons, GrowAndShrinkWithinTheirBounds) {
  EXPECT_EQ(StepFontSize(12, true).size, 14);
  EXPECT_EQ(StepFontSize(12, true).message, "大小:14,重新打开生效。"_gbk);
  EXPECT_EQ(StepFontSize(17, true).size, 19);
  EXPECT_EQ(StepFontSize(19, true).size, 19);
  EXPECT_EQ(StepFontSize(19, true).message, "已达到最大:19"_gbk);
  EXPECT_EQ(StepFontSize(9, false).size, 7);
  EXPECT_EQ(StepFontSize(7, false).message, "已达到最小:7"_gbk);
}

TEST(EditorSettings, ReadWriteAndDefaults) {
  TEditorSettings s = ReadEditorSettings(
      "fontsize=abc\r\nFileName=d:\\a=b.c\r\nKEY_COLOR=true\r\nV=int main()\r\nloose line\r\nV=\r\n",
      true);
  EXPECT_EQ(s.FontSize, kEditorMinFontSize);  // not a number: 0, clamped
  EXPECT_EQ(s.FileName, "d:\\a=b.c");
  EXPECT_TRUE(s.KeyColour);
  EXPECT_EQ(s.Source.Text(), "int main()\r\nloose line\r\n\r\n");
  EXPECT_EQ(ReadEditorSettings("FontSize=300\r\nKey_Color=0\r\n", true).FontSize, 100);
  EXPECT_FALSE(ReadEditorSettings("Key_Color=0\r\n", true).KeyColour);
  // The Python-like file has no Key_Color: such a line is a source line.
  EXPECT_EQ(ReadEditorSettings("Key_Color=0\r\n", false).Source.Text(), "Key_Color=0\r\n");

  s = {};
  s.FontSize = 14;
  s.FileName = "a.c";
  s.Source.Add("x;   ");
  s.Source.Add("y;");
  EXPECT_EQ(EditorSettingsText(s, true), "FontSize=14\r\nFileName=a.c\r\nKey_Color=1\r\nV=x;\r\nV=y;\r\n");
  EXPECT_EQ(EditorSettingsText(s, false), "FontSize=14\r\nFileName=a.c\r\nV=x;\r\nV=y;\r\n");

  testing_support::ScopedHome home;
  const AnsiString path = platform::QStringToGbk(home.Path()) + "/_tmp_pro.c";
  TEditorSettings back;
  EXPECT_FALSE(LoadEditorSettings(path, true, back));
  EXPECT_FALSE(SaveEditorSettings(path, true, TEditorSettings{}));  // no lines: nothing written
  EXPECT_FALSE(platform::FileExists(path));
  ASSERT_TRUE(SaveEditorSettings(path, true, s));
  ASSERT_TRUE(LoadEditorSettings(path, true, back));
  EXPECT_EQ(back.FontSize, 14);
  EXPECT_EQ(back.Source.Text(), "x;\r\ny;\r\n");
}

}  // namespace
}  // namespace hlxk
