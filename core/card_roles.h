// The roles the rules give cards by their numbers; names, prices, incomes and kinds come
// from the catalogue, and a role tied to a kind acts only when the catalogue gives it.
#pragma once

#include <array>

namespace dorvane {

constexpr int NoCard = 0;  // no card chosen, or no card in that place of a table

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

// Purchases.
constexpr int FirstTest6Card = 7;   // an owner of a copy of cards 7 to 9 may not buy a card
constexpr int LastTest6Card = 9;    // of kind 3 (Test6)
constexpr int FirstTestLevel2Card = 10;  // copies of cards 10 to 19 urge a computer to roll two dice

// Goal cards: own all four to win.
constexpr int FirstGoalCard = 16;
constexpr int LastGoalCard = 19;
constexpr int TwoDiceCard = 16;       // its owner may roll two dice
constexpr int AnotherTurnCard = 18;   // a double on two dice gives its owner another turn

}  // namespace dorvane
