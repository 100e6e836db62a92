// Speech and subtitle statements made from text: timed texts, appended
// lines and a pasted text given to the selected statement.
#include <gtest/gtest.h>

#include <vector>

#include "blocklang/statement_line_text.h"
#include "model_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::EditorModelTest;

// Covers the ways between plain text and statements: timed lyrics become subtitles, text is
// appended as speech or subtitles, a pasted text goes into the selected statement, and the words
// of a program are collected, edited and written back. Most tests compare the whole program as
// pairs of keyword and one item, so an extra, lost or reordered statement fails as well as a wrong
// text. Commas typed in a text have to come out full width, because the plain comma separates the
// items of a line.
class SpeechSubtitleLinesTest : public EditorModelTest {
 protected:
  // Keyword and item `n` of every program line.
  std::vector<std::pair<AnsiString, AnsiString>> KeywordsAndItem(int n) const {
    std::vector<std::pair<AnsiString, AnsiString>> out;
    for (const AnsiString& line : model.ProgramLines)
      out.emplace_back(AnsiString(StatementKeyword(line)), TProgramGraphModel::StatementArg(line, n));
    return out;
  }
};

TEST_F(SpeechSubtitleLinesTest, TimedTextBecomesSubtitlesClosingThePreviousWords) {
  // Returns the length in seconds and the words of each subtitle made, after checking that the
  // lines are still in file form.
  const auto subtitles = [this](const char* text) {
    TStringList out;
    model.TimedTextToSubtitles(platform::Utf8ToGbk(text), out);
    std::vector<std::pair<AnsiString, AnsiString>> items;
    for (const AnsiString& line : out) {
      EXPECT_EQ(line.find_first_of("\x03\t"), AnsiString::npos) << "file form, no id or attributes";
      EXPECT_EQ(StatementKeyword(line), "字幕"_gbk);
      items.emplace_back(TProgramGraphModel::StatementArg(line, 0), TProgramGraphModel::StatementArg(line, 1));
    }
    return items;
  };
  using Items = std::vector<std::pair<AnsiString, AnsiString>>;
  // The first clock at 5 seconds gives an empty subtitle of 5. The words at 0:05 last until 0:09,
  // so 4, and the last words, with no clock after them, get 3.
  EXPECT_EQ(subtitles("0:05 早上好\r\n0:09 你好"), (Items{{"5", ""}, {"4", "早上好"_gbk}, {"3", "你好"_gbk}}));
  // The same time twice: the first words last 3 seconds; a clock with a
  // bracket is cut before it; hours count.
  EXPECT_EQ(subtitles("0:05 a\r\n0:05 b"), (Items{{"5", ""}, {"3", "a"}, {"3", "b"}}));
  // 1 hour, 2 minutes and 3 seconds are 3600 + 120 + 3 = 3723 seconds of blank before the words.
  EXPECT_EQ(subtitles("1:02:03(x) 长"), (Items{{"3723", ""}, {"3", "长"_gbk}}));
  // An empty text gives no lines at all, not even a leading blank.
  EXPECT_TRUE(subtitles("").empty());
  // Words from 0 on need no blank before them, so that they keep in step
  // with the sound.
  EXPECT_EQ(subtitles("00:00:00 歌词1\r\n00:00:03 歌词2\r\n00:00:10 歌词3"),
            (Items{{"3", "歌词1"_gbk}, {"7", "歌词2"_gbk}, {"3", "歌词3"_gbk}}));
}

