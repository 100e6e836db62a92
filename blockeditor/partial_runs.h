// The parts of a block program the editor runs besides the whole program:
// from the selected statement on, within the selected segment, only the
// selected statements, and the design preview (the program's design-time
// picture up to the selected statement, built without animating).  Also
// what those runs need of the program's lines: the time before a statement,
// the background sound in force, the pack modules played again after a
// run's main pass, the segment start times a run writes back, and the
// elements of the main page that belong to a statement.
//
// Everything here works on statement lines (byte 03 and id, TAB and
// attributes as the editor keeps them) and builds lists; the run object
// (blockeditor/program_run.h) runs them.
#pragma once

#include <functional>

#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TP;

// The nearest line above index (searching upwards from index − 1) whose
// keyword is exactly the keyword; −1 when none.
int FindKeywordBefore(const TStringList& program, int index, std::string_view keyword);

// Seconds the statements above index take: the first values of 字幕, 运动秒数
// and 停顿 added up, plus the first values of 运动 and 运动次数 (tenths of a
// second) rounded up to whole seconds.  Values that are no numbers count 0.
int SecondsBefore(const TStringList& program, int index);

// The background sound a run from index starts with: the last 背景音's
// values above index, and the 100-ms frame it has reached by then; none when
// a statement above speaks or dubs.
struct TBackgroundFromHere {
  bool play = false;
  AnsiString args;
  int frame = 0;
};
TBackgroundFromHere BackgroundSoundFromHere(const TStringList& program, int index);

// The segment around the selection: the nearest 分段 at or above it (0 when
// none) and the first 分段 below it (the last line when none).
struct TSegmentRange {
  int start = 0;
  int end = 0;
};
TSegmentRange SegmentAround(const TStringList& program, int selected);
// A 分段 statement follows the selected line (the run menus show
// "分段内运行(&P)" only then).
bool SegmentFollows(const TStringList& program, int selected);

// The run list of the selected statements first … last: the nearest 背景
// above, the background sound from the time before the selection
// ("中途背景音=秒:<s>," and the 背景音's values), the nearest 字幕设置, then
// the statements.  Lines are cut before their TAB.
TStringList SelectedStatementsList(const TStringList& program, int first, int last);

// The design preview's run list for the selected line (−1 when none or
// beyond the program: the whole program): from the segment's 分段 up to the
// selected line, the statements that build the design, the design-only
// statements in place of timed ones.
TStringList DesignPreviewList(const TStringList& program, int selected);

// What a double click on a statement previews: for 打包模块 the pack's
// pieces (the text between the first "=" and byte 0B, split at byte 05; the
// first piece is the pack's name entry) and then "定时运动=秒数:10,速度:中速";
// for 大小 and 位置 the statements from the nearest 调出素材, 标签, 箭头 or
// 视频 above down to this one.  Lines are cut before byte 03.  Empty for
// other statements, a selection outside the program, or no visual
// statement above;
// for 动作表情 BuildActionPreview.
TStringList DoubleClickPreviewList(const TStringList& program, int selected);

// The one-statement preview of a 动作表情 line a: the nearest 调出素材 above
// whose name is the line's person (any, when it names none), the line,
// then the first 字幕, 配音, 说话, 停顿, 运动次数 or 运动秒数 after it.  Lines
// are cut before byte 03; empty when a is not a 动作表情.
TStringList BuildActionPreview(const TStringList& program, int a);

// The one-statement preview of a 字幕, 配音 or 说话 line a: its speaker's
// 调出素材 above it (the nearest of that name, ASCII case ignored; the
// nearest at all when it names none; for "_所有_" every figure material
// above, those whose groupCount is 0 — MaterialGroupCount when none is
// given), in program order, then the line.  A
// line without a speaker first takes the nearest 动作表情 above as its
// speaker (that line is run too, and the search starts above it).  Lines
// are cut before byte 03; empty when a is outside the program.
TStringList BuildSpeechPreview(const TStringList& program, int a,
                               const std::function<int(std::string_view)>& groupCount = {});

// Pack modules played again after a run's main pass: the playlist entries
// in the order the passes play them (loopCount passes; none when it is 0 or
// less or the playlist is empty).
std::vector<int> PackReplayOrder(int entries, int loopCount);
// One playlist entry (its statements joined by byte 05, then byte 0B and
// "<dx>,<dy>,<scale>" when it has an offset) as the statements one replay
// runs: on a canvas cleared but for its background, offset, then restored.
// Empty when the entry holds no statements.
TStringList PackReplayStatements(std::string_view entry);

// After a run from the start: each 分段 statement whose id the times name
// ("<id>=<seconds>") gets those seconds as its second value.  True when a
// line changed.
bool WriteSegmentTimes(TStringList& program, const TStringList& times);

// The speaker a 说话, 字幕 or 配音 statement names (its 说话人 value); empty
// for other statements.
AnsiString StatementSpeaker(std::string_view line);

// The statement's elements on the page selected as a whole, every other
// element deselected: for 说话, 字幕 and 配音 the speaker's elements (by name,
// ASCII case ignored), for any other statement the elements tagged with its
// id.  True when a selection changed.
bool MarkStatementElements(TP& page, std::string_view line);

// A pack module from a program text (the wizard's): lines whose key is 页面,
// 绘画笔 or 绘画线 dropped, "包名=<name>" first, joined by byte 05 into one
// "打包模块=" line; empty when no line remains.
AnsiString PackModuleFromText(std::string_view name, std::string_view text);

}  // namespace hlxk
