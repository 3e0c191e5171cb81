/*
 * Encodes each animation as a record of steps and hands the records to the shared record writer,
 * which adds the type byte, count and index. An animation's number is its position in the list.
 */
#include "formats/pza_writer.h"

#include <utility>

#include "formats/record_file_writer.h"
#include "hollin/gfx/frame/frame_format.h"

namespace formats {
namespace {

// A step takes 8 bytes plus its extra bytes, whose length is written before them.
Bytes animationRecord(const Animation& animation) {
    ByteWriter out;
    out.u8(fitted<uint8_t>(animation.size(), "an animation's step count"));
    for (const Step& step : animation) {
        out.u16(fitted<uint16_t>(step.frame, "a step's frame"));
        out.u8(fitted<uint8_t>(step.delay, "a step's delay"));
        out.u16(fitted<int16_t>(step.x, "a step's x")).u16(fitted<int16_t>(step.y, "a step's y"));
        out.u8(fitted<uint8_t>(step.extra.size(), "a step's extra size")).bytes(step.extra);
    }
    return out.data();
}

}  // namespace

Animation evenlyTimed(const std::vector<int>& frames, int delay) {
    Animation animation;
    for (const int frame : frames) {
        animation.push_back({frame, delay});
    }
    return animation;
}

int PzaFile::add(Animation animation) {
    animations.push_back(std::move(animation));
    return static_cast<int>(animations.size()) - 1;
}

Animation& PzaFile::at(int number) {
    // Growing may move the list, so a reference from an earlier call can become invalid after a
    // later `at` or `add`.
    return growTo(animations, number);
}

SpritePart writePza(const PzaFile& file) {
    std::vector<Bytes> records;
    for (const Animation& animation : file.animations) {
        records.push_back(animationRecord(animation));
    }
    PartWriter out;
    writeRecords(out, 0, file.compressed, records);
    return out.finish(kPzaTag, kPzaVersion);
}

}  // namespace formats
