// The group's command interpreter: command texts of "name=value" lines that
// turn, slant, bulge, mirror, nudge and recolour whole groups.  A text of
// which no line was taken here goes on to the shapes' own handler.

#include <cmath>
#include <optional>
#include <string_view>

#include "document/frame_sequence.h"
#include "document/group.h"
#include "foundation/text_helpers.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// The picture-store stream reaches the transforms that take none through
// TransformPictureStore for the length of one command text.
class PictureStoreScope {
 public:
  // Keeps the pointer that was there before, so a scope opened inside another one gives the outer
  // stream back and does not leave null behind. The stream itself is only borrowed.
  PictureStoreScope(TG& g, QIODevice* store) : g_(g), saved_(g.TransformPictureStore) {
    g_.TransformPictureStore = store;
  }
  // Runs on every way out of the enclosing block, an exception included, so TransformPictureStore
  // does not keep pointing at a stream whose command is over.
  ~PictureStoreScope() { g_.TransformPictureStore = saved_; }
  // A copy would write the saved pointer back a second time, at a moment nobody chose.
  PictureStoreScope(const PictureStoreScope&) = delete;
  PictureStoreScope& operator=(const PictureStoreScope&) = delete;

 private:
  TG& g_;
  QIODevice* saved_;
};

// One Flags object serves all lines of a command text. The flags are only ever raised, while a
// later answer replaces an earlier one.
struct Flags {
  // Becomes the result of ExecEditCommand.
  bool changed = false;
  // Once set by any line, the whole text is kept from the shapes' own handler.
  bool taken = false;
  // The group's own answer to a line, when the line has one.
  std::optional<AnsiString> answer;
  void Both() { changed = taken = true; }
};

// Only the first unit's shape number decides; the other units are not looked at.
bool IsFigure(const TG& g) { return g.FirstUnitShape() == 2222; }

// Turns a figure group and its bones' parts; G_Ang stays.
void TurnFigure(TG& g, double a) {
  // Read before Rotate and the reload, so the parts turn about the centre the group had at the
  // start.
  const TPointD centre = g.CenterXY();
  g.Rotate(a);
  g.ReloadKeepingBox();
  g.RotateFigureParts(a, centre);
}

// State 1 turns the whole group, state 2 only a figure, state 3 the first selected unit, or the
// whole group when none is selected. Any other case returns with the flags untouched, which leaves
// the line to the shapes. The figure test has to come first: the plain state 1 branch would also
// accept a figure and would add to G_Ang.
void Turn(TG& g, QIODevice* store, double a, Flags& f) {
  const bool figure = IsFigure(g);
  if ((g.G_select == 1 || g.G_select == 2) && figure) {
    TurnFigure(g, a);
  } else if (g.G_select == 1) {
    g.G_Ang += a;
    g.Rotate(a);
    g.ReloadKeepingBox();
  } else if (g.G_select == 3) {
    const int i = g.FirstSelectedUnit();
    if (i >= 0) {
      TU* u = g.Unit(i);
      // The selection state is put back after the rotation, so the unit stays selected as it was
      // whatever RotateAroundPin does to it.
      const int state = u->select;
      u->RotateAroundPin(store, a);
      u->select = state;
    } else {
      g.G_Ang += a;
      g.Rotate(a);
    }
  } else {
    return;
  }
  f.Both();
}

// Whole-group mirror of a figure or shape group, rebuilt afterwards.
void MirrorGroup(TG& g, bool horizontal) {
  if (horizontal) {
    g.FlipHorizontal();
  } else {
    // A figure turns its bones' parts upside down with its joints, about
    // the box it had before the flip.
    const double height = g.BoxH, top = g.BoxY;
    g.FlipVertical();
    if (IsFigure(g)) g.FlipFigurePartsVertical(height, top);
  }
  g.ReloadKeepingBox();
}

