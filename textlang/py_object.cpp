// Values of the Python-like language: equality, truth, order and text forms.
#include "textlang/py_object.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <cstdlib>

#include "foundation/text_helpers.h"
#include "textlang/py_set_table.h"

namespace hlxk {

namespace {

// The interpreter's library is loaded with the program, so its thread
// variables sit at a fixed place (no look-up per use).
thread_local __attribute__((tls_model("initial-exec"))) PyValueArena* t_arena = nullptr;

// Swaps the contents out first and lets them end with the local variable. Destroying the items may
// lead back to this container, which by then is already empty and in a valid state.
void EmptyItems(void* p) {
  PyItems gone;
  gone.swap(*static_cast<PyItems*>(p));
}

void EmptyDict(void* p) {
  PyDictData gone;
  std::swap(gone, *static_cast<PyDictData*>(p));
}

// Lists and sets are made through here. Reference counting alone cannot free containers that hold
// each other, so the arena notes them and empties them at its end. With no arena in use on this
// thread, nothing is noted.
std::shared_ptr<PyItems> TrackedItems(PyItems v) {
  auto items = std::make_shared<PyItems>(std::move(v));
  if (t_arena) t_arena->Track(items, &EmptyItems);
  return items;
}

}  // namespace

// Makes an arena current for this thread while the Use object lives and remembers the one before
// it, so uses can nest; they have to end in the reverse order.
PyValueArena::Use::Use(PyValueArena& arena) : previous_(t_arena) { t_arena = &arena; }

PyValueArena::Use::~Use() { t_arena = previous_; }

PyValueArena* PyValueArena::Current() { return t_arena; }

// Holds a weak reference, so noting a container does not keep it alive. The empty function must
// fit the real type behind the void pointer: EmptyItems for PyItems, EmptyDict for PyDictData.
void PyValueArena::Track(std::weak_ptr<void> container, void (*empty)(void*)) {
  if (entries_.size() >= compactAt_) {
    std::erase_if(entries_, [](const Entry& e) { return e.container.expired(); });
    // The next clean-up waits until the list has doubled, which keeps its cost small per
    // container: 3000 left alive set the limit to 6000, 300 set it to 1024.
    compactAt_ = std::max<size_t>(1024, entries_.size() * 2);
  }
  entries_.push_back({std::move(container), empty});
}

size_t PyValueArena::LiveCount() const {
  size_t n = 0;
  for (const Entry& e : entries_) n += e.container.expired() ? 0 : 1;
  return n;
}

// Breaks cycles: a list that holds itself loses that reference here and can then be freed. The
// lock keeps a container alive while it is emptied. Values that outlive the arena still point to
// their containers but find them empty.
PyValueArena::~PyValueArena() {
  // Emptying one container may end others; those are skipped when reached.
  for (Entry& e : entries_)
    if (std::shared_ptr<void> alive = e.container.lock()) e.empty(alive.get());
}

// A part is assigned when either side has one, so copying plain numbers costs no string or
// reference count work. The test of the own side matters too: an old part has to be cleared when o
// has none. Containers are shared, not duplicated.
void PyValue::CopyParts(const PyValue& o) {
  if (!s.empty() || !o.s.empty()) s = o.s;
  if (items || o.items) items = o.items;
  if (dict || o.dict) dict = o.dict;
  if (fn || o.fn) fn = o.fn;
}

void PyValue::DropParts() { *this = PyValue{}; }

// Same tests as CopyParts. The moved-from value loses its containers, so it must not be read as a
// list or dictionary afterwards.
void PyValue::MoveParts(PyValue&& o) noexcept {
  if (!s.empty() || !o.s.empty()) s = std::move(o.s);
  if (items || o.items) items = std::move(o.items);
  if (dict || o.dict) dict = std::move(o.dict);
  if (fn || o.fn) fn = std::move(o.fn);
}

PyValue PyValue::List(PyItems v) {
  PyValue r;
  r.type = PyType::List;
  r.items = TrackedItems(std::move(v));
  return r;
}

PyValue PyValue::Tuple(PyItems v) {
  PyValue r;
  r.type = PyType::Tuple;
  // Not noted with the arena, unlike the containers of lists, sets and dictionaries; a cycle
  // running through a tuple is broken by emptying one of those.
  r.items = std::make_shared<PyItems>(std::move(v));
  return r;
}

// A set has two forms. With nothing but whole numbers and truth values it is kept in a
// PyIntSetTable; otherwise dict finds the members and items holds their order. An empty list
// passes the all_of test and takes the first form.
PyValue PyValue::Set(PyItems v) {
  const bool whole = std::all_of(v.begin(), v.end(), [](const PyValue& x) {
    return x.type == PyType::Int || x.type == PyType::Bool;
  });
  if (whole) {
    // Added one by one, as {a, b} and set(list) add them.
    PyIntSetTable table;
    for (const PyValue& x : v) table.Add({x.i, x.type == PyType::Bool});
    return Set(std::move(table));
  }
  PyValue r;
  r.type = PyType::Set;
  r.dict = std::make_shared<PyDictData>();
  PyItems unique;
  for (PyValue& item : v) {
    // The first of several equal members stays: 1.0, 1 and x give a set of 1.0 and x.
    if (r.dict->Find(item) >= 0) continue;
    // Put copies the key, so it has to run before the item is moved away on the next line.
    r.dict->Put(item, PyValue{});
    unique.push_back(std::move(item));
  }
  r.items = TrackedItems(std::move(unique));
  return r;
}

PyValue PyValue::Set(PyIntSetTable table) {
  PyValue r;
  r.type = PyType::Set;
  r.dict = std::make_shared<PyDictData>();
  r.dict->wholeOrder = std::make_shared<PyIntSetTable>(std::move(table));
  // Marks items as out of date; SetItems fills it on first use, so a set that is just tested or
  // counted never pays for the list.
  r.dict->itemsBehind = true;
  r.items = TrackedItems({});
  return r;
}

// Gives the members in order, first rebuilding items from the table when itemsBehind is set. It
// changes data shared by all copies of the set, and a later rebuild invalidates iterators from an
// earlier call. Read items of a set directly only when it cannot be behind.
const PyItems& SetItems(const PyValue& set) {
  PyDictData& d = *set.dict;
  if (d.itemsBehind) {
    PyItems& items = *set.items;
    items.clear();
    items.reserve(d.wholeOrder->Size());
    for (const PyIntSetTable::Key& k : d.wholeOrder->Order())
      items.push_back(k.truth ? PyValue::Bool(k.value != 0) : PyValue::Int(k.value));
    d.itemsBehind = false;
  }
  return *set.items;
}

size_t SetSize(const PyValue& set) {
  // Asks the table when there is one, because items may still be empty while itemsBehind is set.
  return set.dict->wholeOrder ? set.dict->wholeOrder->Size() : set.items->size();
}

// Tells whether x equals a whole number and which one: 3.0 gives 3, 2.5 gives false. NaN fails
// because it differs from its own floor, infinity fails by size. The bound lies just under the
// 64-bit limit, so the cast stays in range. On false the key is unchanged.
bool WholeKeyOf(const PyValue& x, int64_t& key) {
  if (x.IsIntLike()) {
    key = x.i;
    return true;
  }
  if (x.type != PyType::Float || x.f != std::floor(x.f) || std::fabs(x.f) >= 9.2e18) return false;
  key = static_cast<int64_t>(x.f);
  return true;
}

bool SetHas(const PyValue& set, const PyValue& x) {
  if (!set.dict->wholeOrder) return set.dict->Find(x) >= 0;
  int64_t key = 0;
  // The table holds whole numbers alone, so a text or 2.5 is absent without a search, while 2.0
  // finds 2.
  return WholeKeyOf(x, key) && set.dict->wholeOrder->Contains(key);
}

PyValue PyValue::Dict() {
  PyValue r;
  r.type = PyType::Dict;
  r.dict = std::make_shared<PyDictData>();
  // Needs EmptyDict, since the arena sees a bare pointer and could not tell a dictionary from an
  // item list.
  if (t_arena) t_arena->Track(r.dict, &EmptyDict);
  return r;
}

// Stores start, stop and step as three items in this order, which the other functions read by
// index; the numbers of the range are not created here.
PyValue PyValue::Range(int64_t start, int64_t stop, int64_t step) {
  PyValue r;
  r.type = PyType::Range;
  r.items = std::make_shared<PyItems>(PyItems{Int(start), Int(stop), Int(step)});
  return r;
}

namespace {

// Spreads the input over all bits. The table takes its slot from the lowest bits, so without this,
// keys that are multiples of 16 would all start at the same slot of a small table.
uint64_t Mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  return x ^ (x >> 33);
}

constexpr size_t kLinearEntries = 8;  // up to this many entries a dictionary is searched in turn

}  // namespace

