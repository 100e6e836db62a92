// Motion modes of a run, runtime side: the words stored on an element, a
// family or a layer, the current track, the movement rectangle and copies
// along the track.  What each mode does per frame belongs to the group's
// and the layer's own step.
#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Every point "x,y" of the track shifted by (dx, dy); blank points dropped,
// every point ended by ";".
AnsiString ShiftTrackText(std::string_view text, int dx, int dy) {
  // With dx 3 and dy -1, "10,20; ;5" becomes "13,19;8,-1;": the blank point goes, and a point
  // without a comma takes 0 as its y before the shift. The closing ";" matters because
  // ParseTrackPoints counts points by their semicolons.
  AnsiString out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const AnsiString point = Trim(text.substr(start, end - start));
    if (!point.empty()) {
      const size_t comma = point.find(',');
      const int x = TextToInt(Trim(point.substr(0, comma)));
      const int y = comma == AnsiString::npos ? 0 : TextToInt(Trim(point.substr(comma + 1)));
      out += IntToText(x + dx) + "," + IntToText(y + dy) + ";";
    }
    start = end + 1;
  }
  return out;
}

}  // namespace

std::vector<TPoint> TXK::ParseTrackPoints(std::string_view text) {
  // A point counts when a ";" ends it, so "10,20;7;30,40" yields (10,20) and (7,0), and the
  // unended last point is left out.
  const int n = static_cast<int>(std::count(text.begin(), text.end(), ';'));
  std::vector<TPoint> points;
  points.reserve(static_cast<size_t>(n));
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    const size_t comma = text.find(',', pos);
    const size_t semi = text.find(';', pos);
    if (semi == std::string_view::npos) break;
    TPoint p{};
    // The comma found may belong to a later point: in "7;30,40;" the first comma lies beyond the
    // first ";", so 7 is read as a lone x and y stays 0.
    if (comma != std::string_view::npos && comma < semi) {
      p.x = TextToInt(text.substr(pos, comma - pos));
      p.y = TextToInt(text.substr(comma + 1, semi - comma - 1));
    } else {
      p.x = TextToInt(text.substr(pos, semi - pos));
    }
    points.push_back(p);
    pos = semi + 1;
  }
  return points;
}

// Arguments are mode, orientation, speed, continuity, element, action and action count. The count
// check stands here as well as in the operation table, since ApplyPendingTrackMotion calls this
// method directly and not through Call.
TmyFun TXK::SetMotionMode(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 3) return {{}, XkWrongArgsText("xk_mode")};
  const AnsiString mode = a.Text(0), ori = a.Text(1), speed = a.Text(2), cont = a.Text(3);
  const AnsiString element = a.Text(4);
  // A track mode given outright replaces the one that was waiting; left set, the flag would let
  // ApplyPendingTrackMotion overwrite this choice with its default.
  if (TL::IsTrackMode(mode)) PendingTrackMotion = false;
  AnsiString name;
  if (!element.empty()) {
    xk_select(element);
    name = element;
  } else {
    name = SelectedName();
    if (name.empty()) return {};
  }
  Page->SetMotionMode(run_, name, mode, TPointD{static_cast<double>(TargetX), static_cast<double>(TargetY)},
                      TrackText, cont, speed, ori);
  run_.NeedsRedraw = true;
  if (a.Count() > 5) {
    // An action with the motion: the action and its count on the same
    // elements.
    Page->SetAction(run_, name, a.Text(5), a.Has(6) ? a.Int(6) : 30);
  }
  return {};
}

TmyFun TXK::xk_layer_mode(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() < 3) return {{}, XkWrongArgsText("xk_layer_mode")};
  const AnsiString mode = a.Text(0);
  if (TL::IsTrackMode(mode)) PendingTrackMotion = false;
  Page->Current()->SetLayerMode(mode, a.Text(1), a.Text(2), a.Text(3), TrackText);
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_layer_bk(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const AnsiString text = TrimUnquote(args);
  int index = Page->CurrentLayer;
  if (!text.empty()) {
    const int n = TextToInt(text);
    // A number past the last layer ends the call unchanged, while a blank or negative one falls
    // back to the current layer.
    if (n >= Page->LayerCount) return {};
    if (n >= 0) index = n;
  }
  Page->Layer(index)->bl_as_bk = true;
  run_.NeedsRedraw = true;
  return {};
}

TmyFun TXK::xk_trk(std::string_view args) {
  // The whole argument text is one track and is not split into arguments, because its commas
  // separate x from y.
  TrackText = TrimUnquoteArg(args);
  if (BlockOffsetX != 0 || BlockOffsetY != 0)
    TrackText = ShiftTrackText(TrackText, BlockOffsetX, BlockOffsetY);
  return {};
}

TmyFun TXK::xk_trk_move(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() != 2) return {{}, XkWrongArgsText("xk_trk_move")};
  const AnsiString name = SelectedName();
  // A name with a dollar mark addresses the family across the page; any other name, also the empty
  // one of no selection, goes to the current layer's selection.
  if (HasDollarMark(name))
    Page->MoveFamilyTracksTo(name, a.Int(0), a.Int(1));
  else
    Page->Current()->MoveSelectedTracksTo(a.Int(0), a.Int(1));
  return {};
}

TmyFun TXK::xk_move_rect(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (a.Count() != 4) return {{}, XkWrongArgsText("xk_move_rect")};
  const AnsiString name = SelectedName();
  if (HasDollarMark(name))
    Page->SetFamilyMoveRect(name, a.Int(0), a.Int(1), a.Int(2), a.Int(3));
  else
    Page->Current()->SetSelectedMoveRect(a.Int(0), a.Int(1), a.Int(2), a.Int(3));
  return {};
}

TmyFun TXK::xk_copy_to_trk(std::string_view) {
  if (!HasCurrentLayer() || TrackText.empty()) return {};
  TL& layer = *Page->Current();
  // The text and the bounds have to be taken before DeselectAll, which removes the selection they
  // describe.
  const AnsiString selection = layer.WriteSelectionText();
  if (selection.empty()) return {};
  TrackPoints = ParseTrackPoints(TrackText);
  const TRectD b = layer.GetSelectionBounds();
  // Each copy is centred on its point: bounds from 10 to 25 give cx 17, so a point at x 100 shifts
  // the copy by 83. Floor rounds the same way left of zero, where a plain cast would turn -1.5
  // into -1 instead of -2.
  const int cx = static_cast<int>(std::floor((b.left + b.right) / 2));
  const int cy = static_cast<int>(std::floor((b.top + b.bottom) / 2));
  Page->DeselectAll();
  for (const TPoint& p : TrackPoints)
    layer.AddMaterial({}, {}, selection, p.x - cx, p.y - cy, true, false);
  run_.NeedsRedraw = true;
  return {};
}

void TXK::ApplyPendingTrackMotion() {
  if (!PendingTrackMotion) return;
  // Cleared here too, because SetMotionMode returns before its own clearing when there is no
  // current layer.
  PendingTrackMotion = false;
  SetMotionMode("沿轨迹线,小,中速,连续"_gbk);
}

void TXK::StartTimedMotion(std::string_view args) {
  if (!HasCurrentLayer()) return;
  const TXKArgs a(args);
  // A missing or blank argument means 5 seconds.
  const int seconds = a.Text(0).empty() ? 5 : a.Int(0);
  PrepareSegment();
  Host().StartTimedMotion(seconds);
}

}  // namespace hlxk
