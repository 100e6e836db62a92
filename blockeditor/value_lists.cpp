// The value lists of the statement panel (value_lists.h).  The table holds
// each list's name, how it is built and its fixed items separated by "|";
// "@V" stands for "变量1" … "变量10".
#include "blockeditor/value_lists.h"

#include <algorithm>
#include <vector>

#include "blockeditor/program_lookups.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Tells FillValueList where a row's items come from and in which order they are joined. The two
// "ThenFixed" kinds put the program's names in front of the row's items, while kElementsSorted
// merges both into one sorted run. For kVoices, kModules and kFonts the switch does not read the
// row's items, so text put there would have no effect. A new kind needs its own case in that
// switch, or its lists come back found but empty.
enum TBuild {
  kFixed,
  kElementsThenFixed,   // program element names (sorted), then the items
  kElementsSorted,      // element names and items, all sorted together
  kSpeakersThenFixed,   // program material names (sorted), then the items
  kVoices,
  kModules,
  kFonts,
};

// The table as written in the source: plain pointers to string literals. Lookups do not search it
// directly, because ReadyRows first turns names and items into GBK.
struct TListRow {
  const char* name;
  TBuild build;
  // An empty string, not null, stands for "no fixed items": ReadyRows looks at the first character
  // without a null test.
  const char* items;
};

