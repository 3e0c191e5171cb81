// The short scene in which the hub of either career shows a training or an activity.
#pragma once

#include "hollin/career/events/event_layout.h"
#include "hollin/gamesys/data/resource_handles.h"

/// A scene lasts this long, unless a key cuts it short.
inline constexpr int kSceneFrames = 30;

struct ActionScene {
    /// As the backdrop; so is any higher number.
    static constexpr int kStadium = EventArt::BACKDROP_STADIUM;
    static constexpr int kNoStrip = -1;

    int backdrop = 0;  ///< A frame of "mylEventBase.pzx", as is the strip.
    int strip = kNoStrip;
    int stripSpeed = 0;  ///< Pixels a frame.
    eResHandle package = RES_PZX_MYL_TRAINING;
    int animation = 0;
};

/// Also advances the scene's animation.
void drawActionScene(const ActionScene& scene);
