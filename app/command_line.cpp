/*
 * Turns the argument list into a CommandLine, or into an error text that says what was wrong.
 * ParseCommandLine walks the arguments once, left to right, and stops at the first error; the
 * number and size helpers decide whether a value's text is acceptable. Rules that involve two
 * options wait until the walk is over. main prints the error followed by UsageText and exits with
 * 2.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

namespace varovazu {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  // from_chars skips no spaces and takes no leading plus sign. Comparing end with the end of the
  // text rejects trailing characters: "12a" stops after 12 and returns false, though out already
  // holds 12.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSize(std::string_view text, int& w, int& h) {
  // Splits at the first x: "540x960" gives 540 and 960, while "1x2x3" fails because "2x3" is not
  // wholly a number. Both limits, 64 and 8192, are themselves allowed.
  auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 8192 &&
         h <= 8192;
}

}  // namespace

std::string UsageText() {
  return "usage: varovazu [--assets DIR] [--data-dir DIR] [--headless] [--autoplay N] [--seed N]\n"
         "                [--frames N] [--screenshot FILE] [--remote-config URL] [--size WxH]\n"
         "                [--verbose] [--debug-keys] [--version] [--help]\n"
         "  --assets DIR         resource root (default: $VZ_ASSETS, else ../share/varovazu beside\n"
         "                       the program, else ./assets, else the source tree's assets/)\n"
         "  --data-dir DIR       saves, events.jsonl, caches and the log\n"
         "  --headless           no window and no audio device, fixed frame time\n"
         "  --autoplay N         the built-in test player plays N levels, then exits\n"
         "  --seed N             seed of the random source\n"
         "  --frames N           stop after N frames\n"
         "  --screenshot FILE    write a PNG of the last frame\n"
         "  --remote-config URL  remote tuning values (http, https or file URL)\n"
         "  --size WxH           window size in pixels (default 540x960)\n"
         "  --verbose            print verbose log lines too\n"
         "  --debug-keys         developer keys: Space points and a level, 1-7 looks, R ragdoll\n";
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
  ParseResult r;
  CommandLine& o = r.options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the next argument whatever it looks like, even one that begins with dashes, and
    // advances i so that the loop does not read it again as an option.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        r.error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    // A folder or file named by an empty text would silently mean the default.
    auto path = [&](std::string& out) {
      if (!value(v)) return false;
      if (v.empty()) r.error = std::string(arg) + " needs a path, not an empty text";
      out = v;
      return r.error.empty();
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--debug-keys") {
      o.debugKeys = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--assets") {
      if (!path(o.assetsDir)) return r;
    } else if (arg == "--data-dir") {
      if (!path(o.dataDir)) return r;
    } else if (arg == "--screenshot") {
      if (!path(o.screenshot)) return r;
    } else if (arg == "--remote-config") {
      if (!value(v)) return r;
      // An empty text is accepted here, unlike for the paths, and equals the option's default.
      o.remoteConfigUrl = v;
    } else if (arg == "--autoplay") {
      if (!value(v)) return r;
      // Zero is refused because autoplay == 0 already means that a person plays.
      if (!ParseNumber(v, o.autoplay) || o.autoplay < 1) r.error = "--autoplay needs a positive number";
    } else if (arg == "--frames") {
      if (!value(v)) return r;
      if (!ParseNumber(v, o.frames) || o.frames < 1) r.error = "--frames needs a positive number";
    } else if (arg == "--seed") {
      if (!value(v)) return r;
      // Parsed into a local so that the optional stays unset unless the whole text is a number; an
      // explicit 0 thus differs from no seed.
      unsigned long long seed = 0;
      if (ParseNumber(v, seed)) {
        o.seed = seed;
      } else {
        r.error = "--seed needs a number";
      }
    } else if (arg == "--size") {
      if (!value(v)) return r;
      if (!ParseSize(v, o.width, o.height)) r.error = "--size needs WxH, for example 540x960";
    } else {
      r.error = "unknown option: " + std::string(arg);
    }
    if (!r.error.empty()) return r;
  }
  // Checked after the loop so that the order of the two options does not matter.
  if (o.headless && !o.screenshot.empty()) r.error = "--screenshot needs rendering: it cannot be used with --headless";
  return r;
}

}  // namespace varovazu
