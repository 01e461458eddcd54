#pragma once
// A fresh run for the remote configuration suites: empty world, clock and data folder,
// no group loaded yet, a source file the test fills, and a tracker whose group-loaded
// event is recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/services/remote_config_service.h"
#include "platform/time/time.h"
#include "services/gameops/RemoteConfig.h"
#include "services/gameops/RemoteConfigTracker.h"
#include "services/gameops/VariableGroup.h"
#include "tests/services/recording_proxy.h"
#include "tests/services/test_support.h"
#include "tests/support/engine_fixture.h"

namespace services_test {

// A settings group with a field of each kind.
class TestGroup : public Obrix::GameOps::VariableGroupOf<TestGroup> {
 public:
  explicit TestGroup(std::string assetName = "G") { name = std::move(assetName); }
  int a = 1;
  bool b = false;
  bool disabled = false;
  std::string text = "asset";
  std::vector<int> list{1};
  float ratio = 0.6f;

  static const vz::FieldTable<TestGroup>& Fields() {
    static const auto table = vz::FieldTable<TestGroup>()
                                  .Add("a", &TestGroup::a)
                                  .Add("b", &TestGroup::b)
                                  .Add("disabled", &TestGroup::disabled)
                                  .Add("text", &TestGroup::text)
                                  .Add("list", &TestGroup::list)
                                  .Add("ratio", &TestGroup::ratio);
    return table;
  }
};

class RemoteConfigRun : public test_support::EngineTest {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    vz::paths::SetDataDir(data_.path());
    vz::main_thread::RunPending();
    vz::SetLogCapture(true);
    NewRun(FileUrl(source_));
    loadedEvent_.eventType = "variable_group_loaded";
    loadedEvent_.eventStreamProxy = published_;
  }
  void TearDown() override {
    EngineFixture::TearDown();
    vz::services::RemoteConfigService::SetUrl("");
    vz::main_thread::RunPending();
    Obrix::GameOps::RemoteConfig::_loaded.clear();
    vz::SetLogCapture(false);
  }

  // The application starts again with this source (empty: none); the tests' own
  // source by default.
  void NewRun(const std::string& url) {
    vz::services::RemoteConfigService::ResetForTests();
    vz::services::RemoteConfigService::SetUrl(url);
    Obrix::GameOps::RemoteConfig::_loaded.clear();
  }

  // The source serves this document of remote keys and the service fetches and
  // activates it.
  void Activate(const std::string& document) {
    WriteFile(source_, document);
    vz::services::RemoteConfigService* service = vz::services::RemoteConfigService::DefaultInstance();
    ASSERT_NE(service, nullptr);
    service->SetConfigSettingsAsync({3000, 0}, {});
    bool done = false;
    service->FetchAndActivateAsync([&](const vz::services::FetchResult& r) {
      EXPECT_EQ(r.status, vz::services::FetchStatus::Fetched) << r.detail;
      done = true;
    });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
  }

  Obrix::GameOps::RemoteConfigTracker& AddTracker(const std::string& objectName = "tracker") {
    vz::BuildScope scope;
    auto& tracker = vz::CreateGameObject(objectName).AddComponent<Obrix::GameOps::RemoteConfigTracker>();
    tracker.variableGroupLoaded = &loadedEvent_;
    return tracker;
  }

  TempDir data_;
  TempDir sources_;
  std::filesystem::path source_ = sources_ / "config.json";
  Obrix::GameOps::VariableGroupLoadedEvent loadedEvent_;
  std::shared_ptr<RecordingProxy> published_ = std::make_shared<RecordingProxy>();
};

}  // namespace services_test