// A lookup compares hashes before it calls PyEquals, so keys that count as equal have to hash
// alike: 1, True and 1.0 all give Mix(1). A change to PyEquals has to be followed here.
uint64_t PyHash(const PyValue& v) {
  switch (v.type) {
    case PyType::Bool:
    case PyType::Int: return Mix(static_cast<uint64_t>(v.i));
    case PyType::Float:
      // Whole reals hash as the integer, which also gives -0.0 and 0 the same hash. The size test
      // keeps the cast in range; other reals hash their bits.
      if (v.f == std::floor(v.f) && std::fabs(v.f) < 9.2e18) return Mix(static_cast<uint64_t>(static_cast<int64_t>(v.f)));
      {
        uint64_t bits = 0;
        std::memcpy(&bits, &v.f, sizeof bits);
        return Mix(bits);
      }
    case PyType::Str: return std::hash<std::string>()(v.s);
    case PyType::Tuple: {
      uint64_t h = 0x345678;
      // The running hash goes into each step, so the order of the items counts and (1, 2) and (2,
      // 1) take different paths.
      for (const PyValue& x : *v.items) h = Mix(h ^ PyHash(x)) + 0x9e3779b97f4a7c15ULL;
      return h;
    }
    default: return Mix(static_cast<uint64_t>(v.type) + 0x51);  // compared by PyEquals alone
  }
}

