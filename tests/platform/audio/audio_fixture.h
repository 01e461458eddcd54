#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace vz::audio_test {

// A mono sine of `amplitude` (0..1) at 44.1 kHz.
inline std::unique_ptr<AudioClip> SineClip(const char* name, float seconds, float amplitude = 0.5f) {
  const int frames = static_cast<int>(seconds * 44100);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    samples[i] = static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(2 * 3.14159265 * 440 * i / 44100)));
  }
  return AudioClip::FromSamples(name, std::move(samples), 44100, 1);
}

// A clean world and a freshly opened backend, silent unless a test opens the device.
class AudioTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    // The mixer's path without the machine's speakers, whatever the runner's environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineFixture::SetUp();
    audio::Initialize(true);
    SetLogCapture(true);
  }
  void TearDown() override {
    SetLogCapture(false);
    EngineFixture::TearDown();
  }
  AudioSource& MakeSource(const char* name = "speaker") {
    return CreateGameObject(name, nullptr).AddComponent<AudioSource>();
  }
};

}  // namespace vz::audio_test
