// The turn flow: a computer player's whole turn, the human's rolls and purchase.
#pragma once

#include "board.h"
#include "dice.h"
#include "game_state.h"
#include "income.h"

namespace dorvane {

// Copies of cards 10 to 19 that CurPlayer owns: the urge to roll two dice.
int TestLevel2(const GameState& state);

class Turns {
public:
    Turns(GameState& state, Dice& dice, Income& income, Board& board)
        : state_(state), dice_(dice), income_(income), board_(board) {}

    // Plays the whole turn of computer player CurPlayer.
    void CMDAIClick();
    // The human rolls one die, or two (while owning card 16).
    void CMDRoll1Click();
    void CMDRoll2Click();
    // The human clicks market card `index`: bought when every purchase test passes.
    void LBCartBankClick(int index);

private:
    int chooseGoalCard() const;
    int chooseRandomCard(int drawLimit);
    bool kindCountsAsThree(int card) const;
    bool everyDrawableCardIsKindThree(int drawLimit) const;
    void buy(int player, int card);
    bool hasWon(int player) const;
    void declareWinner(const std::string& message);
    void finishHumanRoll(bool rollsAgain);

    GameState& state_;
    Dice& dice_;
    Income& income_;
    Board& board_;
};

}  // namespace dorvane