// Both mirror directions share this path. In state 1 the MirroredH or MirroredV switch flips
// first, for every kind of group, and then the content follows: a picture, a frame sequence or
// outlines. The picture and sequence branches return before the flags are raised.
void Mirror(TG& g, QIODevice* store, bool horizontal, Flags& f) {
  if (g.G_select == 1) {
    bool& mirrored = horizontal ? g.MirroredH : g.MirroredV;
    mirrored = !mirrored;
    if (!g.graph_file.empty()) {
      if (g.Picture) {
        if (horizontal)
          MirrorPng(*g.Picture);
        else
          FlipPng(*g.Picture);
      }
      return;
    }
    if (!g.gsc_file.empty()) {
      if (g.FrameSequence) {
        // The sequence's frames are not touched here; only its switch is toggled, so a second
        // mirror the same way restores the first setting.
        bool& on = horizontal ? g.FrameSequence->MirrorLeftRight : g.FrameSequence->MirrorUpsideDown;
        on = !on;
      }
      return;
    }
    MirrorGroup(g, horizontal);
  } else if (g.G_select == 3) {
    const int i = g.FirstSelectedUnit();
    if (i >= 0) {
      TU* u = g.Unit(i);
      const int state = u->select;
      // The near edge is rounded down but the extent is not: a Left of 12.7 is passed as 12, and
      // one of -0.5 as -1, with Width as it stands.
      if (horizontal)
        u->Mirror(store, std::floor(u->Left), u->Width);
      else
        u->MirrorVertical(store, std::floor(u->Top), u->Height);
      u->select = state;
    } else if (horizontal) {
      g.FlipHorizontal();
    } else {
      g.FlipVertical();
    }
  } else if (g.G_select == 2 && IsFigure(g)) {
    MirrorGroup(g, horizontal);
  } else {
    return;
  }
  f.Both();
}

// rotate_BF: 0 -> 1 -> -1 -> 0 -> 1 ...
void TiltStep(TG& g) {
  // Each step starts again from the base outlines, so tilts do not pile up on one another.
  g.RestoreBaseOutlines();
  g.G_Angle_BF += 1;
  // From 1 the counter reaches 2 and wraps to -1, so successive steps tilt by 15, -15 and 0
  // degrees' worth of the same unit, then 15 again.
  if (g.G_Angle_BF >= 2) g.G_Angle_BF = -1;
  g.TiltForwardBack(g.G_Angle_BF * 15);
  g.ReloadKeepingBox();
}

// Slants and bulges (state 1 only).  True when the name was one of them.
bool Distort(TG& g, std::string_view name, std::string_view value, Flags& f) {
  // The same Style test is handed to the shapes as "shadow" in ExecEditCommand.
  const bool shorten = g.Style == 1;
  using LeanFn = void (TG::*)(bool, double);
  struct Lean {
    const char* name;
    LeanFn fn;
    bool with_angle;
  };
  static constexpr Lean kLeans[] = {
      {"italic_left", &TG::LeanLeft, false},   {"italic_left_ang", &TG::LeanLeft, true},
      {"italic_right", &TG::LeanRight, false}, {"italic_right_ang", &TG::LeanRight, true},
      {"italic_up", &TG::LeanUp, false},       {"italic_up_ang", &TG::LeanUp, true},
      {"italic_down", &TG::LeanDown, false},   {"italic_down_ang", &TG::LeanDown, true},
  };
  for (const Lean& l : kLeans) {
    if (!EqualsNoCase(name, l.name)) continue;
    // Outside state 1 the name still counts as recognised, but nothing is done and the flags stay
    // clear. In state 1, italic_left leans by 10 whatever its value says, while italic_left_ang=25
    // leans by 25.
    if (g.G_select == 1) {
      (g.*l.fn)(shorten, l.with_angle ? TextToInt(value) : 10);
      g.StoreBase();
      f.Both();
    }
    return true;
  }
  if (EqualsNoCase(name, "italic_behind")) {
    if (g.G_select == 1) {
      g.LeanBack(value);
      g.StoreBase();
      f.Both();
    }
    return true;
  }
  using BulgeFn = void (TG::*)(double);
  // k is the strength handed to the method. Rows whose flags is false alter the group without
  // raising changed or taken.
  struct Bulge {
    const char* name;
    BulgeFn fn;
    double k;
    bool flags;
  };
  static constexpr Bulge kBulges[] = {
      {"italic_Rotate_H_Up", &TG::TurnHorizontalUp, 0.8, true},
      {"italic_Rotate_H_Down", &TG::TurnHorizontalDown, 0.8, true},
      {"italic_Rotate_V_Left", &TG::TurnVerticalLeft, 0.8, true},
      {"italic_Rotate_V_Right", &TG::TurnVerticalRight, 0.8, true},
      {"Center_Move_Left", &TG::SqueezeLeft, 0.8, true},
      {"Center_Move_Right", &TG::SqueezeRight, 0.8, true},
      {"Center_Move_Up", &TG::SqueezeUp, 0.8, true},
      {"Center_Move_Down", &TG::SqueezeDown, 0.8, true},
      {"border_expand_L", &TG::ExpandLeftBorder, 0.2, false},
      {"border_expand_R", &TG::ExpandRightBorder, 0.2, false},
      {"border_expand_U", &TG::ExpandTopBorder, 0.2, false},
      {"border_expand_D", &TG::ExpandBottomBorder, 0.2, false},
      {"center_expand_0", &TG::PullFromCorner, 0.2, false},
      {"center_expand_1", &TG::PullToCorner, 0.2, false},
  };
  for (const Bulge& b : kBulges) {
    if (!EqualsNoCase(name, b.name)) continue;
    if (g.G_select == 1) {
      (g.*b.fn)(b.k);
      g.StoreBase();
      if (b.flags) f.Both();
    }
    return true;
  }
  return false;
}

