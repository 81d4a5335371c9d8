// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/last_card.h"

#include <algorithm>
#include <vector>

#include "core/game.h"
#include "core/metrics.h"
#include "core/translate.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/levels/level.h"
#include "table/play.h"
#include "table/rules.h"
#include "table/step_gates.h"
#include "table/table_cards.h"
#include "table/table_options.h"
#include "table/table_pile.h"
#include "table/table_timing.h"
#include "window/window.h"

namespace pesten {
namespace {

constexpr const char* kCall = N_("Last card!");

const std::string& name_of(const Gameplay& t, int seat) {
  return t.player_name[seat - 1];
}

// Seat `seat` takes the cards for its call from now on.
void owe(Gameplay& t, int seat) {
  t.owing_seat = seat;
  t.owed_cards += kCallPenalty;
}

bool computer_forgets(Game& g) {
  if (!level_forgets_calls(g.gameplay->ai_level)) return false;
  return g.random.below(kForgetOneIn) == 0;
}

}  // namespace

bool level_forgets_calls(int level) {
  return level == kEasyLevel;
}

bool last_card_button_shown(const Game& g) {
  if (!seat1_may_act(g)) return false;
  const Gameplay& t = *g.gameplay;
  // The call comes before the lay, so the hand must still hold exactly two cards.
  return t.rules.rule_last_card && !t.choose_colour && !t.last_card_called &&
         card_count(t, hand_of(1)) == 2;
}

Rect last_card_area(const Game& g) {
  // Beside the last card of the hand, which is short when the button shows.
  const Metrics m = metrics(g);
  const int n = card_count(*g.gameplay, hand_of(1));
  const Rect last = seat1_card_area(g, n > 0 ? n - 1 : 0);
  const double x1 = last.x2 + kCallButtonGap * m.CW;
  const double cy = (last.y1 + last.y2) / 2;
  // Wide and tall enough for its words at the least legible size.
  Draw& d = g.draw;
  const FontId font = d.state().font;
  d.set_font(FontId::info);
  const std::string call = tr(kCall);
  const double least = legible_scale(d, 0, m.px);
  const double w = std::max(kCallButtonWidth * m.CW, d.string_width(call) * least / kCallTextRoom);
  const double h = std::max(kCallButtonHeight * m.CH, d.string_height(call) * least);
  d.set_font(font);
  return {x1, cy - h / 2, x1 + w, cy + h / 2};
}

bool last_card_call_open(const Game& g) {
  if (!last_card_button_shown(g)) return false;
  if (!hints_on(g)) return true;
  const Gameplay& t = *g.gameplay;
  const std::vector<int> hand = get_cards(t, hand_of(1));
  return std::any_of(hand.begin(), hand.end(),
                     [&](int slot) { return refusal(t, 1, slot) == Refusal::none; });
}

// A raised button: a drop shadow, a filled face with a light edge, and its words; with hints
// and no card to lay, greyed and unlit, as the cards that cannot be laid are dimmed.
void draw_last_card_button(Game& g) {
  if (!last_card_button_shown(g)) return;
  const Metrics m = metrics(g);
  const Rect r = last_card_area(g);
  const bool open = last_card_call_open(g);
  const bool lit = open && r.contains(g.input.pointer_x, g.input.pointer_y);
  Draw& d = g.draw;
  const double radius = kCallButtonRadius * (r.y2 - r.y1);
  const double sx = kNameShadowX * m.S, sy = kNameShadowY * m.S;
  d.set_colour(kBlack);
  d.set_alpha(kShadowAlpha);
  d.round_rect(r.x1 + sx, r.y1 + sy, r.x2 + sx, r.y2 + sy, radius, false);
  d.set_alpha(1);
  const Colour face = !open ? kCallButtonOff : lit ? kCallButtonLit : kCallButtonFace;
  d.round_rect_gradient(r.x1, r.y1, r.x2, r.y2, radius, face, kCallButtonEdge);
  d.set_colour(open ? kWhite : kCallTextOff);
  d.round_rect(r.x1, r.y1, r.x2, r.y2, radius, true);
  d.set_font(FontId::info);
  const double scale = fit_scale(d, tr(kCall), legible_scale(d, kBannerTextScale * m.S, m.px),
                                 (r.x2 - r.x1) * kCallTextRoom, r.y2 - r.y1);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  const double cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
  d.text(cx, cy, tr(kCall), scale, scale, 0);
  d.set_colour(kWhite);
}

void seat1_call_last_card(Game& g) {
  g.gameplay->last_card_called = 1;
  g.audio.play(SoundId::interface_click);
}

std::string last_card_call_words(const std::string& caller) {
  return fill(tr("{1}: Last card!"), {shown_name(caller)});
}

std::string last_card_lay(Game& g, int seat, int held) {
  Gameplay& t = *g.gameplay;
  const bool called = seat == 1 ? t.last_card_called != 0 : false;
  t.last_card_called = 0;
  if (!t.rules.rule_last_card || held != 2) return "";
  if (seat == 1 ? called : !computer_forgets(g)) return name_of(t, seat);
  t.forgot_seat = seat;
  return "";
}

void last_card_no_lay(Game& g) {
  Gameplay& t = *g.gameplay;
  if (!t.last_card_called) return;
  t.last_card_called = 0;
  owe(t, 1);
  message_create(g, [name = name_of(t, 1)] {
    return fill(tr("{1} called falsely! 2 cards..."), {shown_name(name)});
  });
}

bool owed_card_due(const Gameplay& t) {
  // A seat that forgot is left alone while it keeps the turn.
  return t.owed_cards > 0 || (t.forgot_seat != 0 && t.current_player != t.forgot_seat);
}

void take_owed_card(Game& g) {
  Gameplay& t = *g.gameplay;
  if (t.forgot_seat != 0 && t.current_player != t.forgot_seat) {
    message_create(g, [name = name_of(t, t.forgot_seat)] {
      return fill(tr("{1} forgot to call! 2 cards..."), {shown_name(name)});
    });
    owe(t, t.forgot_seat);
    t.forgot_seat = 0;
  }
  // As with a single draw: an empty deck here has nothing left to recycle, so a fresh deck
  // comes in below the bound; at the bound every card but the top is held, and the deal ends
  // as it stands with the cards still owed.
  if (card_count(t, kDeck) == 0 && room_for_extra_deck(t)) add_extra_deck(g);
  if (card_count(t, kDeck) == 0) {
    end_deal_deck_spent(g);
    return;
  }
  move_card(g, hand_of(t.owing_seat));
  if (t.owing_seat == 1) sort_cards(t, hand_of(1));
  if (--t.owed_cards == 0) t.owing_seat = 0;
}

}  // namespace pesten
