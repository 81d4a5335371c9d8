// SPDX-License-Identifier: GPL-3.0-or-later
// The size poll of the phone and mobile platforms, and the window-resized event elsewhere.
#include "core/game.h"
#include "shell/ads.h"
#include "window/card_art.h"
#include "window/window.h"
#include "window/window_events.h"

namespace pesten {

void window_begin_step(Game& g) {
  const PlatformKind kind = g.runtime.kind();
  if (kind != PlatformKind::android && kind != PlatformKind::phone) return;
  const Runtime& r = g.runtime;
  if (r.view_width() == r.width() && r.view_height() == r.height()) return;
  resize_window_keeping_art(g);
  // The banner is placed when it is added: add it again at the new bottom centre.
  if (kind == PlatformKind::android && g.menu) {
    ads_remove(g);
    ads_create(g);
  }
}

void window_resized(Game& g) {
  // The phone and mobile platforms notice a new size with their poll instead.
  const PlatformKind kind = g.runtime.kind();
  if (kind == PlatformKind::android || kind == PlatformKind::phone) return;
  if (g.window) resize_window_keeping_art(g);
}

void window_images_lost(Game& g) {
  if (!g.window) return;
  const Runtime& r = g.runtime;
  if (r.view_width() == r.width() && r.view_height() == r.height()) {
    resize_window(g);
    return;
  }
  // Dropped now, or the poll would give the lost pixels to the new size's images.
  drop_card_art(g);
}

}  // namespace pesten
