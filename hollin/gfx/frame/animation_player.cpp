/*
 * Keeps plain pointers to animations and steps them in order of registration, so an animation must
 * be unregistered before it is deleted.
 */
#include "hollin/gfx/frame/animation_player.h"

#include <algorithm>

#include "hollin/gfx/frame/animation.h"

bool CGxAniPlayer::RegisterAni(CGxPZxAni* ani) {
    if (!ani) {
        return false;
    }
    m_animations.push_back(ani);
    return true;
}

bool CGxAniPlayer::UnregisterAni(CGxPZxAni* ani) {
    const auto found = std::find(m_animations.begin(), m_animations.end(), ani);
    // Null is never registered, so it ends here too, before anything is dereferenced.
    if (found == m_animations.end()) {
        return false;
    }
    ani->Stop(true);
    m_animations.erase(found);
    return true;
}

void CGxAniPlayer::DoPlay() {
    for (CGxPZxAni* ani : m_animations) {
        ani->DoPlay();
    }
}
