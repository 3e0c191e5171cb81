// An element that draws a texture or one of its quads, and the factories of every image class.
#pragma once

#include "ksr/engine/graphics/image_drawing.h"
#include "ksr/engine/scene/base_element.h"

class XMLNode;

/// Shows the quad that `param` names.
extern NSString* const ACTION_SET_DRAWQUAD;

class Image : public BaseElement {
public:
    void dealloc() override;
    void draw() override;
    bool handleAction(ActionData action) override;

    /// Makes a new autoreleased image; the receiver is not used.
    virtual Image* createFromXML(XMLNode* node);
    /// Without a texture, as when its file is damaged, the image is empty.
    virtual Image* initWithTexture(Texture2D* newTexture);
    virtual void setDrawFullImage();
    virtual void setDrawQuad(int quad);
    /// Takes the uncut picture's box, so that differently cut frames stay in place.
    virtual void doRestoreCutTransparency();
    /// A quad that the texture lacks draws nothing.
    virtual void drawQuad(int quad);

    /// The part of `draw` between `preDraw` and `postDraw`.
    void drawPicture();

    Texture2D* texture = nullptr;
    bool restoreCutTransparency = false;
    int quadToDraw = kWholeTexture;
};

/// The shared resource manager's texture of that id; null when it is not loaded.
Texture2D* textureWithResID(int resID);

// Each image class names these three after itself, as `Image` does below. They give autoreleased
// objects.

template <class ImageClass>
ImageClass* createFromTexture(Texture2D* texture) {
    ImageClass* image = autoreleased(new ImageClass);
    return image->initWithTexture(texture) != nullptr ? image : nullptr;
}

template <class ImageClass>
ImageClass* createFromResource(int resID) {
    return createFromTexture<ImageClass>(textureWithResID(resID));
}

template <class ImageClass>
ImageClass* createFromResourceQuad(int resID, int quad) {
    ImageClass* image = createFromResource<ImageClass>(resID);
    if (image != nullptr) {
        image->setDrawQuad(quad);
    }
    return image;
}

inline constexpr auto Image_create = createFromTexture<Image>;
inline constexpr auto Image_createWithResID = createFromResource<Image>;
inline constexpr auto Image_createWithResIDQuad = createFromResourceQuad<Image>;
