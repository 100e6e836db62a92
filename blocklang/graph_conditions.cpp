// The condition words of the block language that read the runtime page
// (mouse hits, the selection, counts, off-paper tests, touches) and the
// selection words that pick an element in order or at random.
#include "blocklang/graph_interpreter.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "runtime/runtime_object.h"

namespace hlxk {

namespace {

// Answers the block language's words about the runtime page and carries out its selection words.
// RuntimeConditionOperand turns a condition word into the text of its left operand, and the random
// and identity conditions go through SelectMaterialByWord, so testing them also changes the
// selection. That selection, held as G_select marks on the page's groups, is shared with the
// runtime and the statements that follow. IdNumber links two words: 素材身份号 stores the number that
// 身份号 later selects by. Names are compared by the part before "$", so "cat$2" and "cat$7" both
// count as "cat".
std::string_view BeforeDollar(std::string_view name) { return name.substr(0, name.find('$')); }

TG* GroupAt(TP& page, TP::TLayerGroup at) {
  TL* layer = page.Layer(at.first);
  return layer != nullptr ? layer->Group(at.second) : nullptr;
}

// Every live element whose name (before "$") is the name, selected wholly.
void SelectAllNamed(TXK& xk, std::string_view base) {
  TP& page = *xk.Page;
  page.DeselectAll();
  for (int li = 0; li < page.LayerCount; ++li) {
    TL& layer = *page.Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG& g = *layer.Group(gi);
      // Deleted groups stay in the layer's list, so they have to be skipped here or a hit would
      // select them again. The name match ignores case.
      if (!g.Deleted && EqualsNoCase(BeforeDollar(g.GName), base)) g.G_select = 1;
    }
  }
  xk.RunContext().NeedsRedraw = true;
}

// The point hit test (visibility 0 any, 1 shown, 2 hidden): every element
// bearing the name of the one under the point selected, "1"; "0" with the
// selection left as it was.
AnsiString HitTest(TXK& xk, int x, int y, int visibility) {
  TPoint3_s hit;
  xk.HitTestPoint(x, y, hit, visibility);
  if (hit.Hit != 1) return "0";
  SelectAllNamed(xk, BeforeDollar(hit.Name));
  return "1";
}

}  // namespace

// The list has to hold the same words as the branches of SelectMaterialByWord. The literals are
// converted to GBK before comparing, because the program's words are GBK text.
bool TPro_Graph::IsSelectionWord(std::string_view word) {
  static const char* const kWords[] = {"上一个素材", "下一个素材", "第一个素材", "最后一个素材",
                                       "随机选择", "随机从图层选择", "身份号"};
  for (const char* w : kWords)
    if (word == platform::Utf8ToGbk(w)) return true;
  return false;
}

int TPro_Graph::HasSelection() const {
  return Runtime && const_cast<TXK*>(Runtime)->SelectedGroup() ? 1 : 0;
}

// Returns true only when something was selected. An unknown word, or a runtime without a page,
// returns false with the selection untouched; a known word that finds nothing clears the selection
// and leaves a trace line.
bool TPro_Graph::SelectMaterialByWord(std::string_view word) {
  if (!Runtime || !Runtime->Page) return false;
  TP& page = *Runtime->Page;
  if (word == "身份号"_gbk) {
    const AnsiString name = page.NameByValue(IdNumber);
    // Unlike the other words, this one goes through SelectRegistered and leaves its result in
    // Accumulator; an empty result counts as nothing selected.
    if (!name.empty()) Accumulator = SelectRegistered(AnsiString(BeforeDollar(name)));
    if (name.empty() || Accumulator.empty()) {
      page.DeselectAll();
      Trace(word, "没有选到"_gbk);
      return false;
    }
    return true;
  }
  TP::TLayerGroup found{-1, -1};
  // The element is looked up before DeselectAll, so a lookup that starts from the present
  // selection still has it to read.
  if (word == "上一个素材"_gbk) found = page.PreviousElement();
  else if (word == "下一个素材"_gbk) found = page.NextElement();
  else if (word == "第一个素材"_gbk) found = page.FirstElement();
  else if (word == "最后一个素材"_gbk) found = page.LastElement();
  else if (word == "随机选择"_gbk) found = page.PickRandomGroup();
  else if (word == "随机从图层选择"_gbk) found = page.PickRandomGroupInLayer();
  else return false;
  page.DeselectAll();
  TG* g = GroupAt(page, found);
  if (g == nullptr) {
    Trace(word, "没有选到"_gbk);
    return false;
  }
  g->G_select = 1;
  RunContext().NeedsRedraw = true;
  return true;
}

