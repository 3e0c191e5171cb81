/*
 * Finds the global slots that belong to a draw operation and reads or replaces the workers in
 * them. Setters and getters all go through slotsOf, where a missing slot is a null pointer, so
 * store and load handle unknown operations without checks of their own.
 */
#include "hollin/gfx/blit/registry.h"

namespace {

struct Slots {
    AnyWorker* raw = nullptr;
    AnyWorker* runs = nullptr;
    AnyWorker* clippedRuns = nullptr;
};

// Rows are indexed by the value of enumDrawOP, so they must stay in its order and a new operation
// needs its row at the matching place. The table holds addresses, so a worker assigned directly to
// one of the globals is found as well.
constexpr Slots kSlotsByOp[kDrawOpCount] = {
    {&g_funcCopy, &g_funcZeroCopy, &g_funcClipZeroCopy},
    {&g_funcBlend, &g_funcZeroBlend, &g_funcClipZeroBlend},
    {&g_funcAdd, &g_funcZeroAdd, &g_funcClipZeroAdd},
    {&g_funcSub, &g_funcZeroSub, &g_funcClipZeroSub},
    {&g_funcVoid, &g_funcZeroVoid, &g_funcClipZeroVoid},
    {&g_funcShadow, &g_funcZeroShadow, &g_funcClipZeroShadow},
    {&g_funcLighten, &g_funcZeroLighten, &g_funcClipZeroLighten},
    {&g_funcDarken, &g_funcZeroDarken, &g_funcClipZeroDarken},
    {&g_funcDifferent, &g_funcZeroDifferent, &g_funcClipZeroDifferent},
    {&g_funcNegative, &g_funcZeroNegative, &g_funcClipZeroNegative},
    {&g_funcGray, &g_funcZeroGray, &g_funcClipZeroGray},
    {&g_funcRGB, &g_funcZeroRGB, &g_funcClipZeroRGB},
    {&g_funcRGBHalf, &g_funcZeroRGBHalf, &g_funcClipZeroRGBHalf},
    {&g_funcRGBAdd, &g_funcZeroRGBAdd, &g_funcClipZeroRGBAdd},
    {&g_funcRGBMulti, &g_funcZeroRGBMulti, &g_funcClipZeroRGBMulti},
    {nullptr, &g_funcZeroOutline, &g_funcClipZeroOutline},
    {&g_funcEnlarge, &g_funcZeroEnlarge, &g_funcClipZeroEnlarge},
    {&g_funcFlip, &g_funcZeroFlip, &g_funcClipZeroFlip},
    {&g_funcLighting, &g_funcZeroLighting, &g_funcClipZeroLighting},
    {&g_funcFx, &g_funcZeroFx, &g_funcClipZeroFx},
};

Slots slotsOf(enumDrawOP op) {
    // A value outside the table yields three null slots.
    return op >= 0 && op < kDrawOpCount ? kSlotsByOp[op] : Slots{};
}

void store(AnyWorker* slot, AnyWorker worker) {
    if (slot != nullptr) {
        *slot = worker;
    }
}

AnyWorker load(const AnyWorker* slot) {
    return slot != nullptr ? *slot : AnyWorker();
}

}  // namespace

void SetBlendFunc(enumDrawOP op, AnyWorker worker) {
    store(slotsOf(op).raw, worker);
}

void SetZeroBlendFunc(enumDrawOP op, AnyWorker worker, AnyWorker clippedWorker) {
    // Both slots are overwritten on each call, so the pair has to be passed together.
    store(slotsOf(op).runs, worker);
    store(slotsOf(op).clippedRuns, clippedWorker);
}

AnyWorker installedRawWorker(enumDrawOP op) {
    return load(slotsOf(op).raw);
}

AnyWorker installedRunWorker(enumDrawOP op, bool clipped) {
    return load(clipped ? slotsOf(op).clippedRuns : slotsOf(op).runs);
}
