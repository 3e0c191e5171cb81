/*
 * Strings balls along a footballer's bones and draws them as the camera sees them. A Model has its
 * hips at the origin, x to his right, y ahead and z up, and each joint is placed from the one
 * before it. Figure then lifts the hips until the lowest ball is at the pose's height above the
 * grass, and keeps a picture without an outline. Body, hair and sparks each start from a copy of
 * it, since an outline drawn too early would get in the way of later balls.
 */
#include "samples/hollin/footballers/figure.h"

#include <algorithm>

namespace samples {
namespace {

// The origin is the spot on the grass, so x runs from -32 to 32 and y from -56 to 19. Whatever a
// pose puts outside is cut off.
constexpr PixelBox kStage = {-32, -56, 65, 76};
constexpr int kHeadReach = 12;
constexpr double kCameraElevation = 26;
/// He looks up a little, or the camera would see mostly hair.
constexpr double kChinUp = 14;
/// Heads at the same few angles give the same few images.
constexpr double kHeadAngleStep = 15;

constexpr double kThigh = 6.5;
constexpr double kShin = 6.5;
constexpr double kUpperArm = 5.2;
constexpr double kForearm = 5.2;
constexpr double kShoulderHeight = 9;
constexpr double kHeadRadius = 4.6;
constexpr double kBallRadius = 3.3;

constexpr Vector3 down(double length) {
    return {0, 0, -length};
}

/// The blobs of a figure whose hips are at the origin.
class Model {
public:
    explicit Model(const Pose& pose) {
        // Each turn is about the axes that the one before it left, so the order matters. The legs
        // hang from the hips and the arms from the back, so a lean moves the arms alone.
        const Joint hips = Joint{}.turned(pose.turn).pitched(pose.pitch).rolled(pose.roll);
        const Joint back = hips.pitched(pose.lean);
        addTrunk(hips, back);
        addLeg(hips, pose.rightLeg, 1);
        addLeg(hips, pose.leftLeg, -1);
        const Vector3 rightGrip = addArm(back, pose.rightArm, 1);
        const Vector3 leftGrip = addArm(back, pose.leftArm, -1);
        grip = (rightGrip + leftGrip) * 0.5;

        // The head follows half of the lean. A lean of 30 and a nod of 10 give 15 + 10 - 14 = 11,
        // which rounds to one step of 15 degrees.
        const double tilt = pose.pitch + pose.lean / 2 + pose.nod - kChinUp;
        head = Joint{}
                   .turned(pose.turn)
                   .pitched(std::round(tilt / kHeadAngleStep) * kHeadAngleStep)
                   .rolled(pose.roll);
        head.origin =
            back.movedBy({0, 0, kShoulderHeight + 1.5}).pitched(pose.nod).at({0, 0.4, kHeadRadius});
    }

    // Leaves out the ball and the hair. With all angles at 0 the toes are lowest, at -6.5 - 6.5 -
    // 0.3 - 1.6 = -14.9, so a rise of 0 puts the hips 14.9 above the grass.
    double lowestPoint() const {
        double lowest = head.origin.z - kHeadRadius;
        for (const Blob& blob : blobs) {
            lowest = std::min(lowest, blob.centre.z - blob.radius);
        }
        return lowest;
    }

    std::vector<Blob> blobs;
    Joint head;
    Vector3 grip;  ///< Where his hands would hold a ball.

private:
    void addRod(Vector3 from, Vector3 to, double radius, eImageKind kind, Tint tint = Tint::kMain) {
        constexpr int kSteps = 8;
        for (int step = 0; step <= kSteps; ++step) {
            // Nine balls, both ends included; the 1.0 avoids a division of whole numbers.
            blobs.push_back({from + (to - from) * (1.0 * step / kSteps), radius, tint, kind});
        }
    }

    void addTrunk(const Joint& hips, const Joint& back) {
        addRod(hips.at({-1.4, 0, 0.3}), hips.at({1.4, 0, 0.3}), 2.7, IMAGE_SHORTS);
        for (const double side : {-1.5, 0.0, 1.5}) {
            addRod(back.at({side, 0, 3}), back.at({side * 1.3, 0, kShoulderHeight - 1}), 2.9,
                   IMAGE_SHIRT);
        }
        const Joint collar = back.movedBy({0, 0, kShoulderHeight + 0.6});
        addRod(collar.at({-1, 0, 0}), collar.at({1, 0, 0}), 2.2, IMAGE_SHIRT, Tint::kTrim);
    }

    /// `side` is 1 for his right and -1 for his left.
    static Joint limbFrom(const Joint& root, const LimbPose& limb, int side) {
        // A limb hangs down from its joint, so pitching the joint backwards brings the hand or
        // foot forwards. The side makes a positive spread lead outwards for both limbs.
        return root.pitched(-limb.swing).rolled(-side * limb.spread);
    }

    void addLeg(const Joint& hips, const LimbPose& leg, int side) {
        const Joint hip = limbFrom(hips.movedBy({side * 2.1, 0, 0}), leg, side);
        // A bent knee takes the shin backwards; addArm negates the bend to bring the forearm
        // forwards.
        const Joint knee = hip.movedBy(down(kThigh)).pitched(leg.bend);
        const Joint ankle = knee.movedBy(down(kShin));
        addRod(hip.origin, hip.at(down(kThigh * 0.42)), 2.3, IMAGE_SHORTS);
        addRod(hip.at(down(kThigh / 2)), knee.origin, 1.6, IMAGE_LEGS);
        addRod(knee.at(down(2.2)), ankle.at({0, 0, 1}), 1.65, IMAGE_SOCKS);
        addRod(ankle.origin, ankle.at({0, 2.4, -0.3}), 1.6, IMAGE_SOCKS, Tint::kTrim);
    }