// Walks from the hash's slot until it meets the key or a free slot (-1). Slots marked -2 by
// PopLast are passed over. The mask works because the size is a power of two, and the loop ends
// because Rebuild and Put keep at least half of the slots free.
int PyDictData::Probe(const PyValue& key, uint64_t hash) const {
  const size_t mask = table_.size() - 1;
  for (size_t p = hash & mask;; p = (p + 1) & mask) {
    const int32_t at = table_[p];
    if (at == -1) return -1;
    if (at >= 0 && hashes_[static_cast<size_t>(at)] == hash && PyEquals(entries[static_cast<size_t>(at)].first, key))
      return at;
  }
}

void PyDictData::Rebuild() const {
  // Doubles from 16 until there are two slots per entry and two spare: 9 entries need 20 and get
  // 32, 100 need 202 and get 256.
  size_t size = 16;
  while (size < entries.size() * 2 + 2) size *= 2;
  // Starting afresh also removes the -2 marks, so taken_ equals the number of entries again.
  table_.assign(size, -1);
  taken_ = entries.size();
  for (size_t n = 0; n < entries.size(); ++n) {
    // Uses the stored hashes, so hashes_ has to run parallel to entries at all times. Keys are
    // known to differ, so no comparison is needed.
    size_t p = hashes_[n] & (size - 1);
    while (table_[p] != -1) p = (p + 1) & (size - 1);
    table_[p] = static_cast<int32_t>(n);
  }
}

// Returns the position in entries or -1. Small dictionaries are compared one by one, which needs
// neither hash nor table; the table of a larger one is built here on first need, even though the
// method is const.
int PyDictData::Find(const PyValue& key) const {
  if (entries.size() <= kLinearEntries) {
    for (size_t n = 0; n < entries.size(); ++n)
      if (PyEquals(entries[n].first, key)) return static_cast<int>(n);
    return -1;
  }
  if (table_.empty()) Rebuild();
  return Probe(key, PyHash(key));
}

