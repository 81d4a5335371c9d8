// SPDX-License-Identifier: GPL-3.0-or-later
// The mobile ads extension (android platform kind only).
#pragma once

namespace pesten {

class Game;

void ads_init(Game& g);
void ads_create(Game& g);
void ads_remove(Game& g);
void ads_inter(Game& g);

}  // namespace pesten
