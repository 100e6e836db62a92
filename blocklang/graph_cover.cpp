// The cover of a block program (封面, 设计封面): the title's lines, split at
// ";", centred on the paper in the largest font that fits, over a white box
// that lets the picture behind it show through.
#include "blocklang/graph_interpreter.h"
#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/canvas.h"
#include "runtime/runtime_object.h"

namespace hlxk {

void TPro_Graph::LayoutCover(std::string_view title, std::string_view colour,
                             std::string_view mode) {
  if (!Runtime || Trim(title).empty()) return;
  TXK& xk = *Runtime;
  TStringList lines;
  for (size_t start = 0;;) {
    const size_t cut = title.find(';', start);
    lines.Add(Trim(title.substr(start, cut == std::string_view::npos ? cut : cut - start)));
    if (cut == std::string_view::npos) break;
    start = cut + 1;
  }
  const int w = xk.PaperWidth;
  const int h = xk.PaperHeight;
  const int base = h < w ? FloorToInt(h * 0.75) : w;
  const int margin = base / 10;
  // Measured on the back buffer, in the font the labels are drawn with.
  TCanvas& canvas = *xk.Frame().Canvas;
  canvas.Font->Name = xk.LabelFont;
  const int size = FitFontSize(canvas, base - margin, lines);
  const int blockHeight = LinesHeight(canvas, size, 10, lines) + 60;
  const int top = (h - blockHeight) / 2;
  if (mode.empty() || mode == "有底"_gbk) {
    xk.DrawPolygonShape(IntToText(margin / 2) + "," + IntToText(top) + "," +
                            IntToText(w - margin / 2) + "," + IntToText(top + blockHeight) +
                            ",,白色"_gbk,
                        0);
    xk.xk_rename("封面-透明底"_gbk);
    xk.SetFamilyTransparency(2);
  }
  const AnsiString textColour = colour.empty() ? "红色"_gbk : AnsiString(colour);
  canvas.Font->SetSize(size);
  const int lineHeight = canvas.TextHeight("中国"_gbk);
  int y = top + lineHeight / 2 + 30;
  for (int i = 0; i < lines.Count(); ++i) {
    if (lines[i].empty()) continue;
    xk.AddLabel(IntToText(w / 2) + "," + IntToText(h / 2) + ",\"" + lines[i] + "\"", IntToText(size),
                SubtitleStyleCode("阴影"_gbk), 1, {}, textColour);
    xk.MoveSelectionCentreTo(w / 2, y);
    xk.xk_rename("封面-标签"_gbk + IntToText(i));
    y += lineHeight + 10;
  }
}

}  // namespace hlxk
