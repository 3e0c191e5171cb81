/*
 * Checks the element tree: where boxes are placed, how calls travel to the children, and how links
 * between parents, children and timelines are made and undone. Probes hung under a common root
 * append a letter to a shared log when they are called, so one string shows both who was reached
 * and in what order. A probe can also run a hook first, which lets a test change the tree in the
 * middle of a walk.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "ksr/engine/scene/timeline/timeline.h"
#include "tests/support/ksr/scene_stage.h"

namespace {

/// Writes its letter into a log on every call, and takes every touch.
class Probe : public BaseElement {
public:
    void draw() override { note(); }
    void update(float) override { note(); }
    void show() override { note(); }
    bool onTouchDownXY(float, float) override {
        note();
        return true;
    }

    char letter = 0;
    std::string* log = nullptr;
    std::function<void()> before;

private:
    // The hook may remove this very probe from its parent, yet log and letter are read afterwards.
    // The walk that made the call therefore has to keep the child alive until the call returns.
    void note() {
        if (before) {
            before();
        }
        *log += letter;
    }
};

class ElementTest : public testing::Test, protected support::SceneStage {
protected:
    /// Only the root holds the probe.
    Probe* addProbe(char letter) {
        auto* probe = new Probe;
        probe->init();
        probe->letter = letter;
        probe->log = &log;
        root->addChild(probe);
        probe->release();
        return probe;
    }

    // Empties the log as it reads it, so the next expectation sees new calls alone.
    std::string takeLog() { return std::exchange(log, ""); }

    // The odd sizes make halving visible: 101 gives 50 and 51 gives 25.
    BaseElement* root = makeElement({10, 20, 101, 51});
    std::string log;
};

// A corner is the parent's corner plus the own position, plus the share of the parent's size named
// by parentAnchor, minus the share of the own size named by anchor. For CENTER in both, x is 10 +
// 1 + 50 - 5 = 56. LEFT wins when RIGHT is set as well. NO_ANCHOR ignores the parent, and a
// parentAnchor without a vertical flag leaves y at 0.
TEST_F(ElementTest, AnchorsPlaceTheBoxWithIntegerHalves) {
    const struct {
        int parentAnchor;
        int anchor;
        Vector corner;
    } cases[] = {
        {CENTER, CENTER, {10 + 1 + 50 - 5, 20 + 2 + 25 - 3}},
        {RIGHT | BOTTOM, RIGHT | BOTTOM, {10 + 1 + 101 - 11, 20 + 2 + 51 - 7}},
        {LEFT | RIGHT | TOP, 0, {11, 22}},
        {NO_ANCHOR, LEFT | TOP, {1, 2}},
        {RIGHT, LEFT | TOP, {112, 0}},
    };
    // The root comes first, because its own corner enters into those of its children.
    calculateTopLeft(root);
    for (const auto& [parentAnchor, anchor, corner] : cases) {
        BaseElement* child = makeElement({1, 2, 11, 7});
        child->parentAnchor = static_cast<int8_t>(parentAnchor);
        child->anchor = static_cast<int8_t>(anchor);
        root->addChild(child);
        calculateTopLeft(child);
        EXPECT_EQ((Vector{child->drawX, child->drawY}), corner) << parentAnchor;
    }
}

// The child spans -5 to 15 across and 10 to 40 down. The holder's own empty box at 0 is included,
// so the height is 40 and not 30. With the child under id 2, the slots before it are empty and
// have to be skipped.
TEST_F(ElementTest, SizeGrowsFromItsOwnBoxToTheChildren) {
    BaseElement* holder = makeElement();
    holder->addChildwithID(makeElement({-5, 10, 20, 30}), 2);
    holder->setSizeToChildsBounds();
    EXPECT_EQ(holder->width, 20);
    EXPECT_EQ(holder->height, 40);
}

// The flags add up, as in BOTTOM 32 + RIGHT 4 = 36, and a space separates words as well as a bar
// does. HCENTER must give 2 alone, though it contains the word CENTER.
TEST_F(ElementTest, ParsesAlignmentTexts) {
    const std::pair<const unichar*, int> cases[] = {
        {U"CENTER", 18}, {U"HCENTER", 2}, {U"BOTTOM|RIGHT", 36}, {U"LEFT VCENTER", 17}, {U"", 0}};
    for (const auto& [text, flags] : cases) {
        EXPECT_EQ(BaseElement::parseAlignmentString(NSS(text)), flags);
    }
    EXPECT_EQ(BaseElement::parseAlignmentString(nullptr), 0);
}

// Drawing and showing skip the invisible child, updating skips the one that is not updateable, and
// touches skip the one that is not touchable. Touches run from the last child to the first and
// stop at the first taker, so b gets the touch although it is invisible.
TEST_F(ElementTest, EachWalkHasItsOwnSwitchAndOrder) {
    addProbe('a')->updateable = false;
    addProbe('b')->visible = false;
    addProbe('c')->touchable = false;
    root->draw();
    root->show();
    EXPECT_EQ(takeLog(), "acac");
    root->update(1);
    EXPECT_EQ(takeLog(), "bc");
    EXPECT_TRUE(root->onTouchDownXY(0, 0));
    EXPECT_EQ(takeLog(), "b");
    root->passTouchEventsToAllChilds = true;
    EXPECT_TRUE(root->onTouchDownXY(0, 0));
    EXPECT_EQ(takeLog(), "ba");
    // Probes take the touch down alone, so nobody claims the release.
    EXPECT_FALSE(root->onTouchUpXY(0, 0));
}

// Whichever child is called first empties the root, and the walk must end there without reaching
// the other. Both probes share a letter because touches start from the opposite end. Passing
// touches to all children is needed so that the touch walk does not stop merely because the first
// probe took the touch.
TEST_F(ElementTest, AChildMayRemoveEveryChildWhileItIsCalled) {
    const std::function<void()> walks[] = {[&] { root->update(1); }, [&] { root->draw(); },
                                           [&] { root->onTouchDownXY(0, 0); }};
    root->passTouchEventsToAllChilds = true;
    for (const auto& walk : walks) {
        addProbe('a')->before = [&] { root->removeAllChilds(); };
        addProbe('a')->before = [&] { root->removeAllChilds(); };
        walk();
        EXPECT_EQ(takeLog(), "a");
    }
}

TEST_F(ElementTest, RemovingLeavesAHoleAndClearsTheParent) {
    BaseElement* first = makeElement();
    BaseElement* second = makeElement();
    root->addChild(first);
    root->addChild(second);
    root->removeChild(makeElement());
    EXPECT_EQ(root->getChild(0), first);

    root->removeChild(second);
    EXPECT_EQ(second->parent, nullptr);
    // The emptied slot still counts, and the next child added goes into it, so the ids of other
    // children stay as they are.
    EXPECT_EQ(root->childsCount(), 2);
    EXPECT_EQ(root->addChild(second), 1);

    BaseElement* adopter = makeElement();
    adopter->addChild(second);
    // The root still has second in its list, but second now names adopter as its parent. Clearing
    // the root must reset the parent just where it is the root itself.
    root->removeAllChilds();
    EXPECT_EQ(first->parent, nullptr);
    EXPECT_EQ(second->parent, adopter);
}

TEST_F(ElementTest, WhatOutlivesAnElementNoLongerPointsAtIt) {
    BaseElement* owner = (new BaseElement)->init();
    Timeline* timeline = Timeline::create({});
    owner->addChild(root);
    owner->addTimeline(timeline);
    owner->release();
    EXPECT_EQ(root->parent, nullptr);
    EXPECT_EQ(timeline->element, nullptr);
}

// The grandchild under the first child is found before the second direct child of the same name.
// The element that is asked does not match itself.
TEST_F(ElementTest, FindsByNameDepthFirst) {
    BaseElement* grandchild = makeElement();
    grandchild->setName(NSS(U"popup"));
    root->addChild(makeElement());
    root->getChild(0)->addChild(grandchild);
    addProbe('a')->setName(NSS(U"popup"));
    EXPECT_EQ(root->getChildWithName(NSS(U"popup")), grandchild);
    EXPECT_EQ(grandchild->getChildWithName(NSS(U"popup")), nullptr);
}

// Names are compared by their characters, since NSS builds a separate string here. The value comes
// from the last field: with 1 and 0 the element becomes invisible.
TEST_F(ElementTest, ActionsAreKnownByTextAndTakeTheirValueFromSubParam) {
    EXPECT_TRUE(root->handleAction({NSS(U"ACTION_SET_VISIBLE"), 1, 0}));
    EXPECT_FALSE(root->visible);
    EXPECT_FALSE(root->handleAction({NSS(U"ACTION_DANCE"), 1, 1}));
    for (NSString* name : {ACTION_PLAY_TIMELINE, ACTION_PAUSE_TIMELINE, ACTION_STOP_TIMELINE,
                           ACTION_JUMP_TO_TIMELINE_FRAME}) {
        EXPECT_TRUE(root->handleAction({name, 0, 0})) << "harmless without a timeline";
    }

    root->addTimelinewithID(Timeline::create({rotationKey(0, 0), rotationKey(9, 2)}), 3);
    root->handleAction({ACTION_PLAY_TIMELINE, 0, 3});
    // The middle field selects the track and the last one the key frame, so the time jumps to 2,
    // the offset of key frame 1.
    root->handleAction({ACTION_JUMP_TO_TIMELINE_FRAME, TRACK_ROTATION, 1});
    EXPECT_EQ(root->getCurrentTimeline()->time, 2);
    root->handleAction({ACTION_STOP_TIMELINE, 0, 0});
    EXPECT_EQ(root->getCurrentTimelineIndex(), -1);
}

}  // namespace
