// The board redraw in the real window: unchanged on the start-up and on a late-game board,
// late-game redraws that move the rows, by a change of the game or by scrolling, and a
// computer turn's click with the longest names the catalogue allows.
#include "catalogue.h"
#include "form1.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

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

// The shipped catalogue with every name made as long as a line allows: one word of "Ж"
// (byte 0xC6 of Windows-1251), words of four "Ж" and a blank, which wrap into many lines,
// or, as UTF-8, one word of a script that needs shaping and a fallback face.
enum class LongName { Word = 1, Words, ArabicWord, HanWord };

std::string longestNamesCatalogue(LongName kind)
{
    const bool utf8 = kind == LongName::ArabicWord || kind == LongName::HanWord;
    const std::string letter = kind == LongName::ArabicWord ? "\xD8\xB3" : kind == LongName::HanWord ? "\xE5\xAD\x97" : "\xC6";
    std::ifstream in(DORVANE_RESOURCES "/cards.csv", std::ios::binary);
    std::istringstream lines(std::string(std::istreambuf_iterator<char>(in), {}));
    std::string text;
    std::string line;
    std::getline(lines, line);
    text += (utf8 ? "\xEF\xBB\xBFheader\r" : line) + "\n";
    while (std::getline(lines, line)) {
        const std::string rest = line.substr(line.find(';'));  // with its "\r"
        const std::size_t room = dorvane::MaxLineBytes - (rest.size() - 1);
        std::string name;
        while (name.size() + letter.size() <= room)
            name += letter;
        for (std::size_t i = 4; kind == LongName::Words && i < name.size(); i += 5)
            name[i] = ' ';
        text += name + (utf8 ? ";;;1;1;9\r" : rest) + "\n";
    }
    return text;
}

// One click of "Ход AI" for player 2 on a log that already holds a round's purchase lines,
// then the whole window painted, as the screen shows it: the log label's layout included.
// Argument 0: the shipped names, otherwise a LongName.
void BM_ComputerTurnClickRepaint(benchmark::State& bench)
{
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "dorvane-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        bench.SkipWithError("no scratch folder");
        return;
    }
    if (bench.range(0) == 0)
        fs::copy_file(DORVANE_RESOURCES "/cards.csv", fs::path(folder) / "cards.csv");
    else
        std::ofstream(fs::path(folder) / "cards.csv", std::ios::binary) << longestNamesCatalogue(static_cast<LongName>(bench.range(0)));
    static dorvane::SeededSource draws;
    Form1 form(draws);
    form.Load(QString::fromStdString(folder));
    fs::remove_all(folder);
    form.show();
    QApplication::processEvents();

    const GameState start = form.game().state();
    for (auto _ : bench) {
        bench.PauseTiming();
        GameState& state = form.game().position();
        state = start;
        state.CurPlayer = 2;
        for (int p = 1; p <= PlayerCount; ++p)
            state.Cash.set(p, 30000);
        for (int c = dorvane::FirstGoalCard; c <= dorvane::LastGoalCard; ++c)
            state.BankLeft.set(c, 0);  // nobody can win, so no message box stops the run
        form.replaceLog("Ход 7\r\n------\r\n");
        for (int c = 1; c <= 12; ++c)
            form.DebugTXT(std::to_string(c % 3 + 1) + ": +" + state.Cards[c].Name);
        form.ShowAll(state);
        benchmark::DoNotOptimize(form.grab());
        bench.ResumeTiming();

        form.CMDAI->click();
        benchmark::DoNotOptimize(form.grab());
    }
    bench.counters["name bytes"] = static_cast<double>(form.game().state().Cards[1].Name.size());
}
BENCHMARK(BM_ComputerTurnClickRepaint)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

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
