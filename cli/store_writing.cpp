/*
 * Runs one write against the palette store from start to end: open, waiting for the lock if asked,
 * start the write, pump the owner's queue until the write reports back, then close. withOpenStore
 * holds that sequence, and appendPalette supplies the write and prints the resulting key. Failures
 * travel as exceptions, the write's own being carried out of its callback and rethrown after the
 * close.
 */
#include "store_writing.h"

#include "bad_input.h"
#include "color_argument.h"
#include "core/models/palette_item.h"
#include "core/models/palette_item_adapter.h"
#include "core/store/file_system.h"
#include "core/store/queue_executor.h"
#include "core/store/store_error.h"
#include "core/store/store_manager.h"
#include "core/store/thread_executor.h"
#include "output.h"

#include <algorithm>
#include <sstream>
#include <thread>

namespace huelark::cli {
namespace {

// The longest --wait: a day is more than any script means.
constexpr double maxWaitSeconds = 86400;

std::shared_ptr<Store> openWaiting(StoreManager &manager, std::chrono::duration<double> wait)
{
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, before the first try. A wait of 0 has already run out when that
    // try fails, so the lock error goes straight to the caller.
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(wait);
    for (bool told = false;; told = true) {
        try {
            return manager.openStore(paletteStoreName);
        } catch (const StoreLockedError &) {
            // One clock reading serves both the test and the sleep, which keeps deadline - now
            // positive below. With 20 ms left the sleep asks for 20 ms, not 50, and one last try
            // follows.
            const auto now = Clock::now();
            if (now >= deadline)
                throw;
            // A script's log should show why the command sits there.
            if (!told)
                reportError((std::ostringstream()
                    << "the store is in use by another process; waiting up to " << wait.count() << " s")
                                .str());
            // The lock gives no signal when it is let go; look again soon.
            std::this_thread::sleep_for(
                std::min<Clock::duration>(deadline - now, std::chrono::milliseconds(50)));
        }
    }
}

} // namespace

void addWaitOption(CLI::App &command, std::string &text)
{
    command.add_option(
        "--wait", text, "Wait up to SECONDS (at most 86400) for another process to let go of the store");
}

std::chrono::duration<double> waitFromArgument(const std::string &text)
{
    const double seconds = numberFromArgument("--wait", text);
    if (seconds < 0 || seconds > maxWaitSeconds)
        throw BadInput("--wait", text, "seconds from 0 to 86400");
    return std::chrono::duration<double>(seconds);
}

void withOpenStore(
    const std::filesystem::path &folder, std::chrono::duration<double> wait, const StoreWork &work)
{
    // Both executors are declared before manager, so they are destroyed after it.
    QueueExecutor owner;
    ThreadExecutor writer;
    StoreManager manager(owner, writer, posixFileSystem());
    manager.initStore(folder);
    manager.registerRecordCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    const auto store = openWaiting(manager, wait);
    bool finished = false;
    std::exception_ptr error;
    // The callback writes to locals of this frame, so the function must not go on before it has
    // run; work has to see to it that done gets called.
    work(*store, [&](std::exception_ptr e) {
        error = e;
        finished = true;
    });
    owner.runUntil([&] { return finished; });
    // Closing comes before the rethrow, so a failed write also leaves the store closed.
    manager.closeStore(paletteStoreName);
    if (error)
        std::rethrow_exception(error);
}

void appendPalette(const std::filesystem::path &folder, std::chrono::duration<double> wait,
    const std::string &name, const std::string &jsonData)
{
    // The item is made before the store is opened. The key is printed only once withOpenStore has
    // returned, so a failed write throws and shows none.
    const auto item = PaletteItem::createNew(name, jsonData);
    std::uint32_t key = 0;
    withOpenStore(folder, wait,
        [&](Store &store, WriteCallback done) { key = store.appendRecord(item, std::move(done)); });
    printStoredKey(key);
}

void printStoredKey(std::uint32_t key)
{
    try {
        printOut(std::to_string(key) + '\n');
        // Buffered output may fail only when flushed, so the flush belongs inside the try.
        flushOut();
    } catch (const OutputError &e) {
        // The palette is stored; say under which key, or a retry adds it twice.
        throw std::runtime_error(
            "the palette was stored under key " + std::to_string(key) + ", but " + e.what());
    }
}

} // namespace huelark::cli
