// Operations on the current layer as a whole and on the page's list of
// layers: clearing, inserting, copying, reordering, keeping and putting
// back, moving, scaling, turning, stretching, aligning, recolouring, and
// starting new page contents.
#include <algorithm>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/shape_kinds.h"
#include "shapes/symbol_drawing.h"
#include "runtime/runtime_object.h"
#include "runtime/runtime_state.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// A wrong count answers the operation's own text.
TmyFun WrongArgs(std::string_view name) { return {{}, XkWrongArgsText(name)}; }

// The step on the current layer when the call has count arguments (the
// operation's own text otherwise); nothing without a current layer.
template <typename F>
TmyFun OnLayer(TXK& xk, std::string_view args, const char* name, int count, F&& step) {
  TP* page = xk.Page;
  TL* layer = page != nullptr ? page->Current() : nullptr;
  // The layer is looked for before the arguments are counted, so without a layer even a malformed
  // call answers nothing instead of an error. The operations below that count their arguments keep
  // the same order.
  if (layer == nullptr) return {};
  TXKArgs a(args);
  if (a.Count() != count) return WrongArgs(name);
  // The step runs only when the count matches exactly, so it may read every index below count
  // without a check of its own.
  step(*layer, a);
  xk.RunContext().NeedsRedraw = true;
  return {};
}

void MoveLayerBy(TL& layer, double dx, double dy) {
  // A zero offset makes no MoveBy call at all. Moving, zooming and laying out the layer all pass
  // through here.
  if (dx != 0 || dy != 0) layer.MoveBy(dx, dy);
}

}  // namespace

