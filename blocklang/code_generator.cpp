// The C-like and Python-like program text of a block program.
#include "blocklang/code_generator.h"

#include <map>
#include <vector>

#include "blocklang/operand_translation.h"
#include "blocklang/statement_line_text.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// How a plain call row builds its line: C calls name(A) with A the values,
// the values quoted by a mask or the values as a percentage; T passes the
// values as one quoted text; N writes a fixed text.
enum class Form { Values, Masked, Percent, Text, Fixed };

// One row serves both languages: the table holds the C-like form, and CallStatement builds the
// line with Tail() or Fixed() turning it into the Python-like one.
struct CallRow {
  // These are the only texts of the row that CallRowsByKeyword converts to GBK. The name and mask
  // are used byte for byte, so they must stay ASCII.
  const char* keywords;  // UTF-8, "|" between the keywords of one row
  Form form;
  // A Fixed text has to end in ";//", because CallStatement appends the keyword straight after it;
  // without the marker the keyword would stand in the code instead of in the trailing comment.
  const char* name;      // function name, or the fixed text for Fixed
  // Read only for Form::Masked; rows of the other forms leave it empty.
  const char* mask = "";
};

// Statement looks here before its own branches, so a keyword added to this table no longer reaches
// a branch written for it. The order of rows matters only if a keyword stands twice: the later row
// then wins.
const CallRow kCallRows[] = {
    // Materials and elements.
    {"复制一个", Form::Values, "xk_copy"},
    {"复制一组", Form::Values, "xk_copys"},
    {"放到图层", Form::Values, "xk_put_layer"},
    {"素材身份号", Form::Values, "xk_set_value"},
    {"阴影", Form::Values, "xk_shadow"},
    {"复制到轨迹线", Form::Text, "xk_copy_to_trk"},
    {"删除素材|删除", Form::Fixed, "xk_del();//"},
    // Motion.
    {"运动模式", Form::Masked, "xk_mode", "1,1,1,1"},
    {"所有隐藏素材", Form::Masked, "xk_hide_act", "1,1,1,1"},
    {"轨迹线移动", Form::Values, "xk_trk_move"},
    {"运动|定时运动|运动秒数|字幕|停顿", Form::Masked, "xk_run_time", "0,1"},
    {"单次运动", Form::Fixed, "xk_run_one();//"},
    {"大小|尺寸缩放", Form::Values, "xk_zoom_def"},
    {"比例缩放", Form::Percent, "xk_zoom"},
    {"位置|绝对移动", Form::Values, "xk_move_to"},
    {"相对移动", Form::Values, "xk_move"},
    {"弧线移动", Form::Values, "xk_move_arc"},
    {"绑定移动|素材绑定", Form::Masked, "xk_move_bind", "1,1,1"},
    {"活动范围", Form::Values, "xk_move_rect"},
    {"坐标|目标", Form::Values, "xk_cursor"},
    {"坐标偏移|目标偏移", Form::Values, "xk_cursor_dxy"},
    {"移到坐标|移到目标", Form::Masked, "xk_move_to_cursor", "0,1,1"},
    {"旋转", Form::Values, "xk_rotate"},
    {"拉伸", Form::Values, "xk_expand"},
    // Persons.
    {"放到人物", Form::Masked, "xk_body_put", "1,1,1"},
    {"人物取下", Form::Masked, "xk_body_get", "1,1"},
    {"人物摆放", Form::Masked, "xk_body_place", "1,1"},
    {"素材动作|动作模式", Form::Masked, "xk_act_m", "1,0"},
    {"人物动作", Form::Masked, "xk_act_select", "1,1,1,1"},
    {"人物表情", Form::Masked, "xk_exp_select", "1,1"},
    {"取人物坐标|取人物目标", Form::Masked, "xk_body_cursor", "1"},
    // Layers.
    {"图层运动模式", Form::Masked, "xk_layer_mode", "1,1,1,1"},
    {"图层透视", Form::Values, "xk_layer_view"},
    {"图层拉伸", Form::Values, "xk_layer_wh"},
    {"图层布局", Form::Masked, "xk_layer_layout", "1"},
    {"图层复制", Form::Values, "xk_layer_copy"},
    {"图层选择", Form::Values, "xk_layer"},
    {"图层作为背景", Form::Values, "xk_layer_bk"},
    {"图层添加", Form::Fixed, "xk_layer_add();//"},
    {"图层清空", Form::Values, "xk_layer_clear"},
    {"图层插入", Form::Values, "xk_layer_insert"},
    {"图层透明", Form::Values, "xk_layer_tr"},
    {"图层移动", Form::Values, "xk_layer_move"},
    {"图层缩放", Form::Percent, "xk_layer_zoom"},
    {"图层旋转", Form::Values, "xk_layer_rotate"},
    {"图层调亮", Form::Values, "xk_layer_light"},
    {"图层随机移动", Form::Values, "xk_layer_rand_move"},
    {"图层随机缩放", Form::Percent, "xk_layer_rand_zoom"},
    {"图层随机旋转", Form::Values, "xk_layer_rand_rotate"},
    // Drawing and colour.
    {"颜色|主体颜色", Form::Values, "xk_color"},
    {"边框颜色", Form::Values, "xk_bcolor"},
    {"颜色调亮", Form::Values, "xk_light"},
    {"画线", Form::Values, "xk_draw_line"},
    {"画圆", Form::Values, "xk_draw_circle"},
    {"画长方形", Form::Masked, "xk_draw_rect", "0,0,0,0,1"},
    {"画棱形", Form::Values, "xk_draw_dia"},
    {"画三角形", Form::Values, "xk_draw_ang"},
    {"画饼", Form::Values, "xk_draw_pie"},
    {"画轨迹线", Form::Values, "xk_draw_trk"},
    {"画布清空", Form::Masked, "xk_new_b", "1"},
    {"点缀", Form::Masked, "xk_d", "1,1"},
    {"点缀伸缩", Form::Values, "xk_d_size"},
    // Sound, files, touch, timers and score.
    {"配音", Form::Masked, "xk_playsound", "1,1"},
    {"背景音", Form::Masked, "xk_playsound_bk", "1"},
    {"读取文件", Form::Text, "xk_read_file"},
    {"读取图片", Form::Text, "xk_read_jpg"},
    {"接触显示", Form::Fixed, "xk_touch_show(0.5);//"},
    {"接触隐藏", Form::Fixed, "xk_touch_hide(0.5);//"},
    {"计时器", Form::Masked, "xk_timer", "1,1,1"},
    {"启动计时器", Form::Masked, "xk_timer_run", "1"},
    {"计分器", Form::Values, "xk_score"},
    {"计分", Form::Values, "xk_score_v"},
    {"重新运行", Form::Fixed, "xk_restart();//"},
    {"画布显示", Form::Fixed, "paint();//"},
    {"中断", Form::Fixed, "exit;//"},
    {"拖动素材", Form::Fixed, "xk_drag_to(x,y);//"},
};

