/*
 * Divides a space into four quadrants again and again, down to a set depth, when the tree is
 * initialised. It doesn't place objects itself: the caller names the node for each one. Freeing a
 * node works from the bottom up.
 */
#include "ksr/engine/scene/world/quad_tree.h"

#include <cmath>

QuadTree* QuadTree::initWithSpaceWidthHeightandDrillDownLevels(int spaceWidth, int spaceHeight,
                                                               int levels) {
    NSObject::init();
    width = static_cast<float>(spaceWidth);
    height = static_cast<float>(spaceHeight);
    drillDownLevels = levels;
    root = std::make_unique<QuadTreeNode>();
    root->w = width;
    root->h = height;
    createChildsForParentatLevel(root.get(), 0);
    return this;
}

void QuadTree::dealloc() {
    deleteNode(root);
    NSObject::dealloc();
}

void QuadTree::addObjecttoNode(NSObject* object, QuadTreeNode* node) {
    listAdd(&node->objects, object);
}

void QuadTree::removeObjectfromNode(NSObject* object, QuadTreeNode* node) {
    listRemove(listSearch(&node->objects, object));
}

void QuadTree::createChildsForParentatLevel(QuadTreeNode* node, int level) {
    const int childLevel = level + 1;
    for (size_t i = 0; i < node->childs.size(); ++i) {
        // Building over an existing child first frees it with all its objects.
        deleteNode(node->childs[i]);
        node->childs[i] = std::make_unique<QuadTreeNode>();
        QuadTreeNode& child = *node->childs[i];
        child.parent = node;
        // Sizes come from the whole space, so level must be the node's true depth: a width of 1024
        // gives 256 at child level 2.
        child.w = std::ldexp(width, -childLevel);
        child.h = std::ldexp(height, -childLevel);
        // Bit 0 of the index picks the column and bit 1 the row.
        child.x = node->x + static_cast<float>(i & 1) * child.w;
        child.y = node->y + static_cast<float>(i >> 1) * child.h;
        if (childLevel < drillDownLevels) {
            createChildsForParentatLevel(&child, childLevel);
        }
    }
}

void QuadTree::deleteNode(std::unique_ptr<QuadTreeNode>& node) {
    if (!node) {
        return;
    }
    for (std::unique_ptr<QuadTreeNode>& child : node->childs) {
        deleteNode(child);
    }
    // The list is a raw pointer that resetting the node wouldn't free, so it is emptied first.
    while (node->objects != nullptr) {
        listRemove(&node->objects);
    }
    node.reset();
}
