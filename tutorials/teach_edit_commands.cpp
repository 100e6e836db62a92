/*
 * Holds the fixed tables behind the step panel's menus and buttons and applies a chosen entry to
 * the panel's boxes. Each table is built on the first call that asks for it, kept in a
 * function-local static and handed out as a read-only span. An entry stores one fill mode per box,
 * and ApplyCommand carries those modes out on the boxes the caller passes in. Commands are only
 * written as text here; nothing in this code runs them.
 */
#include "tutorials/teach_edit_commands.h"

#include <vector>

#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Relies on the default mode kKeep, so ApplyCommand leaves the box as it is and does not read the
// empty value.
TBoxFill Keep() { return {}; }
TBoxFill Set(const AnsiString& value) { return {TBoxFill::kSet, value}; }
TBoxFill Clear() { return {TBoxFill::kClear, {}}; }
// The one mode that looks at the box first: a sentence already typed survives, and the value goes
// in only over blanks.
TBoxFill SetWhenBlank(const AnsiString& value) { return {TBoxFill::kSetWhenBlank, value}; }

// An item that writes the text box only.
TCommandItem Text(const AnsiString& menu, const AnsiString& caption, const AnsiString& text) {
  // The braces fill TCommandItem by position: menu, submenu, caption, then voice, arrow and text.
  // The last three share one type, so reordering them in the struct would compile and write to the
  // wrong box.
  return {menu, {}, caption, Keep(), Keep(), Set(text)};
}
// An item that writes the target line only.
TCommandItem Target(const AnsiString& menu, const AnsiString& submenu, const AnsiString& caption,
                    const AnsiString& target) {
  return {menu, submenu, caption, Keep(), Set(target), Keep()};
}

