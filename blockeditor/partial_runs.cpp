// Run lists for the partial runs and the design preview, and the program
// upkeep around runs.
#include "blockeditor/partial_runs.h"

#include <cmath>

#include "blocklang/statement_line_text.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/argument_text.h"
#include "foundation/material_lookup.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool Is(std::string_view line, const AnsiString& keyword) { return StatementKeyword(line) == keyword; }

// The line as a run list holds it: cut before its TAB (the id kept).
AnsiString RunLine(std::string_view line) { return AnsiString(line.substr(0, line.find('\t'))); }

// A statement's values without their labels.
AnsiString Values(std::string_view line) { return StripArgLabels(StatementParamText(line)); }

// The first comma field of the values read as a real (0 when none).
double FirstValue(std::string_view line) {
  // With no comma the search returns npos and the whole text is read as the number.
  const AnsiString v = Values(line);
  return TextToReal(v.substr(0, v.find(',')));
}

// Value n of the values, trimmed and without one pair of quotes.
AnsiString ValueAt(std::string_view line, int n) {
  TStringList items;
  SplitCommaQuoted(Values(line), items);
  // A position past the last value gives an empty text, so callers need not check how many values
  // a line has.
  return n < items.Count() ? TrimUnquote(items[n]) : AnsiString();
}

}  // namespace

int FindKeywordBefore(const TStringList& program, int index, std::string_view keyword) {
  // An index past the end is cut to the line count, so the search then starts at the last line;
  // index 0 finds nothing.
  for (int i = std::min(index, program.Count()) - 1; i >= 0; --i)
    if (StatementKeyword(program[i]) == keyword) return i;
  return -1;
}

int SecondsBefore(const TStringList& program, int index) {
  // The two units are summed apart so that rounding happens once, at the end, and not for each
  // statement.
  int seconds = 0, tenths = 0;
  for (int i = 0; i < std::min(index, program.Count()); ++i) {
    const std::string_view k = StatementKeyword(program[i]);
    const int v = TextToInt(StatementParamValue(program[i], 0));
    if (k == "字幕"_gbk || k == "运动秒数"_gbk || k == "停顿"_gbk) seconds += v;
    else if (k == "运动"_gbk || k == "运动次数"_gbk) tenths += v;
  }
  // Adding 9 before dividing rounds up: 25 tenths give 34 / 10 = 3 seconds, while 20 give 29 / 10
  // = 2.
  return seconds + (tenths + 9) / 10;
}

TBackgroundFromHere BackgroundSoundFromHere(const TStringList& program, int index) {
  TBackgroundFromHere r;
  // One frame is 100 ms, so values in seconds count ten times and 运动次数 counts as it stands: 3
  // seconds of 字幕 and a 运动次数 of 5 make 35 frames.
  double frames = 0;
  bool speaks = false;
  for (int i = 0; i < std::min(index, program.Count()); ++i) {
    const std::string_view line = program[i];
    const std::string_view k = StatementKeyword(line);
    if (k == "运动次数"_gbk) {
      frames += FirstValue(line);
    } else if (k == "运动秒数"_gbk || k == "字幕"_gbk) {
      frames += 10 * FirstValue(line);
    } else if (k == "停顿"_gbk) {
      // A pause counts only when its fourth value is empty or 时间; with another value there its
      // first value is not added.
      const AnsiString how = ValueAt(line, 3);
      if (how.empty() || how == "时间"_gbk) frames += 10 * FirstValue(line);
    } else if (k == "说话"_gbk || k == "配音"_gbk) {
      // One such line anywhere above is enough, whether it stands before or after the 背景音.
      speaks = true;
    } else if (k == "背景音"_gbk) {
      // A later 背景音 replaces an earlier one, but the frames go on counting from the top of the
      // program.
      r.args = Values(line);
    }
  }
  // Rounding down only the total keeps the fractions: two statements of 0.25 seconds give 5
  // frames, not 2 + 2.
  r.frame = static_cast<int>(std::floor(frames));
  r.play = !speaks && !r.args.empty();
  // Arguments are left only when there is something to play, so the two fields agree.
  if (!r.play) r.args.clear();
  return r;
}

