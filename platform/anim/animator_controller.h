#pragma once
// The shared description an Animator plays: parameters, states (a clip, or a 1D blend
// of clips by a float parameter) and transitions taken on conditions.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddTrigger("fall").AddState({.name = "Idle", .clip = idle}).AddState({.name = "Fall", .clip = fall})
//    .AddTransition({.from = "Idle", .to = "Fall", .conditions = {{"fall"}}, .duration = 0.1f});
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace vz {

enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0.0f;  // a bool's is 0 or 1
};

enum class ConditionMode {
  If,       // a bool is true, a trigger is set
  IfNot,    // a bool is false
  Greater,  // a float is above the threshold
  Less,     // a float is below it
};

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct BlendMotion {
  float threshold = 0.0f;
  std::shared_ptr<const AnimationClip> clip;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  // With `blend`: the clips are mixed by the float `blendParameter`, between the two
  // thresholds around its value (clamped at the ends).
  std::string blendParameter;
  std::vector<BlendMotion> blend;
  float speed = 1.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold; triggers among them are consumed
  bool hasExitTime = false;
  float exitTime = 1.0f;             // normalized time of the source state
  float duration = 0.1f;             // seconds of cross-fade
  bool canTransitionToSelf = false;  // for transitions from any state
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state

  AnimatorController& AddFloat(std::string parameter, float defaultValue = 0.0f);
  AnimatorController& AddBool(std::string parameter, bool defaultValue = false);
  AnimatorController& AddTrigger(std::string parameter);
  AnimatorController& AddState(AnimatorState state);
  AnimatorController& AddTransition(AnimatorTransition transition);

  int FindParameter(const std::string& parameter) const;  // -1 when absent
  int FindState(const std::string& state) const;
};

}  // namespace vz
