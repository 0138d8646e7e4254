/*
 * Holds the layout numbers, picture choices and tool rows of the tongue phase and answers lookups
 * by patient and item number. Mouth pieces, teeth and tongue are taken from the shared open-mouth
 * layout, and the rest comes from the tables and branches here. Mouth pieces are counted from 0,
 * while injuries, germs, forks, designs and tools are counted from 1. Patient 3 mostly gets points
 * higher up, to suit its mouth.
 */
#include "phases/tongue_care/TongueCareTables.h"

namespace tongue {
namespace {

constexpr bool frog(int patient) {
    return patient == 3;
}

// The open mouth's face pieces (phases/common/OpenMouth.h) with the puddle
// after the small tongue; the puddle waits off screen.
constexpr std::array<OpenMouthPiece, kMouthPieces> kFacePieces{
    OpenMouthPiece::Throat,    OpenMouthPiece::ThroatRing, OpenMouthPiece::SmallTongue, OpenMouthPiece::SmallTongue,
    OpenMouthPiece::LipsFront, OpenMouthPiece::LipsSide,   OpenMouthPiece::LipsTop,     OpenMouthPiece::UpperTeeth};

// Drops what the shared layout adds beyond place and rotation, the two values this phase uses.
Placed placed(MouthSpot s) {
    return {s.at, s.rotation};
}

// One row per patient; the third injury is at the same point in all of them.
constexpr PerPatient<std::array<RefPoint, kInjuries>> kInjury{{
    {{{300, 460}, {600, 460}, {752, 384}}},
    {{{175, 460}, {600, 400}, {752, 384}}},
    {{{225, 460}, {800, 460}, {752, 384}}},
    {{{300, 460}, {600, 460}, {752, 384}}},
}};

// Carries both places of a germ side by side, since its scale, frame count and colour are the same
// for every patient.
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
// Same x values as the common rows, with each y 80 to 90 units higher.
constexpr std::array<ForkRow, kForks> kFrogForkRows{
    {{{240, 290}, {242, 310}}, {{112, 270}, {114, 290}}, {{230, 240}, {232, 260}}}};

// Every tool is picked up where its button's menu stands at that moment
// (the water and the dryer a little off it, in points); the water and the
// dryer are held off the finger and work through the water probe.
namespace place = placement::tongue_care;
// Rows are in the order of the tool numbers that tool() takes. The bandage has no held sound;
// fitBandage plays one when it sticks.
const std::array<ToolRow, kTools> kToolRows{{
    {"ice.png",
     "ice_icon.png",
     place::kIceSound,
     {.atButton = true, .returnTo = {300, 60}, .probe = place::kIceProbe, .probeSide = kIceProbeSide}},
    {"injury_spray.png", "injury_spray_icon.png", place::kSpraySound, {.atButton = true, .returnTo = {460, 60}}},
    {"water.png",
     "water_icon.png",
     place::kWaterSound,
     {.atButton = true,
      .buttonShift = place::kWaterShift,
      .returnTo = {920, -60},
      .picture = place::kWaterPicture,
      .probe = place::kWaterProbe,
      .probeSide = kWaterProbeSide}},
    {"waterdryer.png",
     "waterdryer_icon.png",
     place::kDryerSound,
     {.atButton = true,
      .buttonShift = place::kDryerShift,
      .returnTo = {850, -250},
      .picture = place::kDryerPicture,
      .probe = place::kDryerProbe,
      .probeSide = kWaterProbeSide}},
    {"bandage1.png", "bandage_icon.png", nullptr, {.atButton = true, .returnTo = {940, 60}}},
}};

}  // namespace

// The puddle is answered first because it has its own picture. The second SmallTongue in
// kFacePieces merely fills the puddle's place, so that the pieces after it keep their numbers. The
// argument counts from 0 and oneBased from 1, hence the + 1: piece 0 is the throat.
std::string mouthFile(int patient, int piece) {
    if (piece == kPuddlePiece) return "toungue_water.png";
    return openMouthPicture(patient, oneBased(kFacePieces, piece + 1));
}

Placed mouthPiece(int patient, int piece) {
    if (piece == kPuddlePiece) return {kOffScreen};
    return placed(openMouth(patient, oneBased(kFacePieces, piece + 1)));
}

Placed tonguePlace(int patient) {
    return placed(openMouth(patient, OpenMouthPiece::Tongue));
}

Placed lowerTeeth(int patient) {
    return placed(openMouth(patient, OpenMouthPiece::LowerTeeth));
}

// Patient 2 shares the common place but has the mark turned by -40.
Placed painMark(int patient) {
    if (frog(patient)) return {{215, 420}};  // on the frog's cheek, left of its mouth
    if (patient == 2) return {{202, 350}, -40};
    return {{202, 350}};
}

RefPoint nose(int patient) {
    return patient == 2 ? RefPoint{552, 500} : RefPoint{552, 484};
}

// Injuries run from 1 to 3: patient 2 with injury 1 gives {175, 460}.
RefPoint injury(int patient, int i) {
    return oneBased(forPatient(kInjury, patient), i);
}

// Tells fitBandage how to turn and lower a bandage on a given injury. The empty result has turns
// unset, and the bandage then keeps its place and rotation. Only injury 2 of patient 4 is lowered
// as well, by 10 units.
Fitting bandageFitting(int patient, int i) {
    if (patient == 4) {
        if (i == 1) return {true, 65, 0};
        if (i == 2) return {true, 90, 10};
        if (i == 3) return {true, 25, 0};
    }
    if (patient == 2 && i == 2) return {true, -30, 0};
    return {};
}

// Picks the place by patient and copies the rest: germ 1 sits at y 270 for most patients and at y
// 355 for the frog.
GermRow germ(int patient, int g) {
    const GermBase& b = oneBased(kGermRows, g);
    return {frog(patient) ? b.frogAt : b.at, b.scale, b.frames, b.r, b.g, b.b};
}

ForkRow fork(int patient, int i) {
    return oneBased(frog(patient) ? kFrogForkRows : kForkRows, i);
}

// Lays designs 1 to 10 out in two rows of five, 120 units apart. Design 7 has column (7 - 1) % 5 =
// 1, so x is 284 + 120 = 404, and y is 284, the lower row.
RefPoint design(int d) {
    const int column = (d - 1) % 5;
    return {284.0f + 120.0f * static_cast<float>(column), d <= 5 ? 484.0f : 284.0f};
}

RefPoint driedStars(int patient) {
    return frog(patient) ? RefPoint{550, 300} : RefPoint{550, 250};
}

// Tools count from 1, so the number must match a row's position in kToolRows.
const ToolRow& tool(int t) {
    return oneBased(kToolRows, t);
}

RefPoint tongueTarget(int patient) {
    return frog(patient) ? RefPoint{552, 320} : RefPoint{552, 250};
}

RefPoint wetPuddle(int patient) {
    return frog(patient) ? RefPoint{462, 330} : RefPoint{462, 250};
}

// Lower and further left than the wet puddle: 35 units down for most patients and 20 for the frog.
RefPoint dryPuddle(int patient) {
    return frog(patient) ? RefPoint{437, 310} : RefPoint{437, 215};
}

}  // namespace tongue
