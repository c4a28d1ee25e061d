/*
 * Tests of the palette store, from the calls a program makes down to the bytes in its file. A call
 * on the store changes memory at once and queues file work and events, which wait until settle()
 * runs both queues, so tests look at the state before and after that point. Recovery tests fill a
 * file, close the store with restart(), write altered bytes in its place and open it again.
 * Failure tests inject a fault into the file system before the call that shall meet it. GoogleTest
 * builds a new fixture for each test, so no test sees another's folder, queues or store.
 */
#include "store_harness.h"

#include "core/store/checksum.h"
#include "core/store/frame_codec.h"
#include "core/store/store_error.h"
#include "core/store/store_inspection.h"
#include "core/store/store_watch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace huelark {
namespace {

using test::StoreHarness;
using testing::ElementsAre;
using testing::HasSubstr;

// Reads four bytes with the lowest first, so 57 00 00 00 (hex) gives 87. Nothing checks the range:
// the caller must make sure that at + 3 lies inside the vector.
std::uint32_t readU32(const std::vector<std::uint8_t> &bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16
        | std::uint32_t(bytes[at + 3]) << 24;
}

// The keys of the frames in the file, in file order; deletions as ~key.
std::vector<std::int64_t> frameKeys(const std::vector<std::uint8_t> &file)
{
    // The keys are widened to 64 signed bits so that a deletion cannot be mistaken for a value: ~0
    // is -1, and ~key is negative for any 32-bit key. A text key would make std::get throw, so
    // this helper is for files with number keys.
    std::vector<std::int64_t> keys;
    scanFrames(file, [&](const FrameView &frame) {
        const auto key = std::int64_t(std::get<std::uint32_t>(frame.key));
        keys.push_back(frame.isDeletion() ? ~key : key);
    });
    return keys;
}

std::vector<std::string> names(Store &store)
{
    std::vector<std::string> result;
    for (const auto &record : store.recordValues())
        result.push_back(static_cast<PaletteItem &>(*record).name().value_or("<none>"));
    return result;
}

// The store is not opened here: each test calls h.open() itself, because many must first put a
// file in place or change one.
class StoreTest : public testing::Test {
protected:
    // Appends palettes named p0, p1, ... and waits for their writes.
    void appendNamed(int count)
    {
        // recordCount() grows with each append before any file work has run, so the names stay
        // distinct within the loop, and a second call carries on where the first one stopped.
        for (int i = 0; i < count; ++i)
            h.store->appendRecord(StoreHarness::item("p" + std::to_string(h.store->recordCount())));
        h.settle();
    }

    StoreHarness h;
};

// A frame starts with its own full length, counting the length field and the checksum too. Here
// that is 83 fixed bytes, 5 for "Blues" and 39 for the JSON, 127 in all, which is also the size of
// the file.
TEST_F(StoreTest, EmptyFileOpensEmptyAndTheFirstPaletteMakesOneFrame)
{
    test::writeBytes(h.storeFile(), {});
    h.open();
    EXPECT_EQ(h.store->recordCount(), 0u);

    const std::string json = R"([{"name":"Primary","color":4280391411}])";
    EXPECT_EQ(h.store->appendRecord(StoreHarness::item("Blues", json)), 0u);
    h.settle();

    const auto file = h.fileBytes();
    ASSERT_EQ(file.size(), 83 + 5 + json.size());
    EXPECT_EQ(readU32(file, 0), file.size());
    // The checksum is the last four bytes and covers everything before it, the length field
    // included, so a changed length is noticed as well as a changed value.
    EXPECT_EQ(readU32(file, file.size() - 4), crc32(std::span(file).first(file.size() - 4)));
}

TEST_F(StoreTest, AutomaticKeysCountFromZeroAndSurviveARestart)
{
    h.open();
    EXPECT_EQ(h.store->appendRecord(StoreHarness::item("a")), 0u);
    EXPECT_EQ(h.store->appendRecord(StoreHarness::item("b")), 1u);
    EXPECT_EQ(h.store->appendRecord(StoreHarness::item("c")), 2u);
    h.settle();
    // Position 2 is also key 2 here, because the keys run from 0 without a gap.
    h.store->deleteRecord(h.store->recordAt(2));
    h.settle();

    // The deleted record's frame is still in the file, so its key stays taken ...
    h.reopen();
    // The file now holds frames for keys 0, 1 and 2 and the deletion of 2. The counter gives the
    // highest key seen, not the next one to hand out.
    EXPECT_EQ(h.store->autoKeyCounter(), 2);
    // ... until a compaction has dropped it and the store is read again.
    h.store->compact();
    h.settle();
    h.reopen();
    EXPECT_EQ(h.store->appendRecord(StoreHarness::item("d")), 2u);
}

// Follows one append through its three stages by running the queues separately: memory, then
// events in the owner queue, then the file through the writer queue.
TEST_F(StoreTest, MemoryChangesAtOnceEventsAfterTheCallAndTheFileLater)
{
    h.open();
    std::vector<StoreChange> events;
    h.store->subscribe([&](const StoreChange &change) { events.push_back(change); });

    const auto item = StoreHarness::item("now");
    const auto key = h.store->appendRecord(item);
    EXPECT_EQ(h.store->recordCount(), 1u);
    EXPECT_EQ(item->store(), h.store.get());
    EXPECT_EQ(item->key(), StoreKey(key));
    EXPECT_TRUE(events.empty()) << "events wait until the caller has returned";

    // Only the owner queue is run here. settle() would run the writer too, and the check that the
    // file is still empty would fail.
    h.owner.runPending();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, StoreKey(key));
    EXPECT_EQ(h.fileBytes().size(), 0u) << "file work waits for the writer";

