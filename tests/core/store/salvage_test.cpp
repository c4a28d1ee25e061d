#include "store_harness.h"

#include "core/store/salvage.h"
#include "core/store/store_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace huelark {
namespace {

using test::LogBytes;
using test::StoreHarness;
using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<std::string> names(Store &store)
{
    std::vector<std::string> result;
    for (const auto &record : store.recordValues())
        result.push_back(static_cast<PaletteItem &>(*record).name().value_or("<none>"));
    return result;
}

std::vector<std::string> namesBut(int count, int missing)
{
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i) {
        if (i != missing)
            result.push_back("p" + std::to_string(i));
    }
    return result;
}

LogBytes palettes(int count)
{
    LogBytes log;
    for (int i = 0; i < count; ++i)
        log.put(std::uint32_t(i), "p" + std::to_string(i));
    return log;
}

class Salvage : public testing::Test {
protected:
    std::shared_ptr<Store> openWith(const std::vector<std::uint8_t> &bytes)
    {
        test::writeBytes(h.storeFile(), bytes);
        return h.open();
    }

    // Recovers the copy that opening kept into the open store.
    std::size_t recover(std::exception_ptr *error = nullptr)
    {
        auto records = salvageRecords(*h.fs, h.store->damage()->copy, h.store->codecs());
        std::size_t recovered = 0;
        bool finished = false;
        recoverRecords(*h.store, std::move(records), [&](std::size_t count, std::exception_ptr e) {
            recovered = count;
            if (error)
                *error = e;
            finished = true;
        });
        h.settle();
        EXPECT_TRUE(finished);
        return recovered;
    }

    StoreHarness h;
};

// A bit of the length gone bad once made the frame reach past the end of the
// file, which passed for a torn last write: every later palette was cut
// without a copy or a word.
TEST_F(Salvage, BitTwentyOfALengthInTwoThousandPalettesKeepsACopyAndCountsTheRest)
{
    const auto log = palettes(2000);
    auto bytes = log.bytes();
    bytes[log.starts[2] + 2] ^= 0x10;
    openWith(bytes);

    EXPECT_EQ(h.store->recordCount(), 2u);
    EXPECT_EQ(h.fileBytes().size(), log.starts[2]);
    ASSERT_TRUE(h.store->damage());
    EXPECT_EQ(h.store->damage()->recordsCut, 1997u);
    ASSERT_FALSE(h.store->damage()->copy.empty());
    EXPECT_EQ(
        test::readBytes(h.store->damage()->copy), std::vector(bytes.begin() + log.starts[2], bytes.end()));
}

struct FlipCase {
    const char *what;
    std::size_t byte; // of the fourth of seven frames
    std::uint8_t bit;
};

void PrintTo(const FlipCase &c, std::ostream *os)
{
    *os << c.what;
}

class FlippedBit : public Salvage, public testing::WithParamInterface<FlipCase> { };

TEST_P(FlippedBit, CostsOnlyThePaletteWhoseFrameItTouches)
{
    const auto log = palettes(7);
    auto bytes = log.bytes();
    bytes[log.starts[3] + GetParam().byte] ^= GetParam().bit;
    openWith(bytes);
    ASSERT_TRUE(h.store->damage());
    EXPECT_EQ(h.store->damage()->recordsCut, 3u);
    ASSERT_FALSE(h.store->damage()->copy.empty());

    EXPECT_EQ(recover(), 3u);
    EXPECT_THAT(names(*h.store), ElementsAreArray(namesBut(7, 3)));
    h.reopen();
    EXPECT_THAT(names(*h.store), ElementsAreArray(namesBut(7, 3)));
    EXPECT_FALSE(h.store->damage());
}

// A palette saved between the cut and Recover must not take a key that the
// copy gives back: the copy's palette would then be left out.
TEST_F(Salvage, APaletteSavedBeforeRecoveringTakesAKeyAboveTheCutOnes)
{
    const auto log = palettes(5);
    auto bytes = log.bytes();
    bytes[log.starts[1] + 2] ^= 0x10;
    openWith(bytes);
    ASSERT_EQ(h.store->recordCount(), 1u);

    EXPECT_EQ(h.store->appendRecord(StoreHarness::item("new")), 5u);
    h.settle();
    EXPECT_EQ(recover(), 3u);
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p2", "p3", "p4", "new"));
}

INSTANTIATE_TEST_SUITE_P(Cases, FlippedBit,
    testing::Values(FlipCase { "bit 20 of the length", 2, 0x10 }, FlipCase { "bit 0 of the length", 0, 0x01 },
        FlipCase { "a bit of the key", 5, 0x04 }, FlipCase { "a bit of the name", 60, 0x02 },
        FlipCase { "a bit of the checksum", 85, 0x80 }));

// Frames are replayed as opening replays them, past garbage between them:
// a later version wins, a deletion stays, and a key the store holds is the
// store's.
TEST_F(Salvage, TheCopyIsReplayedInOrderAndOnlyKeysTheStoreLacksComeBack)
{
    const std::vector<std::uint8_t> junk = { 0x08, 0, 0, 0, 0x08, 0, 0, 0, 0xFF, 0x20, 0x01 };
    LogBytes log = palettes(2);
    log.raw(junk)
        .put(2, "x")
        .put(3, "y")
        .raw(junk)
        .erase(3)
        .put(1, "p1 renamed")
        .put(2, "x2")
        .raw(junk)
        .put(4, "z")
        .raw(junk);
    openWith(log.bytes());
    ASSERT_TRUE(h.store->damage());
    std::vector<StoreKey> changed;
    h.store->subscribe([&](const StoreChange &change) { changed.push_back(change.key); });

    EXPECT_EQ(recover(), 2u);
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p1", "x2", "z"));
    EXPECT_THAT(changed, ElementsAre(StoreKey(std::uint32_t(2)), StoreKey(std::uint32_t(4))));
    EXPECT_EQ(recover(), 0u) << "a second recovery finds every key held";
}

TEST_F(Salvage, AFailedWriteRollsBackItsPaletteAndIsReported)
{
    auto log = palettes(5);
    auto bytes = log.bytes();
    bytes[log.starts[1] + 60] ^= 0x01;
    openWith(bytes);
    h.fs->inject(test::FaultyFileSystem::Fault::NoSpace);

    std::exception_ptr error;
    EXPECT_EQ(recover(&error), 2u);
    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), StoreIoError);
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p3", "p4"));
    h.reopen();
    EXPECT_THAT(names(*h.store), ElementsAre("p0", "p3", "p4"));
}

// The copy is a file from outside: a FIFO must not block the reader, and a
// folder, a link or anything too large is refused before it is read.
TEST_F(Salvage, OnlyAPlainFileOfBoundedSizeIsRead)
{
    const auto fifo = h.dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = h.dir.path() / "huge";
    test::writeBytes(huge, {});
    std::filesystem::resize_file(huge, maxSalvageBytes + 1);
    const auto link = h.dir.path() / "link";
    std::filesystem::create_symlink(huge, link);
    RecordCodecRegistry codecs;
    for (const auto &path : { fifo, h.dir.path(), link, huge, h.dir.path() / "missing" })
        EXPECT_THROW(salvageRecords(*h.fs, path, codecs), StoreIoError) << path;
}

} // namespace
} // namespace huelark