TSegmentRange SegmentAround(const TStringList& program, int selected) {
  static const AnsiString kSegment = "分段"_gbk;
  TSegmentRange r;
  r.start = 0;
  // The selected line itself is tested first, so a selected 分段 starts its own segment.
  for (int i = std::min(selected, program.Count() - 1); i >= 0; --i)
    if (Is(program[i], kSegment)) {
      r.start = i;
      break;
    }
  r.end = program.Count() - 1;
  for (int i = selected + 1; i < program.Count(); ++i)
    if (Is(program[i], kSegment)) {
      // The end is the next 分段 itself, not the line before it. With 分段 at 2 and 6, selecting 4
      // gives 2 to 6; selecting 6 in nine lines gives 6 to 8.
      r.end = i;
      break;
    }
  return r;
}

bool SegmentFollows(const TStringList& program, int selected) {
  if (selected < 0) return false;
  static const AnsiString kSegment = "分段"_gbk;
  for (int i = selected + 1; i < program.Count(); ++i)
    if (Is(program[i], kSegment)) return true;
  return false;
}

TStringList SelectedStatementsList(const TStringList& program, int first, int last) {
  TStringList list;
  if (first < 0 || first >= program.Count()) return list;
  // A last line above the first is raised to it, so one statement is listed; one past the end is
  // cut to the final line.
  last = std::min(std::max(first, last), program.Count() - 1);
  // These three searches look strictly above the selection. A 背景, 背景音 or 字幕设置 inside it comes in
  // with the statements themselves.
  if (const int bk = FindKeywordBefore(program, first, "背景"_gbk); bk >= 0) list.Add(RunLine(program[bk]));
  // The time is that of every counted statement above the selection, not only of those after the
  // 背景音. With a 字幕 of 3 and a 运动次数 of 25 above, the entry starts at second 6.
  if (const int sound = FindKeywordBefore(program, first, "背景音"_gbk); sound >= 0)
    list.Add("中途背景音=秒:"_gbk + IntToText(SecondsBefore(program, first)) + "," +
             AnsiString(StatementParamText(program[sound])));
  if (const int style = FindKeywordBefore(program, first, "字幕设置"_gbk); style >= 0)
    list.Add(RunLine(program[style]));
  for (int i = first; i <= last; ++i) list.Add(RunLine(program[i]));
  return list;
}

