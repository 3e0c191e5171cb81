#pragma once

#include <vector>

#include "ksr/engine/foundation/containers/object_range.h"
#include "ksr/engine/foundation/objects/ns_object.h"

/// An array addressed by id, with holes. It retains its objects and compares them by pointer.
///
/// Unsetting leaves a hole and keeps every other index; removing shifts the later slots down.
/// An index outside the array reads as null and is ignored by both.
class DynamicArray : public NSObject, public TypedAccess<DynamicArray> {
public:
    static constexpr int kNotFound = -1;

    DynamicArray* init() override;
    virtual DynamicArray* initWithCapacity(int slots);
    virtual DynamicArray* initWithCapacityandOverReallocValue(int slots, int extraSlots);
    void dealloc() override;

    /// Grows the array as needed. A negative index is ignored.
    virtual void setObjectAt(NSObject* object, int index);
    /// Returns the index, one past the highest so far: holes are not reused.
    virtual int addObject(NSObject* object);
    virtual NSObject* firstObject() const;
    virtual NSObject* lastObject() const;
    virtual NSObject* objectAtIndex(int index) const;
    virtual void unsetObjectAtIndex(int index);
    virtual void unsetAll();
    virtual void insertObjectatIndex(NSObject* object, int index);
    virtual void removeObjectAtIndex(int index);
    virtual void removeObject(NSObject* object);
    virtual void removeAllObjects();
    /// Counts the holes below the highest index too.
    virtual int count() const;
    virtual int capacity() const;
    /// The capacity when every slot is used.
    virtual int getFirstEmptyIndex() const;
    virtual int getObjectIndex(const NSObject* object) const;
    /// Makes room for `slots` and the extra ones. Slots in use are never cut off.
    virtual void setNewSize(int slots);

    /// Like `each`, for inner loops: it makes no virtual call, and the array must not change.
    template <class T, class Visit>
    void visitDirectly(Visit visit) const {
        for (int index = 0; index <= highestIndex; ++index) {
            if (NSObject* object = objects[index]) {
                visit(static_cast<T*>(object));
            }
        }
    }

private:
    bool holds(int index) const { return index >= 0 && index <= highestIndex; }

    std::vector<NSObject*> objects;
    int highestIndex = -1;
    int overRealloc = 0;  ///< Extra slots added whenever the array grows.
};
