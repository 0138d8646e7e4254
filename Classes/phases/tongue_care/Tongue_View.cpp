#include "phases/tongue_care/Tongue_View.h"

#include "phases/common/PlaceholderFrameTables.h"

Tongue_View::Tongue_View() : PlaceholderPhase<XTLayer>(tongueViewFrame(), "background-ipad.png") {}

bool Tongue_View::init() {
    if (!initPlaceholder()) return false;
    return true;
}
