// Translation helpers shared by the block program's text generators.
#include "blocklang/operand_translation.h"

#include <algorithm>

#include "blocklang/statement_line_text.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString RegisterName(std::string_view name) {
  const int i = VariableIndex(name);
  return i >= 0 ? "reg" + std::to_string(i) : AnsiString("aa");
}

// A colon opens a value and a comma closes it, so label text is dropped: "x:5,y:7" gives "5,7", or
// "reg0,reg1" while the flag is set. A second colon starts the value again, so "x:a:b" gives "b".
AnsiString ArgValues(std::string_view valuePart, GenerationState& state,
                     const std::vector<AnsiString>* live) {
  AnsiString result, current;
  bool capturing = false;
  int items = 0;
  for (size_t i = 0; i < valuePart.size(); ++i) {
    const char c = valuePart[i];
    if (c == ':') {
      current.clear();
      capturing = true;
    } else if (c == '"') {
      // Commas and colons inside quotes don't act as separators. A quote that is never closed
      // takes the rest of the text. The index stops on the last byte copied because the loop adds
      // one.
      const size_t end = valuePart.find('"', i + 1);
      const size_t stop = end == std::string_view::npos ? valuePart.size() : end + 1;
      current.append(valuePart.substr(i, stop - i));
      i = stop - 1;
    } else if (c == ',') {
      if (items++ > 0) result += ',';
      result += current;
      current.clear();
      capturing = false;
    } else if (capturing) {
      current += c;
    }
  }
  // A last item without a label ends here: it is dropped, as in "x:5,7", which gives "5", and the
  // flag stays set for a later statement.
  if (!capturing) return result;
  if (items++ > 0) result += ',';
  result += current;
  if (!state.argsFromVariables) return result;
  const int n = std::min(CommaItemCount(result), 10);
  AnsiString replaced;
  for (int k = 0; k < n; ++k) {
    if (k > 0) replaced += ',';
    if (live == nullptr) {
      replaced += "reg" + std::to_string(k);
    } else if (k < static_cast<int>(live->size())) {
      // When `live` has fewer entries than there are values, the place stays empty but its comma
      // remains, so later positions don't shift.
      replaced += (*live)[static_cast<size_t>(k)];
    }
  }
  state.argsFromVariables = false;
  return replaced;
}

namespace {

// The C operator of a relation word; empty for an unknown word.
std::string_view RelationOperator(std::string_view word) {
  static const std::pair<AnsiString, std::string_view> kRelations[] = {
      {"等于"_gbk, "=="},  {"不等于"_gbk, "!="},  {"大于"_gbk, ">"},
      {"小于"_gbk, "<"},   {"大于等于"_gbk, ">="}, {"小于等于"_gbk, "<="},
  };
  for (const auto& [name, op] : kRelations)
    if (word == name) return op;
  return {};
}

// The C operator of an arithmetic word (加 … 余数); empty when unknown.
std::string_view ArithmeticOperator(std::string_view word) {
  static const std::pair<AnsiString, std::string_view> kOps[] = {
      {"加"_gbk, "+"}, {"减"_gbk, "-"}, {"乘"_gbk, "*"}, {"除"_gbk, "/"}, {"余数"_gbk, "%"},
  };
  for (const auto& [name, op] : kOps)
    if (word == name) return op;
  return {};
}

// The three trimmed and unquoted items of a value list; false otherwise.
bool ThreeItems(std::string_view values, AnsiString out[3]) {
  TStringList items;
  SplitCommaQuoted(values, items);
  // Fails before `out` is written, so callers must not read the items after false.
  if (items.Count() != 3) return false;
  for (int i = 0; i < 3; ++i) out[i] = TrimUnquoteArg(items[i]);
  return true;
}

}  // namespace