// The return value says whether the word was recognised, not whether the condition holds: a failed
// test still returns true with "0" in left.
bool TPro_Graph::RuntimeConditionOperand(std::string_view word, std::string_view eventArgs,
                                         AnsiString& left) {
  if (!Runtime || !Runtime->Page) return false;
  TXK& xk = *Runtime;
  TP& page = *xk.Page;
  const size_t comma = eventArgs.find(',');
  const int ex = TextToInt(eventArgs.substr(0, comma));
  // "120,45" gives 120 and 45. Without a comma the whole text is x and y is 0; the test is needed
  // because npos + 1 wraps to 0 and would read x again as y.
  const int ey = comma == std::string_view::npos ? 0 : TextToInt(eventArgs.substr(comma + 1));
  TG* g = xk.SelectedGroup();
  const auto flag = [&left](bool on) { left = on ? "1" : "0"; };
  const AnsiString w(word);
  if (w == "鼠标点中素材"_gbk) {
    left = HitTest(xk, ex, ey, 0);
  } else if (w == "鼠标点中素材-显示"_gbk) {
    left = HitTest(xk, ex, ey, 1);
  } else if (w == "鼠标点中素材-隐藏"_gbk) {
    left = HitTest(xk, ex, ey, 2);
  } else if (w == "随机选择素材"_gbk) {
    flag(SelectMaterialByWord("随机选择"_gbk));
  } else if (w == "随机从图层选择素材"_gbk) {
    flag(SelectMaterialByWord("随机从图层选择"_gbk));
  } else if (w == "身份号选素材"_gbk) {
    flag(SelectMaterialByWord("身份号"_gbk));
  } else if (w == "坐标X"_gbk || w == "坐标Y"_gbk) {
    left = IntToText(w == "坐标X"_gbk ? xk.TargetX : xk.TargetY);
  } else if (w == "素材名称"_gbk) {
    left = AnsiString(BeforeDollar(xk.SelectedName()));
  } else if (w == "素材坐标X"_gbk || w == "素材坐标Y"_gbk) {
    const TPoint c = g ? g->CenterPoint() : TPoint{0, 0};
    left = IntToText(w == "素材坐标X"_gbk ? c.x : c.y);
  } else if (w == "素材方向-X正向"_gbk || w == "素材方向-X反向"_gbk) {
    // The horizontal direction flag is the group's mirrored flag.
    flag(g != nullptr && ((g->mode_old_ang == 1) == (w == "素材方向-X反向"_gbk)));
  } else if (w == "素材方向-Y正向"_gbk || w == "素材方向-Y反向"_gbk) {
    // No vertical mirrored flag is kept: every element counts as facing
    // forward vertically.
    flag(g != nullptr && w == "素材方向-Y正向"_gbk);
  } else if (w.rfind("素材出界"_gbk, 0) == 0) {
    // The branch matches by prefix, so the bare word, or one with another ending, passes side 0.
    int side = 0;
    if (w == "素材出界-左"_gbk) side = 1;
    else if (w == "素材出界-右"_gbk) side = 2;
    else if (w == "素材出界-上"_gbk) side = 3;
    else if (w == "素材出界-下"_gbk) side = 4;
    flag(xk.SelectionOffPaper(side));
  } else if (w == "其他素材出界"_gbk) {
    flag(xk.AnyElementOffPaper());
  } else if (w == "素材大小"_gbk) {
    left = IntToText(xk.SelectionMeanSize());
  } else if (w == "素材身份号"_gbk) {
    left = IntToText(g ? g->G_Value : 0);
    // Kept for a later 身份号 or 身份号选素材. With no selection the stored number becomes 0.
    IdNumber = TextToInt(left);
  } else if (w == "素材数量"_gbk) {
    left = IntToText(page.CountElements(0));
  } else if (w == "图层素材数量"_gbk) {
    left = IntToText(page.CountElements(100));
  } else if (w == "显示素材数量"_gbk) {
    left = IntToText(page.CountElements(1));
  } else if (w == "隐藏素材数量"_gbk) {
    left = IntToText(page.CountElements(2));
  } else if (w == "活动素材"_gbk) {
    left = IntToText(HasSelection());
  } else if (w == "图层号"_gbk || w == "图层数"_gbk) {
    left = IntToText(w == "图层号"_gbk ? page.CurrentLayer : page.LayerCount);
  } else if (w.rfind("素材接触"_gbk, 0) == 0 || w.rfind("同层素材接触"_gbk, 0) == 0) {
    // The arguments start with a comma because the name field, which the 素材接触 statement fills, is
    // left empty here. The factor falls from 0.7 to 0.5 and 0.3 as the word asks for a deeper
    // touch.
    static const std::pair<const char*, const char*> kTouches[] = {
        {"素材接触", ",0.7"},           {"素材接触-隐藏", ",0.7,0,2"}, {"素材接触-显示", ",0.7,0,1"},
        {"素材接触-深度", ",0.5"},      {"素材接触-重度", ",0.3"},     {"同层素材接触", ",0.7,1"},
        {"同层素材接触-深度", ",0.5,1"}, {"同层素材接触-重度", ",0.3,1"}};
    for (const auto& [touch, factor] : kTouches)
      if (w == platform::Utf8ToGbk(touch)) left = xk.Call("xk_touch", factor).Value;
  } else if (w == "坐标接触"_gbk) {
    flag(xk.TargetInSelection());
  } else if (w == "鼠标选中"_gbk || w == "鼠标选中-隐藏"_gbk) {
    // With the event point "120,45" the arguments become "120,45,," or, for the hidden form,
    // "120,45,,只含".
    left = xk.Call("xk_mouse_select", AnsiString(eventArgs) + (w == "鼠标选中"_gbk ? ",," : ",,只含"_gbk)).Value;
  } else if (w == "计分值"_gbk) {
    left = IntToText(xk.GetScore());
  } else {
    return false;
  }
  return true;
}

}  // namespace hlxk
