// The start-up of a new game.
#include "startup.h"

#include "catalogue.h"

namespace dorvane {

// Brings a state and its board to the start of play; `seed` must hold a callable, while an empty
// `buildBoard` is skipped.
void LoadNewGame(GameState& state, Board& board, const std::string& programFolder,
                 const std::function<void()>& seed, const std::function<void()>& buildBoard)
{
    seed();
    state.TurnNo = 1;
    LoadCatalogue(state.Cards, programFolder);
    if (buildBoard)
        buildBoard();
    SetUpNewGame(state);
    board.ShowAll();
}

}  // namespace dorvane
