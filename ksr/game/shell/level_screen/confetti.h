#pragma once

#include "ksr/engine/scene/image/animation.h"

/// A piece of paper. It plays two timelines at once: it flutters while it falls.
class Confetti : public Animation {
public:
    void update(float delta) override;

    /// Picks a colour, a place and a fall at random, and starts it.
    void toss();

    Timeline* frameTimeline = nullptr;  ///< The flutter; one of the element's own timelines.
};

inline constexpr auto Confetti_create = createFromTexture<Confetti>;
inline constexpr auto Confetti_createWithResID = createFromResource<Confetti>;
