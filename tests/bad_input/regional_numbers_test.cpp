// Prices and incomes under the user's regional settings: the real game and the simulator
// accept and refuse the same catalogues, with a decimal separator of one byte or of several.
#include "crafted_catalogues.h"
#include "game_process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace dorvane::testing;

struct RegionalCase {
    const char* what;
    const char* locale;   // LC_ALL, from the locales the test fixture compiled
    std::string number;   // the price of card 1 and the income of card 1, every owner's on a 1
    bool utf8;            // the file starts with a UTF-8 byte-order mark
    std::string refusal;  // what both say after the file's path; empty when both play
};

void PrintTo(const RegionalCase& c, std::ostream* out) { *out << c.what; }

std::string catalogueWith(const RegionalCase& c)
{
    std::string text = header() + "a;text;1;" + c.number + ";" + c.number + ";9\r\n" + cards(18);
    return c.utf8 ? "\xEF\xBB\xBF" + text : text;
}

class RegionalNumbers : public ::testing::TestWithParam<RegionalCase> {};

TEST_P(RegionalNumbers, areReadAlikeByTheGameAndTheSimulator)
{
    const RegionalCase& c = GetParam();
    const Environment environment = {{"LOCPATH", DORVANE_TEST_LOCALES}, {"LC_ALL", c.locale},
                                     {"LSAN_OPTIONS", "suppressions=" DORVANE_LOCPATH_LEAK}};
    const auto write = [&](const fs::path& path) { std::ofstream(path, std::ios::binary) << catalogueWith(c); };

    const Outcome game = runGame(write, environment);
    ScratchFolder simFolder;
    const fs::path simCatalogue = simFolder.path / "cards.csv";
    write(simCatalogue);
    const Outcome sim = runProcess({DORVANE_SIM, "--games", "3", "--cards", simCatalogue.string()},
                                   simFolder.path, environment);

    if (c.refusal.empty()) {
        EXPECT_TRUE(game.stillRunning) << "the game did not start: " << ::testing::PrintToString(game);
        EXPECT_TRUE(sim.exited && sim.exitStatus == 0) << ::testing::PrintToString(sim);
    } else {
        EXPECT_EQ(game.exitStatus, 1) << ::testing::PrintToString(game);
        EXPECT_THAT(game.errors, ::testing::HasSubstr(game.catalogue.string() + c.refusal));
        EXPECT_EQ(sim.exitStatus, 1) << ::testing::PrintToString(sim);
        EXPECT_THAT(sim.errors, ::testing::HasSubstr(simCatalogue.string() + c.refusal));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionalNumbers, ::testing::Values(
    RegionalCase{"a comma where the region writes one", "ru_RU.UTF-8", "1,5", false, ""},
    RegionalCase{"a point where the region writes a comma", "ru_RU.UTF-8", "1.5", false,
                 ", строка 2: цена \"1.5\" — не число"},
    RegionalCase{"a separator of two bytes, U+066B", "ps_AF.UTF-8", "1\u066B5", true, ""},
    RegionalCase{"the first byte of that separator alone", "ps_AF.UTF-8", "1\xD9" "5", true,
                 ", строка 2: цена \"1\uFFFD5\" — не число"},
    RegionalCase{"a point without regional settings", "C", "1.5", false, ""},
    RegionalCase{"a comma without regional settings", "C", "1,5", false,
                 ", строка 2: цена \"1,5\" — не число"}));

}  // namespace
