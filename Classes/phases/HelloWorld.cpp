/*
 * Sets up phase 1 with a Next button and an invisible Menu button.
 */
#include "phases/HelloWorld.h"

bool HelloWorld::init() {
    return initPhase({1, "background-ipad.png", true, 945, 384, false, true});
}
