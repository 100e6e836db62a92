// Text on the animation: labels (text elements), arrow markers, and the
// narration overlays' settings (the scrolling narration text and the queue
// of scrolling pictures) that the overlay painter shows over every frame.
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/canvas.h"
#include "runtime/element_key_text.h"
#include "runtime/runtime_object.h"
#include "runtime/runtime_state.h"
#include "shapes/shape_text_draw.h"

namespace hlxk {

using namespace hlxk::literals;

// LabelFont and LabelFontSize set here stay in force for later AddLabel calls. A blank font, a
// size of 0 or a blank colour keeps the value already held.
TmyFun TXK::xk_text_set(std::string_view args) {
  TXKArgs a(args);
  if (a.Count() != 3) return {{}, XkWrongArgsText("xk_text_set")};
  if (!Trim(a.Text(0)).empty()) LabelFont = a.Text(0);
  if (a.Int(1) != 0) LabelFontSize = a.Int(1);
  // The test is on the text, not the number, so an explicit colour of 0 is still taken.
  if (!Trim(a.Text(2)).empty()) FillColor = a.Int(2);
  return {};
}

TmyFun TXK::AddLabel(std::string_view args, std::string_view size_word, int border, int align,
                     std::string_view border_colour, std::string_view font_colour) {
  TXKArgs a(args);
  if (a.Count() != 3) return {{}, XkWrongArgsText("xk_text")};
  const int x = a.Int(0), y = a.Int(1);
  const AnsiString text = a.Text(2);
  const int s = FontSizeOfName(size_word);
  TSize size;
  if (align == 11)
    MeasureVerticalText(3, s, text, size);
  else
    MeasureText(text, "宋体"_gbk, s, size, true);
  AnsiString keys;
  AddElementKey(keys, "FontSize", IntToText(LabelFontSize));
  AddElementKey(keys, "FontName", LabelFont);
  AddElementKey(keys, "FontColor", IntToText(ColorOfChineseName(font_colour)));
  AddElementKey(keys, "PenColor", IntToText(ColorOfChineseName(border_colour)));
  // Without a border colour the given width is stored as it is, even 0. With a colour named, a
  // width of 0 becomes 1, and a width of 3 stays 3.
  AddElementKey(keys, "light", IntToText(border_colour.empty() || border != 0 ? border : 1));
  AddElementKey(keys, "Text", text);
  AddElementKey(keys, "GName", "标签-"_gbk + text);
  AddElementKey(keys, "FontV", align > 9 ? "1" : "0");
  // Values above 9 carry the vertical flag and the alignment in one number: 11 is stored as FontV
  // 1 and Align 1, while 2 is stored as FontV 0 and Align 2.
  AddElementKey(keys, "Align", IntToText(align > 9 ? align - 10 : align));
  AddElementKey(keys, "size", size_word);
  // The corners are built from half extents about x, y. A measured size of 80 by 21 passes 40 and
  // 10, the odd pixel being dropped by the whole division.
  AddElementKey(keys, "po", BoxCornersText(x, y, size.cx / 2, size.cy / 2));
  Page->DeselectAll();
  Page->AddShape(0, 0, 0, 0, 4004, FillColor, keys, {}, 0, 0, false, true);
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::SetNarrationText(std::string_view args) {
  TXKArgs a(args);
  // The count is checked before any setting changes, so a short call leaves the running narration
  // as it was. Arguments past the eighth are ignored.
  if (a.Count() < 8) return {{}, XkWrongArgsText("xk_text")};
  NarrationLines.SetText(UnescapeBreaks4(a.Text(0)));
  NarrationFont = a.Text(1);
  NarrationFontSize = a.Int(2);
  NarrationPlaceH = a.Text(3);
  NarrationPlaceV = a.Text(4);
  NarrationColor = ColorOfChineseName(a.Text(5));
  NarrationA = a.Int(6);
  NarrationB = a.Int(7);
  NarrationC = 0;
  NarrationD = 0;
  NarrationHidden = false;
  return {};
}

TmyFun TXK::xk_png_say(std::string_view args) {
  TXKArgs a(args);
  if (a.Count() < 6) return {{}, XkWrongArgsText("xk_png_say")};
  AnsiString line;
  // Exactly six fields are joined by tabs into one queue entry, and further arguments are dropped.
  // Entries are added behind those waiting, whereas SetNarrationText replaces the text it finds.
  for (int i = 0; i < 6; ++i) line += (i > 0 ? "\t" : "") + a.Text(i);
  PicSayQueue.Add(line);
  return {};
}

TmyFun TXK::AddArrowMarker(std::string_view args) {
  TXKArgs a(args);
  // Three arguments are enough, yet the position (3 and 4) and the answer (5) are read in any
  // case, so this method depends on TXKArgs accepting an index past the count.
  if (a.Count() < 3) return {};
  int x = a.Int(3), y = a.Int(4);
  // Only 0 in both coordinates means the paper's middle, 400, 300 on an 800 by 600 paper. A
  // position of 0, 50 is kept as given.
  if (x == 0 && y == 0) {
    x = PaperWidth / 2;
    y = PaperHeight / 2;
  }
  const int c = MarkerSizeOfName(a.Text(1)) / 2;
  AnsiString keys;
  AddElementKey(keys, "FontColor", IntToText(FillColor));
  AddElementKey(keys, "PenColor", IntToText(PenColor));
  AddElementKey(keys, "light", IntToText(MoveDirectionCode(a.Text(0))));
  if (a.Text(0) == "圆圈"_gbk) AddElementKey(keys, "line_width", IntToText(MarkerLineWidthOfName(a.Text(1))));
  AddElementKey(keys, "flash", a.Text(2));
  // The counter is raised after its use, so markers of one run get different names: with the
  // counter at 7 the name ends in 7 and the next one in 8.
  AddElementKey(keys, "GName", "箭头-"_gbk + IntToText(run_.MarkerCounter++));
  AddElementKey(keys, "po", BoxCornersText(x, y, c, c));
  Page->DeselectAll();
  Page->AddShape(0, 0, 0, 0, 3100, FillColor, keys, {}, 0, 0, false, true);
  run_.NeedsRedraw = true;
  return {a.Text(5), {}};
}

}  // namespace hlxk
