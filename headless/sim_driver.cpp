// The headless game driver shared by dorvane-sim and the benchmarks.
#include "sim_driver.h"

namespace dorvane::sim {

// Three independent checks over the whole position, which act() makes after every action: each
// card's copies in the stock and with the players add up to copiesInGame(c), no player's cash is
// negative, and no player holds a goal card twice.
std::vector<std::string> invariantBreaks(const GameState& state)
{
    std::vector<std::string> breaks;
    for (int c = 1; c <= CardCount; ++c) {
        const int stock = state.BankLeft[c];
        int owned = 0;
        for (int p = 1; p <= PlayerCount; ++p)
            owned += state.Owned(p, c);
        if (stock + owned != copiesInGame(c)) {
            breaks.push_back("card " + std::to_string(c) + ": stock " + std::to_string(stock)
                             + " plus " + std::to_string(owned) + " owned is not "
                             + std::to_string(copiesInGame(c)));
        }
        // The stock only ever falls from 5, so anything above it wrapped below 0.
        if (stock > StartingStock)
            breaks.push_back("BankLeft(" + std::to_string(c) + ") fell below 0");
    }
    for (int p = 1; p <= PlayerCount; ++p) {
        if (state.Cash[p] < 0)
            breaks.push_back("Cash(" + std::to_string(p) + ") = " + std::to_string(state.Cash[p]));
        for (int c = FirstGoalCard; c <= LastGoalCard; ++c) {
            // The sum above cannot catch this: a second goal card taken from the stock leaves the
            // total unchanged.
            if (state.Owned(p, c) > 1) {
                breaks.push_back("player " + std::to_string(p) + " owns "
                                 + std::to_string(state.Owned(p, c)) + " copies of goal card "
                                 + std::to_string(c));
            }
        }
    }
    return breaks;
}

Driver::Driver(const Catalogue& cards, UniformSource& source, std::ostream* trace)
    : game_(*this, source), trace_(trace)
{
    // The observer is set before setUpNewGame, so draws made during the set-up are traced too. It
    // captures `this`, so the driver must stay at its address while game_ can call it.
    if (trace_) {
        game_.setDrawObserver([this](int bound, int value) {
            *trace_ << "draw " << bound << ' ' << value << '\n';
        });
    }
    // The start-up without reading the file again: the catalogue is the same for every game.
    game_.setUpNewGame(cards);
}

GameResult Driver::play(int roundLimit)
{
    try {
        // The limit is tested only when player 1 is to move, so a round once begun is finished by
        // the others. With roundLimit 3 play stops at TurnNo 4, giving rounds = 3.
        while (!(game_.state().CurPlayer == 1 && game_.state().TurnNo > roundLimit) && step()) {
        }
    } catch (const FatalError& error) {
        result_.stop = "the rules stopped in round " + std::to_string(game_.state().TurnNo - 1) + ": "
            + error.what();
    }
    // Reached after a FatalError as well, so a stopped game still reports its rounds and the
    // breaks found so far.
    result_.rounds = game_.state().TurnNo - 1;
    return result_;
}

bool Driver::step()
{
    if (over_ || !result_.breaks.empty())
        return false;
    // The clicking loop below relies on this reference showing BuyDone as each click changes it.
    const GameState& state = game_.state();
    const int player = state.CurPlayer;
    if (player != HumanPlayer) {
        act({"ai", player, player}, [&] { game_.CMDAIClick(); });
        return true;
    }
    if (state.Owned(HumanPlayer, TwoDiceCard) > 0)
        act({"roll2", 0, HumanPlayer}, [&] { game_.CMDRoll2Click(); });
    else
        act({"roll1", 0, HumanPlayer}, [&] { game_.CMDRoll1Click(); });
    // The roll opened the market; a successful click closes it again.
    for (int c = CardCount; c >= 1 && !state.BuyDone && !over_ && result_.breaks.empty(); --c)
        act({"click", c, HumanPlayer}, [&] { game_.LBCartBankClick(c); });
    // True even if this move ended the game or broke an invariant; the next call sees that and
    // returns false.
    return true;
}

template <typename Click>
void Driver::act(Action action, Click&& click)
{
    if (trace_) {
        *trace_ << action.name;
        if (action.number != 0)
            *trace_ << ' ' << action.number;
        *trace_ << '\n';
    }
    // Set before the click, because announceWin is called from inside it and takes the winner from
    // actor_.
    actor_ = action.actor;
    click();
    if (trace_)
        traceState();
    // A click that throws skips this, so such an action leaves neither a state line nor breaks.
    for (const std::string& broken : invariantBreaks(game_.state())) {
        result_.breaks.push_back("after " + std::string(action.name)
                                 + (action.number != 0 ? " " + std::to_string(action.number) : "")
                                 + " in round " + std::to_string(game_.state().TurnNo - 1) + ": " + broken);
    }
    if (trace_ && result_.winner != 0)
        *trace_ << "win " << result_.winner << '\n';
}

void Driver::traceState()
{
    const GameState& state = game_.state();
    std::ostream& out = *trace_;
    // The unary plus makes a narrow integer print as a number, not as a character.
    out << "state " << state.TurnNo << ' ' << +state.CurPlayer << ' ' << (state.BuyDone ? 1 : 0)
        << " cash";
    for (int p = 1; p <= PlayerCount; ++p)
        out << ' ' << state.Cash[p];
    out << " bank";
    for (int c = 1; c <= CardCount; ++c)
        out << ' ' << +state.BankLeft[c];
    for (int p = 1; p <= PlayerCount; ++p) {
        out << " own" << p;
        for (int c = 1; c <= CardCount; ++c)
            out << ' ' << +state.Owned(p, c);
    }
    out << '\n';
}

void Driver::DebugTXT(const std::string& mess)
{
    if (trace_)
        *trace_ << "log " << mess << '\n';
}

void Driver::replaceLog(const std::string&)
{
    // The header shows TurnNo, which the turn raises only after writing it.
    if (trace_)
        *trace_ << "header " << game_.state().TurnNo << '\n';
}

// Called back in the middle of a click, and answers at once with a nested LBCashClick, so the pick
// belongs to the action under way.
void Driver::waitForPick()
{
    int richest = 1;
    for (int p = 2; p < HumanPlayer; ++p) {
        // The strict comparison gives a tie to the lower number: cash of 5, 9 and 9 picks player
        // 2.
        if (game_.state().Cash[p] > game_.state().Cash[richest])
            richest = p;
    }
    if (trace_)
        *trace_ << "pick " << richest << '\n';
    game_.LBCashClick(richest);
}

void Driver::announceWin(const std::string&)
{
    result_.winner = actor_;
}

GameResult playSeededGame(const Catalogue& cards, std::uint32_t seed, int roundLimit, std::ostream* trace)
{
    // A named local, so that it outlives the temporary driver whose game draws from it.
    SeededSource source(seed);
    return Driver(cards, source, trace).play(roundLimit);
}

}  // namespace dorvane::sim
