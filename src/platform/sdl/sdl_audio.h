// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects through SDL2_mixer. The sounds are synthesized on a worker thread at start-up
// so the first frame does not wait; a sound asked for before they are ready is skipped.
// While the device stands still (a browser's audio before the player's first gesture, or
// suspended) a sound is not queued and the table keeps time by its length in frames, as a
// headless run does: a still device never holds the table.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <vector>

#include "core/audio.h"
#include "core/runtime.h"
#include "platform/headless/frame_audio.h"

namespace pesten {

class SdlAudio : public Audio {
 public:
  // Whether the device's output is advancing now.
  using Advancing = std::function<bool()>;
  // Opens the audio device; ok() tells whether it could. By default a desktop's open device
  // always advances and a browser's while its audio context runs.
  explicit SdlAudio(const Runtime& runtime, Advancing advancing = {});
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  bool ok() const { return open_; }
  // The sounds are synthesized and playable.
  bool ready() const { return chunks_ready_; }

  void play(SoundId s) override;
  bool is_playing(SoundId s) const override;
  void set_master_volume(double v) override;
  void end_frame() override;
  void rest(bool on) override;

 private:
  static constexpr int kSounds = static_cast<int>(SoundId::count);
  using Pcm = std::array<std::vector<std::int16_t>, kSounds>;
  // Turns finished synthesis into playable chunks; does nothing until it has finished. A
  // deferred synthesis runs here at the end of the second frame.
  void adopt();

  bool open_ = false;
  SDL_AudioDeviceID device_ = 0;  // the mixer's device, once found; 0 when unknown
  // Set as the game ends, so that a window closed at once does not wait for every sound.
  std::atomic<bool> stop_synth_{false};
  std::future<Pcm> synth_;
  Pcm pcm_;
  std::array<Mix_Chunk*, kSounds> chunks_{};
  bool chunks_ready_ = false;
  int frames_ended_ = 0;
  int volume_ = MIX_MAX_VOLUME;
  Advancing advancing_;
  FrameAudio frames_;  // every sound's length in frames, the clock of a still device
  std::array<bool, kSounds> on_device_{};  // the last play of each sound was queued
};

}  // namespace pesten