// The call rows by GBK keyword, built once.
const std::map<AnsiString, const CallRow*>& CallRowsByKeyword() {
  // The map stores pointers into kCallRows, which stay valid because that array lives as long as
  // the program. The static is filled on the first call, so the GBK conversion runs once and not
  // for each statement.
  static const std::map<AnsiString, const CallRow*> rows = [] {
    std::map<AnsiString, const CallRow*> map;
    for (const CallRow& row : kCallRows) {
      std::string_view words = row.keywords;
      while (true) {
        // Walks the "|" list from the front: "大小|尺寸缩放" first yields 大小, then the prefix up to the
        // bar is cut and 尺寸缩放 remains. With no bar left, find gives npos, substr takes the whole
        // rest, and the loop ends after storing it.
        const size_t bar = words.find('|');
        map[platform::Utf8ToGbk(words.substr(0, bar))] = &row;
        if (bar == std::string_view::npos) break;
        words.remove_prefix(bar + 1);
      }
    }
    return map;
  }();
  return rows;
}

// An event block that becomes a handler function: the line written where the
// block stands and the definition lines of both languages.
struct HandlerRow {
  const char* keyword;
  // The closing bracket is left out here because VariableOrBlock adds ")" and Tail() itself, which
  // gives onclick("click");// in C and onclick("click")# in Python. The quoted name must match the
  // function name in both definitions.
  const char* registration;  // call text before ");//", e.g. onclick("click"
  const char* definition;    // C-like definition before "//"
  const char* pyDefinition;  // Python-like definition before ":#"
};

const HandlerRow kHandlerRows[] = {
    {"鼠标单击", "onclick(\"click\"", "void click()", "def click()"},
    {"鼠标双击", "ondblclick(\"dblclick\"", "void dblclick()", "def dblclick()"},
    {"鼠标按下", "onmousedown(\"mousedown\"", "void mousedown(int button,int shift,int ctrl,int x,int y)",
     "def mousedown(button,shift,ctrl,x,y)"},
    {"鼠标弹起", "onmouseup(\"mouseup\"", "void mouseup(int button,int shift,int ctrl,int x,int y)",
     "def mouseup(button,shift,ctrl,x,y)"},
    {"鼠标移动", "onmousemove(\"mousemove\"", "void mousemove(int shift,int ctrl,int x,int y)",
     "def mousemove(shift,ctrl,x,y)"},
};

