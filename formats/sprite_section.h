// What the sprite files share: index tables, zlib bodies, and the two ways to store a part, as a
// file of its own or in a package.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/byte_writer.h"

namespace formats {

/// The contents of an image, frame, animation or equipment file, not yet placed anywhere.
struct SpritePart {
    std::string tag;  ///< The three letters of the file header. Empty for a file without one.
    uint8_t version = 0;
    Bytes data;
    /// Where `data` has u32 offsets. They count from its first byte until the part is placed.
    std::vector<size_t> offsetFields;
};

class PartWriter : public ByteWriter {
public:
    /// Leaves room for an offset and answers its position, for `pointHere`.
    size_t reserveOffset();
    /// Makes the reserved offset lead to whatever is written next.
    void pointHere(size_t field);

    /// An index table, then the records.
    void indexedRecords(const std::vector<Bytes>& records);
    /// An index table, then a packed body of the records, within which its offsets count.
    void indexedPackedRecords(const std::vector<Bytes>& records);
    /// The unpacked size, the packed size and a zlib stream.
    void packedBody(const Bytes& body);

    SpritePart finish(std::string tag = "", uint8_t version = 0) const;

private:
    std::vector<size_t> m_offsetFields;
};

Bytes deflated(const Bytes& plain);

/// `count`, for a field that holds at most `limit`. Throws `std::invalid_argument` beyond that.
size_t checkedCount(size_t count, size_t limit, const char* what);

/// A ".pzd", ".pzf", ".pza" or ".eid" file.
Bytes writeStandAlone(const SpritePart& part);

/// A ".pzx" file. A part that is left out fails to open, and the package loads without it.
Bytes writePackage(const SpritePart& images, const std::optional<SpritePart>& frames = {},
                   const std::optional<SpritePart>& animations = {});

}  // namespace formats
