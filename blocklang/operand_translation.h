// Translation helpers shared by the generators that turn a block program into
// C-like or Python-like source text: value lists of statements, register
// names of the block variables, conditions, arithmetic and operand loads as
// expressions, the registers a program uses, indentation and material names.
// Everything works on texts only; nothing is run.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The state one generation carries from statement to statement.
struct GenerationState {
  // The next statement with a labelled value passes reg0, reg1 … instead of
  // its own values (set at the start and by 变量参数).
  bool argsFromVariables = true;
  // The generator is writing the body of a function.
  bool inFunction = false;
  // One line "sc<n>=<material name>" (or with "$all") per loaded material.
  TStringList materialTable;
};

// "reg<i>" for 变量1 … 变量10 (reg0 … reg9), "aa" for anything else.
AnsiString RegisterName(std::string_view name);

// The values of a statement's value part (the text after its first "="),
// labels dropped, joined by commas; a double-quoted run stays whole with its
// quotes.  With the state's flag set, a statement that has labelled values
// gives reg0,reg1 … (at most ten) instead, and the flag is cleared.
// `live` replaces the register names by those texts (the interpreter's
// current variable values) when given.
AnsiString ArgValues(std::string_view valuePart, GenerationState& state,
                     const std::vector<AnsiString>* live = nullptr);

// A condition "if (aa==5)" from a value list.  The two-value form is
// (relation, value) compared with the accumulator; the three-value form is
// (variable, relation, value) compared with that variable's register.  An
// unknown relation gives an empty text.
AnsiString CodeCondition(std::string_view values);
// "reg0=reg0+5" for (变量1, 加, 5); 等于 assigns; unknown operations give "".
AnsiString CodeAssign(std::string_view variable, std::string_view operation,
                      std::string_view operand);
// 运算-变量 (variable, operation, variable) and 运算-函数 (variable,
// operation, function name applied to aa); "" unless exactly three values.
AnsiString CodeVariableOp(std::string_view values);
AnsiString CodeFunctionOp(std::string_view values);
// 运算-数字 (variable, operation, number); "" unless exactly three values.
AnsiString CodeNumberOp(std::string_view values);
// 运算器取值: the accumulator load "aa=reg2", "aa=cursor_x" …; "" otherwise.
AnsiString CodeOperand(std::string_view values);

// The register names the program lines use, first use first, each once.
// The state's flag is consumed as in the main pass.
void CollectRegisters(const TStringList& lines, GenerationState& state,
                      TStringList& names);

// Indentation of the C-like (main body at 2 spaces) and the Python-like
// language (module level at 0) for a depth; a function's body counts as
// depth 1.
AnsiString IndentC(int depth, bool inFunction);
AnsiString IndentPython(int depth, bool inFunction);

// True when the text can stand as a function name: not empty, not starting
// with a digit and all bytes ASCII.
bool IsAsciiName(std::string_view text);

// Index of the material table line for the name (ASCII case ignored), -1.
int FindMaterialVar(std::string_view name, const TStringList& table);

// A program line cut at its first TAB and first byte 03, split into keyword
// (before the first "=") and value part (after it).
struct GenLine {
  AnsiString keyword;
  AnsiString valuePart;
};
GenLine CutProgramLine(std::string_view line);

}  // namespace hlxk