    bool written = false;
    h.store->saveRecord(item, [&](std::exception_ptr error) { written = !error; });
    h.settle();
    EXPECT_TRUE(written);
    // Two frames under key 0: the append wrote the first and the save added the second behind it.
    // A save does not overwrite the earlier frame.
    EXPECT_THAT(frameKeys(h.fileBytes()), ElementsAre(0, 0));
}

// Position follows key order and not the order of writing. After the put the file ends with the
// deletion of key 3 and a new frame for 3, and reading it back must still place p3 between p2 and
// p4.
TEST_F(StoreTest, DeletedRecordPutBackReturnsToItsPlace)
{
    h.open();
    appendNamed(5);
    const auto third = h.at(3);
    h.store->deleteRecord(third);
    EXPECT_FALSE(third->isInStore());
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p1", "p2", "p4"));

    h.store->putRecord(std::uint32_t(3), third);
    EXPECT_EQ(h.at(3), third);
    EXPECT_EQ(third->key(), StoreKey(std::uint32_t(3)));
    h.settle();

    h.reopen();
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p1", "p2", "p3", "p4"));
    // The reopened store decodes a new object, so the fields are compared here and not the
    // pointers.
    EXPECT_EQ(h.at(3)->id(), third->id());
    EXPECT_EQ(h.at(3)->creationDate(), third->creationDate());
}

// Deleting unbinds the record, so a second delete or a save has no key to work on. The refusal
// must come as an exception from the call itself, before an event or a frame has been queued.
TEST_F(StoreTest, SecondDeleteIsRefusedUntilPutBack)
{
    h.open();
    appendNamed(2);
    const auto item = h.at(1);
    h.store->deleteRecord(item);
    h.settle();
    const auto fileBefore = h.fileBytes();
    int events = 0;
    h.store->subscribe([&](const StoreChange &) { ++events; });

    EXPECT_THROW(h.store->deleteRecord(item), StoreUsageError);
    EXPECT_THROW(h.store->saveRecord(item), StoreUsageError);
    h.settle();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(h.fileBytes(), fileBefore);

    h.store->putRecord(std::uint32_t(1), item);
    EXPECT_NO_THROW(h.store->deleteRecord(item));
}

TEST_F(StoreTest, SavingARenamedRecordKeepsKeyAndPositionAndAddsOneFrame)
{
    h.open();
    appendNamed(3);
    const auto sizeBefore = h.fileBytes().size();
    const auto item = h.at(1);
    item->setName("Renamed");
    h.store->saveRecord(item);
    // The frame of the old name counts as dead from the moment of the call, before the writer has
    // run. The count must be the same after the write and after a reopen, where it is worked out
    // from the file alone.
    EXPECT_EQ(h.store->deadEntryCount(), 1u);
    h.settle();

    // The added frame has 83 fixed bytes, 7 for "Renamed" and 2 for "[]", 92 together. The old
    // frame stays in the file.
    EXPECT_EQ(h.fileBytes().size(), sizeBefore + 83 + 7 + 2);
    EXPECT_EQ(h.store->deadEntryCount(), 1u);
    h.reopen();
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "Renamed", "p2"));
    EXPECT_EQ(h.store->deadEntryCount(), 1u);
}

// Keys and positions are different things: the record under key 5 is the only one, so its position
// is 0 and position 1 is already out of range. A record bound to key 5 must be deleted before it
// can go under key 6.
TEST_F(StoreTest, ARecordLivesUnderOneKeyOfOneStore)
{
    h.open();
    const auto item = StoreHarness::item("one");
    h.store->putRecord(std::uint32_t(5), item);
    EXPECT_THROW(h.store->putRecord(std::uint32_t(6), item), StoreUsageError);
    EXPECT_THROW(h.store->recordAt(1), StoreRangeError);
    EXPECT_THROW(h.store->recordAt<PaletteItem>(7), StoreRangeError);
    EXPECT_THROW(h.store->saveRecord(StoreHarness::item("loose")), StoreUsageError);
}

// Both the id and the C++ type must be unused. Other is a type of its own, so the refusal at id 0
// can come from the id alone, while id 5 is free and is refused because of PaletteItem. Refused
// calls must leave nothing behind, or the last registration with the same codec would fail.
TEST_F(StoreTest, RecordTypeIdsRunFromZeroTo223OnceEach)
{
    struct Other : StoredRecord { };
    struct OtherCodec : RecordCodec {
        const std::type_info &recordType() const override { return typeid(Other); }
        std::shared_ptr<StoredRecord> read(ValueReader &) const override { return std::make_shared<Other>(); }
        void write(ValueWriter &, const StoredRecord &) const override { }
    };
    const auto codec = std::make_shared<OtherCodec>();
    EXPECT_THROW(h.manager->registerRecordCodec(-1, codec), StoreUsageError);
    EXPECT_THROW(h.manager->registerRecordCodec(224, codec), StoreUsageError);
    EXPECT_THROW(h.manager->registerRecordCodec(0, codec), StoreUsageError)
        << "0 is taken by PaletteItemAdapter";
    EXPECT_THROW(h.manager->registerRecordCodec(5, std::make_shared<PaletteItemAdapter>()), StoreUsageError)
        << "PaletteItem already has a codec";
    EXPECT_NO_THROW(h.manager->registerRecordCodec(223, codec));
}

