/*
 * Polls the digit keys through DebugKeys and returns their names.
 */
#include "shop/cosmetics/DebugModelKeys.h"

#include "gameplay/core/DebugKeys.h"
#include "platform/input/key_code.h"

namespace Zerv::ShopButtons {

std::vector<std::string> DebugModelKeysDown() {
  static constexpr vz::KeyCode kKeys[] = {vz::KeyCode::Alpha1, vz::KeyCode::Alpha2, vz::KeyCode::Alpha3,
                                          vz::KeyCode::Alpha4, vz::KeyCode::Alpha5, vz::KeyCode::Alpha6,
                                          vz::KeyCode::Alpha7};
  std::vector<std::string> down;
  for (int i = 0; i < 7; ++i) {
    // Several keys pressed in the same frame all count: 2 and 5 together give "2", "5"; with none
    // the list is empty.
    if (DebugKeys::Pressed(kKeys[i])) down.push_back(std::to_string(i + 1));
  }
  return down;
}

}  // namespace Zerv::ShopButtons