AnsiString CodeCondition(std::string_view values) {
  TStringList items;
  SplitCommaQuoted(values, items);
  if (items.Count() >= 3) {
    // Three-value form: variable (or 运算器), relation, value.
    const std::string_view op = RelationOperator(Trim(items[1]));
    if (op.empty()) return {};
    // The right side is cut from the raw text after the second comma, so its quotes and any
    // further commas survive. "变量1,大于,5" gives "if (reg0>5)".
    const size_t second = values.find(',', values.find(',') + 1);
    return "if (" + RegisterName(TrimUnquoteArg(items[0])) + AnsiString(op) +
           AnsiString(values.substr(second + 1)) + ")";
  }
  const size_t comma = values.find(',');
  // In this form the relation is neither trimmed nor unquoted, so it must match exactly: "等于,5"
  // gives "if (aa==5)". A relation without a comma leaves the right side empty.
  const std::string_view relation = values.substr(0, comma);
  const std::string_view op = RelationOperator(relation);
  if (op.empty()) return {};
  const std::string_view right =
      comma == std::string_view::npos ? std::string_view() : values.substr(comma + 1);
  return "if (aa" + AnsiString(op) + AnsiString(right) + ")";
}

AnsiString CodeAssign(std::string_view variable, std::string_view operation,
                      std::string_view operand) {
  const AnsiString target = RegisterName(variable);
  // Plain assignment is handled apart because ArithmeticOperator doesn't know 等于 and would answer
  // empty. (变量1, 减, 3) takes the other way and gives "reg0=reg0-3".
  if (operation == "等于"_gbk) return target + "=" + AnsiString(operand);
  const std::string_view op = ArithmeticOperator(operation);
  if (op.empty()) return {};
  return target + "=" + target + AnsiString(op) + AnsiString(operand);
}

AnsiString CodeVariableOp(std::string_view values) {
  AnsiString item[3];
  if (!ThreeItems(values, item)) return {};
  // The third value goes through RegisterName, so anything that isn't a block variable reads the
  // accumulator aa.
  return CodeAssign(item[0], item[1], RegisterName(item[2]));
}

AnsiString CodeFunctionOp(std::string_view values) {
  AnsiString item[3];
  if (!ThreeItems(values, item)) return {};
  return CodeAssign(item[0], item[1], item[2] + "(aa)");
}

AnsiString CodeNumberOp(std::string_view values) {
  AnsiString item[3];
  if (!ThreeItems(values, item)) return {};
  return CodeAssign(item[0], item[1], item[2]);
}

AnsiString CodeOperand(std::string_view values) {
  const AnsiString name = TrimUnquote(values);
  // Block variables are tried before the named sources. The sources then match without regard to
  // ASCII case, and an unknown name gives an empty text.
  const int index = VariableIndex(name);
  if (index >= 0) return "aa=reg" + std::to_string(index);
  static const std::pair<AnsiString, AnsiString> kSources[] = {
      {"鼠标X"_gbk, "aa=cursor_x"},
      {"鼠标Y"_gbk, "aa=cursor_y"},
      {"坐标X"_gbk, "aa=xk_select_cx()"},
      {"坐标Y"_gbk, "aa=xk_select_cy()"},
      {"素材值"_gbk, "aa=xk_get_value()"},
      {"素材身份号"_gbk, "aa=xk_get_value()"},
      {"素材选择"_gbk, "aa=xk_select()"},
      {"素材状态-显示"_gbk, "aa=xk_state(\"显示\")"_gbk},
      {"素材状态-隐藏"_gbk, "aa=xk_state(\"隐藏\")"_gbk},
  };
  for (const auto& [source, text] : kSources)
    if (EqualsNoCase(name, source)) return text;
  return {};
}

GenLine CutProgramLine(std::string_view line) {
  // Both cuts come before the search for "=", so one behind a TAB or byte 03 isn't seen. Just the
  // first "=" splits: "k=a=b" gives k and "a=b", and a line without one is all keyword.
  line = line.substr(0, line.find('\t'));
  line = line.substr(0, line.find('\x03'));
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {AnsiString(line), {}};
  return {AnsiString(line.substr(0, eq)), AnsiString(line.substr(eq + 1))};
}

