// SPDX-License-Identifier: GPL-3.0-or-later
// The list of levels, by the number that game.ini and the savegame keep.
#include "table/levels/level.h"

namespace pesten {

const Level& level_of(int level) {
  switch (level) {
    case kNormalLevel:
      return normal_level();
    case kHardLevel:
      return hard_level();
    default:
      return easy_level();
  }
}

}  // namespace pesten