// The pointer leads into the entries vector, so a later Put or Erase can leave it dangling.
PyValue* PyDictData::Get(const PyValue& key) {
  const int n = Find(key);
  return n < 0 ? nullptr : &entries[static_cast<size_t>(n)].second;
}

void PyDictData::Put(const PyValue& key, PyValue value) {
  // Needed even when the linear search runs, because a new entry has to bring its hash into
  // hashes_.
  const uint64_t hash = PyHash(key);
  int at = -1;
  if (entries.size() <= kLinearEntries) {
    at = Find(key);
  } else {
    if (table_.empty()) Rebuild();
    at = Probe(key, hash);
  }
  if (at >= 0) {
    // Replaces the value but keeps the first key: storing under True where 1 exists leaves the key
    // as 1.
    entries[static_cast<size_t>(at)].second = std::move(value);
    return;
  }
  // New entries go to the end, so entries keeps the order of insertion, which iteration and text
  // output follow.
  entries.emplace_back(key, std::move(value));
  hashes_.push_back(hash);
  if (table_.empty()) return;  // built when first needed
  // taken_ counts the -2 slots too, as they lengthen searches like used ones. A table of 32 with
  // 16 taken is rebuilt, since 17 * 2 exceeds 32. Rebuild already enters the new entry, hence the
  // return.
  if ((taken_ + 1) * 2 > table_.size()) {
    Rebuild();
    return;
  }
  const size_t mask = table_.size() - 1;
  size_t p = hash & mask;
  while (table_[p] != -1) p = (p + 1) & mask;
  table_[p] = static_cast<int32_t>(entries.size() - 1);
  ++taken_;
}

bool PyDictData::Erase(const PyValue& key) {
  const int n = Find(key);
  if (n < 0) return false;
  // Removing the last entry shifts nothing, so PopLast can keep the table; removing any other
  // forces a rebuild on later use.
  if (static_cast<size_t>(n) + 1 == entries.size()) {
    PopLast();
    return true;
  }
  // The entries after it move down a place: the table is built anew.
  entries.erase(entries.begin() + n);
  hashes_.erase(hashes_.begin() + n);
  table_.clear();
  return true;
}

// There must be at least one entry, since back() is used without a test. The slot is looked up
// before the entry and its hash are removed, as both are needed to find it.
std::pair<PyValue, PyValue> PyDictData::PopLast() {
  const int32_t last = static_cast<int32_t>(entries.size()) - 1;
  if (!table_.empty()) {
    const size_t mask = table_.size() - 1;
    for (size_t p = hashes_.back() & mask;; p = (p + 1) & mask)
      if (table_[p] == last) {
        // Marked -2 and not -1: a free slot would end the search early for keys that were placed
        // further along the same chain.
        table_[p] = -2;
        break;
      }
  }
  std::pair<PyValue, PyValue> e = std::move(entries.back());
  entries.pop_back();
  hashes_.pop_back();
  return e;
}

void PyDictData::Clear() {
  entries.clear();
  hashes_.clear();
  table_.clear();
  taken_ = 0;
}

