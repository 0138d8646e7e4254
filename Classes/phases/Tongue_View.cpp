/*
 * Sets up phase 2 with Next and a visible Menu.
 */
#include "phases/Tongue_View.h"

bool Tongue_View::init() {
    return initPhase({2, "background-ipad.png", true, 945, 384, true, true});
}
