#pragma once
// The number keys 1 to 7 of the main row choose a colour or a hammer model while
// testing (with the debug keys on, see DebugKeys): the names are the digits, in key
// order.
#include <string>
#include <vector>

namespace Zerv::ShopButtons {

// The names of the number keys that went down this frame, "1" before "7".
std::vector<std::string> DebugModelKeysDown();

}  // namespace Zerv::ShopButtons
