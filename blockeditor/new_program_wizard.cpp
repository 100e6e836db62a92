/*
 * Each function is a pure rule over text and numbers, so the dialog passes in what its boxes hold
 * and applies the answer itself. One table supplies both the button hints and the sizes found by
 * them, which keeps the two matched. The finish check chains the smaller rules: an existing target
 * refuses first, then the tab decides whether the memo is scanned, and the scan's line index
 * becomes the message. The two lists are built on first use and shared by reference afterwards.
 */
#include "blockeditor/new_program_wizard.h"

#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

struct SizeButton {
  // Held as UTF-8; both the hint list and the lookup convert it to GBK, so they compare equal.
  const char* hint;
  int width, height;
};
// Width 0: the 9:16 toggle; -1: the swap.
constexpr SizeButton kSizeButtons[] = {
    {"800*600(4:3)", 800, 600},   {"400*600(2:3)", 400, 600},         {"500*600", 500, 600},
    {"600*600(1:1)", 600, 600},   {"1080*608(16:9)", 1080, 608},      {"800*450(16:9)", 800, 450},
    {"432*768或360*640(9:16)", 0, 0}, {"500*750(2:3)", 500, 750},     {"朋友圈视频640*480", 640, 480},
    {"640*360(16:9)", 640, 360},  {"宽度与高度交换", -1, -1},
};

}  // namespace

const TStringList& SizeButtonHints() {
  static const TStringList hints = [] {
    TStringList l;
    for (const SizeButton& b : kSizeButtons) l.Add(platform::Utf8ToGbk(b.hint));
    return l;
  }();
  return hints;
}

TWizardSize SizeButtonSize(std::string_view hint, std::string_view widthText, TWizardSize current) {
  for (const SizeButton& b : kSizeButtons) {
    if (hint != platform::Utf8ToGbk(b.hint)) continue;
    // A width box reading 432 gives 360 × 640; any other text, even an empty one, gives 432 × 768.
    if (b.width == 0) return Trim(widthText) == "432" ? TWizardSize{360, 640} : TWizardSize{432, 768};
    if (b.width < 0) return {current.height, current.width};
    return {b.width, b.height};
  }
  return current;
}

AnsiString WizardTargetFileName(std::string_view folder, std::string_view name) {
  AnsiString file = Trim(name);
  // " demo " becomes demo.g, while demo.txt keeps its own extension.
  if (platform::ExtractFileExt(file).empty()) file += ".g";
  return AnsiString(folder) + "\\" + file;
}

int FirstTooLongLine(const TStringList& lines) {
  for (int i = 0; i < lines.Count(); ++i)
    if (static_cast<int>(lines[i].size()) > kWizardLineBytes) return i;
  return -1;
}

AnsiString TooLongLineMessage(int index) {
  return "第"_gbk + IntToText(index + 1) + "行文字太长，不能大于"_gbk + IntToText(kWizardLineBytes / 2) +
         "个汉字("_gbk + IntToText(kWizardLineBytes) + "字符)"_gbk;
}

bool TabHasCheckedMemo(int tab) { return tab == 0 || tab == 3 || tab == 5 || tab == 6; }

AnsiString WizardFinishRefusal(bool targetExists, int tab, const TStringList& memoLines) {
  if (targetExists) return "文件名已存在！"_gbk;
  if (!TabHasCheckedMemo(tab)) return {};
  const int line = FirstTooLongLine(memoLines);
  return line < 0 ? AnsiString() : TooLongLineMessage(line);
}

const TStringList& WizardDances() {
  static const TStringList dances = [] {
    TStringList l;
    for (int i = 0; i <= 10; ++i) l.Add("舞蹈"_gbk + IntToText(i));
    l.Add("摇摆舞"_gbk);
    for (int i = 1; i <= 4; ++i) l.Add("摇摆"_gbk + IntToText(i));
    return l;
  }();
  return dances;
}

AnsiString StarterProgram() {
  return "背景=背景:--绿色--,位置与移动:,动画:,速度:,|底色:\r\n"_gbk
         "调出素材=名称:斑点狗,大小:150,坐标X:,坐标Y:,生存秒数:0\r\n"_gbk
         "字幕=秒数:3,字幕:\"小狗快快跑\",完后删除:"_gbk;
}

}  // namespace hlxk
