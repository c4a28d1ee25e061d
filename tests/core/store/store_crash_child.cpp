// Works on a palette store until it is killed, reporting on stdout every
// change it issues ("I <seq> P <key> <name>" or "I <seq> D <key>", written
// before the call) and every write that completed ("C <seq>").
// Usage: huelark_store_crash_child FOLDER SEED

#include "core/models/palette_item.h"
#include "core/models/palette_item_adapter.h"
#include "core/store/file_system.h"
#include "core/store/queue_executor.h"
#include "core/store/store.h"
#include "core/store/store_manager.h"
#include "core/store/thread_executor.h"

#include <cstdio>
#include <random>
#include <string>

#include <unistd.h>

namespace {

void report(const std::string &line)
{
    // Built in full first, newline included, so that the text and its line end go out in the same
    // call.
    const std::string text = line + "\n";
    // One write per line, unbuffered: a kill must not lose a reported completion.
    (void)!::write(STDOUT_FILENO, text.data(), text.size());
}

} // namespace

int main(int argc, char **argv)
{
    using namespace huelark;
    if (argc != 3)
        return 2;
    QueueExecutor owner;
    ThreadExecutor writer;
    StoreManager manager(owner, writer, posixFileSystem());
    manager.initStore(argv[1]);
    manager.registerRecordCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    const auto store = manager.openStore("palette_items");

    std::mt19937 random(std::uint32_t(std::stoul(argv[2])));
    const std::string json = R"([{"name":"Primary","color":4280391411},{"name":"Error","color":4289724448}])";
    std::uint64_t sequence = 0;
    for (;;) {
        int outstanding = 0;
        const int burst = 1 + int(random() % 4);
        for (int i = 0; i < burst; ++i) {
            // A compaction uses up a number without reporting it, so gaps in the sequence are
            // normal.
            const std::uint64_t seq = sequence++;
            // Ending in seq makes each name unique within a run, whatever the random part is.
            const std::string name
                = "r" + std::to_string(std::uint32_t(random())) + "-" + std::to_string(seq);
            // Holds outstanding by reference, which stays valid because the loop body does not end
            // before the count is back to 0.
            const auto done = [seq, &outstanding](std::exception_ptr error) {
                --outstanding;
                if (!error)
                    report("C " + std::to_string(seq));
            };
            const unsigned roll = random() % 100;
            const std::size_t count = store->recordCount();
            // Rolls 0 to 24 delete, 25 to 49 rename, 50 to 54 compact and 55 to 99 append. Above
            // 150 records deletion takes 0 to 59, so the store shrinks on average; an empty store
            // can only be compacted or appended to.
            if (count > 0 && (roll < 25 || (count > 150 && roll < 60))) {
                const auto item = store->recordAt<PaletteItem>(random() % count);
                report("I " + std::to_string(seq) + " D "
                    + std::to_string(std::get<std::uint32_t>(*item->key())));
                store->deleteRecord(item, done);
            } else if (count > 0 && roll < 50) {
                const auto item = store->recordAt<PaletteItem>(random() % count);
                item->setName(name);
                report("I " + std::to_string(seq) + " P "
                    + std::to_string(std::get<std::uint32_t>(*item->key())) + " " + name);
                store->saveRecord(item, done);
            } else if (roll < 55) {
                store->compact([&outstanding](std::exception_ptr) { --outstanding; });
            } else {
                const auto key = std::uint32_t(store->autoKeyCounter() + 1);
                report("I " + std::to_string(seq) + " P " + std::to_string(key) + " " + name);
                store->appendRecord(
                    std::make_shared<PaletteItem>(std::to_string(seq), DateTime {}, false, name, json), done);
            }
            ++outstanding;
        }
        // Waits for the whole burst, so at most four operations are open when the kill comes.
        owner.runUntil([&] { return outstanding == 0; });
    }
}
