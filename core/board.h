// What the rules ask of the window: the only way they reach the screen.
#pragma once

#include <optional>
#include <string>

namespace dorvane {

class Board {
public:
    virtual ~Board() = default;

    // Redraws the board from the game state.
    virtual void ShowAll() = 0;
    // Appends one line to the game log.
    virtual void DebugTXT(const std::string& mess) = 0;
    // Replaces the whole game log with the round header.
    virtual void ReplaceLog(const std::string& text) = 0;
    // Shows the faces of a roll; without a second die its image is hidden.
    virtual void ShowDice(int first, std::optional<int> second) = 0;
    // Sets the pointer over the market from BuyDone: crosshair while the market is open.
    virtual void ChangeCursorCard() = 0;
    // Marks cash labels 1 to 3 as the choices and waits until PickedPlayer is no longer
    // 4, then restores them. False when the program is closing instead.
    virtual bool WaitForPick() = 0;
    // Shows the winner's message and waits until it is closed.
    virtual void AnnounceWin(const std::string& message) = 0;
    // Ends the program after a win.
    virtual void EndProgram() = 0;
};

}  // namespace dorvane
