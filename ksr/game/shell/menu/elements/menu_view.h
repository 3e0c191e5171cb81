#pragma once

#include "ksr/engine/app/view.h"

/// A view whose elements blend as premultiplied pictures.
class MenuView : public View {
public:
    /// An autoreleased full-screen view that holds `content`.
    static MenuView* createWithContent(BaseElement* content);

    void draw() override;
};
