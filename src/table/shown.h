// SPDX-License-Identifier: GPL-3.0-or-later
// What a seat showed of its hand by drawing or by taking a penalty: none of the cards it held
// then could be laid on the table as it stood; or by laying a card: the easy level lays the
// highest it may, so none it held then of a higher value could be laid. Every seat at the
// table sees it happen.
#pragma once

#include "cards/card.h"

namespace pesten {

struct Shown {
  int seat = 0;
  Card top;
  int force_colour = -1;
  int grab_cards = 0;
  int held = 0;         // cards in its hand then
  int laid_before = 0;  // cards it had laid in the deal before then
  int laid_value = 0;   // the value of the card it laid; 0 when it laid none
  // In a seat's view: the cards of that hand still held from then, at the least.
  int kept = 0;
  bool operator==(const Shown&) const = default;
};

}  // namespace pesten
