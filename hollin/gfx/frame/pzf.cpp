/*
 * Decodes frame records into frames whose parts have positions and effect codes but no images. A
 * record is read strictly forwards: the counts, then the boxes, then the parts, each step
 * depending on where the last one stopped. Image and package numbers go into the container's
 * buffers, which the next decode overwrites. The frame object is made only after the whole record
 * has been read successfully.
 */
#include "hollin/gfx/frame/pzf.h"

#include <utility>

#include "hollin/platform/mc/kernel.h"

namespace {

// A small box takes four bytes, with a signed position and an unsigned size. A point also takes
// four, as two 16-bit coordinates, and gets a zero size. The default takes eight.
TGXRECT readBox(StreamReader& reader, BoxKind kind) {
    // The elements of a braced list are evaluated in order.
    switch (kind) {
        case BOX_KIND_SMALL:
            return {reader.I8(), reader.I8(), reader.U8(), reader.U8()};
        case BOX_KIND_POINTS:
            return {reader.I16(), reader.I16(), 0, 0};
        default:
            return {reader.I16(), reader.I16(), reader.I16(), reader.I16()};
    }
}

}  // namespace

bool CGxPZFParser::DecodeHeader(bool check) {
    if (check && !ReadFileHeader(GXPZX_CONTENTS_PZF, kPzfTag)) {
        return false;
    }
    // The package version has one more byte before the type byte. If it were not passed over, the
    // type and the count would be read one byte too early.
    if (GetVersion() == kPzfPackageVersion && !Reader().Skip(1)) {
        return false;
    }
    // The box kind comes from the upper bits of the type byte. Values above the last kind are
    // refused here, since the switches on the kind would treat them as their default case.
    return ReadTypeAndCount() && GetBoxKind() <= BOX_KIND_LARGE;
}

CGxPZxFrame* CGxPZFParser::DecodeFrameData(uint16_t index, IndexBuffer* imageIndexes,
                                           PackageIndexBuffer* packageIndexes) {
    CGxStream stream;
    StreamReader reader = OpenRecord(index, stream);
    const Counts counts = BeginDecodeFrame(reader);
    const bool fromFile = stream.IsFile();
    const FrameBoxes boxes = fromFile ? DecodeBoundingBoxFromFILE(reader, counts)
                                      : DecodeBoundingBoxFromBAR(reader, counts);
    std::vector<FramePart> parts =
        fromFile ? EndDecodeFrameFromFILE(reader, counts.parts, imageIndexes, packageIndexes)
                 : EndDecodeFrameFromBAR(reader, counts.parts, imageIndexes, packageIndexes);
    // One test after all the reads covers a missing record as well as a short one, because
    // `OpenRecord` answers a reader that has already failed.
    if (!reader.Ok()) {
        return nullptr;
    }
    // Only a frame that really has boxes gets the class with boxes. Other families replace both
    // classes by overriding `NewFrame`.
    CGxPZxFrame* frame = NewFrame(boxes.count() > 0);
    frame->setBoxes(boxes);
    frame->setParts(std::move(parts));
    return frame;
}

// Small boxes pack both counts into one byte, and large ones use a byte for each. Other kinds have
// a single count, taken as attack boxes, and no damage boxes.
CGxPZFParser::Counts CGxPZFParser::BeginDecodeFrame(StreamReader& reader) const {
    const int parts = reader.U8();
    const uint8_t boxByte = reader.U8();
    switch (GetBoxKind()) {
        case BOX_KIND_SMALL:
            return {parts, GetAttCount(boxByte), GetDamCount(boxByte)};
        case BOX_KIND_LARGE:
            return {parts, boxByte, reader.U8()};
        default:
            return {parts, boxByte, 0};
    }
}

FrameBoxes CGxPZFParser::DecodeBoundingBox(StreamReader& reader, const Counts& counts) const {
    FrameBoxes boxes;
    boxes.kind = GetBoxKind();
    boxes.attackCount = counts.attackBoxes;
    // Attack boxes come first, and this count marks where the damage boxes begin. With 2 attack
    // and 3 damage boxes, entries 0 and 1 are attack and 2 to 4 damage.
    boxes.all.resize(counts.attackBoxes + counts.damageBoxes);
    for (TGXRECT& box : boxes.all) {
        box = readBox(reader, boxes.kind);
    }
    return boxes;
}

std::vector<FramePart> CGxPZFParser::EndDecodeFrame(StreamReader& reader, int partCount,
                                                    IndexBuffer* imageIndexes,
                                                    PackageIndexBuffer* packageIndexes) const {
    std::vector<FramePart> parts;
    for (int i = 0; i < partCount; ++i) {
        // Only the package version stores this byte. In other versions reading it would shift all
        // that follows, so the package is simply 0.
        const uint8_t package = GetVersion() == kPzfPackageVersion ? reader.U8() : 0;
        const uint16_t image = reader.U16();
        FramePart part;
        part.x = reader.I16();
        part.y = reader.I16();
        // Needed even when the part is dropped below: the list varies in length, and the next part
        // starts right after it.
        DecodeCodes(reader, part);
        if (packageIndexes) {
            (*packageIndexes)[i] = package;
        }
        // Parts and image numbers are stored together, so entry i of the buffer belongs to part i
        // of the frame.
        if (imageIndexes) {
            (*imageIndexes)[i] = image;
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

// A length byte, then that many codes. An override must consume the whole list too, or the
// following part is misread.
void CGxPZFParser::DecodeCodes(StreamReader& reader, FramePart& part) const {
    part.codes = reader.Bytes(reader.U8());
}

CGxPZxFrame* CGxPZFParser::NewFrame(bool withBoxes) const {
    return withBoxes ? new CGxPZxFrameBB : new CGxPZxFrame;
}

CGxPZxFrame* CGxPZF::GetFrame(int index) {
    // A closed container counts 0 records, so this also turns away calls made before `Open`.
    if (index < 0 || index >= GetTotalContentsCount()) {
        return nullptr;
    }
    CGxPZxFrame* frame = ParserAs<CGxPZFParser>()->DecodeFrameData(
        static_cast<uint16_t>(index), &m_indexBuffer, &m_packageIndexBuffer);
    if (frame) {
        // Done only after success, while the buffer still holds this frame's numbers; there is one
        // for each part.
        KeepIndexes(index, frame->partCount());
    }
    return frame;
}

uint16_t CGxPZF::GetImageIndex(int part) const {
    if (part >= GetCapacity()) {
        MC_knlPrintk("::: CGxPZF::GetImageIndex( %d(%d) ) - Buffer index number overflow! :::\r\n",
                     part, GetCapacity());
    }
    return m_indexBuffer[part];
}
