// The motion, position and person statements of the block language: they
// give the selected element its motion mode, track, place, size, turn and
// mirror, move it toward the target point, bind it, and give persons
// actions, expressions and colours.  None of them plays frames; the motion
// they set shows when a timed statement plays.
#include <unordered_map>

#include "blocklang/graph_interpreter.h"
#include "blocklang/graph_statements.h"
#include "document/group.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/saturating.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using graph_statements::ValueAt;

namespace {

// Several keywords can share one value, as 位置 and 绝对移动 share kMoveTo. Each value has its own case
// in RunMotionStatement, whose switch has no default, so a value added here without a case would
// be accepted and do nothing.
enum class Mo : int {
  kTrack,
  kTrackMove,
  kLayerMode,
  kBlockOffset,
  kOffsetReset,
  kFitSize,
  kPercent,
  kMoveTo,
  kToElement,
  kToTarget,
  kSetTarget,
  kMouseSide,
  kRandomPlace,
  kMoveBy,
  kArc,
  kBind,
  kMoveRect,
  kTargetShift,
  kMoveToTarget,
  kLayerToTarget,
  kRandomMove,
  kRandomTurn,
  kRandomZoom,
  kRotate,
  kFlip,
  kStretch,
  kAct,
  kPersonAction,
  kPersonExpression,
  kActionAndExpression,
  kPersonColour,
  kPersonState,
  kBodyTarget,
};

const std::unordered_map<AnsiString, Mo>& MotionTable() {
  static const graph_statements::TKeywordRow<Mo> kRows[] = {
      {"轨迹线", Mo::kTrack},           {"轨迹线移动", Mo::kTrackMove},
      {"图层运动模式", Mo::kLayerMode}, {"模块偏移", Mo::kBlockOffset},
      {"偏移恢复", Mo::kOffsetReset},   {"大小", Mo::kFitSize},
      {"尺寸缩放", Mo::kFitSize},       {"比例缩放", Mo::kPercent},
      {"位置", Mo::kMoveTo},            {"绝对移动", Mo::kMoveTo},
      {"素材位置", Mo::kToElement},     {"坐标位置", Mo::kToTarget},
      {"目标位置", Mo::kToTarget},      {"坐标", Mo::kSetTarget},
      {"目标", Mo::kSetTarget},         {"鼠标位置", Mo::kMouseSide},
      {"随机位置", Mo::kRandomPlace},   {"相对移动", Mo::kMoveBy},
      {"弧线移动", Mo::kArc},           {"绑定移动", Mo::kBind},
      {"素材绑定", Mo::kBind},          {"活动范围", Mo::kMoveRect},
      {"坐标偏移", Mo::kTargetShift},   {"目标偏移", Mo::kTargetShift},
      {"移到坐标", Mo::kMoveToTarget},  {"移到目标", Mo::kMoveToTarget},
      {"图层移到坐标", Mo::kLayerToTarget}, {"图层移到目标", Mo::kLayerToTarget},
      {"随机移动", Mo::kRandomMove},    {"随机旋转", Mo::kRandomTurn},
      {"随机缩放", Mo::kRandomZoom},    {"旋转", Mo::kRotate},
      {"翻转", Mo::kFlip},              {"拉伸", Mo::kStretch},
      {"素材动作", Mo::kAct},           {"动作模式", Mo::kAct},
      {"人物动作", Mo::kPersonAction},  {"人物表情", Mo::kPersonExpression},
      {"动作表情", Mo::kActionAndExpression}, {"人物颜色", Mo::kPersonColour},
      {"衣服颜色", Mo::kPersonColour},  {"人物状态", Mo::kPersonState},
      {"取人物坐标", Mo::kBodyTarget},  {"取人物目标", Mo::kBodyTarget},
  };
  // Built once, on the first call, and shared by every later one. A new keyword needs only a row
  // here if it can share an existing value.
  static const auto table = graph_statements::KeywordMap(kRows);
  return table;
}

// A uniform random integer 0 <= r < n after re-seeding from the clock (0
// for n <= 0).
int FreshRandom(int n) {
  platform::RandomSource& random = platform::Random();
  random.Randomize();
  // The guard keeps a zero or negative range away from the generator, so callers may pass a size
  // straight from the script.
  return n > 0 ? random.Random(n) : 0;
}

// The selection moved by (dx, dy): every copy of a family, else the
// selected elements.
void MoveSelectionBy(TXK& xk, int dx, int dy) {
  if (!xk.Page) return;
  const AnsiString name = xk.SelectedName();
  // A "$" in the name marks a copy of a family, and then the page moves all the copies by name.
  // Otherwise the move is left to the current layer, which may be absent.
  if (HasDollarMark(name)) xk.Page->MoveFamilyBy(name, dx, dy);
  else if (TL* layer = xk.Page->Current())
    layer->MoveSelectionBy(dx, dy);
  xk.RunContext().NeedsRedraw = true;
}

// The selection turned by the angle (degrees) about its centre.
void RotateSelection(TXK& xk, double angle) {
  // With nothing selected there is neither a turn nor a redraw request.
  if (TG* g = xk.SelectedGroup()) {
    g->RotateAtCenter(angle);
    xk.RunContext().NeedsRedraw = true;
  }
}

// The selection zoomed by the factor about its centre.
void ZoomSelection(TXK& xk, double factor) {
  if (TG* g = xk.SelectedGroup()) {
    // The factor multiplies the present size, so 1.0 changes nothing and repeated zooms compound.
    g->ScaleAboutBoundsCenter(factor);
    xk.RunContext().NeedsRedraw = true;
  }
}

}  // namespace