// clang-format off
const TListRow kRows[] = {
    {"关系", kFixed, "等于|是|相似|不等于|大于|小于|大于等于|小于等于"},
    {"运算", kFixed, "等于|加|减|乘|除|整除|余数|取整"},
    {"方向", kFixed, "水平|垂直|水平正向|水平反向|垂直正向|垂直反向"},
    {"文字方向", kFixed, "纵向|横向"},
    {"标签边框", kFixed,
     "无|小|中|大|描黑边|描白边|阴影|左指向|右指向|上指向|下指向|左上指向|左下指向|右上指向|"
     "右下指向"},
    {"箭头方向", kFixed,
     "上|下|左|右|左上|左下|右上|右下|左右移动|右左移动|上下移动|下上移动|圆圈"},
    {"箭头大小", kFixed, "特小|小|中|大|特大|10|12|18|20|22|25|30|35|42|45|50|55|60|70|80|100"},
    {"标签大小", kFixed,
     "特小|小|中小|中|中大|大|特大|巨大|10|11|12|13|14|15|16|18|20|22|25|28|30|32|35|38|40|42|"
     "45|48|50|60|70|80|90|100|110|120"},
    {"字号", kFixed, "8|10|12|14|18|20|25|30|40|50|60"},
    {"鼠标位置", kFixed, "中|上|下|左|右"},
    {"随机位置", kFixed,
     "随机|上|下|左|右|上中|下中|左中|右中|左上|左下|右上|右下|鼠标左|鼠标右|鼠标上|鼠标下"},
    {"函数", kFixed, "sin|cos|tan|asin|acos|atan|abs|sqrt|floor|ceil|round"},
    {"人物部位", kFixed,
     "左眼|右眼|鼻子|嘴巴|头发|胸部|肚子|左肩|右肩|左手|右手|左肘|右肘|左脚|右脚|左膝|右膝"},
    {"选择素材", kElementsThenFixed,
     "上一个素材|下一个素材|第一个素材|最后一个素材|随机选择|随机从图层选择|身份号"},
    {"绑定素材", kElementsThenFixed, ""},
    {"选择说话人素材", kSpeakersThenFixed, "_所有_"},
    {"人物颜色部位", kFixed, "衣服|头发"},
    {"选择说话人素材B", kSpeakersThenFixed, "无|_所有_"},
    {"选择说话人素材C", kSpeakersThenFixed, "无|_所有_"},
    {"删除素材", kElementsSorted,
     "--无--|--默认--|--所有--|--所有素材--|--出界素材--|--所有标签--|--所有视频--|"
     "--所有箭头--|--说话人--|--所有说话人--|--隐藏说话人--"},
    {"封面时长", kFixed, "0.1秒|0.3秒|0.5秒|1秒|3秒|5秒"},
    {"作为背景对象", kFixed, "选择|所有|所有素材|所有标签"},
    {"身份号方式", kFixed, "设置|获取"},
    {"作为主角", kFixed, "主角|男主角|女主角"},
    {"语音", kVoices, ""},
    {"隐藏素材动作", kFixed,
     "显示|爆炸|旋转|晃动|按钮动作|飘落|掉在地上|下落|飘升|上升|随机旋转|放大|缩小|随机缩放|"
     "颜色调亮|颜色调暗"},
    {"动作模式", kFixed,
     "停止|旋转|晃动|按钮动作|随机旋转|放大|缩小|随机缩放|颜色调亮|颜色调暗|下雨|下雪|"
     "树叶掉落|花朵掉落|树叶变绿|花朵变红|云朵漂移|水波荡漾|爆炸|死亡|消失|显示"},
    {"前后", kFixed, "前|后"},
    {"转不转", kFixed, "旋转|不转"},
    {"人物部位b", kFixed,
     "脸|脖子|左肩|右肩|上衣|左上臂|右上臂|左下臂|右下臂|左手|右手|裙子|左大腿|右大腿|左小腿|"
     "右小腿|左脚|右脚"},
    {"人物部位c", kFixed,
     "脸|脖子|左肩|右肩|上衣|左上臂|右上臂|左下臂|右下臂|左手|右手|裙子|左大腿|右大腿|左小腿|"
     "右小腿|左脚|右脚|左手抱|右手抱|双手抱|左腿夹|右腿夹"},
    {"绑定模式", kFixed, "立即绑定|接触绑定"},
    {"碰撞程度", kFixed, "接近|轻度|中度|重度"},
    {"碰撞事件", kFixed, "爆炸|碎裂|变形|消失|弹回|掉在地上|下落|上升|飘落|飘升"},
    {"解绑后", kFixed, "消失|掉在地上|下落|上升|飘落|飘升"},
    {"解绑秒数", kFixed, "0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20"},
    {"绑定部位", kFixed,
     "脸|脖子|左肩|右肩|胸前|背后|上衣|左上臂|右上臂|左下臂|右下臂|左手|右手|裙子|左大腿|"
     "右大腿|左小腿|右小腿|左脚|右脚|上边|上边靠下|下边|下边靠上|左边|左边靠右|右边|右边靠左"},
    {"点缀方式", kFixed, "分散|集中"},
    {"结束嘴型", kFixed, "|闭合|张开|张大|微笑|大笑|痛苦|流泪|大哭"},
    {"人物动作方式", kFixed,
     "连续|零次|一次|二次|三次|四次|五次|六次|七次|八次|九次|十次|首尾一次|一次后垂手|"
     "一次后抱胸|一次后抱手|一次后插手|二次后垂手|二次后抱胸|二次后抱手|二次后插手|三次后垂手|"
     "三次后抱胸|三次后抱手|三次后插手"},
    {"人物说话方式", kFixed, "连续|零次|一次|二次|三次|四次|五次|六次|七次|八次|九次|十次"},
    {"人物说话方式1", kFixed,
     "连续|零次|一次|二次|三次|四次|五次|六次|七次|八次|九次|十次|慢速连续|慢速一次|慢速二次|"
     "慢速三次|慢速四次|慢速五次|慢速六次|慢速七次|慢速八次|慢速九次|慢速十次|极慢连续|"
     "极慢一次|极慢二次|极慢三次|极慢四次|极慢五次|极慢六次|极慢七次|极慢八次|极慢九次|"
     "极慢十次"},
    {"人物动作方向", kFixed, "反向|正向"},
    {"素材位置调整", kFixed, "最前面|最后面|不变"},
    {"停顿选项", kFixed,
     "时间|视频暂停|视频继续|视频反向|视频暂停-小窗|视频继续-小窗|视频反向-小窗|背景暂停|"
     "背景继续"},
    {"人物动作速度", kFixed, "默认|慢一点|再慢一点|最慢"},
    {"人物动作位置", kFixed,
     "默认|居中|对称|偏中|对称偏中|左一点|右一点|左一些|右一些|上一点|下一点|上一些|下一些"},
    {"人物动作添加", kFixed, "添加|替换"},
    {"人物动作表情添加", kFixed, "动作|表情|动作表情"},
    {"动作顺序", kFixed, "反序|正序"},
    {"动作连续", kFixed, "连续|不连续"},
    {"直角与圆角", kFixed, "直角|圆角"},
    {"图层布局", kFixed, "居中|居左|居右|居上|居下|居左上|居左下|居右上|居右下"},
    {"显隐", kFixed, "隐藏|显示"},
    {"素材进入模式", kFixed,
     "静止|隐藏|左边进入|右边进入|上边进入|下边进入|图片-下拉|图片-上拉|图片-左拉|图片-右拉|"
     "动图动作-极高速|动图动作-高速|动图动作-中速|动图动作-低速|动图动作-极低速|动图动作-不动|"
     "动态绘画-高速|动态绘画-中速|动态绘画-低速|弹吉他|弹吉他-快|弹吉他-慢|弹吉他-最慢|背吉他|"
     "举酒杯|挥舞鲜花|手捧鲜花|拿麦克风|拿手机|打雨伞|背包|背行李箱|斜挎包|背画板|背滑翔伞|"
     "背木头|背石头|背行囊|背麻袋|手提包|手拿矿泉水|手提塑料桶|挑担子|背锄头|搬砖|搬石头|围裙|"
     "拿馒头|端饭碗|坐着|蹲着"},
    {"运动模式", kFixed,
     "清除模式|活动|静止|动图动作|动作一次|低速移动|中速移动|高速移动|左边进入|右边进入|"
     "上边进入|下边进入|图片-下拉|图片-上拉|图片-左拉|图片-右拉|动态绘画1|动态绘画2|"
     "动态绘画结束|跳跃|沿轨迹线|沿轨迹线消失|沿轨迹线来回|沿目标方向|沿鼠标方向|随机移动|"
     "随机缩放|随机旋转|随机弹跳|左旋转|右旋转|晃动|闪动|越来越大|越来越小|越来越亮|越来越暗|"
     "左转圈|右转圈|循环移动|来回移动|飘落|掉在地上|连续飘落|下落|连续下落|飘升|连续飘升|上升|"
     "连续上升"},
    {"图层运动模式", kFixed,
     "清除模式|活动|移动|快速移动|整体随机移动|素材随机移动|整体随机缩放|素材随机缩放|"
     "整体随机旋转|素材随机旋转|闪动|循环移动|来回移动|沿轨迹线|素材飘落|素材连续飘落|"
     "素材下落|素材连续下落|素材飘升|素材连续飘升|素材上升|素材连续上升"},
    {"方向与程度", kFixed, "上|下|左|右|左上|左下|右上|右下|无|特大|大|中|小|特小"},
    {"运动速度", kFixed, "极高速|高速|中速|低速|极低速"},
    {"位置与移动", kFixed,
     "--无--|居中|左对齐|右对齐|上对齐|下对齐|下移|上移|左移|右移|左右来回|右左来回|上下来回|"
     "下上来回|上下左右|左上移|左下移|右上移|右下移"},
    {"背景动画", kFixed,
     "--无--|放大|缩小|缩放|放缩|连续放大|连续缩小|下小雨|下中雨|下大雨|下小雪|下中雪|下大雪|"
     "变暗|变亮|闪光|太阳升|太阳落|月亮升|月亮落|星星闪烁|波光点点|气泡飘移|气泡上升|气泡下降|"
     "云朵|一片云|落叶|单飞鸟|双飞鸟|一条鱼|两条鱼|波浪"},
    {"自动调头", kFixed, "不调头|左右|上下|上下左右"},
    {"配音等待", kFixed, "不等待|等待"},
    {"要不要", kFixed, "不要|要"},
    {"视频特效", kFixed,
     "无|快进|慢放|倒放|顺放倒放|倒放顺放|边框|阴影|圆形|圆边|圆形阴影|透明|圆形透明|白色透明|"
     "黑色透明|半透明1|半透明2|半透明3|逐渐透明|三角形|六边形|八边形|水平镜像|水平镜像2|"
     "垂直镜像|垂直镜像2|对称镜像|对称镜像2|大小框|田字框|镜像田字框|对称田字框|心形|涂抹|"
     "爆炸|树叶1|树叶2|树叶3|树叶4|树叶5|书本|房子|扇形|云朵形|动物头|灯笼形|酒瓶形|酒杯形|"
     "苹果形|桃子形|水滴形|花瓣形|颜色过滤1|颜色过滤2|颜色过滤3|颜色过滤4|颜色过滤5|颜色过滤6|"
     "左层叠|右层叠|左移入|右移入|上移入|下移入|左推出|右推出|中间推出|上下分开|左右分开|"
     "上拉打开|下拉打开|左拉打开|右拉打开|边缘融解1|边缘融解2|边缘融解3|百叶窗1|百叶窗2|"
     "百叶窗3|中心开花|中心收拢|绘画模式1|绘画模式2|绘画模式3|黑白"},
    {"修剪形状", kFixed,
     "|无|圆形|三角形|六边形|八边形|心形|涂抹|爆炸|树叶1|树叶2|树叶3|树叶4|树叶5|书本|房子|"
     "扇形|云朵形|动物头|灯笼形|酒瓶形|酒杯形|苹果形|桃子形|水滴形|花瓣形|颜色过滤1|颜色过滤2|"
     "颜色过滤3|颜色过滤4|颜色过滤5|颜色过滤6|半透明|圈选|聚焦"},
    {"视频循环", kFixed, "是|否"},
    {"说话速度", kFixed, "高速|中高速|中速|中低速|低速"},
    {"是否字幕", kFixed, "显示|不显示"},
    {"图层素材", kFixed, "素材|图层"},
    {"图层位置", kFixed, "前面|后面"},
    {"画幅", kFixed, "单幅|多幅"},
    {"有无", kFixed, "有|无"},
    {"线面", kFixed, "面|线"},
    {"含不含背景", kFixed, "含背景|不含背景"},
    {"对话框输入", kFixed, "单选|输入|提示"},
    {"按钮类型", kFixed, "普通|边框|透明"},
    {"XY", kFixed, "X|Y"},
    {"来源", kFixed,
     "分支变量|@V|坐标X|坐标Y|鼠标X|鼠标Y|素材身份号|素材选择|素材状态-显示|素材状态-隐藏"},
    {"去向", kFixed, "分支变量|@V"},
    {"变量名", kFixed, "运算器|分支变量|@V"},
    {"条件变量", kFixed,
     "活动素材|随机选择素材|随机从图层选择素材|素材接触|素材接触-隐藏|素材接触-显示|"
     "素材接触-深度|素材接触-重度|同层素材接触|同层素材接触-深度|同层素材接触-重度|目标接触|"
     "素材名称|素材大小|素材方向-X正向|素材方向-X反向|素材方向-Y正向|素材方向-Y反向|素材出界|"
     "素材出界-左|素材出界-右|素材出界-上|素材出界-下|其他素材出界|鼠标选中|鼠标选中-隐藏|"
     "素材数量|图层素材数量|显示素材数量|隐藏素材数量|坐标X|坐标Y|素材坐标X|素材坐标Y|"
     "鼠标坐标X|鼠标坐标Y|鼠标点中素材|鼠标点中素材-显示|鼠标点中素材-隐藏|素材身份号|身份号|"
     "身份号选素材|图层号|图层数|随机数10|随机数100|计分值|定时次数|运算器|分支变量|@V"},
    {"运算主体", kFixed, "运算器|分支变量|定时次数|身份号|@V"},
    {"运算主体B", kFixed, "运算器|分支变量|定时次数|身份号|@V|素材名称|素材身份号"},
    {"模块名", kModules, ""},
    {"字体名", kFonts, ""},
    {"文字解说位置X", kFixed, "左边|左中|中左|中|中右|右中|右边"},
    {"字幕位置", kFixed,
     "顶部|上部|中上部|中部|中下部|下部|底部|竖向中部|左边缘|左边|左中|中左|右边缘|右边|右中|"
     "中右"},
    {"标签生存秒数", kFixed,
     "长期|下一个|下一分段|下一备注|下一背景|下一素材|下一标签|下一箭头|下一按钮|下一视频|"
     "下一动作|下一表情|下一说话|下一字幕|0|1|2|3|4|5|10|15|20|50|75|100"},
    {"封面模式", kFixed, "有底|无底"},
    {"字幕颜色", kFixed,
     "|白色|黑色|红色|绿色|蓝色|黄色|青色|紫色|镉红|砖红|番茄红|印度红|靛青色|森林绿|草色绿|"
     "深蓝|土耳其蓝|天蓝灰|香蕉黄|金黄|肉黄|橘黄|棕色|赫色|紫罗兰"},
    {"字幕效果", kFixed,
     "无|涂色-极高速|涂色-高速|涂色-中高速|涂色-中速|涂色-中低速|涂色-低速|涂色-极低速|"
     "底-黑色|底-白色|底-红色|底-绿色|底-蓝色|底-黄色|底-青色|底-棕色|阴影-黑色|阴影-灰色|"
     "阴影-白色"},
    {"启动不启动", kFixed, "不启动|启动"},
    {"启动与停止", kFixed, "停止|启动"},
    {"含不含鼠标按键", kFixed, "含|不含"},
    {"清除原选择", kFixed, "否|是"},
    {"隐藏素材", kFixed, "不含|含|只含"},
    {"坐标来源", kFixed,
     "素材|素材上部|素材下部|素材左部|素材右部|随机素材|图层随机素材|鼠标|鼠标点中素材|"
     "鼠标点中素材-显示|鼠标点中素材-隐藏|中心|上边|下边|左边|右边|左上角|右上角|左下角|"
     "右下角|上边随机|下边随机|左边随机|右边随机|素材右上边|素材右下边|素材左上边|素材左下边"},
    {"目标来源", kFixed,
     "素材|素材上部|素材下部|素材左部|素材右部|随机素材|图层随机素材|鼠标|鼠标点中素材|"
     "鼠标点中素材-显示|鼠标点中素材-隐藏|中心|上边|下边|左边|右边|左上角|右上角|左下角|"
     "右下角|上边随机|下边随机|左边随机|右边随机|素材右上边|素材右下边|素材左上边|素材左下边"},
    {"键值", kFixed, "空格|回车|上|下|左|右|任意"},
};
// clang-format on

