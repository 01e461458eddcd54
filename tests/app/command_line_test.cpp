/*
 * Checks the command-line parser through its result alone: the error text and the options. Every
 * case goes through Parse, which supplies the program name, so the lists hold only the arguments a
 * user would type. One test reads a full set of accepted options, the other feeds lists that must
 * each give an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

using varovazu::ParseCommandLine;

namespace {

// The list is taken by value, so adding the program name in front leaves the caller's copy alone;
// the parser gets it as argv[0].
varovazu::ParseResult Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "varovazu");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ReadsEveryOption) {
  auto r =
      Parse({"--assets", "A", "--data-dir", "D", "--autoplay", "3", "--seed", "9", "--frames", "300", "--screenshot",
             "s.png", "--remote-config", "file:///r.json", "--size", "720x1280", "--verbose", "--debug-keys"});
  // An ASSERT ends the test here, since option values mean little after a failed parse.
  ASSERT_EQ(r.error, "");
  const auto& o = r.options;
  EXPECT_EQ(o.assetsDir, "A");
  EXPECT_EQ(o.dataDir, "D");
  EXPECT_TRUE(Parse({"--headless"}).options.headless);  // a headless run takes no screenshot
  EXPECT_EQ(o.autoplay, 3);
  EXPECT_EQ(o.seed.value(), 9u);
  EXPECT_EQ(o.frames, 300);
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.remoteConfigUrl, "file:///r.json");
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_TRUE(o.verbose);
  EXPECT_TRUE(o.debugKeys);
  // The developer's keys are off unless asked for, and the help says how.
  EXPECT_FALSE(Parse({}).options.debugKeys);
  EXPECT_NE(varovazu::UsageText().find("--debug-keys"), std::string::npos);
}

TEST(CommandLine, RejectsWhatItCannotUse) {
  // Each list is parsed alone, and the last two differ only in order, so the clash must be found
  // whichever option comes first.
  const std::vector<std::vector<const char*>> bad = {{"--frames"},
                                                     {"--frames", "0"},
                                                     {"--frames", "ten"},
                                                     {"--autoplay", "-1"},
                                                     {"--size", "540"},
                                                     {"--size", "10x10"},
                                                     {"--seed", "x"},
                                                     {"--what"},
                                                     // an empty path would silently mean the default folder
                                                     {"--data-dir", ""},
                                                     {"--assets", ""},
                                                     {"--screenshot", ""},
                                                     // nothing is drawn, so the picture could never be written
                                                     {"--headless", "--screenshot", "s.png"},
                                                     {"--screenshot", "s.png", "--headless"}};
  for (const auto& args : bad) {
    // Any error text will do; args[0], present in every list, names the option on failure.
    EXPECT_NE(Parse(args).error, "") << args[0];
  }
}

}  // namespace
