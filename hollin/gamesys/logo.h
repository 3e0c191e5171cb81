#pragma once

#include <cstdint>

#include "hollin/gfx/package/package_manager.h"

/// Shows a logo on a white screen for a fixed time. Its owner calls `Draw` and `Update` on every
/// tick, until `Update` answers false.
class CGsLogo {
public:
    virtual ~CGsLogo() = default;

    /// Answers the package, which stays the logo's. Without one the logo never ends.
    CGxPZxMgr* Initialize(const char* file, bool unused = false);
    void Release() { m_package = {}; }
    bool Update();
    void Draw();

    virtual void DoUpdate() {}
    virtual void DoPlaySound() {}
    virtual void DoEndState() {}

protected:
    /// `Initialize` sets it past the intro; a logo that wants the intro sets it back to 0.
    int m_frame = 0;

private:
    void drawFrame(int index, enumDrawOP op = DRAWOP_COPY, int param = 0) const;
    void drawReveal() const;

    int64_t m_startTime = 0;  ///< 0 until the logo stands complete.
    Ref<CGxPZxMgr> m_package;
};
