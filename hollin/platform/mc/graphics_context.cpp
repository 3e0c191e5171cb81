/*
 * Resets, writes and reads a graphics context by slot number. Setting and getting share one lookup
 * that turns a slot into a pointer to a member, so all the plain numbers take a single path. Clip
 * and offset are handled apart, because their values arrive as addresses. A slot in neither group
 * changes nothing.
 */
#include <algorithm>

#include "hollin/platform/mc/graphics.h"
#include "hollin/platform/mc/platform_size.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kOpaque = 255;

using PlainField = int32_t _MC_GrpContext::*;

/// The field of a slot that holds one plain number, or null.
PlainField plainField(int slot) {
    switch (slot) {
        case MC_GRP_CONTEXT_FOREGROUND:
            return &_MC_GrpContext::foreground;
        case MC_GRP_CONTEXT_BACKGROUND:
            return &_MC_GrpContext::background;
        case MC_GRP_CONTEXT_ALPHA:
            return &_MC_GrpContext::alpha;
        case MC_GRP_CONTEXT_PARAMETER:
            return &_MC_GrpContext::parameter;
        case MC_GRP_CONTEXT_FONT:
            return &_MC_GrpContext::font;
        case MC_GRP_CONTEXT_STYLE:
            return &_MC_GrpContext::style;
        default:
            // Clip and offset also end here, and the callers test for them next.
            return nullptr;
    }
}

}  // namespace

void MC_grpInitContext(_MC_GrpContext* context) {
    *context = {};
    // The assignment above has zeroed every field, so only defaults other than 0 follow. The clip
    // takes the platform's size at this moment and does not follow later changes.
    context->clip = {0, 0, platformGetFramebufferWidth(), platformGetFramebufferHeight()};
    context->background = kWhite;
    context->alpha = kOpaque;
}

void MC_grpSetContext(_MC_GrpContext* context, int slot, intptr_t value) {
    // The value is an address only for clip and offset. For the other slots this pointer is never
    // read.
    const auto* numbers = reinterpret_cast<const int32_t*>(value);
    if (const PlainField field = plainField(slot)) {
        context->*field = static_cast<int32_t>(value);
    } else if (slot == MC_GRP_CONTEXT_CLIP && numbers) {
        // The four numbers are copied, so the caller's array need not outlive the call.
        std::copy_n(numbers, context->clip.size(), context->clip.begin());
    } else if (slot == MC_GRP_CONTEXT_OFFSET && numbers) {
        context->offset = {*numbers, *numbers + 1};
    }
}

// For the clip, the address given out points into the context itself: it is valid only as long as
// the context, and shows later changes to the clip.
void MC_grpGetContext(const _MC_GrpContext* context, int slot, intptr_t* out) {
    if (const PlainField field = plainField(slot)) {
        *out = context->*field;
    } else if (slot == MC_GRP_CONTEXT_CLIP) {
        *out = reinterpret_cast<intptr_t>(context->clip.data());
    } else if (slot == MC_GRP_CONTEXT_OFFSET) {
        *out = context->offset[0];
    }
}
