// The structure of a level file: a root, its layers, and their object elements.
#pragma once

#include "ksr/engine/foundation/data/xml_node.h"
#include "ksr/engine/foundation/math/vector.h"

/// Calls `visit(XMLNode*)` for every object element, in document order.
template <class Visit>
void forEachLevelElement(const XMLNode* map, Visit visit) {
    for (XMLNode* layer : map->childs()->each<XMLNode>()) {
        for (XMLNode* element : layer->childs()->each<XMLNode>()) {
            visit(element);
        }
    }
}

inline bool isNamed(const XMLNode* element, const unichar* name) {
    return stringsEqual(element->name, name);
}

/// The element's "x" and "y", which are whole numbers.
inline Vector positionOf(const XMLNode* element) {
    return {static_cast<float>(element->intAttr(U"x")), static_cast<float>(element->intAttr(U"y"))};
}

/// Whether there is a map, with a creature and the candy or both halves that its design asks for.
bool isPlayableLevel(const XMLNode* map);
