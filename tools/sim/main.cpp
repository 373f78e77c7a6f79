// dorvane-sim: plays headless games with the real rules, to soak them or to trace one game.
#include "catalogue.h"
#include "sim_driver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using dorvane::sim::GameResult;
using dorvane::sim::RoundLimit;

const char* const Usage =
    "usage: dorvane-sim (--games K | --trace) [--seed N] [--cards FILE]\n"
    "  --games K    play K games with the seeds N, N+1, ... and print a summary\n"
    "  --trace      play the game of seed N and print every action, draw, log line and state\n"
    "  --seed N     the first seed (default 1)\n"
    "  --cards FILE the card catalogue (default: the shipped cards.csv)\n";

// parseOptions relies on games staying 0 until a valid --games is read, since that is how it tells
// whether the option was given.
struct Options {
    long long games = 0;
    bool trace = false;
    std::uint32_t seed = 1;
    std::string cards = DORVANE_CARDS;
};

// Accepts only text that strtoll consumes to the end, so "12x" and an empty string both fail. A
// number too big for long long is clamped to the type's limit and then fails the range check. The
// value is overwritten even when the result is false.
bool parseNumber(const char* text, long long low, long long high, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high;
}

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Each ++i below runs only after the name has matched and hasValue is true, so it cannot
        // step past the last argument. If the number is then rejected, the option still holds the
        // old name, matches no later branch and ends in return false.
        const bool hasValue = i + 1 < argc;
        long long number = 0;
        if (option == "--trace") {
            options.trace = true;
        } else if (option == "--games" && hasValue && parseNumber(argv[++i], 1, 100000000, number)) {
            options.games = number;
        } else if (option == "--seed" && hasValue && parseNumber(argv[++i], 0, UINT32_MAX, number)) {
            options.seed = static_cast<std::uint32_t>(number);
        } else if (option == "--cards" && hasValue) {
            options.cards = argv[++i];
        } else {
            return false;
        }
    }
    // Exactly one mode must be chosen: neither gives false != false, and --trace with --games 5
    // gives true != true, so both are refused.
    return options.trace != (options.games > 0);
}

// What went wrong in one game, on standard error.
void report(std::uint32_t seed, const GameResult& result)
{
    // Breaks and a stop reason can both be printed for one game. The round limit is blamed only
    // when neither explains the missing winner.
    for (const std::string& broken : result.breaks)
        std::cerr << "seed " << seed << ", " << broken << '\n';
    if (!result.stop.empty())
        std::cerr << "seed " << seed << ", " << result.stop << '\n';
    else if (result.winner == 0 && result.breaks.empty())
        std::cerr << "seed " << seed << ": no winner within " << RoundLimit << " rounds\n";
}

int runTrace(const dorvane::Catalogue& cards, const Options& options)
{
    const GameResult result = dorvane::sim::playSeededGame(cards, options.seed, RoundLimit, &std::cout);
    report(options.seed, result);
    return result.winner != 0 && result.breaks.empty() ? 0 : 1;
}

// Nearest-rank percentile, rounded up: for 10 values and 90 percent, (900 + 99) / 100 is rank 9,
// so index 8. The list must not be empty. It is taken by value because nth_element reorders it.
int percentile(std::vector<int> values, int percent)
{
    const std::size_t rank = (values.size() * static_cast<std::size_t>(percent) + 99) / 100;
    const std::size_t index = rank == 0 ? 0 : rank - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(index), values.end());
    return values[index];
}

int runGames(const dorvane::Catalogue& cards, const Options& options)
{
    // Slot 0 collects games without a winner, so player numbers index the array directly.
    std::array<long long, dorvane::PlayerCount + 1> wins{};
    std::vector<int> rounds;
    rounds.reserve(static_cast<std::size_t>(options.games));
    long long breaks = 0;
    long long unfinished = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long long g = 0; g < options.games; ++g) {
        // Unsigned addition wraps, so after seed 4294967295 comes seed 0. The last seed in the
        // summary is computed the same way.
        const std::uint32_t seed = options.seed + static_cast<std::uint32_t>(g);
        const GameResult result = dorvane::sim::playSeededGame(cards, seed, RoundLimit);
        ++wins[static_cast<std::size_t>(result.winner)];
        rounds.push_back(result.rounds);
        breaks += static_cast<long long>(result.breaks.size());
        unfinished += result.winner == 0;
        report(seed, result);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // parseOptions guarantees at least one game here, which the minus 1, percentile and the
    // dereferenced max_element all need.
    std::cout << "games played: " << options.games << " (seeds " << options.seed << " to "
              << options.seed + static_cast<std::uint32_t>(options.games - 1) << ")\n"
              << "wins:";
    for (int p = 1; p <= dorvane::PlayerCount; ++p)
        std::cout << (p > 1 ? "," : "") << " player " << p << ' ' << wins[static_cast<std::size_t>(p)];
    std::cout << "\nrounds per game: median " << percentile(rounds, 50) << ", 90th percentile "
              << percentile(rounds, 90) << ", max " << *std::max_element(rounds.begin(), rounds.end())
              << "\ninvariant breaks: " << breaks << "\nunfinished games: " << unfinished
              << "\ngames per second: " << static_cast<long long>(static_cast<double>(options.games) / seconds)
              << '\n';
    // One broken invariant or unfinished game fails the whole run, so a calling script can rely on
    // the exit status.
    return breaks == 0 && unfinished == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << Usage;
        // Status 2 marks a bad command line, while 1 means a failed load or game.
        return 2;
    }
    try {
        // The loader takes directory and file name separately. A bare "my.csv" has no parent path,
        // so "." is passed.
        const std::filesystem::path file(options.cards);
        const dorvane::Catalogue cards = dorvane::loadCatalogue(
            file.has_parent_path() ? file.parent_path().string() : ".", file.filename().string());
        return options.trace ? runTrace(cards, options) : runGames(cards, options);
    } catch (const dorvane::FatalError& error) {
        std::cerr << "dorvane-sim: " << error.what() << '\n';
        return 1;
    }
}
