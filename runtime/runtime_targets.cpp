// The target point and the moves relative to it: xk_cursor with its place
// words, xk_cursor_dxy, the stepwise xk_move_to_cursor, the arc move, the
// move beside another element and the binding to another element's place.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "runtime/runtime_object.h"

namespace hlxk {

namespace {

// Only TargetX carries this mark; TargetY keeps its old value. The stepwise moves test for TargetX
// below -9999 and then do nothing.
constexpr int kNoTarget = -10000;

// Milliseconds of one step of a stepwise move by its speed word.
int StepPeriodMs(std::string_view word) {
  // A longer period means a slower move. Words not listed, among them the default "中速" (medium),
  // give 80.
  if (word == "高速"_gbk) return 40;
  if (word == "极高速"_gbk) return 10;
  if (word == "低速"_gbk) return 200;
  if (word == "极低速"_gbk) return 600;
  return 80;
}

// The target words beside the first selected element (they need one).
bool IsElementSideWord(std::string_view word) {
  static const AnsiString kWords[] = {"素材右上边"_gbk, "素材右下边"_gbk, "素材左上边"_gbk,
                                      "素材左下边"_gbk, "素材上部"_gbk,   "素材下部"_gbk,
                                      "素材左部"_gbk,   "素材右部"_gbk};
  return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

}  // namespace

// Gives the way from a body part of the target to a point: the given x and y with use_point, else
// the centre of the named element. {0, 0} also stands for failure: no page, no such element, a
// missing or deleted target, or an edge place word.
TPoint TXK::PlaceOffset(std::string_view element, std::string_view target, int x, int y, bool use_point,
                        std::string_view place) {
  if (Page == nullptr) return {0, 0};
  TPoint p{x, y};
  if (!use_point) {
    if (element.empty()) return {0, 0};
    // The element becomes the selection and stays selected after the return.
    xk_select(element);
    TG* g = SelectedGroup();
    if (g == nullptr) return {0, 0};
    p = g->CenterPoint();
  }
  const auto [li, gi] = Page->FindGroupByName(target);
  TL* layer = Page->Layer(li);
  TG* t = layer != nullptr ? layer->Group(gi) : nullptr;
  if (t == nullptr || t->Deleted || IsEdgePlaceWord(place)) return {0, 0};
  const TG::TBodyPartPoint at = t->BodyPartPoint(place);
  // Rounding is always downwards, so -2.5 gives -3 where a plain cast would give -2. Offsets on
  // both sides of zero are thus treated alike.
  return {static_cast<int>(std::floor(p.x - at.x)), static_cast<int>(std::floor(p.y - at.y))};
}

// The caller must have checked that there is a current layer, and must set NeedsRedraw itself. A
// name with a dollar mark moves the whole family; otherwise only the selected elements of the
// current layer move.
void TXK::MoveSelectionCentreTo(double x, double y) {
  const AnsiString name = SelectedName();
  if (HasDollarMark(name)) {
    Page->CenterNamedGroupsAt(name, x, y);
    return;
  }
  // The goal is turned into a distance from the present centre: bounds from 100 to 300 have their
  // centre at 200, so a goal of 500 moves them by 300.
  const TRectD b = SelectionBounds();
  Page->Current()->MoveSelectedWithin(PaperWidth, PaperHeight, x - (b.left + b.right) / 2,
                                      y - (b.top + b.bottom) / 2);
}

// The place words of the target point; false when the word needs a
// selection and there is none (nothing changes then).
bool TXK::SetTargetByWord(int x, int y, std::string_view word) {
  const int w = PaperWidth;
  const int h = PaperHeight;
  const auto set = [this](int tx, int ty) {
    TargetX = tx;
    TargetY = ty;
  };
  const auto rnd = [this](int n) {
    Random().Randomize();
    return Random().Random(n);
  };
  // When the element is missing the target is marked as absent, which differs from returning
  // false: the old target is lost.
  const auto centre_of = [this](TP::TLayerGroup at) {
    TL* layer = Page->Layer(at.first);
    TG* g = layer != nullptr ? layer->Group(at.second) : nullptr;
    if (g == nullptr) {
      TargetX = kNoTarget;
      return;
    }
    const TPointD c = g->CenterXY();
    TargetX = FloorToInt(c.x);
    TargetY = FloorToInt(c.y);
  };
  // The chain first takes centres of elements, then fixed and random places on the paper's edges,
  // then the element under the given point, then places around the selected element. A word that
  // matches none of them, or an empty one, uses x and y as they are.
  if (word == "素材"_gbk || word == "选中素材"_gbk) {
    centre_of(Page->FirstSelectedGroup());
  } else if (word == "随机素材"_gbk) {
    centre_of(Page->PickRandomGroup());
  } else if (word == "图层随机素材"_gbk) {
    centre_of(Page->PickRandomGroupInLayer());
  } else if (word == "中心"_gbk) {
    set(w / 2, h / 2);
  } else if (word == "上边"_gbk) {
    set(w / 2, 0);
  } else if (word == "下边"_gbk) {
    set(w / 2, h);
  } else if (word == "左边"_gbk) {
    set(0, h / 2);
  } else if (word == "右边"_gbk) {
    set(w, h / 2);
  } else if (word == "左上角"_gbk) {
    set(0, 0);
  } else if (word == "右上角"_gbk) {
    set(w, 0);
  } else if (word == "左下角"_gbk) {
    set(0, h);
  } else if (word == "右下角"_gbk) {
    set(w, h);
  } else if (word == "上边随机"_gbk) {
    set(rnd(w), 0);
  } else if (word == "下边随机"_gbk) {
    set(rnd(w), h);
  } else if (word == "左边随机"_gbk) {
    set(0, rnd(h));
  } else if (word == "右边随机"_gbk) {
    set(w, rnd(h));
  } else if (word == "鼠标点中素材"_gbk || word == "鼠标点中素材-显示"_gbk ||
             word == "鼠标点中素材-隐藏"_gbk) {
    // The centre of the element under the point; no target when none.
    TPoint3_s hit;
    // The last argument picks the kind of hit by the word: 0 for the plain one, 1 for "显示" (show),
    // 2 for "隐藏" (hide).
    HitTestPoint(x, y, hit, word == "鼠标点中素材"_gbk ? 0 : word == "鼠标点中素材-显示"_gbk ? 1 : 2);
    if (hit.Hit == 1) set(hit.X, hit.Y);
    else TargetX = kNoTarget;
  } else if (IsElementSideWord(word)) {
    // The words around the first selected element.
    TG* g = SelectedGroup();
    if (g == nullptr) return false;
    // The box is brought up to date before BoxX to BoxH are read below.
    g->UpdateBox();
    const TPointD c = g->CenterXY();
    const int cx = FloorToInt(c.x);
    const double left = g->BoxX, top = g->BoxY;
    const double right = g->BoxX + g->BoxW, bottom = g->BoxY + g->BoxH;
    const int mid_x = FloorToInt(left + (right - left) / 2);
    const int mid_y = FloorToInt(top + (bottom - top) / 2);
    // The four corner words pick a random place on the top or bottom edge, on the named side of
    // the element's centre. With a paper 1920 wide and cx at 600, the right side is 600 +
    // rnd(1320) and the left side rnd(600).
    if (word == "素材右上边"_gbk) {
      set(cx + rnd(w - cx), 0);
    } else if (word == "素材右下边"_gbk) {
      set(cx + rnd(w - cx), h);
    } else if (word == "素材左上边"_gbk) {
      set(rnd(cx), 0);
    } else if (word == "素材左下边"_gbk) {
      set(rnd(cx), h);
    } else if (word == "素材上部"_gbk) {
      set(mid_x, FloorToInt(top));
    } else if (word == "素材下部"_gbk) {
      set(mid_x, FloorToInt(bottom));
    } else if (word == "素材左部"_gbk) {
      set(FloorToInt(left), mid_y);
    } else {
      set(FloorToInt(right), mid_y);  // 素材右部
    }
  } else {
    set(x, y);
  }
  return true;
}

// PlaceAtTarget is left alone when the word needed a selection and there was none, so an earlier
// target stays in force.
TmyFun TXK::xk_cursor(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (SetTargetByWord(a.Int(0), a.Int(1), a.Text(2))) PlaceAtTarget = true;
  return {};
}

// The shift adds to the present target, so repeated calls build up.
TmyFun TXK::xk_cursor_dxy(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  TargetX += a.Int(0);
  TargetY += a.Int(1);
  PlaceAtTarget = true;
  return {};
}

// In steps towards the target point, one rendered frame per step; a
// family shows its next copy at every step, like a flip-book.
TmyFun TXK::xk_move_to_cursor(std::string_view args) {
  if (!HasCurrentLayer() || TargetX < -9999) return {};
  const TXKArgs a(args);
  const int steps = std::max(1, a.Int(0));
  const AnsiString speed = a.Text(1).empty() ? "中速"_gbk : a.Text(1);
  const AnsiString mirror = a.Text(2);
  const unsigned start = Clock().TickCount();
  const int period = StepPeriodMs(speed);
  const TRectD b = SelectionBounds();
  // The way from the selection's centre to the target is split evenly: from 100 to 500 in 4 steps
  // gives 100 a step. The lower limit on steps above rules out a division by zero.
  const double sx = (TargetX - (b.left + b.right) / 2) / steps;
  const double sy = (TargetY - (b.top + b.bottom) / 2) / steps;
  // True only when the direction on that axis is opposite to the last move's. A last value of 0
  // has no direction, so the first move after it does not mirror.
  const auto reversed = [](int last, double now) {
    return (last > 0 && now < 0) || (last < 0 && now > 0);
  };
  const bool vertical = mirror == "上下"_gbk || mirror == "上下左右"_gbk;
  const bool horizontal = mirror == "左右"_gbk || mirror == "上下左右"_gbk;
  // The mirroring must come before LastMoveDX and LastMoveDY are overwritten, as it compares the
  // new direction with the old one.
  if (vertical && reversed(LastMoveDY, sy)) xk_rotate_v({});
  if (horizontal && reversed(LastMoveDX, sx)) xk_rotate_h({});
  LastMoveDX = FloorToInt(sx);
  LastMoveDY = FloorToInt(sy);
  const auto wait = [&] {
    WaitCapped(period, static_cast<int>(Clock().TickCount() - start));
  };
  const AnsiString name = SelectedName();
  if (HasDollarMark(name)) {
    const AnsiString family = FamilyOf(name);
    SetFamilyVisible(name, "1");
    AnsiString shown;
    for (int k = 0; k < steps; ++k) {
      // Each place is counted back from the target, so the last step lands on it exactly and
      // rounding does not add up. With 4 steps, k = 0 stands 3 steps short and k = 3 stands on the
      // target.
      const double left_over = steps - k - 1;
      Page->CenterNamedGroupsAt(name, TargetX - sx * left_over, TargetY - sy * left_over);
      shown = ShowNextCopy(name, "1", false, false);
      RenderFrame();
      wait();
      if (run_.StopRequested) break;
    }
    // The walk ends with only the copy shown last selected. The loop covers all layers, so every
    // other element on the page loses its selection.
    const AnsiString chosen = family + "$" + shown;
    for (int li = 0; li < Page->LayerCount; ++li) {
      TL& layer = *Page->Layer(li);
      for (int gi = 0; gi < layer.GroupCount; ++gi) {
        TG& g = *layer.Group(gi);
        g.G_select = EqualsNoCase(g.GName, chosen) ? 1 : 0;
      }
    }
  } else {
    for (int k = 0; k < steps; ++k) {
      // Here the move is relative, the same distance at each step, unlike the family's places
      // above.
      Page->Current()->MoveSelectedWithin(PaperWidth, PaperHeight, sx, sy);
      RenderFrame();
      wait();
      // Stop ends a walk of many steps.
      if (run_.StopRequested) break;
    }
  }
  run_.NeedsRedraw = true;
  return {};
}

// On a circle; the angle runs counter-clockwise on the screen.
TmyFun TXK::xk_move_arc(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  // The fields are the circle's centre x and y, the radius, and the angle in degrees. The sine is
  // subtracted because y grows downwards: centre (400, 300), radius 100 and angle 90 give (400,
  // 200).
  const double theta = a.Real(3) * std::numbers::pi / 180;
  MoveSelectionCentreTo(a.Real(0) + a.Real(2) * std::cos(theta),
                        a.Real(1) - a.Real(2) * std::sin(theta));
  run_.NeedsRedraw = true;
  return {};
}

// Centres the selection on the named element's centre plus an offset. The centre is rounded down
// first: 250.7 with an offset of 10 gives 260. An empty or unknown name changes nothing.
TmyFun TXK::xk_sc_po(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  const AnsiString name = a.Text(0);
  if (name.empty()) return {};
  const auto [l, gi] = Page->FindGroupByName(name);
  TL* layer = Page->Layer(l);
  TG* g = layer != nullptr ? layer->Group(gi) : nullptr;
  if (g == nullptr) return {};
  const TPointD c = g->CenterXY();
  MoveSelectionCentreTo(FloorToInt(c.x) + a.Real(1), FloorToInt(c.y) + a.Real(2));
  run_.NeedsRedraw = true;
  return {};
}

// --- The block statements' places ---------------------------------------------------------

// The whole current layer in steps, so that the paper's centre goes to the
// target point (no bounds test).
void TXK::MoveLayerToTarget(std::string_view args) {
  if (!HasCurrentLayer() || TargetX < -9999) return;
  const TXKArgs a(args);
  const int steps = std::max(1, a.Int(0));
  const int period = StepPeriodMs(a.Text(1).empty() ? "中速"_gbk : a.Text(1));
  const unsigned start = Clock().TickCount();
  // Dividing by 2.0 keeps the half of an odd paper size. With a width of 1920, a target x of 1200
  // and 4 steps, dx is 60.
  const double dx = (TargetX - PaperWidth / 2.0) / steps;
  const double dy = (TargetY - PaperHeight / 2.0) / steps;
  LastMoveDX = FloorToInt(dx);
  LastMoveDY = FloorToInt(dy);
  for (int k = 0; k < steps; ++k) {
    TL& layer = *Page->Current();
    // Every group of the layer moves by the same distance, selected or not, so their places
    // relative to each other are kept.
    for (int i = 0; i < layer.GroupCount; ++i) layer.Group(i)->MoveBy(dx, dy);
    RenderFrame();
    WaitCapped(period, static_cast<int>(Clock().TickCount() - start));
  }
  run_.NeedsRedraw = true;
}

void TXK::MoveSelectionToTarget(std::string_view args) {
  if (!HasCurrentLayer()) return;
  const TXKArgs a(args);
  // Exactly two offsets are needed. As there is no result to carry an error, a wrong count goes to
  // the debug lines and nothing moves.
  if (a.Count() != 2) {
    AddDebugLine(XkWrongArgsText("xk_sc_po"));
    return;
  }
  MoveSelectionCentreTo(TargetX + a.Real(0), TargetY + a.Real(1));
  run_.NeedsRedraw = true;
}

namespace {

// The integers before and after the comma of a mouse position text.
TPoint MousePoint(std::string_view mouse) {
  // "320,200" gives {320, 200}; a text without a comma is read as x alone, with y at 0.
  const size_t comma = mouse.find(',');
  if (comma == std::string_view::npos) return {TextToInt(mouse), 0};
  return {TextToInt(mouse.substr(0, comma)), TextToInt(mouse.substr(comma + 1))};
}

}  // namespace

// Puts the selection's centre on the named paper edge, level with the mouse on the other axis. Any
// other word leaves the goal at the mouse position itself.
void TXK::MoveSelectionToMouseSide(std::string_view word, std::string_view mouse) {
  if (!HasCurrentLayer()) return;
  const TPoint m = MousePoint(mouse);
  TPoint p = m;
  if (word == "上"_gbk) p = {m.x, 0};
  else if (word == "下"_gbk) p = {m.x, PaperHeight};
  else if (word == "左"_gbk) p = {0, m.y};
  else if (word == "右"_gbk) p = {PaperWidth, m.y};
  MoveSelectionCentreTo(p.x, p.y);
  run_.NeedsRedraw = true;
}

void TXK::MoveSelectionToRandomPlace(std::string_view word, std::string_view mouse) {
  if (!HasCurrentLayer()) return;
  const int w = PaperWidth;
  const int h = PaperHeight;
  const TPoint m = MousePoint(mouse);
  Random().Randomize();
  const auto rnd = [this](int n) { return Random().Random(n); };
  TPoint p;
  // Single side words use the whole edge. Those with "中" keep to its middle half: for a width of
  // 800, 200 + rnd(400). The corner words use the half of the top or bottom edge on their side.
  // The mouse words stay on the mouse's row or column, between it and the named edge.
  if (word == "上"_gbk) p = {w - rnd(w), 0};
  else if (word == "下"_gbk) p = {w - rnd(w), h};
  else if (word == "左"_gbk) p = {0, h - rnd(h)};
  else if (word == "右"_gbk) p = {w, h - rnd(h)};
  else if (word == "上中"_gbk) p = {w / 4 + rnd(w / 2), 0};
  else if (word == "下中"_gbk) p = {w / 4 + rnd(w / 2), h};
  else if (word == "左中"_gbk) p = {0, h / 4 + rnd(h / 2)};
  else if (word == "右中"_gbk) p = {w, h / 4 + rnd(h / 2)};
  else if (word == "左上"_gbk) p = {w / 2 - rnd(w / 2), 0};
  else if (word == "左下"_gbk) p = {w / 2 - rnd(w / 2), h};
  else if (word == "右上"_gbk) p = {w / 2 + rnd(w / 2), 0};
  else if (word == "右下"_gbk) p = {w / 2 + rnd(w / 2), h};
  else if (word == "鼠标左"_gbk) p = {rnd(m.x), m.y};
  else if (word == "鼠标右"_gbk) p = {m.x + rnd(w - m.x), m.y};
  else if (word == "鼠标上"_gbk) p = {m.x, rnd(m.y)};
  else if (word == "鼠标下"_gbk) p = {m.x, m.y + rnd(h - m.y)};
  else {
    // An unknown or empty word picks a place anywhere on the paper, drawing x before y.
    const int x = w - rnd(w);
    p = {x, h - rnd(h)};
  }
  MoveSelectionCentreTo(p.x, p.y);
  run_.NeedsRedraw = true;
}

}  // namespace hlxk