// Store names are compared without regard to case, and the files get the lower-case name whichever
// spelling comes first. storeByName() finds open stores and does not open one, hence the throw at
// the start.
TEST_F(StoreTest, NamesInCapitalsReachTheSameStoreAndFiles)
{
    EXPECT_THROW(h.manager->storeByName("palette_items"), StoreUsageError);
    const auto store = h.manager->openStore("Palette_Items");
    EXPECT_EQ(h.manager->openStore("palette_items"), store);
    EXPECT_EQ(h.manager->storeByName("PALETTE_ITEMS"), store);
    EXPECT_TRUE(std::filesystem::exists(h.storeFile()));
    EXPECT_TRUE(std::filesystem::exists(h.dir.path() / "palette_items.lock"));
}

// Listeners run in the order they were added. Once the last one is removed the watch must give up
// its subscription to the store, so the second append calls nobody.
TEST_F(StoreTest, TwoWatchersAreCalledInOrderThenNone)
{
    h.open();
    const auto watch = h.store->watchStore();
    std::vector<std::string> calls;
    const int first = watch->addListener([&] { calls.emplace_back("first"); });
    const int second = watch->addListener([&] { calls.emplace_back("second"); });
    EXPECT_EQ(&watch->store(), h.store.get());

    h.store->appendRecord(StoreHarness::item("x"));
    h.settle();
    EXPECT_THAT(calls, ElementsAre("first", "second"));

    watch->removeListener(first);
    watch->removeListener(second);
    EXPECT_FALSE(watch->isSubscribed());
    h.store->appendRecord(StoreHarness::item("y"));
    h.settle();
    EXPECT_EQ(calls.size(), 2u);
}

// The times count microseconds but are stored to the millisecond: 1765843200123456 comes back as
// 1765843200123000, cut and not rounded. The second time already ends in 000 and returns
// unchanged. An absent name must come back as absent, not as empty text.
TEST_F(StoreTest, DateTimesReadBackWithTheirFlagToTheMillisecond)
{
    h.open();
    const DateTime local { 1765843200123456, false };
    const DateTime utc { 1765843200987000, true };
    h.store->appendRecord(std::make_shared<PaletteItem>("id-local", local, false, "l", "[]"));
    h.store->appendRecord(std::make_shared<PaletteItem>("id-utc", utc, true, std::nullopt, "[]"));
    h.settle();

    h.reopen();
    EXPECT_EQ(h.at(0)->creationDate(), (DateTime { 1765843200123000, false }));
    EXPECT_EQ(h.at(1)->creationDate(), utc);
    EXPECT_TRUE(h.at(1)->flagged());
    EXPECT_EQ(h.at(1)->name(), std::nullopt);
}

// ---- Recovery -------------------------------------------------------------

class TornTail : public StoreTest, public testing::WithParamInterface<std::size_t> { };

// Each frame here has 87 bytes, so the first two end at 174. The third is cut short by the
// parameter, which leaves a length that points past the end of the file. Opening must cut the file
// back to 174, so that the next frame follows directly on p1.
TEST_P(TornTail, IsCutOffAndTheNextPaletteGoesThere)
{
    h.open();
    appendNamed(3);
    auto file = h.fileBytes();
    const std::size_t firstTwo = readU32(file, 0) + readU32(file, readU32(file, 0));
    file.resize(file.size() - GetParam());
    // restart() settles and closes the store first, so the changed bytes go into a file that no
    // store has open. The tests below keep to the same order.
    h.restart();
    test::writeBytes(h.storeFile(), file);

    h.open();
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p1"));
    EXPECT_EQ(h.fileBytes().size(), firstTwo);
    ASSERT_TRUE(h.store->damage());
    EXPECT_EQ(h.store->damage()->recordsCut, 0u);
    EXPECT_TRUE(h.store->damage()->copy.empty()) << "a torn last frame is what a crash leaves: no copy";
    h.store->appendRecord(StoreHarness::item("again"));
    h.settle();
    h.reopen();
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p1", "again"));
}

// Cut 1 byte, the whole checksum, into the value, and all but the length field.
INSTANTIATE_TEST_SUITE_P(Cuts, TornTail, testing::Values(1u, 4u, 40u, 83u + 2u - 4u));

// One flipped bit in the third of five frames. recordsCut counts the intact frames found behind
// the damaged one, so it is 2 here although the bytes of three frames are cut.
struct DamageCase {
    const char *what;
    std::size_t byte; // changed in the third of five frames
    std::size_t recordsCut;
};

// GoogleTest finds this overload by the argument's type and prints the words in its messages
// instead of the raw bytes of the struct.
void PrintTo(const DamageCase &c, std::ostream *os)
{
    *os << c.what;
}

class DamagedFrame : public StoreTest, public testing::WithParamInterface<DamageCase> { };

