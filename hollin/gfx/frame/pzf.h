// Frame files: the parser that every frame family shares, and its container.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hollin/gfx/frame/frame.h"
#include "hollin/gfx/frame/record_file.h"

/// The image file of each part of a frame, as a position in a `CGxPZDPackage`.
using PackageIndexBuffer = std::array<uint8_t, kMaxRecordEntries>;

/// Memory and files are read by the same checked reader. A family chooses only its frame classes
/// and how a code list is read.
class CGxPZFParser : public RecordFileParser {
public:
    CGxPZFParser() : RecordFileParser(kPzfVersion) {}

    bool DecodeHeader(bool check) override;
    /// A new frame without images, which the caller holds; null when the record is missing or cut
    /// short. Without `imageIndexes` the parts are skipped and the frame has only its boxes.
    virtual CGxPZxFrame* DecodeFrameData(uint16_t index, IndexBuffer* imageIndexes,
                                         PackageIndexBuffer* packageIndexes);

    static int GetAttCount(uint8_t boxByte) { return boxByte >> kSmallAttackShift; }
    static int GetDamCount(uint8_t boxByte) { return boxByte & kSmallBoxLimit; }

protected:
    virtual CGxPZxFrame* NewFrame(bool withBoxes) const;
    virtual void DecodeCodes(StreamReader& reader, FramePart& part) const;

private:
    struct Counts {
        int parts = 0;
        int attackBoxes = 0;
        int damageBoxes = 0;
    };

    BoxKind GetBoxKind() const { return static_cast<BoxKind>(GetType() >> kBoxKindShift); }
    Counts BeginDecodeFrame(StreamReader& reader) const;
    FrameBoxes DecodeBoundingBox(StreamReader& reader, const Counts& counts) const;
    std::vector<FramePart> EndDecodeFrame(StreamReader& reader, int partCount,
                                          IndexBuffer* imageIndexes,
                                          PackageIndexBuffer* packageIndexes) const;

    // A record is read from a file through its stream, and from a block in place. The checked
    // reader does both, so each pair shares one body.
    FrameBoxes DecodeBoundingBoxFromFILE(StreamReader& reader, const Counts& counts) const {
        return DecodeBoundingBox(reader, counts);
    }
    FrameBoxes DecodeBoundingBoxFromBAR(StreamReader& reader, const Counts& counts) const {
        return DecodeBoundingBox(reader, counts);
    }
    std::vector<FramePart> EndDecodeFrameFromFILE(StreamReader& reader, int partCount,
                                                  IndexBuffer* imageIndexes,
                                                  PackageIndexBuffer* packageIndexes) const {
        return EndDecodeFrame(reader, partCount, imageIndexes, packageIndexes);
    }
    std::vector<FramePart> EndDecodeFrameFromBAR(StreamReader& reader, int partCount,
                                                 IndexBuffer* imageIndexes,
                                                 PackageIndexBuffer* packageIndexes) const {
        return EndDecodeFrame(reader, partCount, imageIndexes, packageIndexes);
    }
};

class CGxPZF : public RecordContainer {
public:
    CGxPZFParser* CreateParser() override { return EnsureParser<CGxPZFParser>(); }
    GxContentsType GetContentsType() const override { return GXPZX_CONTENTS_PZF; }

    /// A new frame without images, which the caller holds. Null when the container is closed, the
    /// index out of range or the record damaged.
    virtual CGxPZxFrame* GetFrame(int index);
    /// The image of a part of a frame, from the kept lists; -1 when that was not kept.
    int GetSubFrameIndex(int frame, int part) const { return GetKeptIndex(frame, part); }

    /// These two are about the frame that was decoded last.
    uint16_t GetImageIndex(int part) const;
    uint8_t GetPackageIndex(int part) const { return m_packageIndexBuffer[part]; }

private:
    PackageIndexBuffer m_packageIndexBuffer{};
};
