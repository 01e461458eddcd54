/*
 * Collects an animation description through chained Add calls and looks parameters and states up
 * by name. Nothing is checked while adding; the Animator does that when it binds. The lookups
 * return positions in the public vectors, and the Animator keeps them, so entries must not be
 * removed or reordered once it has bound.
 */
#include "platform/anim/animator_controller.h"

namespace vz {

AnimatorController& AnimatorController::AddFloat(std::string parameter, float defaultValue) {
  parameters.push_back({std::move(parameter), AnimatorParameterType::Float, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::AddBool(std::string parameter, bool defaultValue) {
  parameters.push_back({std::move(parameter), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f});
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string parameter) {
  parameters.push_back({std::move(parameter), AnimatorParameterType::Trigger, 0.0f});
  return *this;
}

AnimatorController& AnimatorController::AddState(AnimatorState state) {
  states.push_back(std::move(state));
  return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
  transitions.push_back(std::move(transition));
  return *this;
}

int AnimatorController::FindParameter(const std::string& parameter) const {
  // When a name was added twice, the first entry is found.
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == parameter) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(const std::string& state) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == state) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vz
