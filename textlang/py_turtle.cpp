// The turtle module of the Python-like language: a pen that moves over the
// runtime's paper.  Positions are Python's: (0, 0) is the paper's centre and
// y grows upward; heading 0 points right and left() turns counter-clockwise.
// Every stroke becomes an element of the runtime's page.
#include <cmath>

#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "textlang/py_engine.h"

namespace hlxk {

namespace {

constexpr double kDeg = M_PI / 180.0;

AnsiString PointsText(const std::vector<std::pair<double, double>>& points) {
  AnsiString po;
  for (const auto& [x, y] : points) po += IntToText(static_cast<int>(std::lround(x))) + "," +
                                          IntToText(static_cast<int>(std::lround(y))) + ";";
  return po;
}

// The rounding noise of sines and cosines taken off a position, so that a
// closed figure ends where it began (and never at -0).
double Snap(double v) { return std::round(v * 1e9) / 1e9 + 0.0; }

}  // namespace

PyValue PyEngine::TurtleCall(const AnsiString& name, PyArgs& a, bool& found) {
  found = true;
  Turtle& t = turtle;
  // The marker follows the turtle: every frame drawn during the call (each
  // stroke shows one) and the frames after it see the new place.
  struct Publish {
    PyEngine& e;
    ~Publish() { e.PublishTurtle(); }
  } publishOnReturn{*this};
  auto addStroke = [&](const ScriptRuntime::Stroke& s) {
    PublishTurtle();
    Rt().AddStroke(s);
    ++t.strokes;
  };
  const size_t n = a.pos.size();
  auto num = [&](size_t i) { return NumOf(a.pos[i], name.c_str()); };
  const double cx = Rt().PaperWidth() / 2.0, cy = Rt().PaperHeight() / 2.0;
  // Paper pixels of a turtle position.
  auto paper = [&](double x, double y) { return std::make_pair(cx + x, cy - y); };
  auto colourOf = [&](const PyValue& v, bool& ok) -> int {
    ok = true;
    if (v.type == PyType::Str) return ParseColorText(v.s);
    if (v.IsSeq() && v.items->size() == 3) {
      const PyItems& c = *v.items;
      bool unit = true;
      for (const PyValue& x : c) unit = unit && x.IsNumber() && x.Num() <= 1.0 && x.type == PyType::Float;
      int rgb[3];
      for (int k = 0; k < 3; ++k) {
        const double x = NumOf(c[static_cast<size_t>(k)], name.c_str());
        rgb[k] = std::clamp(static_cast<int>(std::lround(unit ? x * 255 : x)), 0, 255);
      }
      return rgb[0] + 256 * rgb[1] + 65536 * rgb[2];
    }
    ok = false;
    return 0;
  };
  auto colourArgs = [&](size_t from, int& out) {
    bool ok = false;
    if (n - from == 3 && a.pos[from].IsNumber()) {
      out = colourOf(PyValue::Tuple({a.pos[from], a.pos[from + 1], a.pos[from + 2]}), ok);
    } else if (n - from >= 1) {
      out = colourOf(a.pos[from], ok);
    }
    return ok;
  };
  auto line = [&](const std::vector<std::pair<double, double>>& points) {
    if (points.size() < 2) return;
    ScriptRuntime::Stroke s;
    s.kind = 81;
    s.colour = t.penColor;
    s.lines = "po=" + PointsText(points) + "\r\nlinewidth=" + IntToText(std::max(1, t.width)) + "\r\nturtle=1";
    addStroke(s);
  };
  auto moveTo = [&](double x, double y) {
    const auto from = paper(t.x, t.y);
    t.x = Snap(x);
    t.y = Snap(y);
    if (t.filling) t.fillPoints.push_back(paper(x, y));
    if (t.penDown) line({from, paper(x, y)});
  };
  if (NameIs(name, "forward") || NameIs(name, "fd") || NameIs(name, "backward") || NameIs(name, "bk") || NameIs(name, "back")) {
    if (n != 1) Raise("TypeError", "函数"_gbk + name + "参数不对"_gbk);
    const double d = num(0) * (NameIs(name, "forward") || NameIs(name, "fd") ? 1 : -1);
    moveTo(t.x + std::cos(t.heading * kDeg) * d, t.y + std::sin(t.heading * kDeg) * d);
    return {};
  }
  if (NameIs(name, "right") || NameIs(name, "rt") || NameIs(name, "left") || NameIs(name, "lt")) {
    if (n != 1) Raise("TypeError", "函数"_gbk + name + "参数不对"_gbk);
    t.heading += (NameIs(name, "left") || NameIs(name, "lt") ? 1 : -1) * num(0);
    t.heading = std::fmod(std::fmod(t.heading, 360) + 360, 360);
    return {};
  }
  if (NameIs(name, "setheading") || NameIs(name, "seth")) {
    t.heading = std::fmod(std::fmod(num(0), 360) + 360, 360);
    return {};
  }
  if (NameIs(name, "home")) {
    moveTo(0, 0);
    t.heading = 0;
    return {};
  }
  if (NameIs(name, "goto") || NameIs(name, "setpos") || NameIs(name, "setposition")) {
    if (n == 1 && a.pos[0].IsSeq() && a.pos[0].items->size() == 2)
      moveTo(NumOf((*a.pos[0].items)[0], "goto"), NumOf((*a.pos[0].items)[1], "goto"));
    else if (n == 2)
      moveTo(num(0), num(1));
    else
      Raise("TypeError", "函数"_gbk + name + "参数不对"_gbk);
    return {};
  }
  if (NameIs(name, "setx")) {
    moveTo(num(0), t.y);
    return {};
  }
  if (NameIs(name, "sety")) {
    moveTo(t.x, num(0));
    return {};
  }
  if (NameIs(name, "position") || NameIs(name, "pos")) return PyValue::Tuple({PyValue::Float(t.x), PyValue::Float(t.y)});
  if (NameIs(name, "xcor")) return PyValue::Float(t.x);
  if (NameIs(name, "ycor")) return PyValue::Float(t.y);
  if (NameIs(name, "heading")) return PyValue::Float(t.heading);
  if (NameIs(name, "distance")) {
    double x = 0, y = 0;
    if (n == 1 && a.pos[0].IsSeq() && a.pos[0].items->size() == 2) {
      x = NumOf((*a.pos[0].items)[0], "distance");
      y = NumOf((*a.pos[0].items)[1], "distance");
    } else if (n == 2) {
      x = num(0);
      y = num(1);
    }
    return PyValue::Float(std::hypot(x - t.x, y - t.y));
  }
  if (NameIs(name, "penup") || NameIs(name, "pu") || NameIs(name, "up")) {
    t.penDown = false;
    return {};
  }
  if (NameIs(name, "pendown") || NameIs(name, "pd") || NameIs(name, "down")) {
    t.penDown = true;
    return {};
  }
  if (NameIs(name, "isdown")) return PyValue::Bool(t.penDown);
  if (NameIs(name, "pensize") || NameIs(name, "width")) {
    if (n == 0) return PyValue::Int(t.width);
    if (num(0) > 0) t.width = static_cast<int>(std::lround(num(0)));
    return {};
  }
  if (NameIs(name, "color")) {
    int c = 0;
    if (n == 2) {
      if (colourArgs(0, c) && n >= 1) t.penColor = c;
      bool ok = false;
      const int fill = colourOf(a.pos[1], ok);
      if (ok) t.fillColor = fill;
      return {};
    }
    if (colourArgs(0, c)) t.penColor = t.fillColor = c;
    return {};
  }
  if (NameIs(name, "pencolor") || NameIs(name, "fillcolor")) {
    int c = 0;
    if (colourArgs(0, c)) (NameIs(name, "pencolor") ? t.penColor : t.fillColor) = c;
    return {};
  }
  if (NameIs(name, "begin_fill")) {
    t.filling = true;
    t.fillPoints = {paper(t.x, t.y)};
    return {};
  }
  if (NameIs(name, "end_fill")) {
    if (t.filling && t.fillPoints.size() >= 3) {
      ScriptRuntime::Stroke s;
      s.kind = 0;
      s.colour = t.fillColor;
      s.lines = "po=" + PointsText(t.fillPoints) + "\r\npencolor=" + IntToText(t.penColor) +
                "\r\npenwidth=" + IntToText(std::max(1, t.width));
      addStroke(s);
    }
    t.filling = false;
    t.fillPoints.clear();
    return {};
  }
  if (NameIs(name, "filling")) return PyValue::Bool(t.filling);
  if (NameIs(name, "circle")) {
    if (n < 1 || n > 3) Raise("TypeError", "函数circle参数不对"_gbk);
    const double r = num(0);
    double extent = n > 1 && !a.pos[1].IsNone() ? num(1) : 360;
    if (const PyValue* e = a.Kw("extent")) extent = NumOf(*e, "circle");
    int steps = n > 2 ? static_cast<int>(IntOf(a.pos[2], "circle")) : 0;
    if (const PyValue* s = a.Kw("steps")) steps = static_cast<int>(IntOf(*s, "circle"));
    if (steps <= 0) steps = 1 + static_cast<int>(std::min(11 + std::fabs(r) / 6.0, 59.0) * std::fabs(extent) / 360);
    // The centre lies r to the left of the turtle; each step turns by
    // extent / steps, as Python's turtle draws its polygon.
    double step = extent / steps;
    double chord = 2 * r * std::sin(step / 2 * kDeg);
    if (r < 0) {
      chord = -chord;
      step = -step;
    }
    std::vector<std::pair<double, double>> points{paper(t.x, t.y)};
    t.heading += step / 2;
    for (int k = 0; k < steps; ++k) {
      t.x = Snap(t.x + std::cos(t.heading * kDeg) * chord);
      t.y = Snap(t.y + std::sin(t.heading * kDeg) * chord);
      points.push_back(paper(t.x, t.y));
      if (t.filling) t.fillPoints.push_back(points.back());
      if (k + 1 < steps) t.heading += step;
    }
    t.heading = std::fmod(std::fmod(t.heading + step / 2, 360) + 360, 360);
    if (t.penDown) line(points);
    return {};
  }
  if (NameIs(name, "dot")) {
    double size = n > 0 && !a.pos[0].IsNone() ? num(0) : std::max(t.width + 4, 2 * t.width);
    int colour = t.penColor;
    if (n > 1 && !colourArgs(1, colour)) Raise("TypeError", "dot参数错误"_gbk);
    if (size < 1) size = 1;
    const auto [px, py] = paper(t.x, t.y);
    ScriptRuntime::Stroke s;
    s.kind = 2;
    const int half = static_cast<int>(std::lround(size / 2));
    s.x = static_cast<int>(std::lround(px)) - half;
    s.y = static_cast<int>(std::lround(py)) - half;
    s.width = s.height = 2 * half;
    s.colour = colour;
    s.lines = "pencolor=" + IntToText(colour) + "\r\npenwidth=1";
    addStroke(s);
    return {};
  }
  if (NameIs(name, "write")) {
    if (n < 1) Raise("TypeError", "函数write参数不对"_gbk);
    AnsiString font = "宋体"_gbk;
    int size = 8;
    if (const PyValue* f = a.Kw("font"); f && f->IsSeq() && !f->items->empty()) {
      const PyItems& items = *f->items;
      if (items[0].type == PyType::Str && !items[0].s.empty()) font = items[0].s;
      if (items.size() > 1 && items[1].IsNumber()) size = static_cast<int>(items[1].Num());
    }
    const auto [px, py] = paper(t.x, t.y);
    const int x = static_cast<int>(std::lround(px)), y = static_cast<int>(std::lround(py));
    const int w = std::max(20, DbcsCharCount(StrText(a.pos[0])) * size), h = size * 2;
    ScriptRuntime::Stroke s;
    s.kind = 4004;
    s.colour = t.fillColor;
    s.lines = "FontSize=" + IntToText(size) + "\tFontName=" + font + "\tFontColor=" + IntToText(t.penColor) +
              "\tText=" + StrText(a.pos[0]) + "\tpo=" + IntToText(x) + "," + IntToText(y - h) + ";" +
              IntToText(x + w) + "," + IntToText(y - h) + ";" + IntToText(x + w) + "," + IntToText(y) + ";" +
              IntToText(x) + "," + IntToText(y) + ";\t";
    addStroke(s);
    return {};
  }
  if (NameIs(name, "hideturtle") || NameIs(name, "ht") || NameIs(name, "showturtle") || NameIs(name, "st")) {
    Rt().RunContext().TurtleVisible = NameIs(name, "showturtle") || NameIs(name, "st");
    PublishTurtle();
    Rt().RenderFrame();
    return {};
  }
  if (NameIs(name, "isvisible")) return PyValue::Bool(Rt().RunContext().TurtleVisible);
  if (NameIs(name, "clear")) {
    Rt().ClearPage();
    return {};
  }
  if (NameIs(name, "reset")) {
    Rt().ClearPage();
    ResetTurtle();
    Rt().RunContext().TurtleVisible = true;
    Rt().RenderFrame();
    return {};
  }
  if (NameIs(name, "Turtle") || NameIs(name, "Pen") || NameIs(name, "RawTurtle") || NameIs(name, "Screen") || NameIs(name, "getscreen")) {
    return PyValue::Named(PyType::Module, "turtle");
  }
  static const char* const kNothing[] = {"speed", "undo", "screensize", "shape", "done", "mainloop",
                                         "exitonclick", "tracer", "update", "bgcolor", "title",
                                         "setup", "colormode", "delay", "shapesize"};
  for (const char* k : kNothing)
    if (name == k) return {};
  found = false;
  return {};
}

}  // namespace hlxk
