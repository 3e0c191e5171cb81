/*
 * Supplies the classes that make a frame manager produce effect frames. A manager creates its
 * container, the container creates its parser, and the parser picks the frame class by whether
 * boxes are present. Both managers bind images as effected ones. In the parameterised family the
 * parser also stores a draw code and parameter in the part, and the frame's drawing later turns
 * them into an operation.
 */
#include "hollin/gfx/frame/effect_frames.h"

#include "hollin/gfx/image/pzx_bitmap.h"

namespace {

/// A part without a draw code of its own is copied with the caller's parameter.
void drawByOwnCode(const FramePart& part, int x, int y, int param, _MC_GrpFrameBuffer* target) {
    enumDrawOP op = DRAWOP_COPY;
    if (hasDrawParameter(part.drawCode)) {
        // The check above keeps the subtraction inside the table. For example, 'g' less 'e' is 2,
        // which selects DRAWOP_ADD.
        op = CGxPZxZeroEffectExFrame::msc_EffectExTable[part.drawCode - EFFECT_DRAW_FIRST];
        // For the FX codes the parameter is the table number taken from the code itself: 's' less
        // 'q' gives 2, and the stored parameter is ignored.
        param =
            op == DRAWOP_FX ? part.drawCode - DRAWCODE_FX_FIRST : static_cast<int>(part.drawParam);
    }
    part.image->Blt(x + part.x, y + part.y, -1, -1, 0, 0, op, param, target);
}

}  // namespace

// clang-format off
const decltype(CGxPZxZeroEffectExFrame::msc_EffectExTable)
CGxPZxZeroEffectExFrame::msc_EffectExTable = {
    DRAWOP_BLEND, DRAWOP_BLEND, DRAWOP_ADD, DRAWOP_SUB,                // e-h
    DRAWOP_LIGHTEN, DRAWOP_DARKEN, DRAWOP_DIFFERENT, DRAWOP_NEGATIVE,  // i-l
    DRAWOP_GRAY, DRAWOP_RGB, DRAWOP_RGBHALF, DRAWOP_RGBADD,            // m-p
    DRAWOP_FX, DRAWOP_FX, DRAWOP_FX, DRAWOP_FX,                        // q-t
    DRAWOP_COPY, DRAWOP_COPY, DRAWOP_COPY, DRAWOP_COPY, DRAWOP_COPY,   // The ten depth codes.
    DRAWOP_COPY, DRAWOP_COPY, DRAWOP_COPY, DRAWOP_COPY, DRAWOP_COPY,
    DRAWOP_VOID,
};
// clang-format on

CGxPZxFrame* CGxZeroEffectPZFParser::NewFrame(bool withBoxes) const {
    if (withBoxes) {
        return new CGxPZxZeroEffectFrameBB;
    }
    return new CGxPZxZeroEffectFrame;
}

CGxPZxFrame* CGxZeroEffectPZFMgr::LoadFrame(uint16_t index, CGxPZDMgr* images, const tagEffect*,
                                            int16_t*, int16_t*) {
    return LoadFrameWith(index, images, PartImages::Effected);
}

// Rebinding has to ask for effected images just as loading does, or the new images would come
// without the parts' codes applied.
void CGxZeroEffectPZFMgr::ChangeModule(int index, CGxPZDMgr* images) {
    ChangeModuleWith(index, images, PartImages::Effected);
}

std::unique_ptr<CGxPZF> CGxZeroEffectPZFMgr::NewContainer() const {
    return std::make_unique<CGxZeroEffectPZF>();
}

// Static and taking the base type because the two parameterised frame classes have only
// CGxPZxFrame in common, one of them deriving through the class with boxes.
void CGxPZxZeroEffectExFrame::__Draw(CGxPZxFrame& frame, int x, int y, enumDrawOP op, int param,
                                     _MC_GrpFrameBuffer* target) {
    if (op != DRAWOP_COPY) {
        // The class is named to bypass virtual dispatch. A plain call would reach the override,
        // which calls this function again without end.
        frame.CGxPZxFrame::Draw(x, y, op, param, target);
        return;
    }
    for (const FramePart& part : frame.parts()) {
        if (part.image) {
            drawByOwnCode(part, x, y, param, target);
        }
    }
}

void CGxPZxZeroEffectExFrame::Draw(int x, int y, enumDrawOP op, int param,
                                   _MC_GrpFrameBuffer* target) {
    __Draw(*this, x, y, op, param, target);
}

void CGxPZxZeroEffectExFrameBB::Draw(int x, int y, enumDrawOP op, int param,
                                     _MC_GrpFrameBuffer* target) {
    CGxPZxZeroEffectExFrame::__Draw(*this, x, y, op, param, target);
}

CGxPZxFrame* CGxZeroEffectExPZFParser::NewFrame(bool withBoxes) const {
    if (withBoxes) {
        return new CGxPZxZeroEffectExFrameBB;
    }
    return new CGxPZxZeroEffectExFrame;
}

// Reads a count byte and then that many codes. Draw codes stay in the list as well, and when a
// part has several, the last one decides how it is drawn.
void CGxZeroEffectExPZFParser::DecodeCodes(StreamReader& reader, FramePart& part) const {
    part.codes.resize(reader.U8());
    for (uint8_t& code : part.codes) {
        code = reader.U8();
        // The parameter follows its code directly and must be consumed even if it goes unused, or
        // each later read would be off by four bytes. Two codes of which one is 'g' take 1 + 1 + 4
        // + 1 = 7 bytes.
        if (hasDrawParameter(code)) {
            part.drawCode = code;
            part.drawParam = reader.U32();
        }
    }
}

// Only the container differs from the base manager; loading and rebinding are inherited, so images
// are effected here too.
std::unique_ptr<CGxPZF> CGxZeroEffectExPZFMgr::NewContainer() const {
    return std::make_unique<CGxZeroEffectExPZF>();
}

CGxPZFMgr* GXPZFMGR_PM_PARAM_ZEROEFFECT() {
    return new CGxZeroEffectPZFMgr;
}

CGxPZFMgr* GXPZFMGR_PM_PARAM_ZEROEFFECTEX() {
    return new CGxZeroEffectExPZFMgr;
}
