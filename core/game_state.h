// The state of the one game a run plays: catalogue, market stock, owned cards, cash, turn.
#pragma once

#include "card_roles.h"
#include "checked_table.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace dorvane {

constexpr int PlayerCount = 4;
constexpr int HumanPlayer = 4;        // players 1 to 3 are the computer players
constexpr int CardCount = 19;
constexpr int CatalogueSize = 20;     // room for a 20th data line that nothing reads

// One line of the card catalogue.
struct CardInfo {
    std::string Name;
    std::string Text2;
    std::string Value3;   // a number as text, not used by the rules
    std::uint8_t Price = 0;
    std::string Income;   // a number as text in the user's regional format
    std::string Kind;     // "1", "2", "3" or "9" act in income resolution

    // Income resolution and the human's purchase compare the kind as exact text.
    bool hasKind(std::string_view code) const { return Kind == code; }
    // The computer's purchase draw reads the kind as a number instead, so that " 3" counts
    // as kind 3 there and not in the exact comparisons: both readings are the game's rules,
    // and a catalogue may rely on the difference. Nothing when the kind is not a number.
    std::optional<double> kindNumber() const;
};

// The card catalogue: entry c describes card c; entry 20 holds a 20th data line.
struct Catalogue : IndexedTable<CardInfo, CatalogueSize> {
    Catalogue() : IndexedTable("Cards", "карта") {}
};

// Cash entries, payments and the round counter are signed 16-bit numbers.
constexpr std::int16_t Int16Low = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t Int16High = std::numeric_limits<std::int16_t>::max();
constexpr bool fitsInt16(double value) { return value >= Int16Low && value <= Int16High; }
// A very long game can take cash or the round counter past the top of that range: the
// value stays at the top, and the game goes on.
constexpr std::int16_t saturated(long long value)
{
    return static_cast<std::int16_t>(value > Int16High ? Int16High : value < Int16Low ? Int16Low : value);
}

// PickedPlayer once a pick for card 8 has finished; while it waits it holds HumanPlayer.
constexpr std::int16_t PickFinished = 10;

struct GameState {
    Catalogue Cards;
    CheckedTable<std::uint8_t, CardCount> BankLeft{"BankLeft", "карта"};
    CheckedMatrix<std::uint8_t, PlayerCount, CardCount> Owned{"Owned", "игрок", "карта"};
    CheckedTable<std::int16_t, PlayerCount> Cash{"Cash", "игрок"};
    std::uint8_t CurPlayer = 0;     // whose button the window shows, 1 to 4
    bool BuyDone = false;           // true while the human may not buy
    std::int16_t PickedPlayer = 0;  // HumanPlayer while the pick waits, then PickFinished
    std::int16_t TurnNo = 0;        // the number the next round header shows
};

// The new game's stock, cards and cash: StartingStock copies of every card in the market;
// every player one copy of each of StartingCards, and StartingCash.
constexpr int StartingStock = 5;
constexpr std::array<int, 2> StartingCards{1, 3};
constexpr int StartingCash = 3;

// The copies of `card` that every player starts with.
constexpr int startingCopies(int card)
{
    for (int c : StartingCards) {
        if (c == card)
            return 1;
    }
    return 0;
}

// Every copy of `card` in the game, in the market or owned: a purchase only moves one.
constexpr int copiesInGame(int card) { return StartingStock + PlayerCount * startingCopies(card); }

// The new game's position on `cards`: round 1, stock, starting cards and cash, player 1
// to move, market closed.
void setUpNewGame(GameState& state, const Catalogue& cards);

}  // namespace dorvane
