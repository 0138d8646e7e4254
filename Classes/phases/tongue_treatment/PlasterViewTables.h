#pragma once
// The plaster drawing view's layout and colours, in reference units unless
// a name says window points.
#include <array>

#include "phases/common/Layout.h"

namespace plasterview {

using Spot = RefPoint;

inline constexpr int kBottles = 10;

struct Colour {
    int r, g, b;
};
// Bottle i (1..10) has tag i - 1 and paints this colour.
inline constexpr std::array<Colour, kBottles> kBottleColours{{
    {219, 39, 87},
    {91, 217, 28},
    {124, 0, 237},
    {30, 41, 216},
    {111, 13, 69},
    {210, 34, 152},
    {35, 92, 57},
    {75, 169, 222},
    {177, 15, 250},
    {220, 39, 57},
}};
// Where bottle i stands while the view shows: five down each side.
inline constexpr std::array<Spot, kBottles> kBottlePlaces{{
    {250, 600},
    {250, 500},
    {250, 400},
    {250, 300},
    {250, 200},
    {800, 600},
    {800, 500},
    {800, 400},
    {800, 300},
    {800, 200},
}};
// The brush's colour before any bottle is picked.
inline constexpr Colour kBrushStart{206, 4, 12};

// Eraser, Right and Scissors along the bottom.
inline constexpr float kEraserX = 400, kRightX = 550, kScissorsX = 700;
inline constexpr float kButtonsY = 150;
inline constexpr float kButtonsBelowY = -150;   // where they rise from
inline constexpr float kButtonsHiddenY = -250;  // where Right sends them
inline constexpr Spot kButtonsStart{-100, -600};
inline constexpr float kBottlesHiddenY = 2100;
inline constexpr Spot kBoardHidden{10000, -10000};
inline constexpr Spot kCentre{512, 384};

inline constexpr int kBackgroundZ = 13;
inline constexpr int kPlasterZ = 14;
inline constexpr int kButtonsZ = 20;
inline constexpr int kKnifeZ = 30;

}  // namespace plasterview
