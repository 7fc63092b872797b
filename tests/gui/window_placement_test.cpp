// Where a window goes beside its owner: on a side the work area holds whole, or, where none
// does, covering as little of the owner as it can.

#include "framework/window_placement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    QRect owner;
    QSize frame;
    QRect expected;
};

TEST(WindowPlacement, FrameBesideTakesTheFirstSideThatHoldsIt) {
    const QRect workArea(0, 0, 1000, 800);
    const PlacementCase cases[] = {
        {"right", {100, 100, 300, 200}, {200, 150}, {400, 100, 200, 150}},
        {"left", {700, 100, 250, 200}, {200, 150}, {500, 100, 200, 150}},
        {"below", {100, 50, 850, 300}, {200, 150}, {100, 350, 200, 150}},
        {"above", {100, 500, 850, 300}, {200, 150}, {100, 350, 200, 150}},
        // Room on no side: kept inside, covering the owner least (here: at the bottom).
        {"least covered", {100, 100, 800, 500}, {300, 300}, {100, 500, 300, 300}},
    };
    for (const PlacementCase& test : cases) {
        EXPECT_EQ(FrameBeside(test.owner, test.frame, workArea), test.expected) << test.name;
    }
}

} // namespace
