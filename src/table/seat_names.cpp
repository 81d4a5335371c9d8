// The seats' name labels, each placed by its seat's edge of the table.
#include "core/game.h"
#include "core/metrics.h"
#include "table/gameplay.h"
#include "table/seat_layout.h"

namespace pesten {

NameAnchor name_anchor(int W, int H, int player_count, int seat) {
  const Metrics m = metrics_for(W, H);
  const double ch = m.CH, low = H / 2.0 + H / static_cast<double>(m.vp_size);
  const NameAnchor bottom{W / 2.0, H - 1.3 * ch, HAlign::center};
  const NameAnchor top{W / 2.0, 1.3 * ch, HAlign::center};
  const NameAnchor right{W - 1.3 * ch, H / 2.0, HAlign::right};
  const NameAnchor left{1.3 * ch, H / 2.0, HAlign::left};
  if (seat < 1 || seat > player_count) return {};
  if (seat == 1) return bottom;
  switch (player_count) {
    case 2:
      return top;
    case 3:
      if (m.portrait) return seat == 2 ? right : left;
      if (seat == 2) return {0.83 * W - 0.8 * ch, 0.45 * H, HAlign::right};
      return {0.165 * W + 0.8 * ch, 0.45 * H, HAlign::left};
    case 4:
      return seat == 2 ? right : seat == 3 ? top : left;
    default:
      if (seat == 2) return {right.x, low, HAlign::right};
      if (seat == 3) return {0.75 * W, 1.8 * ch, HAlign::right};
      if (seat == 4) return {0.25 * W, 1.8 * ch, HAlign::left};
      return {left.x, low, HAlign::left};
  }
}

void draw_player_names(Game& g, double ox, double oy) {
  if (!g.gameplay) return;
  const Gameplay& t = *g.gameplay;
  const double S = card_scale(g);
  g.draw.set_valign(VAlign::middle);
  for (int seat = 1; seat <= t.player_count; ++seat) {
    const NameAnchor a = name_anchor(get_width(g), get_height(g), t.player_count, seat);
    g.draw.set_halign(a.align);
    g.draw.text(a.x + ox * S, a.y + oy * S, t.player_name[seat - 1], 0.4 * S, 0.4 * S, 0);
  }
}

}  // namespace pesten
