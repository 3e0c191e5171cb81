/*
 * Checks a parsed level before play by scanning the elements of all its layers for each name it
 * needs.
 */
#include "ksr/game/play/level_file.h"

namespace {

// The scan runs to the end, so the last of several elements with one name wins.
const XMLNode* lastElementNamed(const XMLNode* map, const unichar* name) {
    const XMLNode* last = nullptr;
    forEachLevelElement(map, [&](const XMLNode* element) {
        if (isNamed(element, name)) {
            last = element;
        }
    });
    return last;
}

}  // namespace

bool isPlayableLevel(const XMLNode* map) {
    if (map == nullptr) {
        return false;
    }
    const auto has = [map](const unichar* name) { return lastElementNamed(map, name) != nullptr; };
    const XMLNode* design = lastElementNamed(map, U"gameDesign");
    const bool inHalves = design != nullptr && design->boolAttr(U"twoParts");
    return has(U"target") && (inHalves ? has(U"candyL") && has(U"candyR") : has(U"candy"));
}
