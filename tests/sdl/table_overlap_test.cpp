// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing a player must read is drawn over, pushed off the screen or set too small: seat
// names, turn arrows, cards, banners, the suit chooser's buttons, the score board, the rules,
// the statistics and the buttons' words. Checked on the geometry of every frame of whole
// played deals, and of each screen that talks to the player, at the sizes the table is played
// at, with the game's real fonts and pictures measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/game.h"
#include "core/metrics.h"
#include "core/translate.h"
#include "frame/frame.h"
#include "help/help.h"
#include "help/help_pages.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/score_board_timing.h"
#include "match/start_match.h"
#include "platform/fireworks.h"
#include "platform/headless/frame_audio.h"
#include "platform/headless/headless_runtime.h"
#include "platform/text_dialog.h"
#include "run/autoplay.h"
#include "sdl/measured_draw.h"
#include "support/drawn_items.h"
#include "support/table_cases.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/table_overlays.h"
#include "table/table_signs.h"
#include "window/card_atlas.h"
#include "window/window.h"
#include "window/window_timing.h"

namespace pesten::testing {
namespace {

// Overlaps the table still has, each the case, the window size and what covers what. The
// check stays whole: an entry here lets one known fault pass, and an entry no longer seen
// fails, so that it is deleted as the fault is mended.
struct Known {
  const char* where;  // a case of table_cases(), or "deal N seats"
  const char* size;
  const char* fault;
};
const Known kKnownOverlaps[] = {
#include "table_overlap_known.inc"
};

// A game in a w x h window whose drawing is recorded and measured.
struct MeasuredGame {
  MeasuredGame(WindowSize s, std::uint64_t seed, PlatformKind kind = PlatformKind::desktop)
      : runtime(s.w, s.h, kind, dir.path()), random(seed) {
    create_window(game);
    window_draw(game);  // the backs and the atlas
  }
  TempDir dir;
  HeadlessRuntime runtime;
  MeasuredDraw draw;
  FrameAudio audio{runtime};
  Random random;
  TextDialog dialog;
  Fireworks fireworks{random};
  Game game{runtime, draw, audio, random, dialog, fireworks};

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      draw.calls.clear();
      run_frame(game);
      game.input.begin_frame();
    }
  }
  void draw_still() {
    draw.calls.clear();
    draw_frame(game);
  }
};

// What a player would call an item, for the table of faults: a role where the game's state
// names it, else the words with each run of digits as "#".
std::string describe(const DrawnItem& it, const Game& g) {
  if (it.kind == Drawn::card) return "a card";
  if (it.kind == Drawn::arrow) return "the turn arrow";
  if (it.kind == Drawn::shape && it.readable) return "a suit button";
  if (it.kind == Drawn::shape && it.sprite >= 0)
    return std::string("the picture ") + sprite_info(SpriteId(it.sprite)).name;
  if (it.kind == Drawn::shape) return "a panel";
  if (const Gameplay* t = g.gameplay.get(); t && !g.menu && !g.help) {
    for (int s = 0; s < t->player_count; ++s)
      if (it.text == shown_name(t->player_name[std::size_t(s)])) return "a seat's name";
    const std::string message = t->message_words ? t->message_words() : t->message_text;
    const TableBanner banner = table_banner(*t);
    if (it.text == message || (banner.words && it.text == banner.words()) ||
        it.text == tr("Choose a new suit...") || it.text == tr("Shuffling cards"))
      return "a banner";
  }
  std::string words;
  for (const char c : it.text) {
    const bool digit = c >= '0' && c <= '9';
    if (!digit || words.empty() || words.back() != '#') words += digit ? '#' : c;
  }
  if (words.size() > 32) words.replace(29, std::string::npos, "...");
  std::ostringstream quoted;
  quoted << '"' << words << '"';
  return quoted.str();
}

std::string box_text(const Rect& r) {
  std::ostringstream s;
  s << "[" << std::lround(r.x1) << "," << std::lround(r.y1) << " " << std::lround(r.x2) << ","
    << std::lround(r.y2) << "]";
  return s.str();
}

using Faults = std::map<std::string, std::string>;  // fault: an example of it

