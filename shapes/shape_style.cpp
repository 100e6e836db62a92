// Style and effect commands of a shape: the light, shadow, texture, outline
// and stripe words that the panels send to every shape of the selected
// group.  Each word changes a few fields; the next drawing shows the result.
#include <cmath>
#include <string_view>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/fill_textures.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

// One plain style word and what it does.
struct TStyleWord {
  // Held by reference, so the string it is bound to has to live as long as the table entry itself.
  const AnsiString& name;
  // Null in the entries that set answer. DoStyleCommand tests answer first, so the null is not
  // called.
  void (*apply)(TU& u);
  // Words that answer their caller use this one instead.
  AnsiString (*answer)(TU& u) = nullptr;
};

// a + 1, starting again at `from` past `to`.
int CycleUp(int v, int from, int to) {
  // The lower end is not checked: a value below `from` just moves up by one. With the range 0 to
  // 6, 5 gives 6 and 6 gives 0.
  ++v;
  return v > to ? from : v;
}

// Pin toggle of "place_nail" and "大头钉".
void TogglePin(TU& u) {
  // Three cases: without a pin the selected point gets it, a pin on the selected point is taken
  // off, and a pin elsewhere moves to the selected point. With no point selected (po_idx -1) the
  // result is -1, so an existing pin goes.
  if (u.nail_idx < 0)
    u.nail_idx = u.po_idx;
  else if (u.nail_idx == u.po_idx)
    u.nail_idx = -1;
  else
    u.nail_idx = u.po_idx;
}

// The band strength of a light curve lies in 0 … 400 (200 neutral).  A value
// outside, or the shape's default 2, which no band step reaches, starts
// again from neutral.
void StartBandStrength(TU& u) {
  // 2 has to be named apart because it lies inside the range. Other values inside it, such as 7,
  // are kept and stepped from where they are.
  if (u.light_per < 0 || u.light_per > 400 || u.light_per == 2) u.light_per = 200;
}

// "变为线": a closed area becomes a line that ends where it began.
void AreaToLine(TU& u) {
  // Another kind, or an area of fewer than two points, gets no closing point but still becomes
  // kind 81 below.
  if (u.Shape == TShapeKind::kArea && u.Po.size() > 1) {
    const TPointD first = u.Po.front();
    const TPointD last = u.Po.back();
    // Compared exactly: an outline that already ends on its first point would otherwise get an
    // edge of no length.
    if (last.x != first.x || last.y != first.y) {
      u.Po.push_back(first);
      if (u.arc_mode) {
        // The arc list is what an arc-mode shape is saved from.
        u.SyncPo3();
        // Comes after SyncPo3, so that the closing point is already in the arc list when the arcs
        // are expanded.
        u.ExpandArcs();
      }
    }
  }
  // Set last, because the test above needs the old kind.
  u.Shape = 81;
}