bool PyEquals(const PyValue& a, const PyValue& b) {
  // Numbers compare across types, so True, 1 and 1.0 are equal. Two whole numbers are compared as
  // integers, because large ones would lose digits as reals.
  if (a.IsNumber() && b.IsNumber()) {
    if (a.IsIntLike() && b.IsIntLike()) return a.i == b.i;
    return a.Num() == b.Num();
  }
  if (a.type != b.type) {
    return false;
  }
  switch (a.type) {
    case PyType::None: return true;
    case PyType::Str: return a.s == b.s;
    case PyType::List:
    case PyType::Tuple:
    case PyType::Range: {
      // The same container equals itself without a look inside, which also ends the comparison of
      // a list that contains itself with its own copy.
      if (a.items == b.items) return true;
      if (a.items->size() != b.items->size()) return false;
      for (size_t n = 0; n < a.items->size(); ++n)
        if (!PyEquals((*a.items)[n], (*b.items)[n])) return false;
      return true;
    }
    case PyType::Set: {
      // With equal sizes and no repeated members, finding every member of a in b is enough; b need
      // not be checked against a.
      if (SetSize(a) != SetSize(b)) return false;
      for (const PyValue& x : SetItems(a))
        if (!SetHas(b, x)) return false;
      return true;
    }
    case PyType::Dict: {
      if (a.dict->entries.size() != b.dict->entries.size()) return false;
      for (const auto& [k, v] : a.dict->entries) {
        // Looks up by key, so two dictionaries with the same pairs in another order are equal.
        const PyValue* w = b.dict->Get(k);
        if (!w || !PyEquals(v, *w)) return false;
      }
      return true;
    }
    case PyType::File: return a.i == b.i;
    default: return a.s == b.s && a.fn == b.fn;
  }
}

bool PyTruthOf(const PyValue& v) {
  switch (v.type) {
    case PyType::None: return false;
    case PyType::Bool:
    case PyType::Int: return v.i != 0;
    case PyType::Float: return v.f != 0;
    case PyType::Str: return !v.s.empty();
    case PyType::List:
    case PyType::Tuple: return !v.items->empty();
    // Goes through SetSize because items may be out of date, and an empty items would make a
    // filled set false.
    case PyType::Set: return SetSize(v) != 0;
    case PyType::Dict: return !v.dict->entries.empty();
    case PyType::Range: {
      const int64_t a = (*v.items)[0].i, b = (*v.items)[1].i, s = (*v.items)[2].i;
      // Tells an empty range by its direction without counting: range(5, 0, -1) is true, range(5,
      // 0) is false.
      return s > 0 ? a < b : a > b;
    }
    default: return true;
  }
}

AnsiString PyTypeName(const PyValue& v) {
  switch (v.type) {
    case PyType::None: return "NoneType";
    case PyType::Bool: return "bool";
    case PyType::Int: return "int";
    case PyType::Float: return "float";
    case PyType::Str: return "str";
    // A list with a text in s is a dictionary view, and that text is its type name.
    case PyType::List: return v.s.empty() ? AnsiString("list") : v.s;
    case PyType::Tuple: return "tuple";
    case PyType::Dict: return "dict";
    case PyType::Set: return "set";
    case PyType::Range: return "range";
    case PyType::Function: return "function";
    case PyType::Builtin: return "builtin_function_or_method";
    case PyType::Module: return "module";
    case PyType::File: return "file";
    case PyType::Bound: return "method";
    // An exception keeps its type name in the first item and its message in s.
    case PyType::Exception: return (*v.items)[0].s;
  }
  return {};
}

AnsiString FloatRepr(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  if (v == 0) return std::signbit(v) ? "-0.0" : "0.0";
  char buf[64];
  // Without a precision, to_chars gives the fewest digits that read back as the same number, so
  // 0.1 stays 0.1. The rest of the function only places the point.
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  const std::string sci(buf, res.ptr);
  // d.ddddde±XX: the digits and the decimal exponent.
  const size_t e = sci.find('e');
  std::string mantissa = sci.substr(0, e);
  const int exp = std::atoi(sci.c_str() + e + 1);
  const bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  std::string out;
  // Very small and very large numbers keep the exponent, with two digits at least: 0.00001 gives
  // 1e-05, and 1e16 gives 1e+16.
  if (exp < -4 || exp >= 16) {
    out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char ex[16];
    std::snprintf(ex, sizeof ex, "e%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
    out += ex;
  } else if (exp < 0) {
    // For 0.00123 the digits are 123 and the exponent is -3, so two zeros follow the point.
    out = "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
  } else {
    const size_t whole = static_cast<size_t>(exp) + 1;
    if (digits.size() <= whole) {
      // 1500 has the digits 15 and four places before the point: two zeros fill up, and .0 shows
      // that it is a real.
      out = digits + std::string(whole - digits.size(), '0') + ".0";
    } else {
      // 123.45 has the digits 12345 and exponent 2, so the point goes in after the third digit.
      out = digits.substr(0, whole) + "." + digits.substr(whole);
    }
  }
  return (negative ? "-" : "") + out;
}

namespace {

AnsiString QuoteRepr(const AnsiString& s) {
  // Double quotes are chosen just for a text with a single quote and no double one: it's needs no
  // backslash then. With both kinds, single quotes are used and those inside are escaped.
  const bool useDouble = s.find('\'') != AnsiString::npos && s.find('"') == AnsiString::npos;
  const char q = useDouble ? '"' : '\'';
  AnsiString out(1, q);
  for (size_t n = 0; n < s.size(); ++n) {
    const unsigned char c = static_cast<unsigned char>(s[n]);
    // The second byte of a GBK character can have the value of a backslash; taken alone it would
    // be doubled and the character destroyed.
    if (IsGbkLeadByte(c) && n + 1 < s.size()) {  // a double-byte character whole
      out += s[n];
      out += s[++n];
      continue;
    }
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c == static_cast<unsigned char>(q)) out += '\\';
        out += static_cast<char>(c);
    }
  }
  out += q;
  return out;
}

