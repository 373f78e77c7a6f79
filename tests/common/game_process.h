// Runs the real game (or another of the project's programs) as a process of its own, the way
// a user starts it, and tells how it ended.
#pragma once

#include "crafted_catalogues.h"
#include "scratch_folder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dorvane::testing {

// A broken catalogue's game has ended by then; one that runs on has shown the window or hung.
constexpr auto StartUpAllowance = std::chrono::seconds(3);

struct Outcome {
    bool stillRunning = false;  // at the end of the allowance; then it was killed
    bool exited = false;        // ended by itself through exit(), not by a signal
    int exitStatus = 0;
    int signal = 0;
    std::string errors;                  // standard error
    std::filesystem::path catalogue;     // where its cards.csv was
};

inline void PrintTo(const Outcome& o, std::ostream* out)
{
    *out << (o.stillRunning ? "still running" : o.exited ? "exited with " + std::to_string(o.exitStatus)
                                                         : "killed by signal " + std::to_string(o.signal))
         << ", standard error: \"" << o.errors << "\"";
}

// Variables set for the process, besides the offscreen platform.
using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs `command` in `folder` on the offscreen platform, its standard error into a file there,
// and kills it once the allowance is over.
inline Outcome runProcess(const std::vector<std::string>& command, const std::filesystem::path& folder,
                          const Environment& environment = {})
{
    Outcome outcome;
    const std::filesystem::path errors = folder / "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        dup2(errorFile, STDERR_FILENO);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Qt warns on standard error without one; the message must be all that is there.
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        const rlimit noCore{0, 0};  // a crash is reported by its signal; no core file needed
        setrlimit(RLIMIT_CORE, &noCore);
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        std::vector<char*> arguments;
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    if (pid < 0)
        throw std::runtime_error("cannot start " + command.front());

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

// Makes the catalogue at the path it is given.
using Maker = std::function<void(const std::filesystem::path&)>;

// Copies the game beside the catalogue that `make` makes (no cards.csv at all without it)
// and runs it there.
inline Outcome runGame(const Maker& make, const Environment& environment = {})
{
    ScratchFolder folder;
    const std::filesystem::path game = folder.path / "dorvane";
    std::filesystem::copy_file(DORVANE_EXECUTABLE, game);
    std::filesystem::permissions(game, std::filesystem::perms::owner_all);
    const std::filesystem::path catalogue = folder.path / "cards.csv";
    if (make)
        make(catalogue);
    Outcome outcome = runProcess({game.string()}, folder.path, environment);
    outcome.catalogue = catalogue;
    return outcome;
}

}  // namespace dorvane::testing
