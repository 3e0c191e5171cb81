#pragma once

#include <vector>

#include "ksr/engine/foundation/containers/object_range.h"
#include "ksr/engine/foundation/objects/ns_object.h"

/// An ordered, growable array that retains its elements and compares them with `isEquals`.
/// An index outside it reads as null and changes nothing.
class NSArray : public NSObject, public TypedAccess<NSArray> {
public:
    static NSArray* array();
    static NSArray* arrayWithObject(NSObject* object);
    static NSArray* arrayWithObjectscount(NSObject* const* source, unsigned sourceCount);
    static NSArray* arrayWithArray(const NSArray* source);

    NSArray* init() override;
    virtual NSArray* initWithArray(const NSArray* source);
    virtual NSArray* initWithObjectscount(NSObject* const* source, unsigned sourceCount);
    void dealloc() override;

    int count() const { return static_cast<int>(objects.size()); }
    int capacity() const { return static_cast<int>(objects.capacity()); }
    NSObject* objectAtIndex(int index) const { return holds(index) ? objects[index] : nullptr; }
    bool containsObject(NSObject* object) const;

    void addObject(NSObject* object);
    void replaceObjectAtIndexWithObject(int index, NSObject* object);
    void removeObjectAtIndex(int index);
    /// Removes the first equal element.
    void removeObject(NSObject* object);
    void removeLastObject();
    void removeAllObjects();

private:
    bool holds(int index) const { return index >= 0 && index < count(); }
    int indexOfObject(NSObject* object) const;

    std::vector<NSObject*> objects;
};
