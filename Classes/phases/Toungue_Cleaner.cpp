#include "phases/Toungue_Cleaner.h"

#include "phases/PlaceholderFrameTables.h"

Toungue_Cleaner::Toungue_Cleaner() : PlaceholderPhase<XTLayer>(toungueCleanerFrame(), "background-ipad.png") {}

bool Toungue_Cleaner::init() {
    if (!initPlaceholder()) return false;
    return true;
}