AnsiString JoinRepr(const PyItems& items, const char* open, const char* close) {
  AnsiString out = open;
  for (size_t n = 0; n < items.size(); ++n) {
    if (n) out += ",";
    out += ReprText(items[n]);
  }
  return out + close;
}

}  // namespace

namespace {

// The containers whose text is being written, outermost first: one met again
// inside itself is written as Python writes it, [...] or {...}.
thread_local __attribute__((tls_model("initial-exec"))) std::vector<const void*> t_writing;

// Pushes on entry and pops on every way out, including an exception. A container therefore counts
// as being written only while its own text is built, and the same list twice side by side is
// written in full both times.
struct Writing {
  explicit Writing(const void* p) { t_writing.push_back(p); }
  ~Writing() { t_writing.pop_back(); }
  static bool Inside(const void* p) { return std::find(t_writing.begin(), t_writing.end(), p) != t_writing.end(); }
};

}  // namespace

AnsiString ReprText(const PyValue& v) {
  if (v.type == PyType::List || v.type == PyType::Set || v.type == PyType::Tuple) {
    // A list a = [1] with itself added gives [1,[...]]. This must be tested before the Writing
    // object below is made, or every container would find itself.
    if (Writing::Inside(v.items.get())) return v.type == PyType::List ? "[...]" : v.type == PyType::Set ? "{...}" : "(...)";
  } else if (v.type == PyType::Dict && Writing::Inside(v.dict.get())) {
    return "{...}";
  }
  // Dictionaries are known by dict and the others by items, the same pointers the tests above use.
  // Simple values push a null pointer, which does no harm as Inside is not asked about them.
  const Writing writing(v.type == PyType::Dict ? static_cast<const void*>(v.dict.get()) : v.items.get());
  switch (v.type) {
    case PyType::None: return "None";
    case PyType::Bool: return v.i ? "True" : "False";
    case PyType::Int: return std::to_string(v.i);
    case PyType::Float: return FloatRepr(v.f);
    case PyType::Str: return QuoteRepr(v.s);
    case PyType::List:
      if (!v.s.empty()) return v.s + "(" + JoinRepr(*v.items, "[", "]") + ")";  // a dictionary view
      return JoinRepr(*v.items, "[", "]");
    case PyType::Tuple:
      // The comma after a single item tells the tuple (1,) from a number in brackets.
      return v.items->size() == 1 ? "(" + ReprText((*v.items)[0]) + ",)"
                                  : JoinRepr(*v.items, "(", ")");
    // An empty set cannot be written as {}, because that is the empty dictionary.
    case PyType::Set: return SetSize(v) == 0 ? AnsiString("set()") : JoinRepr(SetItems(v), "{", "}");
    case PyType::Dict: {
      AnsiString out = "{";
      bool first = true;
      for (const auto& [k, val] : v.dict->entries) {
        if (!first) out += ",";
        first = false;
        out += ReprText(k) + ":" + ReprText(val);
      }
      return out + "}";
    }
    case PyType::Range: {
      const PyItems& r = *v.items;
      AnsiString out = "range(" + std::to_string(r[0].i) + "," + std::to_string(r[1].i);
      if (r[2].i != 1) out += "," + std::to_string(r[2].i);
      return out + ")";
    }
    case PyType::Function: return "<function " + v.s + ">";
    case PyType::Builtin: {
      static const char* const kTypes[] = {"int", "float", "str", "list", "tuple", "dict", "set",
                                           "bool", "range", "NoneType", "function", "module",
                                           "file", "method", "builtin_function_or_method"};
      for (const char* t : kTypes)
        if (v.s == t) return "<class '" + v.s + "'>";
      // Any name that is longer than Error and ends in it counts as an exception class, so
      // ValueError needs no entry in the list above.
      const bool exceptionClass = v.s == "Exception" ||
                                  (v.s.size() > 5 && v.s.compare(v.s.size() - 5, 5, "Error") == 0);
      if (exceptionClass) return "<class '" + v.s + "'>";
      return "<built-in function " + v.s + ">";
    }
    case PyType::Module: return "<module '" + v.s + "'>";
    case PyType::File: return "<file " + v.s + ">";
    case PyType::Bound: return "<method " + v.s + ">";
    case PyType::Exception: return (*v.items)[0].s + "(" + QuoteRepr(v.s) + ")";
  }
  return {};
}

