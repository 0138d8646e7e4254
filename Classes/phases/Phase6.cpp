#include "phases/Phase6.h"

#include "phases/PlaceholderFrameTables.h"

Phase6::Phase6() : PlaceholderPhase<XTLayer>(phase6Frame(), "background-ipad.png") {}

bool Phase6::init() {
    if (!initPlaceholder()) return false;
    addMenuOverlay();
    return true;
}