// NameModules and VariableOrBlock both use this test. They must agree on what a module is, since
// names are handed out by position.
bool IsModuleBlock(std::string_view k) { return k == "模块"_gbk || k == "自定义模块"_gbk; }

AnsiString Quoted(std::string_view text) { return "\"" + AnsiString(text) + "\""; }

// The generator of both languages.  The C-like forms are the base; the
// Python-like text differs in the program's shape, its blocks and the
// comment marker: ";//" becomes "#" and a ";" ending a statement is dropped.
class CodeGenerator {
 public:
  // The lists are kept by reference and must outlive the object. Counters, module names and
  // function lines are never reset, so one object is good for one Run.
  CodeGenerator(bool python, const TStringList& lines, const TStringList& voices, TStringList& target)
      : py_(python), lines_(lines), voices_(voices), out_(target), current_(&target) {}

  // Three passes over the lines: module names, then registers, then the statements themselves. The
  // first two come early because a call may stand above its module and the register declarations
  // open the text.
  void Run() {
    // The target is emptied before any line is read, so it must not be the same list as the
    // program lines or the voices.
    out_.Clear();
    NameModules();
    CollectRegisters(lines_, state_, registers_);
    if (py_) {
      for (const AnsiString& name : registers_) out_.Add(name + "=0");
    } else {
      // All registers share one declaration, for example "double reg0,reg1;". It is left out when
      // the program uses none, as "double ;" would be no valid line.
      if (!registers_.Empty()) out_.Add("double " + Joined(registers_) + ";");
      out_.Add("int main()");
      out_.Add("{");
    }
    for (const AnsiString& line : lines_) Statement(line);
    if (py_) {
      out_.Add("");
      // Python must have met a def before the top-level code calls it, so the functions go above
      // everything else. Inserting at 0 from the last line to the first keeps their order: for
      // lines a, b the insertion of b and then a gives a, b.
      for (int i = functions_.Count() - 1; i >= 0; --i) out_.Insert(0, functions_[i]);
      return;
    }
    out_.Add("}");
    out_.Add("");
    // C-like functions follow main, in the order their blocks stood in the program.
    for (const AnsiString& line : functions_) out_.Add(line);
  }

 private:
  static AnsiString Joined(const TStringList& names) {
    AnsiString text;
    for (int i = 0; i < names.Count(); ++i) text += (i > 0 ? "," : "") + names[i];
    return text;
  }

  // Every module's function name, found before the main pass so that a call
  // above the module's definition names it too.
  void NameModules() {
    int counter = 0;
    for (const AnsiString& raw : lines_) {
      const GenLine line = CutProgramLine(raw);
      if (!IsModuleBlock(line.keyword)) continue;
      // A fresh state with argsFromVariables off keeps the module name the literal text of the
      // block, whatever the main pass later does with variable arguments.
      GenerationState scratch;
      scratch.argsFromVariables = false;
      const AnsiString name = ArgValues(line.valuePart, scratch);
      // A name that cannot serve as an identifier is replaced by a numbered one. Modules named 跳,
      // jump and 跑 become fun0, jump and fun1; the counter moves only when a replacement is made.
      const AnsiString function = IsAsciiName(name) ? name : "fun" + std::to_string(counter++);
      // Every module block adds an entry here, even one with a repeated name, so that the n-th
      // block met in the main pass finds the n-th name.
      moduleNames_.push_back(function);
      // For a repeated module name the first definition stays in the map, and calls by that name
      // go to it.
      if (ValueOfKey(name, moduleMap_).empty()) moduleMap_.Add(name + "=" + function);
    }
  }

  AnsiString I() const { return I(depth_); }
  // Takes the depth as a parameter so that 否则 and the closing brace of a condition can be written
  // one level further out without changing depth_.
  AnsiString I(int depth) const {
    return py_ ? IndentPython(depth, state_.inFunction) : IndentC(depth, state_.inFunction);
  }
  // What stands between a statement and its trailing comment, and what ends
  // a statement without one.
  const char* Tail() const { return py_ ? "#" : ";//"; }
  const char* Semi() const { return py_ ? "" : ";"; }
  // A fixed C-like text (GBK or ASCII) in the language: its ";//" becomes "#".
  AnsiString Fixed(std::string_view cText) const {
    // Only the first ";//" is replaced: "xk_del();//" becomes "xk_del()#". A text without that
    // marker comes back unchanged.
    AnsiString text(cText);
    if (py_) {
      const size_t at = text.find(";//");
      if (at != AnsiString::npos) text.replace(at, 3, "#");
    }
    return text;
  }
  AnsiString FixedUtf8(const char* cText) const { return Fixed(platform::Utf8ToGbk(cText)); }

