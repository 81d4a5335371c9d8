#include "platform/sdl/sdl_runtime.h"

#include <algorithm>
#include <cmath>

#include "core/translate.h"
#include "platform/sdl/window_bound.h"
#include "platform/sdl/x11_window.h"

namespace pesten {

std::string unseen_window_reason(const VideoSetting& video) {
  if (!video.requested.empty()) return "";
  if (video.driver != "offscreen" && video.driver != "dummy") return "";
  if (!video.x11_display.empty())
    return fill(tr("no display found at DISPLAY={1}"), {video.x11_display});
  if (!video.wayland_display.empty())
    return fill(tr("no display found at WAYLAND_DISPLAY={1}"), {video.wayland_display});
  return tr("no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

SdlRuntime::SdlRuntime(SDL_Window* window, SDL_Renderer* renderer, SdlDraw& draw, PlatformKind kind,
                       std::string data_dir)
    : window_(window),
      renderer_(renderer),
      draw_(draw),
      kind_(kind),
      data_dir_(std::move(data_dir)) {
  sync_size();
  view_w_ = draw.screen_width();
  view_h_ = draw.screen_height();
}

bool SdlRuntime::sync_size() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w <= 0 || h <= 0 || (w == w_ && h == h_)) return false;
  w_ = w, h_ = h;
  return true;
}

double SdlRuntime::pixel_ratio_x() const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  return ww > 0 && pw > 0 ? double(pw) / ww : 1;
}

double SdlRuntime::pixel_ratio_y() const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  return wh > 0 && ph > 0 ? double(ph) / wh : 1;
}

void SdlRuntime::set_window_size(int w, int h) {
  // The game sees the new size at once; the window follows as the system allows.
  clamp_window_size(w, h, largest_window_side(renderer_));
  w_ = std::max(1, w), h_ = std::max(1, h);
  const int ww = static_cast<int>(std::lround(w_ / pixel_ratio_x()));
  const int wh = static_cast<int>(std::lround(h_ / pixel_ratio_y()));
  SDL_SetWindowSize(window_, std::max(1, ww), std::max(1, wh));
}

bool SdlRuntime::fullscreen() const {
  return covered_from_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlRuntime::set_fullscreen(bool on) {
  // SDL would report the screen's size for a window that keeps its own, and the game would
  // show a corner of a table laid out for the screen.
  if (covered_from_ || x11_without_window_manager(window_)) return cover_screen(on);
  // The desktop's own resolution: the window's new size arrives as a size-changed event.
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::pair<int, int> SdlRuntime::display_size() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) return {0, 0};
  // The mode is in window coordinates, which a high-DPI screen has fewer of than pixels. The
  // window's own two sizes tell the ratio; the renderer's output lags while it is resized.
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
#if SDL_VERSION_ATLEAST(2, 26, 0)
  SDL_GetWindowSizeInPixels(window_, &pw, &ph);
#endif
  if (ww <= 0 || wh <= 0 || pw <= 0 || ph <= 0) pw = ww = ph = wh = 1;
  return {static_cast<int>(std::lround(double(mode.w) * pw / ww)),
          static_cast<int>(std::lround(double(mode.h) * ph / wh))};
}

void SdlRuntime::cover_screen(bool on) {
  if (on == covered_from_.has_value()) return;
  SDL_Rect to{};
  if (on) {
    SDL_Rect from{};
    SDL_GetWindowPosition(window_, &from.x, &from.y);
    SDL_GetWindowSize(window_, &from.w, &from.h);
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &to) != 0) return;
    covered_from_ = from;
  } else {
    to = *covered_from_;
    covered_from_.reset();
  }
  // The window really changes, so its new size arrives as a size-changed event.
  SDL_SetWindowPosition(window_, to.x, to.y);
  SDL_SetWindowSize(window_, to.w, to.h);
}

void SdlRuntime::resize_view(int w, int h) {
  draw_.resize_screen(w, h);
  view_w_ = draw_.screen_width();
  view_h_ = draw_.screen_height();
}

}  // namespace pesten
