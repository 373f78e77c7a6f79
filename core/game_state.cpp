// The kind read as a number, the new-game position and the saturating arithmetic of cash
// and round numbers.
#include "game_state.h"

#include "numbers.h"

#include <limits>

namespace dorvane {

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
        for (int c : StartingCards)
            state.Owned.set(p, c, startingCopies(c));
        state.Cash.set(p, StartingCash);
    }
    state.CurPlayer = 1;
    state.BuyDone = true;
}

std::int16_t saturatedAdd(std::int16_t value, long long delta)
{
    const long long sum = static_cast<long long>(value) + delta;
    if (sum > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (sum < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(sum);
}

}  // namespace dorvane
