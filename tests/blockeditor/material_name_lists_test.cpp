// The material names of the pickers: material blocks by category, folders
// of material files, the lists built once, and the items per picker kind.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>

#include "blockeditor/material_name_lists.h"
#include "editor/scoped_data_folder.h"
#include "foundation/program_switches.h"
#include "support/fake_material_list_source.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// SetText splits on line breaks, so an expected text that goes through here as well can be
// compared by Text() whether or not it was written with a closing break.
TStringList Lines(const AnsiString& text) {
  TStringList l;
  l.SetText(text);
  return l;
}

// The second block has a ____log but no SC_Type and so belongs to no type; the fourth writes its
// key in small letters and still counts as 交通. The third carries "=3" inside its name. That makes
// four blocks and two types, 动物 and 交通.
const AnsiString kIndex =
    "____HL_Block=猫\r\n____log=动物\r\nSC_Type=动物\r\nKG=1\r\n____HL_BlockEnd\r\n"
    "____HL_Block=树\r\n____log=x\r\n____HL_BlockEnd\r\n"
    "____HL_Block=狗=3\r\nSC_Type=动物\r\n____HL_BlockEnd\r\n"
    "____HL_Block=车\r\nsc_type=交通\r\n____HL_BlockEnd\r\n"_gbk;

class MaterialNameListsTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    source.index = kIndex;
    lists.Source = &source;
  }
  fakes::FakeMaterialListSource source;
  TMaterialNameLists lists;
};

TEST_F(MaterialNameListsTest, BlocksAreListedByCategory) {
  struct Case {
    const char* category;
    std::vector<const char*> filtered;
  };
  // 所有 and the empty category both mean no filter, while 其他 picks the block without a type, here
  // 树.
  const Case cases[] = {
      {"所有", {"猫", "树", "狗=3", "车"}},
      {"", {"猫", "树", "狗=3", "车"}},
      {"其他", {"树"}},
      {"动物", {"猫", "狗=3"}},
      {"交通", {"车"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    TMaterialNameLists l;
    l.CollectMaterialBlocks(Lines(kIndex), platform::Utf8ToGbk(c.category));
    EXPECT_EQ(l.MaterialNames.Count(), 4) << "every block is a material name";
    ASSERT_EQ(l.FilteredMaterialNames.Count(), static_cast<int>(c.filtered.size()));
    for (size_t i = 0; i < c.filtered.size(); ++i)
      EXPECT_EQ(l.FilteredMaterialNames[static_cast<int>(i)], platform::Utf8ToGbk(c.filtered[i]));
    EXPECT_EQ(l.MaterialTypes.Count(), 2) << "each type once";
    EXPECT_TRUE(std::is_sorted(l.MaterialTypes.Lines().begin(), l.MaterialTypes.Lines().end()));
  }
}

TEST_F(MaterialNameListsTest, FoldersListPicturesWholeAndMaterialsByName) {
  testing_support::ScopedDataFolder folder;
  ASSERT_TRUE(QDir().mkpath(folder.Fs("res")));
  // Two of the five files must not appear: note.txt is neither picture nor material, and ".sc" has
  // nothing left once its ending is cut.
  for (const char* name : {"a.b.png", "兔子.sc", "x.hl", "note.txt", ".sc"}) folder.Write(std::string("res/") + name, "x");
  UserResourceFolder = "C:\\hlxk\\res";
  ASSERT_TRUE(lists.FillMaterialNames({}));
  ASSERT_EQ(lists.MaterialNames[0], "--颜色--"_gbk);
  // The first five entries are the colour entry and the four blocks of the index. The rest is
  // sorted because the order of a folder listing is not part of the check.
  std::vector<AnsiString> names(lists.MaterialNames.Lines().begin() + 5, lists.MaterialNames.Lines().end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<AnsiString>{"a.b.png", "x.hl", "兔子"_gbk}));

  // Built once: a second call keeps the lists.
  const int count = lists.MaterialNames.Count();
  // With the folder cleared, a rebuild would lose the three file names and the count would fall
  // from 8 to 5.
  UserResourceFolder.clear();
  lists.FillMaterialNames({});
  EXPECT_EQ(lists.MaterialNames.Count(), count);

  // The picker's items are the names before "=".
  lists.FillPickerItems(1);
  // Entry 3 follows the colour entry, 猫 and 树; it is stored as "狗=3" and shown as 狗.
  EXPECT_EQ(lists.PickerItems[3], "狗"_gbk);
  EXPECT_EQ(lists.PickerKind, 1);
}

TEST_F(MaterialNameListsTest, TheProgramFolderBeforeTheProgramIsSaved) {
  ProgramWorkFolder.clear();
  EXPECT_FALSE(lists.FillMaterialNames("我的程序文件夹"_gbk));
  EXPECT_EQ(lists.MaterialNames.Text(), Lines("--颜色--"_gbk).Text());
  // Without Forget the next call would keep the list that is already there, as the folder test
  // shows.
  lists.Forget();
  EXPECT_TRUE(lists.FillMaterialNames("动物"_gbk));
  EXPECT_EQ(lists.FilteredMaterialNames.Count(), 2);
}

TEST_F(MaterialNameListsTest, PickerKindsAndTheirItems) {
  struct Case {
    const char* name;
    int kind;
  };
  for (const Case& c : {Case{"sc", 1}, Case{"DZ", 2}, Case{"act", 3}, Case{"exp", 4}, Case{"bk", 5}, Case{"x", 0}})
    EXPECT_EQ(PickerKindOf(c.name), c.kind) << c.name;
  for (int kind = 2; kind <= 5; ++kind) source.kinds[kind] = TStringList("item" + std::to_string(kind));
  lists.SelectPickerKind("act");
  EXPECT_EQ(lists.PickerItems.Text(), Lines("隐藏\r\nitem3\r\n"_gbk).Text());
  // The added entry is a marker: 隐藏, item3 and "kept" make 3, while a reload would bring the count
  // back to 2.
  lists.PickerItems.Add("kept");
  lists.SelectPickerKind("ACT");
  EXPECT_EQ(lists.PickerItems.Count(), 3) << "the kind loaded already is not loaded again";
  lists.SelectPickerKind("bk");
  EXPECT_EQ(lists.PickerItems.Text(), Lines("item5").Text());
}

}  // namespace
}  // namespace hlxk
