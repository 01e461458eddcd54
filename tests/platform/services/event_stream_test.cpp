/*
 * Checks the event log, a file with one JSON object per line. The first tests call the line
 * formatter alone with fixed time and name, and the later ones publish events into a temporary
 * data folder and read the file back. The rule throughout is that each event takes exactly one
 * line that parses by itself, whatever its name or payload holds.
 */
#include "platform/services/event_stream.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

#include "platform/core/field_table.h"
#include "platform/core/paths.h"
#include "tests/services/test_support.h"

namespace vz::services {
namespace {

using services_test::ReadFile;
using services_test::TempDir;

// The newline that ends the last line adds no empty entry, so the size equals the number of
// events.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// An absent payload and an empty one differ: the first becomes null, the second an empty JSON
// string.
struct PayloadCase {
  const char* what;
  std::optional<std::string_view> data;
  const char* payload;  // as it must stand in the line
};

TEST(EventStreamLine, KeepsOneLineJsonVerbatimAndQuotesTheRest) {
  // Text that is not a single JSON value is quoted. Pasted raw, 5,"x":1 would add a field to the
  // event. Valid JSON spread over two lines is quoted too, since its newline would split the
  // record.
  const PayloadCase cases[] = {
      {"compact object", R"({"index":0,"name":"House"})", R"({"index":0,"name":"House"})"},
      {"spacing kept", R"({ "a" : 2.0 })", R"({ "a" : 2.0 })"},
      {"bare number", "2.50", "2.50"},
      {"absent", std::nullopt, "null"},
      {"not JSON", "5,\"x\":1", R"("5,\"x\":1")"},
      {"empty", "", R"("")"},
      {"JSON on two lines", "{\"a\":\n1}", R"("{\"a\":\n1}")"},
  };
  for (const PayloadCase& c : cases) {
    EXPECT_EQ(EventStream::Line("T", "E", c.data),
              std::string(R"({"time":"T","name":"E","payload":)") + c.payload + "}")
        << c.what;
  }
}

TEST(EventStreamLine, EveryLineIsValidJsonWhateverTheName) {
  const std::string line = EventStream::Line("T", "odd \"name\"\nwith\\breaks", "not json");
  const Json parsed = Json::parse(line);
  EXPECT_EQ(parsed["name"], "odd \"name\"\nwith\\breaks");
  EXPECT_EQ(parsed["payload"], "not json");
}

class EventStreamFile : public ::testing::Test {
 protected:
  void SetUp() override { paths::SetDataDir(dir_.path()); }
  TempDir dir_;
};

TEST_F(EventStreamFile, AppendsOneLinePerEventWithTimeNameAndPayload) {
  EventStream::Publish("level_started", R"({"index":0,"name":"House"})");
  EventStream::Publish("variable_group_loaded.G", R"({"a":5})");

  ASSERT_EQ(EventStream::File(), dir_ / "events.jsonl");
  const std::vector<std::string> lines = Lines(ReadFile(EventStream::File()));
  ASSERT_EQ(lines.size(), 2u);
  const Json first = Json::parse(lines[0]);
  EXPECT_EQ(first["name"], "level_started");
  EXPECT_EQ(first["payload"], Json::parse(R"({"index":0,"name":"House"})"));
  // The time changes from run to run, so only its length is compared: 24 characters, with
  // milliseconds and a final Z.
  EXPECT_EQ(first["time"].get<std::string>().size(), std::string("2024-05-01T12:00:00.123Z").size());
  EXPECT_EQ(Json::parse(lines[1])["name"], "variable_group_loaded.G");
}

TEST_F(EventStreamFile, ThreadsPublishingTogetherNeverInterleaveLines) {
  constexpr int kThreads = 4, kEach = 100;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kEach; ++i) {
        // Lines of over 200 characters from four threads make any mixing of writes show up as
        // broken JSON or a wrong line count.
        EventStream::Publish("thread" + std::to_string(t), R"({"text":")" + std::string(200, 'x') + "\"}");
      }
    });
  }
  for (std::thread& t : threads) t.join();

  const std::vector<std::string> lines = Lines(ReadFile(EventStream::File()));
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kEach));
  for (const std::string& line : lines) EXPECT_TRUE(Json::accept(line)) << line;
}

}  // namespace
}  // namespace vz::services
