// The two frame families of run-length sprites. Both have the image manager apply each part's
// codes to its image. In the parameterised ("Ex") family, which is the game's, a part may also
// choose its own draw operation.
#pragma once

#include <array>
#include <memory>

#include "hollin/gfx/frame/frame_manager.h"

class CGxPZxZeroEffectFrame : public CGxPZxFrame {};
class CGxPZxZeroEffectFrameBB : public CGxPZxFrameBB {};

class CGxZeroEffectPZFParser : public CGxPZFParser {
protected:
    CGxPZxFrame* NewFrame(bool withBoxes) const override;
};

class CGxZeroEffectPZF : public CGxPZF {
public:
    CGxPZFParser* CreateParser() override { return EnsureParser<CGxZeroEffectPZFParser>(); }
};

class CGxZeroEffectPZFMgr : public CGxPZFMgr {
public:
    using CGxPZFMgr::CGxPZFMgr;

    CGxPZxFrame* LoadFrame(uint16_t index, CGxPZDMgr* images, const tagEffect* effect = nullptr,
                           int16_t* dx = nullptr, int16_t* dy = nullptr) override;
    void ChangeModule(int index, CGxPZDMgr* images) override;

protected:
    std::unique_ptr<CGxPZF> NewContainer() const override;
};

class CGxPZxZeroEffectExFrame : public CGxPZxFrame {
public:
    /// The operation of each draw code, from the first on.
    static const std::array<enumDrawOP, EFFECT_DRAW_VOID - EFFECT_DRAW_FIRST + 1> msc_EffectExTable;

    /// The parts' draw codes count only when `op` is the plain copy.
    void Draw(int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0,
              _MC_GrpFrameBuffer* target = nullptr) override;
    /// `Draw` for the frames with boxes and those without.
    static void __Draw(CGxPZxFrame& frame, int x, int y, enumDrawOP op, int param,
                       _MC_GrpFrameBuffer* target);
};

class CGxPZxZeroEffectExFrameBB : public CGxPZxFrameBB {
public:
    void Draw(int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0,
              _MC_GrpFrameBuffer* target = nullptr) override;
};

class CGxZeroEffectExPZFParser : public CGxPZFParser {
protected:
    CGxPZxFrame* NewFrame(bool withBoxes) const override;
    void DecodeCodes(StreamReader& reader, FramePart& part) const override;
};

class CGxZeroEffectExPZF : public CGxPZF {
public:
    CGxPZFParser* CreateParser() override { return EnsureParser<CGxZeroEffectExPZFParser>(); }
};

class CGxZeroEffectExPZFMgr : public CGxZeroEffectPZFMgr {
public:
    using CGxZeroEffectPZFMgr::CGxZeroEffectPZFMgr;

protected:
    std::unique_ptr<CGxPZF> NewContainer() const override;
};
