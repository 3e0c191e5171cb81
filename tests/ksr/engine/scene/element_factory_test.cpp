/*
 * Turns layout XML into element trees and checks the result, from attributes and nested children
 * to timelines and frame sequences. Each layout passes through a resource manager, which hands
 * back the root element or null. Timelines are judged in two ways: by the time offsets stored in
 * their key frames, and by playing them with fixed update steps and looking at what the element
 * has become.
 */
#include "ksr/engine/scene/layout/element_factory.h"

#include <gmock/gmock.h>

#include "ksr/engine/resources/resource_mgr.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/engine/scene/widgets/button.h"
#include "ksr/engine/scene/widgets/layout_boxes.h"
#include "tests/support/ksr/scene_stage.h"

namespace {

using testing::ElementsAre;

class ElementFactoryTest : public testing::Test {
protected:
    /// Through a resource manager, as a row of its table.
    BaseElement* load(const std::string& xml) {
        stage.shell.setFile("layout.xml", xml);
        const ResEntry row{NSS(U"layout.xml"), RESOURCE_ELEMENT};
        ResourceMgr* resources = autoreleased(new ResourceMgr)->init();
        resources->setResList(&row, 1);
        // The cast passes null through, so text that is no layout comes back as null.
        return dynamic_cast<BaseElement*>(resources->loadResource(0));
    }

    static std::vector<float> timesOf(BaseElement* element, int id, TrackType type) {
        std::vector<float> times;
        for (const KeyFrame& keyFrame : element->getTimeline(id)->getTrack(type)->keyFrames) {
            times.push_back(keyFrame.timeOffset);
        }
        return times;
    }

