// The real mixer writing to a file through SDL's disk driver: a sound really plays, at
// the volume the listener, the source and the one-shot give it.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/platform/audio/audio_fixture.h"

namespace vz::audio_test {
namespace {

namespace fs = std::filesystem;

class DiskDriverTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    file_ = fs::temp_directory_path() / ("vz_disk_audio_" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    if (!audio::Initialize(false)) GTEST_SKIP() << "SDL's disk audio driver does not open here";
  }
  void TearDown() override {
    AudioTest::TearDown();
    unsetenv("SDL_DISKAUDIOFILE");
    fs::remove(file_);
  }
  // Waits for the end (the disk driver runs in real time), then closes the device so the
  // file is complete.
  void PlayToTheEnd(AudioSource& source) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (source.isPlaying() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    audio::Shutdown();
  }
  std::vector<std::int16_t> Written() const {
    std::ifstream in(file_, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    return samples;
  }
  // The largest sample written, 0..1.
  float PlayAndMeasure(AudioSource& source, const AudioClip& clip, float scale) {
    source.PlayOneShot(&clip, scale);
    PlayToTheEnd(source);
    int peak = 0;
    for (std::int16_t s : Written()) peak = std::max(peak, std::abs(int{s}));
    return static_cast<float>(peak) / 32767.0f;
  }
  fs::path file_;
};

TEST_F(DiskDriverTest, AGameSoundReachesTheDevice) {
  const AudioClip* clip = AudioClip::Load("Sounds/UIClick");
  ASSERT_NE(clip, nullptr);
  EXPECT_GT(PlayAndMeasure(MakeSource(), *clip, 1.0f), 0.05f);
}

TEST_F(DiskDriverTest, StopSilencesTheDeviceAtOnce) {
  auto clip = SineClip("long tone", 1.0f, 0.5f);
  AudioSource& source = MakeSource();
  source.PlayOneShot(clip.get());
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  source.Stop();
  std::this_thread::sleep_for(std::chrono::milliseconds(350));
  audio::Shutdown();
  const auto written = Written();
  const auto sounding =
      std::count_if(written.begin(), written.end(), [](std::int16_t s) { return std::abs(int{s}) > 100; });
  // Stereo frames: the 60 ms before the stop and a few device buffers, not the 0.41 s an
  // uncut tone would have filled by the time the device closed.
  EXPECT_GT(sounding, 0);
  EXPECT_LT(sounding, static_cast<long>(0.25 * 44100 * 2));
}

struct VolumeCase {
  float listener, source, scale, peak;
};

class DiskVolumeTest : public DiskDriverTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(DiskVolumeTest, TheWrittenPeakIsTheClipsTimesEveryVolume) {
  const VolumeCase& c = GetParam();
  auto clip = SineClip("tone", 0.1f, 0.5f);
  AudioListener::set_volume(c.listener);
  AudioSource& source = MakeSource();
  source.set_volume(c.source);
  EXPECT_NEAR(PlayAndMeasure(source, *clip, c.scale), c.peak, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Volumes, DiskVolumeTest,
                         testing::Values(VolumeCase{1, 1, 1, 0.5f}, VolumeCase{0.5f, 1, 1, 0.25f},
                                         VolumeCase{1, 0.5f, 1, 0.25f}, VolumeCase{1, 1, 0.5f, 0.25f},
                                         VolumeCase{0, 1, 1, 0.0f}),
                         [](const testing::TestParamInfo<VolumeCase>& p) {
                           auto percent = [](float v) { return std::to_string(static_cast<int>(v * 100)); };
                           return "Listener" + percent(p.param.listener) + "Source" + percent(p.param.source) +
                                  "Scale" + percent(p.param.scale);
                         });

}  // namespace
}  // namespace vz::audio_test
