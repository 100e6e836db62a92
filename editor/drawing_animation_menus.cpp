/*
 * Turns the captions of the drawing-animation menus into named commands for the current page, and
 * reads back from the page what those menus should show as checked. A chosen caption is first cut
 * down to its value; that value then goes out under a command name picked by group mode, and the
 * state queries pick their names in the same way. The item tables are built on first use and
 * handed out by reference, so their order is the one the menus see.
 */
#include "editor/drawing_animation_menus.h"

#include "editor/element_panels.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

const std::vector<TDrawTxItem>& DrawTxMotionItems() {
  static const std::vector<TDrawTxItem> items = {
      {"Draw_tx_Item", "左右晃动& "}, {"N223", "上下晃动& "}, {"N224", "随机晃动& "},
      {"N225", "左右来回& "},         {"N226", "右左来回& "}, {"N227", "左右循环& "},
      {"N228", "右左循环& "},         {"N229", "上下来回& "}, {"N230", "下上来回& "},
      {"N231", "上下循环& "},         {"N232", "下上循环& "}, {"N249", "掉下来& "},
      {"N250", "升上去& "},           {"N220", "上摆动& "},   {"N222", "下摆动& "},
      {"N242", "左飘落& "},           {"N247", "右飘落& "},   {"N233", "颜色调亮& "},
      {"N234", "颜色调暗& "},         {"N236", "膨胀& "},     {"N_Draw_Quick", "快画& "},
      {"N235", "清除动作& "},
  };
  return items;
}

const std::vector<TDrawTxItem>& DrawTxSizeItems() {
  static const std::vector<TDrawTxItem> items = {
      {"Draw_tx_size0", "特大& "}, {"N238", "大& "}, {"N239", "中& "},
      {"N240", "小& "},            {"N241", "特小& "},
  };
  return items;
}

const std::vector<TDrawTxItem>& DrawTxSizeMenuItems() {
  static const std::vector<TDrawTxItem> items = {
      {"Draw_tx_Size_Menu0", "动作幅度-特大& "}, {"N243", "动作幅度-大& "},
      {"N244", "动作幅度-中& "},                 {"N245", "动作幅度-小& "},
      {"N246", "动作幅度-特小& "},
  };
  return items;
}

AnsiString DrawTxValue(const AnsiString& caption) { return SplitBefore("&", caption); }

// "动作幅度-特大& " first loses "& " and then everything up to "-", which leaves "特大", the same value
// the submenu's "特大& " gives.
AnsiString DrawTxSizeMenuValue(const AnsiString& caption) {
  return SplitAfter("-", DrawTxValue(caption));
}

bool DrawTxItemClick(TForm1& form, bool group_mode, const AnsiString& caption) {
  AnsiString value = DrawTxValue(caption);
  // The comparison is with GBK text, so the caption must arrive in GBK for the item to match.
  if (value == "清除动作"_gbk) value.clear();
  form.RouteNamedCommand(group_mode ? "draw_tx_g" : "draw_tx", value, kRouteToPageAsIs);
  // The cleared value is empty here, so "清除动作" answers false just as "快画" does.
  return !value.empty() && value != "快画"_gbk;
}

void DrawTxSizeClick(TForm1& form, bool group_mode, const AnsiString& size) {
  form.RouteNamedCommand(group_mode ? "draw_tx_size_g" : "draw_tx_size", size, kRouteToPageAsIs);
}

TDrawTxState DrawTxMenuState(TForm1& form, bool group_mode) {
  const AnsiString suffix = group_mode ? "_g" : "";
  TDrawTxState state;
  state.mode = form.PageQuery("getDraw_tx_mode" + suffix);
  state.size = form.PageQuery("getDraw_tx_size" + suffix);
  if (state.size.empty()) state.size = "特小"_gbk;
  state.quick = form.PageQuery(group_mode ? "getDraw_quick_g" : "getDraw_quick") == "1";
  return state;
}

}  // namespace hlxk