static_assert(std::size(kRows) == kValueListCount);

// A table row in the form lookups need: name and items in GBK, the items already split and "@V"
// already expanded. Later calls share these rows, so FillValueList copies from them and leaves
// them unchanged.
struct TReadyRow {
  AnsiString name;
  TBuild build;
  TStringList items;
};

// Converts the table on the first call and hands the same rows to later ones. The function-local
// static is initialised once even if several threads arrive together, and the returned reference
// stays good for the rest of the run. The order is that of kRows, which ValueListNames passes on.
const std::vector<TReadyRow>& ReadyRows() {
  static const std::vector<TReadyRow> rows = [] {
    std::vector<TReadyRow> out;
    out.reserve(std::size(kRows));
    for (const TListRow& row : kRows) {
      TReadyRow r{platform::Utf8ToGbk(row.name), row.build, {}};
      // Rows without fixed items skip the split, so r.items stays empty whatever SplitToList makes
      // of an empty text.
      if (*row.items) {
        TStringList items;
        SplitToList("|", platform::Utf8ToGbk(row.items), items);
        for (const AnsiString& item : items) {
          // Only an item that is exactly "@V" expands; the mark inside a longer item would stay as
          // typed. The ten variables take the mark's place in the order: "运算器|分支变量|@V" becomes 12
          // items, and in 运算主体B the items 素材名称 and 素材身份号 still follow after 变量10.
          if (item == "@V") {
            for (int i = 1; i <= 10; ++i) r.items.Add("变量"_gbk + IntToText(i));
          } else {
            r.items.Add(item);
          }
        }
      }
      out.push_back(std::move(r));
    }
    return out;
  }();
  return rows;
}

