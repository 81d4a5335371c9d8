// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's layers take the frame's input before the game: a press that lands on one
// of them (or dismisses one) is kept from the objects below until it is released.
#include "shell/layers.h"

#include <cmath>
#include <cstdio>

#include "core/game.h"
#include "core/metrics.h"
#include "shell/layers_config.h"

namespace pesten {
namespace {

using Taker = PlatformLayers::Taker;

// Hides the pointer's buttons from the game for this frame; the position stays, for hover.
// A button hidden while down is down again in the next frame unless its release comes.
void swallow(PlatformLayers& l, InputState& in) {
  l.held_hidden = in.held;
  in.pressed = in.released = in.held = in.right_pressed = false;
}

void close_all(PlatformLayers& l) {
  l.app_bar.show(false);
  l.settings.open = false;
}

// A press the layers hold: on its release over the item it began on, that item acts.
void follow_taken_press(Game& g, const Metrics& m) {
  PlatformLayers& l = g.layers;
  InputState& in = g.input;
  const bool ended = in.released || !in.held;
  const double x = in.pointer_x, y = in.pointer_y;
  LayerAction action = nullptr;
  if (in.released && l.taken_item) {
    if (l.taker == Taker::app_bar && app_bar_hit(l.app_bar, m, x, y) == l.taken_item) {
      action = l.app_bar.find(*l.taken_item)->action;
    } else if (l.taker == Taker::settings &&
               settings_pane_hit(l.settings, m, x, y) == l.taken_item) {
      action = l.settings.entries[*l.taken_item].action;
      l.settings.open = false;
    }
  }
  swallow(l, in);
  if (ended) {
    l.taker = Taker::none;
    l.taken_item.reset();
  }
  if (action) action(g);
}

// The layers hold the press from now on; a click begun and ended within this frame is
// followed to its end at once.
void take(Game& g, const Metrics& m, Taker taker, std::optional<int> item) {
  PlatformLayers& l = g.layers;
  l.taker = taker;
  l.taken_item = item;
  l.press_watched = false;
  if (g.input.released || !g.input.held) return follow_taken_press(g, m);
  swallow(l, g.input);
}

void toggle_app_bar(PlatformLayers& l) {
  const bool show = !l.app_bar.shown();
  close_all(l);
  l.app_bar.show(show);
}

// A press on the game may grow into a long press, which shows or hides the bar and nothing
// else: the game is handed the press only once it is not one, with its release for a tap.
void watch_long_press(Game& g, const Metrics& m) {
  PlatformLayers& l = g.layers;
  InputState& in = g.input;
  if (in.pressed) {
    // A click within one frame is no long press.
    l.press_watched = l.app_bar.enabled() && in.held && !in.released;
    l.press_frames = 0;
    l.press_x = in.pointer_x, l.press_y = in.pointer_y;
    // Held stays as it is: the platform sets it only when the button moves.
    if (l.press_watched) in.pressed = false;
    return;
  }
  if (!l.press_watched) return;
  const double moved = std::hypot(in.pointer_x - l.press_x, in.pointer_y - l.press_y);
  if (in.released || moved > layers::kLongPressSlop) {
    // A tap, or a drag: the press goes on to the game after all.
    l.press_watched = false;
    in.pressed = true;
    return;
  }
  if (!in.held) {
    l.press_watched = false;
    return;
  }
  l.press_frames += game_speed(g);
  if (l.press_frames < layers::kLongPressFrames) return;
  toggle_app_bar(l);
  take(g, m, Taker::dismiss, std::nullopt);
}

void layer_keys(Game& g) {
  PlatformLayers& l = g.layers;
  InputState& in = g.input;
  const auto clear_key = [&](Key k) { in.key_pressed[static_cast<int>(k)] = false; };
  if (in.key_press(layers::kSettingsKey) && !l.settings.entries.empty()) {
    const bool open = !l.settings.open;
    close_all(l);
    l.settings.open = open;
    clear_key(layers::kSettingsKey);
  }
  if (in.key_press(Key::escape) && (l.settings.open || l.app_bar.shown())) {
    close_all(l);
    clear_key(Key::escape);
  }
}

}  // namespace

void layers_input(Game& g) {
  // The name dialog is modal: it takes the keyboard and the pointer itself.
  if (g.dialog.is_open()) return;
  PlatformLayers& l = g.layers;
  InputState& in = g.input;
  const Metrics m = metrics(g);
  if (l.held_hidden && !in.released) in.held = true;
  l.held_hidden = false;
  layer_keys(g);
  if (l.taker != Taker::none) return follow_taken_press(g, m);

  if (in.right_pressed && l.app_bar.enabled()) {
    toggle_app_bar(l);
    return take(g, m, Taker::dismiss, std::nullopt);
  }
  if (!in.pressed) return watch_long_press(g, m);

  const double x = in.pointer_x, y = in.pointer_y;
  if (l.settings.open) {
    // A press beside the pane closes it; that press goes nowhere else.
    if (settings_pane_box(m).contains(x, y))
      return take(g, m, Taker::settings, settings_pane_hit(l.settings, m, x, y));
    l.settings.open = false;
    return take(g, m, Taker::dismiss, std::nullopt);
  }
  if (l.app_bar.shown()) {
    if (app_bar_box(m).contains(x, y))
      return take(g, m, Taker::app_bar, app_bar_hit(l.app_bar, m, x, y));
    l.app_bar.show(false);
    return take(g, m, Taker::dismiss, std::nullopt);
  }
  if (l.ads.banner && l.ads.banner->box().contains(x, y)) {
    // A tap on an ad belongs to the ad, not to the menu under it.
    ++l.ads.banner_clicks;
    return take(g, m, Taker::banner, std::nullopt);
  }
  watch_long_press(g, m);
}

void fill_layer_box(Draw& d, const Rect& b, Colour c, double alpha) {
  d.transform_identity();
  d.set_blend(Blend::normal);
  d.set_colour(c);
  d.set_alpha(alpha);
  d.rectangle(b.x1, b.y1, b.x2, b.y2, false);
}

void layers_draw(Game& g) {
  draw_banner(g);
  draw_app_bar(g);
  draw_settings_pane(g);
}

}  // namespace pesten
