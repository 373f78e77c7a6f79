// Test6, TakeMoney and addCash, through which new money (kinds "1" and "9") reaches cash.
#include "rules.h"

#include "numbers.h"

namespace dorvane {

namespace {

// Turns computed sums into 16-bit cash amounts. TakeMoney and addCash both go through
// paymentAmount, which rounds before the range check, so 32767.4 fits and 32767.5 throws.
std::int16_t paymentAmount(double value)
{
    const double rounded = roundHalfEven(value);
    if (!fitsInt16(rounded)) {
        throw PaymentOverflow("выплата " + plainNumber(value) + " не помещается в пределы от "
                              + std::to_string(Int16Low) + " до " + std::to_string(Int16High));
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace

bool Test6(const GameState& state, int p)
{
    int copies = 0;
    for (int c = FirstTest6Card; c <= LastTest6Card; ++c)
        copies += state.Owned(p, c);
    return copies == 0;
}

std::int16_t TakeMoney(const GameState& state, int p, double sum)
{
    if (sum == 0)
        return 0;
    const double cash = state.Cash[p];
    // With cash 3, a sum of 5 gives 3 and a sum of 2 gives 2.
    return paymentAmount(cash - sum >= 0 ? sum : cash);
}

double addCash(GameState& state, int p, double amount)
{
    paymentAmount(amount);  // the payment alone must be a 16-bit amount
    const double before = state.Cash[p];
    // The balance is rounded, not the payment: 0.5 added to 3 makes 4, but added to 2 leaves 2.
    const double total = roundHalfEven(before + amount);
    state.Cash.set(p, saturated(static_cast<long long>(total)));
    // At 32766, a payment of 3 returns 1.
    return fitsInt16(total) ? amount : state.Cash[p] - before;
}

}  // namespace dorvane
