// Plain value types shared by the game code and the platform layer.
#pragma once

#include <cstdint>
#include <string>

namespace pesten {

struct Colour {
  std::uint8_t r = 255, g = 255, b = 255;
  bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kYellow{255, 255, 0};

// An upright rectangle from (x1, y1) to (x2, y2); a point on its border lies inside.
struct Rect {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool contains(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The platform the game believes it runs on; chosen with --platform. The web page plays as the
// desktop does, without the desktop's own keys.
enum class PlatformKind { desktop, android, phone, store, web };

// Handle of a runtime image (offscreen target turned image, atlas, card back). -1 is none.
using ImageId = int;
inline constexpr ImageId kNoImage = -1;

enum class FontId { cards, ace, info };

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };
// copy: what is drawn replaces the target's pixels, their opacity too.
enum class Blend { normal, subtractive, copy };

// Every picture that ships with the game (SVG art in assets/ or generated tiles).
enum class SpriteId {
  jack,
  queen,
  king,
  joker,
  arrow,
  help,
  button,
  zub,
  badge,
  win_left,
  win_right,
  lose_left,
  lose_right,
  neutral,
  menu_play,
  menu_settings,
  menu_help,
  menu_quick_game,
  menu_elimination,
  menu_custom_game,
  menu_rounds,
  menu_players,
  menu_start,
  menu_backgrounds,
  menu_card_backs,
  menu_name,
  menu_end_game,
  background_table_0,
  background_table_1,
  background_table_2,
  background_table_3,
  background_table_4,
  background_back_texture,
  // The menu faces with their words in Dutch, in the order of the English ones above.
  menu_play_nl,
  menu_settings_nl,
  menu_help_nl,
  menu_quick_game_nl,
  menu_elimination_nl,
  menu_custom_game_nl,
  menu_rounds_nl,
  menu_players_nl,
  menu_backgrounds_nl,
  menu_card_backs_nl,
  menu_name_nl,
  // The score board's words in Dutch.
  win_left_nl,
  win_right_nl,
  lose_left_nl,
  lose_right_nl,
  count
};

enum class SoundId {
  shuffle_deck,
  scramble_deck,
  take_card_1,
  take_card_2,
  take_card_3,
  wrong,
  win,
  lose,
  interface_click,
  count
};

enum class Key {
  backspace,
  enter,
  escape,
  f1,
  f2,
  f3,
  f4,
  f5,
  f11,
  w,
  s,
  r,
  l,
  k,
  left,
  right,
  home,
  end,
  del,
  up,
  down,
  space,
  d,
  m,
  digit_1,
  digit_2,
  digit_3,
  digit_4,
  count
};

}  // namespace pesten
