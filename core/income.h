// Income resolution: what a dice total pays, takes or moves, card by card, with the
// human's pick of a player for card 8.
#pragma once

#include "board.h"
#include "game_state.h"

namespace dorvane {

// Row `total` of ActivationTable; a total outside 1 to 12 stops the game.
const ActivationRow& activationRow(int total);

class Income {
public:
    Income(GameState& state, Board& board) : state_(state), board_(board) {}

    // Resolves dice total `r` rolled by player `p`, then redraws once.
    void CalcBonus(int r, int p);

    // The click on cash label `index`: remembered in PickedPlayer, which answers a waiting
    // pick unless it is the human's own label.
    void LBCashClick(int index) { state_.PickedPlayer = static_cast<std::int16_t>(index); }
    // The pick waits inside a roll for the human's answer.
    bool isPickWaiting() const { return pickWaiting_; }
    // A click on a computer player's label has answered the waiting pick.
    bool isPickAnswered() const { return pickWaiting_ && state_.PickedPlayer != HumanPlayer; }

private:
    void CalcBonusCard(int r, int p);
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
    bool pickWaiting_ = false;
};

}  // namespace dorvane
