/*
 * Simulates an advertising service: fills, latencies, networks and revenue are drawn from the
 * options with a seeded generator. Control runs through one queue: calls change the state and put
 * their reports in with Later, and Tick delivers them, so no load, show or close raises a report
 * before it returns. A valid key must be set before Initialize, and loads are ignored until
 * initialisation has been delivered. At most one full-screen advertisement exists at a time; it
 * freezes the game's time scale and covers its input until closed.
 */
#include "platform/ads/ad_service.h"

#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "platform/ads/banner_view.h"
#include "platform/ads/full_screen_ad_view.h"
#include "platform/ads/mediation_debugger_view.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/input/input.h"
#include "platform/time/time.h"

namespace vz::ads {
namespace {

constexpr std::size_t kSdkKeyLength = 86;

// Goes from Idle to Loading, then to Ready on a fill or back to Idle without one; a show returns
// it to Idle. `ad` describes a servable advertisement only in Ready.
struct Unit {
  enum class Stage { Idle, Loading, Ready };
  AdFormat format = AdFormat::Interstitial;
  Stage stage = Stage::Idle;
  AdInfo ad;
};

struct BannerState {
  bool loaded = false;
  bool wanted = false;  // shown by the game; appears once loaded
  bool showing = false;
  BannerPosition position = BannerPosition::BottomCenter;
  Color color = Color::Black();
  AdInfo ad;
  Ref<GameObject> view;
};

struct Pending {
  // A moment on the service's own clock, State::now, in real seconds.
  double due;
  std::function<void()> deliver;
};

struct FullScreen {
  unsigned long long show;  // which show, so a late report of an earlier one is ignored
  AdFormat format;
  std::string unitId;
  AdInfo ad;
  Ref<GameObject> view;
  // The game's time scale when the show began, put back at the close.
  float resumeTimeScale = 1;
  bool finished = false;
};

struct State {
  AdServiceOptions options;
  // Must stay below options, as members are initialised in order and this one reads the seed.
  std::mt19937_64 rng{options.seed};
  bool keyValid = false;
  enum class Start { Off, Starting, Ready } start = Start::Off;
  Event<> initialized;
  FormatReports banner, interstitial, rewarded;
  Event<const std::string&, const Reward&, const AdInfo&> reward;
  std::map<std::string, Unit> units;
  std::map<std::string, BannerState> banners;
  std::vector<Pending> pending;
  double now = 0;
  std::optional<FullScreen> fullScreen;
  unsigned long long shows = 0;
  Ref<GameObject> debugger;
};

// Never destroyed: unit assets cached until exit may still leave its events then.
State& S() {
  static State* state = new State();
  return *state;
}

// The constant exists for its initialiser, which registers the reset during static initialisation.
[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Services, "ads", [] { AdService::ResetForTests(); });

void Hook() {
  // Unscaled time is needed because a show sets the time scale to 0; on scaled time an
  // advertisement would never run out.
  FrameLoop::AddHook(FramePhase::AfterUpdate, "ads", [] { AdService::Tick(Time::unscaledDeltaTime()); });
}

// The game gets no pointer while a screen of the service covers it.
void UpdateCover() { input::SetCovered(S().fullScreen.has_value() || S().debugger); }

// A delay of 0 still waits for a Tick, and when asked for during a delivery it waits for the next
// one, because Tick has already picked out what is due.
void Later(double delay, std::function<void()> deliver) {
  S().pending.push_back({S().now + delay, std::move(deliver)});
}

double Uniform(double lo, double hi) {
  // An empty or reversed range gives its lower end and draws nothing from the generator, so equal
  // latency limits make the latency exact.
  if (hi <= lo) return lo;
  return std::uniform_real_distribution<double>(lo, hi)(S().rng);
}

FormatReports& ReportsOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return S().banner;
    case AdFormat::Interstitial: return S().interstitial;
    case AdFormat::Rewarded: break;
  }
  return S().rewarded;
}

std::string Describe(AdFormat format, const std::string& unitId) {
  return std::string(FormatName(format)) + " unit \"" + unitId + "\"";
}