TEST_F(SpeechSubtitleLinesTest, AppendedLinesQuoteTheirTextAndSegmentAtBlankLines) {
  model.AppendSubtitleLines("a\r\n\r\nb, c"_gbk);
  using Items = std::vector<std::pair<AnsiString, AnsiString>>;
  // The blank line becomes a 分段, and the words are stored in quotes with the comma widened.
  EXPECT_EQ(KeywordsAndItem(1), (Items{{"字幕"_gbk, "\"a\""},
                                      {"分段"_gbk, ""},
                                      {"字幕"_gbk, "\"b， c\""_gbk},
                                      {"分段"_gbk, ""}}))
      << "a subtitle text always ends with a segment";
  for (const AnsiString& line : model.ProgramLines) EXPECT_FALSE(StatementLineId(line).empty());
  // Index 0 means that the four lines were recorded as a single snapshot.
  ASSERT_EQ(model.UndoIndex, 0);
  EXPECT_TRUE(model.Modified);

  model.ProgramLines.Clear();
  model.AppendSpeechLines("a\r\n\r\nb");
  // Speech differs from subtitles here: no 分段 follows the last line.
  EXPECT_EQ(KeywordsAndItem(1), (Items{{"说话"_gbk, "\"a\""}, {"分段"_gbk, ""}, {"说话"_gbk, "\"b\""}}));
  model.Undo();
  EXPECT_TRUE(model.ProgramLines.Empty()) << "the append is undone as one change";
}

TEST_F(SpeechSubtitleLinesTest, PastedTextGoesToTheSelectedStatementOrIsAppended) {
  using R = TProgramGraphModel::TPasteText;
  Program({Line("文字解说"_gbk, "n"), Line("说话"_gbk, "s"), Line("标签"_gbk, "l"), Line("背景"_gbk, "b")});
  model.SelStart = model.SelEnd = 1;
  // Two lines are appended as statements even with a statement selected.
  EXPECT_EQ(model.PasteTextAs("甲\r\n乙"_gbk, false), R::Appended);
  // Four statements plus the two pasted lines; the new ones stand at the end, not at the
  // selection.
  ASSERT_EQ(model.ProgramLines.Count(), 6);
  EXPECT_EQ(StatementKeyword(model.ProgramLines[5]), "说话"_gbk);

  // Each row names the selected statement, the kind asked for, and the item in which the text must
  // arrive. Quoting depends on the statement: the speech is quoted, the narration and the label
  // are not.
  const struct {
    int row;
    bool subtitles;
    int item;
    const char* expected;
  } cases[] = {
      {0, true, 0, "一，二"},      // the narration's text, made safe, unquoted
      {1, false, 1, "\"一，二\""},  // the speech editor: quoted
      {2, false, 0, "一，二"},      // the label's name edit: safe, unquoted
  };
  for (const auto& c : cases) {
    model.SelStart = model.SelEnd = c.row;
    EXPECT_EQ(model.PasteTextAs("一,二"_gbk, c.subtitles), R::Written) << c.row;
    EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[c.row], c.item), platform::Utf8ToGbk(c.expected))
        << c.row;
    EXPECT_EQ(StatementLineId(model.ProgramLines[c.row]).empty(), false);
  }
  const AnsiString background = model.ProgramLines[3];
  model.SelStart = model.SelEnd = 3;
  // A 背景 takes no pasted words, so the line stays byte for byte as it was.
  EXPECT_EQ(model.PasteTextAs("一"_gbk, false), R::Nothing);
  EXPECT_EQ(model.ProgramLines[3], background);
  model.SelStart = model.SelEnd = -1;
  // With nothing selected, a single line is not turned into speech; the result tells the caller to
  // treat it as program code.
  EXPECT_EQ(model.PasteTextAs("一"_gbk, false), R::AsProgramCode);
}