// A fan of face-up cards leaves each card's corner index whole: the widest, "10", and the
// inset before it, as the atlas draws them.
template <class Note>
void fan_faults(const MeasuredGame& mg, const std::vector<DrawnItem>& items, const Note& note) {
  const Metrics m = metrics(mg.game);
  const double S = card_scale(mg.game);
  const double reach = (render::kLabelInset + mg.draw.text_width(FontId::cards, "10", false) *
                                                  render::kTwoDigitSqueeze * render::kLabelScale) *
                       S;
  const double tall =
      (render::kLabelInset + mg.draw.line_skip(FontId::cards) * render::kLabelScale) * S;
  const auto cell_of = [&](const DrawnItem& it) {
    const int left = it.cell % 100000, top = it.cell / 100000;
    return (top - 1) / (m.CH + 10) * 10 + (left - 1) / (m.CW + 10);
  };
  const auto face_up = [&](const DrawnItem& it) { return cell_of(it) < render::kFirstBackCell; };
  // The card in flight leaves from where it lay, over the hand already closed up behind it.
  const Gameplay& t = *mg.game.gameplay;
  const int flying = t.move_card_id >= 0 && t.move_card_id < static_cast<int>(t.cards.size())
                         ? atlas_face_cell(t.cards[std::size_t(t.move_card_id)])
                         : -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawnItem& under = items[i];
    if (under.kind != Drawn::card || std::abs(under.rotation) > 0.01 || !face_up(under)) continue;
    DrawnItem index = under;
    index.box = {under.box.x1, under.box.y1, under.box.x1 + reach * under.scale,
                 under.box.y1 + tall * under.scale};
    index.quad[0] = {index.box.x1, index.box.y1}, index.quad[1] = {index.box.x2, index.box.y1};
    index.quad[2] = {index.box.x2, index.box.y2}, index.quad[3] = {index.box.x1, index.box.y2};
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const DrawnItem& over = items[j];
      // A pile's layers, and the card laid on it, step a pixel across and half down, whole
      // pixels as drawn; a hand's row keeps its line and steps further.
      const double dx = over.box.x1 - under.box.x1, dy = over.box.y1 - under.box.y1;
      const bool pile = (dy > 0.2 && std::abs(dx) <= 3 * dy + 1) ||
                        (std::abs(dx) <= 1.5 * m.px && std::abs(dy) <= m.px);
      if (over.kind != Drawn::card || pile || cell_of(over) == flying ||
          std::abs(over.rotation) > 0.01 || std::abs(over.scale - under.scale) > 1e-6 ||
          !items_meet(index, over, m.px))
        continue;
      note("a card's index under a card", box_text(index.box) + " under " + box_text(over.box));
      return;
    }
  }
}

// Every fault of the frame as drawn: a readable item covered, off the screen, or a text
// under the legible height.
void collect_faults(MeasuredGame& mg, Faults& out, const std::string& when) {
  const Game& g = mg.game;
  const double W = mg.runtime.width(), H = mg.runtime.height();
  const Metrics m = metrics(g);
  const ImageId atlas = g.window ? g.window->sprite_cards : kNoImage;
  std::vector<DrawnItem> items = drawn_items(mg.draw, mg.draw, atlas, W, H);
  // Cards and arrows are read at the table, and the rules' example card; the menu's cards
  // are its falling decoration.
  const bool table = g.gameplay && !g.menu && !g.help;
  for (DrawnItem& it : items)
    if (it.kind == Drawn::arrow || it.kind == Drawn::card)
      it.readable = table || (it.kind == Drawn::card && g.help);
  // A card in flight, drawn larger than the table's, is on its way: it may pass under a banner
  // as it may pass over the hands.
  for (DrawnItem& it : items)
    if (it.kind == Drawn::card && it.scale > 1 + 1e-6) it.readable = false;
  // The suit chooser's buttons are kept clear as the words are.
  if (g.gameplay && !g.menu && g.gameplay->choose_colour && g.gameplay->current_player == 1)
    for (DrawnItem& it : items)
      for (int k = 0; k < 4; ++k) {
        const Rect r = suit_area(g, k);
        if (it.kind == Drawn::shape && std::abs(it.box.x1 - r.x1) < 0.5 &&
            std::abs(it.box.y1 - r.y1) < 0.5 && std::abs(it.box.x2 - r.x2) < 0.5 &&
            std::abs(it.box.y2 - r.y2) < 0.5)
          it.readable = true;
      }
  const double px = m.px;
  const auto note = [&](const std::string& fault, const std::string& example) {
    out.emplace(fault, when + ": " + example);
  };
  for (const Covering& c : coverings(items, px)) {
    const DrawnItem &under = items[c.under], &over = items[c.over];
    std::ostringstream s;
    s << '"' << under.text << "\" " << box_text(under.box) << " under \"" << over.text << "\" "
      << box_text(over.box) << " (" << mg.draw.calls[over.call].name << ")";
    note(describe(under, g) + " under " + describe(over, g), s.str());
  }
  if (table) fan_faults(mg, items, note);
  for (const DrawnItem& it : items) {
    if (!it.readable || (it.kind == Drawn::card && it.scale > 1 + 1e-6)) continue;
    if (it.box.x1 < -px || it.box.y1 < -px || it.box.x2 > W + px || it.box.y2 > H + px)
      note(describe(it, g) + " off the screen", "\"" + it.text + "\" " + box_text(it.box));
    if (it.kind == Drawn::text && it.line / px + 1e-6 < kLegibleLine) {
      std::ostringstream s;
      s << std::lround(it.line / px);
      note(describe(it, g) + " below 11 px", "\"" + it.text + "\" " + s.str() + " px");
    }
  }
}