// The mediation asks its networks in turn; the first that fills serves the load.
AdInfo MakeAd(AdFormat format, const std::string& unitId, long long latencyMillis) {
  const auto& networks = S().options.networks;
  AdInfo ad;
  ad.adUnitIdentifier = unitId;
  ad.format = std::string(FormatName(format));
  ad.waterfallName = "Default Waterfall";
  ad.latencyMillis = latencyMillis;
  ad.revenue = Uniform(S().options.revenueMin, S().options.revenueMax);
  // The test for empty also keeps the modulo from dividing by zero. With three networks and served
  // = 1, the responses are "no fill" for the first and "loaded" for the second; the third is not
  // asked.
  const std::size_t served = networks.empty() ? 0 : S().rng() % networks.size();
  for (std::size_t i = 0; i < networks.size() && i <= served; ++i) {
    const bool fills = i == served;
    ad.networkResponses.push_back({networks[i], networks[i] + (fills ? ": loaded" : ": no fill") + " after " +
                                                    std::to_string(latencyMillis) + " ms"});
  }
  ad.networkName = networks.empty() ? "Sim Exchange" : networks[served];
  return ad;
}

// Only Ready passes, so calls made while the service is still Starting are dropped, not queued.
bool Started(std::string_view what) {
  if (S().start == State::Start::Ready) return true;
  LogWarning("ads: " + std::string(what) + " before the service was initialised; ignored");
  return false;
}

// How one load will be answered: after the simulated latency, filled or not.
struct LoadDraw {
  double latency;
  bool fills;
};

// Drawn at the request, so latency and outcome are settled before the wait begins. At a fillRate
// of 0.9 a draw of 0.95 is a no fill; a rate of 0 never fills, since no draw is below 0.
LoadDraw DrawLoad() {
  const double latency = Uniform(S().options.loadSecondsMin, S().options.loadSecondsMax);
  return {latency, Uniform(0.0, 1.0) < S().options.fillRate};
}

// Reports a load's answer: "No Fill", or the served ad, kept in `ad` first. True when filled.
bool ReportAnswer(AdFormat format, const std::string& unitId, const LoadDraw& draw, AdInfo& ad) {
  if (!draw.fills) {
    ReportsOf(format).loadFailed.Raise(unitId, AdError{204, "No Fill"});
    return false;
  }
  // Left untouched by a no fill. A latency of 1.25 is reported as 1250 milliseconds.
  ad = MakeAd(format, unitId, static_cast<long long>(draw.latency * 1000.0));
  ReportsOf(format).loaded.Raise(unitId, ad);
  return true;
}

// One load of a full-screen unit; the unit is ready or idle again before it is reported.
void LoadUnit(AdFormat format, const std::string& unitId) {
  if (!Started("the load of " + Describe(format, unitId))) return;
  Hook();
  // Creates an Idle entry for a new id. Units are keyed by id alone, so one id used for two
  // formats would share a single stage.
  Unit& unit = S().units[unitId];
  if (unit.stage != Unit::Stage::Idle) return;  // one load at a time; a ready one stays
  unit.format = format;
  unit.stage = Unit::Stage::Loading;
  const LoadDraw draw = DrawLoad();
  Later(draw.latency, [format, unitId, draw] {
    // Looked up again by id, not held by reference across the wait. An entry that has since
    // vanished comes back Idle, and the next test drops the answer.
    Unit& u = S().units[unitId];
    if (u.stage != Unit::Stage::Loading) return;
    // Set before the report so that a loadFailed handler can ask for another load at once instead
    // of being turned away by the Loading stage.
    u.stage = draw.fills ? Unit::Stage::Ready : Unit::Stage::Idle;
    ReportAnswer(format, unitId, draw, u.ad);
  });
}

bool IsReady(const std::string& unitId) {
  auto it = S().units.find(unitId);
  return it != S().units.end() && it->second.stage == Unit::Stage::Ready;
}

void ReportImpression(AdFormat format, const std::string& unitId, const AdInfo& ad) {
  // Captures a copy of the ad, because the unit may already be taking its next load when this is
  // delivered.
  Later(0, [format, unitId, ad] {
    ReportsOf(format).displayed.Raise(unitId, ad);
    ReportsOf(format).revenuePaid.Raise(unitId, ad);
  });
}

