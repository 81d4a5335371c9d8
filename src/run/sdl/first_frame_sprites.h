// SPDX-License-Identifier: GPL-3.0-or-later
// Which sprites the first frame will rasterize, and at which scales, found before the window
// opens: start-up and the first frame run on a throwaway game whose drawing layer draws
// nothing and only notes the sprites asked for, with the real settings and savegame read into
// a store that never writes back.
#pragma once

#include <string>
#include <vector>

#include "frame/frame.h"
#include "platform/sdl/raster_prefetch.h"
#include "run/options.h"

namespace pesten {

std::vector<SpriteUse> first_frame_sprites(const Options& o, const Startup& startup,
                                           const std::string& data_dir);

}  // namespace pesten
