// A fixed partition of a space into quadrants, whose nodes hold objects.
#pragma once

#include <array>
#include <memory>

#include "ksr/engine/foundation/containers/retained_list.h"
#include "ksr/engine/foundation/objects/ns_object.h"

struct QuadTreeNode {
    QuadTreeNode* parent = nullptr;
    /// The top pair, then the bottom pair; all null at the deepest level.
    std::array<std::unique_ptr<QuadTreeNode>, 4> childs;
    ListNode* objects = nullptr;
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

class QuadTree : public NSObject {
public:
    void dealloc() override;

    /// The root is always divided, even for fewer levels than one.
    virtual QuadTree* initWithSpaceWidthHeightandDrillDownLevels(int spaceWidth, int spaceHeight,
                                                                 int levels);
    /// Retains the object.
    virtual void addObjecttoNode(NSObject* object, QuadTreeNode* node);
    virtual void removeObjectfromNode(NSObject* object, QuadTreeNode* node);
    virtual void createChildsForParentatLevel(QuadTreeNode* node, int level);
    /// Frees the node with all below it, and releases their objects.
    virtual void deleteNode(std::unique_ptr<QuadTreeNode>& node);

    float width = 0;
    float height = 0;
    int drillDownLevels = 0;
    std::unique_ptr<QuadTreeNode> root;
};
