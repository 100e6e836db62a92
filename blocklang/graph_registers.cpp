// The register and variable statements of the block language, arithmetic,
// conditions, the accumulator's loads and stores and the variable report.
#include <cmath>

#include "blocklang/graph_interpreter.h"
#include "blocklang/graph_keywords.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"

namespace hlxk {

using namespace graph_op;

namespace {

// The integer registers by name; nullptr for any other name.
int* IntegerRegister(TPro_Graph& g, std::string_view name) {
  // The names are converted to GBK once and kept. The result points into g itself, so a caller can
  // both read and write the register through it.
  static const AnsiString kBranch = "分支变量"_gbk;
  static const AnsiString kTimer = "定时次数"_gbk;
  static const AnsiString kId = "身份号"_gbk;
  if (name == kBranch) return &g.BranchValue;
  if (name == kTimer) return &g.TimerCount;
  if (name == kId) return &g.IdNumber;
  return nullptr;
}

// The accumulator holds text, so it cannot be handed out by IntegerRegister and is tested for
// separately.
bool IsAccumulatorName(std::string_view name) {
  static const AnsiString kAcc = "运算器"_gbk;
  return name == kAcc;
}

// 变量初值 and the operation 等于: the accumulator and the variables take the
// text, an integer register its integer; any other name nothing.
void AssignText(TPro_Graph& g, std::string_view name, std::string_view value) {
  if (IsAccumulatorName(name)) {
    g.Accumulator.assign(value);
  } else if (int* reg = IntegerRegister(g, name)) {
    *reg = TextToInt(value);
  } else if (const int i = TPro_Graph::VariableIndex(name); i >= 0) {
    // The text is kept exactly as given, without passing through a number. Index 0 is the variable
    // that the report calls 变量1.
    g.Variables[static_cast<size_t>(i)].assign(value);
  }
}

// Angles are in radians, as in the standard library. Names must match exactly, and an unknown one
// gives 0.
double FunctionOf(std::string_view name, double x) {
  if (name == "sin") return std::sin(x);
  if (name == "cos") return std::cos(x);
  if (name == "tan") return std::tan(x);
  if (name == "asin") return std::asin(x);
  if (name == "acos") return std::acos(x);
  if (name == "atan") return std::atan(x);
  if (name == "abs") return std::fabs(x);
  if (name == "sqrt") return std::sqrt(x);
  if (name == "floor") return std::floor(x);
  if (name == "ceil") return std::ceil(x);
  if (name == "round") return std::nearbyint(x);  // halves to the even neighbour
  return 0;
}

// Integer division and remainder of floored operands; a divisor of 0 gives 0.
double FlooredDiv(double a, double b, bool remainder) {
  const double fa = std::floor(a);
  const double fb = std::floor(b);
  if (fb == 0) return 0;
  // Truncation is toward zero, so the remainder takes the sign of the dividend: 7.9 and 2.5 become
  // 7 and 2, giving 3 and remainder 1, while -7 and 2 give -3 and remainder -1.
  const double q = std::trunc(fa / fb);
  return remainder ? fa - q * fb : q;
}

}  // namespace

void TPro_Graph::ApplyArithmetic(std::string_view name, std::string_view operation,
                                 std::string_view value) {
  static const AnsiString kEquals = "等于"_gbk;
  // Handled before anything is read as a number, so an assignment can carry any text.
  if (operation == kEquals) {
    AssignText(*this, name, value);
    return;
  }
  static const AnsiString kAdd = "加"_gbk, kSub = "减"_gbk, kMul = "乘"_gbk, kDiv = "除"_gbk,
                          kIntDiv = "整除"_gbk, kMod = "余数"_gbk, kFloor = "取整"_gbk;
  const double x = TextToReal(value);
  int* reg = IntegerRegister(*this, name);
  // Registers and variables are both worked on as double, and only the write at the end differs
  // between them.
  double current = reg ? *reg : TextToReal(GetVariable(name));
  if (operation == kAdd) current += x;
  else if (operation == kSub) current -= x;
  else if (operation == kMul) current *= x;
  else if (operation == kDiv) current /= x;
  else if (operation == kIntDiv) current = FlooredDiv(current, x, false);
  else if (operation == kMod) current = FlooredDiv(current, x, true);
  else if (operation == kFloor) current = std::floor(current);
  // A register takes the floor of the result while a variable keeps the fraction: 7 除 2 stores 3
  // in a register and 3.5 in a variable, and -3.5 becomes -4 in a register.
  if (reg) *reg = FloorToInt(current);
  else SetVariable(name, RealToText(current));
}

void TPro_Graph::RunRegisterStatement(int op, const std::vector<AnsiString>& v,
                                      const AnsiString& valuesText) {
  static const AnsiString kEmpty;
  // A value that was not written reads as empty text instead of running past the vector. kEmpty is
  // static so that the returned reference stays valid.
  const auto value = [&v](size_t n) -> const AnsiString& { return n < v.size() ? v[n] : kEmpty; };
  switch (op) {
    case kSetVariable:
      AssignText(*this, value(0), value(1));
      break;
    case kArithNumber:
      ApplyArithmetic(value(0), value(1), value(2));
      break;
    case kArithVariable: {
      // The second operand is looked up as an integer register, then as a word about the
      // selection, and last as a variable. It is passed on as text because ApplyArithmetic also
      // serves 等于.
      const std::string_view second = value(2);
      AnsiString operand;
      if (int* reg = IntegerRegister(*this, second)) operand = IntToText(*reg);
      else if (!SelectionOperand(second, operand)) operand = GetVariable(second);
      ApplyArithmetic(value(0), value(1), operand);
      break;
    }
    case kArithFunction: {
      // The function's argument is the accumulator, and value(2) only names the function. With 9
      // in the accumulator, sqrt and 加 add 3 to the named variable.
      const double y = FunctionOf(value(2), TextToReal(Accumulator));
      ApplyArithmetic(value(0), value(1), RealToText(y));
      break;
    }
    case kRandomNumber: {
      platform::RandomSource& random = platform::Random();
      random.Randomize();
      const int n = random.Random(TextToInt(value(1)));
      if (value(0) == "分支变量"_gbk) BranchValue = n;
      else SetVariable(value(0), IntToText(n));
      break;
    }
    case kSwapVariables: {
      const int a = VariableIndex(value(0));
      const int b = VariableIndex(value(1));
      if (a >= 0 && b >= 0) {
        // Two variables exchange their texts unchanged, with no conversion.
        std::swap(Variables[static_cast<size_t>(a)], Variables[static_cast<size_t>(b)]);
      } else if (a >= 0 || b >= 0) {
        // One side is a variable and the other may be an integer register. With "12" in the
        // variable and 5 in the register, they end as "5" and 12. If the other name is no
        // register, nothing changes.
        AnsiString& var = Variables[static_cast<size_t>(a >= 0 ? a : b)];
        if (int* reg = IntegerRegister(*this, a >= 0 ? value(1) : value(0))) {
          // Saved first, because the next line overwrites the register.
          const int old = *reg;
          *reg = TextToInt(var);
          var = IntToText(old);
        }
      }
      break;
    }
    case kVariablesAsArgs:
      VariablesAsArgs = true;
      break;
    case kAccStore:
      AccumulatorStore(value(0));
      break;
    case kAccLoad:
      AccumulatorLoad(value(0));
      break;
    default:
      // Operations not handled here go on to the runtime part, which gets the joined text as well
      // as the split values.
      RunRuntimeStatement(op, v, valuesText);
      break;
  }
}

// --- Conditions -------------------------------------------------------------------------------

bool TPro_Graph::EvalGraphCondition(std::string_view values, std::string_view eventArgs) {
  const AnsiString word = Trim(CommaItem(0, values));
  const AnsiString relation = Trim(CommaItem(1, values));
  AnsiString right;
  {
    // The right side is everything after the second comma, so it may contain commas itself:
    // "变量1,等于,a,b" compares with "a,b". With fewer than two commas it stays empty.
    size_t commas = 0, i = 0;
    for (; i < values.size() && commas < 2; ++i)
      if (values[i] == ',') ++commas;
    if (commas == 2) right = TrimUnquote(values.substr(i));
  }
  AnsiString left;
  // The event's arguments are split at the first comma: "120,80" gives X 120 and Y 80. Without a
  // comma X is the whole text and Y is empty.
  const std::string_view eventX = eventArgs.substr(0, eventArgs.find(','));
  const std::string_view eventY =
      eventArgs.find(',') == std::string_view::npos ? std::string_view() : eventArgs.substr(eventArgs.find(',') + 1);
  if (int* reg = IntegerRegister(*this, word)) {
    left = IntToText(*reg);
  } else if (word == "鼠标坐标X"_gbk) {
    left = AnsiString(eventX);
  } else if (word == "鼠标坐标Y"_gbk) {
    left = AnsiString(eventY);
  } else if (word == "随机数100"_gbk || word == "随机数10"_gbk) {
    platform::RandomSource& random = platform::Random();
    random.Randomize();
    // Drawn anew for every evaluation, from 0 to 99 or from 0 to 9, so two conditions in a row do
    // not see the same number.
    left = IntToText(random.Random(word == "随机数100"_gbk ? 100 : 10));
  } else if (IsAccumulatorName(word)) {
    left = Accumulator;
  } else if (!RuntimeConditionOperand(word, eventArgs, left)) {
    // The last resort, after the registers, the event, the accumulator and the runtime have not
    // claimed the word.
    left = GetVariable(word);
  }
  // Text that reads as a number is always taken literally; other text is replaced only if it names
  // a variable.
  if (!IsFloatText(right) && VariableIndex(right) >= 0) right = GetVariable(right);

  // A substring test on text: the left side must contain the right, and an empty right side is
  // contained in everything.
  if (relation == "相似"_gbk) return left.find(right) != AnsiString::npos;
  // Equality compares text, not numbers, so "1" and "1.0" differ here although 大于等于 holds for
  // them.
  if (relation == "等于"_gbk || relation == "是"_gbk) return left == right;
  if (relation == "不等于"_gbk) return left != right;
  const double l = TextToReal(left), r = TextToReal(right);
  if (relation == "大于"_gbk) return l > r;
  if (relation == "小于"_gbk) return l < r;
  if (relation == "大于等于"_gbk) return l >= r;
  if (relation == "小于等于"_gbk) return l <= r;
  // An unknown relation counts as not fulfilled.
  return false;
}

void TPro_Graph::AccumulatorLoad(std::string_view source) {
  const AnsiString name = TrimUnquote(source);
  if (int* reg = IntegerRegister(*this, name)) {
    Accumulator = IntToText(*reg);
    return;
  }
  if (const int i = VariableIndex(name); i >= 0) {
    Accumulator = Variables[static_cast<size_t>(i)];
    return;
  }
  // Names that are neither register nor variable are left to the runtime. Without one, or for a
  // word it does not know, the accumulator keeps its old value.
  RuntimeAccumulatorLoad(name);
}

void TPro_Graph::AccumulatorStore(std::string_view destination) {
  const AnsiString name = TrimUnquote(destination);
  // A register takes the accumulator's integer, a variable its exact text, and any other name is
  // ignored.
  if (int* reg = IntegerRegister(*this, name)) *reg = TextToInt(Accumulator);
  else if (const int i = VariableIndex(name); i >= 0) Variables[static_cast<size_t>(i)] = Accumulator;
}

AnsiString TPro_Graph::VariableReport(std::string_view eventArgs, std::string_view separator) const {
  AnsiString out = "运算器="_gbk + Accumulator;
  out += separator;
  out += "分支变量="_gbk + IntToText(BranchValue);
  for (size_t i = 0; i < Variables.size(); ++i) {
    // Each item puts the separator before itself, so the report ends without one whatever the
    // number of variables.
    out += separator;
    out += "变量"_gbk + IntToText(static_cast<int>(i) + 1) + "=" + Variables[i];
  }
  // Adds the target, layer and element name when there is a runtime, and nothing otherwise; 身份号
  // stays last either way.
  AppendRuntimeReport(out, eventArgs, separator);
  out += separator;
  out += "身份号="_gbk + IntToText(IdNumber);
  return out;
}

}  // namespace hlxk
