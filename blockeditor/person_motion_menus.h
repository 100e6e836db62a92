// The block editor's commands around the actions (motion tracks, .trk) and
// expressions (.hap) of people, and its drawing hand: which statement
// columns hold a person's speaker, action and expression; which values name
// a real action or expression; the file that opens one for editing (made
// from its built-in text when the list folder lacks it); and the pen of
// the drawing hand with its menu captions.  The window's menus
// (blockeditor/ui/program_graph_window_motion_menus.cpp) call these.
#pragma once

#include <optional>
#include <string_view>

#include "blocklang/block_program_file.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TRunContext;

// The placeholders "隐藏", "----无----", "-清除前面动作-" and "-继承-" (of
// actions) and "----无----", "-清除前面表情-" and "-继承-" (of expressions)
// name no file; any other value that is not empty does.
bool IsRealAction(std::string_view value);
bool IsRealExpression(std::string_view value);

// Where a keyword keeps its speaker, action and expression (parameters
// from 0; -1: none): "动作表情" (人物 0, 动作 1, 表情 4), "字幕" (说话人 3,
// 动作 4), "说话" (说话人 5, 动作 6) and "配音" (说话人 4, 动作 5).
struct TMotionColumns {
  int speaker = -1, action = -1, expression = -1;
};
TMotionColumns MotionColumnsOf(std::string_view keyword);

// A person statement's speaker, action and expression (values unquoted);
// nothing for a keyword without a speaker.
struct TPersonMotion {
  AnsiString speaker, action, expression;
};
std::optional<TPersonMotion> PersonMotionOf(std::string_view line);

// SpeakerOfSelected: the speaker of the statement at the index (by the
// columns above); when that is empty or the keyword has none, parameter 0
// of the nearest "调出素材" at or above it whose parameter 0 is not empty;
// empty for an index outside the program or when none is found.
AnsiString SpeakerOfStatement(const TStringList& program, int index);

// The file that opens an action (when it is real), else an expression, for
// editing: <folder>\<action>.trk or <folder>\<expression>.hap, written from
// GetTrackText / GetExpressionText when it is not there (an existing file
// is left as it is).
struct TMotionFile {
  AnsiString path;
  bool isTrack = false;
  // Why no file could be had (a name that is not a plain file name, a
  // write that failed); empty when path is set.
  AnsiString error;
};
// Nothing when neither the action nor the expression is real.
std::optional<TMotionFile> PrepareMotionFile(std::string_view folder, std::string_view action,
                                             std::string_view expression);

// SetDrawingPen: false when n is the program's pen already; otherwise the
// pen becomes n, the drawing person is emptied, the run's hand
// (DrawingHandPen) follows, and true.  The caller clears the frame cache.
bool SetDrawingPen(TBlockProgramHeader& header, TRunContext& run, int n);
// The drawing-hand menu's last item: "√  突出绘画线(&L)" while the drawing
// lines are emphasised, else "突出绘画线(&L)".
AnsiString DrawLineItemCaption(bool emphasised);
// The picker list's edit item: "编辑表情(&E)" for the kind "exp", else
// "编辑动作(&E)".
AnsiString EditMotionItemCaption(std::string_view pickerKind);

}  // namespace hlxk
