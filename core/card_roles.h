// The roles the rules give cards by their numbers; names, prices, incomes and kinds come
// from the catalogue, and a role tied to a kind acts only when the catalogue gives it.
// The starting cards stand with the new game's position (game_state.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

namespace dorvane {

constexpr int NoCard = 0;  // no card chosen, or no card in that place of a table

// The cards that one dice total activates, in the order they are resolved.
class ActivationRow {
public:
    constexpr ActivationRow(std::initializer_list<int> cards) : count_(static_cast<int>(cards.size()))
    {
        std::size_t i = 0;
        for (int card : cards)
            cards_[i++] = card;
    }
    constexpr const int* begin() const { return cards_.data(); }
    constexpr const int* end() const { return cards_.data() + count_; }

private:
    std::array<int, 3> cards_{};
    int count_;
};

constexpr int HighestOneDieTotal = 6;
constexpr int HighestTwoDiceTotal = 12;

// ActivationTable: row t holds the cards that the dice total t activates, 1 to 12.
constexpr std::array<ActivationRow, HighestTwoDiceTotal> ActivationTable{{
    {1}, {2, 3}, {3, 4}, {5}, {6}, {7, 8, 9}, {10}, {11}, {12, 13}, {13, 14}, {15}, {15},
}};

// The highest card that the totals 1 to `total` activate.
constexpr int highestCardActivatedUpTo(int total)
{
    int highest = NoCard;
    for (int t = 1; t <= total; ++t) {
        for (int card : ActivationTable[static_cast<std::size_t>(t - 1)])
            highest = std::max(highest, card);
    }
    return highest;
}

// DrawLimit: a computer player's random purchase draws among the cards that the totals of
// its roll can activate, one die's 1 to 6 or two dice's up to 12.
constexpr int DrawLimitOneDie = highestCardActivatedUpTo(HighestOneDieTotal);
constexpr int DrawLimitTwoDice = highestCardActivatedUpTo(HighestTwoDiceTotal);
static_assert(DrawLimitOneDie == 9 && DrawLimitTwoDice == 15,
              "the computer's purchase draws cards 1 to 9 after one die and 1 to 15 after two");

// Income resolution.
constexpr int PickCard = 8;          // kind "3": the roller takes from one other player
constexpr int TakesFromAllCard = 9;  // kind "3": the roller takes from every other player
constexpr int BonusCard = 17;        // a goal card: its owner earns 1 more on the cards below
// Kind "1": each copy yields 1 more while the roller owns BonusCard.
constexpr bool hasRollerBonus(int card) { return card == 3 || card == 5; }
// Kind "2": each copy of a receiving owner who owns BonusCard yields 1 more.
constexpr bool hasOwnerBonus(int card) { return card == 4 || card == 13; }

// Kind "1": the income of `card` is multiplied by the roller's copies of the factor cards
// together (IncomeFactor); every other card's factor is 1.
struct IncomeFactorCards {
    int card;
    std::array<int, 2> factors;  // NoCard where there is only one
};
constexpr std::array<IncomeFactorCards, 3> IncomeFactorTable{{
    {10, {2, NoCard}},
    {11, {6, 12}},
    {15, {14, 1}},
}};

// Test6: the owner of a copy of any of cards 7 to 9 may not buy a card of kind 3.
constexpr int FirstTest6Card = 7;
constexpr int LastTest6Card = 9;
// TestLevel2: copies of cards 10 to 19 urge a computer player to roll two dice.
constexpr int FirstTestLevel2Card = 10;

// Goal cards: own all four to win.
constexpr int FirstGoalCard = 16;
constexpr int LastGoalCard = 19;
constexpr int TwoDiceCard = 16;       // its owner may roll two dice
constexpr int AnotherTurnCard = 18;   // a double on two dice gives its owner another turn

}  // namespace dorvane
