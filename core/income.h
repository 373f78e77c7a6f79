// Income resolution: what a dice total pays, takes or moves, card by card.
#pragma once

#include "board.h"
#include "game_state.h"

#include <array>
#include <vector>

namespace dorvane {

// The cards that each dice total 1 to 12 activates, in the order they are resolved.
const std::vector<int>& ActivationRow(int total);

class Income {
public:
    Income(GameState& state, Board& board) : state_(state), board_(board) {}

    // Resolves dice total `r` rolled by player `p`, then redraws once.
    void CalcBonus(int r, int p);
    // Resolves one activated card `r` for roller `p`.
    void CalcBonusCard(int r, int p);
    // The click on cash label `index`: the answer to a pick, or just remembered.
    void LBCashClick(int index);

private:
    void payRoller(int r, int p);
    void payEveryOwner(int r);
    void takeForOtherOwners(int r, int p);
    void takeFromOthers(int r, int p);
    void PickPlayer(double asked);
    // Moves `amount` from payer to receiver as far as the receiver can hold it and logs
    // what moved, with `shownPayer` before the arrow; nothing moved writes no line.
    void transfer(int payer, int receiver, std::int16_t amount, int shownPayer);
    double incomeOf(int card) const;
    int IncomeFactor(int r, int p) const;

    GameState& state_;
    Board& board_;
};

}  // namespace dorvane
