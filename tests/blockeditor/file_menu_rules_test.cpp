// The file panel's menu and tool enabling by the selected row.
#include <gtest/gtest.h>

#include "blockeditor/file_menu_rules.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A row is "1=" plus a file name, "0=" plus a folder name, or empty when nothing is selected. An
// empty optional means the rule gives no answer for that caption, which is different from
// disabled.
TEST(FileMenuRules, ItemsFollowTheSelectedRowsExtension) {
  // The flag decides only some items: the same a.mp4 row has 粘贴背景声音 off without it and on with it.
  // Extensions count only on file rows, regardless of case.
  const struct {
    AnsiString caption;
    std::string row;
    bool files;
    std::optional<bool> enabled;
  } cases[] = {
      {"打开(&O)"_gbk, "", false, false},
      {"打开(&O)"_gbk, "0=..", false, true},
      {"删除(&D)"_gbk, "1=a.txt", false, true},
      {"提取声音"_gbk, "1=a.MP4", false, true},
      {"提取声音"_gbk, "1=a.avi", false, true},
      {"提取声音"_gbk, "1=a.mp3", false, false},
      {"提取声音"_gbk, "0=x.mp4", false, false},  // a folder named like a video
      {"粘贴背景声音"_gbk, "1=a.mp4", false, false},
      {"粘贴背景声音"_gbk, "1=a.mp4", true, true},
      {"音频剪辑与字幕编辑"_gbk, "1=a.WAV", false, true},
      {"音频剪辑与字幕编辑"_gbk, "1=a.mp4", false, false},
      {"产生一个慢速文件"_gbk, "1=a.gsc", false, true},
      {"产生一个镜像文件"_gbk, "1=a.sc", false, false},
      {"移到外面"_gbk, "1=a.avi", false, false},
      {"移到外面"_gbk, "1=a.mp4", false, true},
      {"粘贴(&P)"_gbk, "1=a.mp4", true, std::nullopt},
      {"新建文件夹(&L)"_gbk, "", false, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileMenuItemEnabled(c.caption, c.row, c.files), c.enabled) << c.row;
}

// Visibility is a separate question from enabling. 提取声音 has an enabling rule but gets no answer
// here, while an item tied to .trk rows is hidden when nothing is selected.
TEST(FileMenuRules, VideoAndMotionItemsShowOnlyForTheirRows) {
  EXPECT_EQ(FileMenuItemVisible("临摹视频动作"_gbk, "1=a.mp4"), true);
  EXPECT_EQ(FileMenuItemVisible("临摹视频动作"_gbk, "1=a.trk"), false);
  EXPECT_EQ(FileMenuItemVisible("首动作只做定位"_gbk, "1=a.TRK"), true);
  EXPECT_EQ(FileMenuItemVisible("取消首动作定位"_gbk, ""), false);
  EXPECT_EQ(FileMenuItemVisible("提取声音"_gbk, "1=a.mp4"), std::nullopt);
}

// Tools are looked up by control name instead of caption. SB_Last isn't covered and gives no
// answer, even on a valid row.
TEST(FileMenuRules, ToolsFollowTheSelectedRow) {
  const struct {
    const char* name;
    const char* row;
    std::optional<bool> enabled;
  } cases[] = {
      {"LL_Copy", "", false},         {"LL_del", "0=sub", true},     {"LL_cut_audio", "1=a.mp3", true},
      {"LL_Out", "1=a.mp4", true},    {"LL_Out", "1=a.avi", false},  {"LL_bmp_cut", "1=a.sc", true},
      {"LL_bmp_cut", "1=a.jpeg", true}, {"LL_file_RH", "1=a.gsc", true}, {"LL_Cut_vedio_b", "1=a.avi", true},
      {"LL_get_voice", "1=a.wav", false}, {"SB_Last", "1=a.mp4", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FileToolEnabled(c.name, c.row), c.enabled) << c.name << " " << c.row;
}

}  // namespace
}  // namespace hlxk
