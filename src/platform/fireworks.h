// Firework bursts drawn above everything, through the drawing layer.
#pragma once

#include <vector>

#include "platform/particles.h"
#include "platform/random.h"

namespace pesten {

class Fireworks : public Particles {
 public:
  explicit Fireworks(Random& random) : random_(random) {}
  void firework(double x, double y, Colour c) override;
  void clear() override { sparks_.clear(); }
  void update_and_draw(Draw& draw, double speed) override;

  int bursts = 0;  // launched since start, for tests and statistics
  std::size_t live() const { return sparks_.size(); }

 private:
  struct Spark {
    double x, y, vx, vy, life;
    Colour colour;
  };
  Random& random_;
  std::vector<Spark> sparks_;
};

}  // namespace pesten
