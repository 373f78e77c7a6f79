// The rule operations that several parts of the game share: Test6, TakeMoney and addCash.
#pragma once

#include "errors.h"
#include "game_state.h"

#include <cstdint>

namespace dorvane {

// True when player `p` owns no copy of cards 7, 8 and 9: only then may the player buy
// a card of kind 3.
bool Test6(const GameState& state, int p);

// A payment whose amount does not fit a 16-bit cash entry: only an absurd income in the
// catalogue makes one.
class PaymentOverflow : public FatalError {
public:
    using FatalError::FatalError;
};

// The part of `sum` that player `p` can pay: `sum` itself when the player has that
// much, otherwise all the player's cash; rounded halves to even. Changes nothing.
// Throws PaymentOverflow when the result does not fit 16 bits (an absurd negative income).
std::int16_t TakeMoney(const GameState& state, int p, double sum);

// Cash(p) plus a payment `amount`, rounded halves to even; a balance beyond 32767 stays
// at 32767. Gives the payment as the log shows it: `amount` itself, or the whole sum
// actually added when the top of the range cut it short (0 when nothing was).
// Throws PaymentOverflow when the payment alone does not fit 16 bits.
double addCash(GameState& state, int p, double amount);

}  // namespace dorvane
