#include "cards/card.h"

namespace pesten {

std::vector<Card> build_deck() {
  std::vector<Card> deck;
  deck.reserve(55);
  for (int k = 0; k < 52; ++k) deck.push_back(create_card(k / 13, k % 13 + 1, kDeck));
  for (int joker : {kBlackJoker, kRedJoker, kBlueJoker})
    deck.push_back(create_card(joker, kJoker, kDeck));
  return deck;
}

}  // namespace pesten
