/*
 * Each function creates a new image manager of one kind and returns it through the base class
 * pointer, so code that holds one of these functions can get the right manager without knowing its
 * class. The constructors run with their default arguments.
 */
#include "hollin/gfx/image/effect/effect_manager.h"
#include "hollin/gfx/image/palette/palette_variants.h"
#include "hollin/gfx/image/pzd_manager.h"
#include "hollin/gfx/image/region/region_pzd.h"
#include "hollin/gfx/image/zero/zero_effect_pzd.h"
#include "hollin/gfx/image/zero/zero_pzd.h"

CGxPZDMgr* GXPZDMGR_PM_PARAM_NORMAL() {
    return new CGxPZDMgr;
}

CGxPZDMgr* GXPZDMGR_PM_PARAM_EFFECT() {
    return new CGxEffectPZDMgr;
}

CGxPZDMgr* GXPZDMGR_PM_PARAM_REGION() {
    return new CGxRegionPZDMgr;
}

CGxPZDMgr* GXPZDMGR_PM_PARAM_REGIONPAL() {
    return new CGxRegionPalPZDMgr;
}

CGxPZDMgr* GXPZDMGR_PM_PARAM_ZERO() {
    return new CGxZeroPZDMgr;
}

CGxPZDMgr* GXPZDMGR_PM_PARAM_ZEROPAL() {
    return new CGxZeroPalPZDMgr;
}

CGxPZDMgr* GXPZDMGR_PM_PARAM_ZEROEFFECT() {
    return new CGxZeroEffectPZDMgr;
}

CGxPZDMgr* GXPZDMGR_PM_PARAM_ZEROEFFECTEX() {
    return new CGxZeroEffectExPZDMgr;
}
