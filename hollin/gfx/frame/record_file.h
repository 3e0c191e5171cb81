// What frame files and animation files have in common. Both are a type byte, a count, an index
// table and records that may be compressed; and each record is a list of indexes into another file.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hollin/gfx/frame/frame_format.h"
#include "hollin/gfx/source/container_base.h"

/// The image of each part of a frame, or the frame of each entry of an animation.
using IndexBuffer = std::array<uint16_t, kMaxRecordEntries>;

class RecordFileParser : public CGxPZxParserBase {
public:
    using CGxPZxParserBase::CGxPZxParserBase;

    bool Open() override;
    void Close() override;
    /// With `check` the four bytes of the file header come first. A file without records fails.
    virtual bool DecodeHeader(bool check) = 0;

    int GetCount() const { return m_count; }

protected:
    /// Reads the type byte and the count.
    bool ReadTypeAndCount();
    uint8_t GetType() const { return m_type; }
    /// Makes `stream` stand at record `index`, and answers a reader of it that has failed when
    /// there is no such record.
    StreamReader OpenRecord(int index, CGxStream& stream);

private:
    bool IsPacked() const { return (m_type & kPackedBodyMask) != 0; }
    /// The body follows the index table: u32 unpacked size, u32 packed size, the zlib stream. A
    /// body that does not inflate to its size fails, and the file with it.
    bool UncompressAllData();
    // A file's body is read through its stream, a block's in place; the checked reader does both.
    bool UncompressAllDataFromFILE() { return UncompressAllData(); }
    bool UncompressAllDataFromBAR() { return UncompressAllData(); }
    /// Chooses between the two by the kind of stream.
    bool UnpackBody();

    uint8_t m_type = 0;
    uint16_t m_count = 0;
    std::vector<uint8_t> m_records;  ///< The unpacked body. The index table stays in the file.
};

class RecordContainer : public CGxPZxBase {
public:
    int GetTotalContentsCount() const override;

    /// Remembers the index list of every record that is decoded from now on, even after `Close`.
    void SetKeepIndexes(bool keep) { m_keepIndexes = keep; }
    /// How many entries a record is expected to have at most. Further ones load all the same, but
    /// each is logged.
    void SetCapacity(int capacity) { m_capacity = capacity; }
    int GetCapacity() const { return m_capacity; }

protected:
    /// Notes that the index buffer holds the `count` indexes of `record`.
    void KeepIndexes(int record, int count);
    /// -1 when it was not kept.
    int GetKeptIndex(int record, int entry) const;

    IndexBuffer m_indexBuffer{};  ///< Of the record that was decoded last.

private:
    static constexpr int kDefaultCapacity = 100;

    int m_capacity = kDefaultCapacity;
    bool m_keepIndexes = false;
    std::vector<std::vector<uint16_t>> m_keptLists;
};
