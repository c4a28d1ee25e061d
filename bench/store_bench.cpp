// Palette store: opening 100,000 records against the floor of reading the
// file and summing its CRC-32, appending with a sync, and compacting.

#include "store_fixture.h"

#include "core/store/checksum.h"
#include "core/store/file_system.h"
#include "core/store/queue_executor.h"
#include "core/store/store.h"
#include "core/store/store_manager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace huelark {
namespace {

using bench::palette;
using bench::writeStoreFile;

std::filesystem::path freshFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "huelark-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

struct Session {
    explicit Session(const std::filesystem::path &folder)
        : manager(owner, writer, posixFileSystem())
    {
        manager.initStore(folder);
        manager.registerRecordCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    }
    void settle()
    {
        while (writer.runPending() + owner.runPending() > 0) { }
    }

    QueueExecutor owner;
    QueueExecutor writer;
    StoreManager manager;
};

constexpr std::uint32_t records = 100000;

// Freed heap memory stays with the process between iterations, so each open
// is measured on a warm heap. A program opens its store once, on a cold heap,
// and also pays the first touch of every page its records occupy; on a
// virtual machine that can cost more than the decoding itself.
const bool heapKept = mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1;

const std::filesystem::path &openFolder()
{
    static const auto folder = [] {
        auto path = freshFolder();
        writeStoreFile(path, records, 0);
        return path;
    }();
    return folder;
}

void BM_OpenStore(benchmark::State &state)
{
    const auto &folder = openFolder();
    {
        // Untimed: brings the file into the page cache and the heap up to size.
        Session warmUp(folder);
        warmUp.manager.openStore("palette_items");
        warmUp.manager.closeStore("palette_items");
    }
    for (auto _ : state) {
        Session session(folder);
        const auto store = session.manager.openStore("palette_items");
        benchmark::DoNotOptimize(store->recordCount());
        state.PauseTiming();
        session.manager.closeStore("palette_items");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(
        std::int64_t(state.iterations() * std::filesystem::file_size(folder / "palette_items.hls")));
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

// The floor: one read of the whole file into memory and its CRC-32.
void BM_ReadAndChecksumFloor(benchmark::State &state)
{
    const auto file = openFolder() / "palette_items.hls";
    const auto size = std::filesystem::file_size(file);
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
        std::size_t done = 0;
        while (done < size) {
            const auto n = ::pread(fd, bytes.get() + done, size - done, off_t(done));
            if (n <= 0)
                std::abort();
            done += std::size_t(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(crc32({ bytes.get(), size }));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * size));
}
BENCHMARK(BM_ReadAndChecksumFloor)->Unit(benchmark::kMillisecond);

// One palette appended and made durable, as saving does.
void BM_AppendWithSync(benchmark::State &state)
{
    const auto folder = freshFolder();
    Session session(folder);
    const auto store = session.manager.openStore("palette_items");
    std::uint32_t n = 0;
    for (auto _ : state) {
        store->appendRecord(palette(n++));
        session.settle();
    }
    session.manager.closeStore("palette_items");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AppendWithSync)->Unit(benchmark::kMicrosecond);

// 100,000 frames of which 20 % are dead versions: compaction copies the rest.
void BM_Compact(benchmark::State &state)
{
    const std::uint32_t dead = records / 5;
    for (auto _ : state) {
        state.PauseTiming();
        const auto folder = freshFolder();
        writeStoreFile(folder, records - dead, dead);
        Session session(folder);
        const auto store = session.manager.openStore("palette_items");
        state.ResumeTiming();
        store->compact();
        session.settle();
        state.PauseTiming();
        if (store->deadEntryCount() != 0)
            std::abort();
        session.manager.closeStore("palette_items");
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Compact)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace huelark
