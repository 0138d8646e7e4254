/*
 * Sets up phase 4 with Next and a visible Menu.
 */
#include "phases/Toungue_Treatment.h"

bool Toungue_Treatment::init() {
    return initPhase({4, "background-ipad.png", true, 945, 384, true, true});
}
