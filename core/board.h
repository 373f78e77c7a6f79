// What the rules ask of the window: the only way they reach the screen.
#pragma once

#include <optional>
#include <string>

namespace dorvane {

struct GameState;

class Board {
public:
    virtual ~Board() = default;

    // Redraws the board from `state`.
    virtual void ShowAll(const GameState& state) = 0;
    // Appends one line to the game log.
    virtual void DebugTXT(const std::string& mess) = 0;
    // Replaces the whole game log with the round header.
    virtual void replaceLog(const std::string& text) = 0;
    // Shows the faces of a roll; without a second die its image is hidden.
    virtual void showDice(int first, std::optional<int> second) = 0;
    // The pointer over the market: the crosshair while the market is open (BuyDone false).
    virtual void ChangeCursorCard(bool BuyDone) = 0;
    // Marks cash labels 1 to 3 as the choices and handles the player's input until the
    // pick is answered (a click on one of them) or the program ends, then restores them.
    virtual void waitForPick() = 0;
    // Shows the winner's message and waits until it is closed.
    virtual void announceWin(const std::string& message) = 0;
    // Ends the program after a win.
    virtual void endProgram() = 0;
};

}  // namespace dorvane
