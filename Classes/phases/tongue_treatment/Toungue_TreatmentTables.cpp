/*
 * Keeps the phase's layout as constant rows, looked up by patient or by tool number, both counted
 * from 1.
 */
#include "phases/tongue_treatment/Toungue_TreatmentTables.h"

namespace treatment {

namespace {

constexpr MouthLayout kUsual{
    .wound = {262, 200},
    .pimples = {{{170, 200}, {200, 140}, {300, 200}}},
    .tonguePlaster = {228, 177},
    .laserStars = {250, 200},
};

// Against kUsual the wound and plaster rise by 95, the pimples by 105 and the stars by 100; every
// X stays the same.
constexpr MouthLayout kFrog{
    .wound = {262, 295},
    .pimples = {{{170, 305}, {200, 245}, {300, 305}}},
    .tonguePlaster = {228, 272},
    .laserStars = {250, 300},
};

// Rows follow the order of the Tool enum, so tool(Plaster) gives the fourth, at X 780.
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
