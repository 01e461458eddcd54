// One-shots on a source: how long they play, what cuts them, what they are recorded as.
// The cutting rules run on the silent backend and, where it opens, on the real mixer
// (SDL's dummy driver), since the two keep their voices differently.
#include "tests/platform/audio/audio_fixture.h"

namespace vz::audio_test {
namespace {

using audio::PlayLog;

// The clip lasts six frames, so the checks stand one frame before its end and one after, clear of
// rounding at the boundary.
TEST_F(AudioTest, AOneShotPlaysForItsClipLengthOnTheSilentBackend) {
  auto clip = SineClip("beep", 0.1f);
  AudioSource& source = MakeSource();
  source.PlayOneShot(clip.get());
  Frames(5);  // 0.083 s
  EXPECT_TRUE(source.isPlaying());
  Frames(2);  // 0.117 s
  EXPECT_FALSE(source.isPlaying());
  // The entry stays in the log after the sound has ended; its stopped flag tells a cut sound from
  // one that ran out.
  ASSERT_EQ(PlayLog().size(), 1u);
  EXPECT_EQ(PlayLog()[0].clip, "beep");
  EXPECT_FALSE(PlayLog()[0].stopped) << "it ended on its own";
}

TEST_F(AudioTest, PlaysOpenTheSilentBackendWhenNothingWasInitialised) {
  // The fixture has already opened a backend, so it must be closed before the first play can be
  // seen to open one.
  audio::Shutdown();
  ASSERT_FALSE(audio::isInitialized());
  auto clip = SineClip("beep", 0.1f);
  AudioSource& source = MakeSource();
  source.PlayOneShot(clip.get());
  EXPECT_TRUE(audio::isInitialized());
  EXPECT_TRUE(audio::isSilent());
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, TheRecordedVolumeIsTheScaleTimesTheSourceVolumeWithinZeroToOne) {
  struct Case {
    float sourceVolume, scale, recorded;
  };
  // The source's volume is limited before the multiplication: 2.0 with scale 0.5 records 0.5,
  // where limiting just the product would record 1.0. The product is limited too, so 0.8 * 2.0 =
  // 1.6 records 1.0. A scale that is not a number counts as silence.
  const Case cases[] = {{1.0f, 1.0f, 1.0f},  {0.5f, 0.5f, 0.25f}, {0.8f, 2.0f, 1.0f},
                        {1.0f, -1.0f, 0.0f}, {2.0f, 0.5f, 0.5f},  {1.0f, NAN, 0.0f}};
  auto clip = SineClip("beep", 0.1f);
  AudioSource& source = MakeSource();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "volume " << c.sourceVolume << ", scale " << c.scale);
    source.set_volume(c.sourceVolume);
    source.PlayOneShot(clip.get(), c.scale);
    // Entries pile up across the cases, so the newest one belongs to the play just made.
    EXPECT_FLOAT_EQ(PlayLog().back().volume, c.recorded);
  }
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrOnADisabledSourceAndTheSourceIsNamed) {
  auto clip = SineClip("beep", 0.1f);
  AudioSource& source = MakeSource("hero speaker");
  source.PlayOneShot(nullptr);
  EXPECT_NE(TakeCapturedLog().find("\"hero speaker\""), std::string::npos);
  source.set_enabled(false);
  source.PlayOneShot(clip.get());
  // Here the message must name the clip, while the one for a missing clip can name just the
  // source. Refused plays leave no entry in the play log.
  EXPECT_NE(TakeCapturedLog().find("\"beep\""), std::string::npos);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(PlayLog().empty());
}

