// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/sdl/window_frame.h"

#include <chrono>

#include "core/game.h"
#include "frame/frame.h"

namespace pesten {

void run_window_frame(Game& g, SdlDraw& draw, WindowShown& shown, bool to_window,
                      PerfReport* perf) {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  };
  if (shown.take_redraw()) draw.redraw_all();
  draw.begin_frame();
  const Clock::time_point start = Clock::now();
  // The steps and the drawing of run_frame, apart so that each is timed; the drawing reads
  // nothing that the frame's end (audio, freed objects, the frame count) changes.
  run_frame(g, /*draw=*/false);
  const Clock::time_point stepped = Clock::now();
  draw_frame(g);
  const bool drawn = draw.submit_frame(shown.visible());
  const Clock::time_point submitted = Clock::now();
  draw.show(to_window);
  if (perf)
    perf->add_frame(ms(stepped - start), ms(submitted - stepped), ms(Clock::now() - submitted),
                    drawn);
}

}  // namespace pesten
