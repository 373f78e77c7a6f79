// Turn flow. A computer turn: header, close the market, dice, income, one purchase,
// win test, next player. A human roll: dice, income, open the market, next player.
#include "turns.h"

#include "catalogue.h"
#include "errors.h"
#include "numbers.h"
#include "rules.h"

#include <optional>

namespace dorvane {

int TestLevel2(const GameState& state)
{
    int total = 0;
    for (int c = FirstTestLevel2Card; c <= CardCount; ++c)
        total += state.Owned(state.CurPlayer, c);
    return total;
}

void Turns::CMDAIClick()
{
    const int player = state_.CurPlayer;
    if (player == 1) {
        board_.replaceLog("Ход" + blankNumber(state_.TurnNo) + "\r\n-------\r\n");
        state_.TurnNo = saturated(state_.TurnNo + 1);
    }
    state_.BuyDone = true;
    board_.ChangeCursorCard(state_.BuyDone);

    // Every condition is evaluated, so that Rndx(3) draws in every turn.
    const bool ownsTwoDiceCard = state_.Owned(player, TwoDiceCard) > 0;
    const int level = TestLevel2(state_);
    const bool twoDice = level > dice_.Rndx(3) && ownsTwoDiceCard;

    const int first = dice_.Roll1();
    std::optional<int> second;
    if (twoDice)
        second = dice_.Roll1();
    board_.showDice(first, second);
    income_.CalcBonus(first + second.value_or(0), player);
    const int drawLimit = twoDice ? DrawLimitTwoDice : DrawLimitOneDie;

    int chosenCard = NoCard;
    if (state_.Cash[player] > dice_.Rndx(10) + 5)
        chosenCard = chooseGoalCard();
    if (chosenCard == NoCard)
        chosenCard = chooseRandomCard(drawLimit);

    if (chosenCard != NoCard && state_.Cash[player] - state_.Cards.at(chosenCard).Price >= 0
        && state_.BankLeft[chosenCard] > 0) {
        buy(player, chosenCard);
    }
    if (hasWon(player)) {
        declareWinner("Игрок AI" + blankNumber(player) + " победил!");
        return;
    }
    const bool rollsAgain = state_.Owned(player, AnotherTurnCard) > 0 && second == first;
    if (rollsAgain)
        board_.DebugTXT(blankNumber(player) + ": Выпал дубль!");
    state_.CurPlayer = static_cast<std::uint8_t>(rollsAgain ? player : player + 1);
    board_.ShowAll(state_);
}

// The highest goal card the player does not own and can pay for, or NoCard.
int Turns::chooseGoalCard() const
{
    const int player = state_.CurPlayer;
    int chosen = NoCard;
    for (int c = FirstGoalCard; c <= LastGoalCard; ++c) {
        if (state_.Owned(player, c) == 0 && state_.Cash[player] - state_.Cards.at(c).Price >= 0)
            chosen = c;
    }
    return chosen;
}

// A card from 1 to `drawLimit`, drawn again while it is of kind 3 and the player may
// not buy one; NoCard when no drawable card could ever qualify.
int Turns::chooseRandomCard(int drawLimit)
{
    for (;;) {
        const int card = dice_.Rndx(drawLimit);
        if (!(kindCountsAsThree(card) && !Test6(state_, state_.CurPlayer)))
            return card;
        if (everyDrawableCardIsKindThree(drawLimit))
            return NoCard;
    }
}

// The kind read as a number; a kind that is not a number is a catalogue fault.
bool Turns::kindCountsAsThree(int card) const
{
    const CardInfo& info = state_.Cards.at(card);
    const std::optional<double> kind = info.kindNumber();
    if (!kind)
        throw catalogueFault(card, "вид " + quoteField(info.Kind) + " — не число");
    return *kind == 3;
}

bool Turns::everyDrawableCardIsKindThree(int drawLimit) const
{
    for (int c = 1; c <= drawLimit; ++c) {
        if (state_.Cards.at(c).kindNumber() != 3.0)
            return false;
    }
    return true;
}

void Turns::buy(int player, int card)
{
    const CardInfo& info = state_.Cards.at(card);
    state_.Cash.add(player, -info.Price);
    state_.Owned.add(player, card, 1);
    state_.BankLeft.add(card, -1);
    board_.DebugTXT(plainNumber(player) + ": +" + info.Name);
}

// The win test adds up the player's copies of the goal cards. Neither purchase buys a
// second copy of one, so four copies are the four goal cards.
bool Turns::hasWon(int player) const
{
    int copies = 0;
    for (int c = FirstGoalCard; c <= LastGoalCard; ++c)
        copies += state_.Owned(player, c);
    return copies >= LastGoalCard - FirstGoalCard + 1;
}

void Turns::declareWinner(const std::string& message)
{
    board_.ShowAll(state_);
    board_.announceWin(message);
    board_.endProgram();
}

void Turns::CMDRoll1Click()
{
    const int die = dice_.Roll1();
    board_.showDice(die, std::nullopt);
    income_.CalcBonus(die, HumanPlayer);
    finishHumanRoll(false);
}

void Turns::CMDRoll2Click()
{
    const int first = dice_.Roll1();
    const int second = dice_.Roll1();
    board_.showDice(first, second);
    income_.CalcBonus(first + second, HumanPlayer);
    finishHumanRoll(state_.Owned(HumanPlayer, AnotherTurnCard) > 0 && first == second);
}

void Turns::finishHumanRoll(bool rollsAgain)
{
    state_.BuyDone = false;
    board_.ChangeCursorCard(state_.BuyDone);
    if (rollsAgain)
        board_.DebugTXT("Дубль! Развлекайтесь дальше!");
    else
        state_.CurPlayer = 1;
    board_.DebugTXT("Выберите карту");
    board_.ShowAll(state_);
}

void Turns::LBCartBankClick(int index)
{
    const CardInfo& info = state_.Cards.at(index);
    if (state_.Cash[HumanPlayer] - info.Price < 0 || state_.BankLeft[index] == 0)
        return;
    if (state_.BuyDone)
        return;
    const bool mayBuyKindThree = Test6(state_, HumanPlayer);
    if (info.hasKind("3") && !mayBuyKindThree)
        return;
    if (index >= FirstGoalCard && state_.Owned(HumanPlayer, index) > 0)
        return;

    state_.BuyDone = true;
    board_.ChangeCursorCard(state_.BuyDone);
    buy(HumanPlayer, index);
    if (hasWon(HumanPlayer))
        declareWinner("Игрок победил!");
    else
        board_.ShowAll(state_);
}

}  // namespace dorvane
