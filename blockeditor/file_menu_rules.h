// Which of the file panel's menu items and tools the selected row enables,
// decided without a window: the file menu's items by their captions, the
// panel's tool buttons by their names, each by the kind and extension of the
// selected row ("<kind>=<name>", empty when none).
#pragma once

#include <optional>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

// Whether the file menu's item with this caption (GBK) is enabled; nothing
// for an item the row does not govern.  "粘贴背景声音" also needs files on
// the clipboard.  "粘贴(&P)" follows the paste rule, not the row.
std::optional<bool> FileMenuItemEnabled(std::string_view caption, std::string_view row,
                                        bool clipboardHasFiles);
// Whether the item shows at all ("临摹视频动作" for videos, the first-action
// items for motion files); nothing for the others.
std::optional<bool> FileMenuItemVisible(std::string_view caption, std::string_view row);
// The panel's tool buttons (LL_Copy, LL_del, LL_cut_audio, LL_Out,
// LL_bmp_cut, LL_file_RH, LL_Cut_vedio, LL_Cut_vedio_b, LL_get_voice) by
// their object names; nothing for another name.
std::optional<bool> FileToolEnabled(std::string_view name, std::string_view row);

}  // namespace hlxk
