/*
 * Holds phase 1's layout numbers and tool rows and answers lookups by patient and item number.
 * Items are counted from 1, and oneBased turns that number into an array place. Coats, spots,
 * bubbles, lips and star bursts have one layout for most patients and another for patient 3, while
 * the drop and its sparkle have a point for each patient. Nothing here changes at run time, and
 * the results are in reference units that the caller still has to scale.
 */
#include "phases/teeth/HelloWorldTables.h"

namespace teeth {
namespace {

// The order is the coat number, and the frog's array follows it too, so a coat number means the
// same tooth for every patient. The first six entries are one row of teeth and the last six the
// row above it.
constexpr std::array<RefPoint, kCoats> kCoatsMost = {{{340, 250},
                                                      {367, 237},
                                                      {410, 227},
                                                      {467, 220},
                                                      {515, 221},
                                                      {565, 225},
                                                      {355, 305},
                                                      {398, 287},
                                                      {473, 275},
                                                      {540, 277},
                                                      {600, 285},
                                                      {642, 315}}};
constexpr std::array<RefPoint, kCoats> kCoatsFrog = {{{339, 347},
                                                      {363, 335},
                                                      {400, 322},
                                                      {457, 315},
                                                      {508, 313},
                                                      {563, 315},
                                                      {357, 405},
                                                      {398, 382},
                                                      {473, 370},
                                                      {540, 369},
                                                      {600, 376},
                                                      {642, 400}}};

// Spots 2 and 5 share one place.
constexpr std::array<RefPoint, kSpots> kSpotsMost = {
    {{367, 237}, {398, 287}, {410, 227}, {515, 221}, {398, 287}, {540, 277}, {600, 285}}};
// Same x as the common spots, with y 85 to 105 units higher; spots 2 and 5 coincide here as well.
constexpr std::array<RefPoint, kSpots> kSpotsFrog = {
    {{367, 342}, {398, 372}, {410, 332}, {515, 326}, {398, 372}, {540, 371}, {600, 370}}};

// One point for each of the four patients, so these two tables need no separate frog version.
constexpr PerPatient<RefPoint> kDrops = {{{400, 450}, {485, 384}, {470, 453}, {350, 440}}};
constexpr PerPatient<RefPoint> kSparkles = {{{432, 421}, {462, 361}, {462, 421}, {412, 421}}};

// The frog's bubbles sit 105 units higher.
constexpr std::array<Bubble, kBubbles> kBubbleRows = {
    {{{340, 250}, 0.5}, {{340, 315}, 0.5}, {{345, 275}, 0.6}, {{340, 230}, 0.4}, {{395, 315}, 0.7}, {{395, 270}, 0.5},
     {{382, 225}, 0.4}, {{390, 245}, 0.7}, {{450, 315}, 0.5}, {{455, 270}, 0.3}, {{452, 225}, 0.7}, {{450, 245}, 0.5},
     {{520, 315}, 0.4}, {{520, 280}, 0.6}, {{520, 225}, 0.6}, {{520, 245}, 0.5}, {{600, 315}, 0.4}, {{610, 280}, 0.6},
     {{590, 225}, 0.5}, {{582, 245}, 0.6}, {{651, 315}, 0.5}, {{455, 280}, 0.7}, {{630, 260}, 0.5}}};
constexpr float kFrogBubbleRise = 105;

// Turns a point from the header into the offset type that ToolPlaces takes, so the tool rows can
// use the named offsets directly.
constexpr kit::Offset ref(RefPoint d) {
    return {d.X, d.Y};
}

// Every tool is picked up at its slot of the open bag (the remover's tall
// picture reaches up into it from below the screen); the brackets come
// back 50 units left of theirs.
const std::array<ToolRow, kTools> kToolRows = {{
    {"greencolorremover_btn.png",
     "greencolorremover-1.png",
     "greencolorremover_icon.png",
     "pixel.png",
     {.slot = {300, -330},
      .returnTo = {300, -330},
      .picture = ref(kRemoverPictureOffset),
      .probe = ref(kRemoverProbeOffset),
      .probeSide = kRemoverProbeSide,
      .iconOut = {1300, 150},
      .emptySelectedToo = true}},
    {"tissue_btn.png", "tissue.png", "tissue_icon.png", nullptr, {.slot = {460, 60}, .returnTo = {460, 60}}},
    {"brush_btn.png",
     "brush.png",
     "brush_icon.png",
     "pixel2.png",
     {.slot = {620, 60}, .returnTo = {620, 60}, .probe = ref(kBrushProbeOffset), .probeSide = kBrushProbeSide}},
    {"dril_btn.png",
     "drill1.png",
     "drill_icon.png",
     "pixel3.png",
     {.slot = {780, 60}, .returnTo = {780, 60}, .probe = ref(kDrillProbeOffset), .probeSide = kDrillProbeSide}},
    {"teeth_brackets_btn.png",
     "teeth_brackets.png",
     "teeth_brackets_icon.png",
     nullptr,
     {.slot = {940, 60}, .returnTo = {890, 60}}},
}};

// The one test for the patient with the higher mouth; the lookups below that have two layouts
// choose by it.
bool frog(int patient) {
    return patient == 3;
}

}  // namespace

// Coats run from 1 to 12. Patient 3 with coat 7 gives {357, 405}, where the other patients get
// {355, 305}.
RefPoint coatPosition(int patient, int coat) {
    return oneBased(frog(patient) ? kCoatsFrog : kCoatsMost, coat);
}
RefPoint spotPosition(int patient, int spot) {
    return oneBased(frog(patient) ? kSpotsFrog : kSpotsMost, spot);
}
RefPoint dropPosition(int patient) {
    return forPatient(kDrops, patient);
}
RefPoint wipeSparkle(int patient) {
    return forPatient(kSparkles, patient);
}

// Works on a copy, so the shared row stays as it is. Bubble 1 is at y 250 for most patients and at
// 250 + 105 = 355 for the frog, with its scale of 0.5 unchanged.
Bubble bubble(int patient, int b) {
    Bubble out = oneBased(kBubbleRows, b);
    if (frog(patient)) out.at.Y += kFrogBubbleRise;
    return out;
}

// Centred on x 512, half of the 1024-unit width; the frog's burst is 50 units higher.
RefPoint greenStars(int patient) {
    return {512, frog(patient) ? 321.0f : 271.0f};
}
// 10 units above the green burst, and at the same point as the drill's.
RefPoint yellowStars(int patient) {
    return {512, frog(patient) ? 331.0f : 281.0f};
}
RefPoint drillStars(int patient) {
    return {512, frog(patient) ? 331.0f : 281.0f};
}
// The frog's lips sit 90 units higher and, through lipsRotation, are also turned by 5.
RefPoint lipsPosition(int patient) {
    return frog(patient) ? RefPoint{502, 374} : RefPoint{502, 284};
}
float lipsRotation(int patient) {
    return frog(patient) ? 5.0f : 0.0f;
}

// The number is a Tool value, so the rows of kToolRows must keep the order of that enum: Drill is
// 4 and yields the fourth row.
const ToolRow& tool(int t) {
    return oneBased(kToolRows, t);
}

}  // namespace teeth
