// The built-in modules of the Python-like language (random, time, math and
// turtle) and the files that open() reads.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <unordered_map>
#include <unordered_set>

#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/py_engine.h"
#include "textlang/py_interpreter.h"

namespace hlxk {

namespace {

// Indexed by tm_mon, which counts from 0. The three-letter forms are cut from these names, so a
// changed spelling also changes %b, ctime and asctime.
const char* const kMonthLong[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
// Starts with Monday, while tm_wday counts from Sunday as 0, so a tm_wday has to go through
// (tm_wday + 6) % 7 before it indexes this table.
const char* const kDayLong[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// struct_time as a tuple of nine whole numbers, local time.
PyValue StructTime(double seconds) {
  // Rounds down, not towards zero: -0.5 belongs to second -1, where a plain cast would give 0.
  const std::time_t t = static_cast<std::time_t>(std::floor(seconds));
  std::tm tm{};
  localtime_r(&t, &tm);
  // Undoes the offsets of std::tm: years from 1900, months and days of the year from 0. The
  // weekday turns from Sunday = 0 to Monday = 0, so Sunday gives (0 + 6) % 7 = 6 and Monday gives
  // 0. An unknown daylight saving state, a negative tm_isdst, is written as 0.
  return PyValue::Tuple({PyValue::Int(tm.tm_year + 1900), PyValue::Int(tm.tm_mon + 1), PyValue::Int(tm.tm_mday),
                         PyValue::Int(tm.tm_hour), PyValue::Int(tm.tm_min), PyValue::Int(tm.tm_sec),
                         PyValue::Int((tm.tm_wday + 6) % 7), PyValue::Int(tm.tm_yday + 1),
                         PyValue::Int(tm.tm_isdst > 0 ? 1 : 0)});
}

// The reverse of StructTime. Six fields (year to second) are required and the weekday and day of
// the year are optional. On false tm is left as it was, so callers must test the result before
// they use it.
bool ToTm(const PyValue& st, std::tm& tm) {
  if (st.type != PyType::Tuple || st.items->size() < 6) return false;
  const PyItems& f = *st.items;
  tm = std::tm{};
  tm.tm_year = static_cast<int>(f[0].i) - 1900;
  tm.tm_mon = static_cast<int>(f[1].i) - 1;
  tm.tm_mday = static_cast<int>(f[2].i);
  tm.tm_hour = static_cast<int>(f[3].i);
  tm.tm_min = static_cast<int>(f[4].i);
  tm.tm_sec = static_cast<int>(f[5].i);
  // Back to Sunday = 0: a stored 6 gives (6 + 1) % 7 = 0. Without a seventh field the weekday is
  // 0, which prints as Sunday, because nothing here works it out from the date.
  tm.tm_wday = f.size() > 6 ? static_cast<int>((f[6].i + 1) % 7) : 0;
  tm.tm_yday = f.size() > 7 ? static_cast<int>(f[7].i - 1) : 0;
  // A negative value lets mktime decide whether daylight saving applies; the tuple's own ninth
  // field is not read.
  tm.tm_isdst = -1;
  return true;
}

// Pads to at least two digits: 7 gives 07, 12 stays 12, and 123 keeps its three digits.
AnsiString Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Copies the format and replaces each % code by a field of tm. It takes the fields as they stand,
// so weekday and day of the year are right only when the caller filled them in.
AnsiString Strftime(const AnsiString& format, const std::tm& tm) {
  AnsiString out;
  for (size_t n = 0; n < format.size(); ++n) {
    // A % that ends the format has no code after it and is copied as an ordinary character; the
    // test also keeps the ++n below within the text.
    if (format[n] != '%' || n + 1 >= format.size()) {
      out += format[n];
      continue;
    }
    const char c = format[++n];
    const int wday = (tm.tm_wday + 6) % 7;
    switch (c) {
      case 'Y': out += std::to_string(tm.tm_year + 1900); break;
      case 'y': out += Two((tm.tm_year + 1900) % 100); break;
      case 'm': out += Two(tm.tm_mon + 1); break;
      case 'd': out += Two(tm.tm_mday); break;
      case 'H': out += Two(tm.tm_hour); break;
      // The twelve-hour clock has no hour 0: 0 and 12 both give 12, and 13 gives 01.
      case 'I': out += Two(tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12); break;
      case 'p': out += tm.tm_hour < 12 ? "AM" : "PM"; break;
      case 'M': out += Two(tm.tm_min); break;
      case 'S': out += Two(tm.tm_sec); break;
      case 'B': out += kMonthLong[tm.tm_mon % 12]; break;
      case 'b': out += AnsiString(kMonthLong[tm.tm_mon % 12]).substr(0, 3); break;
      case 'A': out += kDayLong[wday]; break;
      case 'a': out += AnsiString(kDayLong[wday]).substr(0, 3); break;
      case 'j': {
        const int d = tm.tm_yday + 1;
        // Three digits built on Two: day 5 becomes 0 + 05 = 005, day 45 becomes 045, and day 123
        // gets no extra zero.
        out += (d < 100 ? "0" : "") + Two(d);
        break;
      }
      case '%': out += '%'; break;
      // An unknown code stays in the result with its % sign, so %Q comes out as %Q.
      default:
        out += '%';
        out += c;
    }
  }
  return out;
}

// 2024 and 2000 are leap years, 1900 is not: a full century has to divide by 400.
bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

bool ValidDate(int year, int month, int day) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes kDays in the return line, so this test has to stay
  // first.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  // February gets its extra day here: 29 passes for 2024 (28 + 1) and fails for 2023.
  return day <= kDays[month - 1] + (month == 2 && LeapYear(year) ? 1 : 0);
}

bool ValidTime(int hour, int minute, int second) {
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

AnsiString ThreeNumbers(int a, int b, int c) { return IntToText(a) + "," + IntToText(b) + "," + IntToText(c); }

// The fields a date text gives by its format: each code reads the text up
// to the format's next character (the rest of the text when the code ends
// the format), an ordinary format character passes the same character of
// the text.  A delimiter not in the text leaves the field unread.
struct TParsedTime {
  // Unread fields stay 0. Since ValidDate refuses a year, month or day of 0, strptime reports a
  // date error when the format does not supply all three.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Set once an hour, minute or second has been read; strptime passes it on as the request to
  // check the time of day.
  bool timeRead = false;
};

// With 2024-03-05 and %Y-%m-%d, the year reads up to the first dash, the dash in the format steps
// over the one in the text, the month reads up to the second dash, and the day takes the rest.
TParsedTime ParseTimeText(const AnsiString& text, const AnsiString& format) {
  TParsedTime t;
  size_t p = 0;
  // Ends as soon as either text is used up, so codes left over in a longer format leave their
  // fields at 0.
  for (size_t f = 0; f < format.size() && p < text.size(); ++f) {
    if (format[f] != '%' || f + 1 >= format.size()) {
      // When the characters differ, the format moves on and the text position stays, so a missing
      // separator does not swallow a digit.
      if (text[p] == format[f]) ++p;
      continue;
    }
    const char code = format[++f];
    size_t end = text.size();
    if (f + 1 < format.size()) {
      end = text.find(format[f + 1], p);
      if (end == AnsiString::npos) continue;
    }
    const int value = TextToInt(text.substr(p, end - p));
    // Stops on the delimiter itself, not after it; the next turn of the loop matches it as an
    // ordinary format character.
    p = end;
    switch (code) {
      case 'H':
      case 'I': t.hour = value; t.timeRead = true; break;
      case 'M': t.minute = value; t.timeRead = true; break;
      case 'S': t.second = value; t.timeRead = true; break;
      case 'Y': t.year = value; break;
      case 'd': t.day = value; break;
      case 'm': t.month = value; break;
      // Other codes have already used up their stretch of text, so the fields after them still
      // line up.
      default: break;
    }
  }
  return t;
}

}  // namespace

// Answers from a fixed table without running anything. The table is separate from the branches in
// CallModule, so a new function needs an entry here as well as a branch there. Constants stand
// under their plain names here, while CallModule knows them with a \x01 in front.
bool PyEngine::ModuleHasName(const AnsiString& module, const AnsiString& name) {
  static const std::unordered_map<AnsiString, std::unordered_set<AnsiString>> kNames = {
      {"math",
       {"sin", "cos", "tan", "asin", "acos", "atan", "exp", "log10", "log2", "fabs", "sinh", "cosh",
        "tanh", "sqrt", "log", "floor", "ceil", "trunc", "pow", "atan2", "hypot", "radians",
        "degrees", "gcd", "factorial", "isclose", "pi", "e", "tau", "inf"}},
      {"random",
       {"random", "seed", "randint", "randrange", "uniform", "choice", "shuffle", "sample",
        "getrandbits"}},
      {"time",
       {"time", "perf_counter", "monotonic", "sleep", "localtime", "gmtime", "ctime", "asctime",
        "mktime", "strftime", "strptime"}},
      {"turtle",
       {"forward", "fd", "backward", "bk", "back", "right", "rt", "left", "lt", "setheading",
        "seth", "home", "goto", "setpos", "setposition", "setx", "sety", "position", "pos", "xcor",
        "ycor", "heading", "distance", "penup", "pu", "up", "pendown", "pd", "down", "isdown",
        "pensize", "width", "color", "pencolor", "fillcolor", "begin_fill", "end_fill", "filling",
        "circle", "dot", "write", "hideturtle", "ht", "showturtle", "st", "isvisible", "clear",
        "reset", "Turtle", "Pen", "RawTurtle", "Screen", "getscreen", "speed", "undo",
        "screensize", "shape", "done", "mainloop", "exitonclick", "tracer", "update", "bgcolor",
        "title", "setup", "colormode", "delay", "shapesize"}},
  };
  const auto it = kNames.find(module);
  return it != kNames.end() && it->second.count(name) > 0;
}

// Picks the module, then the function, by name. found starts as true and turns false when nothing
// matches; the empty value returned with it is then no result, so the caller has to look at found
// first.
PyValue PyEngine::CallModule(const AnsiString& module, const AnsiString& name, PyArgs& a, bool& found) {
  found = true;
  const size_t n = a.pos.size();
  // Does no count check of its own: it indexes a.pos directly, so i must be below n.
  auto num = [&](size_t i) { return NumOf(a.pos[i], name.c_str()); };
  if (module == "math") {
    // A leading \x01 marks a constant being read, which keeps it apart from a function call of the
    // same name.
    if (name == "\x01pi") return PyValue::Float(M_PI);
    // The literal is split because a hex escape takes in every hex digit that follows: written as
    // one piece, \x01e would be the single character 0x1E.
    if (name == "\x01" "e") return PyValue::Float(M_E);
    if (name == "\x01tau") return PyValue::Float(2 * M_PI);
    if (name == "\x01inf") return PyValue::Float(HUGE_VAL);
    // Unknown constants end here, so the function branches below never see a marked name.
    if (!name.empty() && name[0] == '\x01') {
      found = false;
      return {};
    }
    // Functions of one real argument share the count check and the call below; another of that
    // shape needs just a row here and its name in ModuleHasName.
    static const std::pair<const char*, double (*)(double)> kOne[] = {
        {"sin", std::sin},   {"cos", std::cos},   {"tan", std::tan},     {"asin", std::asin},
        {"acos", std::acos}, {"atan", std::atan}, {"exp", std::exp},     {"log10", std::log10},
        {"log2", std::log2}, {"fabs", std::fabs}, {"sinh", std::sinh},   {"cosh", std::cosh},
        {"tanh", std::tanh}};
    for (const auto& [fname, fn] : kOne)
      if (name == fname) {
        if (n != 1) Raise("TypeError", "函数"_gbk + name + "参数不对"_gbk);
        return PyValue::Float(fn(num(0)));
      }
    if (NameIs(name, "sqrt")) {
      if (n != 1) Raise("TypeError", "函数sqrt参数不对"_gbk);
      if (num(0) < 0) Raise("ValueError", "sqrt的参数不能是负数"_gbk);
      return PyValue::Float(std::sqrt(num(0)));
    }
    if (NameIs(name, "log")) {
      if (n < 1 || n > 2) Raise("TypeError", "函数log参数不对"_gbk);
      if (num(0) <= 0) Raise("ValueError", "log的参数要大于0"_gbk);
      // The logarithm to a given base is a quotient of natural ones: log(8, 2) is 2.079 / 0.693,
      // about 3.
      return PyValue::Float(n == 2 ? std::log(num(0)) / std::log(num(1)) : std::log(num(0)));
    }
    if (NameIs(name, "floor") || NameIs(name, "ceil") || NameIs(name, "trunc")) {
      if (n != 1) Raise("TypeError", "函数"_gbk + name + "参数不对"_gbk);
      const double x = num(0);
      // trunc passes x on as it is and leaves dropping the fraction to WholeOf. For -2.5, floor
      // hands over -3 and ceil -2.
      return PyValue::Int(WholeOf(NameIs(name, "floor") ? std::floor(x) : NameIs(name, "ceil") ? std::ceil(x) : x));
    }
    if (NameIs(name, "pow")) return PyValue::Float(std::pow(num(0), num(1)));
    if (NameIs(name, "atan2")) return PyValue::Float(std::atan2(num(0), num(1)));
    if (NameIs(name, "hypot")) return PyValue::Float(std::hypot(num(0), num(1)));
    if (NameIs(name, "radians")) return PyValue::Float(num(0) * M_PI / 180);
    if (NameIs(name, "degrees")) return PyValue::Float(num(0) * 180 / M_PI);
    if (NameIs(name, "gcd")) {
      // Euclid's method on the absolute values. For 12 and 18 the pair (x, y) runs (18, 12), (12,
      // 6), (6, 0), and the answer is 6. The loop ends at y = 0, so the division never has a zero
      // divisor.
      int64_t x = std::llabs(IntOf(a.pos[0], "gcd")), y = std::llabs(IntOf(a.pos[1], "gcd"));
      while (y) std::swap(x, y), y %= x;
      return PyValue::Int(x);
    }
    if (NameIs(name, "factorial")) {
      const int64_t v = IntOf(a.pos[0], "factorial");
      if (v < 0) Raise("ValueError", "factorial的参数不能是负数"_gbk);
      // Starting at 1 gives 0! = 1! = 1, as the loop does not run for them. The largest result
      // that fits is 20!; at 21 the multiplication overflows and IntTooLarge is called.
      int64_t r = 1;
      for (int64_t i = 2; i <= v; ++i)
        if (__builtin_mul_overflow(r, i, &r)) IntTooLarge();
      return PyValue::Int(r);
    }
    // The tolerance is relative to the larger of the two, with no absolute part: 1e12 and 1e12 + 1
    // are close, but 0 and 1e-12 are not.
    if (NameIs(name, "isclose")) return PyValue::Bool(std::fabs(num(0) - num(1)) <= 1e-9 * std::max(std::fabs(num(0)), std::fabs(num(1))));
    found = false;
    return {};
  }
  if (module == "random") {
    platform::RandomSource& r = platform::Random();
    // A draw from 0 to k - 1, used below as an offset or an index. The cap keeps the cast to int
    // within range.
    auto below = [&](int64_t k) -> int64_t { return k <= 0 ? 0 : r.Random(static_cast<int>(std::min<int64_t>(k, INT32_MAX))); };
    if (NameIs(name, "random")) return PyValue::Float(r.RandomReal());
    if (NameIs(name, "seed")) return {};
    if (NameIs(name, "randint")) {
      if (n != 2) Raise("TypeError", "函数randint参数不对"_gbk);
      const int64_t lo = IntOf(a.pos[0], "randint"), hi = IntOf(a.pos[1], "randint");
      if (hi < lo) Raise("ValueError", "randint的范围不对"_gbk);
      // Both ends can be drawn, hence the + 1: for randint(1, 6) below(6) gives 0 to 5, and the
      // result is 1 to 6.
      return PyValue::Int(lo + below(hi - lo + 1));
    }
    if (NameIs(name, "randrange")) {
      if (n < 1 || n > 3) Raise("TypeError", "函数randrange参数不对"_gbk);
      const int64_t start = n == 1 ? 0 : IntOf(a.pos[0], "randrange");
      const int64_t stop = n == 1 ? IntOf(a.pos[0], "randrange") : IntOf(a.pos[1], "randrange");
      const int64_t step = n == 3 ? IntOf(a.pos[2], "randrange") : 1;
      if (step == 0) Raise("ValueError", "randrange的步长不能为0"_gbk);
      // The number of steps before stop, rounded up. From 0 to 10 by 3 it is (10 + 3 - 1) / 3 = 4,
      // for 0, 3, 6 and 9; from 10 to 0 by -3 it is also 4, for 10, 7, 4 and 1. An empty range
      // gives 0 or less and is refused next.
      const int64_t count = step > 0 ? (stop - start + step - 1) / step : (start - stop - step - 1) / -step;
      if (count <= 0) Raise("ValueError", "randrange的范围是空的"_gbk);
      return PyValue::Int(start + step * below(count));
    }
    if (NameIs(name, "uniform")) {
      if (n != 2) Raise("TypeError", "函数uniform参数不对"_gbk);
      return PyValue::Float(num(0) + (num(1) - num(0)) * r.RandomReal());
    }
    if (NameIs(name, "choice")) {
      if (n != 1) Raise("TypeError", "函数choice参数不对"_gbk);
      const PyItems items = ItemsOf(a.pos[0]);
      if (items.empty()) Raise("IndexError", "choice的参数是空的"_gbk);
      return items[static_cast<size_t>(below(static_cast<int64_t>(items.size())))];
    }
    if (NameIs(name, "shuffle")) {
      if (n != 1 || a.pos[0].type != PyType::List) Raise("TypeError", "shuffle的参数要列表"_gbk);
      // A reference to the shared container, not a copy: the program's own list has to change,
      // since the call returns nothing.
      PyItems& items = *a.pos[0].items;
      // Fills the list from the back, swapping each place with one drawn from itself and those
      // before it. Drawing from i places, the own one included, is what gives every order the same
      // chance.
      for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[static_cast<size_t>(below(static_cast<int64_t>(i)))]);
      return {};
    }
    if (NameIs(name, "sample")) {
      if (n != 2) Raise("TypeError", "函数sample参数不对"_gbk);
      // A local copy, since the picked items are erased from it below; the list the program passed
      // keeps its items.
      PyItems items = ItemsOf(a.pos[0]);
      const int64_t k = IntOf(a.pos[1], "sample");
      if (k < 0 || k > static_cast<int64_t>(items.size())) Raise("ValueError", "sample的个数超出范围"_gbk);
      PyItems out;
      for (int64_t i = 0; i < k; ++i) {
        const size_t at = static_cast<size_t>(below(static_cast<int64_t>(items.size())));
        out.push_back(items[at]);
        // Removing the picked item stops the same position from being drawn twice; equal values at
        // different positions can still both appear.
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
      }
      return PyValue::List(std::move(out));
    }
    if (NameIs(name, "getrandbits")) {
      // A leading 1 and bits - 1 random binary digits: the top bit is always
      // set, and the value stays within a signed 32-bit number.
      const int64_t bits = n ? IntOf(a.pos[0], "getrandbits") : 0;
      if (bits < 1) Raise("ValueError", "getrandbits参数不能为0"_gbk);
      if (bits > 31) Raise("OverflowError", "二进制数据太大"_gbk);
      int64_t v = 1;
      // With 3 bits the loop runs twice and gives 4 to 7; with 1 bit it does not run and the value
      // is 1.
      for (int64_t i = 1; i < bits; ++i) v = v * 2 + below(2);
      return PyValue::Int(v);
    }
    found = false;
    return {};
  }
  if (module == "time") {
    // The clock hook wins when it is set. Otherwise the platform's day count is shifted and scaled
    // to seconds: 25570.5 becomes 1.5 * 86400 = 129600. It is read once, so a call works with a
    // single moment.
    const double now = clock ? clock() : (platform::Clock().Now() - 25569.0) * 86400.0;
    // A missing argument and None both mean the present moment; anything else has to be a number.
    auto secondsArg = [&]() -> double {
      if (!n || a.pos[0].IsNone()) return now;
      if (!a.pos[0].IsNumber()) Raise("TypeError", name + "参数不为数字"_gbk);
      return a.pos[0].Num();
    };
    if (NameIs(name, "time")) return PyValue::Float(now);
    if (NameIs(name, "perf_counter") || NameIs(name, "monotonic")) return PyValue::Float(now);
    if (NameIs(name, "sleep")) {
      if (n != 1) Raise("TypeError", "函数sleep参数不对"_gbk);
      const double s = num(0);
      if (s < 0) Raise("ValueError", "sleep的参数不能是负数"_gbk);
      Wait(s);
      return {};
    }
    if (NameIs(name, "localtime") || NameIs(name, "gmtime")) return StructTime(secondsArg());
    if (NameIs(name, "ctime") || NameIs(name, "asctime")) {
      std::tm tm{};
      // asctime formats the tuple it is given; without one it goes the way of ctime, which takes
      // seconds or the present moment.
      if (NameIs(name, "asctime") && n) {
        if (!ToTm(a.pos[0], tm)) Raise("TypeError", "asctime参数不是time.struct_time格式"_gbk);
      } else {
        const std::time_t t = static_cast<std::time_t>(std::floor(secondsArg()));
        localtime_r(&t, &tm);
      }
      char buf[64];
      // The day is padded with a blank, the time with zeros: Tue Mar  5 09:07:03 2024. For asctime
      // the weekday is the tuple's own field and is not compared with the date.
      std::snprintf(buf, sizeof buf, "%s %s %2d %02d:%02d:%02d %d", AnsiString(kDayLong[(tm.tm_wday + 6) % 7]).substr(0, 3).c_str(),
                    AnsiString(kMonthLong[tm.tm_mon % 12]).substr(0, 3).c_str(), tm.tm_mday, tm.tm_hour, tm.tm_min,
                    tm.tm_sec, tm.tm_year + 1900);
      return PyValue::Str(buf);
    }
    // A date and a time of day as local seconds; an impossible date or time
    // is an error of the named function, followed by its three numbers.
    auto localSeconds = [&](const char* what, int year, int month, int day, int hour, int minute,
                            int second, bool checkTime) {
      // mktime itself would accept an impossible date and carry it over, turning 30 February 2023
      // into 2 March, so the check has to come before it.
      if (!ValidDate(year, month, day))
        Raise("ValueError", AnsiString(what) + "日期参数错误:"_gbk + ThreeNumbers(year, month, day));
      if (checkTime && !ValidTime(hour, minute, second))
        Raise("ValueError", AnsiString(what) + "时间参数错误:"_gbk + ThreeNumbers(hour, minute, second));
      std::tm tm{};
      tm.tm_year = year - 1900;
      tm.tm_mon = month - 1;
      tm.tm_mday = day;
      tm.tm_hour = hour;
      tm.tm_min = minute;
      tm.tm_sec = second;
      tm.tm_isdst = -1;
      return static_cast<double>(std::mktime(&tm));
    };
    if (NameIs(name, "mktime")) {
      std::tm tm{};
      if (n != 1 || !ToTm(a.pos[0], tm)) Raise("TypeError", "mktime参数不是time.struct_time格式"_gbk);
      // localSeconds takes calendar numbers, so the offsets ToTm removed are added again; error
      // texts then show the year and month as the program wrote them.
      return PyValue::Float(localSeconds("mktime", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                                         tm.tm_min, tm.tm_sec, true));
    }
    if (NameIs(name, "strptime")) {
      if (n != 2) Raise("TypeError", "strptime参数个数不对"_gbk);
      const TParsedTime t = ParseTimeText(Trim(StrText(a.pos[0])), Trim(StrText(a.pos[1])));
      // Going through seconds and back fills in the weekday and the day of the year, which the
      // parsed text does not give.
      return StructTime(
          localSeconds("strptime", t.year, t.month, t.day, t.hour, t.minute, t.second, t.timeRead));
    }
    if (NameIs(name, "strftime")) {
      if (n < 1 || n > 2) Raise("TypeError", "strftime参数个数不对"_gbk);
      std::tm tm{};
      if (n == 2) {
        if (!ToTm(a.pos[1], tm)) Raise("TypeError", "strftime参数不是time.struct_time格式"_gbk);
      } else {
        const std::time_t t = static_cast<std::time_t>(std::floor(now));
        localtime_r(&t, &tm);
      }
      return PyValue::Str(Strftime(StrText(a.pos[0]), tm));
    }
    found = false;
    return {};
  }
  if (module == "turtle") return TurtleCall(name, a, found);
  found = false;
  return {};
}

// --- Files -------------------------------------------------------------------------------------

PyValue PyEngine::OpenFile(PyArgs& a) {
  if (a.pos.empty() || a.pos[0].type != PyType::Str) Raise("TypeError", "open的参数要文件名"_gbk);
  AnsiString mode = a.pos.size() > 1 ? StrText(a.pos[1]) : AnsiString("r");
  // The keyword is looked at last, so it wins over a mode given by position.
  if (const PyValue* m = a.Kw("mode")) mode = StrText(*m);
  // Any letter that could write, append, create or update is refused; the other letters are not
  // looked at.
  if (mode.find_first_of("wax+") != AnsiString::npos) Raise("PermissionError", "文件只能读，不能写"_gbk);
  const AnsiString name = a.pos[0].s;
  // A name is looked for in the program's folder; it may not climb out of it.
  if (name.find("..") != AnsiString::npos || name.find(':') != AnsiString::npos || name.empty() ||
      name[0] == '\\' || name[0] == '/')
    Raise("PermissionError", "文件名不对:"_gbk + name);
  const AnsiString path = ProgramFolder() + "\\" + name;
  AnsiString text;
  // A missing file and one that cannot be read end in the same error, which shows the name the
  // program gave and not the full path.
  if (!platform::FileExists(path) || !platform::ReadWholeFile(path, text, 16 << 20))
    Raise("FileNotFoundError", "文件不存在:"_gbk + name);
  // Line ends read as Python's text mode gives them.
  AnsiString clean;
  // Both \r\n and a lone \r become \n, so a\r\nb\rc reads as three lines. Positions used by seek
  // and tell count in this converted text.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      clean += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      clean += text[i];
    }
  }
  // The value handed out carries just the number; text, position and open state live in files, so
  // copies of the value share one position.
  const int handle = nextFile++;
  files[handle] = PyOpenFile{name, clean, 0, true};
  PyValue v;
  v.type = PyType::File;
  v.i = handle;
  v.s = name;
  return v;
}

