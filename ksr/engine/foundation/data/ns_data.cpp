/*
 * Fills a byte block from a file, another block or raw memory, and copies parts of it out. The
 * factories autorelease the new object before they initialize it, so it is still released when a
 * failed load answers null. All the copying out ends in `getBytesrange`, which cuts the range to
 * the data; the target must have room for what remains.
 */
#include "ksr/engine/foundation/data/ns_data.h"

#include <algorithm>

#include "ksr/engine/host/file_loader.h"

NSData* NSData::dataWithContentsOfFile(NSString* path) {
    return autoreleased(new NSData)->initWithContentsOfFile(path);
}

NSData* NSData::dataWithData(const NSData* source) {
    return autoreleased(new NSData)->initWithData(source);
}

NSData* NSData::initWithData(const NSData* source) {
    bytes = source->bytes;
    return this;
}

NSData* NSData::initWithContentsOfFile(NSString* path) {
    std::optional<std::vector<uint8_t>> contents = loadDataFile(path);
    if (!contents) {
        return nullptr;
    }
    bytes = std::move(*contents);
    return this;
}

NSData* NSData::initWithBytes(const void* source, int count) {
    const auto* first = static_cast<const uint8_t*>(source);
    // A negative count gives an empty block.
    bytes.assign(first, first + std::max(count, 0));
    return this;
}

bool NSData::isEqualToData(const NSData* other) const {
    return other != nullptr && bytes == other->bytes;
}

void NSData::getBytesrange(void* target, _NSRange range) const {
    range = clampRange(range, length());
    std::copy_n(bytes.begin() + range.location, range.length, static_cast<uint8_t*>(target));
}

void NSData::getByteslength(void* target, unsigned count) const {
    // Compared as size_t, because a huge count cast to int first could turn negative.
    getBytesrange(target, {0, static_cast<int>(std::min<size_t>(count, bytes.size()))});
}

void NSData::getBytes(void* target) const {
    getBytesrange(target, {0, length()});
}
