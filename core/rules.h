// Two small rule operations that several parts of the game share.
#pragma once

#include "game_state.h"

#include <cstdint>

namespace dorvane {

// True when player `p` owns no copy of cards 7, 8 and 9: only then may the player buy
// a card of kind 3.
bool Test6(const GameState& state, int p);

// The part of `sum` that player `p` can pay: `sum` itself when the player has that
// much, otherwise all the player's cash; rounded halves to even. Changes nothing.
// A result that does not fit 16 bits (an absurd negative income) is an overflow.
std::int16_t TakeMoney(const GameState& state, int p, double sum);

// Cash(p) plus a payment `amount`, rounded halves to even. A payment that does not fit
// 16 bits on its own is an overflow; a balance beyond 32767 stays at 32767.
void AddCash(GameState& state, int p, double amount);

}  // namespace dorvane
