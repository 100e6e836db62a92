/*
 * Turns a program statement into the person, action and expression it concerns, and finds or
 * creates the file to edit for one of them. The keyword picks a set of columns, and the columns
 * pick the parameters to read. A failure while preparing a file comes back as error text inside
 * the result, while an empty optional means there was nothing to prepare. A pen change updates the
 * program header and the running context together.
 */
#include "blockeditor/person_motion_menus.h"

#include "blocklang/statement_line_text.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/run_context.h"
#include "foundation/script_text.h"
#include "foundation/work_files.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString Value(std::string_view line, int n) {
  // Column -1 is answered here, so a keyword without an expression column gets an empty expression
  // and StatementParamValue is not asked for a negative parameter.
  return n < 0 ? AnsiString() : TrimUnquote(StatementParamValue(line, n));
}

// A name that stays one file inside its folder: no folder separator or
// drive colon (double-byte characters read as such), not "." or "..".
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && platform::ExtractFileName(name) == name;
}

}  // namespace

TMotionColumns MotionColumnsOf(std::string_view keyword) {
  if (keyword == "动作表情"_gbk) return {0, 1, 4};
  if (keyword == "字幕"_gbk) return {3, 4, -1};
  if (keyword == "说话"_gbk) return {5, 6, -1};
  if (keyword == "配音"_gbk) return {4, 5, -1};
  return {};
}

bool IsRealAction(std::string_view value) {
  return !value.empty() && value != "隐藏"_gbk && value != "----无----"_gbk && value != "-清除前面动作-"_gbk &&
         value != "-继承-"_gbk;
}

bool IsRealExpression(std::string_view value) {
  return !value.empty() && value != "----无----"_gbk && value != "-清除前面表情-"_gbk && value != "-继承-"_gbk;
}

std::optional<TPersonMotion> PersonMotionOf(std::string_view line) {
  const TMotionColumns columns = MotionColumnsOf(StatementKeyword(line));
  // A keyword outside the table gets the default columns, all -1, so the speaker column alone
  // decides whether this is a person statement.
  if (columns.speaker < 0) return std::nullopt;
  return TPersonMotion{Value(line, columns.speaker), Value(line, columns.action), Value(line, columns.expression)};
}

AnsiString SpeakerOfStatement(const TStringList& program, int index) {
  if (index < 0 || index >= program.Count()) return {};
  // A person statement with an empty speaker still falls through to the search, which begins at
  // the index itself, so a "调出素材" row can answer with its own parameter 0.
  if (const auto motion = PersonMotionOf(program[index]); motion && !motion->speaker.empty()) return motion->speaker;
  for (int i = index; i >= 0; --i) {
    if (StatementKeyword(program[i]) != "调出素材"_gbk) continue;
    if (AnsiString name = Value(program[i], 0); !name.empty()) return name;
  }
  return {};
}

std::optional<TMotionFile> PrepareMotionFile(std::string_view folder, std::string_view action,
                                             std::string_view expression) {
  const bool isTrack = IsRealAction(action);
  if (!isTrack && !IsRealExpression(expression)) return std::nullopt;
  // A real action wins over a real expression: when both are given, only the .trk file is
  // prepared.
  const std::string_view name = isTrack ? action : expression;
  TMotionFile out;
  out.isTrack = isTrack;
  if (folder.empty()) {
    out.error = "没有打开工作文件夹"_gbk;
    return out;
  }
  if (!IsPlainFileName(name)) {
    out.error = (isTrack ? "动作名称不能作为文件名："_gbk : "表情名称不能作为文件名："_gbk) + AnsiString(name);
    return out;
  }
  const AnsiString path = platform::JoinPath(folder, AnsiString(name) + (isTrack ? ".trk" : ".hap"));
  if (!platform::FileExists(path)) {
    const AnsiString text = isTrack ? GetTrackText(name) : GetExpressionText(name);
    if (!SaveTextFile(path, text)) {
      out.error = "文件没有保存"_gbk + " " + path;
      return out;
    }
  }
  // The path is set only once the file exists or has been saved, so a filled path and a filled
  // error exclude each other.
  out.path = path;
  return out;
}

bool SetDrawingPen(TBlockProgramHeader& header, TRunContext& run, int n) {
  // Choosing the current pen again returns before the drawing person is cleared.
  if (n == header.drawingPen) return false;
  header.drawingPen = n;
  header.drawingPerson.clear();
  run.DrawingHandPen = n;
  return true;
}

AnsiString DrawLineItemCaption(bool emphasised) {
  return emphasised ? "√  突出绘画线(&L)"_gbk : "突出绘画线(&L)"_gbk;
}

AnsiString EditMotionItemCaption(std::string_view pickerKind) {
  return pickerKind == "exp" ? "编辑表情(&E)"_gbk : "编辑动作(&E)"_gbk;
}

}  // namespace hlxk
