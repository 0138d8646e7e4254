#include "phases/feeding/Phase6.h"

#include "phases/common/PlaceholderFrameTables.h"

Phase6::Phase6() : PlaceholderPhase<XTLayer>(phase6Frame(), "background-ipad.png") {}

bool Phase6::init() {
    if (!initPlaceholder()) return false;
    addMenuOverlay();
    return true;
}
