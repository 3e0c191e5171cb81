// Which worker serves which draw operation. The library chooses none: the application installs
// those it needs, once, before it draws.
#pragma once

#include "hollin/gfx/blit/any_worker.h"
#include "hollin/gfx/draw_op.h"

// For each operation: the raw worker, the run-length worker and its clipping twin. A raw outline is
// put together from other operations and has no worker.
inline AnyWorker g_funcCopy, g_funcZeroCopy, g_funcClipZeroCopy;
inline AnyWorker g_funcBlend, g_funcZeroBlend, g_funcClipZeroBlend;
inline AnyWorker g_funcAdd, g_funcZeroAdd, g_funcClipZeroAdd;
inline AnyWorker g_funcSub, g_funcZeroSub, g_funcClipZeroSub;
inline AnyWorker g_funcVoid, g_funcZeroVoid, g_funcClipZeroVoid;
inline AnyWorker g_funcShadow, g_funcZeroShadow, g_funcClipZeroShadow;
inline AnyWorker g_funcLighten, g_funcZeroLighten, g_funcClipZeroLighten;
inline AnyWorker g_funcDarken, g_funcZeroDarken, g_funcClipZeroDarken;
inline AnyWorker g_funcDifferent, g_funcZeroDifferent, g_funcClipZeroDifferent;
inline AnyWorker g_funcNegative, g_funcZeroNegative, g_funcClipZeroNegative;
inline AnyWorker g_funcGray, g_funcZeroGray, g_funcClipZeroGray;
inline AnyWorker g_funcRGB, g_funcZeroRGB, g_funcClipZeroRGB;
inline AnyWorker g_funcRGBHalf, g_funcZeroRGBHalf, g_funcClipZeroRGBHalf;
inline AnyWorker g_funcRGBAdd, g_funcZeroRGBAdd, g_funcClipZeroRGBAdd;
inline AnyWorker g_funcRGBMulti, g_funcZeroRGBMulti, g_funcClipZeroRGBMulti;
inline AnyWorker g_funcZeroOutline, g_funcClipZeroOutline;
inline AnyWorker g_funcEnlarge, g_funcZeroEnlarge, g_funcClipZeroEnlarge;
inline AnyWorker g_funcFlip, g_funcZeroFlip, g_funcClipZeroFlip;
inline AnyWorker g_funcLighting, g_funcZeroLighting, g_funcClipZeroLighting;
inline AnyWorker g_funcFx, g_funcZeroFx, g_funcClipZeroFx;

/// Both ignore an operation that has no such slot.
void SetBlendFunc(enumDrawOP op, AnyWorker worker);
void SetZeroBlendFunc(enumDrawOP op, AnyWorker worker, AnyWorker clippedWorker);

/// These are empty for an operation that has no such slot or no worker in it.
AnyWorker installedRawWorker(enumDrawOP op);
AnyWorker installedRunWorker(enumDrawOP op, bool clipped);
