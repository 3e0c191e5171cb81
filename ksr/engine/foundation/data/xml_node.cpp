/*
 * Stores an element's children and attributes and converts attribute values on reading. `init`
 * must run first, as the lookups use both containers without a check. The typed readers all go
 * through `stringAttr`.
 */
#include "ksr/engine/foundation/data/xml_node.h"

XMLNode* XMLNode::init() {
    m_childs = (new NSArray)->init();
    m_attributes = (new NSMutableDictionary)->init();
    return this;
}

void XMLNode::dealloc() {
    releaseAndClear(m_childs);
    releaseAndClear(m_attributes);
    releaseAndClear(name);
    releaseAndClear(text);
    NSObject::dealloc();
}

bool XMLNode::hasAttr(StringRef attribute) const {
    return stringAttr(attribute) != nullptr;
}

NSString* XMLNode::stringAttr(StringRef attribute) const {
    // The cast relies on every attribute value being a string, as the XML parser stores them.
    return static_cast<NSString*>(m_attributes->objectForText(attribute));
}

int XMLNode::intAttr(StringRef attribute) const {
    return intValueOf(stringAttr(attribute));
}

float XMLNode::floatAttr(StringRef attribute) const {
    return floatValueOf(stringAttr(attribute));
}

bool XMLNode::boolAttr(StringRef attribute) const {
    return stringsEqual(stringAttr(attribute), U"true");
}

// Tests only descendants, not this node itself.
XMLNode* XMLNode::findChildWithTagNameRecursively(StringRef tag, bool recursive) const {
    for (XMLNode* child : m_childs->each<XMLNode>()) {
        if (StringRef(child->name) == tag) {
            return child;
        }
        // Each child is tested before its own subtree, so a match at the child wins over a deeper
        // one.
        if (XMLNode* found =
                recursive ? child->findChildWithTagNameRecursively(tag, true) : nullptr) {
            return found;
        }
    }
    return nullptr;
}
