/*
 * Turns animation records into animation objects that hold delays and offsets but no frames yet.
 * The frame numbers go into the container's index buffer instead, where whoever binds the frames
 * can look them up. Each decode overwrites that buffer, so the numbers must be used before the
 * next one, or kept by switching on index keeping beforehand.
 */
#include "hollin/gfx/frame/pza.h"

#include <utility>
#include <vector>

#include "hollin/platform/mc/kernel.h"

namespace {

// Reads are not checked one by one. The caller tests the reader afterwards and drops the entries
// if it failed.
std::vector<AniEntry> readEntries(StreamReader& reader, IndexBuffer* frameIndexes) {
    std::vector<AniEntry> entries(reader.U8());
    for (size_t i = 0; i < entries.size(); ++i) {
        const uint16_t frame = reader.U16();
        entries[i].delay = reader.U8();
        entries[i].x = reader.I16();
        entries[i].y = reader.I16();
        // An entry ends in a length byte and that many bytes. With a length of 3, three bytes are
        // passed over; otherwise the next entry would start in the wrong place.
        const uint8_t unusedBytes = reader.U8();
        reader.Skip(unusedBytes);
        if (frameIndexes) {
            (*frameIndexes)[i] = frame;
        }
    }
    return entries;
}

}  // namespace

bool CGxPZAParser::DecodeHeader(bool check) {
    return (!check || ReadFileHeader(GXPZX_CONTENTS_PZA, kPzaTag)) && ReadTypeAndCount();
}

void CGxPZAParser::SetPresetAnimations(CGxPZxAni* animations, int count) {
    m_presets = animations;
    m_presetCount = count;
}

CGxPZxAni* CGxPZAParser::DecodeAnimationData(uint16_t index, IndexBuffer* frameIndexes) {
    if (m_presets && index >= m_presetCount) {
        return nullptr;
    }
    CGxStream stream;
    StreamReader reader = OpenRecord(index, stream);
    std::vector<AniEntry> entries = readEntries(reader, frameIndexes);
    // Tested before a preset is touched, so a damaged record leaves the preset's old entries
    // alone. The index buffer may already have been overwritten.
    if (!reader.Ok()) {
        return nullptr;
    }
    // A preset gains a hold and a new object starts with one, so `Detach` hands the caller exactly
    // one hold either way.
    Ref<CGxPZxAni> ani =
        m_presets ? Ref<CGxPZxAni>::Retain(&m_presets[index]) : makeRef<CGxPZxAni>();
    ani->setEntries(std::move(entries));
    return ani.Detach();
}

CGxPZxAni* CGxPZA::GetAnimation(int index) {
    if (index < 0 || index >= GetTotalContentsCount()) {
        return nullptr;
    }
    CGxPZxAni* ani =
        ParserAs<CGxPZAParser>()->DecodeAnimationData(static_cast<uint16_t>(index), &m_indexBuffer);
    if (ani) {
        KeepIndexes(index, ani->frameCount());
    }
    return ani;
}

uint16_t CGxPZA::GetFrameIndex(int entry) const {
    if (entry >= GetCapacity()) {
        MC_knlPrintk("::: CGxPZA::GetFrameIndex( %d(%d) ) - Buffer index number overflow! :::\r\n",
                     entry, GetCapacity());
    }
    return m_indexBuffer[entry];
}
