#include "table/savegame.h"

#include "core/game.h"
#include "core/translate.h"
#include "match/gamecontrol.h"
#include "match/scoring.h"
#include "table/gameplay.h"
#include "table/rules.h"
#include "table/save_report.h"
#include "values/match_kind.h"
#include "values/match_limits.h"
#include "values/player_name.h"

namespace pesten {
namespace {

constexpr const char* kSection = kSavegameSection;
// Where a savegame that cannot be resumed is kept, so that nothing is silently destroyed.
constexpr const char* kDamaged = "savegame_damaged";

MatchKind kind_of(const SavedDeal& d) {
  if (d.custom) return MatchKind::custom;
  return d.mode == kElimination ? MatchKind::elimination : MatchKind::quick;
}

// The match around a deal that has just ended, as its next deal will start; nullopt when the
// deal was the match's last.
std::optional<SavedDeal> next_deal_of(const Game& g) {
  if (!g.gamecontrol) return std::nullopt;
  // Scored on a copy: the match controller scores the deal itself on its next step.
  Gamecontrol c = *g.gamecontrol;
  const DealResult result = settle_deal(c, *g.gameplay);
  if (!go_to_next_deal(c, result.lose != 0)) return std::nullopt;
  SavedDeal d;
  d.between_deals = 1;
  d.round_total = c.game_round_total;
  d.round_current = c.game_round_current;
  d.mode = c.game_mode;
  d.custom = c.kind == MatchKind::custom ? 1 : 0;
  d.player_count = c.game_players;
  // A seat that has dropped out is no longer named.
  for (int i = 0; i < c.game_players && i < 6; ++i) {
    d.names[i] = c.player_name[i];
    d.points[i] = c.points[i];
  }
  return d;
}

// A match saved between two deals goes on with its next deal, as the board's dismissal
// would have started it.
void resume_between_deals(Game& g, const SavedDeal& d) {
  Gamecontrol& c = create_gamecontrol(g);
  c.game_round_total = d.round_total;
  c.game_round_current = d.round_current;
  c.game_mode = d.mode;
  c.kind = kind_of(d);
  c.game_players = d.player_count;
  c.start_cards = start_cards_for(d.player_count);
  c.player_name = d.names;
  c.points = d.points;
  create_gameplay(g);
  message_create(g, marked(N_("Game loaded...")));
}
}  // namespace

SavedDeal deal_of(const Game& g) {
  const Gameplay& t = *g.gameplay;
  SavedDeal d;
  if (const Gamecontrol* c = g.gamecontrol.get()) {
    d.round_total = c->game_round_total;
    d.round_current = c->game_round_current;
    d.mode = c->game_mode;
    d.custom = c->kind == MatchKind::custom ? 1 : 0;
  }
  d.deal = t.deal_number;
  d.turn() = t.turn();
  d.choosing_suit = t.choose_colour;
  d.ai_level = t.ai_level;
  for (int i = 0; i < 6 && i < t.player_count; ++i) {
    d.names[i] = t.player_name[i];
    if (g.gamecontrol) d.points[i] = g.gamecontrol->points[i];
  }
  for (const Card& c : t.cards)
    if (c.card_position >= 0 && c.card_position < 8) d.piles[c.card_position].push_back(c);
  if (const int slot = drawn_slot(t); slot != -1) d.drawn = card_to_number(t.cards[slot]) + 1;
  d.called = t.last_card_called;
  d.forgot = t.forgot_seat;
  d.owing = t.owing_seat;
  d.owed = t.owed_cards;
  d.bound_recycles = t.bound_recycles;
  return d;
}
bool savegame_exists(Game& g) {
  g.ini.open();
  return g.ini.section_exists(kSection);
}

std::optional<SavedDeal> savegame_of(const Game& g) {
  if (g.gameplay->end_game) return next_deal_of(g);
  return deal_of(g);
}

void save_gameplay(Game& g) {
  if (!g.gameplay) return;
  const std::optional<SavedDeal> d = savegame_of(g);
  g.ini.open();
  if (d)
    write_savegame(g.ini, *d);
  else
    g.ini.delete_section(kSection);
  close_and_report(g);
  if (d && g.after_save) g.after_save(g);
}

bool resumable_savegame(Game& g) {
  if (!savegame_exists(g)) return false;
  if (read_savegame(g.ini)) return true;
  g.ini.rename_section(kSection, kDamaged);
  close_and_report(g);
  return false;
}

namespace {

// The savegame of the file; a damaged one is moved aside, the settings staying as they are.
std::optional<SavedDeal> read_or_set_aside(Game& g) {
  g.ini.open();
  std::optional<SavedDeal> saved = read_savegame(g.ini);
  if (!saved) {
    // Kept for whoever wants to look at it.
    g.ini.rename_section(kSection, kDamaged);
    close_and_report(g);
  }
  return saved;
}

void load_deal(Game& g, const SavedDeal& d) {
  Gamecontrol& c = *g.gamecontrol;
  Gameplay& t = *g.gameplay;
  c.game_round_total = d.round_total;
  c.game_round_current = d.round_current;
  c.game_players = d.player_count;
  c.start_cards = start_cards_for(d.player_count);
  c.start = 0;
  c.game_mode = d.mode;
  c.kind = kind_of(d);
  c.points = d.points;

  message_create(g, marked(N_("Game loaded...")));
  t.shuffle_cards = 0;
  t.shuffle_perc = 0;
  t.turn() = d.turn();
  // The chooser opens again, once the message that covers it has gone.
  t.choose_colour = d.choosing_suit;
  t.ai_level = d.ai_level;
  t.player_name = d.names;
  c.player_name = d.names;
  t.game_start = 0;
  t.cards.clear();
  for (const auto& pile : d.piles) t.cards.insert(t.cards.end(), pile.begin(), pile.end());
  t.drawn_card = d.drawn != 0 ? deck_index(number_to_card(d.drawn - 1, kDeck)) : -1;
  t.last_card_called = d.called;
  t.forgot_seat = d.forgot;
  t.owing_seat = d.owing;
  t.owed_cards = d.owed;
  t.bound_recycles = d.bound_recycles;
  t.deal_number = d.deal;
  t.first_player = 0;  // not kept: a replay draws its first seat
}

}  // namespace

bool load_gameplay(Game& g) {
  if (!g.gamecontrol || !g.gameplay) return false;
  const std::optional<SavedDeal> saved = read_or_set_aside(g);
  if (!saved) return false;
  // A match between deals has no deal to put on this table.
  if (saved->between_deals) return false;
  load_deal(g, *saved);
  return true;
}

bool resume_savegame(Game& g) {
  const std::optional<SavedDeal> saved = read_or_set_aside(g);
  if (!saved) return false;
  if (saved->between_deals) {
    resume_between_deals(g, *saved);
    return true;
  }
  create_gamecontrol(g);
  create_gameplay(g);
  load_deal(g, *saved);
  return true;
}

void delete_gameplay(Game& g) {
  g.ini.open();
  g.ini.delete_section(kSection);
  close_and_report(g);
}

}  // namespace pesten
