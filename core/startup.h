// The start-up of a new game, in its fixed order.
#pragma once

#include "board.h"
#include "game_state.h"

#include <functional>
#include <string>

namespace dorvane {

// Seeds the generator (`seed`), sets TurnNo, reads the catalogue beside the program,
// builds the board (`buildBoard`, nothing headless), sets up the new game's position and
// draws it. Throws FatalError on a malformed catalogue, before anything is shown.
void LoadNewGame(GameState& state, Board& board, const std::string& programFolder,
                 const std::function<void()>& seed, const std::function<void()>& buildBoard);

}  // namespace dorvane
