#include "platform/sounds.h"

#include <cmath>

namespace pesten {

double sound_seconds(SoundId s) {
  switch (s) {
    case SoundId::shuffle_deck:
      return 1.0;
    case SoundId::scramble_deck:
      return 0.5;
    case SoundId::take_card_1:
    case SoundId::take_card_2:
    case SoundId::take_card_3:
      return 0.05;
    case SoundId::wrong:
      return 0.3;
    case SoundId::win:
      return 1.5;
    case SoundId::lose:
      return 1.5;
    case SoundId::interface_click:
      return 0.08;
    case SoundId::count:
      break;
  }
  return 0;
}

std::vector<std::int16_t> synthesize(SoundId s) {
  // Placeholder tone until the real sounds are made.
  const int n = static_cast<int>(sound_seconds(s) * kSampleRate);
  std::vector<std::int16_t> out(n);
  for (int i = 0; i < n; ++i)
    out[i] = static_cast<std::int16_t>(3000 * std::sin(i * 2 * 3.14159265 * 440 / kSampleRate));
  return out;
}

}  // namespace pesten