    support::SceneStage stage;
};

// The specific scaleX wins over the general scale, which then sets just scaleY. The second child
// of the HBox sits after the first one's width and the offset: 20 + 5 = 25. Casting to a reference
// makes a wrong kind of element fail with an exception.
TEST_F(ElementFactoryTest, MakesTheKindThatATagNamesAndSetsItsAttributes) {
    BaseElement* root = load(R"(
        <Screen x="1.5" scaleX="3" scale="2" color="1,0.5,0,0.25" visible="0" anchor="CENTER">
            <HBox offset="5" align="TOP"><Thing width="20"/><Thing name="second" width="30"/></HBox>
            <Button buttonID="4"/><Image/><Text/><VBox/>
        </Screen>)");
    EXPECT_EQ(root->x, 1.5f);
    EXPECT_EQ(root->scaleX, 3);
    EXPECT_EQ(root->scaleY, 2);
    EXPECT_EQ(root->color, (RGBAColor{1, 0.5f, 0, 0.25f}));
    EXPECT_FALSE(root->visible);
    EXPECT_EQ(root->anchor, CENTER);
    EXPECT_EQ(root->getChildWithName(NSS(U"second"))->x, 25);
    EXPECT_EQ(dynamic_cast<Button&>(*root->getChild(1)).buttonID, 4);
    EXPECT_TRUE(dynamic_cast<Image*>(root->getChild(2)));
    EXPECT_TRUE(dynamic_cast<Text*>(root->getChild(3)));
    EXPECT_TRUE(dynamic_cast<VBox*>(root->getChild(4)));
    EXPECT_EQ(load("no layout"), nullptr);
}

// Key frames are separated by plus signs and carry their time after the at sign. An action frame
// holds groups of four fields: name, target, and two numbers. The target self is the element that
// owns the timeline, while late is declared after the timeline and so can be found only once the
// whole tree is there.
TEST_F(ElementFactoryTest, TracksMoveTheElementAndActionsFindTargetsThatComeLater) {
    BaseElement* root = load(R"(
        <Screen>
            <Timeline ID="3">
                <Pos>10.7,-3.9@0+20,5@2</Pos>
                <Scale>1,1@0+1.5,0.5@1</Scale>
                <Rotation relative="1">0@0+45.9@1</Rotation>
                <Action>ACTION_SET_VISIBLE,late,0,0,ACTION_SET_TOUCHABLE,self,0,0@1.5</Action>
            </Timeline>
            <Thing><Thing name="late"/></Thing>
        </Screen>)");
    EXPECT_TRUE(root->getTimeline(3)->getTrack(TRACK_ROTATION)->relative);
    EXPECT_FALSE(root->getTimeline(3)->getTrack(TRACK_POSITION)->relative);
    root->playTimeline(3);
    // Playing applies the first key frame at once. Positions and rotations lose their fractions,
    // so -3.9 becomes -3 and 45.9 becomes 45, but scales keep theirs.
    EXPECT_EQ((Vector{root->x, root->y}), (Vector{10, -3}));
    // Ten steps of 0.25 reach 2.5, past the last key frame at 2.
    for (int i = 0; i < 10; ++i) {
        root->update(0.25f);
    }
    EXPECT_EQ((Vector{root->x, root->y}), (Vector{20, 5}));
    EXPECT_EQ((Vector{root->scaleX, root->scaleY}), (Vector{1.5f, 0.5f}));
    EXPECT_EQ(root->rotation, 45);
    EXPECT_FALSE(root->touchable);
    EXPECT_FALSE(root->getChildWithName(NSS(U"late"))->visible);
}

// A frame without a time of its own uses the delay. With loop 1 a further key frame follows, with
// the last frame's time of 2. With loop 2 the first frame comes at 0 and none is added.
TEST_F(ElementFactoryTest, SequencesTimeTheirFramesByTheirLoop) {
    auto* image = dynamic_cast<Image*>(load(R"(
        <Image>
            <Sequence ID="0" delay="0.5">3,7@2,5@p,6</Sequence>
            <Sequence ID="1" delay="0.5" loop="1">3,4@2</Sequence>
            <Sequence ID="2" delay="0.5" loop="2">3,4</Sequence>
        </Image>)"));
    EXPECT_THAT(timesOf(image, 0, TRACK_ACTION), ElementsAre(0.5, 2, 0.5, 0.5));
    EXPECT_THAT(timesOf(image, 1, TRACK_ACTION), ElementsAre(0.5, 2, 2));
    EXPECT_THAT(timesOf(image, 2, TRACK_ACTION), ElementsAre(0, 0.5));

    image->playTimeline(0);
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) {
        image->update(0.5f);
        shown.push_back(image->quadToDraw);
    }
    // Frame 3 appears at 0.5, frame 7 at 0.5 + 2 = 2.5 and frame 5 at 3. The p after frame 5
    // pauses the timeline, so frame 6 does not appear in the remaining steps.
    EXPECT_THAT(shown, ElementsAre(3, 3, 3, 3, 7, 5, 5, 5));
}

// A position without y and time still counts as a key frame at 0, and the third one is beyond
// maxKeyFrames and dropped. Actions with an unknown name, an unknown target or fewer than four
// fields do nothing; if the short one ran with zeros, the root would turn invisible. The timeline
// has no ID and is stored under 0.
TEST_F(ElementFactoryTest, WhatDepartsFromTheFormatIsSkipped) {
    BaseElement* root = load(R"(
        <Screen color="1">
            <Timeline maxKeyFrames="2">
                <Pos>4+5,6@1+7,8@1</Pos>
                <Scale relative="1"/>
                <Action>ACTION_SET_VISIBLE,nobody,0,0,ACTION_SET_VISIBLE,self@0+@1+A,b,0,0@1</Action>
            </Timeline>
            <Sequence ID="1" loop="1"/>
        </Screen>)");
    EXPECT_THAT(timesOf(root, 0, TRACK_POSITION), ElementsAre(0, 1));
    for (const int timeline : {1, 0}) {
        root->playTimeline(timeline);
        root->update(1);
        root->update(1);
    }
    EXPECT_EQ(root->x, 5);
    EXPECT_TRUE(root->visible);
}

TEST_F(ElementFactoryTest, ATimelineWhoseIdWouldSizeTheTableAtWillIsSkipped) {
    // Every character of an ID counts as a digit, so a stray one makes a number in the millions.
    BaseElement* root = load(R"(
        <Screen>
            <Timeline ID="255"><Pos>1,2@0</Pos></Timeline>
            <Timeline ID="256"><Pos>3,4@0</Pos></Timeline>
            <Sequence ID="9x9"/>
        </Screen>)");
    EXPECT_NE(root->getTimeline(255), nullptr);
    EXPECT_EQ(root->getTimeline(256), nullptr);
    // Asks for the same number that the parser makes of this ID.
    EXPECT_EQ(root->getTimeline(intValueOf(U"9x9")), nullptr);
    // Playing an id that holds no timeline is allowed and changes nothing; had 256 been accepted,
    // x would be 3.
    root->playTimeline(256);
    EXPECT_EQ(root->x, 0);
}

}  // namespace
