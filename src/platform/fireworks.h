// SPDX-License-Identifier: GPL-3.0-or-later
// Firework bursts drawn above everything, through the drawing layer.
#pragma once

#include <vector>

#include "core/particles.h"
#include "core/random.h"

namespace pesten {

class Fireworks : public Particles {
 public:
  explicit Fireworks(Random& random) : random_(random) {}
  void firework(double x, double y, Colour c) override;
  void clear() override {
    sparks_.clear();
    flashes_.clear();
  }
  void update_and_draw(Draw& draw, double speed) override;
  bool idle() const override { return live() == 0; }

  int bursts = 0;  // launched since start, for tests and statistics
  std::size_t live() const { return sparks_.size() + flashes_.size(); }

 private:
  struct Spark {
    double x, y, vx, vy;
    double life, full;  // frames left, frames at launch
    Colour colour;
    int seed;  // fixes its twinkle without drawing random numbers every frame
  };
  // The bright core of a burst, growing and fading in its first frames.
  struct Flash {
    double x, y, age;
    Colour colour;
  };
  Random& random_;
  std::vector<Spark> sparks_;
  std::vector<Flash> flashes_;
};

}  // namespace pesten
