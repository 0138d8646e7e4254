#include "phases/tongue_cleaning/Toungue_Cleaner.h"

#include "phases/common/PlaceholderFrameTables.h"

Toungue_Cleaner::Toungue_Cleaner() : PlaceholderPhase<XTLayer>(toungueCleanerFrame(), "background-ipad.png") {}

bool Toungue_Cleaner::init() {
    if (!initPlaceholder()) return false;
    return true;
}
