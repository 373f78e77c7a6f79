// Draws with the exact single- and double-precision steps the game's dice have always used.
#include "dice.h"

#include "checked_table.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

namespace dorvane {

void SeededSource::seed(std::uint32_t seed)
{
    state_ = seed == 0 ? 0x9E3779B9u : seed;  // xorshift must not start from 0
}

float SeededSource::next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits make every float from 0 to the largest value below 1 reachable.
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

float secondsSinceMidnight()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto fraction = now - std::chrono::system_clock::from_time_t(seconds);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec)
        + std::chrono::duration<float>(fraction).count();
}

std::uint32_t seedFromTimeOfDay(float seconds)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &seconds, sizeof bits);
    return bits;
}

int Dice::Roll1()
{
    const float u = source_.next();
    // The product with 6 is exact in double precision: it is not rounded to a float first.
    return report(6, static_cast<int>(std::floor(static_cast<double>(u) * 6.0)) + 1);
}

int Dice::Rndx(int bound)
{
    const std::int16_t p = checkedNarrow<std::int16_t>(bound, "граница Rndx");
    const float u = source_.next();
    const float product = u * static_cast<float>(p);  // rounded to single precision
    return report(bound, static_cast<int>(std::floor(product)) + 1);
}

int Dice::report(int bound, int value)
{
    if (observer_)
        observer_(bound, value);
    return value;
}

}  // namespace dorvane