// The tail is cut as before, but the cut bytes are kept beside the store so
// that a flipped bit does not silently cost every palette after it.
TEST_P(DamagedFrame, KeepsTheFirstTwoAndACopyOfTheRest)
{
    h.open();
    appendNamed(5);
    auto file = h.fileBytes();
    const std::size_t frame = 83 + 2 + 2; // "pN" and "[]"
    // Byte 60 lies in the value, so the checksum no longer fits. For byte 0 the length 87 (hex 57)
    // becomes 86 (hex 56), and the next frame no longer starts where the length says. The two
    // frames behind must still be counted, so the count cannot rest on that length.
    file[2 * frame + GetParam().byte] ^= 0x01;
    h.restart();
    test::writeBytes(h.storeFile(), file);

    h.open();
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p1"));
    EXPECT_EQ(h.fileBytes().size(), 2 * frame);
    ASSERT_TRUE(h.store->damage());
    const StoreDamage &damage = *h.store->damage();
    EXPECT_EQ(damage.offset, 2 * frame);
    // The copy and the cut take in the damaged frame too: 3 * 87 = 261 bytes, starting at offset
    // 174.
    EXPECT_EQ(damage.bytesCut, 3 * frame);
    EXPECT_EQ(damage.recordsCut, GetParam().recordsCut);
    ASSERT_FALSE(damage.copy.empty());
    EXPECT_EQ(damage.copy.parent_path(), h.dir.path());
    EXPECT_THAT(damage.copy.filename().string(), testing::StartsWith("palette_items.hls.damaged-"));
    EXPECT_EQ(test::readBytes(damage.copy), std::vector(file.begin() + 2 * frame, file.end()));

    h.reopen();
    EXPECT_FALSE(h.store->damage()) << "the cut is done once";
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFrame,
    testing::Values(DamageCase { "a byte of the value", 60, 2 }, DamageCase { "the length", 0, 2 }));

// Counting by following length fields made these 131072 palettes; no offset
// in them starts an intact frame, yet the bytes are not a torn last write.
TEST_F(StoreTest, RepeatedBytesAfterThePalettesAreDamageWithoutACount)
{
    h.open();
    appendNamed(3);
    auto file = h.fileBytes();
    const std::size_t palettes = file.size();
    // The loop adds 2^18 groups of four bytes, 1 MiB. Read as a length each group says 8, the size
    // of a frame with nothing between length and checksum, so any two groups look like a frame
    // until the checksum is compared.
    for (int i = 0; i < (1 << 18); ++i)
        file.insert(file.end(), { 0x08, 0x00, 0x00, 0x00 });
    h.restart();
    test::writeBytes(h.storeFile(), file);

    h.open();
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p1", "p2"));
    ASSERT_TRUE(h.store->damage());
    // A count of 0 appears with a torn tail as well. What tells the two apart is the copy, which
    // is kept here and left empty there.
    EXPECT_EQ(h.store->damage()->recordsCut, 0u);
    ASSERT_FALSE(h.store->damage()->copy.empty());
    EXPECT_EQ(std::filesystem::file_size(h.store->damage()->copy), file.size() - palettes);
}

// A length must be at least 8, for the length field and the checksum themselves, and must not
// reach past the end of the file. 0 and 7 break the first rule; 1000 breaks the second, as only 24
// bytes follow the good frame. The file must come back byte for byte as it was before the tail.
TEST_F(StoreTest, LengthsTheFileCannotHoldAreATornTail)
{
    h.open();
    appendNamed(1);
    const auto good = h.fileBytes();
    for (const std::uint32_t length : { 0u, 7u, 1000u }) {
        auto file = good;
        for (int i = 0; i < 4; ++i)
            file.push_back(std::uint8_t(length >> (8 * i)));
        file.resize(file.size() + 20, 0xAB);
        h.restart();
        test::writeBytes(h.storeFile(), file);
        h.open();
        EXPECT_EQ(h.store->recordCount(), 1u) << "length " << length;
        EXPECT_EQ(h.fileBytes(), good) << "length " << length;
    }
}

// On Linux ru_maxrss is in KiB. It is the highest value since the process started and does not
// fall, so a difference of two readings shows only growth beyond the earlier peak.
long peakResidentKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Reading back holds a bounded window, not the file: a 1 GiB file of zeros
// (sparse, so the test costs no disk) whose first frame is bogus is checked
// without the process growing by anything like its size.
TEST_F(StoreTest, AHugeBogusFileIsCheckedInBoundedMemory)
{
    // inspectStore() is called on the files directly and the store stays closed. The empty
    // registry is enough, because a length of 0 ends the scan at offset 0 and no record is
    // reached.
    const auto file = h.dir.path() / "palette_items.hls";
    test::writeBytes(file, {});
    std::filesystem::resize_file(file, std::uintmax_t(1) << 30);
    RecordCodecRegistry codecs;
    const long before = peakResidentKiB();
    const auto inspection = inspectStore(*h.fs, StoreFiles::locate(h.dir.path(), "palette_items"), codecs);
    EXPECT_EQ(inspection.log.scan.validEnd, 0u);
    EXPECT_EQ(inspection.log.fileSize, std::uint64_t(1) << 30);
    // The limit is 64 MiB, a sixteenth of the file, which leaves room for the window and for
    // ordinary allocations but not for the file's contents.
    EXPECT_LT(peakResidentKiB() - before, 64 * 1024);
}

