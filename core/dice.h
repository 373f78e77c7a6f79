// The game's one source of chance: uniform values in [0, 1) and the draws made from them.
#pragma once

#include <cstdint>
#include <functional>

namespace dorvane {

// Gives single-precision values u with 0 <= u < 1. Tests script exact values; the game
// uses SeededSource.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    // Starts the values afresh from `seed`; a scripted source keeps its script.
    virtual void seed(std::uint32_t seed) = 0;
    virtual float next() = 0;
};

// A small deterministic generator (xorshift32): the same seed replays the same game.
class SeededSource : public UniformSource {
public:
    explicit SeededSource(std::uint32_t seed = 1) { SeededSource::seed(seed); }
    void seed(std::uint32_t seed) override;
    float next() override;

private:
    std::uint32_t state_ = 1;
};

// The seed of a new game: the time of day in seconds since midnight, with its fraction,
// as a single-precision number (its bits become the generator's seed).
float secondsSinceMidnight();
std::uint32_t seedFromTimeOfDay(float seconds);

class Dice {
public:
    explicit Dice(UniformSource& source) : source_(source) {}

    void seed(std::uint32_t seed) { source_.seed(seed); }
    int Roll1();           // one die, 1 to 6
    int Rndx(int bound);   // a whole number from 1 to `bound`

    // Told of every draw: the bound (6 for a die) and the result.
    using DrawObserver = std::function<void(int bound, int value)>;
    void setObserver(DrawObserver observer) { observer_ = std::move(observer); }

private:
    int report(int bound, int value);
    UniformSource& source_;
    DrawObserver observer_;
};

}  // namespace dorvane
