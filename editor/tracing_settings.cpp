/*
 * Keeps the four tracing switches and their copy in an ini file in the video's work folder, and
 * supplies the menu items that show them. Opening a video resets the switches and then loads that
 * folder's file, if there is one. The item lists pair each caption with the value it sets, and the
 * ticks are found by looking the current values up in those same lists.
 */
#include "editor/tracing_settings.h"

#include "foundation/caches.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/string_list.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString SettingsFile(std::string_view folder) { return AnsiString(folder) + "\\copy_from.ini"; }

// The pointer leads into the given list, so the list must outlive its use. The callers pass the
// static lists below, which are built once and never changed. Null means that no item has this
// value.
const AnsiString* TickedCaption(const std::vector<TTracingItem>& items, int value) {
  for (const TTracingItem& item : items)
    if (item.value == value) return &item.caption;
  return nullptr;
}

}  // namespace

const std::vector<TTracingItem>& TracingZoomItems() {
  static const std::vector<TTracingItem> items = [] {
    std::vector<TTracingItem> v;
    // The access letter runs along with the digit: 1 gives "0.1倍(&A)" and 9 gives "0.9倍(&I)". Zero
    // is added after the loop and takes J.
    for (int i = 1; i <= 9; ++i)
      v.push_back({"0." + IntToText(i) + "倍(&"_gbk + AnsiString(1, static_cast<char>('A' + i - 1)) + ")", i});
    v.push_back({"0.0倍(&J)"_gbk, 0});
    return v;
  }();
  return items;
}

const std::vector<TTracingItem>& TracingPositionItems() {
  // The sign is the direction and the size the tenths: -3 is "上3/10", 3 is "下3/10", and 0 is the
  // centre.
  static const std::vector<TTracingItem> items = {
      {"上1/10(&A)"_gbk, -1}, {"上2/10(&B)"_gbk, -2}, {"上3/10(&C)"_gbk, -3}, {"上4/10(&D)"_gbk, -4},
      {"上5/10(&E)"_gbk, -5}, {"下1/10(&F)"_gbk, 1},  {"下2/10(&G)"_gbk, 2},  {"下3/10(&H)"_gbk, 3},
      {"下4/10(&I)"_gbk, 4},  {"居中(&J)"_gbk, 0}};
  return items;
}

const std::vector<TTracingItem>& TracingBlurItems() {
  static const std::vector<TTracingItem> items = {
      {"一级(&A)"_gbk, 1}, {"二级(&B)"_gbk, 2}, {"三级(&C)"_gbk, 3}, {"四级(&D)"_gbk, 4}, {"零级(&E)"_gbk, 0}};
  return items;
}

AnsiString TracingHalveCaption() { return "图像减半(&S)"_gbk; }

AnsiString OpenTracingFolder(std::string_view video) {
  // Reset comes first so that a video without a file, or with a file lacking some keys, does not
  // take over the previous video's values.
  ResetTracingSettings();
  if (video.empty()) return {};
  const AnsiString folder = WorkFolderForFile(video, true);
  if (!folder.empty()) LoadTracingSettings(folder);
  return folder;
}

void ResetTracingSettings() {
  TracingZoom = TracingPosition = TracingBlur = 0;
  TracingHalve = 1;
}

bool SaveTracingSettings(std::string_view folder) {
  // The key names must match those LoadTracingSettings compares, or a saved value is not read
  // back.
  TStringList lines;
  lines.Add("zoom=" + IntToText(TracingZoom));
  lines.Add("po=" + IntToText(TracingPosition));
  lines.Add("obscure=" + IntToText(TracingBlur));
  lines.Add("speed=" + IntToText(TracingHalve));
  return SaveTextFile(SettingsFile(folder), lines.Text());
}

bool LoadTracingSettings(std::string_view folder) {
  const AnsiString file = SettingsFile(folder);
  if (!platform::FileExists(file)) return false;
  const TStringList lines(ReadTextFile(file));
  for (const AnsiString& line : lines) {
    // "zoom=3" splits into the key "zoom" and the value 3. Values are stored without a range
    // check, and when a key appears twice the later line wins.
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    const std::string_view key = std::string_view(line).substr(0, eq);
    const int value = TextToInt(std::string_view(line).substr(eq + 1));
    if (EqualsNoCase(key, "zoom")) TracingZoom = value;
    else if (EqualsNoCase(key, "po")) TracingPosition = value;
    else if (EqualsNoCase(key, "obscure")) TracingBlur = value;
    else if (EqualsNoCase(key, "speed")) TracingHalve = value;
  }
  return true;
}

std::vector<AnsiString> TracingMenuTicks() {
  std::vector<AnsiString> ticks;
  // The start values 0, 0, 0 and 1 tick "0.0倍(&J)", "居中(&J)", "零级(&E)" and "图像减半(&S)". A value
  // found in no list adds no tick.
  for (const auto& [items, value] : {std::pair{&TracingZoomItems(), TracingZoom},
                                     std::pair{&TracingPositionItems(), TracingPosition},
                                     std::pair{&TracingBlurItems(), TracingBlur}})
    if (const AnsiString* c = TickedCaption(*items, value)) ticks.push_back(*c);
  if (TracingHalve == 1) ticks.push_back(TracingHalveCaption());
  return ticks;
}

}  // namespace hlxk