// Walks the lines in order and adds the registers each keyword touches, so the result follows
// first use. It changes `state`: a caller that generates from the same state afterwards has to set
// argsFromVariables again if that pass should start with it on.
void CollectRegisters(const TStringList& lines, GenerationState& state,
                      TStringList& names) {
  names.Clear();
  const auto add = [&names](const AnsiString& name) {
    if (IndexOfTextNoCase(name, names) < 0) names.Add(name);
  };
  const auto oneOf = [](const AnsiString& k, std::initializer_list<const char*> words) {
    for (const char* w : words)
      if (k == platform::Utf8ToGbk(w)) return true;
    return false;
  };
  for (const AnsiString& raw : lines) {
    const GenLine line = CutProgramLine(raw);
    // Called for each line, even one whose keyword adds no register, because the first labelled
    // statement must clear the flag at the same place as in generation.
    const AnsiString values = ArgValues(line.valuePart, state);
    const AnsiString& k = line.keyword;
    TStringList items;
    SplitCommaQuoted(values, items);
    const auto item = [&items](int i) {
      return i < items.Count() ? TrimUnquoteArg(items[i]) : AnsiString();
    };
    if (oneOf(k, {"条件", "分支", "鼠标选中", "素材接触", "对话框", "等待按键"})) {
      add("aa");
      // The two-value condition reads aa alone; the longer form also names a variable, whose
      // register is added beside aa.
      if (k == "条件"_gbk && items.Count() >= 3) add(RegisterName(item(0)));
    } else if (oneOf(k, {"运算-数字", "运算-函数", "选择素材", "变量初值", "产生随机数"})) {
      add(RegisterName(item(0)));
    } else if (oneOf(k, {"运算器取值", "运算器存值"})) {
      add("aa");
      if (VariableIndex(TrimUnquote(values)) >= 0) add(RegisterName(TrimUnquote(values)));
    } else if (k == "运算-变量"_gbk) {
      add(RegisterName(item(0)));
      add(RegisterName(item(2)));
    } else if (k == "变量交换"_gbk) {
      add("reg" + std::to_string(VariableIndex(item(0))));
      add("reg" + std::to_string(VariableIndex(item(1))));
    }
  }
}

// Outside a function, depth 0 gives 2 spaces and depth 1 gives 4. Inside one, depth 1 gives 2 and
// depth 2 gives 4, since the body already counts as a level.
AnsiString IndentC(int depth, bool inFunction) {
  const int f = inFunction ? 1 : 0;
  const int pairs = depth - 1 - f >= 0 ? 1 + depth - f : 1;
  return AnsiString(static_cast<size_t>(2 * pairs), ' ');
}

// Outside a function, depth 0 gives no spaces and depth 1 gives 2. Inside one, depth 1 gives 2 and
// depth 2 gives 4.
AnsiString IndentPython(int depth, bool inFunction) {
  const int f = inFunction ? 1 : 0;
  const int pairs = depth - 1 - f >= 0 ? f + depth - f : f;
  return AnsiString(static_cast<size_t>(2 * pairs), ' ');
}

bool IsAsciiName(std::string_view text) {
  if (text.empty() || (text[0] >= '0' && text[0] <= '9')) return false;
  for (const char c : text)
    if (static_cast<unsigned char>(c) > 0x7F) return false;
  return true;
}

int FindMaterialVar(std::string_view name, const TStringList& table) {
  for (int i = 0; i < table.Count(); ++i) {
    const std::string_view line = table[i];
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view rest = line.substr(eq + 1);
    // The name ends at the first "$", so both "sc0=cat" and "sc0=cat$all" are found under cat. The
    // first matching row wins, and rows without "=" are skipped.
    if (EqualsNoCase(rest.substr(0, rest.find('$')), name)) return i;
  }
  return -1;
}

}  // namespace hlxk
