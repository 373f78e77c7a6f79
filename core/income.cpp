// Income resolution by kind: "1" the roller earns, "9" every owner earns,
// "2" the other owners take from the roller, "3" the roller takes from the others.
#include "income.h"

#include "catalogue.h"
#include "numbers.h"
#include "rules.h"

namespace dorvane {

namespace {

// Resolves a dice total by walking its activation row and choosing, card by card, one of four
// payouts from the exact kind text. New money enters through addCash, while money between players
// is first capped by TakeMoney and then moved by transfer. Both change the shared GameState at
// once, so earlier cards, and earlier players within a loop, affect what later ones can pay. The
// human's pick blocks inside this chain until the board's wait returns.
constexpr const char* PickPrompt = "Выберете игрока с которого можно взять 5$";

std::string takingLine(int payer, int receiver, std::int16_t amount)
{
    return plainNumber(payer) + "->" + blankNumber(receiver) + "= $" + blankNumber(amount);
}

}  // namespace

const ActivationRow& activationRow(int total)
{
    // The check has to precede the subtraction: a total of 0 would wrap to a huge index.
    checkIndex(total, HighestTwoDiceTotal, "ActivationTable", "сумма костей");
    return ActivationTable[static_cast<std::size_t>(total - 1)];
}

void Income::CalcBonus(int r, int p)
{
    for (int card : activationRow(r))
        CalcBonusCard(card, p);
    board_.ShowAll(state_);
}

void Income::CalcBonusCard(int r, int p)
{
    const CardInfo& card = state_.Cards.at(r);
    try {
        if (card.hasKind("1"))
            payRoller(r, p);
        else if (card.hasKind("2"))
            takeForOtherOwners(r, p);
        else if (card.hasKind("3"))
            takeFromOthers(r, p);
        else if (card.hasKind("9"))
            payEveryOwner(r);
    } catch (const PaymentOverflow& overflow) {
        // The overflow thrown by TakeMoney or addCash carries no card number, so it is turned into
        // a catalogue fault here, where `r` is known.
        throw catalogueFault(r, overflow.what() + std::string(": доход карты слишком велик"));
    }
}

void Income::payRoller(int r, int p)
{
    double amount = incomeOf(r) * state_.Owned(p, r) * IncomeFactor(r, p);
    // The bonus replaces the product instead of adding to it, so IncomeFactor drops out: income 1
    // with two copies gives (1 + 1) * 2 = 4.
    if (hasRollerBonus(r) && state_.Owned(p, BonusCard) > 0)
        amount = (incomeOf(r) + 1) * state_.Owned(p, r);
    if (amount <= 0)
        return;
    const double added = addCash(state_, p, amount);
    if (added > 0)
        board_.DebugTXT(plainNumber(state_.CurPlayer) + ": +$" + plainNumber(added));
}

void Income::payEveryOwner(int r)
{
    for (int i = 1; i <= PlayerCount; ++i) {
        const double amount = incomeOf(r) * state_.Owned(i, r);
        if (amount <= 0)
            continue;
        const double added = addCash(state_, i, amount);
        if (added > 0)
            board_.DebugTXT(plainNumber(i) + ": +$" + plainNumber(added));
    }
}

void Income::takeForOtherOwners(int r, int p)
{
    for (int i = 1; i <= PlayerCount; ++i) {
        const bool bonus = hasOwnerBonus(r) && state_.Owned(i, BonusCard) > 0;
        // The roller's cash is read afresh for each owner, so lower-numbered players are served
        // first: with cash 3 and two owners due 2 each, the first gets 2 and the second 1.
        const std::int16_t amount
            = TakeMoney(state_, p, (incomeOf(r) + (bonus ? 1 : 0)) * state_.Owned(i, r));
        if (i != p && state_.Owned(i, r) > 0)
            transfer(p, i, amount, state_.CurPlayer);  // the line names CurPlayer, who is the roller
    }
}

void Income::takeFromOthers(int r, int p)
{
    const double asked = incomeOf(r) * state_.Owned(p, r);
    int richestOpponent = 0;
    int bestCash = 0;
    for (int i = 1; i <= PlayerCount; ++i) {
        if (i == p || state_.Cash[i] <= 0)
            continue;
        const std::int16_t amount = TakeMoney(state_, i, asked);
        if (r == TakesFromAllCard && state_.Owned(p, TakesFromAllCard) > 0)
            transfer(i, p, amount, i);
        // The strict comparison keeps the lowest-numbered player on a tie; richestOpponent stays 0
        // when no opponent has cash.
        if (state_.Cash[i] > bestCash) {
            richestOpponent = i;
            bestCash = state_.Cash[i];
        }
    }
    if (r != PickCard || state_.Owned(p, PickCard) == 0)
        return;  // card 7 and any other card of kind 3 move nothing
    if (p == HumanPlayer) {
        PickPlayer(asked);
    } else if (richestOpponent != 0) {
        transfer(richestOpponent, p, TakeMoney(state_, richestOpponent, asked), richestOpponent);
    }
}

void Income::PickPlayer(double asked)
{
    board_.DebugTXT(PickPrompt);
    state_.PickedPlayer = HumanPlayer;  // the human's own label cannot end the wait
    pickWaiting_ = true;
    board_.waitForPick();
    // isPickAnswered also tests pickWaiting_, so the answer must be read before the flag is
    // cleared.
    const bool answered = isPickAnswered();
    pickWaiting_ = false;
    if (!answered)
        throw ProgramClosing();  // the window was closed, or the program ended otherwise
    const int picked = state_.PickedPlayer;
    transfer(picked, HumanPlayer, TakeMoney(state_, picked, asked), picked);
    state_.PickedPlayer = PickFinished;
}

// Works out what fits before touching either balance: a receiver at 32766 offered 5 gets 1, and
// the payer loses just 1.
void Income::transfer(int payer, int receiver, std::int16_t amount, int shownPayer)
{
    // What would take the receiver past the top of the cash range stays with the payer,
    // so a transfer never makes money vanish.
    const int moved = saturated(state_.Cash[receiver] + amount) - state_.Cash[receiver];
    if (moved <= 0)
        return;  // also every amount of 0 or less: nothing moves, no line
    state_.Cash.add(payer, -moved);
    state_.Cash.add(receiver, moved);
    board_.DebugTXT(takingLine(shownPayer, receiver, static_cast<std::int16_t>(moved)));
}

double Income::incomeOf(int card) const
{
    const std::string& text = state_.Cards.at(card).Income;
    const std::optional<double> value = parseRegionalNumber(text, regionalDecimalSeparator());
    if (!value)
        throw catalogueFault(card, "доход " + quoteField(text) + " — не число");
    return *value;
}

// A card without a table row gets the neutral factor 1. A listed card gets the sum of the player's
// copies of its factor cards, so 2 and 1 copies give 3, and owning none gives 0.
int Income::IncomeFactor(int r, int p) const
{
    for (const IncomeFactorCards& row : IncomeFactorTable) {
        if (row.card != r)
            continue;
        int factor = 0;
        for (int c : row.factors) {
            if (c != NoCard)
                factor += state_.Owned(p, c);
        }
        return factor;
    }
    return 1;
}

}  // namespace dorvane
