// The kind read as a number and the new-game position.
#include "game_state.h"

#include "numbers.h"

namespace dorvane {

// Reads a card's kind as a regional number, and writes the opening position of a new game into a
// state.
std::optional<double> CardInfo::kindNumber() const
{
    return parseRegionalNumber(Kind, regionalDecimalSeparator());
}

void setUpNewGame(GameState& state, const Catalogue& cards)
{
    state.Cards = cards;
    state.TurnNo = 1;
    for (int c = 1; c <= CardCount; ++c)
        state.BankLeft.set(c, StartingStock);
    for (int p = 1; p <= PlayerCount; ++p) {
        // Expects a fresh state: Owned is written for the starting cards alone.
        for (int c : StartingCards)
            state.Owned.set(p, c, startingCopies(c));
        state.Cash.set(p, StartingCash);
    }
    state.CurPlayer = 1;
    state.BuyDone = true;
}

}  // namespace dorvane
