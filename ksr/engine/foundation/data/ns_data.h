#pragma once

#include <cstdint>
#include <vector>

#include "ksr/engine/foundation/objects/ns_object.h"
#include "ksr/engine/foundation/strings/ns_range.h"

class NSString;

/// A block of bytes, most often a whole data file.
class NSData : public NSObject {
public:
    /// Null when the shell cannot read the file.
    static NSData* dataWithContentsOfFile(NSString* path);
    static NSData* dataWithData(const NSData* source);

    virtual NSData* initWithData(const NSData* source);
    /// On failure it answers null, and the creator still has to release the object.
    virtual NSData* initWithContentsOfFile(NSString* path);
    virtual NSData* initWithBytes(const void* source, int count);

    virtual bool isEqualToData(const NSData* other) const;
    /// Ranges are cut to the data.
    virtual void getBytesrange(void* target, _NSRange range) const;
    virtual void getByteslength(void* target, unsigned count) const;
    virtual void getBytes(void* target) const;
    int length() const { return static_cast<int>(bytes.size()); }

    std::vector<uint8_t> bytes;
};

using NSMutableData = NSData;
