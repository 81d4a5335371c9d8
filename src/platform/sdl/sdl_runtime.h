// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the game sees it: its size in real pixels, the frame rate, the platform kind.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>

#include "core/runtime.h"
#include "platform/sdl/sdl_draw.h"

namespace pesten {

// Why the video driver that SDL started shows no window, or empty when it shows one. With no
// driver asked for and no display found, SDL falls back to a driver that draws into memory:
// the game would run on unseen. A driver asked for by name is taken at its word.
struct VideoSetting {
  std::string driver;     // the driver SDL started
  std::string requested;  // SDL_VIDEODRIVER, empty when not set
  std::string x11_display, wayland_display;
};
std::string unseen_window_reason(const VideoSetting& video);

class SdlRuntime : public Runtime {
 public:
  SdlRuntime(SDL_Window* window, SDL_Renderer* renderer, SdlDraw& draw, PlatformKind kind,
             std::string data_dir);
  int width() const override { return w_; }
  int height() const override { return h_; }
  void set_window_size(int w, int h) override;
  void resize_view(int w, int h) override;
  int view_width() const override { return view_w_; }
  int view_height() const override { return view_h_; }
  bool fullscreen() const override;
  void set_fullscreen(bool on) override;
  void quit() override;
  int display_width() const override { return display_size().first; }
  int display_height() const override { return display_size().second; }
  int frame_rate() const override { return fps_; }
  void set_frame_rate(int fps) override { fps_ = fps > 0 ? fps : 60; }
  PlatformKind kind() const override { return kind_; }
  std::string data_dir() const override { return data_dir_; }

  // Takes the size the window really has now (after the player or the system resized it).
  // True when it changed.
  bool sync_size();
  // Real pixels per window coordinate of mouse events (2 on a high-DPI screen).
  // Told by the platform (the browser's device pixel ratio): the window's and the renderer's
  // sizes lag each other while a window is resized, and their ratio with them.
  double pixel_ratio() const override { return css_ratio_; }
  void set_pixel_ratio(double ratio) { css_ratio_ = ratio > 0 ? ratio : 1; }
  double pixel_ratio_x() const;
  double pixel_ratio_y() const;

 private:
  // Fullscreen where nobody else would make it so: the window itself covers its screen, and
  // goes back to this place and size after.
  void cover_screen(bool on);
  // The desktop mode of the window's screen, in pixels; 0 x 0 when SDL cannot tell.
  std::pair<int, int> display_size() const;
  std::optional<SDL_Rect> covered_from_;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SdlDraw& draw_;
  int w_ = 0, h_ = 0, view_w_ = 0, view_h_ = 0;
  int fps_ = 60;
  double css_ratio_ = 1;
  PlatformKind kind_;
  std::string data_dir_;
};

}  // namespace pesten
