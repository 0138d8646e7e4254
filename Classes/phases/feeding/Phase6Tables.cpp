/*
 * Supplies the positions, delays and colours that the bottle and food code reads. The latest
 * bottle starts at 2.0 s and rises for 0.5 s, landing just as touches come on at kTouchableAfter,
 * so a longer delay needs that constant raised too.
 */
#include "phases/feeding/Phase6Tables.h"

namespace feeding {
namespace {

constexpr MouthLayout kMost{
    .pourTarget = {582, 304},
    .pourFrom = {625, 324},
    .stream = {430, 280},
    .tongueChange = {204, 257},
    .tongueAfter = {312, 175},
    .foodStart = {212, 184},
    .foodPath = {{{412, 270}, {432, 265}, {462, 260}, {495, 255}, {520, 250}}},
    .fire = {520, 280},
    .puff = {520, 250},
};

// Lies 79 to 105 units above the common layout, with nearly the same x values.
constexpr MouthLayout kFrog{
    .pourTarget = {582, 409},
    .pourFrom = {627, 409},
    .stream = {430, 359},
    .tongueChange = {204, 362},
    .tongueAfter = {312, 267},
    .foodStart = {212, 289},
    .foodPath = {{{412, 375}, {432, 370}, {462, 355}, {495, 350}, {520, 345}}},
    .fire = {520, 385},
    .puff = {520, 355},
};

}  // namespace

// In patient order, so the frog's layout must stay third.
const PerPatient<MouthLayout> kMouth = {kMost, kMost, kFrog, kMost};

// The row: three at the back (y 100) with the seventh at the right end,
// three in front (y 70).
const std::array<BottleRow, kBottles> kBottleRows = {{
    {{150, -70}, {150, 100}, 1.0f, {53, 134, 12}},
    {{400, -70}, {390, 100}, 1.2f, {39, 93, 135}},
    {{600, -70}, {610, 100}, 1.4f, {168, 53, 2}},
    {{275, -70}, {275, 70}, 1.8f, {43, 109, 66}},
    {{475, -70}, {500, 70}, 1.9f, {103, 59, 73}},
    {{675, -70}, {735, 70}, 2.0f, {169, 33, 88}},
    {{800, -70}, {850, 100}, 1.6f, {47, 115, 124}},
}};

// Three rows from the top down, left to right: food 1 is at (270, 530), food 9 at (730, 230).
const std::array<RefPoint, kFoods> kFoodGrid = {
    {{270, 530}, {500, 530}, {730, 530}, {270, 400}, {500, 400}, {730, 400}, {270, 230}, {500, 230}, {730, 230}}};

}  // namespace feeding