// Adds behind what `to` already holds, in the order of `from`. Nothing is compared here, so a
// program element named like a fixed item can show up beside it; kElementsSorted drops such
// doubles itself.
void Append(TStringList& to, const TStringList& from) {
  for (const AnsiString& s : from) to.Add(s);
}

}  // namespace

// Picks the row by name, then builds a fresh list according to the row's kind. The name has to be
// GBK, as the ready rows are. `found` says that the row exists, not that it has items: 语音 without
// a system source gives found true and an empty list, while an unknown name gives found false.
TValueList FillValueList(std::string_view name, const TValueListSources& sources) {
  TValueList out;
  const auto& rows = ReadyRows();
  // The scan stops at the first match, so a second row with the same name could not be reached.
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const TReadyRow& r) { return r.name == name; });
  if (it == rows.end()) return out;
  out.found = true;
  // Stands in for a missing program, so the cases below can call the name collectors without
  // testing for null. Being static it outlives the call, and `program` binds to either list
  // without a copy.
  static const TStringList kNoProgram;
  const TStringList& program = sources.program ? *sources.program : kNoProgram;
  TStringList names;
  switch (it->build) {
    case kFixed:
      // A copy, since the row belongs to the shared table and the caller may change what it gets.
      out.items = it->items;
      break;
    case kElementsThenFixed:
      ListElementNames(program, names);
      Append(out.items, names);
      Append(out.items, it->items);
      break;
    case kElementsSorted: {
      ListElementNames(program, names);
      Append(names, it->items);
      // A reference to the lines inside `names`, so the sort and erase below change `names`
      // itself.
      std::vector<AnsiString>& all = names.Lines();
      std::sort(all.begin(), all.end());
      // std::unique drops equal neighbours only, hence the sort before it: b, a, b sorts to a, b,
      // b and ends as a, b. An element named like one of the fixed items is therefore offered
      // once.
      all.erase(std::unique(all.begin(), all.end()), all.end());
      out.items = std::move(names);
      // Passed on so that the list box keeps this order when further items are typed in.
      out.sorted = true;
      break;
    }
    case kSpeakersThenFixed:
      ListMaterialNames(program, names);
      Append(out.items, names);
      Append(out.items, it->items);
      break;
    case kVoices:
      // Without a system source the list is still found, just empty; the same goes for the fonts.
      if (sources.system) sources.system->ListVoices(out.items);
      break;
    case kModules:
      // The module names arrive as one text, which SetText breaks into one item per line.
      out.items.SetText(CollectModuleNames(program));
      break;
    case kFonts:
      if (sources.system) sources.system->ListFonts(out.items);
      break;
  }
  // Set after the switch because it hangs on the list's name and not on its kind: 画幅 is an
  // ordinary kFixed row. For other names componentName stays empty.
  if (name == "画幅"_gbk) out.componentName = "sc_num";
  return out;
}

// Gives the names in GBK, so each can be passed straight back to FillValueList. The list is a new
// one on every call.
TStringList ValueListNames() {
  TStringList out;
  for (const TReadyRow& r : ReadyRows()) out.Add(r.name);
  return out;
}

}  // namespace hlxk
