#include "hollin/gfx/blit/enlarge.h"

#include "hollin/platform/mc/graphics.h"
#include "hollin/platform/runtime/screen_buffer.h"

EnlargeSettings screenEnlargeSettings() {
    CGcxScreenBuffer* screen = GcxGetMainScreenBuffer();
    if (screen == nullptr) {
        return {};
    }
    intptr_t alpha = 0;
    // Not every handset keeps the mode, and one that does not leaves the variable as it is.
    intptr_t mode = 0;
    MC_grpGetContext(&screen->context, MC_GRP_CONTEXT_ALPHA, &alpha);
    MC_grpGetContext(&screen->context, MC_GRP_CONTEXT_MODE, &mode);
    return {static_cast<int>(alpha), mode != 0};
}
