// Whole-process figures for the palette store, one task per run, so each is
// measured on a cold heap as the program meets it at start-up:
//   huelark_store_probe make FOLDER COUNT   writes a store of COUNT palettes
//   huelark_store_probe open FOLDER         opens it (what start-up does)
//   huelark_store_probe index FOLDER        opens it and indexes it for search
//   huelark_store_probe floor FILE          reads FILE into one buffer and sums its CRC-32
//   huelark_store_probe check FILE          reads FILE back as `store check` does
// Each prints its result and, on stderr, the resident memory it added
// (peak and after) in bytes. Time it from outside: /usr/bin/time -v, or
// alternating runs of `open` and `floor`.

#include "store_fixture.h"

#include "core/library/palette_index.h"
#include "core/store/checksum.h"
#include "core/store/file_system.h"
#include "core/store/store.h"
#include "core/store/store_inspection.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace huelark;

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

long peakKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int openStore(const std::filesystem::path &folder)
{
    bench::PaletteStoreSession session(folder);
    const long before = residentKiB();
    const auto store = session.open();
    std::cout << store->recordCount() << " records\n";
    std::cerr << "added peak " << (peakKiB() - before) * 1024 << " after " << (residentKiB() - before) * 1024
              << '\n';
    return 0;
}

// The search index beside the open store: its own count of bytes held, the
// resident memory it added, and both as a share of the store file.
int indexStore(const std::filesystem::path &folder)
{
    bench::PaletteStoreSession session(folder);
    const auto store = session.open();
    const auto fileSize = std::filesystem::file_size(store->files().storeFile);
    const long before = residentKiB();
    PaletteIndex index;
    indexPalettes(*store, index);
    // What the index keeps, not what the heap kept of the decoding on the way.
    ::malloc_trim(0);
    const long added = (residentKiB() - before) * 1024;
    std::cout << index.size() << " palettes indexed; file " << fileSize << " bytes, index holds "
              << index.memoryBytes() << " (" << 100.0 * double(index.memoryBytes()) / double(fileSize)
              << " %), resident memory added " << added << " (" << 100.0 * double(added) / double(fileSize)
              << " %)\n";
    return 0;
}

int floor(const std::filesystem::path &file)
{
    const long before = residentKiB();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 1;
    const auto size = std::size_t(::lseek(fd, 0, SEEK_END));
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
    std::size_t done = 0;
    while (done < size) {
        const auto n = ::pread(fd, bytes.get() + done, size - done, off_t(done));
        if (n <= 0)
            return 1;
        done += std::size_t(n);
    }
    ::close(fd);
    std::cout << std::hex << crc32({ bytes.get(), size }) << '\n';
    std::cerr << "added peak " << (peakKiB() - before) * 1024 << '\n';
    return 0;
}

int check(const std::filesystem::path &file)
{
    RecordCodecRegistry codecs;
    codecs.registerCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    const long before = residentKiB();
    const auto files = StoreFiles::locate(file.parent_path(), file.stem().string());
    const auto inspection = inspectStore(*posixFileSystem(), files, codecs);
    std::cout << inspection.log.records.size() << " records, valid up to " << inspection.log.scan.validEnd
              << " of " << inspection.log.fileSize << '\n';
    std::cerr << "added peak " << (peakKiB() - before) * 1024 << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string task = argc > 2 ? argv[1] : "";
    if (task == "make" && argc == 4) {
        bench::writeStoreFile(argv[2], std::uint32_t(std::stoul(argv[3])), 0);
        return 0;
    }
    if (task == "open" && argc == 3)
        return openStore(argv[2]);
    if (task == "index" && argc == 3)
        return indexStore(argv[2]);
    if (task == "floor" && argc == 3)
        return floor(argv[2]);
    if (task == "check" && argc == 3)
        return check(argv[2]);
    std::cerr << "usage: huelark_store_probe make FOLDER COUNT | open FOLDER | index FOLDER | floor FILE | "
                 "check FILE\n";
    return 2;
}
