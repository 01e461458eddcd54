// Clips from the assets folder: the game's own sounds, and files that are not clips.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/paths.h"
#include "tests/platform/audio/audio_fixture.h"

namespace vz::audio_test {
namespace {

namespace fs = std::filesystem;

class GameSoundTest : public testing::TestWithParam<const char*> {};

// Every sound the game plays is here, 16-bit mono at 44.1 kHz, audible, unclipped, and
// it starts and ends at silence: a sound that begins or stops mid-wave clicks.
TEST_P(GameSoundTest, IsAShortCleanMonoClip) {
  // The path carries no extension, and the clip's name is the path without its folder.
  const AudioClip* clip = AudioClip::Load(std::string("Sounds/") + GetParam());
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), GetParam());
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_GT(clip->length(), 0.03f);
  EXPECT_LT(clip->length(), 2.0f);
  const auto& data = clip->data();
  const auto [lo, hi] = std::minmax_element(data.begin(), data.end());
  // The peak is the larger distance from zero on either side: samples from -12000 to 9000 give
  // 12000. Widening to int first lets -32768 become 32768, which 16 bits cannot hold.
  const int peak = std::max(-static_cast<int>(*lo), static_cast<int>(*hi));
  EXPECT_GT(peak, 3000) << "audible";
  EXPECT_LT(peak, 32000) << "not clipped";
  // The limit of 16 out of 32767 allows for rounding or faint noise at the ends but not for a cut
  // wave.
  EXPECT_LE(std::abs(data.front()), 16);
  EXPECT_LE(std::abs(data.back()), 16);
}

INSTANTIATE_TEST_SUITE_P(Sounds, GameSoundTest,
                         testing::Values("StaminaUpgrade", "PowerUpgrade", "ScaleUpgrade", "NoUpgrade", "HitWall",
                                         "HitTinyHammer", "HitBigHammer", "ThrowHammer", "Teleport", "OutOfStamina",
                                         "Success", "BrickSmall", "BrickBig", "UIClick"));

TEST(AudioClipTest, ALoadedClipIsCachedByPath) {
  const AudioClip* first = AudioClip::Load("Sounds/HitWall");
  ASSERT_NE(first, nullptr);
  // Pointers are compared, so the second load must return the very same object and not an equal
  // copy.
  EXPECT_EQ(AudioClip::Load("Sounds/HitWall"), first);
  EXPECT_EQ(AudioClip::Load("Sounds/HitWall.wav")->name(), "HitWall") << "the extension may be written";
}

// Points the assets folder at a temporary one with broken files and puts the real one back
// afterwards. The folder is global state, so whatever SetUp changes TearDown has to undo, even
// after a failed check.
class BrokenClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = paths::AssetsDir();
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("vz_audio_clip_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "Sounds");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before a test loads them. Empty.wav gets no bytes at all.
    std::ofstream(dir_ / "Sounds" / "Garbage.wav") << "RIFF this is not a wave file at all";
    std::ofstream(dir_ / "Sounds" / "Empty.wav");
    paths::SetAssetsDir(dir_);
    // The cache is cleared on the way in and on the way out, so that results from one assets
    // folder do not answer for the same paths in the other.
    AudioClip::ClearCache();
    SetLogCapture(true);
  }
  void TearDown() override {
    SetLogCapture(false);
    AudioClip::ClearCache();
    paths::SetAssetsDir(previous_);
    fs::remove_all(dir_);
  }
  fs::path dir_, previous_;
};

TEST_F(BrokenClipTest, AMissingCorruptOrOutsideClipIsNullAndLoggedOnceByPath) {
  for (const char* path : {"Sounds/Absent", "Sounds/Garbage", "Sounds/Empty", "../outside", "/etc/passwd"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(AudioClip::Load(path), nullptr);
    // Taking the log also empties it, which is why the second load can be checked for silence.
    const std::string log = TakeCapturedLog();
    EXPECT_NE(log.find(std::string("error: audio clip \"") + path + "\""), std::string::npos) << log;
    EXPECT_EQ(AudioClip::Load(path), nullptr);
    EXPECT_TRUE(TakeCapturedLog().empty()) << "a failure is logged once";
  }
}

// A wave whose data chunk is empty has nothing to play; one whose chunk claims more bytes
// than the file holds is refused before anything is allocated for it.
TEST_F(BrokenClipTest, AnEmptyOrOverclaimingDataChunkIsAnEmptyClipOrARefusal) {
  // Writes a bare header with no samples after it. claimedTop is the highest byte of the data
  // chunk's size, so 0 claims nothing and 0x7F claims far more than the file has.
  auto wave = [&](const char* name, unsigned char claimedTop) {
    const unsigned char header[] = {'R', 'I', 'F', 'F', 36, 0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',       't',
                                    ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x44, 0xAC, 0,   0,   0x88,      0x58,
                                    1,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a',  0,    0,   0,   claimedTop};
    // The header contains zero bytes, so it is written by length in binary mode and not as a
    // string.
    std::ofstream(dir_ / "Sounds" / name, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
  };
  wave("NoSamples.wav", 0);
  wave("Claims.wav", 0x7F);  // about 2 GB
  const AudioClip* empty = AudioClip::Load("Sounds/NoSamples");
  // Null and a clip without samples both pass; a clip that reports any samples does not.
  EXPECT_EQ(empty ? empty->samples() : 0, 0);
  EXPECT_EQ(AudioClip::Load("Sounds/Claims"), nullptr);
  const std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("Sounds/Claims"), std::string::npos) << log;
  EXPECT_NE(log.find("more than the file holds"), std::string::npos) << log;
}

TEST(AudioClipTest, ClipsMadeInMemoryNeedARateAndWholeFrames) {
  SetLogCapture(true);
  EXPECT_EQ(AudioClip::FromSamples("bad", {1, 2, 3}, 0, 1), nullptr);
  EXPECT_NE(TakeCapturedLog().find("\"bad\""), std::string::npos);
  auto stereo = AudioClip::FromSamples("stereo", {1, 2, 3, 4, 5}, 22050, 2);
  ASSERT_NE(stereo, nullptr);
  // samples() counts frames, not single values: five values over two channels make two whole
  // frames, and the length follows from those two.
  EXPECT_EQ(stereo->samples(), 2) << "the odd sample is dropped";
  EXPECT_FLOAT_EQ(stereo->length(), 2.0f / 22050);
  SetLogCapture(false);
}

}  // namespace
}  // namespace vz::audio_test