TmyFun TXK::xk_layer_clear(std::string_view) {
  if (!HasCurrentLayer()) return {};
  // Only the groups go. The layer keeps its place in the page's list and stays the current one.
  Page->Current()->FreeGroups();
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_layer_insert(std::string_view) {
  if (!HasCurrentLayer()) return {};
  const int at = Page->CurrentLayer;
  Page->InsertLayerAt(at);
  run_.NeedsRedraw = true;
  // The index is read again from the page after the insertion, because it is the page that decides
  // which layer is current then.
  return {IntToText(Page->CurrentLayer), {}};
}

TmyFun TXK::xk_layer_copy(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  TXKArgs a(args);
  if (a.Count() != 2) return WrongArgs("xk_layer_copy");
  const int index = Page->CopyCurrentLayer(a.Int(0), a.Int(1));
  run_.NeedsRedraw = true;
  // An index the page does not accept is answered as -1, so a script can tell a failed copy from a
  // real layer number.
  return {IntToText(Page->ValidLayer(index) ? index : -1), {}};
}

TmyFun TXK::xk_layer_no(std::string_view) {
  return {IntToText(HasCurrentLayer() ? Page->CurrentLayer : -1), {}};
}

TmyFun TXK::xk_layer_merge(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  // The argument text is handed over whole and is not cut at commas. The answer is the name the
  // page returns, not the one asked for.
  const AnsiString name = Page->MergeCurrentLayer(TrimUnquoteArg(args));
  run_.NeedsRedraw = true;
  return {name, {}};
}

TmyFun TXK::LayerToTopOrBottom(std::string_view args, int code) {
  if (!HasCurrentLayer()) return {};
  TXKArgs a(args);
  if (a.Count() != 1) return WrongArgs(code == 1 ? "xk_layer_top" : "xk_layer_bottom");
  const int index = a.Int(0);
  // An index outside the list is passed over without an error text, unlike a wrong argument count.
  if (!Page->ValidLayer(index)) return {};
  Page->MoveLayerToTopOrBottom(index, code == 1);
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_layer_get(std::string_view) {
  if (!HasCurrentLayer()) return {};
  // The layer is kept as text, so later edits to it do not alter what was kept. A second call
  // replaces the first.
  KeptLayer = Page->Current()->GetText();
  return {};
}

TmyFun TXK::xk_layer_put(std::string_view) {
  if (!HasCurrentLayer()) return {};
  // This check has to come before FreeGroups, or a call with nothing kept would empty the layer.
  // KeptLayer is not cleared afterwards, so the same contents can be put back several times.
  if (KeptLayer.empty()) return {{}, "没有用函数xk_layer_get载入图层"_gbk};
  TL& layer = *Page->Current();
  layer.FreeGroups();
  layer.AddMaterial({}, {}, KeptLayer, 0, 0, false, false);
  layer.NormaliseBoxes();
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_layer_show(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  TXKArgs a(args);
  const bool hide = a.Int(0) == 0;
  TL& layer = *Page->Current();
  // With 1 as the second argument the groups are hidden or shown through SetGroupsHidden.
  // Otherwise only the layer's own flag is written, and whatever state the groups have is left
  // alone.
  if (a.Int(1) == 1)
    layer.SetGroupsHidden(hide);
  else
    layer.bl_hide = hide;
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_layer_tr(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  TXKArgs a(args);
  if (a.Count() != 1) return WrongArgs("xk_layer_tr");
  const int v = a.Int(0);
  // Positive values are stored raised by 10, while zero and negative ones go in unchanged: 30
  // becomes 40, 0 stays 0 and -5 stays -5. SetFamilyTransparency uses the same rule, so the two
  // must change together.
  const int light = v > 0 ? v + 10 : v;
  TL& layer = *Page->Current();
  for (int g = 0; g < layer.GroupCount; ++g) {
    TG& group = *layer.Group(g);
    for (int u = 0; u < group.UnitCount; ++u) {
      TU& unit = *group.Unit(u);
      if (unit.Shape != TShapeKind::kArea) continue;
      unit.light = light;
      unit.light_x = 0;
      unit.light_y = 0;
    }
  }
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_layer_move(std::string_view args) {
  return OnLayer(*this, args, "xk_layer_move", 2, [&](TL& layer, const TXKArgs& a) {
    MoveLayerBy(layer, a.Int(0), a.Int(1));
  });
}

TmyFun TXK::xk_layer_zoom(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  TXKArgs a(args);
  if (a.Count() != 1) return WrongArgs("xk_layer_zoom");
  TL& layer = *Page->Current();
  // The bounds are taken before and after scaling so that the layer can be moved back onto its old
  // centre. If a box from 100 to 200 came out as 200 to 400, its centre would have gone from 150
  // to 300 and the move would be -150.
  const TRectD before = layer.GetBounds();
  // This is a plain factor, 2 for double size, whereas xk_layer_view and xk_layer_wh take
  // percentages.
  const double f = a.Real(0);
  layer.Scale(f, f);
  const TRectD after = layer.GetBounds();
  MoveLayerBy(layer, (before.left + before.right) / 2 - (after.left + after.right) / 2,
              (before.top + before.bottom) / 2 - (after.top + after.bottom) / 2);
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_layer_rotate(std::string_view args) {
  return OnLayer(*this, args, "xk_layer_rotate", 1, [&](TL& layer, const TXKArgs& a) {
    // The turn is about the paper's middle, not the layer's own. The middle is a whole division,
    // so a width of 801 gives 400.
    layer.RotateAbout(ResourceStream, PaperWidth / 2, PaperHeight / 2, a.Real(0));
  });
}

TmyFun TXK::xk_layer_light(std::string_view args) {
  return OnLayer(*this, args, "xk_layer_light", 1, [&](TL& layer, const TXKArgs& a) {
    layer.AdjustColours(a.Int(0));
  });
}

TmyFun TXK::xk_layer_rand_move(std::string_view args) {
  return OnLayer(*this, args, "xk_layer_rand_move", 2, [&](TL& layer, const TXKArgs& a) {
    layer.RandomMoveElements(a.Int(0), a.Int(1), PaperWidth, PaperHeight);
  });
}

TmyFun TXK::xk_layer_rand_zoom(std::string_view args) {
  return OnLayer(*this, args, "xk_layer_rand_zoom", 1, [&](TL& layer, const TXKArgs& a) {
    layer.RandomZoomElements(a.Int(0));
  });
}

TmyFun TXK::xk_layer_rand_rotate(std::string_view args) {
  return OnLayer(*this, args, "xk_layer_rand_rotate", 1, [&](TL& layer, const TXKArgs& a) {
    layer.RandomRotateElements(ResourceStream, a.Int(0));
  });
}

TmyFun TXK::xk_layer_view(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  TXKArgs a(args);
  if (a.Count() != 1) return WrongArgs("xk_layer_view");
  // The percentage of the paper height is cut to a whole pixel: 33.4 on a height of 600 gives
  // 200.4 and so 200.
  const double depth = static_cast<int>(PaperHeight * a.Real(0) / 100);
  // Vanishing at the paper's middle, the top rows pressed down to the depth.
  Page->Current()->ApplyPerspective(true, PaperWidth / 2, depth, PaperWidth, PaperHeight);
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_layer_wh(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  TXKArgs a(args);
  if (a.Count() != 2) return WrongArgs("xk_layer_wh");
  // The arguments are percentages across and down: 150 becomes a factor of 1.5, and 100 leaves
  // that direction as it is.
  Page->Current()->ScalePositionsAbout(PaperWidth / 2, PaperHeight / 2, a.Real(0) / 100,
                                       a.Real(1) / 100);
  run_.NeedsRedraw = true;
  return {};
}

namespace {

// The offset that puts the bounds where the alignment word says; false for
// a word that is none of the nine.
bool LayoutOffset(std::string_view word, const TRectD& b, int w, int h, double& dx, double& dy) {
  struct TRow {
    const char* word;
    int across;  // 0 centre, 1 left edge, 2 right edge
    int down;    // 0 centre, 1 top edge, 2 bottom edge
  };
  static const TRow kRows[] = {{"居中", 0, 0},   {"居左", 1, 0},   {"居右", 2, 0},
                               {"居上", 0, 1},   {"居下", 0, 2},   {"居左上", 1, 1},
                               {"居左下", 1, 2}, {"居右上", 2, 1}, {"居右下", 2, 2}};
  for (const TRow& row : kRows) {
    // The table's words are UTF-8 while the script's word is compared as GBK, so each one is
    // converted before the comparison.
    if (!EqualsNoCase(word, platform::Utf8ToGbk(row.word))) continue;
    // For bounds from 100 to 300 on a paper 800 wide, the left edge gives -100, the right edge 500
    // and the centre 400 - 200 = 200.
    dx = row.across == 1 ? -b.left
         : row.across == 2 ? w - b.right
                           : w / 2 - (b.left + b.right) / 2;
    dy = row.down == 1 ? -b.top : row.down == 2 ? h - b.bottom : h / 2 - (b.top + b.bottom) / 2;
    return true;
  }
  return false;
}

}  // namespace

TmyFun TXK::xk_layer_layout(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  TXKArgs a(args);
  if (a.Count() != 1) return WrongArgs("xk_layer_layout");
  TL& layer = *Page->Current();
  double dx = 0, dy = 0;
  // For an unknown word the offsets are not set, and the call ends with no move, no redraw and no
  // error text.
  if (!LayoutOffset(a.Text(0), layer.GetBounds(), PaperWidth, PaperHeight, dx, dy)) return {};
  MoveLayerBy(layer, dx, dy);
  run_.NeedsRedraw = true;
  return {};
}

void TXK::FillBackgroundWhite() {
  // No redraw is asked for here. The callers go on to NewPageContents, which does that.
  FillBitmap(BackgroundPicture(), 0xFFFFFF);
}

void TXK::NewPageContents(std::string_view kept_text) {
  // All layers are freed first, so a caller must have gathered kept_text as a copy beforehand. One
  // fresh layer is then added and made current, so the page is not left without a layer.
  Page->FreeLayers();
  Page->AddLayer();
  Page->CurrentLayer = Page->LayerCount - 1;
  if (!kept_text.empty()) Page->Current()->AddMaterial({}, {}, kept_text, 0, 0, false, false);
  run_.NeedsRedraw = true;
}

TmyFun TXK::xk_new(std::string_view) {
  if (!KeepBackground) FillBackgroundWhite();
  NewPageContents({});
  return {};
}

TmyFun TXK::xk_new_b(std::string_view args) {
  const AnsiString word = TrimUnquote(args);
  if (word == "含背景"_gbk) {
    FillBackgroundWhite();
    NewPageContents({});
    return {};
  }
  AnsiString kept;
  // The test of kept in both outer loops ends the whole search once the inner loop has found a
  // curve, so only the first light curve that is not deleted survives.
  for (int l = 0; l < Page->LayerCount && kept.empty(); ++l) {
    TL& layer = *Page->Layer(l);
    for (int g = 0; g < layer.GroupCount && kept.empty(); ++g) {
      TG& group = *layer.Group(g);
      if (group.Deleted) continue;
      for (int u = 0; u < group.UnitCount; ++u) {
        TU& unit = *group.Unit(u);
        if (unit.deleted || !unit.IsLightCurve()) continue;
        // The unit's text is wrapped in group marks because the block text covers a single unit,
        // while AddMaterial is given whole groups everywhere else here.
        kept = "G\r\n" + unit.BlockText({}) + "GEnd\r\n";
        break;
      }
    }
  }
  NewPageContents(kept);
  return {};
}

TmyFun TXK::ClearCanvas(std::string_view args) {
  const AnsiString word = TrimUnquote(args);
  if (word == "含背景"_gbk) {
    FillBackgroundWhite();
    NewPageContents({});
    return {};
  }
  AnsiString kept;
  for (int l = 0; l < Page->LayerCount; ++l) {
    TL& layer = *Page->Layer(l);
    for (int g = 0; g < layer.GroupCount; ++g) {
      TG& group = *layer.Group(g);
      // Every group with a track line or marked long_live is kept, not just the first as in
      // xk_new_b. Their texts are joined in layer and group order, so groups from several layers
      // end up together on the one new layer.
      if (group.Deleted || !(group.HasTrackLine() || group.long_live)) continue;
      kept += group.WriteText(true, {});
    }
  }
  NewPageContents(kept);
  return {};
}

TmyFun TXK::SwapLayers(std::string_view args) {
  TXKArgs a(args);
  const int n = a.Int(0);
  // A negative number is a silent no-operation, while the current layer's own number or one past
  // the end is an error.
  if (n < 0) return {};
  if (!HasCurrentLayer() || n == Page->CurrentLayer || n >= Page->LayerCount)
    return {{}, "图层错误"_gbk};
  // The name must be read now, since the selected group is freed further down.
  const AnsiString selected = SelectedName();
  TL& current = *Page->Current();
  TL& other = *Page->Layer(n);
  // Both texts are taken before either layer is emptied. The contents change places through these
  // copies, and the layer objects stay where they are.
  const AnsiString current_text = current.GetText();
  const AnsiString other_text = other.GetText();
  current.FreeGroups();
  other.FreeGroups();
  current.AddMaterial({}, {}, other_text, 0, 0, false, false);
  other.AddMaterial({}, {}, current_text, 0, 0, false, false);
  // The current layer follows its contents: with layer 0 current and n = 2, the old contents of 0
  // now lie in 2, and 2 becomes current.
  Page->CurrentLayer = n;
  if (!selected.empty()) {
    // The groups were built anew from text, so the selection has to be made again by name.
    xk_select(selected);
    run_.NeedsRedraw = true;
  }
  return {};
}

}  // namespace hlxk
