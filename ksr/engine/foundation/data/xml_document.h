#pragma once

#include "ksr/engine/foundation/data/xml_node.h"

class NSData;

class XMLDocument : public NSObject {
public:
    /// The root of a new, autoreleased document. Null for null data or a text without a root.
    static XMLNode* rootOfData(const NSData* data);

    void dealloc() override;

    /// Replaces the tree by that of a UTF-8 text.
    virtual void parseData(const NSData* data);

    XMLNode* root = nullptr;  ///< Null when the text has no element.
};
