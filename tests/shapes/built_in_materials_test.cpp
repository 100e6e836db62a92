// The material library built into the program: every list loads, every
// listed material, hand, body, expression and track is found by name, and
// every shape block reads back into exactly the same block.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/material_lookup.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "shapes/shape.h"
#include "support/material_text_lookups.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

// Only the built-in lists answer: no folder is searched.
class BuiltInOnly : public ::testing::Test {
 protected:
  void SetUp() override {
    UserResourceFolder.clear();
    MaterialStageFolder.clear();
    ProgramWorkFolder.clear();
  }
  fakes::ScopedSwitchesReset switches_;
};

// Every U=1 … UEnd block of a text that is a shape of the page (not a part
// inside a figure's KG line), read into a shape: fn(block text, shape, line).
template <typename Fn>
int ForEachPageShape(const AnsiString& text, Fn fn) {
  const TStringList lines(text);
  int count = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    if (lines[i] != "U=1") continue;
    AnsiString block;
    TU shape;
    int j = i;
    for (; j < lines.Count(); ++j) {
      block += lines[j] + "\r\n";
      if (lines[j] == "UEnd") break;
      const size_t eq = lines[j].find('=');
      shape.ReadKey(lines[j].substr(0, eq), eq == AnsiString::npos ? "" : lines[j].substr(eq + 1));
    }
    if (TextToInt(ValueOfKeyInText("Shape", block)) != 2222) {
      fn(block, shape, i);
      ++count;
    }
    i = j;
  }
  return count;
}

// Each page shape of the text written again is the same block.
int ExpectShapesReadBack(const AnsiString& text, const std::string& where) {
  return ForEachPageShape(text, [&where](const AnsiString& block, TU& shape, int line) {
    EXPECT_EQ(shape.BlockText(""), block) << where << " line " << line;
  });
}

TEST_F(BuiltInOnly, CommonMaterialsAreFoundAndReadBack) {
  const TStringList& list = BuiltInMaterialList(BuiltInMaterials::Common);
  TStringList names;
  ListMaterialBlockNames(list, names);
  ASSERT_GE(names.Count(), 20);
  const std::set<AnsiString> types = {"人物类"_gbk, "鸟类"_gbk,   "动物类"_gbk, "植物类"_gbk, "景观类"_gbk,
                                      "玩具类"_gbk, "昆虫类"_gbk, "交通类"_gbk, "建筑类"_gbk, "对话框类"_gbk};
  std::set<AnsiString> seen;
  for (const AnsiString& name : names) {
    EXPECT_TRUE(seen.insert(name).second) << "twice: " << platform::GbkToUtf8(name);
    const AnsiString text = GetMaterialText(name);
    ASSERT_FALSE(text.empty()) << platform::GbkToUtf8(name);
    TStringList kinds;
    testing_support::ValuesOfKey(text, "SC_Type", kinds);
    for (const AnsiString& kind : kinds) EXPECT_EQ(types.count(kind), 1u) << platform::GbkToUtf8(kind);
    // The persons are skeleton figures, which the character tests read
    // back; every other material is groups of shapes.
    const bool person = kinds.Count() == 1 && kinds[0] == "人物类"_gbk;
    EXPECT_EQ(HasSkeletonFigure(text), person) << platform::GbkToUtf8(name);
    if (person) continue;
    EXPECT_GE(MaterialGroupCount(name), 1);
    EXPECT_GT(ExpectShapesReadBack(text, platform::GbkToUtf8(name)), 0);
  }
  // Animated materials carry one group per frame.
  EXPECT_EQ(MaterialGroupCount("小鸟"_gbk), 2);
  EXPECT_EQ(MaterialGroupCount("蝴蝶"_gbk), 2);
}

TEST_F(BuiltInOnly, HandShapes) {
  TStringList names;
  ListHandMaterials(names);
  for (const char* wanted : {"掌01", "掌07", "拳01", "手势01", "自然手1"})
    EXPECT_GE(IndexOfTextNoCase(platform::Utf8ToGbk(wanted), names), 0) << wanted;
  for (const AnsiString& name : names) {
    const AnsiString text = HandMaterialText(name);
    TStringList starts, ends;
    testing_support::ValuesOfKey(text, "U", starts);
    testing_support::ValuesOfKey(text, "UEnd", ends);
    EXPECT_GE(starts.Count(), 2) << platform::GbkToUtf8(name);
    EXPECT_EQ(starts.Count(), ends.Count()) << platform::GbkToUtf8(name);
    EXPECT_NE(text.find("bl_skin=1"), AnsiString::npos);
  }
}

