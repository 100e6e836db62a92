// Stored-key tables: look-up by name and the writer's walk.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "foundation/key_table.h"

namespace hlxk {
namespace {

TEST(KeyIndex, FindsNamesWithAsciiCaseIgnored) {
  // "Left" stands at entries 0 and 6, so the look-up has a tie to settle, and "Po" is a prefix of
  // "Po_3", so a match has to cover the whole name.
  const std::string_view names[] = {"Left", "light_per", "PenColor", "Po", "Po_3", "KG", "Left"};
  const TKeyIndex index(names);
  EXPECT_EQ(index.Find("Left"), 0);
  EXPECT_EQ(index.Find("LEFT"), 0);  // the first of two equal names
  EXPECT_EQ(index.Find("LIGHT_PER"), 1);
  EXPECT_EQ(index.Find("pencolor"), 2);
  EXPECT_EQ(index.Find("po"), 3);
  EXPECT_EQ(index.Find("po_3"), 4);
  EXPECT_EQ(index.Find("kg"), 5);
  // Near misses, other lengths, other first bytes, bytes above 0x7F.
  for (std::string_view other : {"Lef", "Lefts", "Po_", "Po3", "K", "", "Top", "\xC6\xF0", "light_pe"})
    EXPECT_EQ(index.Find(other), -1) << other;
}

TEST(KeyIndex, ManyNamesStayFindable) {
  std::vector<std::string> owned;
  for (int i = 0; i < 300; ++i) owned.push_back("key_" + std::to_string(i));
  // The views point into the strings of owned, so they are taken only once that vector is full: a
  // later push_back could move the strings and leave the views dangling.
  std::vector<std::string_view> names(owned.begin(), owned.end());
  const TKeyIndex index(names);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(index.Find("KEY_" + std::to_string(i)), i);
  EXPECT_EQ(index.Find("key_300"), -1);
}

TEST(NestedKeyIndex, TheOutermostLevelThatKnowsANameTakesIt) {
  // Three names stand on two levels each. "Order" is in levels 1 and 2 and must give {1, 1};
  // "Left" is in 2 and 3 and must give {2, 2}, not {3, 0}; "Note" is in 0 and 3 and must give {0,
  // 1}.
  const std::vector<std::string_view> levels[] = {
      {"BackColor", "Note"}, {"LName", "Order"}, {"GName", "Order", "Left"}, {"Left", "Po", "Note"}};
  const TNestedKeyIndex index(levels);
  struct Case {
    std::string_view key;
    int level;
    int entry;
  };
  const Case cases[] = {{"backcolor", 0, 0}, {"NOTE", 0, 1},   {"LName", 1, 0}, {"order", 1, 1},
                        {"GName", 2, 0},     {"left", 2, 2},   {"Po", 3, 1},    {"PO", 3, 1},
                        {"Pos", -1, -1},     {"", -1, -1},     {"Lef", -1, -1}};
  for (const Case& c : cases) {
    const TNestedKeyIndex::Hit hit = index.Find(c.key);
    EXPECT_EQ(hit.level, c.level) << c.key;
    EXPECT_EQ(hit.entry, c.entry) << c.key;
  }
}

struct Thing {
  int count = 0;
  // The default equals the 2 in the Unless row of the table, so an untouched Thing writes no "per"
  // line.
  int per = 2;
  double size = 0;
  bool on = false;
  AnsiString name;
  AnsiString log;
};
struct Ctx {
  bool with_size = false;
};
using Key = TStoredKey<Thing, Ctx>;

// The order of the rows is the order of the output lines. The table is constexpr because
// WriteAllUnrolled takes it as a template argument.
constexpr Key kThingKeys[] = {
    Key::Field<&Thing::name>("name", TKeyWrite::kIfSet),
    Key::Field<&Thing::count>("count"),
    Key::Unless<&Thing::per, 2>("per"),
    Key::Field<&Thing::size>("size", TKeyWrite::kIfSet).If([](const Thing&, const Ctx& c) { return c.with_size; }),
    Key::Field<&Thing::on>("on").InPart(1),
    Key::ReadOnly("old", [](Thing& t, std::string_view v) { t.log += v; }),
    Key::Custom("end", nullptr, [](const Key& k, Thing&, const Ctx&, KeyLineWriter& w) { w.Raw(k.name); }),
};

TEST(StoredKeys, TheWriterWalksTheTableInOrderByEachRule) {
  Thing t;
  AnsiString out;
  KeyLineWriter w(out);
  Key::WriteAll(kThingKeys, t, {}, w);
  // With defaults, name is empty, per is 2 and with_size is false, so those rows are skipped,
  // while count and on write their zeros. "old" has no writer.
  EXPECT_EQ(out, "count=0\r\non=0\r\nend\r\n");
  t = {3, 5, 1.5, true, "a", {}};
  // The writer keeps appending to the same string, so it is emptied between walks.
  out.clear();
  Key::WriteAll(kThingKeys, t, {true}, w);
  EXPECT_EQ(out, "name=a\r\ncount=3\r\nper=5\r\nsize=1.5\r\non=1\r\nend\r\n");
  out.clear();
  // Part 1 selects just the row marked InPart(1); the walks without a part number write that row
  // as well.
  Key::WriteAll(kThingKeys, t, {true}, w, 1);
  EXPECT_EQ(out, "on=1\r\n");
}

TEST(StoredKeys, TheUnrolledWriterWritesWhatTheWalkWrites) {
  // Every rule on and off: defaults, set values, a condition that holds
  // and one that does not.
  const std::pair<Thing, Ctx> cases[] = {
      {{}, {}}, {{}, {true}}, {{3, 5, 1.5, true, "a", {}}, {true}}, {{3, 5, 1.5, true, "a", {}}, {false}},
      {{0, 2, -0.25, false, "", {}}, {true}}};
  for (const auto& [thing, ctx] : cases) {
    // The writer of "end" takes a Thing&, so the const case is copied first.
    Thing t = thing;
    AnsiString walked, unrolled;
    KeyLineWriter w1(walked), w2(unrolled);
    Key::WriteAll(kThingKeys, t, ctx, w1);
    Key::WriteAllUnrolled<kThingKeys>(t, ctx, w2);
    EXPECT_EQ(unrolled, walked);
  }
}

TEST(StoredKeys, TheReaderConvertsByTheMembersKind) {
  Thing t;
  for (auto [key, value] : {std::pair<std::string_view, std::string_view>{"COUNT", "7"}, {"Per", "x"},
                            {"size", "2.25"}, {"ON", "True"}, {"name", "n=1"}, {"old", "o"}, {"end", ""}}) {
    const Key* k = Key::Find(kThingKeys, key);
    ASSERT_NE(k, nullptr) << key;
    // "end" is found by name but was given a null reader, hence the check.
    if (k->read) k->read(t, value);
  }
  EXPECT_EQ(t.count, 7);
  // "x" is no number: the reader stores 0 over the default 2 instead of keeping it.
  EXPECT_EQ(t.per, 0);
  EXPECT_EQ(t.size, 2.25);
  EXPECT_TRUE(t.on);
  EXPECT_EQ(t.name, "n=1");
  EXPECT_EQ(t.log, "o");
  EXPECT_EQ(Key::Find(kThingKeys, "unknown"), nullptr);
}

}  // namespace
}  // namespace hlxk
