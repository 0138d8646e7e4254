#include "phases/tongue_treatment/Toungue_TreatmentTables.h"

namespace treatment {

namespace {

constexpr MouthLayout kUsual{
    .throat = {502, 284},
    .throatRing = {502, 250},
    .smallTongue = {502, 265},
    .lipsFront = {502, 284},
    .lipsSide = {502, 284},
    .lipsTop = {502, 285},
    .upperTeeth = {502, 320},
    .tongue = {312, 177},
    .wound = {262, 200},
    .lowerTeeth = {462, 230},
    .pimples = {{{170, 200}, {200, 140}, {300, 200}}},
    .tonguePlaster = {228, 177},
    .laserStars = {250, 200},
    .rotation = 0,
};

constexpr MouthLayout kFrog{
    .throat = {502, 369},
    .throatRing = {502, 335},
    .smallTongue = {502, 350},
    .lipsFront = {502, 369},
    .lipsSide = {502, 369},
    .lipsTop = {502, 370},
    .upperTeeth = {502, 405},
    .tongue = {312, 271},
    .wound = {262, 295},
    .lowerTeeth = {462, 315},
    .pimples = {{{170, 305}, {200, 245}, {300, 305}}},
    .tonguePlaster = {228, 272},
    .laserStars = {250, 300},
    .rotation = 5,
};

constexpr std::array<ToolRow, kTools> kToolRows{{
    {"LASER.png", "laser_icon.png", 300},
    {"freshner_spray.png", "freshner_icon.png", 460},
    {"thermometer.png", "thermometer_icon.png", 620},
    {"plaster1.png", "plaster_icon.png", 780},
}};

constexpr PerPatient<MouthLayout> kMouths{kUsual, kUsual, kFrog, kUsual};

}  // namespace

const MouthLayout& mouth(int patient) {
    return forPatient(kMouths, patient);
}

const ToolRow& tool(int t) {
    return oneBased(kToolRows, t);
}

}  // namespace treatment