TEST_F(BuiltInOnly, StandardBodiesAreSkeletonFigures) {
  for (int angle : {0, 180, 30, 60, 90, 120, 150, -30, -60, -90, -120, -150}) {
    const AnsiString body = StandardBodyForAngle(angle);
    const std::string at = std::to_string(angle);
    ASSERT_TRUE(HasSkeletonFigure(body)) << at;
    TStringList groups;
    EXPECT_TRUE(SplitMaterialGroups(body, groups)) << at;
    EXPECT_EQ(groups.Count(), 1) << at;
    EXPECT_EQ(CountCharIn(';', ValueOfKeyInText("Po", body)), 21) << at;
    EXPECT_EQ(TextToInt(ValueOfKeyInText("Body_Ori", body)), angle) << at;
    const AnsiString bones = UnescapeBreaks56(ValueOfKeyInText("KG", body));
    TStringList ends;
    testing_support::ValuesOfKey(bones, "p_idx2", ends);
    EXPECT_EQ(ends.Count(), 16) << at;
    std::set<int> joints;
    for (const AnsiString& e : ends) joints.insert(TextToInt(e));
    EXPECT_EQ(joints, (std::set<int>{0, 2, 3, 4, 6, 7, 8, 10, 12, 13, 14, 16, 17, 18, 19, 20})) << at;
  }
  EXPECT_NE(StandardMaterialText("Face"), "");
  EXPECT_NE(StandardMaterialText("后耳朵"_gbk), "");
}

TEST_F(BuiltInOnly, ExpressionsAndTracks) {
  const TStringList& smiles = BuiltInMaterialList(BuiltInMaterials::Smiles);
  TStringList names;
  testing_support::ValuesOfKey(smiles.Text(), "name", names);
  ASSERT_GE(names.Count(), 8);
  for (const AnsiString& name : names) {
    const TStringList frames(GetExpressionText(name));
    ASSERT_GT(frames.Count(), 0) << platform::GbkToUtf8(name);
    for (const AnsiString& f : frames) EXPECT_EQ(f.rfind("face=", 0), 0u) << platform::GbkToUtf8(name);
  }

  testing_support::ValuesOfKey(BuiltInMaterialList(BuiltInMaterials::Tracks).Text(), "name", names);
  ASSERT_GE(names.Count(), 6);
  for (const AnsiString& name : names) {
    const TStringList frames(GetTrackText(name));
    ASSERT_GE(frames.Count(), 4) << platform::GbkToUtf8(name);
    for (const AnsiString& f : frames) {
      EXPECT_EQ(f.rfind("track=", 0), 0u);
      // One position pair and 21 joints, then the part order.
      EXPECT_EQ(CountCharIn(';', TabField(f, 0)), 22) << platform::GbkToUtf8(name);
      EXPECT_EQ(TabField(f, 1).rfind("pidx_sno=", 0), 0u);
    }
  }
}