TStringList DesignPreviewList(const TStringList& program, int selected) {
  TStringList list;
  // From here on −1 stands for no selection: the last line is then the program's end and the
  // segment start is 0.
  int n = selected >= program.Count() ? -1 : selected;
  const int last = n >= 0 ? n : program.Count() - 1;
  const std::string_view selectedKeyword = n >= 0 ? StatementKeyword(program[n]) : std::string_view();
  const bool appendPicture = selectedKeyword == "追加图片"_gbk;
  const bool cover = selectedKeyword == "封面"_gbk || selectedKeyword == "封面结束"_gbk;
  const int segment = n >= 0 ? SegmentAround(program, n).start : 0;
  int background = -1, video = -1;
  // This scan starts at the top of the program, not at the segment, because a background may have
  // been set before it. Just the last 背景 and the last 视频 up to the selected line are used.
  for (int i = 0; i <= last; ++i) {
    if (Is(program[i], "背景"_gbk)) background = i;
    if (Is(program[i], "视频"_gbk)) video = i;
  }
  // The main loop starts at the segment and would miss an earlier background, so it goes in first.
  // One inside the segment is added at its own place.
  if (background >= 0 && background < segment) list.Add(RunLine(program[background]));

  // Statements that build the design and are taken as they stand.
  static const char* const kAsTheyAre[] = {
      "按钮", "选择素材", "删除素材", "命名素材", "删除", "目标", "画线", "画圆", "画长方形",
      "画棱形", "画三角形", "画饼", "形状修剪", "颜色", "边框颜色", "翻转", "透明", "复制一个",
      "复制一组", "调出素材", "箭头", "标签"};
  static const char* const kTimed[] = {"停顿", "字幕", "说话", "运行", "运动次数", "运动秒数"};
  // The word lists are UTF-8 and the program lines GBK, so each word is converted before
  // comparing.
  const auto oneOf = [](std::string_view k, const auto& words) {
    for (const char* w : words)
      if (k == platform::Utf8ToGbk(w)) return true;
    return false;
  };
  // Keywords that match no branch below add nothing to the list.
  for (int k = segment; k <= last; ++k) {
    const std::string_view line = program[k];
    const std::string_view key = StatementKeyword(line);
    const AnsiString args(StatementParamText(line));
    if (oneOf(key, kAsTheyAre)) {
      list.Add(RunLine(line));
    } else if (key == "背景"_gbk) {
      if (k == background) list.Add(RunLine(line));
    } else if (key == "分段"_gbk) {
      // A new segment starts from an empty design.
      list.Add("删除所有标签"_gbk);
      list.Add("删除所有箭头"_gbk);
      list.Add("删除所有素材"_gbk);
    } else if (key == "画布清空"_gbk) {
      list.Add("设计画布清空"_gbk);
    } else if (key == "轨迹线"_gbk || key == "文字解说"_gbk || key == "图片解说"_gbk) {
      // Listed just when it is the selected line; the same statement further up is passed over.
      if (k == n) list.Add(RunLine(line));
    } else if (key == "追加图片"_gbk) {
      if (k == n && appendPicture) list.Add("查看追加图片="_gbk + args);
    } else if (key == "视频"_gbk) {
      if (k == video) list.Add("视频框="_gbk + args);
    } else if (key == "配音"_gbk) {
      list.Add("字幕指示="_gbk + ValueAt(line, 2));
    } else if (key == "字幕设置"_gbk) {
      list.Add(RunLine(line));
      list.Add("字幕指示=字幕大小位置颜色"_gbk);
    } else if (oneOf(key, kTimed)) {
      list.Add("字幕指示="_gbk + ValueAt(line, 1));
      list.Add("假运动="_gbk);
    } else if (key == "封面"_gbk) {
      // With a cover statement selected the cover is designed and its end is ignored; with any
      // other selection the cover is skipped and its end is marked instead.
      if (cover) list.Add("设计封面="_gbk + args);
    } else if (key == "封面结束"_gbk) {
      if (!cover) list.Add("设计封面结束="_gbk);
    } else if (key == "中断"_gbk) {
      // This leaves the loop, so nothing after a 中断 is listed even when the selected line lies
      // below it.
      break;
    }
  }
  return list;
}

std::vector<int> PackReplayOrder(int entries, int loopCount) {
  std::vector<int> order;
  if (loopCount <= 0 || entries <= 0) return order;
  // Passes counts the current pass too. With 2 entries and 3 loops the order is 0, 1, 0, 1, 0, 1:
  // the count drops to 2, then to 1, and the third wrap stops.
  int index = -1, passes = loopCount;
  while (true) {
    if (++index >= entries) {
      index = 0;
      if (passes < 2) break;
      --passes;
    }
    order.push_back(index);
  }
  return order;
}

namespace {
// A statement line cut before its id and attributes.
AnsiString BareLine(std::string_view line) { return AnsiString(line.substr(0, line.find_first_of("\x03\t"))); }
}  // namespace

TStringList DoubleClickPreviewList(const TStringList& program, int selected) {
  TStringList list;
  if (selected < 0 || selected >= program.Count()) return list;
  const std::string_view line = program[selected];
  const AnsiString keyword(StatementKeyword(line));
  if (keyword == "打包模块"_gbk) {
    // Id and attributes are cut first, so the searches for "=" and byte 0B stay inside the
    // statement text.
    const std::string_view head = line.substr(0, line.find_first_of("\x03\t"));
    const size_t eq = head.find('=');
    // With "=" at 8 and the mark at 20 this takes 11 bytes from 9. Without a mark the length comes
    // out huge and substr stops at the end of the text.
    const std::string_view body = head.substr(eq + 1, head.find('\x0B') - eq - 1);
    TStringList pieces;
    SplitToList("\x05", body, pieces);
    for (const AnsiString& piece : pieces)
      if (!Trim(piece).empty()) list.Add(Trim(piece));
    list.Add("定时运动=秒数:10,速度:中速"_gbk);
    return list;
  }
  if (keyword == "动作表情"_gbk) return BuildActionPreview(program, selected);
  if (keyword != "大小"_gbk && keyword != "位置"_gbk) return list;
  for (int i = selected - 1; i >= 0; --i) {
    const AnsiString above(StatementKeyword(program[i]));
    if (above != "调出素材"_gbk && above != "标签"_gbk && above != "箭头"_gbk && above != "视频"_gbk) continue;
    // The lines in between are listed as well, so whatever they do to the element happens before
    // the selected statement runs.
    for (int k = i; k <= selected; ++k) list.Add(BareLine(program[k]));
    break;
  }
  return list;
}

