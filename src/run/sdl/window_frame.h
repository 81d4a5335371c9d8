// SPDX-License-Identifier: GPL-3.0-or-later
// One frame in the window: the steps, then the drawing, which goes to the GPU only when it
// shows something new (or must be drawn), then the present; timed for --perf.
#pragma once

#include "platform/sdl/sdl_draw.h"
#include "run/perf_report.h"
#include "run/sdl/window_shown.h"

namespace pesten {

class Game;

// `to_window` false: a headless run draws for its screenshots only. `perf` may be null.
void run_window_frame(Game& g, SdlDraw& draw, WindowShown& shown, bool to_window, PerfReport* perf);

}  // namespace pesten
