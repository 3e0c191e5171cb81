// What the code lists of a frame's placed images say about flips and depth.
#include <algorithm>

#include "hollin/gfx/frame/frame.h"
#include "hollin/gfx/image/effect_codes.h"

namespace {

// Entry n answers depth condition n. The table below must keep the same order, because the two are
// swapped whole.
constexpr CGxPZxFrame::DepthFunctions kPlainDepthFunctions = {
    &CGxPZxFrame::GetDepthC0, &CGxPZxFrame::GetDepthC1, &CGxPZxFrame::GetDepthC2,
    &CGxPZxFrame::GetDepthC3, &CGxPZxFrame::GetDepthC4};

constexpr CGxPZxFrame::DepthFunctions kExDepthFunctions = {
    &CGxPZxFrame::GetDepthC0_EX, &CGxPZxFrame::GetDepthC1_EX, &CGxPZxFrame::GetDepthC2_EX,
    &CGxPZxFrame::GetDepthC3_EX, &CGxPZxFrame::GetDepthC4_EX};

bool isDepthCode(uint8_t code) {
    return code >= EFFECT_DEPTH_FIRST && code <= EFFECT_DEPTH_LAST;
}

// Levels start at 1 so that 0 can stand for no depth: EFFECT_DEPTH_FIRST gives 1, the code after
// it 2.
int depthLevel(uint8_t code) {
    return code - EFFECT_DEPTH_FIRST + 1;
}

int depthOf(const FramePart& part) {
    const auto code = std::find_if(part.codes.begin(), part.codes.end(), isDepthCode);
    return code != part.codes.end() ? depthLevel(*code) : 0;
}

// Null covers both a frame without parts and a first part without codes.
const uint8_t* firstCode(const std::vector<FramePart>& parts) {
    return parts.empty() || parts.front().codes.empty() ? nullptr : parts.front().codes.data();
}

}  // namespace

// Only a negative index is turned away, so the caller must keep `index` below the number of parts.
// The test for no flips has to come first: an empty list passes `all_of` and would otherwise count
// as flips only. Two flips give FLIP_EFFECT_ONLY, a flip beside another kind of code
// FLIP_EFFECT_MIXED.
FlipEffect HasFlipEffect(const FramePart* parts, int index) {
    if (!parts || index < 0) {
        return FLIP_EFFECT_NONE;
    }
    const std::vector<uint8_t>& codes = parts[index].codes;
    if (std::none_of(codes.begin(), codes.end(), isFlipCode)) {
        return FLIP_EFFECT_NONE;
    }
    return std::all_of(codes.begin(), codes.end(), isFlipCode) ? FLIP_EFFECT_ONLY
                                                               : FLIP_EFFECT_MIXED;
}

CGxPZxFrame::DepthFunctions CGxPZxFrame::GetDepthCondition = kPlainDepthFunctions;

// The table is static, so the switch changes the depth lookup of all frames at once, including
// those already loaded.
void CGxPZxFrame::ChangeDepthCFunction(bool ex) {
    GetDepthCondition = ex ? kExDepthFunctions : kPlainDepthFunctions;
}

// The first part with a depth code decides, however late it comes.
int CGxPZxFrame::GetDepthC0() const {
    for (const FramePart& part : m_parts) {
        if (const int depth = depthOf(part)) {
            return depth;
        }
    }
    return 0;
}

// Later parts are ignored, but the depth code may stand anywhere in the first part's list.
int CGxPZxFrame::GetDepthC1() const {
    return m_parts.empty() ? 0 : depthOf(m_parts.front());
}

// Stricter still: a depth code that is not the very first code gives 0.
int CGxPZxFrame::GetDepthC2() const {
    const uint8_t* code = firstCode(m_parts);
    return code && isDepthCode(*code) ? depthLevel(*code) : 0;
}

int CGxPZxFrame::GetDepthC3() const {
    const uint8_t* code = firstCode(m_parts);
    return code ? depthLevel(*code) : 0;
}