// Returns false only when the keyword is not in the table. The lookup comes before the runtime
// test, so without a runtime a motion keyword is still reported as handled, though nothing is
// done.
bool RunMotionStatement(TPro_Graph& g, TGraphCall& call, const TGraphLine& line,
                        const std::vector<AnsiString>& v) {
  const auto it = MotionTable().find(line.keyword);
  if (it == MotionTable().end()) return false;
  if (!g.Runtime) return true;
  TXK& xk = *g.Runtime;
  const AnsiString values = graph_statements::JoinValues(v);
  const AnsiString& first = ValueAt(v, 0);
  switch (it->second) {
    case Mo::kTrack: {
      g.RunContext().DrawingHandShown = false;
      // The track is taken from the raw argument text, not from the split values. Only the first
      // "=" separates, so "a=b=c" hands on "b=c", and text without "=" is handed on whole.
      const size_t eq = line.args.find('=');
      xk.xk_trk(eq == AnsiString::npos ? line.args : line.args.substr(eq + 1));
      // The track is only marked as pending here; a single-step statement, for one, applies it
      // before it runs its step.
      xk.PendingTrackMotion = true;
      break;
    }
    case Mo::kTrackMove:
      xk.xk_trk_move(values);
      break;
    case Mo::kLayerMode:
      xk.xk_layer_mode(values);
      g.MotionPending = true;
      break;
    case Mo::kBlockOffset:
      // The values replace the earlier offset and are not added to it. Of the moves in this switch
      // only kMoveTo adds the offset itself.
      xk.BlockOffsetX = TextToInt(first);
      xk.BlockOffsetY = TextToInt(ValueAt(v, 1));
      xk.SizeFactor = TextToReal(ValueAt(v, 2));
      break;
    case Mo::kOffsetReset:
      // Back to the neutral values: nothing is added to a position and the size factor is 1.
      xk.BlockOffsetX = xk.BlockOffsetY = 0;
      xk.SizeFactor = 1.0;
      break;
    case Mo::kFitSize:
      xk.Call("xk_zoom_def", values);
      break;
    case Mo::kPercent:
      // Dividing by 100.0 keeps the fraction: 50 gives a factor of 0.5 and 150 gives 1.5, where an
      // integer division would give 0 and 1.
      ZoomSelection(xk, TextToInt(first) / 100.0);
      break;
    case Mo::kMoveTo:
      if (xk.Page && xk.SelectedGroup()) {
        // The block offset is added to the written place: 100,50 with an offset of 20,-10 puts the
        // centre at 120,40.
        xk.Page->MoveSelectedCentersTo(TextToInt(first) + xk.BlockOffsetX,
                                       TextToInt(ValueAt(v, 1)) + xk.BlockOffsetY);
        g.RunContext().NeedsRedraw = true;
      }
      // Outside the test above, so the figure's action restarts even when there was nothing to
      // move.
      xk.RestartFigureAction();
      break;
    case Mo::kToElement:
      xk.Call("xk_sc_po", values);
      xk.RestartFigureAction();
      break;
    case Mo::kToTarget:
      xk.MoveSelectionToTarget(values);
      break;
    case Mo::kSetTarget: {
      const TmyFun r = xk.Call("xk_cursor", values);
      // Without the runtime's place words the values are the point itself.
      if (!r.Ok()) {
        xk.TargetX = TextToInt(first);
        xk.TargetY = TextToInt(ValueAt(v, 1));
      }
      break;
    }
    case Mo::kMouseSide:
      // The event's paper point, or beside it by the place word.
      xk.MoveSelectionToMouseSide(Trim(first), call.eventArgs);
      break;
    case Mo::kRandomPlace:
      xk.MoveSelectionToRandomPlace(values, call.eventArgs);
      break;
    case Mo::kMoveBy:
      // A relative move leaves the block offset out, since the distance counts from where the
      // selection already stands.
      MoveSelectionBy(xk, TextToInt(first), TextToInt(ValueAt(v, 1)));
      xk.RestartFigureAction();
      break;
    case Mo::kArc:
      xk.Call("xk_move_arc", values);
      g.RunContext().NeedsRedraw = true;
      break;
    case Mo::kBind:
      xk.Call("xk_move_bind", values);
      break;
    case Mo::kMoveRect:
      xk.xk_move_rect(values);
      break;
    case Mo::kTargetShift:
      // The shift adds to the present target, so repeated statements accumulate; the saturating
      // sum stops at the limit of int instead of overflowing. A target of 300 shifted by -50
      // becomes 250.
      xk.TargetX = SaturatingAdd(xk.TargetX, TextToInt(first));
      xk.TargetY = SaturatingAdd(xk.TargetY, TextToInt(ValueAt(v, 1)));
      break;
    case Mo::kMoveToTarget:
      xk.Call("xk_move_to_cursor", values);
      break;
    case Mo::kLayerToTarget:
      xk.MoveLayerToTarget(values);
      break;
    case Mo::kRandomMove: {
      const int w = TextToInt(first), h = TextToInt(ValueAt(v, 1));
      // The range is centred on zero: for w = 100 the shift is 50 - (0..99), that is -49 to 50. A
      // size of 0 gives no shift on that axis.
      MoveSelectionBy(xk, w / 2 - FreshRandom(w), h / 2 - FreshRandom(h));
      break;
    }
    case Mo::kRandomTurn: {
      const int a = TextToInt(first);
      // Whole degrees to either side: a = 90 turns by 45 - (0..89), that is -44 to 45.
      RotateSelection(xk, a / 2 - FreshRandom(a));
      break;
    }
    case Mo::kRandomZoom: {
      const int p = TextToInt(first);
      // The percentage change, centred like the random move: p = 40 gives -19 to 20, so the factor
      // below lies between 0.81 and 1.20.
      const int r = p / 2 - FreshRandom(p);
      ZoomSelection(xk, TextToReal(RealToText(r / 100.0 + 1)));
      break;
    }
    case Mo::kRotate:
      // Read as a real number, so fractions of a degree count here, unlike in the random turn.
      RotateSelection(xk, TextToReal(first));
      break;
    case Mo::kFlip: {
      static const std::pair<const char*, int> kFacings[] = {
          {"水平正向", 0}, {"水平反向", 1}, {"垂直正向", 2}, {"垂直反向", 3}};
      bool facing = false;
      for (const auto& [word, kind] : kFacings) {
        // The value is GBK text while the table is written in UTF-8, so the word must be converted
        // before the comparison.
        if (first != platform::Utf8ToGbk(word)) continue;
        xk.FlipToFacing(kind);
        facing = true;
      }
      // A facing word sets a definite side and is finished here. Falling through would run
      // xk_rotate_h on top of it.
      if (facing) break;
      // Only 垂直 chooses xk_rotate_v; any other word, or none, ends in xk_rotate_h.
      if (first == "垂直"_gbk) xk.xk_rotate_v({});
      else xk.xk_rotate_h({});
      break;
    }
    case Mo::kStretch:
      xk.Call("xk_expand", values);
      break;
    case Mo::kAct:
      g.RunContext().DrawingHandShown = false;
      xk.xk_act_m(values);
      break;
    case Mo::kPersonAction:
      // Elements that last until the next action are ended before the new action is selected, so
      // the order matters.
      xk.ExpireLayerElements("下一动作"_gbk);
      g.RunContext().DrawingHandShown = false;
      xk.SelectAction(values);
      // Marks the motion as set but not yet played; a single-step statement clears the mark.
      g.MotionPending = true;
      break;
    case Mo::kPersonExpression:
      xk.ExpireLayerElements("下一表情"_gbk);
      g.RunContext().DrawingHandShown = false;
      xk.SelectExpression(values);
      g.MotionPending = true;
      break;
    case Mo::kActionAndExpression:
      // Both the action and the expression change, so elements waiting for either one are ended.
      xk.ExpireLayerElements("下一动作"_gbk);
      xk.ExpireLayerElements("下一表情"_gbk);
      g.RunContext().DrawingHandShown = false;
      xk.SelectActionAndExpression(values);
      g.MotionPending = true;
      break;
    case Mo::kPersonColour:
      xk.SetPersonColour(values);
      break;
    case Mo::kPersonState:
      // The answer goes to the accumulator, where later conditions, functions and stores can read
      // it.
      g.Accumulator = xk.xk_body(values).Value;
      break;
    case Mo::kBodyTarget:
      xk.xk_body_cursor(values);
      break;
  }
  return true;
}

}  // namespace hlxk