  // Lines go to whichever list current_ points at, the main text or the function list, so a branch
  // need not know whether it stands inside a block.
  void Emit(const AnsiString& text) { current_->Add(text); }
  void EmitCall(std::string_view name, const AnsiString& args, const AnsiString& k) {
    Emit(I() + AnsiString(name) + "(" + args + ")" + Tail() + k);
  }

  // A block that becomes a function: its definition line (the language's
  // own, without the comment marker) and the block's statements into the
  // function list.  In the Python-like text the body first declares the
  // registers global, so the function's arithmetic reaches the program's
  // values rather than locals of its own.
  void OpenFunction(const AnsiString& definition, const AnsiString& comment) {
    // 鼠标单击 gives "void click()//鼠标单击" and "{" in C, "def click():#鼠标单击" in Python. A registration
    // line must be emitted before this call, because afterwards current_ points at the function
    // list.
    functions_.Add(definition + (py_ ? ":#" : "//") + comment);
    if (!py_) functions_.Add("{");
    state_.inFunction = true;
    ++depth_;
    current_ = &functions_;
    // Runs after depth_ and current_ have changed, so the line lands inside the new body with the
    // body's indentation.
    if (py_ && !registers_.Empty()) Emit(I() + "global " + Joined(registers_));
  }

  void Statement(const AnsiString& raw) {
    const GenLine line = CutProgramLine(raw);
    // The statement without its id and attributes and with its value untranslated, for branches
    // that look for a ":" in the original text.
    const AnsiString cut = line.keyword + "=" + line.valuePart;
    const AnsiString& k = line.keyword;
    // The state must already reflect the statements above, since variable arguments and known
    // materials depend on it; lines therefore have to be handled in program order.
    const AnsiString v = ArgValues(line.valuePart, state_);
    const size_t comma = v.find(',');
    // Splits at the first comma only: "a,b,c" gives v1 "a" and v2 "b,c". Without a comma v1 is the
    // whole value and v2 is empty.
    const AnsiString v1 = v.substr(0, comma);
    const AnsiString v2 = comma == AnsiString::npos ? AnsiString() : v.substr(comma + 1);

    // The Python-like text has no timed-run line for these.
    if (py_ && (k == "运动秒数"_gbk || k == "字幕"_gbk || k == "停顿"_gbk)) return;
    // The Python exclusion above has to come first, because those three keywords do have a row in
    // the table and would otherwise get an xk_run_time line.
    const auto& rows = CallRowsByKeyword();
    if (const auto row = rows.find(k); row != rows.end()) {
      CallStatement(*row->second, k, v);
      return;
    }
    if (k == "背景"_gbk) {
      if (Trim(v).empty()) Emit(I() + Fixed("xk_bk();//") + k);
      else EmitCall("xk_bk", Quoted(v), k);
    } else if (k == "调出素材"_gbk) {
      // The table size numbers the variable: the first material is sc0, the next sc1. Later
      // look-ups turn a table index back into "sc" plus that index, so entries may be renamed but
      // never removed or reordered.
      const int n = state_.materialTable.Count();
      const AnsiString sc = "sc" + std::to_string(n);
      // The declaration goes to the front of the current list, so it stands above main, or above
      // the first function when the material is loaded inside a block.
      if (!py_) current_->Insert(0, "char " + sc + ";");
      else if (!state_.inFunction) current_->Insert(0, sc + "=\"\"");
      const bool all = v2 == "多幅"_gbk;
      Emit(I() + sc + "=" + (all ? "xk_load_all(" : "xk_load(") + Quoted(v1) + ")" + Tail() + k);
      // "$all" marks a material loaded as a set. The entry is added after the line is built, so n
      // still equals its index.
      state_.materialTable.Add(sc + "=" + v1 + (all ? "$all" : ""));
    } else if (k == "选择素材"_gbk) {
      const int n = FindMaterialVar(v, state_.materialTable);
      // A material that was loaded earlier is passed as its variable, an unknown one as quoted
      // text. The result goes into aa, the name that 分支 compares.
      Emit(I() + "aa=xk_select(" + (n >= 0 ? "sc" + std::to_string(n) : Quoted(v)) + ")" + Tail() + k);
    } else if (k == "命名素材"_gbk) {
      TStringList& table = state_.materialTable;
      if (!table.Empty()) {
        // Renames the most recently loaded material so that later look-ups find it by its new
        // name, while its variable and set mark stay: "sc2=cat$all" renamed to dog becomes
        // "sc2=dog$all".
        AnsiString& last = table[table.Count() - 1];
        const bool all = last.ends_with("$all");
        last = last.substr(0, last.find('=') + 1) + v + (all ? "$all" : "");
      }
      Emit(I() + "sc" + std::to_string(table.Count() - 1) + "=xk_rename(" + Quoted(v) + ")" + Tail() + k);
    } else if (k == "自绘素材"_gbk) {
      // The second argument is an empty text, its quote closed.
      const char* call = v2 == "多幅"_gbk ? "xk_load_file_all(" : "xk_load_file(";
      Emit(I() + call + Quoted(TrimUnquoteArg(v1)) + ",'')" + Tail() + k);
    } else if (k == "显示与隐藏"_gbk) {
      // With no known material there is no variable to pass, and the statement writes nothing. Any
      // second argument other than 隐藏 means show.
      const int n = FindMaterialVar(v1, state_.materialTable);
      if (n >= 0)
        Emit(I() + "xk_show(sc" + std::to_string(n) + "," + (v2 == "隐藏"_gbk ? "0" : "1") + ")" + Tail() + k);
    } else if (k == "轨迹线"_gbk) {
      // Uses the untranslated value, not v, so the whole track text passes as one quoted argument
      // with its commas.
      EmitCall("xk_trk", Quoted(TrimUnquoteArg(line.valuePart)), k);
    } else if (k == "随机移动"_gbk) {
      const AnsiString a = "v" + std::to_string(counter_), b = "v" + std::to_string(counter_ + 1);
      const AnsiString type = py_ ? "" : "int ";
      Emit(I() + type + a + "=" + std::to_string(TextToInt(v1) / 2) + "-rand(" + v1 + ")" + Tail() + "产生随机数"_gbk);
      Emit(I() + type + b + "=" + std::to_string(TextToInt(v2) / 2) + "-rand(" + v2 + ")" + Semi());
      Emit(I() + "xk_move(" + a + "," + b + ")" + Tail() + "相对移动"_gbk);
      ++counter_;
    } else if (k == "随机旋转"_gbk || k == "随机缩放"_gbk) {
      const AnsiString a = "v" + std::to_string(counter_);
      // Half the range minus a random draw, so the result can fall on either side of zero. The
      // half is an integer division: 91 gives "45-rand(91)".
      Emit(I() + (py_ ? "" : "int ") + a + "=" + std::to_string(TextToInt(v) / 2) + "-rand(" + v + ")" + Tail() +
           "产生随机数"_gbk);
      if (k == "随机旋转"_gbk) Emit(I() + "xk_rotate(" + a + ")" + Tail() + "旋转"_gbk);
      else Emit(I() + "xk_zoom(1+" + a + "/100)" + Tail() + "缩放"_gbk);
      ++counter_;
    } else if (k == "延时"_gbk) {
      // The canvas is painted before the wait, so what was drawn so far is on show during the
      // delay.
      Emit(I() + FixedUtf8("paint();//画布显示"));
      EmitCall("delay", v, "延时"_gbk);
    } else if (k == "翻转"_gbk) {
      // Every value other than 垂直 flips horizontally. The value joins the keyword in the trailing
      // comment, for example 垂直翻转.
      Emit(I() + Fixed(v == "垂直"_gbk ? "xk_rotate_v();//" : "xk_rotate_h();//") + v + k);
    } else if (k == "图层显示与隐藏"_gbk) {
      const bool show = v1 == "显示"_gbk, element = v2 == "素材"_gbk;
      static const char* kTexts[2][2] = {
          {"xk_layer_show(0,0);//图层隐藏", "xk_layer_show(1,0);//图层显示"},
          {"xk_layer_show(0,1);//图层素材隐藏", "xk_layer_show(1,1);//图层素材显示"}};
      // The two flags index the table as 0 or 1: the row chooses layer or material, the column
      // hide or show. Values other than 显示 hide, and values other than 素材 mean the layer.
      Emit(I() + FixedUtf8(kTexts[element][show]));
    } else if (k == "有无边框"_gbk) {
      Emit(I() + FixedUtf8(v == "有"_gbk ? "xk_border(1);//加边框" : "xk_border(0);//去边框"));
    } else if (k == "颜色渐变"_gbk) {
      Emit(I() + Fixed("xk_gradual();//") + k);
      if (TextToInt(v) != 0) EmitCall("xk_gradual_size", v, "渐变程度"_gbk);
    } else if (k == "说话"_gbk) {
      const AnsiString voice = TrimUnquoteArg(v1);
      // With an empty speaker no voice line is written, only the xk_speak line.
      if (!voice.empty()) EmitCall("xk_voice", Quoted(ValueOfKey(voice, voices_)), "选语音"_gbk);
      EmitCall("xk_speak", Quoted(TrimUnquoteArg(v2)), k);
    } else if (k == "素材接触"_gbk) {
      const AnsiString module = TrimUnquoteArg(v2);
      Emit(I() + "aa=xk_touch(" + Quoted(TrimUnquoteArg(v1)) + ",0.5)" + Tail() + k);
      // The Python-like one-line if needs its colon.
      if (!module.empty()) Emit(I() + (py_ ? "if(aa==1): " : "if(aa==1) ") + module + "()" + Tail() + k);
    } else if (k == "对话框"_gbk) {
      Emit(I() + "aa=xk_dialog(" + QuoteMarkedArgs(v, "1,1") + ")" + Tail() + k);
    } else if (k == "鼠标选中"_gbk) {
      Emit(I() + "aa=xk_mouse_select(x,y," + QuoteMarkedArgs(v, "1,1") + ")" + Tail() + k);
    } else if (k == "获取坐标"_gbk || k == "获取目标"_gbk) {
      Emit(I() + "xk_cursor(x,y," + Quoted(v) + ")" + Tail() + k);
    } else if (k == "等待按键"_gbk) {
      Emit(I() + "aa=waitkey(" + Quoted(v) + ")" + Tail() + k);
    } else if (k == "标签"_gbk) {
      // The direction is the part after the last comma, so the label itself may hold commas:
      // "a,b,纵向" gives the label "a,b" and 11. With no comma the whole value is the label, written
      // with 1.
      const size_t last = v.rfind(',');
      const AnsiString label = v.substr(0, last);
      const AnsiString direction = last == AnsiString::npos ? AnsiString() : v.substr(last + 1);
      Emit(I() + "xk_text(" + Quoted(label) + (direction == "纵向"_gbk ? ",11)" : ",1)") + Tail() + k);
    } else if (k == "标签字号"_gbk) {
      const int n = TextToInt(v);
      // Sizes from 4 to 999 are accepted; others write nothing and leave the remembered size
      // alone.
      if (n > 3 && n < 1000) {
        labelSize_ = n;
        Emit(I() + "xk_text_set(''," + std::to_string(n) + ",'')" + Tail() + "标签字号设置"_gbk);
      }
    } else if (k == "标签字体"_gbk) {
      // The call sets font and size together, so it repeats the size of the last accepted 标签字号;
      // before any such statement that is 0.
      Emit(I() + "xk_text_set(" + Quoted(v) + "," + std::to_string(labelSize_) + ",'')" + Tail() +
           (py_ ? k : "标签字体设置"_gbk));
    } else if (k == "注释"_gbk) {
      // The note is what follows the first ":" of the untranslated statement, so further colons
      // stay in it. Without a note an empty line is written, which keeps the gap in the text.
      const size_t colon = cut.find(':');
      const AnsiString note = colon == AnsiString::npos ? AnsiString() : cut.substr(colon + 1);
      Emit(note.empty() ? AnsiString() : I() + (py_ ? "#" : "//") + note);
    } else {
      VariableOrBlock(k, v, v1, v2, cut);
    }
  }