// Runs `step` after `delay` if the show that asked for it is still on screen then.
void LaterInThisShow(double delay, unsigned long long show, void (*step)()) {
  Later(delay, [show, step] {
    // If show 1 closes early and show 2 is up when the timer of show 1 falls due, the numbers
    // differ and show 2 is not cut short.
    if (S().fullScreen && S().fullScreen->show == show) step();
  });
}

void ShowFullScreen(AdFormat format, const std::string& unitId, const std::string& placement) {
  if (!IsReady(unitId)) {
    LogWarning("ads: show of " + Describe(format, unitId) + " with nothing loaded; ignored");
    return;
  }
  if (S().fullScreen) {
    LogWarning("ads: show of " + Describe(format, unitId) + " while another advertisement is on screen; ignored");
    return;
  }
  Unit& unit = S().units[unitId];
  // One load pays for one show. Idle from here on, the unit can load its next advertisement while
  // this one is still on screen.
  unit.stage = Unit::Stage::Idle;
  unit.ad.placement = placement;
  const float seconds = format == AdFormat::Rewarded ? S().options.rewardedSeconds : S().options.interstitialSeconds;
  // Reads the time scale before it is set to 0 below; the other way round the close would restore
  // 0.
  FullScreen shown{++S().shows, format, unitId, unit.ad, {}, Time::timeScale(), false};
  if (S().options.showScreens) {
    shown.view = &OpenFullScreenAdView(format, unit.ad, seconds);
  } else {
    // Nothing drawn: the service's own clock runs the advertisement out.
    LaterInThisShow(seconds, shown.show, &AdService::OnWatchedToEnd);
  }
  Time::set_timeScale(0);
  S().fullScreen = std::move(shown);
  UpdateCover();
  ReportImpression(format, unitId, unit.ad);
}

void ShowBannerView(const std::string& unitId, BannerState& banner) {
  // With screens on, a banner marked as showing whose view has gone is opened again and counts as
  // a new impression; with screens off the flag alone decides.
  if (banner.showing && (banner.view || !S().options.showScreens)) return;
  banner.showing = true;
  if (S().options.showScreens) banner.view = &OpenBannerView(banner.position, banner.color, banner.ad);
  ReportImpression(AdFormat::Banner, unitId, banner.ad);
}

// The world went away under a screen (a test's reset): forget it without reports.
void ForgetVanishedScreens() {
  // The view is null by design when screens are off, so without the showScreens test such shows
  // would be forgotten at the next Tick.
  if (S().options.showScreens && S().fullScreen && !S().fullScreen->view) S().fullScreen.reset();
  UpdateCover();
}

}  // namespace

void AdService::Configure(const AdServiceOptions& options) {
  S().options = options;
  // Restarts the sequence, so the same options and the same order of calls give the same draws.
  S().rng.seed(options.seed);
  Hook();
}

const AdServiceOptions& AdService::options() { return S().options; }

// Tests the form alone: the exact length and the permitted characters.
bool AdService::HasValidSdkKey(std::string_view key) {
  return key.size() == kSdkKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
         });
}

void AdService::SetSdkKey(std::string_view key) {
  S().keyValid = HasValidSdkKey(key);
  if (!S().keyValid) {
    // The key is a secret: say what is wrong with it, never what it is.
    LogError("ads: the SDK key is " + std::string(key.empty() ? "missing" : "malformed") + " (" +
             std::to_string(key.size()) + " characters; " + std::to_string(kSdkKeyLength) +
             " letters, digits, '-' or '_' expected)");
  }
}

void AdService::Initialize() {
  // Starting counts as well, so a second call cannot queue a second initialisation. After a bad
  // key the state remains Off, and a later call with a good one can succeed.
  if (S().start != State::Start::Off) return;
  if (!S().keyValid) {
    LogError("ads: no valid SDK key was given; advertising stays off");
    return;
  }
  Hook();
  S().start = State::Start::Starting;
  Later(S().options.initializeSeconds, [] {
    // Ready comes before the event because handlers may load straight away, and Started would
    // refuse them otherwise.
    S().start = State::Start::Ready;
    Log("ads: service initialised");
    S().initialized.Raise();
  });
}

