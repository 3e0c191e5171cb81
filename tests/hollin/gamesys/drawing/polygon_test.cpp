/*
 * Fills and outlines polygons, draws a two-level background band and animates a radar graph,
 * checking the pixels left on the screen. A polygon takes its corners through `InsertVertex`
 * before `FillPolygon` or `Draw`. The graph keeps the values it last showed and moves from them
 * towards newly inserted ones, one step for each `DrawGraph`.
 */
#include "hollin/gamesys/draw/radar_graph.h"
#include "tests/hollin/gamesys/drawing/facade_fixture.h"

namespace {

using Polygon = FacadeTest;

TEST_F(Polygon, FillsBetweenPairsOfEdgesAndOutlinesTheRest) {
    const Tag_BBPoint notched[] = {{0, 0}, {3, 3}, {6, 0}, {6, 5}, {0, 5}};
    CBBGFillPolygon polygon;
    ASSERT_TRUE(polygon.InsertVertex(notched, 5));
    polygon.FillPolygon();
    // Row 1 crosses the edges at 0, 1, 5 and 6, and the pairs 0-1 and 5-6 are filled. The top and
    // bottom rows are left to the outline.
    EXPECT_EQ(corner(8, 6),
              (Rows{"........", "##...##.", "###.###.", "#######.", "#######.", "........"}));
    polygon.Draw();
    EXPECT_EQ(boundsOf(kPixelWhite), makeRect(0, 0, 7, 6));
    EXPECT_EQ(screen.at(3, 4), kRed);
}

TEST_F(Polygon, KeepsToTheScreenAndToItsVertexLimit) {
    std::vector<Tag_BBPoint> points{{-50, -50}, {20, -50}, {20, 900}, {-50, 900}};
    // Exactly eight points exist while 100 are announced, so reading beyond the limit of eight
    // would leave the vector.
    points.resize(8, points.back());
    CBBGFillPolygon polygon;
    ASSERT_TRUE(polygon.InsertVertex(points.data(), 100));
    polygon.FillPolygon();
    EXPECT_EQ(boundsOf(kRed), makeRect(0, 0, 21, 320));

    // A U whose left arm is off the screen still fills its right arm beside it.
    screen.fill(0);
    const Tag_BBPoint cup[] = {{-30, 0}, {-20, 0}, {-20, 20}, {10, 20},
                               {10, 0},  {20, 0},  {20, 30},  {-30, 30}};
    ASSERT_TRUE(polygon.InsertVertex(cup, 8));
    polygon.FillPolygon();
    EXPECT_EQ(boundsOf(kRed), makeRect(0, 1, 21, 29));
    // Row 5 crosses edges at -30, -20, 10 and 20. Dropping the two off-screen crossings before
    // pairing would upset the pairs, so clipping has to come after it.
    EXPECT_EQ(screen.at(9, 5), 0);

    screen.fill(0);
    EXPECT_FALSE(polygon.InsertVertex(points.data(), 2));
    polygon.Draw();
    EXPECT_EQ(boundsOf(kRed), TGXRECT{});
}

TEST_F(Polygon, TheBandStepsUpInTheMiddle) {
    CBBGFillPolygonBack().Draw();
    EXPECT_EQ(boundsOf(MC_grpGetPixelFromRGB(79, 126, 243)), makeRect(0, 120, 480, 20));
    EXPECT_EQ(boundsOf(MC_grpGetPixelFromRGB(36, 76, 174)), makeRect(0, 119, 480, 58));
    EXPECT_EQ(screen.at(100, 170), MC_grpGetPixelFromRGB(51, 95, 205));
    EXPECT_EQ(screen.at(400, 170), 0);
}

TEST_F(Polygon, TheGraphMovesFromTheValuesShownBefore) {
    CBBGGraph graph;
    graph.SetCenter(200, 150);
    graph.SetScale(100);
    // Returns the frames needed to reach the new values; the bound of 100 ends the loop if the
    // graph never finishes.
    const auto framesTo = [&](int16_t right) {
        const tagGraphPoint points[] = {{right, 0}, {500, 90}, {500, 180}, {10, 270}};
        graph.SetAnimating(true);
        graph.InsertGraphPoint(points, 4, false);
        int frames = 0;
        for (; !graph.IsFinished() && frames < 100; ++frames) {
            screen.fill(0);
            graph.DrawGraph();
        }
        return frames;
    };
    // Values move by 50 a frame, and one more frame finishes: 999 takes 20 + 1 frames, 999 to 900
    // takes 2 + 1. After `Clean` the start is zero again, so 900 takes 18 + 1.
    EXPECT_EQ(framesTo(999), 21);
    EXPECT_EQ(boundsOf(kPixelWhite), makeRect(150, 147, 151, 54));
    EXPECT_EQ(framesTo(900), 3);
    EXPECT_EQ(boundsOf(kPixelWhite).w, 141);
    graph.Clean();
    EXPECT_EQ(framesTo(900), 19);
}

}  // namespace
