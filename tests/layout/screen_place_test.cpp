// SPDX-License-Identifier: GPL-3.0-or-later
// The rule that brings a window onto the screen: it stays where it is designed to be when it fits, and moves the least otherwise.
#include <gtest/gtest.h>

#include "layout/screen_place.h"

using brix::layout::fitInside;
using brix::layout::FrameMargins;
using brix::layout::placeBeside;
using brix::layout::placeInside;
using brix::layout::Rect;

namespace {

struct PlaceCase {
    const char* what;
    Rect client;
    FrameMargins frame;
    Rect area;
    Rect expected;
};

// The menu is 345 x 386 pixels at 614, 159; the clean board 345 x 345 at 587, 525; the skin
// board 424 x 424 at 450, 252 without a frame. A title bar of 30 and borders of 4 stand for a frame.
constexpr FrameMargins kFrame{4, 30, 4, 4};
constexpr FrameMargins kNoFrame{};

const PlaceCase kCases[] = {
    {"menu on a 1600 x 1200 screen stays", {614, 159, 345, 386}, kFrame, {0, 0, 1600, 1200}, {614, 159, 345, 386}},
    {"skin board on 1280 x 1024 stays", {450, 252, 424, 424}, kNoFrame, {0, 0, 1280, 1024}, {450, 252, 424, 424}},
    {"menu at a scale of 2 on 1280 x 1024 (640 x 512 logical) comes in from right and bottom",
     {614, 159, 345, 386}, kFrame, {0, 0, 640, 512}, {291, 122, 345, 386}},
    {"clean board below a 1024 x 768 screen's bottom moves up only",
     {587, 525, 345, 345}, kFrame, {0, 0, 1024, 768}, {587, 419, 345, 345}},
    {"clean board over an 800 x 600 screen's right edge and bottom",
     {587, 525, 345, 345}, kFrame, {0, 0, 800, 600}, {451, 251, 345, 345}},
    {"a title bar above the top edge comes down just under it",
     {100, 10, 200, 100}, kFrame, {0, 0, 800, 600}, {100, 30, 200, 100}},
    {"left of the area moves right to its edge", {-50, 100, 200, 100}, kNoFrame, {0, 0, 800, 600}, {0, 100, 200, 100}},
    {"exactly filling the area stays", {0, 0, 800, 600}, kNoFrame, {0, 0, 800, 600}, {0, 0, 800, 600}},
    {"a panel on the left and at the top: the area starts at 64, 28",
     {10, 10, 300, 200}, kFrame, {64, 28, 1216, 996}, {68, 58, 300, 200}},
    {"taller than the area: its top edge on the area's, the rest hangs below",
     {100, 100, 424, 424}, kNoFrame, {0, 0, 640, 400}, {100, 0, 424, 424}},
    {"wider than the area: its left edge on the area's", {300, 10, 700, 100}, kFrame, {0, 0, 640, 480},
     {4, 30, 700, 100}},
    {"a second screen to the right: the window comes onto it", {1000, 100, 345, 345}, kNoFrame,
     {1280, 0, 1920, 1080}, {1280, 100, 345, 345}},
};

TEST(PlaceInside, MovesAWindowTheLeastThatBringsItWhollyIntoTheArea) {
    for (const PlaceCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const Rect placed = placeInside(c.client, c.frame, c.area);
        EXPECT_EQ(placed, c.expected) << "got " << placed.left << ", " << placed.top << " " << placed.width << " x "
                                      << placed.height;
    }
}

TEST(PlaceInside, AWindowThatFitsAnywhereInTheAreaIsNeverMoved) {
    const Rect area{0, 0, 1280, 1024};
    for (int left = 4; left + 345 + 4 <= 1280; left += 37)
        for (int top = 30; top + 386 + 4 <= 1024; top += 41) {
            const Rect client{left, top, 345, 386};
            EXPECT_EQ(placeInside(client, kFrame, area), client) << left << ", " << top;
        }
}

// A window beside another, as the coach goes beside the board: 250 x 380 pixels with the same frame,
// 8 pixels apart. The anchor is the other window's whole frame: the clean board's client area at
// 587, 525 is 583, 495 353 x 379 with the frame.
struct BesideCase {
    const char* what;
    Rect anchor;
    Rect area;
    Rect expected;
};

constexpr Rect kCleanBoard{583, 495, 353, 379};
constexpr Rect kCoach{0, 0, 250, 380};
constexpr int kGap = 8;

const BesideCase kBesideCases[] = {
    {"room on the right: beside it there, tops level", kCleanBoard, {0, 0, 1600, 1200}, {948, 525, 250, 380}},
    {"no room on the right: beside it on the left", kCleanBoard, {0, 0, 1100, 1200}, {321, 525, 250, 380}},
    // The clean board at a scale of 2 on 1280 x 1024 lies at 287, 133; on its right the coach
    // would be off the screen by 266 pixels, on its left only its bottom sticks out.
    {"the scaled screen: on the left, brought up just enough", {287, 133, 353, 379}, {0, 0, 640, 512},
     {25, 128, 250, 380}},
    // The skin board there has no frame and fills the middle: 46 pixels short on the left, 266 on the right.
    {"the scaled screen's skin board: the left side moved in to the screen's edge", {216, 88, 424, 424},
     {0, 0, 640, 512}, {4, 118, 250, 380}},
    {"both sides need the same move up: the right", kCleanBoard, {0, 0, 1600, 700}, {948, 316, 250, 380}},
    {"a panel on the left: the right needs 5 pixels, the left 30", {300, 100, 353, 379}, {64, 0, 850, 800},
     {660, 130, 250, 380}},
};

TEST(PlaceBeside, GoesBesideTheAnchorWhereItFitsElseMovesTheLeastOntoTheArea) {
    for (const BesideCase& c : kBesideCases) {
        SCOPED_TRACE(c.what);
        const Rect placed = placeBeside(c.anchor, kCoach, kFrame, c.area, kGap);
        EXPECT_EQ(placed, c.expected) << "got " << placed.left << ", " << placed.top << " " << placed.width << " x "
                                      << placed.height;
    }
}

TEST(PlaceBeside, AlwaysLiesWhollyOnAnAreaItFitsAndBesideTheAnchorWhereThereIsRoom) {
    const Rect area{0, 0, 1280, 1024};
    for (int left = -100; left < 1280; left += 53)
        for (int top = -50; top < 1024; top += 67) {
            const Rect anchor{left, top, 353, 379};
            const Rect placed = placeBeside(anchor, kCoach, kFrame, area, kGap);
            SCOPED_TRACE(testing::Message() << "anchor at " << left << ", " << top);
            EXPECT_EQ(placeInside(placed, kFrame, area), placed);
            const int outerLeft = placed.left - kFrame.left;
            const int outerRight = placed.left + placed.width + kFrame.right;
            const bool roomRight = left + 353 + kGap + 258 <= 1280;
            const bool roomLeft = left - kGap - 258 >= 0;
            const bool roomDown = top >= 0 && top + 414 <= 1024;
            if (roomDown && (roomRight || roomLeft)) {
                EXPECT_EQ(placed.top, top + kFrame.top);
                EXPECT_EQ(roomRight ? outerLeft : outerRight, roomRight ? left + 353 + kGap : left - kGap);
            }
        }
}

// A window that may shrink, as the statistics, the problems and the help do: taller or wider
// than the screen's free area it is cut down to it (frame included), never below its minimum.
struct FitCase {
    const char* what;
    Rect client;
    Rect area;
    Rect expected;
};

const FitCase kFitCases[] = {
    {"fits: stays as it is", {100, 100, 700, 800}, {0, 0, 1280, 1024}, {100, 100, 700, 800}},
    {"2 pixels too tall with its frame: shortened by them, placed at the top", {100, 100, 700, 992},
     {0, 0, 1280, 1024}, {100, 30, 700, 990}},
    {"at a scale of 2 on 1280 x 1024: both ways down to 640 x 512 less the frame", {200, 50, 900, 1200},
     {0, 0, 640, 512}, {4, 30, 632, 478}},
    {"never below its minimum: the top and left edges stay on the area's", {0, 0, 900, 900}, {0, 0, 400, 300},
     {4, 30, 500, 400}},
};

TEST(FitInside, ShrinksAWindowToTheAreaAndPlacesItWhollyOnIt) {
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.what);
        const Rect placed = fitInside(c.client, kFrame, c.area, 500, 400);
        EXPECT_EQ(placed, c.expected) << "got " << placed.left << ", " << placed.top << " " << placed.width << " x "
                                      << placed.height;
    }
}

