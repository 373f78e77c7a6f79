// The rules without a window: income resolution, one computer turn, one whole headless game.
#include "catalogue.h"
#include "sim_driver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

using dorvane::Catalogue;
using dorvane::GameState;

const Catalogue& shippedCards()
{
    static const Catalogue cards = dorvane::loadCatalogue(DORVANE_RESOURCES);
    return cards;
}

// Income resolution on its own draws nothing.
class QuietBoard : public dorvane::Board {
    void ShowAll(const GameState&) override {}
    void DebugTXT(const std::string&) override {}
    void replaceLog(const std::string&) override {}
    void showDice(int, std::optional<int>) override {}
    void ChangeCursorCard(bool) override {}
    void waitForPick() override {}
    void announceWin(const std::string&) override {}
    void endProgram() override {}
};

// Everything a turn can change; the catalogue stays as it is, so that putting a position
// back costs next to nothing beside what is measured.
void restorePosition(GameState& to, const GameState& from)
{
    to.BankLeft = from.BankLeft;
    to.Owned = from.Owned;
    to.Cash = from.Cash;
    to.CurPlayer = from.CurPlayer;
    to.BuyDone = from.BuyDone;
    to.PickedPlayer = from.PickedPlayer;
    to.TurnNo = from.TurnNo;
}

// The game of seed 1 at the start of its round 8: the players own a spread of cards and cash.
struct MidGame {
    MidGame()
    {
        const GameState& state = driver.game().state();
        while (!(state.CurPlayer == 1 && state.TurnNo == 8)) {
            if (!driver.step())
                std::abort();  // the game ended before; pick another round
        }
        position = state;
    }
    dorvane::SeededSource source{1};
    dorvane::sim::Driver driver{shippedCards(), source};
    GameState position;
};

void BM_CalcBonus(benchmark::State& bench)
{
    GameState state = MidGame().position;
    QuietBoard board;
    dorvane::Income income(state, board);
    const GameState start = state;
    const int total = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        state.Cash = start.Cash;  // income resolution writes nothing else
        income.CalcBonus(total, state.CurPlayer);
    }
}
BENCHMARK(BM_CalcBonus)->DenseRange(1, 12);

void BM_ComputerTurn(benchmark::State& bench)
{
    MidGame mid;
    GameState& state = mid.driver.game().position();
    for (auto _ : bench) {
        restorePosition(state, mid.position);
        mid.driver.game().CMDAIClick();
    }
}
BENCHMARK(BM_ComputerTurn);

// Whole games from the new-game position, seeds 1, 2, ...; the median is over games.
void BM_WholeGame(benchmark::State& bench)
{
    std::vector<double> micros;
    std::uint32_t seed = 1;
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(dorvane::sim::playSeededGame(shippedCards(), seed++, dorvane::sim::RoundLimit));
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    bench.counters["median_us"] = micros[micros.size() / 2];
    bench.counters["p90_us"] = micros[micros.size() * 9 / 10];
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
