// Test doubles and positions for the rules: a board that records what the rules ask of
// the window, a source that hands out scripted uniform values, and the catalogues to play on.
#pragma once

#include "board.h"
#include "catalogue.h"
#include "dice.h"
#include "game.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dorvane::testing {

// Records every call as one line ("ShowAll", "log 4: +$1", "dice 3 5", ...).
class RecordingBoard : public Board {
public:
    void ShowAll(const GameState&) override { events.push_back("ShowAll"); }
    void DebugTXT(const std::string& mess) override { events.push_back("log " + mess); }
    void replaceLog(const std::string& text) override { events.push_back("header " + text); }
    void showDice(int first, std::optional<int> second) override
    {
        events.push_back("dice " + std::to_string(first)
                         + (second ? " " + std::to_string(*second) : std::string()));
    }
    void ChangeCursorCard(bool) override { events.push_back("cursor"); }
    void waitForPick() override
    {
        events.push_back("pick");
        if (onPick)
            onPick();
    }
    void announceWin(const std::string& message) override { events.push_back("win " + message); }
    void endProgram() override { events.push_back("end"); }

    // Only the game-log lines, without the "log " mark.
    std::vector<std::string> logLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& event : events) {
            if (event.rfind("log ", 0) == 0)
                lines.push_back(event.substr(4));
        }
        return lines;
    }
    int count(const std::string& event) const
    {
        int n = 0;
        for (const std::string& e : events)
            n += e == event;
        return n;
    }

    std::vector<std::string> events;
    std::function<void()> onPick;  // the clicks during the wait; none that answers means the window closed
};

// Hands out the values it was given, in order; running dry is a fault of the test.
class ScriptedSource : public UniformSource {
public:
    void seed(std::uint32_t) override {}
    float next() override
    {
        if (values.empty())
            throw std::logic_error("the scripted source ran out of values");
        const float u = values.front();
        values.pop_front();
        return u;
    }
    // The value that makes Roll1 give `face`, or Rndx(bound) give `result`.
    static float forDie(int face) { return forDraw(face, 6); }
    static float forDraw(int result, int bound) { return (static_cast<float>(result) - 0.5f) / static_cast<float>(bound); }

    ScriptedSource& die(int face) { values.push_back(forDie(face)); return *this; }
    ScriptedSource& draw(int result, int bound) { values.push_back(forDraw(result, bound)); return *this; }

    std::deque<float> values;
};

// The first draws of a generator, wide enough that two different generators differ here.
inline std::vector<int> firstDraws(Dice& dice)
{
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(dice.Rndx(10000));
    return draws;
}

// A catalogue written in code: kinds as the card numbers need them, every income 1 and
// every price 1 unless a test says otherwise.
inline Catalogue rulesCatalogue()
{
    static const char* const kinds[CardCount] = {"9", "9", "1", "2", "1", "9", "3", "3", "3", "1",
                                                 "1", "9", "2", "9", "1", "4", "4", "4", "4"};
    Catalogue cards;
    for (int c = 1; c <= CardCount; ++c) {
        CardInfo& card = cards.at(c);
        card.Name = "Card" + std::to_string(c);
        card.Kind = kinds[c - 1];
        card.Income = "1";
        card.Price = 1;
    }
    return cards;
}

// The shipped cards.csv, read once.
inline const Catalogue& shippedCards()
{
    static const Catalogue cards = loadCatalogue(DORVANE_RESOURCES);
    return cards;
}

// Sets up and reads a position: catalogue entries, copies owned, cash.
class Position {
public:
    explicit Position(GameState& state) : state_(state) {}
    GameState& state() { return state_; }
    CardInfo& card(int c) { return state_.Cards.at(c); }
    void own(int player, int c, int copies) { state_.Owned.set(player, c, copies); }
    void cash(std::array<int, 4> values)
    {
        for (int p = 1; p <= PlayerCount; ++p)
            state_.Cash.set(p, values[static_cast<std::size_t>(p - 1)]);
    }
    std::array<int, 4> cash() const
    {
        std::array<int, 4> values{};
        for (int p = 1; p <= PlayerCount; ++p)
            values[static_cast<std::size_t>(p - 1)] = state_.Cash[p];
        return values;
    }

private:
    GameState& state_;
};

// Income resolution alone, from the new-game position on rulesCatalogue().
struct IncomeParts {
    IncomeParts() { setUpNewGame(gameState, rulesCatalogue()); }
    GameState gameState;
    RecordingBoard board;
    Income income{gameState, board};
};
struct IncomeFixture : IncomeParts, Position {
    IncomeFixture() : Position(gameState) {}
};

// A whole game with scripted draws, from the new-game position on rulesCatalogue().
struct GameParts {
    GameParts() { game.setUpNewGame(rulesCatalogue()); }
    RecordingBoard board;
    ScriptedSource source;
    Game game{board, source};
};
struct RulesFixture : GameParts, Position {
    RulesFixture() : Position(game.position()) {}
};

}  // namespace dorvane::testing
