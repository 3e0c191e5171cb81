// Rows and columns: they line their children up as these are added, and grow to fit them.
// Removing a child does not move the others.
#pragma once

#include "ksr/engine/scene/base_element.h"

class XMLNode;

class HBox : public BaseElement {
public:
    void addChildwithID(BaseElement* child, int id) override;

    /// An autoreleased box from the attributes "offset", "align" and "height".
    virtual HBox* createFromXML(XMLNode* node);
    virtual HBox* initWithOffsetAlignHeight(float gap, int alignment, float boxHeight);

    float offset = 0;  ///< The gap between children.
    int align = 0;     ///< `TOP`, `VCENTER` or `BOTTOM`; any other leaves their anchors alone.
    float nextPos = 0;
};

class VBox : public BaseElement {
public:
    void addChildwithID(BaseElement* child, int id) override;

    /// An autoreleased box from the attributes "offset", "align" and "width".
    virtual VBox* createFromXML(XMLNode* node);
    virtual VBox* initWithOffsetAlignWidth(float gap, int alignment, float boxWidth);

    float offset = 0;  ///< The gap between children.
    int align = 0;     ///< `LEFT`, `HCENTER` or `RIGHT`; any other leaves their anchors alone.
    float nextPos = 0;
};
