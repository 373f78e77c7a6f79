// One game's rules behind one entry point: what every front-end (the window, the
// simulator, the benchmarks) feeds in, and the state it may read.
#pragma once

#include "board.h"
#include "dice.h"
#include "game_state.h"
#include "income.h"
#include "turns.h"

#include <cstdint>

namespace dorvane {

class Game {
public:
    // `board` and `draws` must outlive the game.
    Game(Board& board, UniformSource& draws)
        : dice_(draws), income_(state_, board), turns_(state_, dice_, income_, board) {}

    // The start-up's steps of the rules: the generator from the time of day, then the new
    // game's position on the catalogue read.
    void seed(float secondsSinceMidnight) { dice_.seed(seedFromTimeOfDay(secondsSinceMidnight)); }
    void setUpNewGame(const Catalogue& cards) { dorvane::setUpNewGame(state_, cards); }

    // The player's inputs. While the pick for card 8 waits inside a roll, a computer turn,
    // a roll or a purchase would run inside that roll: they are dropped, not kept for later.
    // Only the cash labels answer the pick.
    void CMDAIClick() { unlessPickWaits(&Turns::CMDAIClick); }
    void CMDRoll1Click() { unlessPickWaits(&Turns::CMDRoll1Click); }
    void CMDRoll2Click() { unlessPickWaits(&Turns::CMDRoll2Click); }
    void LBCartBankClick(int index) { unlessPickWaits(&Turns::LBCartBankClick, index); }
    void LBCashClick(int index) { income_.LBCashClick(index); }

    bool isPickWaiting() const { return income_.isPickWaiting(); }
    bool isPickAnswered() const { return income_.isPickAnswered(); }

    const GameState& state() const { return state_; }
    // The one way for tests and benchmarks to set up a position: the state, to change in place.
    GameState& position() { return state_; }
    // Told of every draw: the bound (6 for a die) and the result.
    void setDrawObserver(Dice::DrawObserver observer) { dice_.setObserver(std::move(observer)); }

private:
    template <typename... Arguments>
    void unlessPickWaits(void (Turns::*input)(Arguments...), Arguments... arguments)
    {
        if (!isPickWaiting())
            (turns_.*input)(arguments...);
    }

    GameState state_;
    Dice dice_;
    Income income_;
    Turns turns_;
};

}  // namespace dorvane
