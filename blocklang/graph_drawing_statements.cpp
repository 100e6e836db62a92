// The layer, colour, drawing, label and arrow statements of the block
// language.  Values go on to the runtime's operations as the statement
// holds them (quotes kept), or rebuilt where a statement words them
// differently (显示/隐藏, 有/无, percentages as factors).
#include "blocklang/graph_drawing_statements.h"

#include "blocklang/graph_statements.h"

#include <unordered_map>

#include "document/layer.h"
#include "document/page.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Runs one layer, colour, drawing, label or arrow statement against the runtime. The keyword is
// looked up in a table that gives an Op, and the switch on that Op calls the runtime operation
// with the statement's values, either as one text or rebuilt from single values. Shapes, labels
// and arrows are then tagged through the current selection, so nothing may change the selection
// between making an element and tagging it. Statements that add or insert a layer, or make a label
// or arrow, first apply the pending track motion, while the page is still as the earlier
// statements left it.
enum class Op {
  kLayerSelect, kLayerAsBackground, kLayerAdd, kLayerClear, kLayerInsert, kLayerLight,
  kLayerShow, kLayerMove, kLayerZoom, kLayerRotate, kLayerBrighten, kLayerRandMove,
  kLayerRandZoom, kLayerRandRotate, kLayerView, kLayerStretch, kLayerLayout, kLayerCopy,
  kLayerSwap, kColour, kPenColour, kColourReplace, kColourLight, kGradient, kBorder, kLine,
  kCircle, kRect, kTriangle, kDiamond, kPie, kTrack, kLabel, kLabelSize, kLabelFont, kArrow,
};

// Built once, on the first call. The words are converted to GBK so that they equal the keywords
// cut from the program lines. Two words may share an Op, as 颜色 and 主体颜色 do; a new Op needs a row
// here and a case in RunDrawingStatement.
const std::unordered_map<AnsiString, Op>& Keywords() {
  static const std::unordered_map<AnsiString, Op> table = [] {
    const std::pair<const char*, Op> rows[] = {
        {"图层选择", Op::kLayerSelect},      {"图层作为背景", Op::kLayerAsBackground},
        {"图层添加", Op::kLayerAdd},         {"图层清空", Op::kLayerClear},
        {"图层插入", Op::kLayerInsert},      {"图层透明", Op::kLayerLight},
        {"图层显示与隐藏", Op::kLayerShow},  {"图层移动", Op::kLayerMove},
        {"图层缩放", Op::kLayerZoom},        {"图层旋转", Op::kLayerRotate},
        {"图层调亮", Op::kLayerBrighten},    {"图层随机移动", Op::kLayerRandMove},
        {"图层随机缩放", Op::kLayerRandZoom}, {"图层随机旋转", Op::kLayerRandRotate},
        {"图层透视", Op::kLayerView},        {"图层拉伸", Op::kLayerStretch},
        {"图层布局", Op::kLayerLayout},      {"图层复制", Op::kLayerCopy},
        {"图层交换", Op::kLayerSwap},        {"颜色", Op::kColour},
        {"主体颜色", Op::kColour},           {"边框颜色", Op::kPenColour},
        {"颜色替换", Op::kColourReplace},    {"颜色调亮", Op::kColourLight},
        {"颜色渐变", Op::kGradient},         {"有无边框", Op::kBorder},
        {"画线", Op::kLine},                 {"画圆", Op::kCircle},
        {"画长方形", Op::kRect},             {"画三角形", Op::kTriangle},
        {"画棱形", Op::kDiamond},            {"画饼", Op::kPie},
        {"画轨迹线", Op::kTrack},            {"标签", Op::kLabel},
        {"标签字号", Op::kLabelSize},        {"标签字体", Op::kLabelFont},
        {"箭头", Op::kArrow},
    };
    std::unordered_map<AnsiString, Op> t;
    for (const auto& [word, op] : rows) t.emplace(platform::Utf8ToGbk(word), op);
    return t;
  }();
  return table;
}

