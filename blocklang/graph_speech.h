// The speech, caption, sound and timed-segment statements of the block
// language: 说话, 配音, 语音解说, 字幕, 停顿, 运动 and its kin, 假运动, and
// the statements without time of their own (字幕解说, 字幕设置, 字幕指示,
// 背景音, 中途背景音).  Each timed statement runs the same prelude before
// its frames (a pending speech clip is played first, so speeches and the
// motion after them follow without gaps) and the same tail after them (the
// 完后删除 element is deleted, the speaker stops talking).
#pragma once

#include <string_view>
#include <vector>

#include "blocklang/graph_interpreter.h"

namespace hlxk {

// The statement family (TPro_Graph::AddStatementFamily): true when it took
// the keyword.
bool RunSpeechStatement(TPro_Graph& g, TGraphCall& call, const TGraphLine& line,
                        const std::vector<AnsiString>& values);

// 运动 / 运动次数 (frames), 运动秒数 / 定时运动 (seconds) of statement r with
// its values text: prelude, captioned run, tail.
void RunMotionSegment(TPro_Graph& g, int r, std::string_view values, bool inSeconds);

}  // namespace hlxk
