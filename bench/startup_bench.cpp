// Start-up of the window: Form1 through Load and its first frame, against a plain widget of
// the same size that shows only the background picture; with the resident memory each adds.
#include "form1.h"
#include "layout.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

// The resident size of this process, from /proc/self/statm.
double residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The yardstick: the cheapest window that shows the same picture.
class BackgroundOnly : public QWidget {
public:
    BackgroundOnly()
    {
        setFixedSize(dorvane::layout::ClientWidth, dorvane::layout::ClientHeight);
        if (picture_.isNull())
            std::abort();  // a yardstick without its picture would measure nothing
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

private:
    QPixmap picture_{QString::fromLatin1(dorvane::layout::BackgroundPicture)};
};

// Every start-up decodes its pictures afresh, as the program's own start does. The memory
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

void BM_StartUpBackgroundOnly(benchmark::State& bench)
{
    measureStartUp(bench, [] { return std::make_unique<BackgroundOnly>(); });
}
BENCHMARK(BM_StartUpBackgroundOnly)->Unit(benchmark::kMillisecond);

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
    Q_INIT_RESOURCE(pictures);  // they live in the window's static library
    // The platform's own first-use costs (fonts, paint engine, the JPEG decoder) belong to
    // neither side.
    QWidget warmUp;
    warmUp.grab();
    benchmark::DoNotOptimize(QImage(QString::fromLatin1(dorvane::layout::BackgroundPicture)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
