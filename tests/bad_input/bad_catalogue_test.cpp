// The real game on crafted catalogues: a broken one stops it before the window with a message
// naming the file and line; an odd but valid one starts it, and nothing hostile crashes it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A valid catalogue's game is still running after this long; a broken one has ended by then.
constexpr auto StartUpAllowance = std::chrono::seconds(3);

struct Outcome {
    bool stillRunning = false;  // at the end of the allowance; then it was killed
    bool exited = false;        // ended by itself through exit(), not by a signal
    int exitStatus = 0;
    int signal = 0;
    std::string errors;  // standard error
    fs::path catalogue;  // where its cards.csv was
};

void PrintTo(const Outcome& o, std::ostream* out)
{
    *out << (o.stillRunning ? "still running" : o.exited ? "exited with " + std::to_string(o.exitStatus)
                                                         : "killed by signal " + std::to_string(o.signal))
         << ", standard error: \"" << o.errors << "\"";
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A folder of its own per run, removed afterwards.
struct ScratchFolder {
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "dorvane-bad-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a scratch folder");
        path = fs::canonical(pattern);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// Copies the game beside `catalogue` (no cards.csv at all when there is none), runs it on
// the offscreen platform and kills it once the allowance is over.
Outcome runGame(const std::optional<std::string>& catalogue)
{
    ScratchFolder folder;
    const fs::path game = folder.path / "dorvane";
    fs::copy_file(DORVANE_EXECUTABLE, game);
    fs::permissions(game, fs::perms::owner_all);
    Outcome outcome;
    outcome.catalogue = folder.path / "cards.csv";
    if (catalogue)
        std::ofstream(outcome.catalogue, std::ios::binary) << *catalogue;
    const fs::path errors = folder.path / "stderr.txt";

    const pid_t pid = fork();
    if (pid == 0) {
        const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        dup2(errorFile, STDERR_FILENO);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const rlimit noCore{0, 0};  // a crash is reported by its signal; no core file needed
        setrlimit(RLIMIT_CORE, &noCore);
        execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        throw std::runtime_error("cannot start the game");

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + StartUpAllowance;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            outcome.stillRunning = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!outcome.stillRunning) {
        outcome.exited = WIFEXITED(status);
        outcome.exitStatus = outcome.exited ? WEXITSTATUS(status) : 0;
        outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    outcome.errors = readFile(errors);
    return outcome;
}

const std::string& shippedCatalogue()
{
    static const std::string text = readFile(DORVANE_RESOURCES "/cards.csv");
    return text;
}

std::string header() { return "Name;Text;Dice;Price;Income;Kind\r\n"; }
std::string card(const std::string& name, const std::string& price = "1")
{
    return name + ";text;1;" + price + ";1;9\r\n";
}
std::string cards(int count)
{
    std::string lines;
    for (int c = 1; c <= count; ++c)
        lines += card("card" + std::to_string(c));
    return lines;
}
// The shipped catalogue with every line end replaced.
std::string shippedWithLineEnds(const std::string& end)
{
    std::string text;
    std::istringstream in(shippedCatalogue());
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        text += line + end;
    }
    return text;
}
// The shipped catalogue with its first card's name replaced.
std::string shippedWithFirstName(const std::string& name)
{
    std::string text = shippedCatalogue();
    const std::size_t start = text.find("\r\n") + 2;
    return text.replace(start, text.find(';', start) - start, name);
}

struct CatalogueCase {
    const char* what;
    std::function<std::optional<std::string>()> catalogue;
    int line;  // the line a fatal message names; 0 for none
};

void PrintTo(const CatalogueCase& c, std::ostream* out) { *out << c.what; }

class FatalCatalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(FatalCatalogue, endsTheGameAtOnceWithAMessageNamingTheFileAndNoWindow)
{
    const Outcome outcome = runGame(GetParam().catalogue());
    ASSERT_FALSE(outcome.stillRunning) << "it showed the window instead";
    ASSERT_TRUE(outcome.exited) << ::testing::PrintToString(outcome);
    EXPECT_NE(outcome.exitStatus, 0);
    EXPECT_NE(outcome.errors.find(outcome.catalogue.string()), std::string::npos) << outcome.errors;
    if (GetParam().line != 0) {
        EXPECT_NE(outcome.errors.find("line " + std::to_string(GetParam().line)), std::string::npos)
            << outcome.errors;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FatalCatalogue, ::testing::Values(
    CatalogueCase{"a missing file", [] { return std::nullopt; }, 0},
    CatalogueCase{"an empty file", [] { return std::string(); }, 0},
    CatalogueCase{"a data line of five fields", [] { return header() + cards(2) + "a;b;1;1;1\r\n"; }, 4},
    CatalogueCase{"an empty data line", [] { return header() + cards(1) + "\r\n" + cards(1); }, 3},
    CatalogueCase{"a price of 256", [] { return header() + card("a", "256"); }, 2},
    CatalogueCase{"a price of -1", [] { return header() + cards(5) + card("a", "-1"); }, 7},
    CatalogueCase{"a price of letters", [] { return header() + card("a", "cheap"); }, 2},
    CatalogueCase{"an empty price", [] { return header() + card("a", ""); }, 2},
    CatalogueCase{"21 data lines", [] { return header() + cards(21); }, 22}));

class ValidCatalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(ValidCatalogue, startsTheGameWithoutCrashOrStop)
{
    const Outcome outcome = runGame(GetParam().catalogue());
    EXPECT_TRUE(outcome.stillRunning) << ::testing::PrintToString(outcome);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidCatalogue, ::testing::Values(
    CatalogueCase{"a header only", [] { return header(); }, 0},
    CatalogueCase{"20 data lines", [] { return shippedCatalogue() + card("spare"); }, 0},
    CatalogueCase{"seven fields",
                  [] { return shippedWithLineEnds(";seventh\r\n"); }, 0},
    CatalogueCase{"LF line ends", [] { return shippedWithLineEnds("\n"); }, 0},
    CatalogueCase{"a UTF-8 byte-order mark",
                  [] { return "\xEF\xBB\xBF" + header() + card("\xD0\x9E\xD0\xB3\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4"); }, 0},
    CatalogueCase{"a NUL byte inside a name",
                  [] { return shippedWithFirstName(std::string("Og\0rod", 6)); }, 0},
    CatalogueCase{"a name of 1 MB", [] { return shippedWithFirstName(std::string(1 << 20, 'W')); }, 0},
    CatalogueCase{"bytes that Windows-1251 leaves undefined",
                  [] { return shippedWithFirstName("\x98\x98 \x98"); }, 0}));

}  // namespace
