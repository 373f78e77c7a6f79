// The board redraw in the real window: unchanged on the start-up and on a late-game board,
// and late-game redraws that move the rows, by a change of the game or by scrolling.
#include "form1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using dorvane::CardCount;
using dorvane::Form1;
using dorvane::GameState;
using dorvane::PlayerCount;

std::unique_ptr<Form1> shownStartUpBoard()
{
    static dorvane::SeededSource draws;
    auto form = std::make_unique<Form1>(draws);
    form->Load(QStringLiteral(DORVANE_RESOURCES));
    form->show();
    QApplication::processEvents();
    return form;
}

// Every player owns 14 or 15 card types, most of them stacked; `shift` changes which, so
// that two shifts give two boards on which every row moves.
void setLateGame(GameState& state, int shift)
{
    for (int c = 1; c <= CardCount; ++c) {
        state.BankLeft.set(c, (c + shift) % 5);
        for (int p = 1; p <= PlayerCount; ++p)
            state.Owned.set(p, c, (c + p + shift) % 4 == 0 ? 0 : 1 + (c + p) % 5);
    }
    state.Cash.set(1, 17 + shift);
    state.CurPlayer = static_cast<std::uint8_t>(1 + shift % PlayerCount);
}

void BM_ShowAllStartUpUnchanged(benchmark::State& bench)
{
    const auto form = shownStartUpBoard();
    for (auto _ : bench)
        form->ShowAll(form->game().state());
}
BENCHMARK(BM_ShowAllStartUpUnchanged);

void BM_ShowAllLateGameUnchanged(benchmark::State& bench)
{
    const auto form = shownStartUpBoard();
    GameState board = form->game().state();
    setLateGame(board, 0);
    form->ShowAll(board);
    for (auto _ : bench)
        form->ShowAll(board);
}
BENCHMARK(BM_ShowAllLateGameUnchanged);

void BM_ShowAllLateGameChanging(benchmark::State& bench)
{
    const auto form = shownStartUpBoard();
    GameState boards[2] = {form->game().state(), form->game().state()};
    for (int i = 0; i < 2; ++i)
        setLateGame(boards[i], i);
    int next = 0;
    for (auto _ : bench) {
        form->ShowAll(boards[next]);
        next = 1 - next;
    }
}
BENCHMARK(BM_ShowAllLateGameChanging);

// A click on a scroll bar: its Change redraws the board with the row one place on.
void BM_ScrollLateGameRow(benchmark::State& bench)
{
    const auto form = shownStartUpBoard();
    setLateGame(form->game().position(), 0);
    form->ShowAll(form->game().state());
    int player = 1;
    for (auto _ : bench) {
        auto& bar = form->HSc[player];
        bar.setValue(bar.value() == 0 ? 1 : 0);
        player = player % PlayerCount + 1;
    }
}
BENCHMARK(BM_ScrollLateGameRow);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
