// Images of the whole surface, for the transitions between views.
#pragma once

#include "ksr/engine/foundation/objects/ns_object.h"

class Texture2D;

class Grabber : public NSObject {
public:
    Grabber* init() override { return this; }

    /// What the frame buffer holds now, autoreleased.
    virtual Texture2D* grab();
};

/// For the pixel projection: (x, y) is the image's top-left corner. A null image draws nothing.
void drawGrabbedImage(Texture2D* image, int x, int y);