bool AdService::IsInitialized() { return S().start == State::Start::Ready; }
Event<>& AdService::OnSdkInitialized() { return S().initialized; }
FormatReports& AdService::BannerReports() { return S().banner; }
FormatReports& AdService::InterstitialReports() { return S().interstitial; }
FormatReports& AdService::RewardedReports() { return S().rewarded; }
Event<const std::string&, const Reward&, const AdInfo&>& AdService::OnRewardReceived() { return S().reward; }

void AdService::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  if (!Started("the creation of banner \"" + adUnitId + "\"")) return;
  BannerState& banner = S().banners[adUnitId];
  banner.position = position;
  const LoadDraw draw = DrawLoad();
  Later(draw.latency, [adUnitId, draw] {
    BannerState& b = S().banners[adUnitId];
    // Set before the report so that a handler calling ShowBanner shows the banner at once; the
    // call below then finds it showing and returns.
    if (draw.fills) b.loaded = true;
    // The report runs first and `wanted` is read after it, so a HideBanner made by a handler is
    // respected.
    if (ReportAnswer(AdFormat::Banner, adUnitId, draw, b.ad) && b.wanted) ShowBannerView(adUnitId, b);
  });
}

void AdService::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  auto it = S().banners.find(adUnitId);
  if (it == S().banners.end()) {
    LogWarning("ads: colour of banner \"" + adUnitId + "\", which was never created; ignored");
    return;
  }
  // Passed on when a view is opened; one already on screen is not told of the change.
  it->second.color = color;
}

void AdService::ShowBanner(const std::string& adUnitId) {
  auto it = S().banners.find(adUnitId);
  if (it == S().banners.end()) {
    LogVerbose("ads: show of banner \"" + adUnitId + "\", which was never created; ignored");
    return;
  }
  // Remembered even when nothing is loaded yet, so the answer to the load brings the banner up by
  // itself.
  it->second.wanted = true;
  if (it->second.loaded) ShowBannerView(adUnitId, it->second);
}

void AdService::HideBanner(const std::string& adUnitId) {
  auto it = S().banners.find(adUnitId);
  if (it == S().banners.end()) return;
  // Cleared with the view so that a late load does not bring the banner back. `loaded` stays, and
  // the next ShowBanner needs no new load.
  it->second.wanted = false;
  it->second.showing = false;
  if (it->second.view) Destroy(it->second.view.get());
  it->second.view = nullptr;
}

bool AdService::IsBannerShowing(const std::string& adUnitId) {
  auto it = S().banners.find(adUnitId);
  if (it == S().banners.end() || !it->second.showing) return false;
  return !S().options.showScreens || (it->second.view && !it->second.view->destroyRequested());
}

void AdService::LoadInterstitial(const std::string& adUnitId) { LoadUnit(AdFormat::Interstitial, adUnitId); }
bool AdService::IsInterstitialReady(const std::string& adUnitId) { return IsReady(adUnitId); }
void AdService::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
  ShowFullScreen(AdFormat::Interstitial, adUnitId, placement);
}

void AdService::LoadRewardedAd(const std::string& adUnitId) { LoadUnit(AdFormat::Rewarded, adUnitId); }
bool AdService::IsRewardedAdReady(const std::string& adUnitId) { return IsReady(adUnitId); }
void AdService::ShowRewardedAd(const std::string& adUnitId) { ShowFullScreen(AdFormat::Rewarded, adUnitId, ""); }

void AdService::ShowMediationDebugger() {
  if (!S().options.testDevice) {
    LogVerbose("ads: mediation debugger asked for; it opens on test devices only");
    return;
  }
  if (!S().options.showScreens) {
    LogVerbose("ads: mediation debugger asked for, with no screen to show it on");
    return;
  }
  if (S().debugger) return;
  std::vector<std::string> lines;
  lines.push_back(std::string("Service: ") + (IsInitialized() ? "initialised" : "not initialised"));
  lines.push_back(std::string("SDK key: ") + (S().keyValid ? "set" : "missing or malformed"));
  for (const auto& [id, unit] : S().units) {
    const char* stage = unit.stage == Unit::Stage::Ready     ? "ready"
                        : unit.stage == Unit::Stage::Loading ? "loading"
                                                             : "idle";
    lines.push_back(std::string(FormatName(unit.format)) + "  " + id + "  " + stage);
  }
  for (const auto& [id, banner] : S().banners) {
    lines.push_back("BANNER  " + id + "  " + (banner.loaded ? "loaded" : "not loaded"));
  }
  S().debugger = &OpenMediationDebuggerView(lines);
  UpdateCover();
}

