// SPDX-License-Identifier: GPL-3.0-or-later
// Particle effects drawn above everything: firework bursts.
#pragma once

#include "core/types.h"

namespace pesten {

class Particles {
 public:
  virtual ~Particles() = default;
  virtual void firework(double x, double y, Colour c) = 0;
  virtual void clear() = 0;
  // Advances the effects by one frame and draws them; called after every other layer.
  virtual void update_and_draw(class Draw& draw, double speed) = 0;
  // True when no effect is under way: a frame would draw and change nothing.
  virtual bool idle() const { return false; }
};

}  // namespace pesten
