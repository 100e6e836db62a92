// Lifetimes of elements: until which next element of a program run a group
// stays on the page, set by the lifetime command of the program languages.
#include <array>
#include <utility>

#include "document/group.h"
#include "document/layer.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"

namespace hlxk {

using namespace hlxk::literals;

bool TG::LifetimeCodeOfWord(std::string_view word, int& code) {
  static const std::array<std::pair<AnsiString, int>, 14> kWords = {{
      {"长期"_gbk, 0},
      {"下一个"_gbk, -1},
      {"下一分段"_gbk, -2},
      {"下一备注"_gbk, -22},
      {"下一背景"_gbk, -3},
      {"下一素材"_gbk, -4},
      {"下一视频"_gbk, -5},
      {"下一标签"_gbk, -6},
      {"下一箭头"_gbk, -7},
      {"下一按钮"_gbk, -8},
      {"下一动作"_gbk, -9},
      {"下一表情"_gbk, -10},
      {"下一说话"_gbk, -11},
      {"下一字幕"_gbk, -12},
  }};
  for (const auto& [text, value] : kWords) {
    if (word == text) {
      code = value;
      return true;
    }
  }
  return false;
}

void TG::SetLifetime(std::string_view id_text, std::string_view word, std::string_view marker) {
  id.assign(id_text);
  RunMarker.assign(marker);
  int code = 0;
  if (LifetimeCodeOfWord(word, code)) {
    // Only "长期" switches long_live on; the other words leave it as it is.
    if (code == 0) long_live = true;
    LifetimeCode = code;
    return;
  }
  long_live = false;
  LifetimeCode = TextToInt(word);
}

bool TL::SetSelectedLifetime(std::string_view id, std::string_view word, std::string_view marker) {
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->G_select > 0) Group(i)->SetLifetime(id, word, marker);
  return true;
}

bool TL::SetNamedTaggedLifetime(std::string_view name, std::string_view id, std::string_view word,
                                std::string_view marker) {
  for (int i = 0; i < GroupCount; ++i)
    if (scene_names::MatchesFamily(*Group(i), name)) Group(i)->SetLifetime(id, word, marker);
  return true;
}

}  // namespace hlxk
