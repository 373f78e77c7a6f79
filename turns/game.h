// One game's rules, wired together: state, dice, income resolution and turn flow.
#pragma once

#include "board.h"
#include "dice.h"
#include "game_state.h"
#include "income.h"
#include "turns.h"

#include <string>

namespace dorvane {

class Game {
public:
    // `board` and `source` must outlive the game.
    Game(Board& board, UniformSource& source)
        : dice(source), income(state, board), turns(state, dice, income, board), board_(board) {}

    // The start-up with the catalogue in `programFolder`; see LoadNewGame.
    void Load(const std::string& programFolder, const std::function<void()>& seed,
              const std::function<void()>& buildBoard = {});

    GameState state;
    Dice dice;
    Income income;
    Turns turns;

private:
    Board& board_;
};

}  // namespace dorvane