// A frame with a correct checksum around `body` (key and value).
std::vector<std::uint8_t> checkedFrame(std::vector<std::uint8_t> body)
{
    // Four bytes are reserved for the length, which counts itself and the checksum: a body of 6
    // bytes gives a length of 14. The length must be filled in before the checksum is taken,
    // because the checksum covers it.
    std::vector<std::uint8_t> frame(4);
    const auto length = std::uint32_t(body.size() + 8);
    for (int i = 0; i < 4; ++i)
        frame[std::size_t(i)] = std::uint8_t(length >> (8 * i));
    frame.insert(frame.end(), body.begin(), body.end());
    const auto crc = crc32(frame);
    for (int i = 0; i < 4; ++i)
        frame.push_back(std::uint8_t(crc >> (8 * i)));
    return frame;
}

// The body starts with one byte for the kind of key, followed by the key and the value. `message`
// is a part of the text that the error must contain.
struct UnreadableCase {
    const char *what;
    std::vector<std::uint8_t> body;
    const char *message;
};

void PrintTo(const UnreadableCase &c, std::ostream *os)
{
    *os << c.what;
}

class UnreadableFrame : public StoreTest, public testing::WithParamInterface<UnreadableCase> { };

// The checksum is right, so these bytes are what was written and not damage. Cutting them away
// would lose data that can merely not be read here, so the open has to fail, leave the file as it
// is and give back the lock it took.
TEST_P(UnreadableFrame, FailsTheOpenAndReleasesTheLock)
{
    h.open();
    appendNamed(1);
    auto file = h.fileBytes();
    const auto bad = checkedFrame(GetParam().body);
    file.insert(file.end(), bad.begin(), bad.end());
    h.restart();
    test::writeBytes(h.storeFile(), file);

    try {
        h.open();
        FAIL() << "opened";
    } catch (const StoreOpenError &e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
        EXPECT_THAT(e.what(), HasSubstr(h.dir.path().string()));
    }
    EXPECT_TRUE(std::filesystem::exists(h.dir.path() / "palette_items.lock")) << "the lock file stays";
    EXPECT_TRUE(h.fs->tryLock(h.dir.path() / "palette_items.lock")) << "the lock is let go";
    EXPECT_EQ(h.fileBytes(), file) << "an unreadable frame is not cut away";
}

// Records are otherwise decoded when first asked for, yet each of these must be found during the
// open. In the second case the value announces 50 bytes and one follows.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableFrame,
    testing::Values(UnreadableCase { "key kind 2", { 2, 0, 0, 0, 0, 0 }, "unsupported key type 2" },
        UnreadableCase {
            "value past the frame", { 0, 9, 0, 0, 0, 4, 50, 0, 0, 0, 'a' }, "Not enough bytes available." },
        UnreadableCase { "not a record", { 0, 9, 0, 0, 0, 3, 1 }, "not a record" },
        UnreadableCase { "record with only a flag", { 0, 9, 0, 0, 0, 32, 1, 2, 3, 0 },
            "field id: expected text, found nothing" },
        UnreadableCase { "unregistered record type", { 0, 9, 0, 0, 0, 40, 0 }, "no codec" }));

// Stands for a stop after the old store file went away and before the compacted one got its name.
// The compaction file is then the only copy of the palettes and must be renamed, not deleted.
TEST_F(StoreTest, CompactionFileAloneTakesTheStoreFilesPlace)
{
    h.open();
    appendNamed(2);
    h.restart();
    std::filesystem::rename(h.storeFile(), h.compactionFile());

    h.open();
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p1"));
    EXPECT_TRUE(std::filesystem::exists(h.storeFile()));
    EXPECT_FALSE(std::filesystem::exists(h.compactionFile()));
}

// While the store file exists it is the one that counts, since a compaction file beside it may be
// half written. The three bytes form no frame, so using them by mistake would lose both palettes
// and show in the names.
TEST_F(StoreTest, CompactionFileBesideTheStoreFileIsDropped)
{
    h.open();
    appendNamed(2);
    h.restart();
    test::writeBytes(h.compactionFile(), { 1, 2, 3 });

    h.open();
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p1"));
    EXPECT_FALSE(std::filesystem::exists(h.compactionFile()));
}

// ---- Compaction -----------------------------------------------------------

struct ThresholdCase {
    // Records in the store; saving them again leaves this number as it is.
    int present;
    int compactsAt; // dead entries
};

void PrintTo(const ThresholdCase &c, std::ostream *os)
{
    *os << c.present << " present, compacts at " << c.compactsAt;
}

class CompactionThreshold : public StoreTest, public testing::WithParamInterface<ThresholdCase> { };

