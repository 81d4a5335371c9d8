// SPDX-License-Identifier: GPL-3.0-or-later
// Our own stand-ins for the platform's interface layers: the store's app bar, its settings
// pane and search charm, and the mobile ads extension. The game talks to them only through
// the store and ads calls (app_bar.h, ads.h); the frame gives them the pointer before any
// object sees it and draws them above every object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/types.h"

namespace pesten {

class Game;

using LayerAction = void (*)(Game&);

struct AppBarButton {
  int handle = 0;
  std::string icon, label, section, tooltip;  // section: "global" (right) or "selection" (left)
  LayerAction action = nullptr;
};

// The bar along the window's bottom edge. Turned on, the player shows and hides it with a
// right click or a long press; turning it off hides it.
class AppBar {
 public:
  void set_enabled(bool on);
  bool enabled() const { return enabled_; }
  bool shown() const { return shown_; }
  void show(bool shown) { shown_ = enabled_ && shown; }
  // Adds a button and returns its handle; handles are never reused.
  int add(AppBarButton button);
  // Removes the button with this handle; none, or a handle removed earlier, does nothing.
  void remove(std::optional<int> handle);
  const std::vector<AppBarButton>& buttons() const { return buttons_; }
  const AppBarButton* find(int handle) const;

 private:
  bool enabled_ = false, shown_ = false;
  int next_handle_ = 1;
  std::vector<AppBarButton> buttons_;
};

struct ButtonBox {
  int handle;
  Rect box;  // window pixels
};

struct SettingsEntry {
  std::string label;
  LayerAction action = nullptr;
};

// The settings pane over the window's right edge, listing the app's entries.
struct SettingsPane {
  std::vector<SettingsEntry> entries;
  bool open = false;
};

struct Banner {
  std::string unit;
  double x = 0, y = 0;
  int width = 0, height = 0;
  Rect box() const { return {x, y, x + width - 1, y + height - 1}; }
};

// The ads extension: started once, one banner at a time, interstitial requests counted.
struct AdsExtension {
  bool started = false;
  std::string app_id;
  std::optional<Banner> banner;
  int interstitials_loaded = 0;
  int interstitials_shown = 0;
  int banner_clicks = 0;
};

// What the app bar's Help and Home and the settings pane's two entries do. Each opens another
// object's screen, so the window, which builds the bar, names none of them: the frame lends
// them here at start-up.
struct ScreenActions {
  LayerAction help = nullptr;        // the rules screen
  LayerAction home = nullptr;        // back to the main menu
  LayerAction background = nullptr;  // the menu's background page
  LayerAction deck = nullptr;        // the menu's card back page
};

struct PlatformLayers {
  ScreenActions screens;
  AppBar app_bar;
  SettingsPane settings;
  AdsExtension ads;
  bool search_charm = true;
  std::string banner_id;  // the game's banner ad unit, set when the ads start

  // A press that a layer took: the game sees none of it, up to and including its release.
  enum class Taker { none, app_bar, settings, banner, dismiss };
  Taker taker = Taker::none;
  std::optional<int> taken_item;  // the button handle or entry index pressed
  bool held_hidden = false;       // the button was down when last hidden from the game

  // A press on the game, held back from it while it may still become a long press.
  bool press_watched = false;
  double press_frames = 0;  // frames at 60 a second
  double press_x = 0, press_y = 0;
};

}  // namespace pesten