// Returns a pointer into a static table, valid for the rest of the run, or null for a word that is
// not in it. The actions capture nothing, which lets them be plain function pointers; all state
// they change is in the shape or in the Last... globals.
const TStyleWord* FindWord(std::string_view name) {
  // In the order they are tested; the first match wins.
  static const TStyleWord kWords[] = {
      {"平淡"_gbk, [](TU& u) { u.light = 0; }},
      {"标准"_gbk, [](TU& u) { u.light = 0; }},
      {"平面与线框"_gbk, [](TU& u) { u.light = u.light < 14 ? 14 : 0; }},
      {"边框"_gbk,
       [](TU& u) {
         // Switching off also clears border_width; switching on again gives width 1, not the width
         // the shape had before.
         if (u.PenWidth != 0) {
           u.PenWidth = 0;
           u.border_width = 0;
         } else {
           u.PenWidth = 1.0;
         }
         // Remembers the new width in whole pixels, 0 or 1 here. The two words below that set the
         // border outright leave LastPenWidth alone.
         LastPenWidth = static_cast<int>(std::floor(u.PenWidth));
       }},
      {"边框_有"_gbk, [](TU& u) { u.PenWidth = 1.0; }},
      {"边框_无"_gbk, [](TU& u) { u.PenWidth = 0; }},
      {"透明"_gbk, nullptr,
       [](TU& u) -> AnsiString {
         // Steps 11, 12, 13, 14, 0 and then 11 again. Any value outside 11 to 19 enters at 11,
         // while 15 to 19 drop to 0 in one step.
         if (u.light <= 10 || u.light >= 20) {
           u.light = 11;
         } else {
           ++u.light;
           if (u.light > 14) u.light = 0;
         }
         return "light=" + IntToText(u.light);
       }},
      {"line1_line"_gbk, [](TU& u) { u.light_type = 0; }},
      {"line1_up_down"_gbk, [](TU& u) { u.light_type = 1; }},
      {"line1_left_right"_gbk, [](TU& u) { u.light_type = 2; }},
      {"line1_color_change"_gbk,
       [](TU& u) {
         // Switches between the pairs 1 and 11, and 2 and 12, so the direction is kept. Any other
         // type, 0 included, becomes 1.
         switch (u.light_type) {
           case 1: u.light_type = 11; break;
           case 11: u.light_type = 1; break;
           case 2: u.light_type = 12; break;
           case 12: u.light_type = 2; break;
           default: u.light_type = 1; break;
         }
       }},
      {"line1_color_add"_gbk,
       [](TU& u) {
         // Has to run before the step: the default 2 becomes 200 and then 210, where a direct step
         // would give 12.
         StartBandStrength(u);
         // At 400 nothing changes, and LastLightPer keeps its value too.
         if (u.light_per < 400) {
           u.light_per += 10;
           LastLightPer = u.light_per;
         }
       }},
      {"line1_color_dec"_gbk,
       [](TU& u) {
         // As for the increase, the default 2 first becomes 200, so the first step down gives 190.
         StartBandStrength(u);
         if (u.light_per > 0) {
           u.light_per -= 10;
           LastLightPer = u.light_per;
         }
       }},
      {"line1_to_area"_gbk, [](TU& u) { u.Shape = 0; }},
      {"place_nail"_gbk, TogglePin},
      {"color_merge"_gbk, [](TU&) {}},  // the group switches the colour merge itself
      {"line1_to_area_line"_gbk, [](TU& u) { u.LineToThinArea(); }},
      {"leaf_area"_gbk, [](TU& u) { u.light = 0; }},
      {"leaf_lines"_gbk, [](TU& u) { u.light = 1; }},
      {"边缘加大"_gbk, [](TU& u) { ++u.light_border; }},
      {"边缘减小"_gbk,
       [](TU& u) {
         // The border does not go below 1 through this word; the increase above has no upper
         // limit.
         if (u.light_border > 1) --u.light_border;
       }},
      {"消除选择点两边边线"_gbk, [](TU& u) { u.TogglePointEdges(); }},
      {"消除选择点两边边线_B"_gbk, [](TU& u) { u.po_del.clear(); }},
      {"中间发亮/发暗/透明"_gbk, [](TU& u) { u.light = 21; }},
      {"变为纹路"_gbk,
       [](TU& u) {
         u.Shape = 77;
         u.light = 2;
       }},
      {"变为线"_gbk, AreaToLine},
      {"颜色渐变"_gbk, [](TU& u) { u.CycleGradientLight(true); }},
      {"颜色渐变B"_gbk, [](TU& u) { u.CycleGradientLight(false); }},
      {"边缘发亮/发暗/透明"_gbk,
       [](TU& u) {
         // Goes round 31, 32, 33. Any value outside that ring, 34 to 39 included, lands on 31.
         if (u.light <= 30 || u.light >= 40) {
           u.light = 31;
         } else {
           ++u.light;
           if (u.light > 33) u.light = 31;
         }
       }},
      {"线纹"_gbk, [](TU& u) { u.light_type = 1; }},
      {"面纹"_gbk, [](TU& u) { u.light_type = 0; }},
      {"亮纹"_gbk, [](TU& u) { u.light = 1; }},
      {"色纹"_gbk, [](TU& u) { u.light = 2; }},
      {"暗纹"_gbk, [](TU& u) { u.light = 0; }},
      // A smaller divisor makes a stronger stripe.
      {"纹深加大"_gbk,
       [](TU& u) {
         // Stops at 1, so this word does not bring the divisor down to 0.
         if (u.light_shadowH > 1) --u.light_shadowH;
       }},
      {"纹深减小"_gbk,
       [](TU& u) {
         if (u.light_shadowH < 8) ++u.light_shadowH;
       }},
      {"纹宽加大"_gbk,
       [](TU& u) {
         // The stripe width lives in light_border for type 1, which "线纹" sets, and in light_per
         // for the other types.
         if (u.light_type == 1)
           ++u.light_border;
         else
           ++u.light_per;
       }},
      {"大头钉"_gbk, TogglePin},
      {"纹宽减小"_gbk,
       [](TU& u) {
         // Must pick the field by the same test as "纹宽加大", or the two words would not undo each
         // other. Either field stops at 1.
         if (u.light_type == 1) {
           if (u.light_border > 1) --u.light_border;
         } else if (u.light_per > 1) {
           --u.light_per;
         }
       }},
      {"中间焦点左移"_gbk,
       [](TU& u) {
         // The old value is tested, so -9 still steps to -10. Together with the move to the right
         // the range is -10 to 10.
         if (u.light_x >= -9) --u.light_x;
       }},
      {"中间焦点右移"_gbk,
       [](TU& u) {
         if (u.light_x < 10) ++u.light_x;
       }},
      {"中间焦点上移"_gbk,
       [](TU& u) {
         // The same limits as for light_x, -10 to 10.
         if (u.light_y >= -9) --u.light_y;
       }},
      {"中间焦点下移"_gbk,
       [](TU& u) {
         if (u.light_y < 10) ++u.light_y;
       }},
      {"中间点光亮调节"_gbk, [](TU& u) { u.light_per = CycleUp(u.light_per, 0, 6); }},
      {"渐变加大"_gbk, [](TU& u) { u.light_per = CycleUp(u.light_per, 0, 10); }},
      {"渐变减小"_gbk,
       [](TU& u) {
         // Stops at 0, whereas "渐变加大" wraps from 10 to 0.
         if (--u.light_per < 0) u.light_per = 0;
       }},
      {"聚光/散光/透明"_gbk, [](TU& u) { u.light_type = CycleUp(u.light_type, 0, 2); }},
      {"阴影"_gbk, [](TU& u) { u.light_shadow = CycleUp(u.light_shadow, 0, 4); }},
      {"阴影程度"_gbk, [](TU& u) { u.light_shadowH = CycleUp(u.light_shadowH, 0, 4); }},
      {"纹理调节"_gbk, [](TU& u) { u.light_textureH = CycleUp(u.light_textureH, 0, 4); }},
      {"透视"_gbk, [](TU& u) { u.light_landscape_bl = u.light_landscape_bl == 0 ? 1 : 0; }},
      {"透视加大"_gbk,
       [](TU& u) {
         if (u.light_landscape < 20) ++u.light_landscape;
       }},
      {"透视减小"_gbk,
       [](TU& u) {
         // -19 still steps to -20, which makes the range -20 to 20.
         if (u.light_landscape >= -19) --u.light_landscape;
       }},
      {"纹理排列"_gbk, [](TU& u) { u.light_texture_type = u.light_texture_type == 0 ? 1 : 0; }},
      {"Modi_to_Arc"_gbk, nullptr,
       [](TU& u) -> AnsiString { return u.ToggleArcAtSelected() ? "1" : ""; }},
      {"Clear_All_Arc"_gbk, [](TU& u) { u.ClearPo3(); }},
  };
  for (const TStyleWord& word : kWords)
    if (EqualsNoCase(word.name, name)) return &word;
  return nullptr;
}

}  // namespace

