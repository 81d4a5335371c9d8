// SPDX-License-Identifier: GPL-3.0-or-later
// A suit glyph drawn straight on the table's cloth, as the suit sign and the suit chooser draw it.
#pragma once

#include <string>

namespace pesten {

class Game;

// The glyph centred at (x, y) at `scale`, in the colour get_card_colour set. The four-colour
// deck's green and blue would sink into the cloths, so they get a white rim all round.
void felt_glyph(Game& g, double x, double y, const std::string& glyph, double scale);

}  // namespace pesten
