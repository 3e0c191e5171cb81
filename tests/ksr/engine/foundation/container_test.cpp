/*
 * Pins down the order, growth, matching and ownership rules of the engine's containers, using
 * one-letter strings as contents. lettersOf builds a container from a text, the test edits it, and
 * textsOf turns it back into texts to compare. The strings belong to the autorelease pool, which
 * the fixture drains after each test; a test that drains it earlier must retain what it still
 * needs.
 */
#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/containers/list.h"
#include "ksr/engine/foundation/containers/ns_dictionary.h"
#include "ksr/engine/foundation/containers/ns_set.h"
#include "ksr/engine/foundation/containers/retained_list.h"
#include "tests/ksr/engine/foundation/pool_fixture.h"

namespace {

using testing::ElementsAre;
using ContainerTest = PoolFixture;

/// One string for each letter.
template <class Container = NSArray>
Container* lettersOf(StringRef letters) {
    Container* container = autoreleased(new Container)->init();
    for (size_t i = 0; i < letters.size(); ++i) {
        // Each letter becomes an object of its own, so equal letters match by content but not by
        // pointer. Several tests below rest on that difference.
        container->addObject(NSS(letters.substr(i, 1)));
    }
    return container;
}

TEST_F(ContainerTest, AnArrayDoublesAndMatchesByContent) {
    // Sixteen letters just fill the capacity of 16; the seventeenth doubles it.
    EXPECT_EQ(lettersOf(U"abcdefghijklmnop")->capacity(), 16);
    EXPECT_EQ(lettersOf(U"abcdefghijklmnopq")->capacity(), 32);

    // Only the first match is removed: "abacd" becomes b a c d, "z" changes nothing, dropping the
    // last gives b a c, and slot 0 turns into x. The null is stored and counted like any element.
    NSArray* array = NSArray::arrayWithArray(lettersOf(U"abacd"));
    array->removeObject(NSS(U"a"));
    array->removeObject(NSS(U"z"));
    array->removeLastObject();
    array->replaceObjectAtIndexWithObject(0, NSS(U"x"));
    array->addObject(nullptr);
    EXPECT_THAT(textsOf(array), ElementsAre("x", "a", "c", "(null)"));
    EXPECT_TRUE(array->containsObject(NSS(U"c")));
    EXPECT_FALSE(array->containsObject(NSS(U"d")));
}

TEST_F(ContainerTest, StoringAnObjectOverItselfKeepsItAlive) {
    NSArray* array = retained(lettersOf(U"a"));
    DynamicArray* slots = retained(lettersOf<DynamicArray>(U"b"));
    NSDictionary* pairs = retained(NSDictionary::dictionaryWithObjectforKey(NSS(U"c"), NSS(U"k")));
    // After this drain the containers hold the only references to their contents. A store that
    // released the old object before retaining the new one would free the very object it is
    // storing.
    NSAutoReleasePool::performAutorelease();

    array->replaceObjectAtIndexWithObject(0, array->objectAtIndex(0));
    slots->setObjectAt(slots->firstObject(), 0);
    pairs->setObjectforKey(pairs->pairs().front().value, pairs->pairs().front().key);
    // Copying a dictionary into itself must not empty it before its pairs have been read.
    pairs->setDictionary(pairs);
    EXPECT_THAT(textsOf(autoreleased(array)), ElementsAre("a"));
    EXPECT_THAT(textsOf(autoreleased(slots)), ElementsAre("b"));
    EXPECT_EQ(utf8Of(autoreleased(pairs)->objectForText(U"k")), "c");
}

TEST_F(ContainerTest, ASetKeepsTheFirstOfEqualObjects) {
    NSArray* source = lettersOf(U"aba");
    NSSet* set = NSSet::setWithArray(source);
    EXPECT_THAT(textsOf(set->allObjects()), ElementsAre("a", "b"));
    // Compared by pointer: of the two equal "a" strings the set keeps the earlier object.
    EXPECT_EQ(set->objectAtIndex(0), source->objectAtIndex(0));

    EXPECT_TRUE(set->isEqualToSet(lettersOf<NSSet>(U"ba")));
    EXPECT_FALSE(set->isEqualToSet(lettersOf<NSSet>(U"a")));
    EXPECT_TRUE(set->isSubsetOfSet(lettersOf<NSSet>(U"cba")));
    EXPECT_FALSE(set->isSubsetOfSet(lettersOf<NSSet>(U"ac")));
    EXPECT_TRUE(set->intersectsSet(NSSet::setWithObject(NSS(U"b"))));
    EXPECT_FALSE(set->intersectsSet(lettersOf<NSSet>(U"cd")));
}

TEST_F(ContainerTest, ADictionaryListsTheNewestPairFirst) {
    // The pairs go in as a=1, b=2, c=3, a=2. Setting "a" again replaces its value and also moves
    // it to the front, so the keys read a, c, b.
    NSDictionary* pairs =
        NSDictionary::dictionaryWithObjectsforKeys(lettersOf(U"1232"), lettersOf(U"abca"));
    EXPECT_THAT(textsOf(pairs->allKeys()), ElementsAre("a", "c", "b"));
    EXPECT_THAT(textsOf(pairs->allValues()), ElementsAre("2", "3", "2"));
    EXPECT_THAT(textsOf(pairs->allKeysForObject(NSS(U"2"))), ElementsAre("a", "b"));
    EXPECT_EQ(pairs->objectForKey(nullptr), nullptr);

    // The copy reads the newest pair first and adds each in turn, which reverses the order.
    // Equality still holds, as it does not depend on order.
    NSDictionary* copy = NSDictionary::dictionaryWithDictionary(pairs);
    EXPECT_THAT(textsOf(copy->allKeys()), ElementsAre("b", "c", "a"));
    EXPECT_TRUE(copy->isEqualToDictionary(pairs));
    copy->setObjectforKey(NSS(U"4"), NSS(U"c"));
    EXPECT_FALSE(copy->isEqualToDictionary(pairs));
    // The absent key "z" is passed over, which leaves only c=4.
    copy->removeObjectsForKeys(lettersOf(U"azb"));
    EXPECT_THAT(textsOf(copy->allValues()), ElementsAre("4"));
}

TEST_F(ContainerTest, ADynamicArrayCountsItsHoles) {
    DynamicArray* slots = lettersOf<DynamicArray>(U"");
    EXPECT_EQ(slots->lastObject(), nullptr);
    // Storing at index 5 makes the count 6, with empty slots 0 to 4 included, and fits the initial
    // capacity of 10. Index 12 needs 13 slots and growth adds 10 more, giving 23.
    slots->setObjectAt(NSS(U"a"), 5);
    EXPECT_EQ(slots->count(), 6);
    EXPECT_EQ(slots->capacity(), 10);
    slots->setObjectAt(NSS(U"b"), 12);
    EXPECT_EQ(slots->capacity(), 23);

    // Unsetting empties a slot without lowering the count, so the next object goes to index 13 and
    // not into the hole. Only removeAllObjects resets the count.
    slots->unsetObjectAtIndex(12);
    EXPECT_EQ(slots->addObject(NSS(U"c")), 13);
    slots->unsetAll();
    EXPECT_EQ(slots->count(), 14);
    slots->removeAllObjects();
    EXPECT_EQ(slots->count(), 0);
}

TEST_F(ContainerTest, ADynamicArrayShiftsAndMatchesByPointer) {
    // With no hole, the first empty index is the count. Inserting x needs 11 slots, so the
    // capacity becomes 11 + 10 = 21. Index 3 then holds c; the new "a" string matches nothing,
    // since removal goes by pointer; index 4 by then holds e.
    DynamicArray* slots = lettersOf<DynamicArray>(U"abcdefghij");
    EXPECT_EQ(slots->getFirstEmptyIndex(), 10);
    slots->insertObjectatIndex(NSS(U"x"), 1);
    EXPECT_EQ(slots->capacity(), 21);
    slots->removeObjectAtIndex(3);
    slots->removeObject(NSS(U"a"));
    slots->removeObject(slots->objectAtIndex(4));
    // Nine objects are left, so 9 is the first index past the end. Reads there give null and
    // removals do nothing.
    for (const int outside : {-1, 9, 100}) {
        slots->removeObjectAtIndex(outside);
        slots->unsetObjectAtIndex(outside);
        EXPECT_EQ(slots->objectAtIndex(outside), nullptr);
    }
    EXPECT_THAT(textsOf(slots), ElementsAre("a", "x", "b", "d", "f", "g", "h", "i", "j"));
    EXPECT_EQ(slots->getFirstEmptyIndex(), 9);
}

TEST_F(ContainerTest, ALoopPassesOverHolesAndSurvivesGrowth) {
    DynamicArray* slots = lettersOf<DynamicArray>(U"abcd");
    slots->unsetObjectAtIndex(0);
    std::string seen;
    for (NSString* letter : slots->each<NSString>()) {
        seen += letter->utf8();
        if (seen == "b") {
            slots->unsetObjectAtIndex(2);
            // Growing to index 500 in mid-loop replaces the storage, so the loop must look up both
            // storage and count anew at each step. It passes over the slots emptied at 0 and 2 and
            // the holes before 500.
            slots->setObjectAt(NSS(U"e"), 500);
        }
    }
    EXPECT_EQ(seen, "bde");
}

TEST_F(ContainerTest, ARetainedListUnlinksThroughTheLinkFound) {
    NSObject* older = NSS(U"a");
    ListNode* head = nullptr;
    listAdd(&head, older);
    listAdd(&head, NSS(U"a"));
    EXPECT_EQ(older->refCount, 2);
    // New nodes go in at the head, so the older string is second. The search matches by pointer
    // and returns the address of the link that leads to the node, so removal can redirect that
    // link without a special case for the head.
    EXPECT_EQ(listSearch(&head, older), &head->next);
    listRemove(listSearch(&head, older));
    EXPECT_EQ(older->refCount, 1);
    EXPECT_EQ(listSearch(&head, older), nullptr);
    listRemove(&head);
    // The list is already empty here, and removing from it must do nothing.
    listRemove(&head);
    EXPECT_EQ(head, nullptr);
}

TEST_F(ContainerTest, AListIsEditedAtBothEndsAndBetween) {
    List list;
    list.pop_back();
    list.pop_front();
    list.push_back(NSS(U"b"));
    list.push_front(NSS(U"a"));
    list.insert(list.end(), NSS(U"d"));
    list.insert(--list.end(), NSS(U"c"));
    // The list abcd is appended to itself and must stop after its original four, giving abcdabcd.
    // Index 8 is past the end and ignored, erasing 1 leaves acdabcd, and three before the end is
    // the b at index 4. The two pops then leave cdac.
    list.concatenate(list);
    list.erase(8);
    list.erase(1);
    list.erase(list.end() -= 3);
    list.pop_back();
    list.pop_front();

    std::string letters;
    for (NSObject* letter : list) {
        letters += utf8Of(letter);
    }
    EXPECT_EQ(letters, "cdac");
    // The one reference is the pool's: this list does not retain its objects, so their owner must
    // outlive their use here.
    EXPECT_EQ(list.getObj(list[2])->refCount, 1);
}

}  // namespace
