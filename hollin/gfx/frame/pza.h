// Animation files: their parser and its container.
#pragma once

#include <cstdint>

#include "hollin/gfx/frame/animation.h"
#include "hollin/gfx/frame/record_file.h"

class CGxPZAParser : public RecordFileParser {
public:
    CGxPZAParser() : RecordFileParser(kPzaVersion) {}

    bool DecodeHeader(bool check) override;
    /// An animation without frames bound, which the caller holds; null when the record is missing
    /// or cut short. `frameIndexes` may be null.
    CGxPZxAni* DecodeAnimationData(uint16_t index, IndexBuffer* frameIndexes);

    /// Animation i is from now on decoded into `animations[i]` instead of a new object. The array
    /// stays the caller's: it must outlive every hold on its elements, and none may be forced.
    void SetPresetAnimations(CGxPZxAni* animations, int count);

private:
    CGxPZxAni* m_presets = nullptr;
    int m_presetCount = 0;
};

class CGxPZA : public RecordContainer {
public:
    CGxPZAParser* CreateParser() override { return EnsureParser<CGxPZAParser>(); }
    GxContentsType GetContentsType() const override { return GXPZX_CONTENTS_PZA; }

    /// An animation without frames bound, which the caller holds. Null when the container is
    /// closed, the index out of range or the record damaged.
    virtual CGxPZxAni* GetAnimation(int index);
    /// The frame of an entry of an animation, from the kept lists; -1 when that was not kept.
    int GetAniFrameIndex(int animation, int entry) const { return GetKeptIndex(animation, entry); }
    /// The frame of an entry of the animation that was decoded last.
    uint16_t GetFrameIndex(int entry) const;
};
