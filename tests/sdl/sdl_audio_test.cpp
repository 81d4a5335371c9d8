// Sound through SDL2_mixer on the dummy audio driver.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/headless/headless_runtime.h"
#include "platform/sounds.h"

namespace pesten {
namespace {

// Synthesis runs beside the frames; wait for it as frames would.
void wait_until_ready(SdlAudio& audio) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!audio.ready() && std::chrono::steady_clock::now() < give_up) {
    audio.end_frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(audio.ready());
}

// The frames a sound's length lasts at the runtime's rate.
int frames_of(SoundId s, const Runtime& runtime) {
  return static_cast<int>(std::ceil(sound_seconds(s) * runtime.frame_rate() - 1e-6));
}

TEST(SdlAudio, PlaysOnceSynthesizedAndVolumeActsOnPlayingSounds) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  {
    HeadlessRuntime runtime(800, 600, PlatformKind::desktop, "");
    SdlAudio audio(runtime);
    ASSERT_TRUE(audio.ok());
    wait_until_ready(audio);
    EXPECT_FALSE(audio.is_playing(SoundId::shuffle_deck));
    audio.play(SoundId::shuffle_deck);
    EXPECT_TRUE(audio.is_playing(SoundId::shuffle_deck));
    EXPECT_FALSE(audio.is_playing(SoundId::wrong));
    audio.set_master_volume(0.5);
    EXPECT_EQ(Mix_Volume(static_cast<int>(SoundId::shuffle_deck), -1), MIX_MAX_VOLUME / 2);
    audio.set_master_volume(0);
    EXPECT_EQ(Mix_Volume(static_cast<int>(SoundId::shuffle_deck), -1), 0);
  }
  SDL_Quit();
}

// A still device (a browser's audio before the player's gesture) must not hold the table: the
// sound lasts its length in frames, as headless, and is not queued to sound late.
TEST(SdlAudio, StillDeviceKeepsTimeInFrames) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  {
    HeadlessRuntime runtime(800, 600, PlatformKind::web, "");
    bool advancing = false;
    SdlAudio audio(runtime, [&] { return advancing; });
    ASSERT_TRUE(audio.ok());
    wait_until_ready(audio);
    const SoundId s = SoundId::shuffle_deck;
    const int channel = static_cast<int>(s), frames = frames_of(s, runtime);
    ASSERT_GT(frames, 1);

    audio.play(s);
    EXPECT_EQ(Mix_Playing(channel), 0) << "queued on a still device";
    for (int f = 0; f < frames; ++f) {
      EXPECT_TRUE(audio.is_playing(s)) << "frame " << f;
      audio.end_frame();
    }
    EXPECT_FALSE(audio.is_playing(s));

    // Played on a running device, which then stops: the rest is counted in frames.
    advancing = true;
    audio.play(s);
    EXPECT_NE(Mix_Playing(channel), 0);
    EXPECT_TRUE(audio.is_playing(s));
    advancing = false;
    for (int f = 0; f < frames; ++f) audio.end_frame();
    EXPECT_FALSE(audio.is_playing(s)) << "a stopped device held the sound";
    Mix_HaltChannel(-1);
  }
  SDL_Quit();
}

}  // namespace
}  // namespace pesten
