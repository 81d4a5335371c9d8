// SPDX-License-Identifier: GPL-3.0-or-later
// The settings pane as the player sees it: a column over the right edge listing the entries.
#include <algorithm>

#include "core/game.h"
#include "core/metrics.h"
#include "core/translate.h"
#include "shell/layers.h"
#include "shell/layers_config.h"

namespace pesten {

using namespace layers;

Rect settings_pane_box(const Metrics& m) {
  // The smaller of the two widths keeps the left edge from going below 0 on a narrow window. With
  // S = 1 and W = 800 the pane runs from x 500 to 799.
  const double w = std::min<double>(m.W, kPaneWidth_s * m.S);
  return {m.W - w, 0, m.W - 1.0, m.H - 1.0};
}

Rect settings_entry_box(const Metrics& m, int index) {
  const Rect pane = settings_pane_box(m);
  // With S = 1, entry 0 spans y 90 to 145 and entry 1 starts at 146; the pixel taken off the
  // bottom keeps neighbours from sharing an edge.
  const double top = (kPaneTop_s + index * kPaneEntryHeight_s) * m.S;
  return {pane.x1, top, pane.x2, top + kPaneEntryHeight_s * m.S - 1};
}

std::optional<int> settings_pane_hit(const SettingsPane& pane, const Metrics& m, double x,
                                     double y) {
  // Tests the same boxes that the drawing uses, without looking at pane.open, so callers check
  // that first.
  for (int i = 0; i < static_cast<int>(pane.entries.size()); ++i)
    if (settings_entry_box(m, i).contains(x, y)) return i;
  return std::nullopt;
}

void draw_settings_pane(Game& g) {
  const SettingsPane& pane = g.layers.settings;
  if (!pane.open) return;
  Draw& d = g.draw;
  const Metrics m = metrics(g);
  const Rect box = settings_pane_box(m);
  fill_layer_box(d, box, kPaneColour, 1);

  const double margin = 20 * m.S;
  d.set_font(FontId::info);
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::middle);
  d.set_colour(kWhite);
  const double room = box.x2 - box.x1 - 2 * margin;
  const std::string title = tr("Settings");
  const double ts = fit_scale(d, title, kPaneTitleScale_s * m.S, room);
  // Middle alignment centres the title in the strip above the first entry.
  d.text(box.x1 + margin, kPaneTop_s * m.S / 2, title, ts, ts, 0);
  for (int i = 0; i < static_cast<int>(pane.entries.size()); ++i) {
    const Rect e = settings_entry_box(m, i);
    if (e.contains(g.input.pointer_x, g.input.pointer_y)) {
      fill_layer_box(d, e, kPaneHover, 1);
    }
    // The hover fill leaves its own colour set, so white is restored before each label.
    d.set_colour(kWhite);
    const std::string label = tr(pane.entries[i].label);
    const double es = fit_scale(d, label, kPaneEntryScale_s * m.S, e.x2 - e.x1 - 2 * margin);
    d.text(e.x1 + margin, (e.y1 + e.y2) / 2, label, es, es, 0);
  }
}

}  // namespace pesten