// Each save of an existing record makes one dead entry, its earlier frame, so the loop stops one
// short of the limit. With 100 present that is 60 dead and 160 frames. With 500 the limit is 76,
// as 76 / 500 = 0.152.
TEST_P(CompactionThreshold, NeedsMoreThanSixtyDeadAndMoreThanFifteenPercent)
{
    const auto [present, compactsAt] = GetParam();
    h.open();
    appendNamed(present);
    for (int i = 0; i < compactsAt - 1; ++i)
        h.store->saveRecord(h.store->recordAt(std::size_t(i)));
    h.settle();
    EXPECT_EQ(h.store->deadEntryCount(), std::size_t(compactsAt - 1));
    EXPECT_EQ(frameKeys(h.fileBytes()).size(), std::size_t(present + compactsAt - 1)) << "not compacted yet";

    h.store->saveRecord(h.store->recordAt(std::size_t(compactsAt - 1)));
    h.settle();
    EXPECT_EQ(h.store->deadEntryCount(), 0u);
    // The current frames, in the order they had in the file.
    std::vector<std::int64_t> expected;
    // Compaction copies live frames in file order, not in key order. With 100 present and 61 saved
    // again, the untouched keys 61 to 99 come first, followed by the newer frames of 0 to 60.
    for (int key = compactsAt; key < present; ++key)
        expected.push_back(key);
    for (int key = 0; key < compactsAt; ++key)
        expected.push_back(key);
    EXPECT_EQ(frameKeys(h.fileBytes()), expected);

    h.reopen();
    EXPECT_EQ(h.store->recordCount(), std::size_t(present));
    EXPECT_EQ(h.store->deadEntryCount(), 0u);
}

// 61 > 60 and 0.61 > 0.15; with 500, 61 is only 0.122 and 75 exactly 0.15.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompactionThreshold, testing::Values(ThresholdCase { 100, 61 }, ThresholdCase { 500, 76 }));

TEST_F(StoreTest, SixtyOneDeletionsInARowLeaveAnEmptyFile)
{
    h.open();
    appendNamed(61);
    h.reopen();
    ASSERT_EQ(h.store->deadEntryCount(), 0u);
    // Later records move down after each deletion, so position 0 is the lowest remaining key every
    // time. All 61 deletions are queued before settle() runs the first, and with no live record
    // left the compaction has nothing to copy.
    while (h.store->recordCount() > 0)
        h.store->deleteRecord(h.store->recordAt(0));
    h.settle();
    EXPECT_EQ(h.fileBytes().size(), 0u);
    EXPECT_EQ(h.store->deadEntryCount(), 0u);
}

TEST_F(StoreTest, FailedCompactionAfterAWriteLeavesTheWriteASuccessAndIsNotTriedAgain)
{
    h.open();
    appendNamed(100);
    std::vector<std::exception_ptr> compactionFailures;
    const auto collect = [&](std::exception_ptr e) { compactionFailures.push_back(e); };
    h.store->setCompactionFailureHandler(collect);
    // Saving renames nothing, so this fault passes the saves by and strikes the compaction that
    // the 61st one sets off.
    h.fs->inject(test::FaultyFileSystem::Fault::RenameFails);
    std::vector<std::exception_ptr> results;
    const auto done = [&](std::exception_ptr e) { results.push_back(e); };
    for (int i = 0; i < 62; ++i)
        h.store->saveRecord(h.store->recordAt(std::size_t(i)), done);
    h.settle();
    EXPECT_EQ(std::count(results.begin(), results.end(), nullptr), 62) << "every save reached the file";
    ASSERT_EQ(compactionFailures.size(), 1u) << "the 61st save's compaction failed; no second attempt";
    EXPECT_THROW(std::rethrow_exception(compactionFailures[0]), StoreIoError);
    // All 62 replaced frames are still in the file, because the failed compaction left the old
    // file in use.
    EXPECT_EQ(h.store->deadEntryCount(), 62u);
    EXPECT_FALSE(std::filesystem::exists(h.compactionFile()));

    // The next run compacts after its first write, here an add.
    h.reopen();
    // The handler belongs to the Store object, and reopening has made a new one, so it has to be
    // set again.
    h.store->setCompactionFailureHandler(collect);
    const auto before = h.fileBytes();
    h.fs->inject(test::FaultyFileSystem::Fault::RenameFails);
    results.clear();
    h.store->appendRecord(StoreHarness::item("added"), done);
    h.settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]) << "the add reached the file, so it succeeded";
    // One failure from each run. The add itself makes no dead entry; the 62 read back from the
    // file are what sets off the second attempt.
    EXPECT_EQ(compactionFailures.size(), 2u);
    EXPECT_EQ(h.fileBytes().size(), before.size() + 83 + 5 + 2) << "the write reached the file, which stays";
    h.reopen();
    EXPECT_THAT(names(*h.store), testing::Contains("added").Times(1));
    EXPECT_EQ(h.store->recordCount(), 101u);
}

// A failure that is not a store error (here an allocation during the
// compaction after a write) reaches the caller and every later write: the
// log's state is unknown after it, and nobody may wait for ever.
TEST_F(StoreTest, AnAllocationFailureInTheBackgroundReachesEveryLaterWrite)
{
    // The deletions are queued together, and the compaction they set off runs into the bad_alloc.
    // From then on the store must answer each write, a requested compaction included, with that
    // same error, and still call the completion handler.
    h.open();
    appendNamed(61);
    std::vector<std::exception_ptr> compactionFailures;
    h.store->setCompactionFailureHandler([&](std::exception_ptr e) { compactionFailures.push_back(e); });
    h.fs->inject(test::FaultyFileSystem::Fault::OutOfMemory);
    while (h.store->recordCount() > 0)
        h.store->deleteRecord(h.store->recordAt(0));
    h.settle();
    ASSERT_EQ(compactionFailures.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(compactionFailures[0]), std::bad_alloc);

    std::vector<std::exception_ptr> results;
    h.store->appendRecord(StoreHarness::item("later"), [&](std::exception_ptr e) { results.push_back(e); });
    h.store->compact([&](std::exception_ptr e) { results.push_back(e); });
    h.settle();
    ASSERT_EQ(results.size(), 2u);
    for (const auto &result : results)
        EXPECT_THROW(std::rethrow_exception(result), std::bad_alloc);
    EXPECT_EQ(h.store->recordCount(), 0u) << "the refused add is rolled back";
}

