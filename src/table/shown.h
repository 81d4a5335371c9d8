// What a seat showed of its hand by drawing or by taking a penalty: none of the cards it held
// then could be laid on the table as it stood. Every seat at the table sees it happen.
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
  // In a seat's view: the cards of that hand still held from then, at the least.
  int kept = 0;
  bool operator==(const Shown&) const = default;
};

}  // namespace pesten