// The command is a word, optionally followed by fields separated by tabs. Words without fields
// come from the table; the three that take fields are handled here. The result is empty unless the
// word has an answer function, so an unknown word looks the same to the caller as one that was
// applied.
AnsiString TU::DoStyleCommand(std::string_view command) {
  if (deleted || select <= 0) return {};
  const AnsiString name = TabField(command, 0);
  if (const TStyleWord* word = FindWord(name)) {
    if (word->answer) return word->answer(*this);
    word->apply(*this);
    return {};
  }
  if (EqualsNoCase(name, "纹理图片"_gbk)) {
    light_texture = 1010;
    light = 31;
    const size_t tab = command.find('\t');
    // Everything after the first tab is taken whole, so later tabs stay in the text. Without a tab
    // the picture text becomes empty.
    light_png_txt.assign(tab == std::string_view::npos ? std::string_view{} : command.substr(tab + 1));
  } else if (EqualsNoCase(name, "纹理"_gbk)) {
    light_png_txt.clear();
    light_texture = 0;
    // The fields are word, switch, arrangement, texture name. The arrangement is stored even when
    // the switch is not "1"; in that case light_texture stays 0.
    light_texture_type = TextToInt(TabField(command, 2));
    if (TabField(command, 1) == "1") SetTextureByName(*this, TabField(command, 3));
  } else if (EqualsNoCase(name, "颜色渐变设置"_gbk)) {
    light = TextToInt(TabField(command, 1));
    LastLightValue = light;
  }
  return {};
}

}  // namespace hlxk