TEST_F(AudioTest, AListenerVolumeOutsideZeroToOneIsClampedAndNotANumberIsRefused) {
  AudioListener::set_volume(3.0f);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  AudioListener::set_volume(-1.0f);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  AudioListener::set_volume(0.4f);
  // Comparisons with NaN are false, so a plain clamp could let it through; it has to be refused
  // separately, and the last good volume of 0.4 stays.
  AudioListener::set_volume(NAN);
  EXPECT_EQ(AudioListener::volume(), 0.4f);
  EXPECT_NE(TakeCapturedLog().find("error: AudioListener.volume"), std::string::npos);
}

// The same rules on both backends.
class CuttingTest : public AudioTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    const bool device = GetParam();
    // The base SetUp has opened the silent backend, and this call switches to the device. Skipping
    // here also skips the test body, so the clips that are still null are not used.
    if (device && !audio::Initialize(false)) GTEST_SKIP() << "no audio device opens here";
    // Long enough that nothing ends on its own during a test, whatever the clock.
    throwClip_ = SineClip("throw", 2.0f);
    hitClip_ = SineClip("hit", 2.0f);
  }
  // The clips are released with the fixture, after TearDown, unless a test resets one sooner.
  std::unique_ptr<AudioClip> throwClip_, hitClip_;
};

TEST_P(CuttingTest, StopCutsWhatPlaysAndTheNextOneShotPlaysAlone) {
  AudioSource& source = MakeSource();
  source.PlayOneShot(throwClip_.get());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // Stop cuts what is playing but leaves the source usable, so the next play needs no preparation.
  source.PlayOneShot(hitClip_.get());
  EXPECT_TRUE(source.isPlaying());
  ASSERT_EQ(PlayLog().size(), 2u);
  EXPECT_TRUE(PlayLog()[0].stopped);
  EXPECT_FALSE(PlayLog()[1].stopped);
}

TEST_P(CuttingTest, OneShotsOverlapAndStopOnlyCutsItsOwnSource) {
  AudioSource& music = MakeSource("music");
  AudioSource& effects = MakeSource("effects");
  music.PlayOneShot(throwClip_.get());
  // Both sources play the same clip, so a Stop that matched voices by clip and not by source would
  // cut the music as well.
  effects.PlayOneShot(throwClip_.get());
  effects.PlayOneShot(hitClip_.get());
  effects.Stop();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(effects.isPlaying());
  ASSERT_EQ(PlayLog().size(), 3u);
  EXPECT_FALSE(PlayLog()[0].stopped);
  EXPECT_TRUE(PlayLog()[1].stopped);
  EXPECT_TRUE(PlayLog()[2].stopped);
}

TEST_P(CuttingTest, DisablingOrDestroyingASourceStopsIt) {
  AudioSource& disabled = MakeSource("disabled");
  AudioSource& destroyed = MakeSource("destroyed");
  disabled.PlayOneShot(throwClip_.get());
  destroyed.PlayOneShot(hitClip_.get());
  disabled.gameObject().SetActive(false);
  Destroy(&destroyed.gameObject());
  // After this frame the destroyed source is gone and its reference must not be used, so its end
  // is checked through the play log. The inactive source still exists and can be asked directly.
  Frames(1);
  EXPECT_FALSE(disabled.isPlaying());
  EXPECT_TRUE(PlayLog()[0].stopped);
  EXPECT_TRUE(PlayLog()[1].stopped);
}

TEST_P(CuttingTest, AClipDestroyedWhilePlayingStopsWithoutHarm) {
  AudioSource& source = MakeSource();
  source.PlayOneShot(throwClip_.get());
  source.PlayOneShot(hitClip_.get());
  // Destroying a clip ends its own voices at once, with no Stop and no frame in between, while the
  // other clip on the same source plays on.
  throwClip_.reset();
  source.set_volume(0.5f);  // touches the remaining voice only
  EXPECT_TRUE(source.isPlaying());
  hitClip_.reset();
  EXPECT_FALSE(source.isPlaying());
}

// The last argument names the two runs Silent and Device in the test output in place of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Backends, CuttingTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Device" : "Silent"; });

}  // namespace
}  // namespace vz::audio_test
