#include "app/test_player.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "gameplay/core/Globals.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "gameplay/level/Builder.h"
#include "gameplay/ui/UIdirection.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_script.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/screen.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"

namespace varovazu {
namespace {

bool LevelStands() {
  Builder* builder = vz::FindObjectOfType<Builder>();
  GameManager* gm = GameManager::Instance();
  return builder && builder->_isLoaded && gm && gm->startPanel && gm->startPanel->activeInHierarchy() &&
         UIdirection::Instance() && !UIdirection::Instance()->brickTrs.empty();
}

VarovazuMovement* Movement() { return vz::FindObjectOfType<VarovazuMovement>(); }

// The hammer can be picked up again: held, or lying still, or long enough in flight.
bool HammerReady(float thrownAt) {
  VarovazuMovement* m = Movement();
  if (!m || m->_isSlowed) return false;
  if (m->isCatch) return true;
  float since = vz::Time::time() - thrownAt;
  vz::Rigidbody* body = m->_rb.get();
  bool still = body && vz::vec3::Magnitude(body->velocity()) < 0.5f;
  return (still && since > 0.8f) || since > 3.0f;
}

// Where a throw from `from` toward `target` first meets a standing brick (the hammer
// explodes at its first contact); the target itself when nothing is in the way.
vz::Vector3 FirstHit(const vz::Vector3& from, const vz::Vector3& target) {
  vz::RaycastHit hit;
  vz::Vector3 dir = target - from;
  if (vz::Physics::Raycast(from, vz::vec3::Normalize(dir), hit, vz::vec3::Magnitude(dir) + 1.0f, 1 << 9)) {
    return hit.point;
  }
  return target;
}

// The standing brick whose throw explodes among the most standing bricks.
vz::Transform* PickTarget(const vz::Vector3& from) {
  UIdirection* pointer = UIdirection::Instance();
  if (!pointer) return nullptr;
  std::vector<vz::Transform*> standing;
  std::vector<vz::Vector3> at;
  for (const auto& ref : pointer->brickTrs) {
    if (ref && ref->gameObject().activeInHierarchy()) {
      standing.push_back(ref.get());
      at.push_back(ref->position());
    }
  }
  constexpr float kReach = 2.4f * 2.4f;  // the first explosion's radius, squared
  // Every few bricks is enough of a sample to aim well.
  const std::size_t step = std::max<std::size_t>(1, standing.size() / 120);
  vz::Transform* best = nullptr;
  int bestCount = -1;
  for (std::size_t i = 0; i < at.size(); i += step) {
    vz::Vector3 burst = FirstHit(from, at[i]);
    int count = 0;
    for (const vz::Vector3& other : at) count += vz::vec3::SqrMagnitude(other - burst) < kReach ? 1 : 0;
    if (count > bestCount) {
      bestCount = count;
      best = standing[i];
    }
  }
  return best;
}

}  // namespace

void TestPlayer::Start() { StartCoroutine(Play()); }

vz::Routine TestPlayer::Tap(float x, float y) {
  vz::input::Play(vz::input::Script().Press({x, y}).Wait().Release());
  co_await vz::until([] { return vz::input::pendingScriptFrames() == 0; });
}

vz::Routine TestPlayer::Throw() {
  const float w = static_cast<float>(vz::Screen::width());
  const float h = static_cast<float>(vz::Screen::height());
  const vz::Vector2 start{w * 0.5f, h * 0.35f};
  vz::input::Play(vz::input::Script().Press(start));
  co_await vz::until([] { return vz::input::pendingScriptFrames() == 0; });
  co_await vz::next_frame();
  co_await vz::next_frame();
  VarovazuMovement* m = Movement();
  vz::Transform* target = m && m->centerTr ? PickTarget(m->centerTr->position()) : nullptr;
  if (!target) {
    vz::input::Play(vz::input::Script().Release());
    co_return;
  }
  // The drag's direction is the throw's; a tenth of the screen reaches full length.
  vz::Vector3 toTarget = target->position() - m->centerTr->position();
  vz::Vector3 u = vz::vec3::Normalize({toTarget.x, toTarget.y, 0});
  vz::Vector2 end{start.x + u.x * 0.12f * w, start.y + u.y * 0.12f * h};
  vz::input::Play(vz::input::Script().MoveTo({(start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f}).Wait().MoveTo(end)
                      .Wait().Wait().Release());
  co_await vz::until([] { return vz::input::pendingScriptFrames() == 0; });
}

vz::Routine TestPlayer::PlayLevel(LevelReport& report) {
  co_await vz::until(LevelStands);
  report.level = vz::PlayerPrefs::GetInt("levelIndex") + 1;
  report.standing = Globals::currentLevelBrickCount;
  const float startedAt = vz::Time::time();
  co_await Tap(vz::Screen::width() * 0.5f, vz::Screen::height() * 0.5f);
  co_await vz::next_frame();
  co_await vz::next_frame();
  float thrownAt = -10.0f;
  while (true) {
    VarovazuMovement* m = Movement();
    GameManager* gm = GameManager::Instance();
    if (m && m->success) {
      report.won = true;
      break;
    }
    if (gm && gm->failPanelWithAd && gm->failPanelWithAd->activeInHierarchy()) {
      report.failure = "out of stamina";
      break;
    }
    if (vz::Time::time() - startedAt > levelTimeLimit) {
      report.failure = "took over " + std::to_string(static_cast<int>(levelTimeLimit)) + " s of game time";
      break;
    }
    if (HammerReady(thrownAt)) {
      vz::LogVerbose("test player: throw with " + std::to_string(Globals::activatedBrickCount) + " of " +
                     std::to_string(report.standing) + " bricks down");
      co_await Throw();
      thrownAt = vz::Time::time();
    }
    co_await vz::next_frame();
  }
  if (VarovazuMovement* m = Movement()) report.throws = m->throwCount;
  report.bricks = Globals::activatedBrickCount;
  if (PointPopUpManager* wallet = PointPopUpManager::Instance()) report.points = wallet->point;
}

vz::Routine TestPlayer::Play() {
  bool allWon = true;
  for (int i = 0; i < levelsToPlay; ++i) {
    LevelReport report;
    co_await PlayLevel(report);
    if (onLevel) onLevel(report);
    if (!report.won) {
      allWon = false;
      break;
    }
    // On to the next level: wait for the success panel, then continue.
    co_await vz::seconds(1.0f);
    if (GameManager* gm = GameManager::Instance()) gm->RestartWithDelay();
    co_await vz::until([] { return !LevelStands(); });
  }
  finished_ = true;
  if (onFinished) onFinished(allWon);
}

void StartAutoplay(int levels) {
  vz::GameObject& go = vz::CreateGameObject("Test Player");
  vz::DontDestroyOnLoad(go);
  TestPlayer& player = go.AddComponent<TestPlayer>();
  player.levelsToPlay = levels;
  player.onLevel = [](const LevelReport& r) {
    if (r.won) {
      std::printf("level %d won in %d throws, %d bricks, %d points\n", r.level, r.throws, r.bricks, r.points);
    } else {
      std::printf("level %d lost after %d throws, %d of %d bricks: %s\n", r.level, r.throws, r.bricks, r.standing,
                  r.failure.c_str());
    }
    std::fflush(stdout);
  };
  player.onFinished = [](bool allWon) { vz::Application::Quit(allWon ? 0 : 1); };
}

}  // namespace varovazu
