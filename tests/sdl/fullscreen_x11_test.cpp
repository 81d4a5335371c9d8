// SPDX-License-Identifier: GPL-3.0-or-later
// F11 on an X server that no window manager looks after (Xvfb, package xvfb): the window
// really covers the screen, and the size the game lays out for is the window's real one.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/sdl/leak_check.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_runtime.h"
#include "support/png_file.h"
#include "support/test_game.h"

// After gtest: Xlib's macros (None, Bool) would break its headers.
#if __has_include(<X11/Xlib.h>)
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "support/build_paths.h"

extern char** environ;

namespace pesten::testing {
namespace {

constexpr int kScreenW = 1024, kScreenH = 768;

// An X server of our own, stopped with the object. Servers of other sessions on this machine
// may hold display numbers that this one's /tmp does not show, so a number is tried at
// random and another one after a refusal.
class Xvfb {
 public:
  Xvfb() {
    const std::string screen = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24";
    for (int attempt = 0; attempt < 5 && display_.empty(); ++attempt) {
      const std::string name = ":" + std::to_string(200 + (getpid() * 7 + attempt * 131) % 800);
      const char* argv[] = {"Xvfb",         name.c_str(), "-screen", "0",
                            screen.c_str(), "-nolisten",  "tcp",     nullptr};
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addopen(&actions, 2, log_.file("xvfb.log").c_str(),
                                       O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0)
        pid_ = -1;
      posix_spawn_file_actions_destroy(&actions);
      // Ready once it takes a client; gone when the number was taken.
      for (int i = 0; i < 250 && pid_ > 0 && display_.empty(); ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;
        if (Display* d = pid_ > 0 ? XOpenDisplay(name.c_str()) : nullptr) {
          XCloseDisplay(d);
          display_ = name;
        }
        if (display_.empty()) usleep(20000);
      }
      if (display_.empty()) stop();
    }
  }
  ~Xvfb() { stop(); }
  const std::string& display() const { return display_; }
  std::string log() const { return read_file(log_.file("xvfb.log")); }

 private:
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  TempDir log_;
  pid_t pid_ = -1;
  std::string display_;
};

// The size the X server gave the window, whatever SDL believes.
std::pair<int, int> real_size(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {0, 0};
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned w = 0, h = 0, border = 0, depth = 0;
  XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth);
  return {static_cast<int>(w), static_cast<int>(h)};
}

// Lets the window's events arrive, as the game's loop would, until `done` or three seconds.
void settle(SdlRuntime& runtime, const std::function<bool()>& done) {
  for (int i = 0; i < 300 && !done(); ++i) {
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    runtime.sync_size();
    SDL_Delay(10);
  }
}

TEST(FullscreenX11, F11WithoutAWindowManagerFillsTheScreenAndComesBack) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
  Xvfb server;
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start:\n" << server.log();
  setenv("DISPLAY", server.display().c_str(), 1);
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  keep_gl_drivers_loaded();
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError() << " on " << server.display();
  SDL_Window* window = SDL_CreateWindow("test", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480,
                                        320, SDL_WINDOW_RESIZABLE);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  std::string error;
  SDL_Renderer* renderer = create_accelerated_renderer(window, error);
  ASSERT_NE(renderer, nullptr) << error;
  {
    TempDir data;
    SdlDraw draw(renderer, testing::build_dir() + "/assets", 480, 320);
    SdlRuntime runtime(window, renderer, draw, PlatformKind::desktop, data.path());
    const auto laid_out_for = [&](int w, int h) {
      return real_size(window) == std::make_pair(w, h) && runtime.width() == w &&
             runtime.height() == h;
    };
    settle(runtime, [&] { return laid_out_for(480, 320); });
    ASSERT_TRUE(laid_out_for(480, 320));

    runtime.set_fullscreen(true);
    settle(runtime, [&] { return laid_out_for(kScreenW, kScreenH); });
    EXPECT_TRUE(runtime.fullscreen());
    EXPECT_EQ(real_size(window), std::make_pair(kScreenW, kScreenH));
    EXPECT_EQ(std::make_pair(runtime.width(), runtime.height()), real_size(window));

    runtime.set_fullscreen(false);
    settle(runtime, [&] { return laid_out_for(480, 320); });
    EXPECT_FALSE(runtime.fullscreen());
    EXPECT_EQ(real_size(window), std::make_pair(480, 320));
    EXPECT_EQ(std::make_pair(runtime.width(), runtime.height()), real_size(window));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
}  // namespace pesten::testing
#endif
