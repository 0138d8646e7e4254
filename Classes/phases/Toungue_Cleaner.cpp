/*
 * Sets up phase 3 with Next and a visible Menu.
 */
#include "phases/Toungue_Cleaner.h"

bool Toungue_Cleaner::init() {
    return initPhase({3, "background-ipad.png", true, 945, 384, true, true});
}
