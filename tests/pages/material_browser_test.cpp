// The material browser's library view without its window: the entries of
// the built-in library with their types, the type filter and its buttons,
// and the thumbnails.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "document/group.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "pages/material_browser.h"
#include "platform/canvas.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(MaterialBrowser, EntriesCarryTheirTypesAndTheFilterPicksThem) {
  const TStringList list("____HL_Block=a\r\nSC_Type=人物类\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"
                         "____HL_Block=\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"
                         "____log=素材\r\n____HL_Block=b\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"
                         "____hl_block=c\r\nsc_type=动物类\r\n____HL_BlockEnd=\r\n"_gbk);
  const std::vector<TLibraryEntry> entries = ListLibraryEntries(list);
  ASSERT_EQ(entries.size(), 3u);  // the block without a name is not listed
  EXPECT_EQ(entries[0].name, "a");
  EXPECT_EQ(entries[0].type, "人物类"_gbk);
  EXPECT_EQ(entries[1].type, "");
  EXPECT_EQ(entries[2].type, "动物类"_gbk);

  struct Case {
    const char* filter;
    std::vector<const char*> names;
  } cases[] = {{"", {"a", "b", "c"}}, {"人物类", {"a"}}, {"其他", {"b"}}, {"昆虫类", {}}};
  for (const Case& c : cases) {
    std::vector<AnsiString> passed;
    for (const TLibraryEntry& e : entries)
      if (PassesTypeFilter(e, platform::Utf8ToGbk(c.filter))) passed.push_back(e.name);
    EXPECT_EQ(passed, std::vector<AnsiString>(c.names.begin(), c.names.end())) << c.filter;
  }
  const TStringList types = LibraryTypes(entries);
  ASSERT_EQ(types.Count(), 2);
  EXPECT_EQ(types[0] < types[1], true);
}

TEST(MaterialBrowser, TheBuiltInLibraryOffersThePersonCategory) {
  fakes::ScopedSwitchesReset reset;
  UserResourceFolder.clear();
  const std::vector<TLibraryEntry> entries = ListLibraryEntries(BuiltInMaterialList(BuiltInMaterials::Common));
  const TStringList types = LibraryTypes(entries);
  EXPECT_GE(IndexOfTextNoCase("人物类"_gbk, types), 0);
  int persons = 0;
  for (const TLibraryEntry& e : entries) {
    if (!PassesTypeFilter(e, "人物类"_gbk)) continue;
    ++persons;
    EXPECT_TRUE(HasSkeletonFigure(GetMaterialText(e.name))) << platform::GbkToUtf8(e.name);
  }
  EXPECT_GE(persons, 6);
}

// Pixels that are not white, and pixels of one colour (0x00BBGGRR).
int Count(platform::TBitmap& b, bool (*wanted)(int r, int g, int b), int x0 = 0, int y0 = 0) {
  int n = 0;
  for (int y = y0; y < b.Height(); ++y) {
    const std::uint8_t* row = b.ScanLine(y);
    for (int x = x0; x < b.Width(); ++x) n += wanted(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
  }
  return n;
}

TEST(MaterialBrowser, ThumbnailsFitTheFirstGroupAndCountTheGroups) {
  fakes::ScopedSwitchesReset reset;
  UserResourceFolder.clear();
  const auto drawn = [](int r, int g, int b) { return r != 255 || g != 255 || b != 255; };
  const auto green = [](int r, int g, int b) { return r == 0 && g == 128 && b == 0; };
  platform::TBitmap person(120, 120);
  ASSERT_TRUE(PaintMaterialThumbnail(GetMaterialText("小明"_gbk), person));
  EXPECT_GT(Count(person, drawn), 1500);
  // Fitted inside the square, with its margin: nothing on its edge rows.
  int edge = 0;
  for (int i = 0; i < 120; ++i)
    for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, 119}, std::pair{0, i}, std::pair{119, i}}) {
      const std::uint8_t* p = person.ScanLine(y) + 4 * x;
      edge += drawn(p[2], p[1], p[0]);
    }
  EXPECT_EQ(edge, 0);
  EXPECT_EQ(Count(person, green), 0);

  platform::TBitmap bird(120, 120);
  ASSERT_TRUE(PaintMaterialThumbnail(GetMaterialText("小鸟"_gbk), bird));
  EXPECT_GT(Count(bird, green, 0, 90), 20);  // "2幅" at the bottom left

  // 显示大小: the size in blue at the top right, none without it.
  const auto blue = [](int r, int g, int b) { return r == 0 && g == 0 && b == 255; };
  platform::TBitmap sized(120, 120);
  ASSERT_TRUE(PaintMaterialThumbnail(GetMaterialText("小鸟"_gbk), sized, true));
  EXPECT_GT(Count(sized, blue, 80, 0), 10);
  EXPECT_EQ(Count(bird, blue), 0);

  // A person part fills the square: its placing frame, far larger than
  // the eyes, does not count.
  platform::TBitmap eyes(120, 120);
  ASSERT_TRUE(PaintMaterialThumbnail(FindMaterialBlock(BuiltInMaterialList(BuiltInMaterials::Persons),
                                                       "眼睛-大眼睛"_gbk),
                                     eyes));
  int left = 120, right = -1;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x) {
      const std::uint8_t* p = eyes.ScanLine(y) + 4 * x;
      if (!drawn(p[2], p[1], p[0])) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  EXPECT_GT(right - left, 100);

  platform::TBitmap empty(120, 120);
  EXPECT_FALSE(PaintMaterialThumbnail("", empty));
  EXPECT_EQ(Count(empty, drawn), 0);
}

