// first-pixel: starts each program in turn on this X display, RUNS times, and measures the
// time from its start to the first pixel it paints; prints each program's median in ms.
// On a screen of the window's size each window fills it, and a pixel at (1200, 700), right
// of the board's picture, turns to the form's background colour once painted.
#include "layout.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSize>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace layout = dorvane::layout;

constexpr int ProbeX = 1200;
constexpr int ProbeY = 700;
constexpr auto PollEvery = std::chrono::microseconds(500);
constexpr auto GiveUpAfter = std::chrono::seconds(20);

bool probeIsPainted(QScreen& screen)
{
    const QColor probe = screen.grabWindow(0, ProbeX, ProbeY, 1, 1).toImage().pixelColor(0, 0);
    const layout::Rgb back = layout::FormBackColor;
    return probe == QColor(back.red, back.green, back.blue);
}

// Milliseconds from the start of `program` to its first painted probe, or a negative number.
double timeToFirstPixel(QScreen& screen, const char* program)
{
    while (probeIsPainted(screen))  // the last program's window is still going
        std::this_thread::sleep_for(PollEvery);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    char* const arguments[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    const auto start = Clock::now();
    const bool started = posix_spawn(&child, program, &quiet, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    if (!started)
        return -1;
    double elapsed = -1;
    while (Clock::now() - start < GiveUpAfter) {
        if (probeIsPainted(screen)) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(PollEvery);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return elapsed;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fprintf(stderr, "usage: first-pixel RUNS PROGRAM...\n");
        return 2;
    }
    QScreen& screen = *QGuiApplication::primaryScreen();
    if (screen.size() != QSize(layout::ClientWidth, layout::ClientHeight)) {
        std::fprintf(stderr, "first-pixel: the screen must be %d x %d, the window's size\n",
                     layout::ClientWidth, layout::ClientHeight);
        return 2;
    }
    std::map<std::string, std::vector<double>> times;
    for (int run = 0; run < runs; ++run) {  // interleaved, so that a slow moment hits all alike
        for (int p = 2; p < argc; ++p) {
            const double ms = timeToFirstPixel(screen, argv[p]);
            if (ms < 0) {
                std::fprintf(stderr, "first-pixel: %s painted nothing at (%d, %d)\n", argv[p], ProbeX, ProbeY);
                return 1;
            }
            times[argv[p]].push_back(ms);
        }
    }
    for (int p = 2; p < argc; ++p) {
        std::vector<double>& each = times[argv[p]];
        std::sort(each.begin(), each.end());
        const std::string name = argv[p];
        std::printf("%s %.1f\n", name.substr(name.find_last_of('/') + 1).c_str(), each[each.size() / 2]);
    }
    return 0;
}
