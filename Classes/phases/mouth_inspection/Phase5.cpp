#include "phases/mouth_inspection/Phase5.h"

#include "phases/common/PlaceholderFrameTables.h"

Phase5::Phase5() : PlaceholderPhase<engine::Layer>(phase5Frame(), "innerBG.png") {}

bool Phase5::init() {
    return initPlaceholder();
}
