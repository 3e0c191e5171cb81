#pragma once

#include <list>

#include "ksr/engine/foundation/objects/ns_object.h"
#include "ksr/engine/foundation/strings/ns_string.h"

class NSArray;

/// Both are retained; the value may be null.
struct KeyValuePair {
    NSObject* key = nullptr;
    NSObject* value = nullptr;
};

/// A list of pairs, searched and listed from the most recently set one. Keys match by `isEquals`.
class NSDictionary : public NSObject {
public:
    static NSDictionary* dictionary();
    static NSDictionary* dictionaryWithDictionary(const NSDictionary* source);
    static NSDictionary* dictionaryWithObjectsforKeys(const NSArray* objects, const NSArray* keys);
    static NSDictionary* dictionaryWithObjectsforKeyscount(NSObject* const* objects,
                                                           NSObject* const* keys,
                                                           unsigned pairCount);
    static NSDictionary* dictionaryWithObjectforKey(NSObject* object, NSObject* key);

    NSDictionary* init() override;
    virtual NSDictionary* initWithObjectsforKeyscount(NSObject* const* objects,
                                                      NSObject* const* keys, unsigned pairCount);
    virtual NSDictionary* initWithObjectsforKeys(const NSArray* objects, const NSArray* keys);
    /// The copy lists the pairs in the opposite order.
    virtual NSDictionary* initWithDictionary(const NSDictionary* source);
    virtual NSDictionary* initWithCapacity(unsigned ignoredCapacity);
    void dealloc() override;

    virtual NSObject* objectForKey(NSObject* key) const;
    /// The value under the string key with this text. Allocates nothing.
    NSObject* objectForText(StringRef key) const;
    virtual int count() const;
    virtual void getObjectsandKeys(NSObject** objects, NSObject** keys) const;
    virtual bool isEqualToDictionary(const NSDictionary* other) const;
    virtual NSArray* allKeys() const;
    virtual NSArray* allKeysForObject(NSObject* object) const;
    virtual NSArray* allValues() const;
    const std::list<KeyValuePair>& pairs() const { return m_pairs; }

    /// A null key is ignored.
    virtual void setObjectforKey(NSObject* object, NSObject* key);
    virtual void addEntriesFromDictionary(const NSDictionary* source);
    virtual void setDictionary(const NSDictionary* source);
    virtual void removeObjectForKey(NSObject* key);
    virtual void removeAllObjects();
    virtual void removeObjectsForKeys(const NSArray* keys);

private:
    using Position = std::list<KeyValuePair>::const_iterator;

    Position find(NSObject* key) const;
    void removePair(Position position);
    NSArray* column(NSObject* KeyValuePair::*member) const;

    std::list<KeyValuePair> m_pairs;
};

class NSMutableDictionary : public NSDictionary {
public:
    NSMutableDictionary* init() override;
};
