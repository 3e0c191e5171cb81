#pragma once

#include <vector>

class CGxPZxAni;

/// Steps several animations together. It neither owns nor draws them.
class CGxAniPlayer {
public:
    /// An animation that is registered twice is stepped twice.
    bool RegisterAni(CGxPZxAni* ani);
    /// Removes the animation's first registration, and stops and rewinds it.
    bool UnregisterAni(CGxPZxAni* ani);
    void DoPlay();

private:
    std::vector<CGxPZxAni*> m_animations;
};
