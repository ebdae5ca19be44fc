/*
 * Checks the id counters, one per record type, that hand out new ids. Loading a record with a
 * stored id moves its type's counter past that id, so later ids do not collide with loaded ones.
 * The counters are static, so tests must reset them.
 */
#include "foundation/IDPool.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/LogCapture.h"

namespace {

struct Record : IDBlock {
    explicit Record(int storedId) { id = storedId; }
};
struct OtherRecord : IDBlock {};

class IDPoolTest : public testing::Test {
protected:
    IDPoolTest() { IDPool<Record>::Reset(); }
    ~IDPoolTest() override { IDPool<Record>::Reset(); }
};

TEST_F(IDPoolTest, HandsOutIncreasingIdsPerType) {
    EXPECT_EQ(IDPool<Record>::GetNextID(), 0);
    EXPECT_EQ(IDPool<Record>::GetNextID(), 1);
    // The fixture resets only the counter for Record, so this one is reset here.
    IDPool<OtherRecord>::Reset();
    EXPECT_EQ(IDPool<OtherRecord>::GetNextID(), 0);
    EXPECT_EQ(IDPool<Record>::GetNextID(), 2);
}

TEST_F(IDPoolTest, LoadedIdsAreNeverHandedOutAgain) {
    IDPool<Record>::OnItemLoaded(Record(4));
    // A lower id loaded later must not pull the counter back: after 4 and then 2, the next id is
    // 5.
    IDPool<Record>::OnItemLoaded(Record(2));
    EXPECT_EQ(IDPool<Record>::GetNextID(), 5);
    EXPECT_EQ(IDPool<Record>::GetNextID(), 6);
    // A negative id leaves the counter alone, so 7 follows 6.
    IDPool<Record>::OnItemLoaded(Record(-3));
    EXPECT_EQ(IDPool<Record>::GetNextID(), 7);
}

TEST_F(IDPoolTest, StopsAtTheLargestIntWithAWarning) {
    TestSupport::LogCapture log;
    const int largest = std::numeric_limits<int>::max();
    IDPool<Record>::OnItemLoaded(Record(largest));
    EXPECT_TRUE(log.Contains("[IDPool] Loaded id 2147483647 leaves no room for new ids."));
    // Adding one to the largest int would overflow, so the counter stays put and both calls return
    // the same value.
    EXPECT_EQ(IDPool<Record>::GetNextID(), largest);
    EXPECT_EQ(IDPool<Record>::GetNextID(), largest);
    EXPECT_TRUE(log.Contains("[IDPool] Out of ids."));
}

}  // namespace
