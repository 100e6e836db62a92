// The catalogue of the element operation panels and the panel set.
#include "editor/element_panels.h"

#include <initializer_list>

#include "foundation/vocabulary.h"
#include "platform/string_list.h"

namespace hlxk {

namespace {

struct TCatalogue {
  TElementPanelLayout layout;
  std::initializer_list<const char*> hints;  // UTF-8 source text
};

// In TElementPanel order.
const TCatalogue kCatalogue[kElementPanelCount] = {
    {{"PnLight", 22, 22, 700, 618},
     {"自由弯曲", "边框", "平面与线框", "透明", "颜色渐变", "渐变加大", "渐变减小",
      "中间焦点左移", "中间焦点右移", "中间焦点上移", "中间焦点下移", "消除选择点两边边线",
      "透视", "透视加大", "透视减小", "阴影", "阴影程度", "纹理", "变为线", "变为纹路",
      "颜色融解", "动态绘画", "描边", "涂一亮层", "涂一暗层", "大头钉", "隐藏", "锁住"}},
    {{"PnLine1", 22, 22, 348, 266},
     {"直线", "上下分界线", "左右分界线", "颜色渐变类型", "渐变色减弱", "渐变色加强", "变为面线",
      "变为直面", "颜色融解", "大头钉", "隐藏", "锁住"}},
    {{"PnLine", 22, 22, 288, -1},
     {"自由弯曲", "线纹", "面纹", "亮纹", "暗纹", "色纹", "纹深加大", "纹深减小", "纹宽减小",
      "纹宽加大", "大头钉", "隐藏", "锁住"}},
    {{"PnLeaf", 22, 22, 46, -1}, {"面", "线"}},
    {{"Pn_Light_set", 16, 18, 416, -1},
     {"向外变淡-透明", "向外变淡", "向外变暗", "垂直变淡-透明", "垂直变淡", "垂直变暗",
      "水平变淡-透明", "水平变淡", "水平变暗", "左右变淡-透明", "左右变淡", "左右变暗",
      "上下变淡-透明", "上下变淡", "上下变暗", "左斜变淡-透明", "左斜变淡", "左斜变暗",
      "右斜变淡-透明", "右斜变淡", "右斜变暗", "亮纹", "暗纹"}},
    {{"PnSkeleton", 22, 22, 552, -1},
     {"部位加元素-线", "部位加元素-面", "部位加元素-圆", "部位加光点、亮纹", "部位加暗点、暗纹",
      "透明", "消除选择点两边边线", "放在前面", "放在后面", "复制元素", "粘贴元素", "放大",
      "缩小", "左旋转", "右旋转", "水平翻转", "垂直翻转", "颜色替换", "复制到对侧",
      "手脚姆指方向", "固定身体部位", "生成阴影", "部位选择", "细节直接编辑", "动作演示"}},
    {{"PnFace", 22, 22, 398, -1},
     {"恢复标准样", "皱眉", "眼睛睁开一点", "眼睫毛", "瞳孔", "流泪", "眼珠转动", "对眼",
      "鼻子宽窄", "鼻子高低", "嘴张开一点", "嘴巴宽一点", "下巴左右动", "下巴上下动", "微笑",
      "痛苦", "左转", "右转"}},
    {{"PnRepair", 22, 22, 266, -1},
     {"选择上一个", "选择下一个", "修剪", "上下压缩", "上下拉伸", "左右压缩", "左右拉伸",
      "中心左移", "中心右移", "中心上移", "中心下移", "编辑"}},
    // The group strip is widened so that its part-name box (at 486) shows.
    {{"PnG1", 22, 22, 568, 486},
     {"自由弯曲", "左倾斜", "右倾斜", "上倾斜", "下倾斜", "透视", "水平斜上翻转", "水平斜下翻转",
      "垂直斜左翻转", "垂直斜右翻转", "中心左移", "中心右移", "中心上移", "中心下移", "生成阴影",
      "颜色替换", "中间膨胀/压缩", "单边膨胀-左右", "单边膨胀-上下", "颜色融解", "组合信息",
      "动态绘画"}},
    {{"PnMulSel", 22, 22, 244, -1},
     {"隐藏", "锁住", "反选", "宽度一致", "高度一致", "上对齐", "下对齐", "左对齐", "右对齐",
      "横向均匀分布", "纵向均匀分布"}},
    {{"PnLightDot", 22, 22, 134, -1}, {"调亮", "调暗", "调大", "调小", "隐藏", "锁住"}},
    {{"PnGetPut", 22, 22, 178, -1},
     {"随机大小", "不要随机大小", "随机方向", "不要随机方向", "随机明暗", "不要随机明暗",
      "颜色融解", "不要颜色融解"}},
    {{"PnZoom", 22, 22, 288, -1},
     {"原始大小", "与上页大小一致", "与下页大小一致", "10%", "20%", "30%", "40%", "50%", "60%",
      "70%", "80%", "90%", "当前缩放比例"}},
    {{"PnBmp", 22, 22, 156, -1},
     {"图片描摹", "图片透明", "图片剪切", "图片复制", "图片另存为", "隐藏", "锁住"}},
    {{"PnDot", 22, 22, 266, -1},
     {"笔宽1", "笔宽2", "笔宽3", "笔宽5", "笔宽8", "笔宽12", "笔宽15", "笔宽20", "笔宽30",
      "笔宽50", "边缘不处理", "边缘光滑处理"}},
};

const int kLightSetCodes[] = {21, 121, 22, 23,  123, 24, 25,  125, 26,  27,  127, 28,
                              29, 129, 30, 41,  141, 42, 43,  143, 44,  151, 152};
const int kDotTags[] = {1, 2, 3, 5, 8, 12, 15, 20, 30, 50, 100, 101};

struct TFaceCommand {
  const char* hint;
  const char* command;
};
const TFaceCommand kFaceCommands[] = {
    {"恢复标准样", "Face_reload"},   {"皱眉", "brow_height"},        {"眼睛睁开一点", "eye_open"},
    {"眼睫毛", "face_eyelash"},      {"瞳孔", "face_eyecenter"},     {"流泪", "face_eyetears"},
    {"眼珠转动", "face_eyedltx"},    {"对眼", "face_eyedltxb"},      {"鼻子宽窄", "nose_width"},
    {"鼻子高低", "nose_height"},     {"嘴张开一点", "mouth_open"},   {"嘴巴宽一点", "mouth_width"},
    {"下巴左右动", "jaw_width"},     {"下巴上下动", "jaw_height"},   {"微笑", "face_smile"},
    {"痛苦", "face_pain"},           {"左转", "Face_Rotate_X"},      {"右转", "Face_Rotate_X_R"},
};

int Index(TElementPanel panel) { return static_cast<int>(panel); }

}  // namespace

const TElementPanelLayout& PanelLayout(TElementPanel panel) { return kCatalogue[Index(panel)].layout; }

const std::vector<AnsiString>& PanelHints(TElementPanel panel) {
  static const std::array<std::vector<AnsiString>, kElementPanelCount> hints = [] {
    std::array<std::vector<AnsiString>, kElementPanelCount> all;
    for (int p = 0; p < kElementPanelCount; ++p)
      for (const char* hint : kCatalogue[p].hints) all[p].push_back(platform::Utf8ToGbk(hint));
    return all;
  }();
  return hints[Index(panel)];
}

int PanelButtonOf(TElementPanel panel, const AnsiString& hint) {
  const std::vector<AnsiString>& hints = PanelHints(panel);
  for (size_t k = 0; k < hints.size(); ++k)
    if (hints[k] == hint) return static_cast<int>(k);
  return -1;
}

int PanelButtonTag(TElementPanel panel, int button) {
  if (button < 0 || button >= static_cast<int>(PanelHints(panel).size())) return 0;
  if (panel == TElementPanel::kLightSet) return kLightSetCodes[button];
  if (panel == TElementPanel::kDot) return kDotTags[button];
  return 0;
}

int PanelButtonGroup(TElementPanel panel, int button) {
  if (button < 0 || button >= static_cast<int>(PanelHints(panel).size())) return 0;
  if (panel == TElementPanel::kGetPut) return button / 2 + 10;
  if (panel == TElementPanel::kDot) return button < 10 ? 1 : 2;
  return 0;
}

const std::vector<AnsiString>& PartNameEntries() {
  static const std::vector<AnsiString> entries = [] {
    TStringList list;
    ListFacePartNames(list, true);
    std::vector<AnsiString> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
    return out;
  }();
  return entries;
}

AnsiString FaceCommandForHint(const AnsiString& hint) {
  for (const TFaceCommand& c : kFaceCommands)
    if (platform::Utf8ToGbk(c.hint) == hint) return c.command;
  return {};
}

// --- The panel set ------------------------------------------------------------------------------

void TElementPanelSet::Show(TElementPanel p, bool show) {
  const int i = Index(p);
  if (show && !built[i]) {
    built[i] = true;
    const size_t n = PanelHints(p).size();
    pressed[i].assign(n, false);
    // The "no" buttons of the put-down pairs and the unprocessed edges start
    // pressed.
    if (p == TElementPanel::kGetPut)
      for (size_t k = 1; k < n; k += 2) pressed[i][k] = true;
    if (p == TElementPanel::kDot) pressed[i][10] = true;
  }
  shown[i] = show;
}

void TElementPanelSet::Press(TElementPanel p, int button) {
  const int i = Index(p);
  const int group = PanelButtonGroup(p, button);
  if (group == 0 || button >= static_cast<int>(pressed[i].size())) return;
  for (size_t k = 0; k < pressed[i].size(); ++k)
    if (PanelButtonGroup(p, static_cast<int>(k)) == group) pressed[i][k] = false;
  pressed[i][static_cast<size_t>(button)] = true;
}

bool TElementPanelSet::Pressed(TElementPanel p, int button) const {
  const std::vector<bool>& row = pressed[Index(p)];
  return button >= 0 && button < static_cast<int>(row.size()) && row[static_cast<size_t>(button)];
}

}  // namespace hlxk
