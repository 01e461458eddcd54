// Reachability, opening a URL and screen capture: the stand-ins for the phone's services.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/log.h"
#include "platform/services/open_url.h"
#include "platform/services/reachability.h"
#include "platform/services/screen_capture.h"
#include "tests/support/temp_dir.h"

namespace vz::services {
namespace {

// Column names of the Linux IPv4 routing table, separated by tabs. The rows in the cases below
// follow the same column order.
constexpr const char* kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// A 128-bit address as 32 hex digits, all zero. With prefix length 00 it denotes the default
// route.
constexpr const char* kIpv6Zero = "00000000000000000000000000000000";

// Builds one row of the Linux IPv6 routing table, which has no header line: destination and prefix
// length, source and its length, next hop, metric, two counters, flags, interface. Only the fields
// that decide the outcome are parameters.
std::string Ipv6Line(const std::string& dest, const char* len, const char* flags, const char* iface) {
  return dest + " " + len + " " + kIpv6Zero + " 00 " + kIpv6Zero + " 00000400 00000001 00000000 " + flags + " " +
         iface + "\n";
}

// The ipv6 flag tells the parser which of the two table layouts the text uses, and what names the
// case in a failure message.
struct RouteCase {
  const char* what;
  std::string table;
  bool ipv6;
  bool hasDefault;
};

TEST(ReachabilityRoutes, OnlyAnUpDefaultRouteOffLoopbackCountsAsReachable) {
  const std::string h = kIpv4Header;
  // Flags are hexadecimal bits: 0001 means up and 0002 means via a gateway. So 0003 counts as a
  // usable default, while 0002 is a default route that is not up. In the IPv6 rows the bit 0200
  // marks a rejecting route, which is why 00000201 fails although its up bit is set. The header
  // alone, an empty table and a truncated line must all give false.
  const RouteCase cases[] = {
      {"ipv4 default via gateway", h + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", false, true},
      {"ipv4 subnet only", h + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", false, false},
      {"ipv4 default not up", h + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", false, false},
      {"ipv4 default on loopback", h + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", false, false},
      {"ipv4 header only", h, false, false},
      {"empty table", "", false, false},
      {"truncated line", "eth0 00000000\n", false, false},
      {"ipv6 default", Ipv6Line(kIpv6Zero, "00", "00000003", "eth0"), true, true},
      {"ipv6 unreachable default on lo", Ipv6Line(kIpv6Zero, "00", "00200200", "lo"), true, false},
      {"ipv6 rejected default off lo", Ipv6Line(kIpv6Zero, "00", "00000201", "eth0"), true, false},
      {"ipv6 link-local only", Ipv6Line("fe800000000000000000000000000000", "40", "00000001", "eth0"), true, false},
  };
  for (const RouteCase& c : cases) {
    EXPECT_EQ(Reachability::HasDefaultRoute(c.table, c.ipv6), c.hasDefault) << c.what;
  }
}

TEST(ReachabilityParse, NamesTheThreeStatesInAnyCase) {
  EXPECT_EQ(Reachability::Parse("none"), NetworkReachability::NotReachable);
  EXPECT_EQ(Reachability::Parse("OFFLINE"), NetworkReachability::NotReachable);
  EXPECT_EQ(Reachability::Parse("carrier"), NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Reachability::Parse("Local"), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Reachability::Parse("online"), NetworkReachability::ReachableViaLocalAreaNetwork);
  // Unrecognised text gives no value instead of NotReachable, so a caller can tell a typing
  // mistake from a deliberate "none". The match ignores case but does not trim, so a trailing
  // blank is enough to fail it.
  EXPECT_EQ(Reachability::Parse(""), std::nullopt);
  EXPECT_EQ(Reachability::Parse("0"), std::nullopt);
  EXPECT_EQ(Reachability::Parse("none "), std::nullopt);
}

// The environment variable and the code override both outlive a test, so they are cleared on the
// way in and on the way out.
class ReachabilityOverride : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv(Reachability::kEnvironmentVariable);
    Reachability::SetOverride(std::nullopt);
    // Taken with both overrides cleared. The machine running the tests may or may not have a
    // network, so tests compare with this answer and not with a fixed state.
    hostAnswer_ = Reachability::Current();
  }
  void TearDown() override {
    unsetenv(Reachability::kEnvironmentVariable);
    Reachability::SetOverride(std::nullopt);
    SetLogCapture(false);
  }
  NetworkReachability hostAnswer_{};
};

TEST_F(ReachabilityOverride, TheEnvironmentReplacesTheHostAndTheCodeOverrideReplacesBoth) {
  setenv(Reachability::kEnvironmentVariable, "none", 1);
  EXPECT_FALSE(Reachability::IsReachable());
  // Takes effect without any reset, so the variable has to be read again and not remembered from
  // the first call.
  setenv(Reachability::kEnvironmentVariable, "carrier", 1);
  EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
  Reachability::SetOverride(NetworkReachability::NotReachable);
  EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
  // Removing the code override uncovers the environment value, which is still "carrier".
  Reachability::SetOverride(std::nullopt);
  EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(ReachabilityOverride, AnUnknownEnvironmentValueIsLoggedOnceAndTheHostDecides) {
  setenv(Reachability::kEnvironmentVariable, "maybe", 1);
  SetLogCapture(true);
  // Throws away earlier log text so that the checks below see only what the five calls write.
  TakeCapturedLog();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Reachability::Current(), hostAnswer_);
  const std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("VZ_REACHABILITY"), std::string::npos) << log;
  EXPECT_NE(log.find("maybe"), std::string::npos) << log;
  // Equal first and last positions mean a single occurrence. Both would also be equal if the word
  // were missing, which is why its presence is checked first.
  EXPECT_EQ(log.find("maybe"), log.rfind("maybe")) << "logged more than once:\n" << log;
}

TEST(UrlSafety, OnlyHttpsUrlsWithAHostAndNoBlanksAreOpened) {
  struct Case {
    const char* url;
    bool safe;
  };
  // The scheme is matched in any case and has to stand at the very start, so a leading blank or
  // dash fails. A host must follow before any path or query. Blanks, control characters and the
  // delete character are refused anywhere in the URL, whereas shell punctuation is accepted.
  const Case cases[] = {
      {"https://play.example.com/store/apps/details?id=com.varovazu.game", true},
      {"HTTPS://example.com", true},
      {"https://example.com/a;b$(touch%20x)`id`|&", true},  // harmless as one argument
      {"http://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://?q=1", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"https://example.com/\t", false},
      {"https://example.com/\x7f", false},
      {"-https://example.com", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Url::IsSafeToOpen(c.url), c.safe) << c.url;
}

// The opener hook, the opener variable and log capture are global, so TearDown puts all three
// back. The hook matters most, since a test's lambda refers to its own locals.
class UrlOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogCapture(true);
    TakeCapturedLog();
  }
  void TearDown() override {
    Url::SetOpenerForTests(nullptr);
    unsetenv(Url::kOpenerVariable);
    SetLogCapture(false);
  }
  // A program that writes how many arguments it got and each one on its own line.
  std::string RecordingOpener() {
    const std::filesystem::path script = dir_ / "opener.sh";
    // Writes under a .part name and renames at the end, so the .out file appears only once it is
    // complete. Without the rename the waiting test could read half a record.
    std::ofstream(script) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$0.part\"\n"
                             "mv \"$0.part\" \"$0.out\"\n";
    chmod(script.c_str(), 0755);
    return script.string();
  }
  // The opener runs as a separate process, so its output is polled for: 500 tries of 10 ms, about
  // 5 s. If the file never appears the stream fails to open and the result is empty, which the
  // caller's size check catches.
  std::vector<std::string> WaitForRecord() {
    const std::filesystem::path out = dir_ / "opener.sh.out";
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  test_support::TempDir dir_{"vz-open-url"};
};

TEST_F(UrlOpen, ARefusedUrlIsLoggedByNameAndNeverReachesTheOpener) {
  int opened = 0;
  // The comma expression counts the call and then returns true, meaning the URL was opened.
  Url::SetOpenerForTests([&](const std::string&) { return ++opened, true; });
  EXPECT_FALSE(Url::Open("http://example.com/page"));
  EXPECT_EQ(opened, 0);
  EXPECT_NE(TakeCapturedLog().find("http://example.com/page"), std::string::npos);
  // Shows that the hook is really connected, so the zero above comes from the refusal.
  EXPECT_TRUE(Url::Open("https://example.com/page"));
  EXPECT_EQ(opened, 1);
}

TEST_F(UrlOpen, TheUrlReachesTheProgramAsOneArgumentThatNoShellRead) {
  setenv(Url::kOpenerVariable, RecordingOpener().c_str(), 1);
  const std::string marker = (dir_ / "pwned").string();
  // Separators, command substitution and quotes would all be altered or acted on by a shell.
  // Blanks are written as %20 because a URL with a real blank is refused before it reaches the
  // program.
  const std::string url = "https://example.com/x;touch%20" + marker + "?a=$(touch%20" + marker + ")&b=`id`|'\"";
  ASSERT_TRUE(Url::Open(url));
  const std::vector<std::string> record = WaitForRecord();
  // Two lines are expected: the argument count, then the URL unchanged. Being an assertion, it
  // also stops the test before an empty record is indexed.
  ASSERT_EQ(record.size(), 2u);
  EXPECT_EQ(record[0], "1");
  EXPECT_EQ(record[1], url);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(UrlOpen, AMissingOpenerProgramIsReportedNotFatal) {
  setenv(Url::kOpenerVariable, (dir_ / "no-such-opener").c_str(), 1);
  // A program that cannot be started makes Open return false, and the log must name both the
  // program and the URL.
  EXPECT_FALSE(Url::Open("https://example.com"));
  const std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("no-such-opener"), std::string::npos) << log;
  EXPECT_NE(log.find("https://example.com"), std::string::npos) << log;
}

class ScreenCaptureFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenCapture::Reset();
    SetLogCapture(true);
    TakeCapturedLog();
    // Counts rendered frames so that the writer can note how many had finished. The hook captures
    // this and has to be removed before the fixture goes away.
    FrameLoop::AddHook(FramePhase::Render, "test.render", [this] { ++rendered_; });
  }
  void TearDown() override {
    FrameLoop::RemoveHook(FramePhase::Render, "test.render");
    ScreenCapture::SetWriter(nullptr);
    ScreenCapture::Reset();
    SetLogCapture(false);
  }
  int rendered_ = 0;
};

TEST_F(ScreenCaptureFrames, TheFileIsWrittenAfterTheFrameItWasAskedInHasRendered) {
  std::vector<std::pair<std::string, int>> written;  // path, frames rendered by then
  ScreenCapture::SetWriter([&](const std::string& path) { return written.emplace_back(path, rendered_), true; });
  // AfterUpdate comes before Render in a tick, so both requests are made while rendered_ is still
  // 0. The writer seeing 1 proves that it ran after that frame's rendering.
  FrameLoop::AddHook(FramePhase::AfterUpdate, "test.ask", [] {
    ScreenCapture::CaptureScreenshot("a.png");
    ScreenCapture::CaptureScreenshot("dir/b.png", 1);
    // The hook removes itself, so the second tick makes no new request and would reveal one that
    // was written twice.
    FrameLoop::RemoveHook(FramePhase::AfterUpdate, "test.ask");
  });
  FrameLoop::Tick(1.0f / 60.0f);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0], (std::pair<std::string, int>{"a.png", 1}));
  EXPECT_EQ(written[1], (std::pair<std::string, int>{"dir/b.png", 1}));
  EXPECT_EQ(ScreenCapture::pendingCount(), 0);
  FrameLoop::Tick(1.0f / 60.0f);
  EXPECT_EQ(written.size(), 2u) << "a request is written once";
}

TEST_F(ScreenCaptureFrames, RequestsThatCannotBeWrittenAreLoggedByFileAndDropped) {
  ScreenCapture::CaptureScreenshot("no-writer.png");
  // With no writer set the request is dropped in this tick, not kept for the writer installed
  // next.
  FrameLoop::Tick(1.0f / 60.0f);
  ScreenCapture::SetWriter([](const std::string&) { return false; });
  ScreenCapture::CaptureScreenshot("failing.png");
  ScreenCapture::CaptureScreenshot("");
  FrameLoop::Tick(1.0f / 60.0f);
  const std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("no-writer.png"), std::string::npos) << log;
  EXPECT_NE(log.find("failing.png"), std::string::npos) << log;
  EXPECT_NE(log.find("no file name"), std::string::npos) << log;
  EXPECT_EQ(ScreenCapture::pendingCount(), 0);
}

}  // namespace
}  // namespace vz::services
