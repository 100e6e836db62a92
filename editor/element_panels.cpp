// The catalogue of the element operation panels and the panel set.
#include "editor/element_panels.h"

#include <initializer_list>

#include "foundation/vocabulary.h"
#include "platform/string_list.h"

namespace hlxk {

namespace {

// A button: its hint (tooltip and command key) and the short name it shows.
struct TButtonNames {
  // Compared as text after conversion to GBK, so one changed character breaks the match. A new
  // wording for a PnFace hint must also go into kFaceCommands, or FaceCommandForHint returns an
  // empty command.
  const char* hint;
  // Used for display only, so it can be shortened freely as long as it stays beside its own hint.
  const char* caption;
};

// A button's number is its position in this list. PanelButtonTag, PanelButtonGroup and the
// starting states in TElementPanelSet::Show depend on those positions, so inserting or moving a
// button in Pn_Light_set, PnGetPut or PnDot means changing them as well.
struct TCatalogue {
  TElementPanelLayout layout;
  std::initializer_list<TButtonNames> buttons;  // UTF-8 source text
};

// In TElementPanel order.
const TCatalogue kCatalogue[kElementPanelCount] = {
    {{"PnLight", 22, true},
     {{"自由弯曲", "弯曲"}, {"边框", "边框"}, {"平面与线框", "面/线"}, {"透明", "透明"}, {"颜色渐变", "渐变"}, {"渐变加大", "渐变+"},
      {"渐变减小", "渐变-"}, {"中间焦点左移", "焦点←"}, {"中间焦点右移", "焦点→"}, {"中间焦点上移", "焦点↑"}, {"中间焦点下移", "焦点↓"},
      {"消除选择点两边边线", "消边线"}, {"透视", "透视"}, {"透视加大", "透视+"}, {"透视减小", "透视-"}, {"阴影", "阴影"}, {"阴影程度", "阴影度"},
      {"纹理", "纹理"}, {"变为线", "变线"}, {"变为纹路", "变纹路"}, {"颜色融解", "融解"}, {"动态绘画", "动画"}, {"描边", "描边"},
      {"涂一亮层", "亮层"}, {"涂一暗层", "暗层"}, {"大头钉", "钉住"}, {"隐藏", "隐藏"}, {"锁住", "锁住"}}},
    {{"PnLine1", 22, true},
     {{"直线", "直线"}, {"上下分界线", "上下分"}, {"左右分界线", "左右分"}, {"颜色渐变类型", "渐变型"}, {"渐变色减弱", "渐变-"}, {"渐变色加强", "渐变+"},
      {"变为面线", "变面线"}, {"变为直面", "变直面"}, {"颜色融解", "融解"}, {"大头钉", "钉住"}, {"隐藏", "隐藏"}, {"锁住", "锁住"}}},
    {{"PnLine", 22, false},
     {{"自由弯曲", "弯曲"}, {"线纹", "线纹"}, {"面纹", "面纹"}, {"亮纹", "亮纹"}, {"暗纹", "暗纹"}, {"色纹", "色纹"}, {"纹深加大", "纹深+"},
      {"纹深减小", "纹深-"}, {"纹宽减小", "纹宽-"}, {"纹宽加大", "纹宽+"}, {"大头钉", "钉住"}, {"隐藏", "隐藏"}, {"锁住", "锁住"}}},
    {{"PnLeaf", 22, false},
     {{"面", "面"}, {"线", "线"}}},
    {{"Pn_Light_set", 16, false},
     {{"向外变淡-透明", "外透"}, {"向外变淡", "外淡"}, {"向外变暗", "外暗"}, {"垂直变淡-透明", "竖透"}, {"垂直变淡", "竖淡"}, {"垂直变暗", "竖暗"},
      {"水平变淡-透明", "横透"}, {"水平变淡", "横淡"}, {"水平变暗", "横暗"}, {"左右变淡-透明", "左右透"}, {"左右变淡", "左右淡"}, {"左右变暗", "左右暗"},
      {"上下变淡-透明", "上下透"}, {"上下变淡", "上下淡"}, {"上下变暗", "上下暗"}, {"左斜变淡-透明", "左斜透"}, {"左斜变淡", "左斜淡"},
      {"左斜变暗", "左斜暗"}, {"右斜变淡-透明", "右斜透"}, {"右斜变淡", "右斜淡"}, {"右斜变暗", "右斜暗"}, {"亮纹", "亮纹"}, {"暗纹", "暗纹"}}},
    {{"PnSkeleton", 22, false},
     {{"部位加元素-线", "加线"}, {"部位加元素-面", "加面"}, {"部位加元素-圆", "加圆"}, {"部位加光点、亮纹", "加亮"}, {"部位加暗点、暗纹", "加暗"},
      {"透明", "透明"}, {"消除选择点两边边线", "消边线"}, {"放在前面", "前面"}, {"放在后面", "后面"}, {"复制元素", "复制"}, {"粘贴元素", "粘贴"},
      {"放大", "放大"}, {"缩小", "缩小"}, {"左旋转", "左旋"}, {"右旋转", "右旋"}, {"水平翻转", "左右翻"}, {"垂直翻转", "上下翻"},
      {"颜色替换", "换色"}, {"复制到对侧", "到对侧"}, {"手脚姆指方向", "拇指"}, {"固定身体部位", "固定"}, {"生成阴影", "阴影"}, {"部位选择", "选部位"},
      {"细节直接编辑", "细节"}, {"动作演示", "演示"}}},
    {{"PnFace", 22, false},
     {{"恢复标准样", "标准"}, {"皱眉", "皱眉"}, {"眼睛睁开一点", "睁眼"}, {"眼睫毛", "睫毛"}, {"瞳孔", "瞳孔"}, {"流泪", "流泪"},
      {"眼珠转动", "转眼"}, {"对眼", "对眼"}, {"鼻子宽窄", "鼻宽"}, {"鼻子高低", "鼻高"}, {"嘴张开一点", "张嘴"}, {"嘴巴宽一点", "嘴宽"},
      {"下巴左右动", "下巴横"}, {"下巴上下动", "下巴竖"}, {"微笑", "微笑"}, {"痛苦", "痛苦"}, {"左转", "左转"}, {"右转", "右转"}}},
    {{"PnRepair", 22, false},
     {{"选择上一个", "上一个"}, {"选择下一个", "下一个"}, {"修剪", "修剪"}, {"上下压缩", "上下压"}, {"上下拉伸", "上下拉"}, {"左右压缩", "左右压"},
      {"左右拉伸", "左右拉"}, {"中心左移", "中心←"}, {"中心右移", "中心→"}, {"中心上移", "中心↑"}, {"中心下移", "中心↓"}, {"编辑", "编辑"}}},
    // The group strip has a part-name box after its buttons.
    {{"PnG1", 22, true},
     {{"自由弯曲", "弯曲"}, {"左倾斜", "左倾"}, {"右倾斜", "右倾"}, {"上倾斜", "上倾"}, {"下倾斜", "下倾"}, {"透视", "透视"},
      {"水平斜上翻转", "斜上翻"}, {"水平斜下翻转", "斜下翻"}, {"垂直斜左翻转", "斜左翻"}, {"垂直斜右翻转", "斜右翻"}, {"中心左移", "中心←"},
      {"中心右移", "中心→"}, {"中心上移", "中心↑"}, {"中心下移", "中心↓"}, {"生成阴影", "阴影"}, {"颜色替换", "换色"}, {"中间膨胀/压缩", "膨胀"},
      {"单边膨胀-左右", "左右胀"}, {"单边膨胀-上下", "上下胀"}, {"颜色融解", "融解"}, {"组合信息", "信息"}, {"动态绘画", "动画"}}},
    {{"PnMulSel", 22, false},
     {{"隐藏", "隐藏"}, {"锁住", "锁住"}, {"反选", "反选"}, {"宽度一致", "同宽"}, {"高度一致", "同高"}, {"上对齐", "上齐"}, {"下对齐", "下齐"},
      {"左对齐", "左齐"}, {"右对齐", "右齐"}, {"横向均匀分布", "横匀"}, {"纵向均匀分布", "纵匀"}}},
    {{"PnLightDot", 22, false},
     {{"调亮", "调亮"}, {"调暗", "调暗"}, {"调大", "调大"}, {"调小", "调小"}, {"隐藏", "隐藏"}, {"锁住", "锁住"}}},
    {{"PnGetPut", 22, false},
     {{"随机大小", "随大小"}, {"不要随机大小", "定大小"}, {"随机方向", "随方向"}, {"不要随机方向", "定方向"}, {"随机明暗", "随明暗"},
      {"不要随机明暗", "定明暗"}, {"颜色融解", "融解"}, {"不要颜色融解", "不融解"}}},
    {{"PnZoom", 22, false},
     {{"原始大小", "原大"}, {"与上页大小一致", "同上页"}, {"与下页大小一致", "同下页"}, {"10%", "10%"}, {"20%", "20%"}, {"30%", "30%"},
      {"40%", "40%"}, {"50%", "50%"}, {"60%", "60%"}, {"70%", "70%"}, {"80%", "80%"}, {"90%", "90%"},
      {"当前缩放比例", "当前"}}},
    {{"PnBmp", 22, false},
     {{"图片描摹", "描摹"}, {"图片透明", "透明"}, {"图片剪切", "剪切"}, {"图片复制", "复制"}, {"图片另存为", "另存"}, {"隐藏", "隐藏"},
      {"锁住", "锁住"}}},
    {{"PnDot", 22, false},
     {{"笔宽1", "1"}, {"笔宽2", "2"}, {"笔宽3", "3"}, {"笔宽5", "5"}, {"笔宽8", "8"}, {"笔宽12", "12"}, {"笔宽15", "15"},
      {"笔宽20", "20"}, {"笔宽30", "30"}, {"笔宽50", "50"}, {"边缘不处理", "不光滑"}, {"边缘光滑处理", "光滑"}}},
};

// Runs parallel to the 23 buttons of Pn_Light_set: button 0 (向外变淡-透明) has 21, button 1 (向外变淡) has
// 121 and button 21 (亮纹) has 151. The array must stay as long as the button list, because
// PanelButtonTag checks its index only against the list.
const int kLightSetCodes[] = {21, 121, 22, 23,  123, 24, 25,  125, 26,  27,  127, 28,
                              29, 129, 30, 41,  141, 42, 43,  143, 44,  151, 152};
// Parallel to PnDot's twelve buttons. The first ten values equal the width in the hint, so button
// 4 (笔宽8) has 8; 100 and 101 belong to the two edge buttons.
const int kDotTags[] = {1, 2, 3, 5, 8, 12, 15, 20, 30, 50, 100, 101};

struct TFaceCommand {
  const char* hint;
  const char* command;
};
// Searched by hint, not by position, so the order here is free, unlike in the two tag arrays
// above. It covers the 18 hints of PnFace.
const TFaceCommand kFaceCommands[] = {
    {"恢复标准样", "Face_reload"},   {"皱眉", "brow_height"},        {"眼睛睁开一点", "eye_open"},
    {"眼睫毛", "face_eyelash"},      {"瞳孔", "face_eyecenter"},     {"流泪", "face_eyetears"},
    {"眼珠转动", "face_eyedltx"},    {"对眼", "face_eyedltxb"},      {"鼻子宽窄", "nose_width"},
    {"鼻子高低", "nose_height"},     {"嘴张开一点", "mouth_open"},   {"嘴巴宽一点", "mouth_width"},
    {"下巴左右动", "jaw_width"},     {"下巴上下动", "jaw_height"},   {"微笑", "face_smile"},
    {"痛苦", "face_pain"},           {"左转", "Face_Rotate_X"},      {"右转", "Face_Rotate_X_R"},
};

// The enum value serves directly as an array index without a range check, so its order must follow
// kCatalogue and a caller must pass a real panel.
int Index(TElementPanel panel) { return static_cast<int>(panel); }

}  // namespace

// The reference points into the constant catalogue, so callers may keep it.
const TElementPanelLayout& PanelLayout(TElementPanel panel) { return kCatalogue[Index(panel)].layout; }

const std::vector<AnsiString>& PanelHints(TElementPanel panel) {
  // The UTF-8 hints of the whole catalogue are converted once, on the first call, and kept until
  // the program ends. Later calls only index the result, and references handed out stay valid.
  static const std::array<std::vector<AnsiString>, kElementPanelCount> hints = [] {
    std::array<std::vector<AnsiString>, kElementPanelCount> all;
    for (int p = 0; p < kElementPanelCount; ++p)
      for (const TButtonNames& b : kCatalogue[p].buttons) all[p].push_back(platform::Utf8ToGbk(b.hint));
    return all;
  }();
  return hints[Index(panel)];
}

const std::vector<AnsiString>& PanelCaptions(TElementPanel panel) {
  // Built in the same order as the hints, so caption k and hint k belong to the same button.
  static const std::array<std::vector<AnsiString>, kElementPanelCount> captions = [] {
    std::array<std::vector<AnsiString>, kElementPanelCount> all;
    for (int p = 0; p < kElementPanelCount; ++p)
      for (const TButtonNames& b : kCatalogue[p].buttons) all[p].push_back(platform::Utf8ToGbk(b.caption));
    return all;
  }();
  return captions[Index(panel)];
}

int PanelButtonTag(TElementPanel panel, int button) {
  // This test protects the array accesses below. A button outside the panel gives 0, the same
  // answer as a button of a panel without tags.
  if (button < 0 || button >= static_cast<int>(PanelHints(panel).size())) return 0;
  if (panel == TElementPanel::kLightSet) return kLightSetCodes[button];
  if (panel == TElementPanel::kDot) return kDotTags[button];
  return 0;
}

int PanelButtonGroup(TElementPanel panel, int button) {
  if (button < 0 || button >= static_cast<int>(PanelHints(panel).size())) return 0;
  // Neighbouring buttons form an on/off pair: 0 and 1 give group 10, 2 and 3 give 11, up to 6 and
  // 7 with 13. The offset keeps the first pair away from 0, which means no group.
  if (panel == TElementPanel::kGetPut) return button / 2 + 10;
  // Buttons 0 to 9 are the widths, 10 and 11 the edge choices, so one of each kind can be pressed
  // at the same time. Group numbers need to differ only within a panel, since Press compares them
  // inside one panel.
  if (panel == TElementPanel::kDot) return button < 10 ? 1 : 2;
  return 0;
}

const std::vector<AnsiString>& PartNameEntries() {
  // The names are collected on the first call and copied out of the temporary string list; later
  // calls return the same vector.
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
  // The incoming hint is GBK, as PanelHints delivers it, so the table's UTF-8 text is converted
  // before the comparison. For example 微笑 gives "face_smile"; a hint that is not in the table
  // gives an empty string.
  for (const TFaceCommand& c : kFaceCommands)
    if (platform::Utf8ToGbk(c.hint) == hint) return c.command;
  return {};
}

// --- The panel set ------------------------------------------------------------------------------

void TElementPanelSet::Show(TElementPanel p, bool show) {
  const int i = Index(p);
  // The button states are set up only when a panel is first shown. Hiding it and showing it again
  // skips this block, so what the user pressed is kept.
  if (show && !built[i]) {
    built[i] = true;
    const size_t n = PanelHints(p).size();
    // One entry per button, all released; the row must have its full size before the single states
    // below are set.
    pressed[i].assign(n, false);
    // The "no" buttons of the put-down pairs and the unprocessed edges start
    // pressed.
    if (p == TElementPanel::kGetPut)
      for (size_t k = 1; k < n; k += 2) pressed[i][k] = true;
    // Index 10 is 边缘不处理, the first button of the edge group. None of the ten widths is pressed at
    // this point.
    if (p == TElementPanel::kDot) pressed[i][10] = true;
  }
  shown[i] = show;
}

void TElementPanelSet::Press(TElementPanel p, int button) {
  const int i = Index(p);
  const int group = PanelButtonGroup(p, button);
  // Group 0 covers plain buttons and also negative or too large numbers, because PanelButtonGroup
  // returns 0 for those. The size test catches a panel that has not been shown yet, whose row is
  // still empty.
  if (group == 0 || button >= static_cast<int>(pressed[i].size())) return;
  // The group is released first and the button pressed afterwards, so exactly one of the group
  // ends up pressed, and pressing it again does not release it. Button 4 of PnGetPut is in group
  // 12: 4 and 5 are cleared, then 4 is set.
  for (size_t k = 0; k < pressed[i].size(); ++k)
    if (PanelButtonGroup(p, static_cast<int>(k)) == group) pressed[i][k] = false;
  pressed[i][static_cast<size_t>(button)] = true;
}

bool TElementPanelSet::Pressed(TElementPanel p, int button) const {
  const std::vector<bool>& row = pressed[Index(p)];
  // The range is tested before the access, so a button outside the row, or a panel whose row is
  // still empty, counts as not pressed.
  return button >= 0 && button < static_cast<int>(row.size()) && row[static_cast<size_t>(button)];
}

}  // namespace hlxk
