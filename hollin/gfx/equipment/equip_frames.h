// The frame family of equipped characters: a frame file whose frames are `CGxPZxEquipFrame`s.
#pragma once

#include <memory>

#include "hollin/gfx/equipment/equipment.h"
#include "hollin/gfx/frame/frame_manager.h"

class CGxEquipPZFParser : public CGxPZFParser {
public:
    CGxPZxFrame* DecodeFrameData(uint16_t index, IndexBuffer* imageIndexes,
                                 PackageIndexBuffer* packageIndexes) override {
        auto* frame = static_cast<CGxPZxEquipFrame*>(
            CGxPZFParser::DecodeFrameData(index, imageIndexes, packageIndexes));
        if (frame) {
            frame->setCharFrame(index);
        }
        return frame;
    }

protected:
    /// Any boxes in the file are passed over.
    CGxPZxFrame* NewFrame(bool /*withBoxes*/) const override { return new CGxPZxEquipFrame; }
};

class CGxEquipPZF : public CGxPZF {
public:
    CGxPZFParser* CreateParser() override { return EnsureParser<CGxEquipPZFParser>(); }
};

class CGxEquipPZFMgr : public CGxPZFMgr {
protected:
    std::unique_ptr<CGxPZF> NewContainer() const override {
        return std::make_unique<CGxEquipPZF>();
    }
};
