// Where the store's files go: links at their names, the lock shared through
// links, modes kept by compaction, folders made durable.

#include "store_harness.h"

#include "core/store/store_error.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace huelark {
namespace {

namespace fs = std::filesystem;
using test::StoreHarness;

std::string textOf(const fs::path &file)
{
    const auto bytes = test::readBytes(file);
    return { bytes.begin(), bytes.end() };
}

void writeText(const fs::path &file, const std::string &text)
{
    test::writeBytes(file, { text.begin(), text.end() });
}

// Saves the first records until one compaction has run.
void compactOnce(StoreHarness &h)
{
    // Each save replaces a record and leaves its old entry dead, so 61 would remain if no
    // compaction had run. The store needs at least 61 records.
    for (int i = 0; i < 61; ++i)
        h.store->saveRecord(h.store->recordAt(std::size_t(i)));
    h.settle();
    ASSERT_EQ(h.store->deadEntryCount(), 0u);
}

TEST(StoreFiles, AStoreReachedThroughALinkStaysWhereTheLinkLeadsAndKeepsItsMode)
{
    StoreHarness h;
    test::TempDir synced;
    const fs::path real = synced.path() / "palette_items.hls";
    // The file exists, empty, before the open, so that it has a mode of its own for the store to
    // keep.
    writeText(real, "");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink(real, h.storeFile());

    h.open();
    for (int i = 0; i < 100; ++i)
        h.store->appendRecord(StoreHarness::item("p"));
    h.settle();
    EXPECT_TRUE(fs::exists(synced.path() / "palette_items.lock")) << "the lock sits beside the real file";
    EXPECT_FALSE(fs::exists(h.dir.path() / "palette_items.lock"));
    compactOnce(h);

    EXPECT_TRUE(fs::is_symlink(h.storeFile())) << "compaction renames beside the real file";
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640)) << "compaction keeps the mode";
    // Each live frame takes 83 + 1 + 2 = 86 bytes, 8600 for the 100 records; leftover dead entries
    // would make the file larger.
    EXPECT_EQ(fs::file_size(real), 100u * (83 + 1 + 2));
    h.reopen();
    EXPECT_EQ(h.store->recordCount(), 100u);
}

// One name at which a link may lie. It is planted in the store folder, either beside a store
// already written there or with none.
struct VictimCase {
    const char *what;
    const char *linkName; // in the store folder
    bool storeExists;
};

void PrintTo(const VictimCase &c, std::ostream *os)
{
    *os << c.what;
}

class LinkAtAName : public testing::TestWithParam<VictimCase> { };

// Whatever a link at the lock or compaction name leads to is never opened,
// emptied, written or renamed into place.
TEST_P(LinkAtAName, LeavesItsTargetUntouched)
{
    const auto &c = GetParam();
    StoreHarness h;
    // With a store present the open has a record to load, and an earlier lock file has to make way
    // for the link.
    if (c.storeExists) {
        h.open();
        h.store->appendRecord(StoreHarness::item("kept"));
        h.restart();
    }
    test::TempDir elsewhere;
    const fs::path victim = elsewhere.path() / "precious.txt";
    writeText(victim, "precious");
    // remove() returns false without an error if the name is free, so the line also serves the
    // cases with no such file.
    fs::remove(h.dir.path() / c.linkName); // the lock file stays after a run
    fs::create_symlink(victim, h.dir.path() / c.linkName);

    // An exception of another type escapes and fails the test.
    try {
        h.open();
        h.store->appendRecord(StoreHarness::item("new"));
        h.settle();
    } catch (const StoreOpenError &) {
        // Refusing is fine too; what counts is the target.
    }
    EXPECT_EQ(textOf(victim), "precious");
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkAtAName,
    testing::Values(VictimCase { "lock", "palette_items.lock", true },
        VictimCase { "lock, no store yet", "palette_items.lock", false },
        VictimCase { "compaction file beside a store", "palette_items.hlsc", true },
        VictimCase { "compaction file alone", "palette_items.hlsc", false }));

TEST(StoreFiles, ALinkAtTheCompactionNameIsRemovedNotFollowed)
{
    StoreHarness h;
    // The target does not exist, so creating a file through this name would follow the link and
    // make it.
    fs::create_symlink(h.dir.path() / "missing", h.compactionFile());
    h.open();
    // is_symlink() looks at the link itself; exists() would follow it and be false for a dangling
    // link either way.
    EXPECT_FALSE(fs::is_symlink(h.compactionFile()));
    EXPECT_FALSE(fs::exists(h.dir.path() / "missing"));
    EXPECT_EQ(h.store->recordCount(), 0u);
}

TEST(StoreFiles, ADanglingLinkAtTheStoreNameIsNoStore)
{
    StoreHarness h;
    // Even the target's folder is missing, so the checks below also show whether the open made a
    // folder or left a lock file beside the link.
    const fs::path target = h.dir.path() / "gone" / "palette_items.hls";
    fs::create_symlink(target, h.storeFile());
    EXPECT_THROW(h.open(), StoreOpenError);
    EXPECT_FALSE(fs::exists(target.parent_path()));
    EXPECT_FALSE(fs::exists(h.dir.path() / "palette_items.lock"));
}