// Texts come out bare at the top level, but inside a container ReprText writes them with quotes:
// abc against ['abc'].
AnsiString StrText(const PyValue& v) {
  return v.type == PyType::Str || v.type == PyType::Exception ? v.s : ReprText(v);
}

// Differs from ReprText in the simple types: a text stands in double quotes with nothing escaped,
// truth values are 1 and 0, and None is empty.
AnsiString ArgText(const PyValue& v) {
  switch (v.type) {
    case PyType::Str: return "\"" + v.s + "\"";
    case PyType::Bool: return v.i ? "1" : "0";
    case PyType::None: return {};
    case PyType::Float: {
      // Whole reals as the shared built-ins write them (2, not 2.0).
      return RealToText(v.f);
    }
    default: return ReprText(v);
  }
}

PyValue FromValueText(const AnsiString& text) {
  const AnsiString t = Trim(text);
  if (t.empty()) return {};
  // Takes off one pair of matching quotes and nothing more; backslashes inside stay as they are.
  // The length test keeps a lone quote from counting as both ends.
  if (t.size() >= 2 && (t[0] == '"' || t[0] == '\'') && t.back() == t[0])
    return PyValue::Str(t.substr(1, t.size() - 2));
  // A first look at the characters, which keeps out forms strtod would accept, such as inf, nan
  // and 0x10. A lone sign is no number.
  bool digitsOnly = true, number = true;
  size_t n = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (n == t.size()) number = false;
  for (; n < t.size() && number; ++n) {
    const char c = t[n];
    if (c >= '0' && c <= '9') continue;
    digitsOnly = false;
    if (c != '.' && c != 'e' && c != 'E' && c != '-' && c != '+') number = false;
  }
  if (number && digitsOnly) {
    int64_t v = 0;
    // from_chars does not accept a leading plus, so it is stepped over; a minus it reads itself.
    const char* b = t.data() + (t[0] == '+' ? 1 : 0);
    // Digits too large for 64 bits do not return here and go on to the real number below:
    // 99999999999999999999 becomes 1e20.
    if (std::from_chars(b, t.data() + t.size(), v).ec == std::errc()) return PyValue::Int(v);
  }
  if (number) {
    char* end = nullptr;
    const double d = std::strtod(t.c_str(), &end);
    // The whole text has to be used up: 1-2 passes the character test, but strtod stops at the
    // minus, so it stays a text.
    if (end && *end == 0) return PyValue::Float(d);
  }
  if (t == "True" || t == "False") return PyValue::Bool(t == "True");
  return PyValue::Str(t);
}

