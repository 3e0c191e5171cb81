/*
 * Keeps key and value pairs in a linked list and finds them by walking it, so a lookup costs time
 * in proportion to the count. Initializers and bulk changes add pairs through `setObjectforKey`,
 * which keeps keys unique and puts the newest pair in front. Pairs leave through `removePair`,
 * which gives back both references.
 */
#include "ksr/engine/foundation/containers/ns_dictionary.h"

#include <algorithm>

#include "ksr/engine/foundation/containers/ns_array.h"

NSDictionary* NSDictionary::dictionary() {
    return autoreleased(new NSDictionary)->init();
}

NSDictionary* NSDictionary::dictionaryWithDictionary(const NSDictionary* source) {
    return autoreleased(new NSDictionary)->initWithDictionary(source);
}

NSDictionary* NSDictionary::dictionaryWithObjectsforKeys(const NSArray* objects,
                                                         const NSArray* keys) {
    return autoreleased(new NSDictionary)->initWithObjectsforKeys(objects, keys);
}

NSDictionary* NSDictionary::dictionaryWithObjectsforKeyscount(NSObject* const* objects,
                                                              NSObject* const* keys,
                                                              unsigned pairCount) {
    return autoreleased(new NSDictionary)->initWithObjectsforKeyscount(objects, keys, pairCount);
}

NSDictionary* NSDictionary::dictionaryWithObjectforKey(NSObject* object, NSObject* key) {
    return dictionaryWithObjectsforKeyscount(&object, &key, 1);
}

NSDictionary* NSDictionary::init() {
    return this;
}

// A key that comes twice keeps its later value.
NSDictionary* NSDictionary::initWithObjectsforKeyscount(NSObject* const* objects,
                                                        NSObject* const* keys, unsigned pairCount) {
    for (unsigned i = 0; i < pairCount; ++i) {
        setObjectforKey(objects[i], keys[i]);
    }
    return this;
}

// The count of `objects` decides. With three objects and two keys, the third key reads as null and
// its object is dropped; surplus keys are not looked at.
NSDictionary* NSDictionary::initWithObjectsforKeys(const NSArray* objects, const NSArray* keys) {
    for (int i = 0; i < objects->count(); ++i) {
        setObjectforKey(objects->objectAtIndex(i), keys->objectAtIndex(i));
    }
    return this;
}

NSDictionary* NSDictionary::initWithDictionary(const NSDictionary* source) {
    addEntriesFromDictionary(source);
    return this;
}

// A list has no room to reserve, so the capacity has no effect.
NSDictionary* NSDictionary::initWithCapacity(unsigned /*ignoredCapacity*/) {
    return init();
}

void NSDictionary::dealloc() {
    removeAllObjects();
    NSObject::dealloc();
}

// Asks the stored key, which is never null because `setObjectforKey` refuses null keys.
NSDictionary::Position NSDictionary::find(NSObject* key) const {
    return std::find_if(m_pairs.begin(), m_pairs.end(),
                        [key](const KeyValuePair& pair) { return pair.key->isEquals(key); });
}

// Null means either that the key is absent or that its value is null.
NSObject* NSDictionary::objectForKey(NSObject* key) const {
    const auto position = find(key);
    return position != m_pairs.end() ? position->value : nullptr;
}

// Keys that are not strings are skipped.
NSObject* NSDictionary::objectForText(StringRef key) const {
    for (const KeyValuePair& pair : m_pairs) {
        const auto* text = dynamic_cast<NSString*>(pair.key);
        if (text != nullptr && text->characters() == key) {
            return pair.value;
        }
    }
    return nullptr;
}

int NSDictionary::count() const {
    return static_cast<int>(m_pairs.size());
}

// Both buffers need room for `count()` pointers. The pointers are not retained for the caller.
void NSDictionary::getObjectsandKeys(NSObject** objects, NSObject** keys) const {
    for (const KeyValuePair& pair : m_pairs) {
        *objects++ = pair.value;
        *keys++ = pair.key;
    }
}

// Keys are unique, so equal counts and a match for each pair here are enough, in whatever order
// the pairs are. A pair with a null value never matches.
bool NSDictionary::isEqualToDictionary(const NSDictionary* other) const {
    const auto isInOther = [other](const KeyValuePair& pair) {
        NSObject* value = other->objectForKey(pair.key);
        return value != nullptr && value->isEquals(pair.value);
    };
    return count() == other->count() && std::all_of(m_pairs.begin(), m_pairs.end(), isInOther);
}

// The member pointer picks the half of each pair to collect. The result is a separate array, so
// the dictionary may change while a caller walks it.
NSArray* NSDictionary::column(NSObject* KeyValuePair::*member) const {
    NSArray* objects = NSArray::array();
    for (const KeyValuePair& pair : m_pairs) {
        objects->addObject(pair.*member);
    }
    return objects;
}

NSArray* NSDictionary::allKeys() const {
    return column(&KeyValuePair::key);
}

NSArray* NSDictionary::allValues() const {
    return column(&KeyValuePair::value);
}

// Null finds no keys, not even those with a null value.
NSArray* NSDictionary::allKeysForObject(NSObject* object) const {
    NSArray* keys = NSArray::array();
    for (const KeyValuePair& pair : m_pairs) {
        if (object != nullptr && object->isEquals(pair.value)) {
            keys->addObject(pair.key);
        }
    }
    return keys;
}

void NSDictionary::setObjectforKey(NSObject* object, NSObject* key) {
    if (key == nullptr) {
        return;
    }
    // Both are retained before the old pair goes, since that pair may hold the last reference to
    // this very key or object.
    const KeyValuePair pair{retained(key), retained(object)};
    removeObjectForKey(key);
    m_pairs.push_front(pair);
}

void NSDictionary::addEntriesFromDictionary(const NSDictionary* source) {
    // Setting a key erases its old pair, which here would be the one the loop stands on.
    if (source == this) {
        return;
    }
    // Existing keys are overwritten. Each pair goes to the front, so a source listed as c, b, a
    // arrives as a, b, c.
    for (const KeyValuePair& pair : source->m_pairs) {
        setObjectforKey(pair.value, pair.key);
    }
}

void NSDictionary::setDictionary(const NSDictionary* source) {
    // Otherwise the source would be emptied before it is copied.
    if (source != this) {
        removeAllObjects();
        addEntriesFromDictionary(source);
    }
}

void NSDictionary::removePair(Position position) {
    // The copy outlives the erased node, so the references can be released once the list is
    // consistent.
    KeyValuePair pair = *position;
    m_pairs.erase(position);
    releaseAndClear(pair.key);
    releaseAndClear(pair.value);
}

void NSDictionary::removeObjectForKey(NSObject* key) {
    if (const auto position = find(key); position != m_pairs.end()) {
        removePair(position);
    }
}

void NSDictionary::removeAllObjects() {
    // Starts from the front each time and so keeps no iterator across a release.
    while (!m_pairs.empty()) {
        removePair(m_pairs.begin());
    }
}

void NSDictionary::removeObjectsForKeys(const NSArray* keys) {
    for (NSObject* key : keys->each<NSObject>()) {
        removeObjectForKey(key);
    }
}

// Only narrows the return type. The inherited factories still make a plain `NSDictionary`.
NSMutableDictionary* NSMutableDictionary::init() {
    return this;
}
