/*
 * Checks how RemoteConfig starts the process-wide remote configuration service: which steps happen
 * inside the call, which wait for a main-thread turn, and when the caller's call-back runs.
 * Results from the service arrive through the main-thread queue, so the tests move time forward
 * with RunPending or PumpUntil and look at status, settings and captured log between turns. The
 * failure cases make sure that completion still comes, since a caller may be waiting for it.
 */
#include <gtest/gtest.h>

#include "tests/services/remote_config_fixture.h"

namespace {

using Obrix::GameOps::RemoteConfig;
using services_test::RemoteConfigRun;
using vz::services::FetchStatus;
using vz::services::RemoteConfigService;
using vz::services::RemoteConfigSettings;

using RemoteConfigInitialize = RemoteConfigRun;

RemoteConfigService& Service() { return *RemoteConfigService::DefaultInstance(); }

// Settings first; then, on a later main-thread turn, fetch-and-activate is issued and
// completion follows at once, while the fetch is still under way.
TEST_F(RemoteConfigInitialize, AppliesTheSettingsThenIssuesTheFetchAndCompletesBeforeItResolves) {
  services_test::WriteFile(source_, R"({"G_a": 5})");
  RemoteConfig config;
  int completions = 0;
  // Starts at a value other than the expected Pending, so the later check passes only if the
  // call-back really read the status.
  FetchStatus statusAtCompletion = FetchStatus::NotFetched;
  config.Initialize([&] {
    ++completions;
    statusAtCompletion = Service().lastFetchStatus();
    EXPECT_TRUE(vz::main_thread::IsMainThread());
  });

  EXPECT_EQ(Service().settings(), (RemoteConfigSettings{3000, 1'800'000}));
  EXPECT_EQ(Service().lastFetchStatus(), FetchStatus::NotFetched) << "the fetch waits for the settings";
  EXPECT_EQ(completions, 0);

  vz::main_thread::RunPending();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(statusAtCompletion, FetchStatus::Pending);
  EXPECT_TRUE(Service().GetKeysByPrefix("G_").empty()) << "nothing activated yet";

  // Waits for the end of Pending rather than for Fetched, so a failed fetch shows in the next
  // check at once instead of using up the whole time limit.
  ASSERT_TRUE(services_test::PumpUntil([] { return Service().lastFetchStatus() != FetchStatus::Pending; }));
  EXPECT_EQ(Service().lastFetchStatus(), FetchStatus::Fetched);
  EXPECT_EQ(completions, 1);
  EXPECT_NE(vz::TakeCapturedLog().find("Remote config fetch: fetched and activated (1 key from file://"),
            std::string::npos);
}

TEST_F(RemoteConfigInitialize, CompletesAtOnceWhenTheServiceCannotBeSetUp) {
  RemoteConfigService::SimulateSetUpFailure(true);
  RemoteConfig config;
  bool completed = false;
  config.Initialize([&] { completed = true; });
  EXPECT_TRUE(completed);
  config.Initialize();  // without a call-back
}

TEST_F(RemoteConfigInitialize, WithoutASourceCompletesAndLogsThatThereIsNone) {
  NewRun("");
  RemoteConfig config;
  bool completed = false;
  config.Initialize([&] { completed = true; });
  vz::main_thread::RunPending();
  EXPECT_TRUE(completed);
  // The call-back is already in after the first turn; the second lets the fetch's own report reach
  // the log before it is searched.
  vz::main_thread::RunPending();
  EXPECT_NE(vz::TakeCapturedLog().find("Remote config fetch: no source"), std::string::npos);
}

TEST_F(RemoteConfigInitialize, AFailedFetchIsLoggedWhenItArrives) {
  RemoteConfig config;
  config.Initialize();  // the test's source file does not exist
  ASSERT_TRUE(services_test::PumpUntil([] { return Service().lastFetchStatus() == FetchStatus::Failed; }));
  EXPECT_NE(vz::TakeCapturedLog().find("warning: Remote config fetch: failed"), std::string::npos);
}

TEST_F(RemoteConfigInitialize, InitializeRemoteConfigSettingsOnlyAppliesTheSettings) {
  RemoteConfig config;
  bool done = false;
  // Storing the flag, not just the fact of the call, makes the check fail both when no call-back
  // comes and when it reports failure.
  config.InitializeRemoteConfigSettings([&](bool ok) { done = ok; });
  vz::main_thread::RunPending();
  vz::main_thread::RunPending();
  EXPECT_TRUE(done);
  EXPECT_EQ(Service().settings(), (RemoteConfigSettings{3000, 1'800'000}));
  EXPECT_EQ(Service().lastFetchStatus(), FetchStatus::NotFetched);
}

}  // namespace
