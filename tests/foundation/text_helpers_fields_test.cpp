// Cutting texts into list items and fields.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

// Gives the lines as a plain vector, so one EXPECT_EQ checks the number, order and content of the
// items together.
std::vector<AnsiString> Items(const TStringList& list) { return list.Lines(); }
using V = std::vector<AnsiString>;

TEST(SplitToListTest, KeepsEmptyPiecesTrimmed) {
  TStringList list;
  list.Add("old");
  // The list still holds "old" here, so the result also proves that a call without the last
  // argument empties the list first.
  SplitToList(",", "a, ,b", list);
  EXPECT_EQ(Items(list), (V{"a", "", "b"}));
  SplitToList(",", "a,,b", list);
  EXPECT_EQ(Items(list), (V{"a", "", "b"}));
  // An empty text still counts as one empty piece, where SplitToListNonEmpty gives none.
  SplitToList(",", "", list);
  EXPECT_EQ(Items(list), (V{""}));
  SplitToList(",", " x ,", list);
  EXPECT_EQ(Items(list), (V{"x", ""}));
  SplitToList("::", "a:::b::c", list);  // left to right, not overlapping
  EXPECT_EQ(Items(list), (V{"a", ":b", "c"}));
  // An empty separator never cuts, so the whole text becomes one trimmed item. The next call
  // passes false and appends "c" to it.
  SplitToList("", " a,b ", list);
  EXPECT_EQ(Items(list), (V{"a,b"}));
  SplitToList(",", "c", list, false);
  EXPECT_EQ(Items(list), (V{"a,b", "c"}));
}

TEST(SplitToListTest, NonEmptyLeavesOutBlankPieces) {
  TStringList list;
  SplitToListNonEmpty(",", "a, ,b", list);
  EXPECT_EQ(Items(list), (V{"a", "b"}));
  SplitToListNonEmpty(",", "", list);
  EXPECT_EQ(Items(list), V{});
  list.Add("kept");
  // The first piece is a lone TAB, which trims to nothing and is dropped. Passing false keeps the
  // earlier line.
  SplitToListNonEmpty(";", "\t;x; y ;", list, false);
  EXPECT_EQ(Items(list), (V{"kept", "x", "y"}));
}

TEST(JoinTest, LinesWithAJoiningCharacter) {
  TStringList list("a\r\nb\r\n\r\nc");
  EXPECT_EQ(JoinWithChar(list, '|'), "a|b||c");
  EXPECT_EQ(JoinWithChar(TStringList(), '|'), "");
}

TEST(FieldTest, TabFields) {
  EXPECT_EQ(TabFieldCount("a\tb\tc"), 3);
  EXPECT_EQ(TabFieldCount("a"), 1);
  EXPECT_EQ(TabFieldCount("a\t"), 2);
  // Empty or blank text has no fields, although "a\t" has two.
  EXPECT_EQ(TabFieldCount(""), 0);
  EXPECT_EQ(TabFieldCount(" \t\t "), 0);

  EXPECT_EQ(TabField("a\tb", 0), "a");
  EXPECT_EQ(TabField("a\tb", 1), "b");
  EXPECT_EQ(TabField("a\tb", 2), "");
  EXPECT_EQ(TabField("a\tb", -1), "");
  EXPECT_EQ(TabField("a\t\tc", 1), "");
  EXPECT_EQ(TabField("a\t\tc", 2), "c");
  EXPECT_EQ(TabField(" a \tb", 0), " a ");  // fields are not trimmed
}

TEST(FieldTest, OtherSeparators) {
  EXPECT_EQ(CharField("x,y,z", ',', 2), "z");
  EXPECT_EQ(CharField("x,y,z", ',', 3), "");
  EXPECT_EQ(CharField("x,y,z", ';', 0), "x,y,z");
}

}  // namespace
}  // namespace hlxk