  void CallStatement(const CallRow& row, const AnsiString& k, const AnsiString& v) {
    switch (row.form) {
      case Form::Values: EmitCall(row.name, v, k); break;
      case Form::Masked: EmitCall(row.name, QuoteMarkedArgs(v, row.mask), k); break;
      // The value is a percentage and the runtime call takes a factor: 150 is written as 1.5.
      case Form::Percent: EmitCall(row.name, RealToText(TextToInt(v) / 100.0), k); break;
      case Form::Text: EmitCall(row.name, Quoted(v), k); break;
      case Form::Fixed: Emit(I() + Fixed(row.name) + k); break;
    }
  }

  // Ten lines printing the registers.
  void PrintRegisters() {
    for (int i = 0; i < 10; ++i) Emit(I() + "printf(reg" + std::to_string(i) + ")" + Semi());
  }

  // The second half of the keyword chain: arithmetic, variables, loops, conditions and function
  // blocks. A keyword that matches no branch writes nothing.
  void VariableOrBlock(const AnsiString& k, const AnsiString& v, const AnsiString& v1,
                       const AnsiString& v2, const AnsiString& cut) {
    if (k == "运算-数字"_gbk) {
      const AnsiString code = CodeNumberOp(v);
      // An operation that yields no code is skipped rather than written as a bare comment.
      if (!code.empty()) Emit(I() + code + Tail() + k);
    } else if (k == "运算-变量"_gbk) {
      const AnsiString code = CodeVariableOp(v);
      if (py_) Emit(I() + code);
      else if (!code.empty()) Emit(I() + code + Tail() + k);
    } else if (k == "运算-函数"_gbk) {
      Emit(I() + CodeFunctionOp(v) + Semi());
    } else if (k == "产生随机数"_gbk) {
      Emit(I() + RegisterName(v1) + "=rand(" + std::to_string(TextToInt(v2)) + ")" + Tail() + k);
    } else if (k == "看变量值"_gbk) {
      if (!py_) PrintRegisters();
    } else if (py_ && k == "看变量"_gbk) {
      PrintRegisters();
    } else if (py_ && k == "看运算值"_gbk) {
      Emit(I() + "print(aa)");
    } else if (k == "变量初值"_gbk) {
      Emit(I() + "reg" + std::to_string(VariableIndex(v1)) + "=" + v2 + Semi());
    } else if (k == "运算器存值"_gbk) {
      const int i = VariableIndex(TrimUnquoteArg(v));
      // A negative index means the name is no variable; the line is then left out, since
      // "reg-1=aa" would read as a subtraction.
      if (i >= 0) Emit(I() + "reg" + std::to_string(i) + "=aa" + Semi());
    } else if (k == "运算器取值"_gbk) {
      Emit(I() + CodeOperand(v) + Semi());
    } else if (k == "变量交换"_gbk) {
      // Both values survive: through a temporary of its own in the C-like
      // text, as a pair assignment in the Python-like one.
      const AnsiString a = "reg" + std::to_string(VariableIndex(TrimUnquoteArg(v1)));
      const AnsiString b = "reg" + std::to_string(VariableIndex(TrimUnquoteArg(v2)));
      if (py_) {
        Emit(I() + a + "," + b + "=" + b + "," + a + "#" + k);
      } else {
        // The swap of reg1 and reg2 becomes "double v0=reg1;reg1=reg2;reg2=v0;//" plus the keyword
        // when the counter stands at 0. The counter steps on so that the next swap takes another
        // name.
        const AnsiString t = "v" + std::to_string(counter_++);
        Emit(I() + "double " + t + "=" + a + ";" + a + "=" + b + ";" + b + "=" + t + ";//" + k);
      }
    } else if (k == "变量参数"_gbk) {
      // Takes effect from the next statement, because the values of this one were already worked
      // out.
      state_.argsFromVariables = true;
    } else if (k == "循环"_gbk) {
      // The loop variable's number comes from the shared counter, so nested loops get different
      // variables. A count of 3 gives "for(v0=0;v0<3;v0++)" in C and "range(0,3)" in Python, three
      // passes each.
      const AnsiString n = "v" + std::to_string(counter_++);
      const AnsiString count = std::to_string(TextToInt(TrimUnquoteArg(v)));
      if (py_) {
        // range() of this language stops before its end value, as
        // Python's does, so the end is the pass count itself.
        Emit(I() + "for " + n + " in range(0," + count + "):#" + k);
      } else {
        Emit(I() + "int " + n + ";");
        Emit(I() + "for(" + n + "=0;" + n + "<" + count + ";" + n + "++)//" + k);
        Emit(I() + "{");
      }
      // Raised after the header is written, so the header keeps the outer indentation and the body
      // moves in. 条件 and 分支 follow the same order.
      ++depth_;
    } else if (k == "循环中断"_gbk) {
      Emit(I() + "break" + Semi());
    } else if (k == "endloop") {
      if (!py_) Emit(I() + "}");
      --depth_;
    } else if (k == "条件"_gbk) {
      Emit(I() + CodeCondition(v) + (py_ ? ":#" : "//") + k);
      if (!py_) Emit(I() + "{");
      ++depth_;
    } else if (k == "分支"_gbk) {
      // Compares with aa, which the select, touch, dialog, mouse and key-wait statements assign:
      // 分支=2 gives "if(aa==2)".
      Emit(I() + "if(aa==" + v + ")" + (py_ ? ":#" : "//") + "条件"_gbk);
      if (!py_) Emit(I() + "{");
      ++depth_;
    } else if (k == "否则"_gbk) {
      // The else line belongs one level outside the body. depth_ itself stays as it is, because
      // the else body has the same depth as the one it replaces and a single endif closes both.
      const AnsiString outer = I(depth_ - 1);
      if (py_) {
        Emit(outer + "else:");
      } else {
        Emit(outer + "}");
        Emit(outer + "else");
        Emit(outer + "{");
      }
    } else if (k == "endif" || k == "endcase") {
      if (!py_) Emit(I(depth_ - 1) + "}");
      --depth_;
    } else if (IsModuleBlock(k)) {
      // Takes the names in the order NameModules stored them, which works because both passes
      // visit the same lines with the same test.
      const AnsiString name = nextModule_ < moduleNames_.size() ? moduleNames_[nextModule_++] : AnsiString();
      OpenFunction((py_ ? "def " : "void ") + name + "()", "自定义函数"_gbk);
    } else if (k == "定时器"_gbk) {
      // Written while current_ is still the surrounding text; OpenFunction then redirects the
      // following statements into dotimer.
      Emit(I() + "timer(" + std::to_string(TextToInt(v)) + ",\"dotimer\")" + Tail() + k);
      OpenFunction(py_ ? "def dotimer()" : "void dotimer()", k);
    } else if (k == "按键"_gbk) {
      Emit(I() + "onkey(\"key\")" + Tail() + k);
      const AnsiString code = std::to_string(KeyNameToCode(v));
      OpenFunction(py_ ? "def key_" + code + "(shift,ctrl,key)" : "void key_" + code + "(int shift,int ctrl,int key)",
                   k);
    } else if (k == "按钮"_gbk) {
      const AnsiString c = std::to_string(buttons_++);
      // The handler name is appended before quoting, so with five values in the block it becomes
      // the sixth argument and falls under the last entry of the mask. The same number c names the
      // function, which ties the button to its handler.
      EmitCall("xk_button", QuoteMarkedArgs(v + ",button_" + c, "1,0,0,0,1,1"), k + c);
      OpenFunction((py_ ? "def button_" : "void button_") + c + "()", k + c);
    } else if (k == "endblock") {
      // Each function block ends by painting. This must come before the state is reset, so that
      // the line still goes into the function, with its indentation.
      Emit(I() + "paint()" + Semi());
      if (!py_) Emit("}");
      // Returns to the main text itself, not to the list that was current before, so function
      // blocks are expected one after another and not inside each other.
      current_ = &out_;
      state_.inFunction = false;
      --depth_;
    } else if (k == "调用模块"_gbk || k == "调用自定义模块"_gbk) {
      // The module's name stands after the first ":" of the untranslated statement and is looked
      // up in the map, so a call to 跳 is written with its function name, such as fun0().
      const size_t colon = cut.find(':');
      const AnsiString module = colon == AnsiString::npos ? AnsiString() : cut.substr(colon + 1);
      Emit(I() + ValueOfKey(module, moduleMap_) + "()" + Tail() + "调用自定义函数"_gbk);
    } else if (IsEventBlock(k)) {
      for (const HandlerRow& row : kHandlerRows) {
        // Leaves the loop's work to the one row that matches; the return after it keeps the block
        // from also opening an event_ function below.
        if (k != platform::Utf8ToGbk(row.keyword)) continue;
        Emit(I() + row.registration + ")" + Tail() + k);
        OpenFunction(py_ ? row.pyDefinition : row.definition, k);
        return;
      }
      // The finger, collision and show events have no registration call;
      // their statements still go into a function of their own, so the
      // block's end closes the function it opened.
      const AnsiString name = "event_" + std::to_string(events_++) + "()";
      OpenFunction((py_ ? "def " : "void ") + name, k);
    }
  }

