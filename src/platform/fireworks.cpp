#include "platform/fireworks.h"

#include <cmath>
#include <numbers>

#include "platform/draw.h"

namespace pesten {

void Fireworks::firework(double x, double y, Colour c) {
  ++bursts;
  for (int i = 0; i < 60; ++i) {
    const double angle = random_.real(0, 2 * std::numbers::pi);
    const double speed = random_.real(1, 6);
    sparks_.push_back(
        {x, y, speed * std::cos(angle), speed * std::sin(angle), random_.real(40, 70), c});
  }
}

void Fireworks::update_and_draw(Draw& draw, double speed) {
  std::size_t kept = 0;
  for (Spark& s : sparks_) {
    s.x += s.vx * speed;
    s.y += s.vy * speed;
    s.vy += 0.08 * speed;  // gravity
    s.vx *= std::pow(0.98, speed);
    s.life -= speed;
    if (s.life > 0) sparks_[kept++] = s;
  }
  sparks_.resize(kept);
  if (sparks_.empty()) return;
  for (const Spark& s : sparks_) {
    draw.set_colour(s.colour);
    draw.set_alpha(std::min(1.0, s.life / 30));
    draw.circle(s.x, s.y, 2.5, false);
  }
  draw.set_alpha(1);
}

}  // namespace pesten
