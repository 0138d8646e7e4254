#include "phases/tongue_treatment/Toungue_TreatmentTables.h"

#include <cstddef>

namespace treatment {

namespace {

constexpr MouthLayout kUsual{
    {502, 284},
    {502, 250},
    {502, 265},
    {502, 284},
    {502, 284},
    {502, 285},
    {502, 320},
    {312, 177},
    {262, 200},
    {462, 230},
    {{{170, 200}, {200, 140}, {300, 200}}},
    {228, 177},
    {250, 200},
    0,
};

constexpr MouthLayout kFrog{
    {502, 369},
    {502, 335},
    {502, 350},
    {502, 369},
    {502, 369},
    {502, 370},
    {502, 405},
    {312, 271},
    {262, 295},
    {462, 315},
    {{{170, 305}, {200, 245}, {300, 305}}},
    {228, 272},
    {250, 300},
    5,
};

constexpr std::array<ToolRow, kTools> kToolRows{{
    {"LASER.png", "laser_icon.png", 300},
    {"freshner_spray.png", "freshner_icon.png", 460},
    {"thermometer.png", "thermometer_icon.png", 620},
    {"plaster1.png", "plaster_icon.png", 780},
}};

}  // namespace

const MouthLayout& mouth(int patient) {
    return patient == 3 ? kFrog : kUsual;
}

const ToolRow& tool(int t) {
    return kToolRows[static_cast<size_t>(t >= 1 && t <= kTools ? t - 1 : 0)];
}

}  // namespace treatment
