#include "interface/progress/LevelPanel.h"

#include <cmath>
#include <string>

#include "gameplay/core/DebugKeys.h"
#include "gameplay/core/SaveKeys.h"
#include "interface/progress/LevelGroup.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

void SetUniformScale(const vz::Ref<vz::RectTransform>& panel, float s) {
  if (panel) panel->set_localScale({s, s, s});
}

void SetLabel(const vz::Ref<vz::Text>& label, int number) {
  if (label) label->text = std::to_string(number);
}

}  // namespace

void LevelPanel::Awake() {
  if (levelSliderPanel) levelSliderPanel->gameObject().SetActive(true);
  SetUniformScale(levelSliderPanel, 1.0f);
  SetUniformScale(levelProgressPanel, 0.0f);
  levelProgressEvent.Add(this, &LevelPanel::OncePointerDown);
}

// The stored counter is the number of normal levels won, as the level flow and the
// builder read it; the panel never writes it, so the first level is built first.
int LevelPanel::LevelNumber() { return vz::PlayerPrefs::GetInt(save_keys::kLevelIndex) + 1; }

void LevelPanel::Start() {
  const int level = LevelNumber();
  levelIndexFactor = level_group::Factor(level);
  SetLabel(levelText, level);
  for (std::size_t i = 0; i < levelSliderText.size(); ++i) {
    SetLabel(levelSliderText[i], level_group::MemberNumber(levelIndexFactor, static_cast<int>(i)));
  }
  if (levelSlider) levelSlider->fillAmount = level_group::Fill(level);
}

void LevelPanel::Update() {
  if (!levelProgressEvent.Empty()) levelProgressEvent.Raise();
  // Debug key: skips a level from the next load on; the panel is not redrawn.
  if (DebugKeys::Pressed(vz::KeyCode::Space)) {
    vz::PlayerPrefs::SetInt(save_keys::kLevelIndex, vz::PlayerPrefs::GetInt(save_keys::kLevelIndex) + 1);
  }
}

void LevelPanel::OnDestroy() {
  levelProgressEvent.Remove(this, &LevelPanel::OncePointerDown);
  levelProgressEvent.Remove(this, &LevelPanel::ProgressUpdate);
}

void LevelPanel::OncePointerDown() {
  if (!vz::Input::GetMouseButtonDown(0)) return;
  levelProgressEvent.Clear();
  levelProgressEvent.Add(this, &LevelPanel::ProgressUpdate);
  StartCoroutine(panelScaleDown(levelSliderPanel));
  StartCoroutine(panelScaleUp(levelProgressPanel));
}

void LevelPanel::ProgressUpdate() {}

// About 0.2 s from full size to nothing.
vz::Routine LevelPanel::panelScaleDown(vz::Ref<vz::RectTransform> panel) {
  float c = 1.0f;
  while (c > 0.0f) {
    c -= 5.0f * vz::Time::deltaTime();
    SetUniformScale(panel, c);
    co_await vz::next_frame();
  }
  SetUniformScale(panel, 0.0f);
}

// About 0.39 s: swells to 1.2 half way and settles at 1.
vz::Routine LevelPanel::panelScaleUp(vz::Ref<vz::RectTransform> panel) {
  constexpr float kPi = 3.1415927f;
  float c = 0.0f;
  while (c < kPi) {
    c += 8.0f * vz::Time::deltaTime();
    SetUniformScale(panel, 1.2f - 0.2f * std::fabs(std::cos(c)));
    co_await vz::next_frame();
  }
  SetUniformScale(panel, 1.0f);
}