int64_t PyRangeLength(const PyValue& range) {
  const int64_t a = (*range.items)[0].i, b = (*range.items)[1].i, s = (*range.items)[2].i;
  // In unsigned arithmetic the distance cannot overflow; a count beyond the
  // whole numbers is given as the largest one.
  uint64_t count = 0;
  // Counts from 0 to 10 by 3 as (10 - 0 - 1) / 3 + 1 = 4. The test a < b keeps the subtraction
  // from wrapping; an empty range leaves the count at 0.
  if (s > 0 && a < b) count = (static_cast<uint64_t>(b) - static_cast<uint64_t>(a) - 1) / static_cast<uint64_t>(s) + 1;
  // 0 - s in unsigned arithmetic is the size of the step, even for the lowest 64-bit number, which
  // has no positive counterpart.
  if (s < 0 && a > b) count = (static_cast<uint64_t>(a) - static_cast<uint64_t>(b) - 1) / (0 - static_cast<uint64_t>(s)) + 1;
  return static_cast<int64_t>(std::min<uint64_t>(count, static_cast<uint64_t>(INT64_MAX)));
}

// Fills out with a copy of the items, so a loop over it is not disturbed when the source changes.
// As out is cleared first, it must not be the container of v itself. False means that v cannot be
// iterated.
bool PyIterItems(const PyValue& v, PyItems& out) {
  out.clear();
  switch (v.type) {
    case PyType::Str:
      for (size_t n = 0; n < v.s.size(); ++n) {
        const unsigned char c = static_cast<unsigned char>(v.s[n]);
        // A double-byte character is one item; a lead byte at the very end of the text stands
        // alone.
        const size_t len = (IsGbkLeadByte(c) && n + 1 < v.s.size()) ? 2 : 1;
        out.push_back(PyValue::Str(v.s.substr(n, len)));
        n += len - 1;
      }
      return true;
    case PyType::List:
    case PyType::Tuple: out = *v.items; return true;
    case PyType::Set: out = SetItems(v); return true;
    case PyType::Dict:
      for (const auto& e : v.dict->entries) out.push_back(e.first);
      return true;
    case PyType::Range: {
      const int64_t a = (*v.items)[0].i, s = (*v.items)[2].i;
      const int64_t count = PyRangeLength(v);
      out.reserve(static_cast<size_t>(count));
      // Unsigned arithmetic wraps where signed would be undefined, and gives the right number for
      // negative steps as well: 10 with step -3 gives 4 at k = 2.
      for (int64_t k = 0; k < count; ++k) out.push_back(PyValue::Int(static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(k) * static_cast<uint64_t>(s))));
      return true;
    }
    default: return false;
  }
}

// The result means something only when comparable is true; for pairs without an order, such as a
// text and a number, it is set to false and the return value is no answer.
bool PyLess(const PyValue& a, const PyValue& b, bool& comparable) {
  comparable = true;
  if (a.IsNumber() && b.IsNumber()) {
    if (a.IsIntLike() && b.IsIntLike()) return a.i < b.i;
    return a.Num() < b.Num();
  }
  if (a.type == PyType::Str && b.type == PyType::Str) return a.s < b.s;
  if ((a.type == PyType::List && b.type == PyType::List) ||
      (a.type == PyType::Tuple && b.type == PyType::Tuple)) {
    const PyItems &x = *a.items, &y = *b.items;
    for (size_t n = 0; n < x.size() && n < y.size(); ++n) {
      if (PyEquals(x[n], y[n])) continue;
      // The first unequal pair decides, and whether it can be compared decides for the whole:
      // [1,'a'] against [1,2] is not comparable, but [1,'a'] against [2,2] is less.
      return PyLess(x[n], y[n], comparable);
    }
    // When one is the beginning of the other, the shorter is less: [1,2] comes before [1,2,0].
    return x.size() < y.size();
  }
  comparable = false;
  return false;
}

}  // namespace hlxk