TEST_F(SpeechSubtitleLinesTest, EditedWordsAreWrittenBackInPlace) {
  Program({Line("背景"_gbk, "1"), Line("说话"_gbk, "2"), Line("停顿"_gbk, "3"), Line("说话"_gbk, "4"),
           Line("说话"_gbk, "5"), Line("字幕"_gbk, "6")});
  // A reference into the list, used up before the program is rewritten.
  AnsiString& first = model.ProgramLines[1];
  first = SetParamValue(SetParamValue(SetParamValue(first, 0, "voice1"), 5, "兔子"_gbk), 6, "挥手"_gbk);
  // Item 3 of a 说话 is its own subtitle text. It decides both what CollectWords shows for row 4 and
  // which item RewriteWords changes there.
  model.ProgramLines[4] = SetParamValue(model.ProgramLines[4], 3, "\"看字幕\""_gbk);
  // Starts as true so that the false expected below must have been written by the call.
  bool subtitles = true;
  EXPECT_EQ(model.CollectWords(subtitles), "你好\r\n你好\r\n看字幕\r\n"_gbk)
      << "a speech's own subtitle text is shown in place of its words";
  EXPECT_FALSE(subtitles);

  // The blank line is skipped, so three texts meet the three speeches in rows 1, 3 and 4. 丁 goes
  // into the subtitle item of row 4, and the spoken 你好 there stays.
  model.RewriteWords("甲\n\n乙,丙\n丁"_gbk, false, false);
  // The expected items of untouched lines come from freshly built ones, so the test does not
  // depend on their initial text.
  EXPECT_EQ(KeywordsAndItem(1), (std::vector<std::pair<AnsiString, AnsiString>>{
                                    {"背景"_gbk, TProgramGraphModel::StatementArg(Line("背景"_gbk, "1"), 1)},
                                    {"说话"_gbk, "\"甲\""_gbk},
                                    {"停顿"_gbk, TProgramGraphModel::StatementArg(Line("停顿"_gbk, "3"), 1)},
                                    {"说话"_gbk, "\"乙，丙\""_gbk},
                                    {"说话"_gbk, "你好"_gbk},
                                    {"字幕"_gbk, ""}}));
  const AnsiString& kept = model.ProgramLines[1];
  EXPECT_EQ(TProgramGraphModel::StatementArg(kept, 0), "voice1");
  EXPECT_EQ(TProgramGraphModel::StatementArg(kept, 5), "兔子"_gbk);
  EXPECT_EQ(TProgramGraphModel::StatementArg(kept, 6), "挥手"_gbk);
  EXPECT_EQ(TProgramGraphModel::LineId(kept), "2");
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[4], 3), "\"丁\""_gbk);
  EXPECT_TRUE(model.Modified);

  // Fewer lines drop the surplus statements, more lines are appended.
  model.RewriteWords("一"_gbk, false, false);
  // One line of text for three speeches: two are removed, and 6 - 2 = 4 statements remain.
  EXPECT_EQ(model.ProgramLines.Count(), 4);
  model.RewriteWords("一\n二"_gbk, false, false);
  ASSERT_EQ(model.ProgramLines.Count(), 5);
  // The additional speech goes to the end of the program, after the 字幕.
  EXPECT_EQ(KeywordsAndItem(1).back(), (std::pair<AnsiString, AnsiString>{"说话"_gbk, "\"二\""_gbk}));
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Count(), 4) << "one undo step per rewrite";
}

TEST_F(SpeechSubtitleLinesTest, WordsOfTheOtherKindReplaceThatKind) {
  Program({Line("字幕"_gbk, "1"), Line("停顿"_gbk, "2"), Line("字幕"_gbk, "3")});
  model.ProgramLines[0] = SetParamValue(model.ProgramLines[0], 1, "\"a\"");
  bool subtitles = false;
  // Row 2 has no words but still yields an empty line, which keeps lines and statements in step.
  EXPECT_EQ(model.CollectWords(subtitles), "a\r\n\r\n");
  EXPECT_TRUE(subtitles) << "only subtitles: the subtitle mode";
  model.ProgramLines.Clear();
  model.CollectWords(subtitles);
  EXPECT_FALSE(subtitles) << "an empty program opens in speech mode";

  Program({Line("说话"_gbk, "1"), Line("字幕"_gbk, "2"), Line("字幕"_gbk, "3")});
  // In subtitle mode the 说话 is left alone, both subtitles take a line in order, and a closing 分段
  // is added.
  model.RewriteWords("x\ny", true, false);
  EXPECT_EQ(KeywordsAndItem(1), (std::vector<std::pair<AnsiString, AnsiString>>{
                                    {"说话"_gbk, "你好"_gbk},
                                    {"字幕"_gbk, "\"x\""},
                                    {"字幕"_gbk, "\"y\""},
                                    {"分段"_gbk, TProgramGraphModel::StatementArg(Line("分段"_gbk, "9"), 1)}}));
}

}  // namespace
}  // namespace hlxk
