// SPDX-License-Identifier: GPL-3.0-or-later
// The app bar as the player sees it: its buttons' places and their drawing.
#include <algorithm>

#include "core/game.h"
#include "core/metrics.h"
#include "core/translate.h"
#include "shell/layers.h"
#include "shell/layers_config.h"

namespace pesten {

using namespace layers;

namespace {

// The label's top edge below the bar's top edge.
double label_top(const Metrics& m) {
  // Both the bar's height and the drawn labels start from this sum, so a change here moves them
  // together.
  return (kIconTop_s + 2 * kButtonRadius_s + kLabelGap_s) * m.S;
}

}  // namespace

Rect app_bar_box(const Metrics& m) {
  // The height that kLabelLines lines need at a legible size. It grows with px rather than S, so
  // it takes over from the plain bar height where S is small.
  const double legible = label_top(m) + kLabelLines * kLegibleLine * m.px + kLabelPad_s * m.S;
  return {0, m.H - std::max(kBarHeight_s * m.S, legible), m.W - 1.0, m.H - 1.0};
}

// Buttons of the "global" section form a block against the right edge, the others fill up from the
// left, and each group keeps the bar's order.
std::vector<ButtonBox> app_bar_layout(const AppBar& bar, const Metrics& m) {
  const Rect strip = app_bar_box(m);
  const double w = std::max(kButtonWidth_s * m.S, kLeastButtonWidth * m.px);
  std::vector<ButtonBox> out;
  double left = 0;
  const auto globals = std::count_if(bar.buttons().begin(), bar.buttons().end(),
                                     [](const AppBarButton& b) { return b.section == "global"; });
  // The block starts far enough left to end at the edge: with W 400, w 60 and two global buttons
  // it starts at 280, and the last box runs from 340 to 399.
  double right = m.W - w * static_cast<double>(globals);
  for (const AppBarButton& b : bar.buttons()) {
    // A reference, so the step at the loop's end moves the cursor of this button's own group.
    double& x = b.section == "global" ? right : left;
    out.push_back({b.handle, {x, strip.y1, x + w - 1, strip.y2}});
    x += w;
  }
  return out;
}

std::optional<int> app_bar_hit(const AppBar& bar, const Metrics& m, double x, double y) {
  // Uses the same layout as the drawing, so a tap meets the button seen there. It tests places
  // only, not whether the bar is shown.
  for (const ButtonBox& b : app_bar_layout(bar, m))
    if (b.box.contains(x, y)) return b.handle;
  return std::nullopt;
}

namespace {

// The icons, drawn with lines and shapes around the frame's centre (cx, cy); r is the
// frame's radius.
void draw_speaker(Draw& d, double cx, double cy, double r) {
  const double u = r / 20;
  d.rectangle(cx - 11 * u, cy - 4 * u, cx - 6 * u, cy + 4 * u, false);
  // Two triangles sharing a diagonal make the speaker's cone.
  d.triangle(cx - 6 * u, cy - 4 * u, cx + 1 * u, cy - 10 * u, cx + 1 * u, cy + 10 * u, false);
  d.triangle(cx - 6 * u, cy - 4 * u, cx + 1 * u, cy + 10 * u, cx - 6 * u, cy + 4 * u, false);
}

void draw_icon(Draw& d, const std::string& icon, double cx, double cy, double r) {
  const double u = r / 20;
  if (icon == "volume" || icon == "mute") {
    draw_speaker(d, cx, cy, r);
    if (icon == "volume") {
      for (double k : {5.0, 9.0}) {  // two waves in front of the speaker
        d.line(cx + k * u, cy - 0.8 * k * u, cx + (k + 3) * u, cy, 1.5 * u);
        d.line(cx + (k + 3) * u, cy, cx + k * u, cy + 0.8 * k * u, 1.5 * u);
      }
    } else {
      d.line(cx + 5 * u, cy - 5 * u, cx + 13 * u, cy + 5 * u, 2 * u);
      d.line(cx + 5 * u, cy + 5 * u, cx + 13 * u, cy - 5 * u, 2 * u);
    }
  } else if (icon == "home") {
    d.triangle(cx - 11 * u, cy - 1 * u, cx, cy - 11 * u, cx + 11 * u, cy - 1 * u, false);
    d.rectangle(cx - 7 * u, cy - 1 * u, cx + 7 * u, cy + 10 * u, false);
  } else {
    d.set_font(FontId::info);
    d.set_halign(HAlign::center);
    d.set_valign(VAlign::middle);
    // An icon without a drawing of its own shows its first letter, and an empty name draws
    // nothing.
    d.text(cx, cy, icon == "help" ? "?" : icon.substr(0, 1), 0.9 * u, 0.9 * u, 0);
  }
}

struct Label {
  std::string text;
  double scale;
};

// A label too wide for its button breaks into lines at its spaces, then shrinks until it
// fits the room under the icon; it starts no smaller than a legible line.
Label fitted_label(const Draw& d, const Metrics& m, const std::string& label, const Rect& room,
                   double scale) {
  // The measuring uses the font already set on d, so the caller sets it first.
  Label l{label, legible_scale(d, scale, m.px)};
  const double w = room.x2 - room.x1, h = room.y2 - room.y1;
  // '#' stands for a line break in the drawn text; every space becomes one, not just the middle
  // one.
  if (d.string_width(l.text) * l.scale > w) std::replace(l.text.begin(), l.text.end(), ' ', '#');
  // Measured again, since the breaks change both width and height. In a room 60 wide and 30 high,
  // a text of 100 by 40 gets at most 0.6 from the width, and the height's 0.75 changes nothing. An
  // empty text skips the divisions.
  const double tw = d.string_width(l.text), th = d.string_height(l.text);
  if (tw > 0) l.scale = std::min(l.scale, w / tw);
  if (th > 0) l.scale = std::min(l.scale, h / th);
  return l;
}

void draw_tooltip(Game& g, const Metrics& m, const Rect& button, const std::string& tooltip) {
  Draw& d = g.draw;
  const double pad = 6 * m.S;
  d.set_font(FontId::info);
  const double scale = fit_scale(d, tooltip, kTooltipScale_s * m.S, m.W - 2 * pad);
  const double w = d.string_width(tooltip) * scale + 2 * pad;
  const double h = d.string_height(tooltip) * scale + 2 * pad;
  // Centred over the button but kept on the screen: with W 400, w 120 and a button from 340 to
  // 399, 309.5 becomes 280. The inner max keeps the upper bound from falling below 0, which
  // std::clamp does not allow.
  const double x1 = std::clamp((button.x1 + button.x2 - w) / 2, 0.0, std::max(0.0, m.W - w));
  const double y2 = button.y1 - 4 * m.S;
  d.set_colour(kTooltipColour);
  d.set_alpha(1);
  d.rectangle(x1, y2 - h, x1 + w, y2, false);
  d.set_colour(kBlack);
  d.rectangle(x1, y2 - h, x1 + w, y2, true);
  d.set_font(FontId::info);
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  d.text(x1 + pad, y2 - h + pad, tooltip, scale, scale, 0);
}

}  // namespace

void draw_app_bar(Game& g) {
  const AppBar& bar = g.layers.app_bar;
  if (!bar.shown()) return;
  Draw& d = g.draw;
  const Metrics m = metrics(g);
  fill_layer_box(d, app_bar_box(m), kBarColour, kBarAlpha);

  const double r = kButtonRadius_s * m.S;
  const double px = g.input.pointer_x, py = g.input.pointer_y;
  const AppBarButton* hovered = nullptr;
  Rect hovered_box;
  for (const ButtonBox& b : app_bar_layout(bar, m)) {
    // The handle comes from this same bar's layout, so the lookup finds its button.
    const AppBarButton& button = *bar.find(b.handle);
    const double cx = (b.box.x1 + b.box.x2) / 2;
    const double cy = b.box.y1 + kIconTop_s * m.S + r;
    if (b.box.contains(px, py)) {
      // Only remembered here; the tooltip is drawn after the loop so that no later button covers
      // it.
      hovered = &button, hovered_box = b.box;
      fill_layer_box(d, b.box, kButtonHover, 1);
    }
    d.set_colour(kWhite);
    d.set_alpha(1);
    d.circle(cx, cy, r, true);
    draw_icon(d, button.icon, cx, cy, r);
    // Set again for each button, because an icon drawn as a letter leaves the vertical alignment
    // at middle.
    d.set_font(FontId::info);
    d.set_halign(HAlign::center);
    d.set_valign(VAlign::top);
    const double top = b.box.y1 + label_top(m);
    const Rect room{b.box.x1 + kLabelPad_s * m.S, top, b.box.x2 - kLabelPad_s * m.S, b.box.y2};
    const Label l = fitted_label(d, m, tr(button.label), room, kLabelScale_s * m.S);
    d.text(cx, top, l.text, l.scale, l.scale, 0);
  }
  if (hovered) draw_tooltip(g, m, hovered_box, tr(hovered->tooltip));
}

}  // namespace pesten
