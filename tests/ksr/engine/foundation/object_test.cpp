/*
 * Checks when reference-counted objects are freed, by direct release or by a pool drain. Each
 * Tracked object appends its id to the fixture's list as it is deallocated, so the list shows both
 * the order and the number of frees.
 */
#include "tests/ksr/engine/foundation/pool_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ObjectTest : public PoolFixture {
protected:
    struct Tracked : NSObject {
        Tracked(std::vector<int>& log, int id) : log(log), id(id) {}
        void dealloc() override {
            log.push_back(id);
            // This adds to the pool while a drain may be running, so the drain has to cope with
            // entries that appear meanwhile.
            autoreleased(heir);
            NSObject::dealloc();
        }

        std::vector<int>& log;
        int id;
        NSObject* heir = nullptr;
    };

    Tracked* make(int id) { return new Tracked(freed, id); }

    std::vector<int> freed;
};

TEST_F(ObjectTest, TheLastReleaseFreesItOnce) {
    NSObject* object = make(1)->retain();
    object->release();
    EXPECT_THAT(freed, IsEmpty());
    object->release();

    NSObject* uncounted = make(2);
    // Releasing at a count of zero must free the object as well, not wrap around.
    uncounted->refCount = 0;
    uncounted->release();
    EXPECT_THAT(freed, ElementsAre(1, 2));
}

TEST_F(ObjectTest, ADrainReleasesEveryEntryNewestFirst) {
    // Object 1 has two references and two pool entries, so only its second entry frees it.
    // Draining from the newest, 4 survives by its extra reference, 2 is freed and adds its heir 3,
    // which goes next, and 1 comes last.
    make(1)->autorelease()->autorelease()->retain();
    NSAutoReleasePool::addToAutorelease(nullptr);
    autoreleased(make(2))->heir = make(3);
    NSObject* kept = make(4)->autorelease()->retain();

    NSAutoReleasePool::performAutorelease();
    EXPECT_THAT(freed, ElementsAre(2, 3, 1));
    EXPECT_EQ(kept->refCount, 1);
    kept->release();
}

TEST_F(ObjectTest, ClearingThePoolLeavesItsObjectsAlive) {
    NSObject* object = make(1)->autorelease();
    // Clearing forgets the entries without releasing them, so the test must drop the reference
    // itself.
    NSAutoReleasePool::clearPool();
    NSAutoReleasePool::performAutorelease();
    EXPECT_THAT(freed, IsEmpty());
    object->release();
}

}  // namespace
