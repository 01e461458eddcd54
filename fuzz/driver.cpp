// A seeded random mutator for compilers without libFuzzer: runs every corpus input, then
// mutates them (flips, inserts, deletes, copies, cuts, interesting numbers) until the
// time is up or the runs are done. A crash or sanitizer report ends the program as
// libFuzzer's would.
//   driver CORPUS_DIR [-max_total_time=S] [-runs=N] [-max_len=N] [-seed=N]   or   driver FILE...
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The target linked with this driver defines it; its return value is ignored here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Input = std::vector<std::uint8_t>;

Input Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Mutate(Input& in, std::mt19937& rng, std::size_t maxLen) {
  // A uniform index from 0 to n - 1; n of 0 gives 0, since n - 1 would wrap around.
  auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  static const std::uint32_t kInteresting[] = {0, 1, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFF};
  // One to four edits. An edit the input is too short for is skipped but still counted, so an
  // input can come through unchanged.
  for (int edits = 1 + static_cast<int>(pick(4)); edits > 0; --edits) {
    switch (pick(6)) {
      case 0:
        if (!in.empty()) in[pick(in.size())] ^= static_cast<std::uint8_t>(1u << pick(8));
        break;
      case 1:
        in.insert(in.begin() + static_cast<std::ptrdiff_t>(pick(in.size() + 1)), static_cast<std::uint8_t>(rng()));
        break;
      case 2:
        if (!in.empty()) in.erase(in.begin() + static_cast<std::ptrdiff_t>(pick(in.size())));
        break;
      case 3:
        // The new size is below the old one and may be 0.
        if (in.size() > 1) in.resize(pick(in.size()));
        break;
      case 4: {  // a chunk copied elsewhere
        if (in.size() < 2) break;
        // The length stays within the bytes after `from` and within 64: with 10 bytes and `from` 7
        // it is 1 to 3, so the chunk ends at 10 at the latest.
        const std::size_t from = pick(in.size()), length = 1 + pick(std::min<std::size_t>(in.size() - from, 64));
        // Copied out first, because a vector's range insert must not read from the vector itself.
        const Input chunk(in.begin() + static_cast<std::ptrdiff_t>(from),
                          in.begin() + static_cast<std::ptrdiff_t>(from + length));
        in.insert(in.begin() + static_cast<std::ptrdiff_t>(pick(in.size() + 1)), chunk.begin(), chunk.end());
        break;
      }
      default: {  // a big-endian number that parsers trip on
        if (in.size() < 4) break;
        const std::uint32_t v = kInteresting[pick(std::size(kInteresting))];
        // At most size - 4, so the four bytes written below fit; a 4-byte input allows only 0.
        const std::size_t at = pick(in.size() - 3);
        for (int k = 0; k < 4; ++k) in[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
      }
    }
  }
  // Cut once after all edits, so inserts may pass maxLen in between.
  if (in.size() > maxLen) in.resize(maxLen);
}

long Option(int argc, char** argv, const char* name, long fallback) {
  const std::size_t n = std::strlen(name);
  for (int i = 1; i < argc; ++i) {
    // The name includes its "=", so the number starts n characters in. The first match wins, and
    // text that is no number reads as 0.
    if (std::strncmp(argv[i], name, n) == 0) return std::strtol(argv[i] + n, nullptr, 10);
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Input> corpus;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') continue;
    const std::filesystem::path path = argv[i];
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path)) files.push_back(entry.path());
    } else {
      files.push_back(path);
    }
  }
  // Each input runs unmutated and uncut before any mutation, and stays in memory as a base for it.
  for (const auto& file : files) {
    corpus.push_back(Read(file));
    LLVMFuzzerTestOneInput(corpus.back().data(), corpus.back().size());
  }
  // The default of 0 seconds leaves no time for the mutation loop, so a call with only files just
  // replays them.
  const long seconds = Option(argc, argv, "-max_total_time=", 0);
  const long maxRuns = Option(argc, argv, "-runs=", -1);
  const auto maxLen = static_cast<std::size_t>(Option(argc, argv, "-max_len=", 4096));
  std::mt19937 rng(static_cast<std::uint32_t>(Option(argc, argv, "-seed=", 1)));
  // One empty input to start from, as the draw below needs a corpus size of at least 1.
  if (corpus.empty()) corpus.emplace_back();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  long runs = 0;
  while (std::chrono::steady_clock::now() < end && (maxRuns < 0 || runs < maxRuns)) {
    // A copy, so edits do not pile up from run to run.
    Input input = corpus[std::uniform_int_distribution<std::size_t>(0, corpus.size() - 1)(rng)];
    Mutate(input, rng, maxLen);
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  }
  std::printf("driver: %zu corpus inputs, %ld mutated runs, nothing found\n", corpus.size(), runs);
  return 0;
}