// Colours and lines (any state; taken, never changed).
bool Colour(TG& g, std::string_view name, std::string_view value, Flags& f) {
  // op picks the call below. all is passed on inverted: face_set_color_all=255 ends as
  // SetFillColour(255, false).
  struct Entry {
    const char* name;
    int op;
    bool all;
  };
  static constexpr Entry kColours[] = {
      {"face_set_color", 0, false},
      {"face_set_color_all", 0, true},
      {"face_set_color_border", 1, false},
      {"face_set_color_border_all", 1, true},
      {"face_clear_color_border", 2, false},
      {"face_clear_color_border_all", 2, true},
      {"face_set_color_light", 3, false},
      {"face_set_color_light_all", 3, true},
  };
  for (const Entry& e : kColours) {
    if (!EqualsNoCase(name, e.name)) continue;
    switch (e.op) {
      case 0: g.SetFillColour(TextToInt(value), !e.all); break;
      case 1: g.SetOutlineColour(TextToInt(value), !e.all); break;
      case 2: g.ClearOutline(!e.all); break;
      default: f.answer = g.StepColourLight(value, !e.all); break;
    }
    // Set without looking at G_select, so a colour line is never passed on to the shapes, even
    // when nothing is selected.
    f.taken = true;
    return true;
  }
  if (EqualsNoCase(name, "face_line_add")) {
    g.StepSelectedPenWidth(1);
  } else if (EqualsNoCase(name, "face_line_dec")) {
    g.StepSelectedPenWidth(-1);
  } else if (EqualsNoCase(name, "face_line_add_all")) {
    g.ChangePenWidth(1);
  } else if (EqualsNoCase(name, "face_line_dec_all")) {
    g.ChangePenWidth(-1);
  } else if (EqualsNoCase(name, "face_cut")) {
    f.answer = g.CutSelected();
  } else {
    return false;
  }
  f.taken = true;
  return true;
}

bool Nudge(TG& g, std::string_view name, Flags& f) {
  struct Step {
    const char* name;
    int dx, dy;
  };
  static constexpr Step kSteps[] = {
      {"move_left", -1, 0}, {"move_right", 1, 0}, {"move_up", 0, -1}, {"move_down", 0, 1}};
  for (const Step& s : kSteps) {
    if (!EqualsNoCase(name, s.name)) continue;
    if (g.G_select == 1) {
      // Vertical steps count downwards, so move_up is a dy of -1. The box is refreshed afterwards
      // because the units have moved.
      g.NudgeUnits(s.dx, s.dy);
      g.UpdateBox();
      f.taken = true;
    }
    return true;
  }
  return false;
}

void Other(TG& g, std::string_view name, std::string_view value, Flags& f) {
  if (EqualsNoCase(name, "move_xy")) {
    if (g.G_select != 1) return;
    // "5,-3" gives x 5 and y -3. Without a comma, substr takes the whole value as x and y is 0.
    const size_t comma = value.find(',');
    const int x = TextToInt(value.substr(0, comma));
    const int y = comma == std::string_view::npos ? 0 : TextToInt(value.substr(comma + 1));
    g.MoveXY(x, y);
    f.Both();
  } else if (EqualsNoCase(name, "set_gname_base")) {
    if (g.G_select == 1) g.GName.assign(value);
  } else if (EqualsNoCase(name, "G_combiner_info")) {
    // Outside state 1 the answer is an empty string, which still counts as an answer and
    // overwrites the caller's text.
    f.answer = g.G_select == 1 ? "基础元素:"_gbk + IntToText(g.UnitCount) : AnsiString{};
  } else if (EqualsNoCase(name, "show_xy")) {
    g.ShowCentreCross = !g.ShowCentreCross;
  } else if (EqualsNoCase(name, "replace_color")) {
    if (g.G_select <= 0) return;
    // changed depends on whether ReplaceColour reports success, but the line is taken either way.
    if (g.ReplaceColour(value)) f.changed = true;
    f.taken = true;
  } else if (EqualsNoCase(name, "auto_adjust_light")) {
    if (g.G_select <= 0) return;
    g.AutoLighter();
    // Raises changed without taken, as do the dark and zoom commands below: the shapes may still
    // see the text, and the result stays true whatever they return.
    f.changed = true;
  } else if (EqualsNoCase(name, "auto_adjust_dark")) {
    if (g.G_select <= 0) return;
    g.AutoDarker();
    f.changed = true;
  } else if (EqualsNoCase(name, "zoom_out_a")) {
    if (g.G_select <= 0) return;
    g.ScaleAboutBoundsCenter(1.2);
    f.changed = true;
  } else if (EqualsNoCase(name, "zoom_in_a")) {
    if (g.G_select <= 0) return;
    // Not the exact inverse of zoom_out_a: one step of each leaves 1.2 * 0.8 = 0.96 of the size.
    g.ScaleAboutBoundsCenter(0.8);
    f.changed = true;
  }
}

