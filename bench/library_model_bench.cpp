// My Palettes' list at 100,000 palettes without the screen: a keystroke in
// the search field (the model lists what the query takes, in one reset, and
// the rows in view are read), and a star's click through the library and the
// model. What the list view then draws is not included.

#include "store_fixture.h"

#include "app/notices/notice_queue.h"
#include "app/palettes/palette_history_model.h"
#include "app/palettes/palette_library.h"
#include "app/platform/monotonic_clock.h"
#include "core/log/log.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLoggingCategory>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace huelark {
namespace {

constexpr std::uint32_t palettes = 100000;
// The rows a tall window shows.
constexpr int rowsInView = 14;

struct Library {
    explicit Library(const std::filesystem::path &folder)
        : session(folder)
        , notices(clock)
        , library(session.open(), notices)
    { }

    bench::PaletteStoreSession session;
    MonotonicClock clock;
    NoticeQueue notices;
    PaletteLibrary library;
};

std::filesystem::path freshFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "huelark-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

void readRowsInView(const PaletteHistoryModel &model)
{
    for (int row = 0; row < rowsInView && row < model.rowCount(); ++row) {
        for (const int role : { int(PaletteHistoryModel::NameRole), int(PaletteHistoryModel::ColorsRole) })
            benchmark::DoNotOptimize(model.data(model.index(row), role));
    }
}

void BM_ModelKeystroke(benchmark::State &state)
{
    const auto folder = freshFolder();
    bench::writeStoreFile(folder, palettes, 0);
    {
        Library fixture(folder);
        PaletteHistoryModel model(&fixture.library); // indexes the store
        const std::array<const char *, 8> typed
            = { "c", "ci", "cit", "citt", "citta", "citta ", "citta 5", "#2196f3" };
        std::size_t i = 0;
        for (auto _ : state) {
            model.setSearchText(QString::fromUtf8(typed[i++ % typed.size()]));
            readRowsInView(model);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ModelKeystroke)->Unit(benchmark::kMillisecond);

void BM_ModelStar(benchmark::State &state)
{
    const auto folder = freshFolder();
    bench::writeStoreFile(folder, palettes, 0);
    {
        Library fixture(folder);
        PaletteHistoryModel model(&fixture.library);
        model.setFavouritesOnly(false);
        int row = 0;
        for (auto _ : state) {
            row = (row + 7919) % int(palettes);
            model.toggleFlaggedAt(row);
            readRowsInView(model);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ModelStar)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
} // namespace huelark

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The rows' diagnostic lines would time the terminal.
    QLoggingCategory::setFilterRules(QStringLiteral("huelark.*.debug=false"));
    huelark::log::setSink([](huelark::log::Level, std::string_view, std::string_view) { });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