  const bool py_;
  const TStringList& lines_;
  const TStringList& voices_;
  TStringList& out_;
  // Function bodies are gathered apart from the main text and joined to it at the end of Run,
  // which lets a block stand anywhere among the statements.
  TStringList functions_;
  // Points at out_ or functions_; OpenFunction and endblock are the places that move it.
  TStringList* current_;
  // Shared by the whole main pass: the materials loaded so far, whether a function body is open,
  // and whether arguments are read from variables.
  GenerationState state_;
  TStringList registers_;
  TStringList moduleMap_;
  std::vector<AnsiString> moduleNames_;
  size_t nextModule_ = 0;
  // The number of open blocks. Every branch that opens a block raises it and the matching end
  // statement lowers it.
  int depth_ = 0;
  // Numbers the "v" helper variables of random, swap and loop statements.
  int counter_ = 0;
  int buttons_ = 0;
  int events_ = 0;
  int labelSize_ = 0;
};

}  // namespace

// The generator is a temporary that lives until Run returns, so the references it holds to the
// caller's lists stay valid throughout.
void GenerateC(const TStringList& programLines, const TStringList& voices, TStringList& target) {
  CodeGenerator(false, programLines, voices, target).Run();
}

// The same generator with the flag set: the statement branches are shared, so a change to one of
// them usually shows in both languages.
void GeneratePython(const TStringList& programLines, const TStringList& voices, TStringList& target) {
  CodeGenerator(true, programLines, voices, target).Run();
}

}  // namespace hlxk