TStringList BuildActionPreview(const TStringList& program, int a) {
  TStringList list;
  if (a < 0 || a >= program.Count() || StatementKeyword(program[a]) != "动作表情"_gbk) return list;
  const AnsiString person = Trim(StatementParamValue(program[a], 0));
  for (int i = a - 1; i >= 0; --i) {
    if (StatementKeyword(program[i]) != "调出素材"_gbk) continue;
    // A line that names no person takes the nearest 调出素材 of any name.
    if (!person.empty() && !EqualsNoCase(Trim(StatementParamValue(program[i], 0)), person)) continue;
    list.Add(BareLine(program[i]));
    break;
  }
  // The line is listed even when no material was found above it.
  list.Add(BareLine(program[a]));
  static const char* const kFollowers[] = {"字幕", "配音", "说话", "停顿", "运动次数", "运动秒数"};
  for (int i = a + 1; i < program.Count(); ++i) {
    const std::string_view keyword = StatementKeyword(program[i]);
    bool follows = false;
    for (const char* k : kFollowers) follows = follows || keyword == platform::Utf8ToGbk(k);
    // Other statements are stepped over, so the follower may stand well below the line; just the
    // first one is taken.
    if (!follows) continue;
    list.Add(BareLine(program[i]));
    break;
  }
  return list;
}

TStringList BuildSpeechPreview(const TStringList& program, int a, const std::function<int(std::string_view)>& groupCount) {
  TStringList list;
  if (a < 0 || a >= program.Count()) return list;
  AnsiString speaker = StatementSpeaker(program[a]);
  int above = a;
  if (speaker.empty()) {
    for (int i = a - 1; i >= 0; --i) {
      if (StatementKeyword(program[i]) != "动作表情"_gbk) continue;
      list.Add(BareLine(program[i]));
      speaker = Trim(StatementParamValue(program[i], 0));
      // The material search then starts above the action line, so a material brought in between
      // the two is not considered.
      above = i;
      break;
    }
  }
  std::vector<int> taken;
  // For this name the loop below runs to the top of the program; for one speaker it stops at the
  // first match.
  const bool everyone = speaker == "_所有_"_gbk;
  for (int i = above - 1; i >= 0; --i) {
    if (StatementKeyword(program[i]) != "调出素材"_gbk) continue;
    const AnsiString name = Trim(StatementParamValue(program[i], 0));
    if (everyone) {
      if ((groupCount ? groupCount(name) : MaterialGroupCount(name)) == 0) taken.push_back(i);
      continue;
    }
    if (!speaker.empty() && !EqualsNoCase(name, speaker)) continue;
    taken.push_back(i);
    break;
  }
  // The materials go first, in program order.
  TStringList out;
  // The indexes were gathered from the bottom up, so walking them backwards restores program
  // order. The action line, if one was taken, follows them, and the statement comes last.
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) out.Add(BareLine(program[*it]));
  for (const AnsiString& line : list) out.Add(line);
  out.Add(BareLine(program[a]));
  return out;
}

