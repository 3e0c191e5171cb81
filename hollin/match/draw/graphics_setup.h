#pragma once

#include <memory>

#include "hollin/gamesys/singleton.h"
#include "hollin/gfx/effects/light.h"
#include "hollin/gfx/package/package_manager.h"

class CGsGraphics;
class CGsParticleMgr;

/// Sets drawing up: no sprite and no screen effect can be drawn until it exists. It also draws the
/// framed boxes and the digit images that the match and the menus share.
class CScGrp : public CGsSingleton<CScGrp> {
public:
    /// For `minDigits`. 0 pads a number to ten digits.
    static constexpr int kNoLeadingZeros = -1;

    CScGrp();
    ~CScGrp();

    /// Installs the workers of the draw operations that the game uses. The others draw nothing.
    void InitBlend();
    /// The box and digit packages load again when next needed.
    void FreePzxGlobal();

    /// Made of tiles of 8 x 8 pixels; the last of a row or column may overlap its neighbour.
    void DrawBox(int x, int y, int w, int h, int style, enumDrawOP op = DRAWOP_COPY, int param = 0,
                 _MC_GrpFrameBuffer* target = nullptr);
    /// Draws a number that is not negative, ending two gaps left of `x`.
    void DrawImgNumber(int x, int y, int value, int minDigits, int gap, int set);
    /// How far left of its `x` such a number begins.
    int GetImgNumberWidth(int value, int minDigits, int gap, int set);

    void InitLight(const char* name);
    void PrepareLight(int level);
    CGcxLight& light() { return m_light; }

private:
    /// Calls `visit(image, distance of its left edge)` from the last digit on; answers the width.
    template <class Visit>
    int walkDigits(int value, int minDigits, int gap, int set, Visit visit);

    std::unique_ptr<CGsGraphics> m_graphics;
    std::unique_ptr<CGsParticleMgr> m_particles;
    CGcxLight m_light;
    Ref<CGxPZxMgr> m_boxes;
    Ref<CGxPZxMgr> m_digits;
};
