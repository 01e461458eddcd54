#pragma once
// The mediation debugger: the service's state and every unit it knows, with a close
// button.
#include <string>
#include <vector>

namespace vz {
class Button;
class GameObject;
}  // namespace vz

namespace vz::ads {

GameObject& OpenMediationDebuggerView(const std::vector<std::string>& lines);
Button* MediationDebuggerCloseButton(GameObject& view);

}  // namespace vz::ads
