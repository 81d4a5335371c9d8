// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's floor: what any SDL2 program pays for a window on this machine. An empty
// window on the same accelerated renderer as the game, drawing about 110 quads a frame at 60
// frames per second with the game's frame pacing; it writes the game's --perf figures.
//
//   pesten_floor [--frames N] [--perf FILE] [--size WxH]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/frame_pacer.h"
#include "run/perf_report.h"

namespace {

constexpr int kQuads = 110;

struct Args {
  long frames = -1;  // until the window is closed
  std::string perf;
  int w = 960, h = 540;
};

bool parse(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (!std::strcmp(argv[i], "--frames") && has_value)
      a.frames = std::atol(argv[++i]);
    else if (!std::strcmp(argv[i], "--perf") && has_value)
      a.perf = argv[++i];
    else if (!std::strcmp(argv[i], "--size") && has_value &&
             std::sscanf(argv[++i], "%dx%d", &a.w, &a.h) == 2)
      continue;
    else
      return false;
  }
  return true;
}

// A grid of quads, drifting a little every frame, as a simple game would draw them.
void draw_quads(SDL_Renderer* r, int w, int h, long frame) {
  static std::vector<SDL_Vertex> v;
  static std::vector<int> idx;
  v.clear();
  idx.clear();
  const float qw = w / 12.0f, qh = h / 10.0f, shift = float(frame % 60);
  for (int q = 0; q < kQuads; ++q) {
    const float x = (q % 11) * qw + shift, y = (q / 11) * qh;
    const SDL_Color c{Uint8(40 + q), Uint8(120 + q % 50), Uint8(200 - q), 255};
    const int base = static_cast<int>(v.size());
    v.push_back({{x, y}, c, {0, 0}});
    v.push_back({{x + qw * 0.8f, y}, c, {0, 0}});
    v.push_back({{x + qw * 0.8f, y + qh * 0.8f}, c, {0, 0}});
    v.push_back({{x, y + qh * 0.8f}, c, {0, 0}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  if (!parse(argc, argv, a)) {
    std::fprintf(stderr, "usage: pesten_floor [--frames N] [--perf FILE] [--size WxH]\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "pesten_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        a.w, a.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
             : nullptr;
  if (!r) {
    std::fprintf(stderr, "pesten_floor: %s\n", SDL_GetError());
    return 1;
  }
  pesten::FramePacer pacer;
  pesten::PerfReport perf;
  using Clock = std::chrono::steady_clock;
  bool quit = false;
  for (long frame = 0; !quit && (a.frames < 0 || frame < a.frames); ++frame) {
    for (SDL_Event e; SDL_PollEvent(&e);)
      if (e.type == SDL_QUIT) quit = true;
    const Clock::time_point start = Clock::now();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    draw_quads(r, w, h, frame);
    const Clock::time_point drawn = Clock::now();
    SDL_RenderPresent(r);
    const auto ms = [](Clock::duration d) {
      return std::chrono::duration<double, std::milli>(d).count();
    };
    perf.add_frame(0, ms(drawn - start), ms(Clock::now() - drawn), true);
    pacer.wait(60);
  }
  const bool written = a.perf.empty() || perf.write(a.perf);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return written ? 0 : 1;
}