TStringList PackReplayStatements(std::string_view entry) {
  TStringList list;
  const size_t mark = entry.find('\x0B');
  const std::string_view body = entry.substr(0, mark);
  TStringList statements;
  SplitToList("\x05", body, statements);
  for (const AnsiString& s : statements)
    if (!Trim(s).empty()) list.Add(Trim(s));
  // The test comes before the clearing and restoring statements are added, so an entry without
  // statements cannot clear the canvas.
  if (list.Empty()) return list;
  if (mark != std::string_view::npos) {
    TStringList offset;
    SplitToList(",", entry.substr(mark + 1), offset);
    const auto part = [&offset](int i) { return i < offset.Count() ? Trim(offset[i]) : AnsiString(); };
    // Missing parts stay empty: "5,6" gives X:5, Y:6 and nothing after Scale.
    list.Insert(0, "模块偏移=X:"_gbk + part(0) + ",Y:" + part(1) + ",Scale:" + part(2));
  }
  // Inserted at the front after the offset, so the canvas is cleared first and the offset is set
  // next.
  list.Insert(0, "画布清空=方式:不含背景"_gbk);
  list.Add("偏移恢复="_gbk);
  return list;
}

bool WriteSegmentTimes(TStringList& program, const TStringList& times) {
  bool changed = false;
  for (AnsiString& line : program) {
    if (!Is(line, "分段"_gbk)) continue;
    const StatementLineParts parts = SplitStatementLine(line);
    // The times are keyed by id, so a line without one cannot be matched.
    if (!parts.hasId) continue;
    const AnsiString seconds = ValueOfKey(parts.id, times);
    if (seconds.empty()) continue;
    AnsiString rebuilt = parts.keyword + "=" + SetLabelledArg(1, parts.params, seconds) +
                         kStatementIdMark + parts.id;
    if (parts.hasAttributes) rebuilt += "\t" + parts.attributes;
    // Writing the same seconds again does not count as a change.
    if (rebuilt != line) {
      line = rebuilt;
      changed = true;
    }
  }
  return changed;
}

AnsiString StatementSpeaker(std::string_view line) {
  const std::string_view k = StatementKeyword(line);
  // Where each statement keeps its 说话人 value.
  const int item = k == "说话"_gbk ? 5 : k == "配音"_gbk ? 4 : k == "字幕"_gbk ? 3 : -1;
  // The positions count from 0, so a 说话 line has its speaker in the sixth value.
  return item >= 0 ? TrimUnquote(StatementParamValue(line, item)) : AnsiString();
}

bool MarkStatementElements(TP& page, std::string_view line) {
  const std::string_view k = StatementKeyword(line);
  const bool bySpeaker = k == "说话"_gbk || k == "字幕"_gbk || k == "配音"_gbk;
  const AnsiString speaker = StatementSpeaker(line);
  const AnsiString id(StatementLineId(line));
  bool changed = false;
  // The loops below take their counts from the page, so its raw text is parsed before they start.
  page.ParseRawText();
  for (int li = 0; li < page.LayerCount; ++li) {
    TL& layer = *page.Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG& g = *layer.Group(gi);
      // The tests for empty matter: without them a statement with no speaker would select every
      // unnamed group, and one with no id every untagged group. As it is, such a statement
      // deselects everything.
      const bool mine = bySpeaker ? !speaker.empty() && EqualsNoCase(g.GName, speaker)
                                  : !id.empty() && g.id == id;
      const int state = mine ? 1 : 0;
      if (g.G_select != state) {
        g.G_select = state;
        changed = true;
      }
    }
  }
  return changed;
}

AnsiString PackModuleFromText(std::string_view name, std::string_view text) {
  TStringList lines;
  lines.SetText(text);
  TStringList kept;
  for (const AnsiString& line : lines) {
    const AnsiString key = Trim(SplitBefore("=", line));
    // Blank lines are dropped too, since each would become an empty item between two marks.
    if (Trim(line).empty() || key == "页面"_gbk || key == "绘画笔"_gbk || key == "绘画线"_gbk) continue;
    kept.Add(line);
  }
  // Tested before the name is added, so a name alone does not make a pack.
  if (kept.Empty()) return {};
  AnsiString joined = "包名="_gbk + AnsiString(name);
  // Each line brings its own leading mark because the name item already stands first.
  for (const AnsiString& line : kept) joined += "\x05" + line;
  return "打包模块="_gbk + joined;
}

}  // namespace hlxk
