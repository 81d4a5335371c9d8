#include "table/table_geometry.h"

#include <cmath>

#include "table/table_timing.h"
#include "window/window_timing.h"

namespace pesten {

using namespace render;

Point pile_point(const Metrics& m, bool deck) {
  const double side = deck ? -1.5 : 1.5;
  if (m.portrait) return {m.W / 2.0, m.H / 2.0 + side * m.CH};
  return {m.W / 2.0 + side * m.CW, m.H / 2.0};
}

int pile_layers(int n) {
  return n <= 0 ? 0 : (n + kCardsPerPileLayer - 1) / kCardsPerPileLayer;
}

Point flight_position(Point start, Point end, double p) {
  return {start.x * (100 - p) / 100 + end.x * p / 100, start.y * (100 - p) / 100 + end.y * p / 100};
}

double flight_scale(double p) {
  return 1 + (50 - std::abs(p - 50)) / 250;
}

ArrowPlace arrow_place(const Metrics& m, int n, int seat) {
  const double W = m.W, H = m.H, CH = m.CH, vp = m.vp_size;
  const Point bottom{W / 2, H - 1.5 * CH}, top{W / 2, 1.5 * CH};
  const Point right{W - 1.5 * CH, H / 2}, left{1.5 * CH, H / 2};
  if (seat == 1) return {bottom, 0};
  switch (n) {
    case 2:
      return {top, 180};
    case 3:
      if (m.portrait) return seat == 2 ? ArrowPlace{right, 90} : ArrowPlace{left, 270};
      return seat == 2 ? ArrowPlace{{0.83 * W - CH, 0.45 * H}, 120}
                       : ArrowPlace{{0.165 * W + CH, 0.45 * H}, 240};
    case 4:
      if (seat == 2) return {right, 90};
      if (seat == 3) return {top, 180};
      return {left, 270};
    default:
      if (seat == 2) return {{right.x, H / 2 + H / vp}, 90};
      if (seat == 3)
        return m.portrait ? ArrowPlace{{right.x, H / 2 - H / vp}, 90}
                          : ArrowPlace{{0.75 * W, 1.8 * CH}, 165};
      if (seat == 4) return {{0.25 * W, 1.8 * CH}, 195};
      return {{left.x, H / 2 + H / vp}, 270};
  }
}

ShuffleCard shuffle_card(const Metrics& m, double box_width, int i, double p) {
  const double CW = m.CW, CH = m.CH;
  // Cards pass from the right-hand pile to the left one, card i while p runs from 10 i to
  // 10 i + 10.
  double u = i >= p / 10 ? CW : -CW;
  if (i == static_cast<int>(std::floor(p / 10))) {
    const double q = std::fmod(p, 10) / 10;
    u = CW * (1 - 2 * q);
  }
  u *= 0.8;
  const double v = -CH / 2 + 0.2 * (13 - i);
  return {(m.W - box_width + CW) / 2 + 0.4 * CW + u / 2, m.H / 2.0 + 0.2 * CH + v / 2,
          5 - 8 * u / CW};
}

double shuffle_opacity(double p) {
  if (p < 10) return kShuffleAlpha * p / 10;
  if (p > 90) return kShuffleAlpha * (100 - p) / 10;
  return kShuffleAlpha;
}

double message_opacity(double t) {
  if (t > kMessageFrames - kMessageFade) return (kMessageFrames - t) / kMessageFade;
  if (t < kMessageFade) return t / kMessageFade;
  return 1;
}

Point suit_button_centre(const Metrics& m, int i) {
  return {0.285 * m.W + 0.15 * m.W * i, m.H / 2.0};
}

}  // namespace pesten