bool AdService::IsMediationDebuggerShowing() { return S().debugger && !S().debugger->destroyRequested(); }

void AdService::CloseMediationDebugger() {
  if (S().debugger) Destroy(S().debugger.get());
  S().debugger = nullptr;
  UpdateCover();
}

bool AdService::IsFullScreenAdShowing() {
  ForgetVanishedScreens();
  return S().fullScreen.has_value();
}

// The first test must come first: it may drop a vanished show, and the second dereferences what is
// left.
bool AdService::FullScreenAdFinished() { return IsFullScreenAdShowing() && S().fullScreen->finished; }

void AdService::OnWatchedToEnd() {
  // The finished flag lets the end count once per show, so a repeated call cannot queue a second
  // reward.
  if (!S().fullScreen || S().fullScreen->finished) return;
  S().fullScreen->finished = true;
  if (S().fullScreen->format == AdFormat::Rewarded) {
    // Unit and ad are copied because the show may be closed before delivery. Queued ahead of any
    // later close, the reward is also raised before `hidden`: equal due times keep their order.
    Later(0, [unitId = S().fullScreen->unitId, ad = S().fullScreen->ad] { S().reward.Raise(unitId, Reward{}, ad); });
  }
  // With the end reached in one Tick, the next delivers the reward and then closes the screen, and
  // the one after reports `hidden`.
  if (S().options.closesByItself) LaterInThisShow(0, S().fullScreen->show, &AdService::CloseFullScreenAd);
}

void AdService::CloseFullScreenAd() {
  // Does not ask whether the advertisement finished: one closed early reports `hidden` with no
  // reward.
  if (!IsFullScreenAdShowing()) return;
  FullScreen closed = std::move(*S().fullScreen);
  // Cleared before the cover is updated, which reads it to decide whether the game gets its
  // pointer back.
  S().fullScreen.reset();
  UpdateCover();
  if (closed.view) Destroy(closed.view.get());
  // A reward handler may already have set its own time scale; leave that one alone.
  if (Time::timeScale() == 0.0f) Time::set_timeScale(closed.resumeTimeScale);
  Later(0, [format = closed.format, unitId = closed.unitId, ad = closed.ad] {
    ReportsOf(format).hidden.Raise(unitId, ad);
  });
}

Button* AdService::CloseButtonOnScreen() {
  // The debugger is asked first, so its button wins over that of a finished advertisement. An
  // unfinished one yields null.
  if (IsMediationDebuggerShowing()) return MediationDebuggerCloseButton(*S().debugger);
  if (FullScreenAdFinished() && S().fullScreen->view) return FullScreenAdCloseButton(*S().fullScreen->view);
  return nullptr;
}

void AdService::Tick(float realSeconds) {
  State& s = S();
  s.now += realSeconds;
  ForgetVanishedScreens();
  // Due entries are moved out before any is run, since a delivery may call Later and grow the
  // pending vector under an iterator.
  std::vector<Pending> due;
  auto split =
      std::stable_partition(s.pending.begin(), s.pending.end(), [&](const Pending& p) { return p.due > s.now; });
  std::move(split, s.pending.end(), std::back_inserter(due));
  s.pending.erase(split, s.pending.end());
  // At now = 1.2, entries due at 1.0, 0.6 and 2.0 deliver 0.6 and then 1.0, and keep 2.0.
  // Stability preserves the request order among equal times.
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
  for (Pending& p : due) p.deliver();
}

void AdService::ResetForTests() {
  // Views are destroyed while the state still refers to them; the assignment below drops those
  // references along with the options, units and queue.
  if (S().fullScreen && S().fullScreen->view) Destroy(S().fullScreen->view.get());
  for (auto& [id, banner] : S().banners) {
    if (banner.view) Destroy(banner.view.get());
  }
  CloseMediationDebugger();
  S() = State();
  UpdateCover();
}

}  // namespace vz::ads
