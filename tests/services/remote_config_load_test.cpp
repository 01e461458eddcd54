/*
 * Checks how RemoteConfig::Load lays the service's activated values over the fields of a variable
 * group. A key is the group's name, an underscore and the field's name, so "G_a" sets field a of
 * group G, and the value's text is read as JSON of the field's type. Load notes the group's name
 * in the static list _loaded and leaves a group with a listed name alone. That list outlives a
 * single call, so loops over several cases begin a new run for each one.
 */
#include <gtest/gtest.h>

#include "tests/services/remote_config_fixture.h"

namespace {

using Obrix::GameOps::RemoteConfig;
using services_test::RemoteConfigRun;
using services_test::TestGroup;

using RemoteConfigLoad = RemoteConfigRun;

TEST_F(RemoteConfigLoad, SetsTheFieldsNamedByTheGroupsKeysOnly) {
  // G_c has the right prefix but no field, while G2_a and Ga only resemble the prefix "G_". H_text
  // would change text if the part before the underscore were ignored.
  Activate(R"({"G_a": 5, "G_b": "True", "G_c": 9, "G2_a": 7, "Ga": 8, "H_text": "\"h\""})");
  TestGroup g;
  RemoteConfig::Load(g);
  EXPECT_EQ(g.a, 5);
  EXPECT_TRUE(g.b);
  EXPECT_EQ(g.text, "asset");
  EXPECT_EQ(vz::TakeCapturedLog().find("error"), std::string::npos) << "a key without a field is no error";
}

TEST_F(RemoteConfigLoad, ReadsEachValueAsOneJsonValueOfItsField) {
  const struct {
    const char* document;
    int a;
    bool b;
    std::string text;
    std::vector<int> list;
    float ratio;
  } cases[] = {
      {R"({"G_b": "False"})", 1, false, "asset", {1}, 0.6f},
      {R"({"G_b": true, "G_a": -3})", -3, true, "asset", {1}, 0.6f},
      {R"({"G_b": "true"})", 1, true, "asset", {1}, 0.6f},
      {R"({"G_text": "\"Bob\""})", 1, false, "Bob", {1}, 0.6f},
      {R"({"G_list": [4, 5, 6], "G_ratio": 2})", 1, false, "asset", {4, 5, 6}, 2.0f},
      {R"({"G_list": " [ 7 ] ", "G_ratio": "0.25"})", 1, false, "asset", {7}, 0.25f},
  };
  for (const auto& c : cases) {
    // Without a new run the name G would still be in _loaded after the first row, and the later
    // rows would see only the asset's values.
    NewRun(services_test::FileUrl(source_));
    Activate(c.document);
    TestGroup g;
    RemoteConfig::Load(g);
    EXPECT_EQ(g.a, c.a) << c.document;
    EXPECT_EQ(g.b, c.b) << c.document;
    EXPECT_EQ(g.text, c.text) << c.document;
    EXPECT_EQ(g.list, c.list) << c.document;
    // Exact comparison is fine here: 2 and 0.25 have exact binary forms, and the untouched rows
    // compare with the literal 0.6f.
    EXPECT_EQ(g.ratio, c.ratio) << c.document;
  }
}

// Each bad value is logged by its key and skipped; the group keeps every field.
TEST_F(RemoteConfigLoad, ABadValueChangesNothingButIsLoggedByItsKey) {
  const struct {
    const char* key;
    const char* raw;  // the value's text as the service holds it
  } bad[] = {
      {"G_a", R"(5,"disabled":true)"},  // an injection attempt
      {"G_a", R"("five")"},             // a text for an int
      {"G_a", "5.5"},                   // not a whole number
      {"G_a", "99999999999"},           // out of range
      {"G_text", "Bob"},                // a text without its own quotation marks
      {"G_b", "TRUE"},                  // only "True" and "False" are special
      {"G_list", R"([1,"x"])"},
      {"G_ratio", "{}"},
  };
  for (const auto& c : bad) {
    NewRun(services_test::FileUrl(source_));
    vz::Json document;
    // Assigning the text makes it a JSON string, and dump escapes it, so the service ends up
    // holding exactly the characters of raw. The row with "five" therefore keeps its inner
    // quotation marks.
    document[c.key] = c.raw;
    Activate(document.dump());
    // Drops what the set-up has logged, so the searches below cover only Load's own messages.
    vz::TakeCapturedLog();
    TestGroup g;
    RemoteConfig::Load(g);
    const TestGroup untouched;
    // Comparing the whole group also catches a bad value that spills into a field other than the
    // one its key names.
    EXPECT_EQ(vz::Json(g.ToJson()), vz::Json(untouched.ToJson())) << c.key << " = " << c.raw;
    const std::string log = vz::TakeCapturedLog();
    EXPECT_NE(log.find(std::string("error: Remote config: the value of \"") + c.key + "\""), std::string::npos) << log;
    EXPECT_EQ(log.find(c.raw), std::string::npos) << "the value's text stays out of the log: " << log;
  }
}