// If the writer kept retrying a write that accepts no bytes, settle() would not return. It has to
// report an I/O error instead, and file and memory go back to one palette.
TEST_F(StoreTest, AWriteThatMakesNoProgressFailsInsteadOfSpinning)
{
    h.open();
    appendNamed(1);
    const auto before = h.fileBytes();
    h.fs->inject(test::FaultyFileSystem::Fault::NoProgress);
    std::exception_ptr error;
    h.store->appendRecord(StoreHarness::item("stuck"), [&](std::exception_ptr e) { error = e; });
    h.settle();
    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), StoreIoError);
    EXPECT_EQ(h.fileBytes(), before);
    EXPECT_EQ(h.store->recordCount(), 1u);
}

// ---- Failed writes ----------------------------------------------------------

using Fault = test::FaultyFileSystem::Fault;

// A fault and the call it is to strike. Any text other than "append" and "save" is run as a
// delete.
struct FailureCase {
    Fault fault;
    const char *operation; // "append", "save" or "delete"
};

void PrintTo(const FailureCase &c, std::ostream *os)
{
    // Indexed by the enumerator's value, so the order must match that of Fault, and a fault used
    // in a case needs its entry here.
    static const char *const faults[]
        = { "none", "short write", "no space", "failing sync", "failing rename" };
    *os << faults[int(c.fault)] << " on " << c.operation;
}

class FailedWrite : public StoreTest, public testing::WithParamInterface<FailureCase> { };

// The memory change is already visible when the write fails, so it has to be undone, and
// subscribers need a second event to follow. The same object must be back under key 1, not a copy
// of it.
TEST_P(FailedWrite, RollsBackMemoryEmitsEventsAndReachesTheCaller)
{
    const auto [fault, operation] = GetParam();
    h.open();
    appendNamed(2);
    const auto fileBefore = h.fileBytes();
    const auto target = h.at(1);
    std::vector<StoreChange> events;
    h.store->subscribe([&](const StoreChange &change) { events.push_back(change); });

    h.fs->inject(fault);
    std::exception_ptr error;
    const auto done = [&](std::exception_ptr e) { error = e; };
    // Made a std::string so that == compares the text; on two char pointers it would compare
    // addresses.
    const std::string op = operation;
    // Save and delete act on the record under key 1; an append replaces this with the key it was
    // given. The undoing event must name the same key as the change.
    StoreKey key = std::uint32_t(1);
    if (op == "append") {
        key = h.store->appendRecord(StoreHarness::item("new"), done);
    } else if (op == "save") {
        target->setName("changed");
        h.store->saveRecord(target, done);
    } else {
        h.store->deleteRecord(target, done);
    }
    h.settle();

    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), StoreIoError);
    ASSERT_EQ(events.size(), 2u) << "one event for the change, one for its undoing";
    EXPECT_EQ(events[1].key, key);
    EXPECT_EQ(h.store->recordCount(), 2u);
    EXPECT_EQ(h.at(1), target);
    EXPECT_EQ(target->key(), StoreKey(std::uint32_t(1)));
    // The save and the delete had each made an entry dead. Undoing them must take that back too,
    // or the count would drift and compaction would start too early.
    EXPECT_EQ(h.store->deadEntryCount(), 0u);
    EXPECT_EQ(h.fileBytes(), fileBefore) << "nothing of the failed frame stays in the file";

    // The next write goes where the failed one would have gone.
    h.store->appendRecord(StoreHarness::item("after"));
    h.settle();
    h.reopen();
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p1", "after"));
}

// With a failing sync the frame may already be whole in the file, but the caller is told that the
// write failed, so the frame must be cut off again just like a partial one.
INSTANTIATE_TEST_SUITE_P(Cases, FailedWrite,
    testing::Values(FailureCase { Fault::ShortWrite, "append" }, FailureCase { Fault::NoSpace, "save" },
        FailureCase { Fault::SyncFails, "delete" }, FailureCase { Fault::SyncFails, "append" },
        FailureCase { Fault::ShortWrite, "delete" }));

TEST_F(StoreTest, AFailedWriteUnderAKeyWithALaterWriteLeavesMemoryAsTheFile)
{
    h.open();
    const auto item = StoreHarness::item("short-lived");
    // The fault is spent on the append, so the deletion behind it goes through. Both calls are
    // made before any file work runs: when the append fails, memory already shows the deletion,
    // and undoing the append must not disturb that newer state.
    h.fs->inject(Fault::NoSpace);
    h.store->appendRecord(item); // fails
    h.store->deleteRecord(item); // reaches the file
    h.settle();
    EXPECT_EQ(h.store->recordCount(), 0u);
    // The append's frame did not stay in the file, so the deletion replaced nothing and no entry
    // is dead.
    EXPECT_EQ(h.store->deadEntryCount(), 0u);
    h.reopen();
    EXPECT_EQ(h.store->recordCount(), 0u);
}

