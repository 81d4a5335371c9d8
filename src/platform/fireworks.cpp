// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fireworks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/draw.h"

namespace pesten {
namespace {

constexpr int kSparks = 72;
constexpr double kMinSpeed = 2.0, kMaxSpeed = 6.5;  // pixels a frame at launch
constexpr double kDrag = 0.955;                     // per frame: the burst slows to a hover
constexpr double kGravity = 0.05;
constexpr double kMinLife = 45, kMaxLife = 85;  // frames
constexpr double kHotFrames = 8;                // sparks leave the core white-hot
constexpr double kTrail = 3.5;                  // trail length in frames of travel
constexpr double kFlashFrames = 10;

Colour mix(Colour a, Colour b, double t) {
  const auto m = [t](int x, int y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0, 1.0)));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Dark colours (blue, purple, green) would vanish on a dark veil: lift them a little.
Colour brighten(Colour c) {
  return mix(c, kWhite, 0.25);
}

// A steady pseudo-random twinkle in [0.25, 1] from a spark's seed and its age.
double twinkle(int seed, double life) {
  unsigned h = static_cast<unsigned>(seed) * 2654435761u ^ static_cast<unsigned>(life / 2) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return 0.25 + 0.75 * ((h & 0xff) / 255.0);
}

}  // namespace

void Fireworks::firework(double x, double y, Colour c) {
  ++bursts;
  const Colour base = brighten(c);
  flashes_.push_back({x, y, 0, base});
  for (int i = 0; i < kSparks; ++i) {
    const double angle = random_.real(0, 2 * std::numbers::pi);
    // Most sparks near the full speed: the burst reads as a shell, not a blob.
    const double speed = kMinSpeed + (kMaxSpeed - kMinSpeed) * std::sqrt(random_.real(0, 1));
    const double life = random_.real(kMinLife, kMaxLife);
    // Every third spark is paler, which gives the burst depth.
    const Colour colour = i % 3 == 0 ? mix(base, kWhite, 0.45) : base;
    sparks_.push_back({x, y, speed * std::cos(angle), speed * std::sin(angle), life, life, colour,
                       i + 97 * bursts});
  }
}

void Fireworks::update_and_draw(Draw& draw, double speed) {
  std::size_t kept = 0;
  for (Spark& s : sparks_) {
    const double drag = std::pow(kDrag, speed);
    s.vx *= drag;
    s.vy = s.vy * drag + kGravity * speed;
    s.x += s.vx * speed;
    s.y += s.vy * speed;
    s.life -= speed;
    if (s.life > 0) sparks_[kept++] = s;
  }
  sparks_.resize(kept);
  kept = 0;
  for (Flash& f : flashes_) {
    f.age += speed;
    if (f.age < kFlashFrames) flashes_[kept++] = f;
  }
  flashes_.resize(kept);
  if (sparks_.empty() && flashes_.empty()) return;

  draw.set_blend(Blend::normal);
  draw.set_colour_write(true, true, true, true);
  draw.transform_identity();
  for (const Flash& f : flashes_) {
    const double t = f.age / kFlashFrames;
    draw.set_colour(mix(kWhite, f.colour, t));
    draw.set_alpha(0.6 * (1 - t));
    draw.circle(f.x, f.y, 6 + 22 * t, false);
  }
  for (const Spark& s : sparks_) {
    const double age = s.full - s.life;
    const double left = s.life / s.full;  // 1 at launch, 0 when gone
    double alpha = std::min(1.0, left * 2.5);
    if (left < 0.45) alpha *= twinkle(s.seed, s.life);  // the dying sparks crackle
    const Colour c = mix(kWhite, s.colour, age / kHotFrames);
    draw.set_colour(c);
    draw.set_alpha(alpha * 0.5);
    draw.line(s.x - s.vx * kTrail, s.y - s.vy * kTrail, s.x, s.y, 2);
    // A soft glow round a bright core.
    draw.set_alpha(alpha * 0.25);
    draw.circle(s.x, s.y, 3 + 1.5 * left, false);
    draw.set_alpha(alpha);
    draw.circle(s.x, s.y, 1.4 + 0.6 * left, false);
  }
  draw.set_alpha(1);
}

}  // namespace pesten