// Works on the entry that OpenFile stored, and the order of the tests counts: close and __enter__
// are answered before the check for a closed file, so closing twice raises no error.
PyValue PyEngine::FileMethod(const PyValue& self, const AnsiString& name, PyArgs& a) {
  auto it = files.find(static_cast<int>(self.i));
  if (it == files.end()) Raise("ValueError", "文件没有打开"_gbk);
  PyOpenFile& f = it->second;
  if (NameIs(name, "close")) {
    // The entry stays in files, so later use is reported as closed and not as never opened.
    f.open = false;
    return {};
  }
  if (NameIs(name, "__enter__")) return self;
  if (!f.open) Raise("ValueError", "文件已经关闭"_gbk);
  if (NameIs(name, "read")) {
    int64_t count = a.pos.empty() || a.pos[0].IsNone() ? -1 : IntOf(a.pos[0], "read");
    // seek may leave the position beyond the end; the min keeps substr from throwing, and the rest
    // is then empty.
    const AnsiString rest = f.text.substr(std::min(f.pos, f.text.size()));
    const AnsiString out = count < 0 ? rest : rest.substr(0, static_cast<size_t>(count));
    f.pos += out.size();
    return PyValue::Str(out);
  }
  // Both share one loop: readline leaves after its first line, readlines goes on to the end. Each
  // line keeps its \n, and a last line without one is returned as it is.
  if (NameIs(name, "readline") || NameIs(name, "readlines")) {
    PyItems lines;
    while (f.pos < f.text.size()) {
      const size_t br = f.text.find('\n', f.pos);
      const size_t end = br == AnsiString::npos ? f.text.size() : br + 1;
      lines.push_back(PyValue::Str(f.text.substr(f.pos, end - f.pos)));
      f.pos = end;
      if (NameIs(name, "readline")) return lines.back();
    }
    // Reached at the end of the text. A blank line in the file comes back as \n, so the empty
    // string can serve as the end mark.
    if (NameIs(name, "readline")) return PyValue::Str("");
    return PyValue::List(std::move(lines));
  }
  if (NameIs(name, "seek")) {
    // Negative positions become 0. The offset counts bytes, so it can land in the middle of a
    // double-byte character.
    f.pos = static_cast<size_t>(std::max<int64_t>(0, a.pos.empty() ? 0 : IntOf(a.pos[0], "seek")));
    return PyValue::Int(static_cast<int64_t>(f.pos));
  }
  if (NameIs(name, "tell")) return PyValue::Int(static_cast<int64_t>(f.pos));
  if (NameIs(name, "write") || NameIs(name, "writelines")) Raise("PermissionError", "文件只能读，不能写"_gbk);
  // No return follows, so this relies on Raise leaving the function by itself.
  Raise("AttributeError", "file没有方法"_gbk + name);
}

}  // namespace hlxk
