// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/sounds.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// clang-format off
EM_JS(int, audio_context_running_js, (), {
  const sdl = Module['SDL2'];
  return sdl && sdl.audioContext && sdl.audioContext.state === 'running' ? 1 : 0;
});
// clang-format on
#endif

namespace pesten {
namespace {

bool device_advancing() {
#ifdef __EMSCRIPTEN__
  return audio_context_running_js() != 0;
#else
  return true;
#endif
}

// The mixer keeps its device's id to itself: the one device that plays, among the ids that
// SDL gives an opened device (2 up; 1 is the old interface's). 0 when not just one plays.
SDL_AudioDeviceID playing_device() {
  constexpr SDL_AudioDeviceID kMostDevices = 16;
  SDL_AudioDeviceID found = 0;
  for (SDL_AudioDeviceID id = 2; id < 2 + kMostDevices; ++id) {
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_PLAYING) continue;
    if (found) return 0;
    found = id;
  }
  return found;
}

}  // namespace

SdlAudio::SdlAudio(const Runtime& runtime, Advancing advancing)
    : advancing_(advancing ? std::move(advancing) : Advancing(device_advancing)), frames_(runtime) {
  // Mono 16-bit at the synthesizer's rate; SDL converts to whatever the device wants.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    std::fprintf(stderr, "Cannot play sounds: %s\n", Mix_GetError());
    return;
  }
  open_ = true;
  device_ = playing_device();
  // One channel per sound, so each sound's playing state is its channel's.
  Mix_AllocateChannels(kSounds);
  const auto synthesize_all = [this] {
    Pcm pcm;
    for (int i = 0; i < kSounds && !stop_synth_; ++i) pcm[i] = synthesize(static_cast<SoundId>(i));
    return pcm;
  };
#ifdef __EMSCRIPTEN__
  // The browser build has no threads: the sounds are made on the main thread, once the first
  // frame is on screen (adopt), not before it.
  synth_ = std::async(std::launch::deferred, synthesize_all);
#else
  synth_ = std::async(std::launch::async, synthesize_all);
#endif
}

SdlAudio::~SdlAudio() {
  stop_synth_ = true;
  // A deferred synthesis that never ran is not run now.
  if (synth_.valid() && synth_.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
    synth_.wait();
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (Mix_Chunk* c : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
}

void SdlAudio::adopt() {
  if (!synth_.valid()) return;
  const std::future_status status = synth_.wait_for(std::chrono::seconds(0));
  if (status == std::future_status::deferred ? frames_ended_ < 2
                                             : status != std::future_status::ready)
    return;
  pcm_ = synth_.get();
  for (int i = 0; i < kSounds; ++i) {
    if (pcm_[i].empty()) continue;
    chunks_[i] = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm_[i].data()),
                                   static_cast<Uint32>(pcm_[i].size() * sizeof(std::int16_t)));
  }
  chunks_ready_ = true;
}

void SdlAudio::play(SoundId s) {
  adopt();
  const int i = static_cast<int>(s);
  if (!open_ || i < 0 || i >= kSounds || !chunks_[i]) return;
  frames_.play(s);
  // A sound queued on a still device would sound late, whenever it starts again.
  on_device_[i] = advancing_();
  if (!on_device_[i]) return;
  Mix_Volume(i, volume_);
  Mix_PlayChannel(i, chunks_[i], 0);
}

bool SdlAudio::is_playing(SoundId s) const {
  const int i = static_cast<int>(s);
  if (!open_ || i < 0 || i >= kSounds || !chunks_[i]) return false;
  if (on_device_[i] && advancing_()) return Mix_Playing(i) != 0;
  return frames_.is_playing(s);
}

void SdlAudio::end_frame() {
  ++frames_ended_;
  adopt();
  frames_.end_frame();
}

void SdlAudio::rest(bool on) {
  // A paused device's thread skips the mixer: silence costs no mixing while the table waits.
  if (device_ && (!on || Mix_Playing(-1) == 0)) SDL_PauseAudioDevice(device_, on ? 1 : 0);
}

void SdlAudio::set_master_volume(double v) {
  volume_ = static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
  if (open_) Mix_Volume(-1, volume_);
}

}  // namespace pesten