// A percentage value as the factor the layer operations take.
AnsiString PercentFactor(std::string_view value) { return RealToText(TextToInt(value) / 100.0); }

}  // namespace

// True means the keyword belongs to this family, even if the operation failed or there is no
// runtime to run it on. False is kept for foreign keywords, so that another family can take them.
bool RunDrawingStatement(TPro_Graph& g, TGraphCall&, const TGraphLine& line,
                         const std::vector<AnsiString>& values) {
  const auto it = Keywords().find(line.keyword);
  if (it == Keywords().end()) return false;
  if (!g.Runtime) return true;
  TXK& xk = *g.Runtime;
  const AnsiString& all = line.values;
  // A value the statement leaves out reads as empty text, so the cases can ask for any position
  // without checking the count.
  auto value = [&](size_t i) { return i < values.size() ? values[i] : AnsiString(); };
  switch (it->second) {
    case Op::kLayerSelect: {
      const int n = TextToInt(value(0));
      // Layers count from 0: with three layers 0 to 2 are taken, and any other number leaves the
      // current layer as it is.
      if (n >= 0 && n < xk.Page->LayerCount) xk.Page->CurrentLayer = n;
      break;
    }
    case Op::kLayerAsBackground: xk.xk_layer_bk(all); break;
    case Op::kLayerAdd:
      xk.ApplyPendingTrackMotion();
      xk.Page->AddLayer();
      // Later statements work on the current layer, so it is moved to the last index; with four
      // layers after the addition that is 3.
      xk.Page->CurrentLayer = xk.Page->LayerCount - 1;
      break;
    case Op::kLayerClear: xk.xk_layer_clear(all); break;
    case Op::kLayerInsert:
      xk.ApplyPendingTrackMotion();
      xk.xk_layer_insert(all);
      break;
    case Op::kLayerLight: xk.xk_layer_tr(all); break;
    case Op::kLayerShow: {
      // Anything other than 显示 hides. The second flag is 1 only when the second value is 素材, so 隐藏
      // with 素材 sends "0,1".
      const bool show = value(0) == "显示"_gbk;
      if (value(1) == "素材"_gbk)
        xk.xk_layer_show(show ? "1,1" : "0,1");
      else
        xk.xk_layer_show(show ? "1,0" : "0,0");
      break;
    }
    case Op::kLayerMove: xk.xk_layer_move(all); break;
    // The statement holds a percentage and the operation takes a factor: 150 becomes 1.5.
    case Op::kLayerZoom: xk.xk_layer_zoom(PercentFactor(value(0))); break;
    case Op::kLayerRotate: xk.xk_layer_rotate(all); break;
    case Op::kLayerBrighten: xk.xk_layer_light(all); break;
    case Op::kLayerRandMove: xk.xk_layer_rand_move(all); break;
    case Op::kLayerRandZoom: xk.xk_layer_rand_zoom(PercentFactor(value(0))); break;
    case Op::kLayerRandRotate: xk.xk_layer_rand_rotate(all); break;
    case Op::kLayerView: xk.xk_layer_view(all); break;
    case Op::kLayerStretch: xk.xk_layer_wh(all); break;
    case Op::kLayerLayout: xk.xk_layer_layout(all); break;
    case Op::kLayerCopy: xk.xk_layer_copy(all); break;
    case Op::kLayerSwap: {
      const TmyFun r = xk.SwapLayers(all);
      // The swap's result text goes to the trace; the other layer operations here drop theirs.
      g.Trace(line.keyword, r.Value);
      break;
    }
    case Op::kColour: xk.xk_color(all); break;
    case Op::kPenColour: xk.xk_bcolor(all); break;
    case Op::kColourReplace: xk.xk_color_replace(all); break;
    case Op::kColourLight: xk.xk_light(all); break;
    case Op::kGradient:
      // The layer command runs for every 颜色渐变 statement, before the values are looked at. A first
      // value of 0 stops there; any other number goes on to xk_gradual_size.
      if (TL* layer = xk.Page->Current())
        layer->ExecCommand("act_light", "0,颜色渐变设置"_gbk + "\t21");
      if (TextToInt(value(0)) != 0) xk.xk_gradual_size(all);
      break;
    case Op::kBorder: xk.xk_border(value(0) == "有"_gbk ? "1" : "0"); break;
    case Op::kLine:
    case Op::kCircle:
    case Op::kRect:
    case Op::kTriangle:
    case Op::kDiamond:
    case Op::kPie: {
      const Op op = it->second;
      // Rectangle, triangle and diamond share one operation and differ only in the shape number 0,
      // 1 or 2. The last arm is 画饼, so a new shape needs its own test before it.
      const TmyFun r = op == Op::kLine     ? xk.xk_draw_line(all)
                       : op == Op::kCircle ? xk.xk_draw_circle(all)
                       : op == Op::kRect   ? xk.DrawPolygonShape(all, 0)
                       : op == Op::kTriangle ? xk.DrawPolygonShape(all, 1)
                       : op == Op::kDiamond  ? xk.DrawPolygonShape(all, 2)
                                             : xk.xk_draw_pie(all);
      // Tagged only on success: the tag goes to the selection, which after a failed drawing could
      // still be an older element.
      if (r.Ok()) graph_statements::TagSelection(xk, line.id, "0", graph_statements::kDrawingKind);
      break;
    }
    case Op::kTrack: xk.xk_draw_trk(all); break;
    case Op::kLabel: {
      // Elements that last until the next label are ended before the new one exists, so a label
      // given that same lifetime is not caught by its own statement.
      xk.ExpireLayerElements("下一标签"_gbk);
      xk.ApplyPendingTrackMotion();
      const AnsiString name = TrimUnquote(TPro_Graph::LabelledValue(0, line.args));
      // The label is first made at the centre of the paper, at 400,300 on an 800 by 600 one. The
      // quotes keep a comma inside the text from splitting it into two fields.
      const AnsiString text = IntToText(xk.PaperWidth / 2) + "," + IntToText(xk.PaperHeight / 2) +
                              ",\"" + name + "\"";
      const int align = TPro_Graph::LabelledValue(2, line.args) == "纵向"_gbk ? 11 : 1;
      const TmyFun r = xk.AddLabel(text, TPro_Graph::LabelledValue(1, line.args),
                                   SubtitleStyleCode(TPro_Graph::LabelledValue(3, line.args)),
                                   align, TPro_Graph::LabelledValue(7, line.args),
                                   TPro_Graph::LabelledValue(6, line.args));
      if (!r.Ok()) break;
      const int x = TextToInt(TPro_Graph::LabelledValue(4, line.args));
      const int y = TextToInt(TPro_Graph::LabelledValue(5, line.args));
      // 0,0 stands for no position and leaves the label in the centre; one coordinate other than 0
      // is enough to move it, so 0,50 is a real position.
      if (x != 0 || y != 0) xk.Page->MoveSelectedCentersTo(x, y);
      graph_statements::TagSelection(xk, line.id, TPro_Graph::LabelledValue(8, line.args),
                                     graph_statements::kLabelKind);
      break;
    }
    case Op::kLabelSize: {
      const int n = TextToInt(value(0));
      // Sizes from 4 to 999 are taken; any other value keeps the present size.
      if (n > 3 && n < 1000) xk.LabelFontSize = n;
      break;
    }
    case Op::kLabelFont: xk.xk_text_set(all + ",\"\",\"\""); break;
    case Op::kArrow: {
      xk.ExpireLayerElements("下一箭头"_gbk);
      xk.ApplyPendingTrackMotion();
      const TmyFun r = xk.AddArrowMarker(all);
      // The test is on the selection, not on the result as for shapes, and the operation's result
      // text is handed on as the lifetime.
      if (xk.SelectedGroup() != nullptr)
        graph_statements::TagSelection(xk, line.id, r.Value, graph_statements::kArrowKind);
      break;
    }
  }
  return true;
}

}  // namespace hlxk
