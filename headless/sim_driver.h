// Headless games: the human's fixed policy, a board that draws nothing, the invariant checks.
#pragma once

#include "game.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace dorvane::sim {

// The rounds a simulated game may take before it counts as unfinished.
constexpr int RoundLimit = 10000;

// One text per invariant that `state` breaks; empty when all hold.
std::vector<std::string> invariantBreaks(const GameState& state);

struct GameResult {
    int winner = 0;                   // 0 when the game did not end with a win
    int rounds = 0;                   // round headers written
    std::vector<std::string> breaks;  // broken invariants, each with the action after which
    std::string stop;                 // why the rules stopped the game, if they did
};

// Plays one game with the real rules from the new-game position. The human (player 4)
// rolls two dice whenever it owns card 16, else one; after each roll it clicks the market
// cards from 19 down to 1 until one is bought; it answers the pick for card 8 with the
// richest computer player. Computer turns are plain clicks on CMDAI. With `trace`, every
// action, draw, log line and the state after each action are written there, one per line.
class Driver : private Board {
public:
    Driver(const Catalogue& cards, UniformSource& source, std::ostream* trace = nullptr);

    // Plays until a win, a broken invariant, a stop of the rules, or the start of round `roundLimit` + 1.
    GameResult play(int roundLimit);
    // One move of the policy: a computer turn, or the human's roll with its clicks.
    // False once the game is over.
    bool step();

    Game& game() { return game_; }
    GameResult& result() { return result_; }

private:
    struct Action {
        const char* name;  // "ai", "roll1", "roll2" or "click"
        int number;        // the player or card, 0 for none
        int actor;         // who wins when this action's win test succeeds
    };
    template <typename Click>
    void act(Action action, Click&& click);
    void traceState();

    void ShowAll(const GameState&) override {}
    void DebugTXT(const std::string& mess) override;
    void replaceLog(const std::string& text) override;
    void showDice(int, std::optional<int>) override {}
    void ChangeCursorCard(bool) override {}
    void waitForPick() override;
    void announceWin(const std::string&) override;
    void endProgram() override { over_ = true; }

    Game game_;
    std::ostream* trace_;
    GameResult result_;
    int actor_ = 0;
    bool over_ = false;
};

// One whole game with SeededSource(`seed`), as `dorvane-sim` plays them.
GameResult playSeededGame(const Catalogue& cards, std::uint32_t seed, int roundLimit,
                          std::ostream* trace = nullptr);

}  // namespace dorvane::sim