// A window that may be narrower (the coach) goes beside the anchor narrowed to the room there
// rather than over it, when neither side has room for its width.
TEST(PlaceBeside, NarrowsToTheRoomierSideWhereNeitherHasRoomForItsWidth) {
    // The scaled screen's skin board: 216 pixels on its left, none on its right.
    const Rect skin{216, 88, 424, 424};
    const Rect area{0, 0, 640, 512};
    const Rect placed = placeBeside(skin, kCoach, kFrame, area, kGap, 180);
    EXPECT_EQ(placed, (Rect{4, 118, 200, 380}));
    EXPECT_LE(placed.left + placed.width + kFrame.right + kGap, skin.left);

    // Room for its least width only without the gap: right against the board.
    EXPECT_EQ(placeBeside(skin, kCoach, kFrame, area, kGap, 205), (Rect{4, 118, 208, 380}));
    // Too little room even for its least width: moved the least, as before, at its own width.
    EXPECT_EQ(placeBeside(skin, kCoach, kFrame, area, kGap, 210), (Rect{4, 118, 250, 380}));
    // Room for its width on one side: no narrowing.
    EXPECT_EQ(placeBeside(kCleanBoard, kCoach, kFrame, {0, 0, 1100, 1200}, kGap, 100), (Rect{321, 525, 250, 380}));
    // The right side has the more room: narrowed there.
    EXPECT_EQ(placeBeside({100, 0, 400, 300}, kCoach, kFrame, {0, 0, 740, 600}, kGap, 100),
              (Rect{512, 30, 224, 380}));
}

}  // namespace
