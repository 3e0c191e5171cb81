/*
 * Checks how game objects place, turn and compare their boxes, using a picture whose one quad is
 * 40 x 20. Objects come either from `placedAt`, centred on a point, or from `fromXML`, which reads
 * an element's attributes and adds an offset of 5 to its position. An upright object is compared
 * through `bb`, and a turned one through the four corners in `rbb`, both measured from the
 * object's own top left.
 */
#include "ksr/engine/scene/world/game_object.h"

#include "ksr/engine/foundation/data/xml_document.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "tests/support/ksr/scene_stage.h"
#include "tests/support/ksr/vector_matchers.h"

namespace {

using support::IsAt;

class GameObjectTest : public testing::Test, protected support::SceneStage {
protected:
    static constexpr int kPicture = 5;

    // The quad's offset has fractions to show the rounding in `setBBFromFirstQuad`: 2.5 becomes 3
    // and 7.4 becomes 7.
    GameObjectTest() { setResource(kPicture, makeSheet({{{0, 0, 40, 20}, 0, {2.5f, 7.4f}}})); }

    static GameObject* placedAt(float x, float y) {
        GameObject* object = GameObject_createWithResID(kPicture);
        object->setPosition({x, y});
        object->update(0);
        return object;
    }

    static GameObject* fromXML(const std::string& text) {
        XMLNode* element =
            XMLDocument::rootOfData(NSString::stringWithUtf8(text.c_str())->dataUsingEncoding());
        return autoreleased(new GameObject)->initWithTextureIDxOffyOffXML(kPicture, 5, 5, element);
    }

    static std::array<float, 4> boxOf(const GameObject* object) {
        return {object->bb.x, object->bb.y, object->bb.w, object->bb.h};
    }
};

TEST_F(GameObjectTest, EdgesCountForBoxesButOnlyTwoForPoints) {
    // The box spans 80 to 120 across and 90 to 110 down. Boxes that just touch do meet, so 140
    // across still counts and 141 does not.
    const GameObject* object = placedAt(100, 100);
    EXPECT_TRUE(pointInObject({80, 90}, object));
    EXPECT_FALSE(pointInObject({120, 100}, object) || pointInObject({100, 110}, object));
    EXPECT_TRUE(objectsIntersect(object, placedAt(140, 120)));
    EXPECT_TRUE(objectsIntersect(object, placedAt(60, 80)));
    EXPECT_FALSE(objectsIntersect(object, placedAt(141, 100)));
    EXPECT_FALSE(objectsIntersect(object, placedAt(100, 79)));
}

TEST_F(GameObjectTest, ARotatedBoxMeetsOtherThings) {
    GameObject* object = placedAt(100, 100);
    const GameObject* beside = placedAt(135, 100);
    const GameObject* below = placedAt(100, 125);
    EXPECT_TRUE(objectsIntersectRotated(object, beside));
    EXPECT_FALSE(objectsIntersectRotated(object, below));
    // The angle is absolute: 90 replaces the 30 instead of adding to it. The box then spans 90 to
    // 110 across and 80 to 120 down.
    object->rotateWithBB(30);
    object->rotateWithBB(90);
    EXPECT_THAT(object->rbb,
                testing::ElementsAre(IsAt(30, -10), IsAt(30, 30), IsAt(10, -10), IsAt(10, 30)));
    EXPECT_FALSE(objectsIntersectRotated(object, beside));
    EXPECT_TRUE(objectsIntersectRotated(object, below));
}

TEST_F(GameObjectTest, ReadsItsPlaceAndBoxFromAnElement) {
    GameObject* object = fromXML(R"(<o x="10" y="20" bb="2,3,10,12" angle="45" rotateSpeed="9"/>)");
    object->update(1);
    EXPECT_THAT(object->position(), IsAt(15, 25));
    // Without a path the object has no mover to turn it, so the rotation speed has no effect.
    EXPECT_EQ(object->rotation, 45);
    EXPECT_THAT(boxOf(object), testing::ElementsAre(2, 3, 10, 12));
    object->setBBFromFirstQuad();
    EXPECT_THAT(boxOf(object), testing::ElementsAre(3, 7, 40, 20));
    EXPECT_THAT(boxOf(fromXML(R"(<o bb="2"/>)")), testing::ElementsAre(2, 0, 0, 0));
}

TEST_F(GameObjectTest, FollowsItsMoverAtWholeSpeedsAndTurnsItsBox) {
    GameObject* object =
        fromXML(R"(<o path="100,0" moveSpeed="50.9" rotateSpeed="30" angle="30"/>)");
    object->update(1);
    EXPECT_THAT(object->position(), IsAt(55, 5));
    EXPECT_EQ(object->rotation, 60);
    // The mover has turned the object, but its box stays upright until `rotateWithBB` is called.
    // From then on the box follows the mover's angle, 60 + 30 = 90, and not the 0 given here.
    EXPECT_THAT(object->rbb[GameObject::TOP_LEFT], IsAt(0, 0));
    object->rotateWithBB(0);
    object->update(1);
    EXPECT_THAT(object->rbb[GameObject::TOP_LEFT], IsAt(30, -10));
}

}  // namespace
