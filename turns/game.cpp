// Start-up of a wired game.
#include "game.h"

#include "startup.h"

namespace dorvane {

void Game::Load(const std::string& programFolder, const std::function<void()>& seed,
                const std::function<void()>& buildBoard)
{
    LoadNewGame(state, board_, programFolder, seed, buildBoard);
}

}  // namespace dorvane