// The shipped common library: every material is listed once, carries one
// of the browser's types, reads into groups of shapes and draws a picture
// inside its thumbnail; every type button finds a fair choice.
TEST(MaterialBrowser, EveryShippedMaterialDrawsUnderItsType) {
  fakes::ScopedSwitchesReset reset;
  UserResourceFolder.clear();
  const TStringList& list = BuiltInMaterialList(BuiltInMaterials::Common);
  const std::vector<TLibraryEntry> entries = ListLibraryEntries(list);
  EXPECT_GE(entries.size(), 120u);
  std::map<std::string, int> perType;
  for (const char* type : {"人物类", "动物类", "鸟类", "昆虫类", "植物类", "交通类", "玩具类", "建筑类", "景观类", "对话框类"})
    perType[type] = 0;
  const auto drawn = [](int r, int g, int b) { return r != 255 || g != 255 || b != 255; };
  std::set<AnsiString> names;
  for (const TLibraryEntry& e : entries) {
    const std::string name = platform::GbkToUtf8(e.name);
    EXPECT_TRUE(names.insert(UpperAscii(e.name)).second) << "twice: " << name;
    const auto type = perType.find(platform::GbkToUtf8(e.type));
    if (type == perType.end()) {
      ADD_FAILURE() << name << ": type \"" << platform::GbkToUtf8(e.type) << "\"";
      continue;
    }
    ++type->second;
    const AnsiString text = FindMaterialBlock(list, e.name);
    TStringList groups;
    SplitMaterialGroups(text, groups);
    ASSERT_GE(groups.Count(), 1) << name;
    for (int i = 0; i < groups.Count(); ++i) {
      TG group;
      group.ReplaceFromText(groups[i]);
      EXPECT_GE(group.LiveUnitCount(), 1) << name << " group " << i;
    }
    platform::TBitmap thumbnail(120, 120);
    ASSERT_TRUE(PaintMaterialThumbnail(text, thumbnail)) << name;
    // A picture, not a speck (white fills show only their outlines), that
    // fills the square less its margin and stays inside it.
    EXPECT_GT(Count(thumbnail, drawn), 120 * 120 / 50) << name;
    int left = 120, top = 120, right = -1, bottom = -1;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 120; ++x) {
        const std::uint8_t* p = thumbnail.ScanLine(y) + 4 * x;
        if (!drawn(p[2], p[1], p[0])) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    EXPECT_GE(std::max(right - left, bottom - top), 100) << name;
    EXPECT_TRUE(left > 0 && top > 0 && right < 119 && bottom < 119) << name;
  }
  for (const auto& [type, count] : perType) EXPECT_GE(count, 6) << type;
}

// The thumbnails shipped beside the library's source are those of its
// materials: one PNG of 120 x 120 for each, none left from a material
// that is gone (the generator rewrites them with the library).
TEST(MaterialBrowser, TheLibraryThumbnailsMatchItsMaterials) {
  fakes::ScopedSwitchesReset reset;
  UserResourceFolder.clear();
  const QDir folder(QStringLiteral(HLXK_SOURCE_DIR "/foundation/resources/materials/thumbnails"));
  QStringList left = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
  for (const TLibraryEntry& e : ListLibraryEntries(BuiltInMaterialList(BuiltInMaterials::Common))) {
    const QString file = QString::fromStdString(platform::GbkToUtf8(e.name)) + QStringLiteral(".png");
    const QImage image(folder.filePath(file));
    EXPECT_EQ(std::pair(image.width(), image.height()), std::pair(120, 120)) << file.toStdString();
    left.removeAll(file);
  }
  EXPECT_TRUE(left.isEmpty()) << left.join(QStringLiteral(" ")).toStdString();
}

}  // namespace
}  // namespace hlxk
