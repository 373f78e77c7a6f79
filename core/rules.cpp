// Test6, TakeMoney and the cash arithmetic every payment goes through.
#include "rules.h"

#include "numbers.h"

#include <limits>

namespace dorvane {

namespace {

constexpr double Int16Low = std::numeric_limits<std::int16_t>::min();
constexpr double Int16High = std::numeric_limits<std::int16_t>::max();

std::int16_t paymentAmount(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= Int16Low && rounded <= Int16High))
        throw PaymentOverflow("выплата " + plainNumber(value) + " не помещается в пределы от -32768 до 32767");
    return static_cast<std::int16_t>(rounded);
}

}  // namespace

bool Test6(const GameState& state, int p)
{
    return state.Owned(p, 9) + state.Owned(p, 8) + state.Owned(p, 7) == 0;
}

std::int16_t TakeMoney(const GameState& state, int p, double sum)
{
    if (sum == 0)
        return 0;
    const double cash = state.Cash[p];
    return paymentAmount(cash - sum >= 0 ? sum : cash);
}

double addCash(GameState& state, int p, double amount)
{
    paymentAmount(amount);  // the payment alone must be a 16-bit amount
    const double before = state.Cash[p];
    const double total = roundHalfEven(before + amount);
    if (total <= Int16High) {
        state.Cash.set(p, static_cast<long long>(total));
        return amount;
    }
    state.Cash.set(p, static_cast<long long>(Int16High));
    return Int16High - before;
}

}  // namespace dorvane