// Builds one flat list: the fixed entries first, then the blackboard entries appended below.
// Moving a push_back moves the item in its menu.
std::vector<TCommandItem> BuildCommandItems() {
  const AnsiString& special = "特殊命令(&S)"_gbk;
  const AnsiString& graph = "图形编程特殊命令(&G)"_gbk;
  const AnsiString& phone = "手机程序特殊命令"_gbk;
  const AnsiString& clickCanvas = "用鼠标在画布上点一下位置"_gbk;
  std::vector<TCommandItem> items = {
      Text(special, "关闭提示窗口(&W)"_gbk, "[close]"),
      Text(special, "关闭其他窗口(&O)"_gbk, "[closewin=窗口名]"_gbk),
      Text(special, "检查窗口是否打开(&K)"_gbk, "[chkwinopen=窗口名]"_gbk),
      Text(special, "文本提示移入程序编辑框(&P)"_gbk, "[txt_to_pro]"),
      Text(special, "清空程序编辑框(&D)"_gbk, "[clear_pro]"),
      {special, {}, "运行程序(&R)"_gbk, SetWhenBlank("[noop]"), Keep(), Set("[start_run]")},
      Text(special, "停止程序运行(&S)"_gbk, "[stop_run]"),
      Text(special, "清除文本提示颜色(&C)"_gbk, "[txt_clear_color]"),
      Text(special, "新建文件(&N)"_gbk, "[new]"),
      Text(special, "显示网址(&U)"_gbk, "[show_url]"),
      Text(special, "指定程序要保存的文件名(&F)"_gbk, "[savefilename=文件名.c]"_gbk),
      Text(special, "提示文字字号(&F)"_gbk, "[fontsize=20]"),
      Text(special, "输入拼音首字母(&I)"_gbk, "[g_keyedit=XD]"),
      {special, {}, "等待按键"_gbk, Set("你按一下键看看"_gbk), Clear(), Set("[waitkey]")},
      Text(special, "清空画布"_gbk, "[canvas_clear]"),
      Text(special, "选图层"_gbk, "[select_layer=0]"),
      Text(special, "选图层-下一行命令"_gbk, "[select_layer_next=0]"),
      {special, {}, "作为临摹图"_gbk, Set("老师把效果图放在边上，供你参考，练习。"_gbk), Clear(), Set("[as_look_jpg]")},

      Text(graph, "加一行(&A)"_gbk, "[g_add=调出素材]"_gbk),
      Text(graph, "插入一行(&I)"_gbk, "[g_insert=调出素材]"_gbk),
      Text(graph, "块内加一行(&B)"_gbk, "[g_badd=调出素材]"_gbk),
      Target(graph, {}, "插入一段代码(&P)"_gbk, "插入一段代码"_gbk),
      Text(graph, "单参数设置(&C)"_gbk, "[g_para=0,兔子]"_gbk),
      Text(graph, "多参数设置(&P)"_gbk, "[g_paras=255,250,240]"),
      Text(graph, "轨迹线参数设置(&T)"_gbk, "[g_trk_line=0,0;1,1;]"),
      Text(graph, "程序新建(&N)"_gbk, "[g_new=1]"),
      Text(graph, "打开图形编程窗口(&O)"_gbk, "[g_open=1]"),
      {graph, {}, "检查图形编程窗口是否打开"_gbk, Set("[noop]"), Keep(), Set("[g_open_chk=1]")},
      {graph, {}, "鼠标点击画布(&M)"_gbk, Set(clickCanvas), Clear(), Set("[g_mousedown=相对移动,100,100]"_gbk)},
      {graph, {}, "鼠标点击画布中心加偏移(&V)"_gbk, Set(clickCanvas), Clear(),
       Set("[g_mousedown_c=相对移动,100,100]"_gbk)},
      {graph, {}, "鼠标点选中素材加偏移(&D)"_gbk, Set(clickCanvas), Clear(),
       Set("[g_mousedown_sel=相对移动,100,100]"_gbk)},
      Text(graph, "屏幕获得焦点(&F)"_gbk, "[screen_focus=1]"),

      Target(phone, {}, "复制一段代码"_gbk, "[copy]"),
      Target(phone, {}, "复制代码到老师示范程序"_gbk, "[copy_to_teach]"),
      Target(phone, {}, "运行老师示范程序"_gbk, "[run]"),
      Target(phone, {}, "闪动参数按钮"_gbk, "[flash_para]"),
      Target(phone, {}, "闪动运行按钮"_gbk, "[flash_run]"),
      Target(phone, {}, "闪动更多按钮"_gbk, "[flash_more]"),
      Target(phone, {}, "打开小黑板"_gbk, "[open_blackboard]"),
  };
  const AnsiString& colourBoard = "打开颜色小黑板"_gbk;
  // The colour becomes part of the command: 浅蓝 gives the target "[open_blackboard=#00CCFF,1]" and
  // the text box stays as it is.
  for (const auto& [name, colour] : {std::pair{"浅蓝"_gbk, "#00CCFF"}, std::pair{"浅红"_gbk, "#FF6666"},
                                      std::pair{"浅绿"_gbk, "#66FF99"}, std::pair{"浅黄"_gbk, "#FFFF99"}})
    items.push_back(Target(phone, colourBoard, name, "[open_blackboard=" + AnsiString(colour) + ",1]"));
  items.push_back(Target(phone, {}, "关闭小黑板"_gbk, "[close_blackboard]"));
  items.push_back(Text(phone, "小黑板显示图片文件"_gbk, "img=图片文件"_gbk));
  items.push_back(Text(phone, "小黑板显示素材图片"_gbk, "sc=素材名"_gbk));
  // The board's colour and its pen's: the target names the setting, the
  // text its colour.
  const auto colours = [&items, &phone](const AnsiString& submenu, const AnsiString& target,
                                        std::initializer_list<std::pair<AnsiString, const char*>> list) {
    // Target and text are written together: 黑色 under 小黑板颜色 gives "[blackboard_color]" and
    // "#000000". The captures refer to locals of this function, so the lambda must not outlive it.
    for (const auto& [name, colour] : list) items.push_back({phone, submenu, name, Keep(), Set(target), Set(colour)});
  };
  colours("小黑板颜色"_gbk, "[blackboard_color]",
          {{"黑色"_gbk, "#000000"}, {"白色"_gbk, "#FFFFFF"}, {"浅灰"_gbk, "#CCCCCC"}, {"深灰"_gbk, "#666666"},
           {"浅红"_gbk, "#FF6666"}, {"浅蓝"_gbk, "#00CCFF"}, {"浅绿"_gbk, "#66FF99"}, {"浅黄"_gbk, "#FFFF99"}});
  colours("小黑板笔的颜色"_gbk, "[blackboard_pen_color]",
          {{"黑色"_gbk, "#000000"}, {"白色"_gbk, "#FFFFFF"}, {"红色"_gbk, "#FF0000"}, {"蓝色"_gbk, "#0000FF"},
           {"绿色"_gbk, "#00FF00"}, {"黄色"_gbk, "#FFFF00"}});
  return items;
}

}  // namespace

