#include "phases/tongue_treatment/Toungue_Treatment.h"

#include "phases/common/PlaceholderFrameTables.h"

Toungue_Treatment::Toungue_Treatment() : PlaceholderPhase<XTLayer>(toungueTreatmentFrame(), "background-ipad.png") {}

bool Toungue_Treatment::init() {
    if (!initPlaceholder()) return false;
    return true;
}
