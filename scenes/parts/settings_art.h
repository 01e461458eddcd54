#pragma once
// Pictures of the settings interface, drawn in code: a gear, a buzzing phone, a star and a broken-signal sign. Each is
// white where a tint should show.
#include <memory>

namespace vz {
class Sprite;
}

namespace scenes::settings_art {

std::shared_ptr<vz::Sprite> Gear();
// A phone with buzz marks on both sides; `crossed` adds the slash of "off".
std::shared_ptr<vz::Sprite> Phone(bool crossed);
std::shared_ptr<vz::Sprite> Star();
std::shared_ptr<vz::Sprite> NoSignal();

}  // namespace scenes::settings_art
