#pragma once

#include "ksr/engine/foundation/containers/ns_array.h"
#include "ksr/engine/foundation/containers/ns_dictionary.h"
#include "ksr/engine/foundation/strings/ns_string.h"

/// One element of a parsed XML text. Names are given as literals or as strings.
class XMLNode : public NSObject {
public:
    XMLNode* init() override;
    void dealloc() override;

    /// The child elements in document order: `childs()->each<XMLNode>()`.
    virtual NSArray* childs() const { return m_childs; }
    virtual NSMutableDictionary* attributes() const { return m_attributes; }

    // An absent attribute reads as null, 0 or false.
    virtual bool hasAttr(StringRef attribute) const;
    virtual NSString* stringAttr(StringRef attribute) const;
    virtual int intAttr(StringRef attribute) const;
    virtual float floatAttr(StringRef attribute) const;
    /// Whether the value is exactly "true".
    bool boolAttr(StringRef attribute) const;

    /// Depth first when recursive: a child's subtree comes before the next child.
    virtual XMLNode* findChildWithTagNameRecursively(StringRef tag, bool recursive) const;

    NSString* name = nullptr;
    NSString* text = nullptr;  ///< Null for an element that is empty or has child elements.

private:
    NSArray* m_childs = nullptr;
    NSMutableDictionary* m_attributes = nullptr;
};