    /// Answers the point just beyond the hand.
    Vector3 addArm(const Joint& back, const LimbPose& arm, int side) {
        const Joint shoulder =
            limbFrom(back.movedBy({side * 4.4, 0, kShoulderHeight - 0.4}), arm, side);
        const Joint elbow = shoulder.movedBy(down(kUpperArm)).pitched(-arm.bend);
        addRod(shoulder.origin, shoulder.at(down(2)), 1.9, IMAGE_SHIRT);
        blobs.push_back({shoulder.at(down(2.9)), 1.75, Tint::kTrim, IMAGE_SHIRT});
        addRod(shoulder.at(down(3)), elbow.origin, 1.25, IMAGE_ARMS);
        addRod(elbow.origin, elbow.at(down(kForearm)), 1.25, IMAGE_ARMS);
        blobs.push_back({elbow.at(down(kForearm)), 1.55, Tint::kMain, IMAGE_ARMS});
        return elbow.at(down(kForearm + 2));
    }
};

/// The spot on the grass where he stands, as the camera sees it.
Joint groundSeenFrom(int direction) {
    const double sine = sinDegrees(kCameraElevation);
    const double cosine = cosDegrees(kCameraElevation);
    // The picture's y runs down, so his up is towards -y, and his right is the viewer's left. One
    // unit of height covers about 0.9 pixels, and one unit ahead about 0.44 pixels downwards.
    const Joint facingViewer = {{}, {-1, 0, 0}, {0, sine, cosine}, {0, -cosine, sine}};
    return facingViewer.turned(-45.0 * direction);
}

Blob placed(Blob blob, const Joint& joint) {
    blob.centre = joint.at(blob.centre);
    return blob;
}

/// On a whole pixel, so that a face looks the same wherever it is.
Joint seenHead(const Joint& head, const Joint& hips) {
    // With its origin at zero, this joint turns a direction without also moving it.
    const Joint axes = {{}, hips.right, hips.ahead, hips.up};
    const Vector3 middle = hips.at(head.origin);
    return {{std::round(middle.x), std::round(middle.y), middle.z},
            axes.at(head.right),
            axes.at(head.ahead),
            axes.at(head.up)};
}

void addFace(Relief& relief, const Joint& head) {
    relief.add({head.origin, kHeadRadius, Tint::kMain, IMAGE_ARMS});
    // The dots lie 4.4 to 4.5 from the head's middle, just inside its ball of 4.6. They show
    // because Relief::add lifts single pixels, and from behind the head hides them.
    for (const double side : {-1.9, 1.9}) {
        for (const double height : {-0.9, 0.0}) {
            relief.add({head.at({side, 4, height}), 0, Tint::kBlack, IMAGE_ARMS});
        }
    }
}

void addBall(Relief& relief, Vector3 centre) {
    relief.add({centre, kBallRadius, Tint::kWhite, IMAGE_ARMS});
    for (const Vector3 patch : {Vector3{0, 0, 3.3}, {-2, -1, 2.5}, {2, -1, 2.5}, {0, 2, 2.7}}) {
        relief.add({centre + patch, 0, Tint::kBlack, IMAGE_ARMS});
    }
}

/// Two trails that wind up around him, thinning as they rise.
std::vector<Blob> sparksAround(const Joint& hips, double reach) {
    constexpr int kSparks = 16;
    std::vector<Blob> sparks;
    // A reach of 0 gives no sparks. Odd ones form the second trail, half a turn away. Spark 8 has
    // a share of 0.5, so it is 15 - 11 = 4 above the hips with a radius of 1.65.
    for (int i = 0; reach > 0 && i < kSparks; ++i) {
        const double share = 1.0 * i / kSparks;
        const Joint arm = hips.turned(reach * 40 + i % 2 * 180 + share * 330);
        sparks.push_back({arm.at({0, reach * (1 - share / 4), share * 30 - 11}), 2.3 - share * 1.3,
                          i % 3 == 0 ? Tint::kTrim : Tint::kMain, IMAGE_SPECIAL_EFFECT});
    }
    return sparks;
}

}  // namespace

Figure::Figure(const Pose& pose, int direction) : m_bare(kStage) {
    const Model model(pose);
    const Joint ground = groundSeenFrom(direction);
    const Joint hips = ground.movedBy({0, 0, pose.rise - model.lowestPoint()});
    for (const Blob& blob : model.blobs) {
        m_bare.add(placed(blob, hips));
    }
    m_head = seenHead(model.head, hips);
    addFace(m_bare, m_head);
    if (pose.ball != HeldBall::kNone) {
        // The grip is measured from the hips. A ball in the air is placed from the ground, so the
        // pose's rise does not move it.
        addBall(m_bare, pose.ball == HeldBall::kInHands
                            ? hips.at(model.grip)
                            : ground.at({0, pose.ballAhead, pose.ballHeight}));
    }
    m_sparks = sparksAround(hips, pose.aura);
}

Relief Figure::body() const {
    Relief relief = m_bare;
    relief.outline();
    return relief;
}

Relief Figure::withHair(const std::vector<Blob>& hair) const {
    // The head's x and y are already whole, so the casts lose nothing. The copied body keeps its
    // depths and so hides hair that is behind it.
    Relief relief = m_bare.window({static_cast<int>(m_head.origin.x) - kHeadReach,
                                   static_cast<int>(m_head.origin.y) - kHeadReach,
                                   2 * kHeadReach + 1, 2 * kHeadReach + 1});
    for (const Blob& blob : hair) {
        relief.add(placed(blob, m_head));
    }
    relief.outline();
    return relief;
}

Relief Figure::withSparks() const {
    Relief relief = m_bare;
    for (const Blob& spark : m_sparks) {
        relief.add(spark);
    }
    return relief;
}

}  // namespace samples