// The person-parts library: the own-drawing block first, then blocks named
// <category>-<name>; each face part is one group of shapes that carry the
// part's keys and read back unchanged, placed by a frame about the head's
// centre; the suits are those of the suit list.
TEST_F(BuiltInOnly, PersonPartsCarryTheirKeysAndFitOneFace) {
  const TStringList& list = BuiltInMaterialList(BuiltInMaterials::Persons);
  TStringList names;
  ListMaterialBlockNames(list, names);
  ASSERT_GT(names.Count(), 30);
  EXPECT_EQ(names[0], "_自己画的素材_"_gbk);
  TStringList groups;
  SplitMaterialGroups(FindMaterialBlock(list, names[0]), groups);
  ASSERT_EQ(groups.Count(), 1);
  EXPECT_EQ(ForEachPageShape(groups[0], [](const AnsiString&, TU&, int) {}), 0);

  // The keys a category's shapes may carry; the first ones each part has.
  struct Keys {
    std::vector<const char*> wanted, more;
  };
  const std::map<std::string, Keys> categories = {
      {"头发", {{"Hair"}, {"Other"}}},
      {"人脸", {{"Face"}, {"Other"}}},
      {"眉毛", {{"Brow_L", "Brow_R"}, {}}},
      {"眼睛", {{"Eye_L", "Eye_R"}, {"Eye_L_B", "Eye_R_B"}}},
      {"鼻子", {{"Nose"}, {}}},
      {"嘴巴", {{"Mouth"}, {}}},
      {"耳朵", {{"Ear_L", "Ear_R"}, {}}},
      {"套装", {{}, {}}}};
  std::map<std::string, int> counts;
  std::map<std::string, std::vector<TRectD>> boxes;  // each part's bounds by category
  std::set<AnsiString> seen;
  for (int i = 1; i < names.Count(); ++i) {
    const std::string name = platform::GbkToUtf8(names[i]);
    EXPECT_TRUE(seen.insert(names[i]).second) << "twice: " << name;
    const size_t dash = name.find('-');
    ASSERT_NE(dash, std::string::npos) << name;
    const std::string category = name.substr(0, dash);
    ASSERT_EQ(categories.count(category), 1u) << name;
    EXPECT_GT(name.size(), dash + 1) << name;
    ++counts[category];
    const AnsiString text = FindMaterialBlock(list, names[i]);
    SplitMaterialGroups(text, groups);
    if (category == "套装") {
      EXPECT_EQ(text, testing_support::SuitMaterialText(platform::Utf8ToGbk(name.substr(dash + 1))))
          << name;
      continue;
    }
    ASSERT_EQ(groups.Count(), 1) << name;
    const Keys& keys = categories.at(category);
    std::set<std::string> carried;
    TRectD box{1e9, 1e9, -1e9, -1e9};
    int frames = 0;
    ForEachPageShape(text, [&](const AnsiString&, TU& u, int) {
      if (u.Shape == 2020) {  // the placing frame, about the head's centre
        ++frames;
        EXPECT_DOUBLE_EQ(u.Left + u.Width / 2.0, 400) << name;
        EXPECT_DOUBLE_EQ(u.Top + u.Height / 2.0, 300) << name;
        return;
      }
      const std::string key = platform::GbkToUtf8(u.UName);
      carried.insert(key);
      for (const TPointD& p : u.Po)
        box = {std::min(box.left, u.Left + p.x), std::min(box.top, u.Top + p.y),
               std::max(box.right, u.Left + p.x), std::max(box.bottom, u.Top + p.y)};
    });
    EXPECT_EQ(frames, 1) << name;
    for (const char* k : keys.wanted) EXPECT_EQ(carried.count(k), 1u) << name << " lacks " << k;
    for (const std::string& k : carried) {
      const bool allowed = std::count(keys.wanted.begin(), keys.wanted.end(), k) > 0 ||
                           std::count(keys.more.begin(), keys.more.end(), k) > 0;
      EXPECT_TRUE(allowed) << name << " carries " << k;
    }
    EXPECT_GT(ExpectShapesReadBack(text, name), 0);
    boxes[category].push_back(box);
  }
  for (const auto& [category, keys] : categories)
    EXPECT_GE(counts[category], category == "套装" ? 3 : 4) << category;

  // Drawn about one head: every brow, eye, nose and mouth lies inside every
  // face, and hair and ears sit on its middle line.
  for (const TRectD& face : boxes["人脸"])
    for (const char* feature : {"眉毛", "眼睛", "鼻子", "嘴巴"})
      for (const TRectD& b : boxes[feature]) {
        EXPECT_GT(b.left, face.left) << feature;
        EXPECT_LT(b.right, face.right) << feature;
        EXPECT_GT(b.top, face.top) << feature;
        EXPECT_LT(b.bottom, face.bottom) << feature;
      }
  for (const char* around : {"头发", "耳朵", "人脸"})
    for (const TRectD& b : boxes[around]) EXPECT_NEAR((b.left + b.right) / 2, 400, 3) << around;
}

TEST_F(BuiltInOnly, BackgroundsAndTheExplosion) {
  const TStringList& names = BackgroundNames();
  ASSERT_EQ(names.Count(), 22);
  for (const AnsiString& line : names) {
    const AnsiString resource = SplitAfter("=", line);
    const AnsiString text = LoadResourceText(resource);
    ASSERT_FALSE(text.empty()) << resource;
    EXPECT_EQ(text.rfind("L\r\n", 0), 0u) << resource;
    EXPECT_NE(ValueOfKeyInText("BackColor", text), "") << resource;
    TStringList groups;
    SplitMaterialGroups(text, groups);
    EXPECT_GE(groups.Count(), 2) << resource;
    EXPECT_GT(ExpectShapesReadBack(text, resource), 5) << resource;
  }

  const AnsiString bomb = ExplosionMaterialText();
  ASSERT_FALSE(bomb.empty());
  EXPECT_EQ(bomb.rfind("G\r\n", 0), 0u);
  TStringList groups;
  EXPECT_FALSE(SplitMaterialGroups(bomb, groups));
  EXPECT_EQ(groups.Count(), 1);
  EXPECT_GT(ExpectShapesReadBack(bomb, "aa_bk_bomb"), 0);
}

}  // namespace
}  // namespace hlxk
