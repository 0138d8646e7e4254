#include "phases/tongue_care/TongueCareTables.h"

namespace tongue {
namespace {

constexpr bool frog(int patient) {
    return patient == 3;
}

constexpr std::array<const char*, kMouthPieces> kMouthFiles{
    "throat_inner.png",         "throat_circle.png",         "small_tounge.png",         "toungue_water.png",
    "char%d_lips_up_view1.png", "char%d_lips_side_view.png", "char%d_lips_up_view2.png", "up-teeth.png"};
constexpr std::array<Placed, kMouthPieces> kMouth{
    {{{502, 284}}, {{502, 250}}, {{502, 265}}, {kOffScreen}, {{502, 284}}, {{502, 284}}, {{502, 285}}, {{502, 320}}}};
constexpr std::array<Placed, kMouthPieces> kFrogMouth{{{{502, 369}, 5},
                                                       {{502, 335}, 5},
                                                       {{502, 350}},
                                                       {kOffScreen},
                                                       {{502, 369}, 5},
                                                       {{502, 369}, 5},
                                                       {{502, 370}, 5},
                                                       {{502, 405}, 5}}};

constexpr PerPatient<std::array<RefPoint, kInjuries>> kInjury{{
    {{{300, 460}, {600, 460}, {752, 384}}},
    {{{175, 460}, {600, 400}, {752, 384}}},
    {{{225, 460}, {800, 460}, {752, 384}}},
    {{{300, 460}, {600, 460}, {752, 384}}},
}};

struct GermBase {
    RefPoint at, frogAt;
    double scale;
    int frames, r, g, b;
};
constexpr std::array<GermBase, kGerms> kGermRows{{
    {{422, 270}, {422, 355}, 1.0, 3, 96, 197, 56},
    {{282, 250}, {282, 355}, 0.85, 2, 185, 32, 21},
    {{312, 180}, {312, 300}, 1.0, 2, 242, 182, 54},
    {{182, 120}, {182, 225}, 1.0, 2, 191, 123, 152},
}};

constexpr std::array<ForkRow, kForks> kForkRows{
    {{{240, 200}, {242, 227}}, {{112, 185}, {114, 210}}, {{230, 160}, {232, 180}}}};
constexpr std::array<ForkRow, kForks> kFrogForkRows{
    {{{240, 290}, {242, 310}}, {{112, 270}, {114, 290}}, {{230, 240}, {232, 260}}}};

constexpr kit::Offset points(float dX, float dY) {
    return {dX, dY, kit::Offset::Units::Points};
}

// Every tool is picked up where its button's menu stands at that moment
// (the water and the dryer a little off it, in points); the water and the
// dryer are held off the finger and work through the water probe.
const std::array<ToolRow, kTools> kToolRows{{
    {"ice.png",
     "ice_icon.png",
     "Particle.ogg",
     {.atButton = true, .returnTo = {300, 60}, .probe = {0, 50}, .probeSide = kIceProbeSide}},
    {"injury_spray.png", "injury_spray_icon.png", "Spray.acc", {.atButton = true, .returnTo = {460, 60}}},
    {"water.png",
     "water_icon.png",
     "Shower.m4a",
     {.atButton = true,
      .buttonShift = points(300, -100),
      .returnTo = {920, -60},
      .picture = {300, -150},
      .probe = {-150, 0},
      .probeSide = kWaterProbeSide}},
    {"waterdryer.png",
     "waterdryer_icon.png",
     "Dryer.m4a",
     {.atButton = true,
      .buttonShift = points(100, -250),
      .returnTo = {850, -250},
      .picture = {50, -300},
      .probe = {-100, 0},
      .probeSide = kWaterProbeSide}},
    {"bandage1.png", "bandage_icon.png", nullptr, {.atButton = true, .returnTo = {940, 60}}},
}};

}  // namespace

const char* mouthFile(int piece) {
    return oneBased(kMouthFiles, piece + 1);
}

Placed mouthPiece(int patient, int piece) {
    return oneBased(frog(patient) ? kFrogMouth : kMouth, piece + 1);
}

Placed tonguePlace(int patient) {
    return frog(patient) ? Placed{{312, 271}, 5} : Placed{{312, 177}};
}

Placed lowerTeeth(int patient) {
    return frog(patient) ? Placed{{462, 315}, 5} : Placed{{462, 230}};
}

Placed painMark(int patient) {
    if (frog(patient)) return {{215, 420}};  // on the frog's cheek, left of its mouth
    if (patient == 2) return {{202, 350}, -40};
    return {{202, 350}};
}

RefPoint nose(int patient) {
    return patient == 2 ? RefPoint{552, 500} : RefPoint{552, 484};
}

RefPoint injury(int patient, int i) {
    return oneBased(forPatient(kInjury, patient), i);
}

Fitting bandageFitting(int patient, int i) {
    if (patient == 4) {
        if (i == 1) return {true, 65, 0};
        if (i == 2) return {true, 90, 10};
        if (i == 3) return {true, 25, 0};
    }
    if (patient == 2 && i == 2) return {true, -30, 0};
    return {};
}

GermRow germ(int patient, int g) {
    const GermBase& b = oneBased(kGermRows, g);
    return {frog(patient) ? b.frogAt : b.at, b.scale, b.frames, b.r, b.g, b.b};
}

ForkRow fork(int patient, int i) {
    return oneBased(frog(patient) ? kFrogForkRows : kForkRows, i);
}

RefPoint design(int d) {
    const int column = (d - 1) % 5;
    return {284.0f + 120.0f * static_cast<float>(column), d <= 5 ? 484.0f : 284.0f};
}

RefPoint driedStars(int patient) {
    return frog(patient) ? RefPoint{550, 300} : RefPoint{550, 250};
}

const ToolRow& tool(int t) {
    return oneBased(kToolRows, t);
}

RefPoint tongueTarget(int patient) {
    return frog(patient) ? RefPoint{552, 320} : RefPoint{552, 250};
}

RefPoint wetPuddle(int patient) {
    return frog(patient) ? RefPoint{462, 330} : RefPoint{462, 250};
}

RefPoint dryPuddle(int patient) {
    return frog(patient) ? RefPoint{437, 310} : RefPoint{437, 215};
}

}  // namespace tongue
