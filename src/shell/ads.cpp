// SPDX-License-Identifier: GPL-3.0-or-later
// The mobile ads, through our stand-in for the ads extension: a placeholder banner at the
// bottom centre while a menu shows, and interstitial requests, logged and counted.
#include "shell/ads.h"

#include <cstdio>

#include "core/game.h"
#include "core/metrics.h"
#include "core/translate.h"
#include "shell/layers.h"
#include "shell/layers_config.h"

// The app's own ad identifiers, set when the game is built (-DPESTEN_AD_APP_ID=...).
#ifndef PESTEN_AD_APP_ID
#define PESTEN_AD_APP_ID "pesten-ad-app"
#endif
#ifndef PESTEN_AD_BANNER_ID
#define PESTEN_AD_BANNER_ID "pesten-ad-banner"
#endif

namespace pesten {
namespace {

bool on_android(const Game& g) {
  return g.runtime.kind() == PlatformKind::android;
}

}  // namespace

void ads_init(Game& g) {
  if (!on_android(g)) return;
  AdsExtension& ads = g.layers.ads;
  ads.started = true;
  ads.app_id = PESTEN_AD_APP_ID;
  g.layers.banner_id = PESTEN_AD_BANNER_ID;
}

void ads_create(Game& g) {
  if (!on_android(g)) return;
  AdsExtension& ads = g.layers.ads;
  // Size code 1, the standard banner; its size is read back once it is added.
  ads.banner = Banner{g.layers.banner_id, 0, 0, layers::kBannerWidth, layers::kBannerHeight};
  // The interface layer is the window itself here.
  const double gui_w = get_width(g), gui_h = get_height(g);
  ads.banner->x = (gui_w - ads.banner->width) / 2;
  ads.banner->y = gui_h - ads.banner->height;
}

void ads_remove(Game& g) {
  if (!on_android(g)) return;
  g.layers.ads.banner.reset();
}

void ads_inter(Game& g) {
  AdsExtension& ads = g.layers.ads;
  // Only a started extension serves ads; elsewhere the request goes nowhere.
  if (!ads.started) return;
  ++ads.interstitials_loaded;
  ++ads.interstitials_shown;
  std::fprintf(stderr, "pesten: interstitial ad requested (%d)\n", ads.interstitials_shown);
}

void draw_banner(Game& g) {
  const std::optional<Banner>& banner = g.layers.ads.banner;
  if (!banner) return;
  Draw& d = g.draw;
  const Rect b = banner->box();
  fill_layer_box(d, b, layers::kBannerColour, 1);
  d.set_colour(layers::kBannerText);
  d.rectangle(b.x1, b.y1, b.x2, b.y2, true);
  d.set_font(FontId::info);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  const std::string words = tr("Advertisement");
  const double s = fit_scale(d, words, 0.5, b.x2 - b.x1, b.y2 - b.y1);
  d.text((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, words, s, s, 0);
}

}  // namespace pesten
