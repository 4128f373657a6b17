#include "runtime/patterns/pen_walk.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

TEST(PenWalk, AWallStopsThePenAndSetsItsHeading) {
    const PenCourse course{.curvature = 3, .leftBounce = 12, .topBounce = 7, .speed = 2, .verticalFactor = 1};
    const PenBox box{.left = 10, .top = 20, .right = 100, .bottom = 200};
    struct Case {
        Pen from;
        Pen to;
    };
    for (const Case& c : {
             Case{{50, 50, 0}, {52, 50, 3}},
             Case{{10.5, 50, 180}, {10, 50, -12}},
             Case{{99.5, 50, 0}, {99, 50, 192}},
             Case{{50, 20.5, 270}, {50, 20, 97}},
             Case{{50, 199.5, 90}, {50, 199, 263}},
         }) {
        SCOPED_TRACE(c.from.heading);
        Pen pen = c.from;
        stepPen(pen, course, box);
        EXPECT_NEAR(pen.x, c.to.x, 1e-4);
        EXPECT_NEAR(pen.y, c.to.y, 1e-4);
        EXPECT_EQ(pen.heading, c.to.heading);
    }
}

TEST(PenWalk, TheHeadingStaysWholeDegreesRoundedHalfToEven) {
    const PenBox open{.left = -1e6, .top = -1e6, .right = 1e6, .bottom = 1e6};
    struct Case {
        double heading;
        double curvature;
        double after;
    };
    for (const Case& c :
         {Case{2, 0.5, 2}, Case{3, 0.5, 4}, Case{-725, 0, -5}, Case{359.6, 0.5, 0}, Case{-10, -0.4, -10}}) {
        SCOPED_TRACE(c.heading);
        Pen pen{.heading = c.heading};
        stepPen(pen, {.curvature = c.curvature}, open);
        EXPECT_EQ(pen.heading, c.after);
    }
}

}  // namespace
}  // namespace runtime