TEST_F(RemoteConfigLoad, OneBadValueDoesNotCostTheOtherFields) {
  // Pasted unparsed into a JSON object, G_a's text would set a to 5 and disabled to true. Read as
  // one value it is refused, so a stays 1 and disabled stays false.
  Activate(R"({"G_a": "5,\"disabled\":true", "G_b": "True", "G_text": "\"remote\"", "G_list": [2]})");
  TestGroup g;
  RemoteConfig::Load(g);
  EXPECT_EQ(g.a, 1);
  EXPECT_FALSE(g.disabled);
  EXPECT_TRUE(g.b);
  EXPECT_EQ(g.text, "remote");
  EXPECT_EQ(g.list, std::vector<int>{2});
}

TEST_F(RemoteConfigLoad, ASecondLoadOfTheGroupChangesNothingEvenWithNewerValues) {
  Activate(R"({"G_a": 5})");
  TestGroup g;
  RemoteConfig::Load(g);
  g.a = 42;  // the game's own write, say an upgrade level
  // Offers a changed value for a and a first value for b, so a second load that applied even one
  // of them would show.
  Activate(R"({"G_a": 6, "G_b": true})");

  int calls = 0;
  RemoteConfig::Load(g, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(g.a, 42);
  EXPECT_FALSE(g.b);
  // The name is listed once, although Load ran twice.
  EXPECT_EQ(RemoteConfig::_loaded, std::vector<std::string>{"G"});
}

TEST_F(RemoteConfigLoad, OfTwoAssetsWithOneNameOnlyTheFirstLoadedIsOverwritten) {
  Activate(R"({"G_a": 5})");
  // Both objects carry the name G, and _loaded compares names, not objects, so the second counts
  // as loaded already.
  TestGroup first, second;
  RemoteConfig::Load(first);
  RemoteConfig::Load(second);
  EXPECT_EQ(first.a, 5);
  EXPECT_EQ(second.a, 1);
}

TEST_F(RemoteConfigLoad, CallsBackBeforeReturningOnEveryPath) {
  const struct {
    const char* what;
    std::function<void(RemoteConfigRun&)> arrange;
  } paths[] = {
      {"values applied, no tracker", [](RemoteConfigRun& t) { t.Activate(R"({"G_a": 5})"); }},
      {"bad values", [](RemoteConfigRun& t) { t.Activate(R"({"G_a": "x", "G_list": "[", "G_b": "{}"})"); }},
      {"no source at all", [](RemoteConfigRun& t) { t.NewRun(""); }},
      {"service cannot be set up",
       [](RemoteConfigRun&) { vz::services::RemoteConfigService::SimulateSetUpFailure(true); }},
      {"already loaded", [](RemoteConfigRun&) { RemoteConfig::_loaded.push_back("G"); }},
      {"tracker without its event asset", [](RemoteConfigRun& t) { t.AddTracker().variableGroupLoaded = nullptr; }},
  };
  for (const auto& path : paths) {
    vz::World::Reset();
    NewRun(services_test::FileUrl(source_));
    // Runs after NewRun because a row changes the state that a new run sets up, such as the entry
    // put into _loaded by hand.
    path.arrange(*this);
    TestGroup g;
    bool calledBack = false;
    RemoteConfig::Load(g, [&] { calledBack = true; });
    // Checked before a frame has run, so a call-back put off to a later turn would fail here.
    EXPECT_TRUE(calledBack) << path.what;
    RemoteConfig::Load(g);  // no call-back given: nothing to call
    // Nothing is checked after these frames; they give work left behind by Load, as in the tracker
    // row, the chance to run.
    Frame();
    Frame();
  }
}

TEST_F(RemoteConfigLoad, WithoutAnyFetchedValuesGroupsKeepTheirAssetValues) {
  NewRun("");  // first launch, nothing fetched, nothing cached
  TestGroup g;
  g.a = 7;  // as the asset gave it
  RemoteConfig::Load(g);
  EXPECT_EQ(g.a, 7);
  EXPECT_EQ(g.ratio, 0.6f);
}

TEST_F(RemoteConfigLoad, DefaultsGivenBySetDefaultsAreKeysLikeAnyOther) {
  TestGroup defaults;
  defaults.a = 3;
  defaults.text = "default";
  RemoteConfig config;
  config.variableGroups = {&defaults};
  // Load accepts a text only with its own quotation marks, so the default for text has to be
  // stored in that JSON form to come back as "default".
  config.SetDefaults();
  Activate(R"({"G_a": 5})");

  TestGroup g;
  RemoteConfig::Load(g);
  EXPECT_EQ(g.a, 5) << "a fetched value wins over a default";
  EXPECT_EQ(g.text, "default");
}

TEST_F(RemoteConfigLoad, AttachVariableGroupsFindsEveryGroupThatExists) {
  TestGroup one("One");
  auto two = std::make_unique<TestGroup>("Two");
  RemoteConfig config;
  config.AttachVariableGroups();
  ASSERT_EQ(config.variableGroups.size(), 2u);
  EXPECT_EQ(config.variableGroups[0], &one);
  EXPECT_EQ(config.variableGroups[1], two.get());
  two.reset();
  // The list holds plain pointers, and its second entry dangles once two is gone. Attaching again
  // rebuilds the list instead of adding to it, so one appears once.
  config.AttachVariableGroups();
  EXPECT_EQ(config.variableGroups, std::vector<Obrix::GameOps::VariableGroup*>{&one});
}

}  // namespace
