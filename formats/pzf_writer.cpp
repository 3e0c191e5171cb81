/*
 * Encodes frames as records of boxes or points and image parts, then passes them to the shared
 * record writer. The file's box kind, parameter setting and image file setting hold for all its
 * frames, and they decide which fields a record has. A frame's number is its position in the list.
 */
#include "formats/pzf_writer.h"

#include <utility>

#include "formats/record_file_writer.h"

namespace formats {
namespace {

void writeBoxCounts(ByteWriter& out, const Frame& frame, BoxKind kind) {
    // A kind that cannot store some boxes or points gets a limit of 0 for them, so they throw
    // instead of being dropped silently.
    const size_t boxLimit = kind == BOX_KIND_SMALL    ? kSmallBoxLimit
                            : kind == BOX_KIND_POINTS ? 0
                                                      : UINT8_MAX;
    const size_t attack = checkedCount(frame.attackBoxes.size(), boxLimit, "attack boxes");
    const size_t damage = checkedCount(frame.damageBoxes.size(),
                                       kind == BOX_KIND_ATTACK_ONLY ? 0 : boxLimit, "damage boxes");
    const size_t points = checkedCount(frame.points.size(), kind == BOX_KIND_POINTS ? UINT8_MAX : 0,
                                       "reference points");
    switch (kind) {
        case BOX_KIND_SMALL:
            // Both counts share one byte, the attack count in the upper bits.
            out.u8(attack << kSmallAttackShift | damage);
            break;
        case BOX_KIND_ATTACK_ONLY:
            out.u8(attack);
            break;
        case BOX_KIND_POINTS:
            out.u8(points);
            break;
        case BOX_KIND_LARGE:
            out.u8(attack).u8(damage);
            break;
    }
}

void writeBoxes(ByteWriter& out, const std::vector<TGXRECT>& boxes, BoxKind kind) {
    for (const TGXRECT box : boxes) {
        if (kind == BOX_KIND_SMALL) {
            // Small boxes take 4 bytes and the others 8. The corner is signed, -128 to 127, but
            // the size is unsigned, 0 to 255.
            out.u8(fitted<int8_t>(box.x, "a small box's x"));
            out.u8(fitted<int8_t>(box.y, "a small box's y"));
            out.u8(fitted<uint8_t>(box.w, "a small box's width"));
            out.u8(fitted<uint8_t>(box.h, "a small box's height"));
        } else {
            out.u16(box.x).u16(box.y).u16(box.w).u16(box.h);
        }
    }
}

void writePart(ByteWriter& out, const Part& part, const PzfFile& file) {
    if (file.severalImageFiles) {
        out.u8(fitted<uint8_t>(part.imageFile, "a part's image file"));
    }
    out.u16(fitted<uint16_t>(part.image, "a part's image"));
    out.u16(fitted<int16_t>(part.x, "a part's x")).u16(fitted<int16_t>(part.y, "a part's y"));
    out.u8(fitted<uint8_t>(part.codes.size(), "a part's code count"));
    for (const PartCode& code : part.codes) {
        out.u8(code.code);
        // A reader has to make the same decision from the code alone, since nothing else marks a
        // parameter. One given to any other code is not written.
        if (file.parameterised && hasDrawParameter(code.code)) {
            out.u32(code.parameter);
        }
    }
}

Bytes frameRecord(const Frame& frame, const PzfFile& file) {
    ByteWriter out;
    out.u8(fitted<uint8_t>(frame.parts.size(), "a frame's part count"));
    // Checks the counts against the box kind, so the loops below can write whatever the frame
    // holds.
    writeBoxCounts(out, frame, file.boxKind);
    writeBoxes(out, frame.attackBoxes, file.boxKind);
    writeBoxes(out, frame.damageBoxes, file.boxKind);
    for (const TGXPOINT point : frame.points) {
        out.u16(point.x).u16(point.y);
    }
    for (const Part& part : frame.parts) {
        writePart(out, part, file);
    }
    return out.data();
}

}  // namespace

Part Part::with(uint8_t code, uint32_t parameter) const {
    // The original stays unchanged, and chained calls keep their order:
    // `blended(6).flippedUpDown()` stores the blend code first.
    Part copy = *this;
    copy.codes.push_back({code, parameter});
    return copy;
}

int PzfFile::add(Frame frame) {
    frames.push_back(std::move(frame));
    return static_cast<int>(frames.size()) - 1;
}

Frame& PzfFile::at(int number) {
    // May move the frames, so don't keep a reference across another `at` or `add`.
    return growTo(frames, number);
}

SpritePart writePzf(const PzfFile& file) {
    std::vector<Bytes> records;
    for (const Frame& frame : file.frames) {
        records.push_back(frameRecord(frame, file));
    }
    PartWriter out;
    // The version with several image files has one more byte ahead of the type byte.
    if (file.severalImageFiles) {
        out.zeros(1);
    }
    // The kind is shifted clear of the lowest bit, where `writeRecords` puts the compression flag.
    writeRecords(out, file.boxKind << kBoxKindShift, file.compressed, records);
    return out.finish(kPzfTag, file.severalImageFiles ? kPzfPackageVersion : kPzfVersion);
}

}  // namespace formats
