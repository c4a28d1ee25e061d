/*
 * Checks RecordIndex against std::map by applying the same random operations to both. Every step
 * compares the returned record, the size, a lookup by key and one random position; a full walk in
 * key order ends the test. The stored value is the number of the step that wrote it, so a stale
 * record left by an overwrite shows up as a wrong number.
 */
#include "core/store/record_index.h"

#include "core/store/stored_record.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace huelark {
namespace {

struct Tagged : StoredRecord {
    explicit Tagged(int v)
        : value(v)
    { }
    int value;
};

// The static_cast holds because the test puts nothing but Tagged records into the index.
int valueOf(const RecordIndex::Record &record)
{
    return static_cast<const Tagged &>(*record).value;
}

// Random inserts, overwrites and erases, checked against std::map after each
// step by key, by position and in order.
TEST(RecordIndex, AgreesWithAnOrderedMap)
{
    RecordIndex index;
    std::map<StoreKey, int> model;
    std::mt19937 random(7);
    // With 401 numbers for 5000 steps, keys repeat often, so overwrites and successful erases both
    // occur.
    std::uniform_int_distribution<int> keys(0, 400);
    for (int step = 0; step < 5000; ++step) {
        // Mostly integer keys, a few text keys, which sort after them.
        const StoreKey key
            = step % 10 == 0 ? StoreKey(std::to_string(keys(random))) : StoreKey(std::uint32_t(keys(random)));
        if (random() % 3 == 0) {
            const auto removed = index.erase(key);
            EXPECT_EQ(removed != nullptr, model.erase(key) == 1);
        } else {
            const auto previous = index.insertOrAssign(key, std::make_shared<Tagged>(step));
            // Must run before the model is updated, since afterwards it contains the key in any
            // case.
            EXPECT_EQ(previous != nullptr, model.contains(key));
            model[key] = step;
        }
        ASSERT_EQ(index.size(), model.size());
        const auto *found = index.find(key);
        EXPECT_EQ(found != nullptr, model.contains(key));
        if (!model.empty()) {
            const std::size_t position = std::size_t(random()) % model.size();
            const auto expected = std::next(model.begin(), std::ptrdiff_t(position));
            EXPECT_EQ(index.keyAt(position), expected->first);
            EXPECT_EQ(valueOf(index.recordAt(position)), expected->second);
        }
    }
    auto expected = model.begin();
    index.forEach([&](const StoreKey &key, const RecordIndex::Record &record) {
        // Stops this callback before it dereferences the end if the index yields too many entries;
        // the check after the walk catches too few.
        ASSERT_NE(expected, model.end());
        EXPECT_EQ(key, expected->first);
        EXPECT_EQ(valueOf(record), expected->second);
        ++expected;
    });
    EXPECT_EQ(expected, model.end());
}

} // namespace
} // namespace huelark