struct NotAFileCase {
    const char *what;
    // Puts it at `name`; returns the path that a link leads to, if any.
    std::function<fs::path(const fs::path &name, const fs::path &elsewhere)> make;
};

void PrintTo(const NotAFileCase &c, std::ostream *os)
{
    *os << c.what;
}

class NotAPlainFile : public testing::TestWithParam<NotAFileCase> { };

// A device reads as empty and would take frames at offset 0; a FIFO would
// swallow them. Neither is opened as a store, nothing is made beside it.
TEST_P(NotAPlainFile, AtTheStoreNameFailsTheOpen)
{
    StoreHarness h;
    test::TempDir elsewhere;
    // For a link this is the far end, so the lock checks cover both places: beside the name and
    // beside what it leads to.
    const fs::path target = GetParam().make(h.storeFile(), elsewhere.path());
    EXPECT_THROW(h.open(), StoreOpenError);
    EXPECT_FALSE(fs::exists(h.dir.path() / "palette_items.lock"));
    EXPECT_FALSE(fs::exists(fs::path(target.string() + ".lock")));
    EXPECT_FALSE(fs::exists(elsewhere.path() / "palette_items.lock"));
}

INSTANTIATE_TEST_SUITE_P(Cases, NotAPlainFile,
    testing::Values(NotAFileCase { "FIFO",
                        [](const fs::path &name, const fs::path &) {
                            ::mkfifo(name.c_str(), 0600);
                            return name;
                        } },
        NotAFileCase { "link to a FIFO",
            [](const fs::path &name, const fs::path &elsewhere) {
                fs::path fifo = elsewhere / "palette_items.hls";
                ::mkfifo(fifo.c_str(), 0600);
                fs::create_symlink(fifo, name);
                return fifo;
            } },
        NotAFileCase { "link to a device", [](const fs::path &name, const fs::path &) {
                          fs::create_symlink("/dev/null", name);
                          return fs::path("/dev/null");
                      } }));

TEST(StoreFiles, CreatedFoldersAndTheStoreFileAreMadeDurable)
{
    StoreHarness h;
    const fs::path folder = h.dir.path() / "a" / "b";
    // A manager of its own, as its folder differs from the harness's. It shares h.fs, which
    // records the folders synced.
    StoreManager manager(h.owner, h.writer, h.fs);
    manager.initStore(folder);
    manager.openStore("palette_items");
    // A new name is durable only once its parent folder is synced: "a" in the harness folder, "b"
    // in "a", and the store file in "b", in that order.
    const std::vector<fs::path> expected = { h.dir.path(), h.dir.path() / "a", folder };
    EXPECT_EQ(h.fs->syncedFolders, expected);
    manager.closeStore("palette_items");
}

// Writers in other processes reach one store file through two folders that
// link to it; each retries while the other holds the lock. Every add that
// reported success must be in the file.
TEST(StoreFiles, TwoFoldersLinkingOneStoreFileShareItsLock)
{
    test::TempDir real;
    test::TempDir first;
    test::TempDir second;
    writeText(real.path() / "palette_items.hls", "");
    for (const auto *folder : { &first, &second })
        fs::create_symlink(real.path() / "palette_items.hls", folder->path() / "palette_items.hls");

    // Four writers with 15 adds each make 60. The adds per writer must stay below 256, since a
    // child hands its count back in the eight bits of an exit status.
    constexpr int writers = 4;
    constexpr int addsEach = 15;
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        // Odd writers go through first and even ones through second, so each folder has two.
        const fs::path folder = (w % 2 ? first : second).path();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int added = 0;
            for (int i = 0; i < addsEach; ++i) {
                // Made anew for every add, so each round opens the store, takes the lock, appends
                // and closes.
                QueueExecutor owner;
                QueueExecutor writer;
                StoreManager manager(owner, writer, posixFileSystem());
                manager.initStore(folder);
                manager.registerRecordCodec(
                    PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
                std::shared_ptr<Store> store;
                // Only a held lock is retried; other errors leave the loop.
                while (!store) {
                    try {
                        store = manager.openStore("palette_items");
                    } catch (const StoreLockedError &) {
                        ::usleep(200);
                    }
                }
                bool ok = false;
                store->appendRecord(
                    StoreHarness::item("w" + std::to_string(w)), [&](std::exception_ptr e) { ok = !e; });
                // Work on one queue may post to the other, so both run until a pass finds nothing
                // on either.
                while (writer.runPending() + owner.runPending() > 0) { }
                manager.closeStore("palette_items");
                added += ok;
            }
            // _exit() skips the destructors and exit handlers inherited from the parent, so the
            // child does not go on to finish the test run as well.
            _exit(added);
        }
        children.push_back(child);
    }
    int reported = 0;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        reported += WEXITSTATUS(status);
    }
    // Without this check, writers that had all failed would agree with an empty store below.
    EXPECT_EQ(reported, writers * addsEach);

    StoreHarness h;
    StoreManager manager(h.owner, h.writer, h.fs);
    manager.initStore(first.path());
    manager.registerRecordCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
    // A reported add that another process had overwritten would make this count smaller.
    EXPECT_EQ(manager.openStore("palette_items")->recordCount(), std::size_t(reported));
    manager.closeStore("palette_items");
}

} // namespace
} // namespace huelark
