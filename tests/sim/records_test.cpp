// Whole games held against their committed records: each tests/records/<catalogue>-<seed>.trace
// is played again and must come out line for line the same.
#include "crafted_catalogues.h"
#include "fake_board.h"
#include "sim_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace dorvane {
namespace {

namespace fs = std::filesystem;

// One parameter of the suite. Catalogue and seed are both read out of the file's name:
// "odd-12.trace" would mean catalogue "odd" and seed 12.
struct Record {
    std::string file;      // the name in tests/records
    std::string catalogue; // "shipped" or "odd"
    std::uint32_t seed;
};

// gtest finds this by argument-dependent lookup, so it has to stay in Record's namespace.
void PrintTo(const Record& record, std::ostream* out) { *out << record.file; }

std::vector<Record> committedRecords()
{
    std::vector<Record> records;
    for (const fs::directory_entry& entry : fs::directory_iterator(DORVANE_RECORDS)) {
        if (entry.path().extension() != ".trace")
            continue;
        const std::string name = entry.path().stem().string();
        // The last dash separates the seed, so a catalogue's name may hold dashes itself. What
        // follows must be a number, as std::stoul throws otherwise.
        const std::size_t dash = name.rfind('-');
        records.push_back({entry.path().filename().string(), name.substr(0, dash),
                           static_cast<std::uint32_t>(std::stoul(name.substr(dash + 1)))});
    }
    // A directory is iterated in no specified order; sorting keeps the order of the tests the same
    // everywhere.
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.file < b.file; });
    return records;
}

// The catalogues as dorvane-sim reads them for the records.
const Catalogue& cataloguePlayed(const std::string& name)
{
    // Loaded once, at the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const Catalogue odd = loadCatalogue(DORVANE_RECORDS, "odd.csv");
    if (name == "odd")
        return odd;
    if (name != "shipped")
        throw std::invalid_argument("no catalogue called " + name);
    return testing::shippedCards();
}

class GameRecord : public ::testing::TestWithParam<Record> {};

TEST_P(GameRecord, isPlayedAgainLineForLine)
{
    const Record& record = GetParam();
    std::ostringstream trace;
    sim::playSeededGame(cataloguePlayed(record.catalogue), record.seed, sim::RoundLimit, &trace);
    const std::vector<std::string> expected
        = testing::linesOf(testing::readFile(std::string(DORVANE_RECORDS "/") + record.file));
    const std::vector<std::string> actual = testing::linesOf(trace.str());
    ASSERT_FALSE(expected.empty()) << record.file << " is missing or empty";

    const auto endOr = [](const std::vector<std::string>& lines, std::size_t i) {
        return i < lines.size() ? "\"" + lines[i] + "\"" : std::string("the end of the trace");
    };
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        if (i >= expected.size() || i >= actual.size() || expected[i] != actual[i]) {
            // FAIL returns from the test, so only the first difference is shown; later ones would
            // mostly follow from it.
            FAIL() << record.file << " differs first at line " << i + 1 << ":\n  expected "
                   << endOr(expected, i) << "\n  actual   " << endOr(actual, i)
                   << "\nIf the rules were meant to change, regenerate the records (see README.md).";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Committed, GameRecord, ::testing::ValuesIn(committedRecords()),
                         [](const ::testing::TestParamInfo<Record>& info) {
                             // gtest accepts only letters, digits and underscores here, so
                             // "shipped-207.trace" becomes "shipped_207".
                             std::string name = info.param.file.substr(0, info.param.file.rfind('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace dorvane