const std::vector<std::uint64_t> kSeeds = {1, 2};
constexpr int kMostFrames = 30000;

// The faults of two seeded one-deal matches at 2 to 5 seats, played out by the autoplayer,
// every frame; and of each case drawn as it was set up.
Faults faults_at(WindowSize size) {
  Faults all;
  for (int seats = 2; seats <= 5; ++seats) {
    const std::string where = "deal " + std::to_string(seats) + " seats";
    for (const std::uint64_t seed : kSeeds) {
      MeasuredGame mg(size, seed);
      Game& g = mg.game;
      start_match(g, MatchKind::custom, seats, 1);
      AutoplayState a;
      int f = 0;
      Faults found;
      for (; f < kMostFrames; ++f) {
        autoplay(g, a, g.input);
        mg.frames(1);
        collect_faults(mg, found, "seed " + std::to_string(seed) + " frame " + std::to_string(f));
        if (g.score_board && g.score_board->time > kBoardDismissTime) break;
      }
      EXPECT_LT(f, kMostFrames) << where << " seed " << seed << ": the deal never ended";
      for (const auto& [fault, example] : found) all.emplace(where + "|" + fault, example);
    }
  }
  for (const TableCase& c : table_cases()) {
    MeasuredGame mg(size, 5, c.platform);
    c.set_up(mg.game, [&](int n) { mg.frames(n); });
    Faults found;
    // The rules screen: every page of it.
    const int pages = mg.game.help ? help_page_count(mg.game.help->rules) : 1;
    for (int p = 1; p <= pages; ++p) {
      if (mg.game.help) mg.game.help->page = p;
      mg.draw_still();
      collect_faults(mg, found, "page " + std::to_string(p));
    }
    for (const auto& [fault, example] : found) all.emplace(c.name + "|" + fault, example);
  }
  return all;
}

class TableOverlap : public ::testing::TestWithParam<WindowSize> {};

TEST_P(TableOverlap, NothingReadableIsCoveredOffScreenOrTooSmall) {
#if defined(__SANITIZE_ADDRESS__)
  // Geometry alone, and seven times slower sanitized: the release build's run checks it.
  GTEST_SKIP() << "checked by the release build";
#endif
  const std::string size = size_name(GetParam());
  const Faults found = faults_at(GetParam());
  std::set<std::string> known;
  for (const Known& k : kKnownOverlaps)
    if (k.size == size) known.insert(std::string(k.where) + "|" + k.fault);
  for (const auto& [key, example] : found) {
    if (known.count(key)) continue;
    const std::size_t bar = key.find('|');
    std::string quoted;  // the fault as a C++ string's contents, for the table
    for (const char c : key.substr(bar + 1)) {
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c;
    }
    ADD_FAILURE() << size << " " << key.substr(0, bar) << ": " << key.substr(bar + 1) << " ("
                  << example << ")\n    {\"" << key.substr(0, bar) << "\", \"" << size << "\", \""
                  << quoted << "\"},";
  }
  for (const std::string& key : known)
    EXPECT_TRUE(found.count(key)) << size << " " << key << ": no longer seen; delete its entry";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TableOverlap, ::testing::ValuesIn(table_sizes()),
                         [](const auto& info) { return size_name(info.param); });

}  // namespace
}  // namespace pesten::testing
