// Comma lists of joint numbers, as bone orders and orient lists carry them.
#pragma once

#include <string_view>
#include <vector>

namespace hlxk {

// Items trimmed, empty items left out, each read as an integer (0 when it
// is not a number).
std::vector<int> ParseJointList(std::string_view list);

}  // namespace hlxk
