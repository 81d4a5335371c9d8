// SPDX-License-Identifier: GPL-3.0-or-later
// A runtime without a window: a size, a frame rate and a platform kind, as plain fields.
#pragma once

#include <string>
#include <utility>

#include "core/runtime.h"

namespace pesten {

class HeadlessRuntime : public Runtime {
 public:
  HeadlessRuntime(int w, int h, PlatformKind kind, std::string data_dir)
      : w_(w), h_(h), view_w_(w), view_h_(h), kind_(kind), data_dir_(std::move(data_dir)) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  void set_window_size(int w, int h) override { w_ = w, h_ = h; }
  void resize_view(int w, int h) override {
    view_w_ = w, view_h_ = h;
    ++resizes;
  }
  int view_width() const override { return view_w_; }
  int view_height() const override { return view_h_; }
  bool fullscreen() const override { return fullscreen_; }
  void quit() override { quit_asked_ = true; }
  bool quit_asked() const { return quit_asked_; }
  void set_fullscreen(bool on) override { fullscreen_ = on; }
  int frame_rate() const override { return fps_; }
  void set_frame_rate(int fps) override { fps_ = fps; }
  PlatformKind kind() const override { return kind_; }
  std::string data_dir() const override { return data_dir_; }
  int display_width() const override { return display_w; }
  int display_height() const override { return display_h; }
  double pixel_ratio() const override { return ratio; }

  int resizes = 0;
  int display_w = 0, display_h = 0;  // unknown unless a test sets it
  double ratio = 1;                  // a phone's screen, where a test sets it

 private:
  int w_, h_, view_w_, view_h_;
  int fps_ = 60;
  bool fullscreen_ = false;
  bool quit_asked_ = false;
  PlatformKind kind_;
  std::string data_dir_;
};

}  // namespace pesten