// Records read back are decoded when first asked for; that must not show:
// one object per record, bound to its key, and one that is replaced by a
// write that fails comes back as it was.
TEST_F(StoreTest, RecordsReadBackAreOneObjectEachAndComeBackAfterAFailedWrite)
{
    h.open();
    appendNamed(3);
    h.reopen();
    // Asking by position and by key must give the same pointer: the first request decodes the
    // record and the store keeps that object.
    EXPECT_EQ(h.store->recordAt(1), h.store->recordFor(std::uint32_t(1)));
    EXPECT_EQ(h.store->recordAt(1)->key(), StoreKey(std::uint32_t(1)));

    h.fs->inject(Fault::NoSpace);
    std::exception_ptr error;
    // Nobody has asked for record 2 since the reopen, so it is still encoded when it is replaced.
    // Undoing the put must bring it back in a form that can still be decoded and bound to its key.
    h.store->putRecord(
        std::uint32_t(2), StoreHarness::item("replacement"), [&](std::exception_ptr e) { error = e; });
    h.settle();
    ASSERT_TRUE(error);
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p1", "p2"));
    EXPECT_EQ(h.at(2)->key(), StoreKey(std::uint32_t(2)));
}

// A pass over every record (an index being made) must not decode the store
// for good: records still encoded are visited as passing copies.
TEST_F(StoreTest, ForEachRecordVisitsInKeyOrderWithoutKeepingDecodedCopies)
{
    h.open();
    appendNamed(3);
    h.reopen();
    const auto kept = h.store->recordAt(1); // decoded and kept from now on
    std::vector<std::string> visited;
    std::vector<bool> bound;
    // The name is copied out inside the call, because the reference may be to a passing copy that
    // does not outlast it. isInStore() tells the two kinds apart, as a passing copy is bound to no
    // store.
    h.store->forEachRecord([&](const StoreKey &key, const StoredRecord &record) {
        visited.push_back(describeKey(key) + "=" + *static_cast<const PaletteItem &>(record).name());
        bound.push_back(record.isInStore());
        if (record.isInStore()) {
            EXPECT_EQ(&record, kept.get());
        }
    });
    EXPECT_THAT(visited, ElementsAre("0=p0", "1=p1", "2=p2"));
    EXPECT_THAT(bound, ElementsAre(false, true, false)) << "only the kept record is the store's";

    // One record the same way.
    std::string name;
    EXPECT_TRUE(h.store->visitRecord(std::uint32_t(2), [&](const StoredRecord &record) {
        name = *static_cast<const PaletteItem &>(record).name();
        EXPECT_FALSE(record.isInStore());
    }));
    EXPECT_EQ(name, "p2");
    // For an absent key the visitor must not be called at all, and the result alone says so.
    EXPECT_FALSE(h.store->visitRecord(std::uint32_t(9), [](const StoredRecord &) { ADD_FAILURE(); }));
}

// ---- Locking --------------------------------------------------------------

// Removing the lock file after letting go would race with a process that has
// just opened it: that one would lock a file nobody else can see.
TEST_F(StoreTest, ClosingLetsTheLockGoAndLeavesItsFile)
{
    h.open();
    const auto lockFile = h.dir.path() / "palette_items.lock";
    // The open store holds the lock, and a second attempt is refused even within the same process.
    EXPECT_FALSE(h.fs->tryLock(lockFile));
    h.restart(); // closes the store
    EXPECT_TRUE(std::filesystem::exists(lockFile));
    EXPECT_TRUE(h.fs->tryLock(lockFile));
}

// Two pipes set the order: the child reports over `ready` that it has the store open, then holds
// it until the parent closes `release`.
TEST_F(StoreTest, ASecondProcessCannotOpenTheStore)
{
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    // The fork comes before h.open(), so the child inherits no open store and takes the lock
    // through files it opens itself.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // The child must close its own writing end of `release`; while any writing end is open,
        // its read below would not see the end of the pipe.
        close(release[1]);
        QueueExecutor owner;
        QueueExecutor writer;
        StoreManager manager(owner, writer, posixFileSystem());
        manager.initStore(h.dir.path());
        manager.openStore("palette_items");
        const char byte = 'r';
        (void)!write(ready[1], &byte, 1);
        char ignored;
        (void)!read(release[0], &ignored, 1);
        // _exit runs no destructors, so the child does not clear away the temporary folder that it
        // shares with the parent. The system drops the lock when the process ends.
        _exit(0);
    }
    // With this end closed the read below returns 0 if the child dies before it reports, and the
    // assertion fails instead of waiting for ever.
    close(ready[1]);
    close(release[0]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);

    try {
        h.open();
        ADD_FAILURE() << "opened while another process holds the store";
    } catch (const StoreLockedError &e) {
        EXPECT_THAT(e.what(), HasSubstr("Another Huelark"));
        EXPECT_THAT(e.what(), HasSubstr(h.dir.path().string()));
    }
    close(release[1]);
    int status = 0;
    // Waiting until the child has ended makes sure that its lock is gone before the store is
    // opened again.
    waitpid(child, &status, 0);
    EXPECT_NO_THROW(h.open());
}

} // namespace
} // namespace huelark
