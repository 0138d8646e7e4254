/*
 * Sets up phase 6 with a visible Menu and no Next, so the zero coordinates go unused.
 */
#include "phases/Phase6.h"

bool Phase6::init() {
    return initPhase({6, "background-ipad.png", false, 0, 0, true, true});
}
