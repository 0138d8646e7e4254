/*
 * Sets up phase 5 with Next at (120, 544) and no Menu button.
 */
#include "phases/Phase5.h"

bool Phase5::init() {
    return initPhase({5, "innerBG.png", true, 120, 544, false, false});
}
