#include "phases/teeth/HelloWorldTables.h"

namespace teeth {
namespace {

constexpr Ref2 kCoatsMost[kCoats] = {{340, 250}, {367, 237}, {410, 227}, {467, 220}, {515, 221}, {565, 225},
                                     {355, 305}, {398, 287}, {473, 275}, {540, 277}, {600, 285}, {642, 315}};
constexpr Ref2 kCoatsFrog[kCoats] = {{339, 347}, {363, 335}, {400, 322}, {457, 315}, {508, 313}, {563, 315},
                                     {357, 405}, {398, 382}, {473, 370}, {540, 369}, {600, 376}, {642, 400}};

// Spots 2 and 5 share one place.
constexpr Ref2 kSpotsMost[kSpots] = {{367, 237}, {398, 287}, {410, 227}, {515, 221},
                                     {398, 287}, {540, 277}, {600, 285}};
constexpr Ref2 kSpotsFrog[kSpots] = {{367, 342}, {398, 372}, {410, 332}, {515, 326},
                                     {398, 372}, {540, 371}, {600, 370}};

constexpr Ref2 kDrops[4] = {{400, 450}, {485, 384}, {470, 453}, {350, 440}};
constexpr Ref2 kSparkles[4] = {{432, 421}, {462, 361}, {462, 421}, {412, 421}};

// The frog's bubbles sit 105 units higher.
constexpr Bubble kBubbleRows[kBubbles] = {
    {{340, 250}, 0.5}, {{340, 315}, 0.5}, {{345, 275}, 0.6}, {{340, 230}, 0.4}, {{395, 315}, 0.7},
    {{395, 270}, 0.5}, {{382, 225}, 0.4}, {{390, 245}, 0.7}, {{450, 315}, 0.5}, {{455, 270}, 0.3},
    {{452, 225}, 0.7}, {{450, 245}, 0.5}, {{520, 315}, 0.4}, {{520, 280}, 0.6}, {{520, 225}, 0.6},
    {{520, 245}, 0.5}, {{600, 315}, 0.4}, {{610, 280}, 0.6}, {{590, 225}, 0.5}, {{582, 245}, 0.6},
    {{651, 315}, 0.5}, {{455, 280}, 0.7}, {{630, 260}, 0.5}};
constexpr float kFrogBubbleRise = 105;

constexpr ToolRow kToolRows[kTools] = {
    {"greencolorremover_btn.png",
     "greencolorremover-1.png",
     "greencolorremover_icon.png",
     {300, -330},
     {300, -330},
     1300},
    {"tissue_btn.png", "tissue.png", "tissue_icon.png", {460, 60}, {460, 60}, 1200},
    {"brush_btn.png", "brush.png", "brush_icon.png", {620, 60}, {620, 60}, 1200},
    {"dril_btn.png", "drill1.png", "drill_icon.png", {780, 60}, {780, 60}, 1200},
    {"teeth_brackets_btn.png", "teeth_brackets.png", "teeth_brackets_icon.png", {940, 60}, {890, 60}, 1200},
};

bool frog(int patient) {
    return patient == 3;
}
int index(int patient) {
    return patient >= 1 && patient <= 4 ? patient - 1 : 0;
}
template <class T, int N>
const T& at(const T (&table)[N], int oneBased) {
    return table[oneBased >= 1 && oneBased <= N ? oneBased - 1 : 0];
}

}  // namespace

Ref2 coatPosition(int patient, int coat) {
    return at(frog(patient) ? kCoatsFrog : kCoatsMost, coat);
}
Ref2 spotPosition(int patient, int spot) {
    return at(frog(patient) ? kSpotsFrog : kSpotsMost, spot);
}
Ref2 dropPosition(int patient) {
    return kDrops[index(patient)];
}
Ref2 wipeSparkle(int patient) {
    return kSparkles[index(patient)];
}

Bubble bubble(int patient, int b) {
    Bubble out = at(kBubbleRows, b);
    if (frog(patient)) out.at.Y += kFrogBubbleRise;
    return out;
}

Ref2 greenStars(int patient) {
    return {512, frog(patient) ? 321.0f : 271.0f};
}
Ref2 yellowStars(int patient) {
    return {512, frog(patient) ? 331.0f : 281.0f};
}
Ref2 drillStars(int patient) {
    return {512, frog(patient) ? 331.0f : 281.0f};
}
Ref2 lipsPosition(int patient) {
    return frog(patient) ? Ref2{502, 374} : Ref2{502, 284};
}
float lipsRotation(int patient) {
    return frog(patient) ? 5.0f : 0.0f;
}

const ToolRow& tool(int t) {
    return at(kToolRows, t);
}

}  // namespace teeth
