// SPDX-License-Identifier: GPL-3.0-or-later
// Sound through SDL2_mixer on the dummy audio driver.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace pesten {
namespace {

TEST(SdlAudio, PlaysOnceSynthesizedAndVolumeActsOnPlayingSounds) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  {
    SdlAudio audio;
    ASSERT_TRUE(audio.ok());
    // Synthesis runs beside the frames; wait for it as frames would.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!audio.ready() && std::chrono::steady_clock::now() < give_up) {
      audio.end_frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(audio.ready());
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

}  // namespace
}  // namespace pesten
