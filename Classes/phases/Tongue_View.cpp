#include "phases/Tongue_View.h"

#include "phases/PlaceholderFrameTables.h"

Tongue_View::Tongue_View() : PlaceholderPhase<XTLayer>(tongueViewFrame(), "background-ipad.png") {}

bool Tongue_View::init() {
    if (!initPlaceholder()) return false;
    return true;
}