// Tries the names in turn and stops at the first match. The true from Distort, Colour and Nudge
// means the name was known, not that anything was done. An unknown name runs through Other without
// effect.
void DoLine(TG& g, QIODevice* store, std::string_view name, std::string_view value, Flags& f) {
  struct TurnEntry {
    const char* name;
    int angle;  // 0: the value's whole number
  };
  static constexpr TurnEntry kTurns[] = {{"rotate_left", 10},
                                         {"rotate_right", -10},
                                         {"rotate_left90", 90},
                                         {"rotate_right90", -90},
                                         {"rotate_ang", 0}};
  for (const TurnEntry& t : kTurns) {
    if (EqualsNoCase(name, t.name)) {
      // rotate_right always passes -10 and ignores its value; rotate_ang=35 passes 35.
      Turn(g, store, t.angle != 0 ? t.angle : TextToInt(value), f);
      return;
    }
  }
  if (EqualsNoCase(name, "rotate_left_put") || EqualsNoCase(name, "rotate_right_put")) {
    if (g.G_select != 1) return;
    // Twice the step of rotate_left, and applied in state 1 only.
    const double a = EqualsNoCase(name, "rotate_left_put") ? 20 : -20;
    g.G_Ang += a;
    g.RecalcBounds();
    g.Rotate(a);
    f.Both();
    return;
  }
  if (EqualsNoCase(name, "rotate_ang_at")) {
    // RotateAtCommand parses the value itself, and its result alone decides whether the flags are
    // raised.
    if (g.RotateAtCommand(store, value)) f.Both();
    return;
  }
  if (EqualsNoCase(name, "rotate_BF")) {
    if (g.G_select != 1) return;
    TiltStep(g);
    f.Both();
    return;
  }
  if (EqualsNoCase(name, "rotate_hor") || EqualsNoCase(name, "rotate_ver")) {
    Mirror(g, store, EqualsNoCase(name, "rotate_hor"), f);
    return;
  }
  if (Distort(g, name, value, f)) return;
  if (Colour(g, name, value, f)) return;
  if (Nudge(g, name, f)) return;
  Other(g, name, value, f);
}

}  // namespace

// Returns whether the group or a shape reported a change. answer may be null.
bool TG::ExecEditCommand(QIODevice* picture_store, std::string_view command, AnsiString* answer) {
  PictureStoreScope scope(*this, picture_store);
  Flags f;
  const TStringList lines(command);
  for (const AnsiString& line : lines) {
    const std::string_view text(line);
    const size_t eq = text.find('=');
    // Only the first '=' splits, so "a=b=c" has the value "b=c". A line without one is all name,
    // with an empty value. Both views point into line and must not outlive it.
    const std::string_view name = text.substr(0, eq);
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view() : text.substr(eq + 1);
    DoLine(*this, picture_store, name, value, f);
  }
  // Written before the shapes run, since they receive the same string and may replace it. With no
  // answer from the group, the caller's string is left as it was.
  if (f.answer && answer != nullptr) *answer = *f.answer;
  if (!f.taken) {
    const bool unselected = G_select <= 0;
    const bool shadow = Style == 1;
    AnsiString unused;
    // Gives the shapes a string to write to even when the caller wants no answer.
    AnsiString& shape_answer = answer != nullptr ? *answer : unused;
    // Every unit receives the complete text, not just the unhandled lines, and the loop does not
    // stop at the first unit that reports a change.
    for (int i = 0; i < UnitCount; ++i)
      if (Unit(i)->DoEditCommand(picture_store, command, unselected, shadow, shape_answer)) f.changed = true;
  }
  return f.changed;
}

}  // namespace hlxk