std::span<const TCommandItem> CommandItems() {
  // The returned span points into this vector, so it has to stay static; a plain local would leave
  // the caller with a dangling span.
  static const std::vector<TCommandItem> items = BuildCommandItems();
  return items;
}

std::span<const TCommandItem> CommandButtons() {
  // Buttons sit in no menu, so menu and submenu stay empty; the shared type lets ApplyCommand
  // serve them as well.
  static const std::vector<TCommandItem> buttons = {
      Text({}, "点击箭头图标"_gbk, "[click_arrow]"),
      Text({}, "清屏"_gbk, "[canvas_clear]"),
      Text({}, "老师小窗口"_gbk, "[teacher_small]"),
      {{}, {}, "手机编程打开小黑板"_gbk, Keep(), Set("[open_blackboard]"), Set("写字"_gbk)},
  };
  return buttons;
}

void ApplyCommand(const TCommandItem& item, TStepBoxes& boxes) {
  const auto fill = [](const TBoxFill& how, AnsiString& box) {
    switch (how.mode) {
      case TBoxFill::kKeep: break;
      case TBoxFill::kSet: box = how.value; break;
      case TBoxFill::kClear: box.clear(); break;
      case TBoxFill::kSetWhenBlank:
        // For 运行程序 a sentence box holding two spaces becomes "[noop]", while one holding "同学好"
        // keeps it. Trim serves the test only; the box's own blanks are not cut.
        if (Trim(box).empty()) box = how.value;
        break;
    }
  };
  fill(item.voice, boxes.voice);
  fill(item.arrow, boxes.arrow);
  fill(item.text, boxes.text);
}

AnsiString CaptionUpToAccelerator(std::string_view caption) {
  // Without "&" find gives npos and substr takes the whole caption. The bracket before the mark
  // stays: "画笔(&P)" gives "画笔(". A byte search is enough, as "&" (0x26) lies below the range of
  // second bytes in GBK.
  return AnsiString(caption.substr(0, caption.find('&')));
}

std::span<const AnsiString> ReadySentences() {
  static const std::vector<AnsiString> sentences = {
      "同学好，现在开始上课"_gbk,    "好，今天的课就讲到这里，同学再见"_gbk, "加一行，"_gbk,
      "加一空行"_gbk,                "好，程序全部写完了"_gbk,               "然后，一步一步，跟着我写"_gbk,
      "点运行图标，运行程序"_gbk,    R"(点菜单"编程"，打开程序编辑窗口)"_gbk,
  };
  return sentences;
}

std::span<const TToolDrawing> ToolDrawings() {
  static const std::vector<TToolDrawing> drawings = {
      {"箭头光标(&C)"_gbk, "tool_cursor"},  {"十字光标"_gbk, "tool_cross"},     {"画笔(&P)"_gbk, "tool_pen"},
      {"吸管(&S)"_gbk, "tool_sucker"},      {"对话框(&D)"_gbk, "tool_dialog"},  {"按钮(&B)"_gbk, "tool_button"},
      {"编辑框(&E)"_gbk, "tool_edit"},      {"检查框"_gbk, "tool_checkbox0"},  {"检查框√"_gbk, "tool_checkbox1"},
      {"圆钮"_gbk, "tool_radio0"},          {"圆钮√"_gbk, "tool_radio1"},      {"上下钮"_gbk, "tool_updown"},
  };
  return drawings;
}

std::span<const TFlowShapeItem> FlowShapeItems() {
  static const std::vector<TFlowShapeItem> items = [] {
    std::vector<TFlowShapeItem> list;
    // Caption letter and shape number both come from i: A to G stand for boxes 1 to 7.
    for (int i = 0; i < 7; ++i)
      list.push_back({"框图(&"_gbk + AnsiString(1, static_cast<char>('A' + i)) + ")", false, i + 1});
    // The letters start at O: i = 0 gives 箭头(&O) with number 1, and i = 7 gives 箭头(&V) with number
    // 8.
    for (int i = 0; i < 8; ++i)
      list.push_back({"箭头(&"_gbk + AnsiString(1, static_cast<char>('O' + i)) + ")", true, i + 1});
    // The four signs count as arrows and continue both runs, W to Z for numbers 9 to 12.
    list.push_back({"对勾(&W)"_gbk, true, 9});
    list.push_back({"错叉(&X)"_gbk, true, 10});
    list.push_back({"加号(&Y)"_gbk, true, 11});
    list.push_back({"减号(&Z)"_gbk, true, 12});
    return list;
  }();
  return items;
}

}  // namespace hlxk
