// Searching 100,000 palettes as the list and `store list` do: a keystroke
// in the search field (a fresh name query, each order), a color search,
// indexing an opened store, and what a star's click does before the next
// frame (mark, save in memory, index, find the row's place).

#include "store_fixture.h"

#include "core/library/palette_index.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace huelark {
namespace {

constexpr std::uint32_t palettes = 100000;

const PaletteIndex &fullIndex()
{
    static const PaletteIndex index = [] {
        PaletteIndex built;
        for (std::uint32_t key = 0; key < palettes; ++key)
            built.put(key, *bench::palette(key));
        return built;
    }();
    return index;
}

// Each iteration is one keystroke of typing "citta 5": the query grows by a
// letter and is run afresh, as the field does.
void BM_NameKeystroke(benchmark::State &state)
{
    const auto &index = fullIndex();
    const std::array<const char *, 7> typed = { "c", "ci", "cit", "citt", "citta", "citta ", "citta 5" };
    PaletteQuery query;
    query.order = PaletteOrder(state.range(0));
    std::size_t i = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        query.setNameText(typed[i++ % typed.size()]);
        found = index.search(query).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found_last"] = double(found);
}
BENCHMARK(BM_NameKeystroke)
    ->ArgName("order")
    ->Arg(int(PaletteOrder::Oldest))
    ->Arg(int(PaletteOrder::Newest))
    ->Arg(int(PaletteOrder::Name))
    ->Unit(benchmark::kMillisecond);

// A color that every palette holds (its white: every row comes back and is
// sorted) and one held by a few (a primary color).
void BM_ColorSearch(benchmark::State &state)
{
    const auto &index = fullIndex();
    PaletteQuery query;
    query.nearColor = state.range(0) == 0 ? Argb(0xFFFFFFFF) : Argb(0xFF2196F3);
    std::size_t found = 0;
    for (auto _ : state) {
        found = index.search(query).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_ColorSearch)->ArgName("rare")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::filesystem::path freshFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "huelark-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

// The first search after the store opened: every record is read once.
void BM_IndexOpenedStore(benchmark::State &state)
{
    const auto folder = freshFolder();
    bench::writeStoreFile(folder, palettes, 0);
    {
        bench::PaletteStoreSession session(folder);
        const auto store = session.open();
        for (auto _ : state) {
            PaletteIndex index;
            indexPalettes(*store, index);
            benchmark::DoNotOptimize(index.size());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IndexOpenedStore)->Unit(benchmark::kMillisecond);

// The star's click on the UI thread: the record is marked and saved (its
// frame encoded and queued; the file work is the writer's, not timed), the
// index takes the change and says whether the row still belongs to a
// favourites list, and where.
void BM_StarToggle(benchmark::State &state)
{
    const auto folder = freshFolder();
    bench::writeStoreFile(folder, palettes, 0);
    {
        bench::PaletteStoreSession session(folder);
        const auto store = session.open();
        PaletteIndex index;
        indexPalettes(*store, index);
        PaletteQuery favourites;
        favourites.flaggedOnly = true;
        std::uint32_t key = 0;
        for (auto _ : state) {
            key = (key + 7919) % palettes;
            const auto item = store->recordAt<PaletteItem>(key);
            item->setFlagged(!item->flagged());
            store->saveRecord(item);
            index.put(key, *item);
            benchmark::DoNotOptimize(index.matches(key, favourites));
            benchmark::DoNotOptimize(index.before(key, (key + 1) % palettes, favourites));
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StarToggle)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
} // namespace huelark
