/*
 * Holds the members in one array and builds the set queries on top of it, so they can be tested
 * for membership and also reached by index. The TypedAccess base calls `count` and `objectAtIndex`
 * to offer typed reads and range-for loops without a cast at the call site.
 */
#pragma once

#include "ksr/engine/foundation/containers/ns_array.h"

/// Keeps the first of each equal object, in the order in which they were added.
class NSSet : public NSObject, public TypedAccess<NSSet> {
public:
    static NSSet* set();
    static NSSet* setWithObject(NSObject* object);
    static NSSet* setWithObjectscount(NSObject* const* source, unsigned sourceCount);
    static NSSet* setWithArray(const NSArray* source);
    static NSSet* setWithSet(const NSSet* source);

    NSSet* init() override;
    virtual NSSet* initWithObjectscount(NSObject* const* source, unsigned sourceCount);
    virtual NSSet* initWithArray(const NSArray* source);
    virtual NSSet* initWithSet(const NSSet* source);
    void dealloc() override;

    virtual int count() const;
    virtual bool isEqualToSet(const NSSet* other) const;
    /// An autoreleased copy.
    virtual NSArray* allObjects() const;
    virtual bool containsObject(NSObject* object) const;
    virtual bool isSubsetOfSet(const NSSet* other) const;
    virtual bool intersectsSet(const NSSet* other) const;
    virtual void removeAllObjects();

    // ObjectRange asks for indexes from 0 to `count() - 1` and passes over a null answer.
    NSObject* objectAtIndex(int index) const;
    void addObject(NSObject* object);
    void removeObject(NSObject* object);

private:
    int countSharedWith(const NSSet* other) const;

    NSArray* objects = nullptr;
};
