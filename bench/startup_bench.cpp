// Start-up of the window: Form1 through Load and its first frame, against the toolkit's floor,
// a plain widget of the same size with a button and a label; with the resident memory each adds.
#include "floor.h"
#include "form1.h"

#include <QApplication>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

using dorvane::bench::Floor;

// The resident size of this process, from /proc/self/statm.
double residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// Every start-up reads its pictures afresh, as the program's own start does. The memory
// is what one window holds once painted; the allocator first hands back the free pages it
// kept, so that reusing them counts as well.
template <typename StartUp>
void measureStartUp(benchmark::State& bench, StartUp&& startUp)
{
    static const double added = [&] {
        QPixmapCache::clear();
        malloc_trim(0);
        const double before = residentKiB();
        auto first = startUp();
        benchmark::DoNotOptimize(first->grab());
        return residentKiB() - before;
    }();
    bench.counters["rss_added_KiB"] = added;
    for (auto _ : bench) {
        QPixmapCache::clear();
        auto widget = startUp();
        benchmark::DoNotOptimize(widget->grab());
    }
}

void BM_StartUpFloor(benchmark::State& bench)
{
    measureStartUp(bench, [] { return std::make_unique<Floor>(); });
}
BENCHMARK(BM_StartUpFloor)->Unit(benchmark::kMillisecond);

void BM_StartUpForm1(benchmark::State& bench)
{
    static dorvane::SeededSource draws;
    measureStartUp(bench, [] {
        auto form = std::make_unique<dorvane::Form1>(draws);
        form->Load(QStringLiteral(DORVANE_RESOURCES));
        return form;
    });
}
BENCHMARK(BM_StartUpForm1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The platform's own first-use costs (fonts, paint engine) belong to neither side.
    Floor().grab();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
