#pragma once
// A minimal treatment phase on the shared frame: its background, the Next
// and Menu buttons, the bag with the phase's tool buttons and the back key,
// driven by the phase's frame table. The tools do nothing yet; the full
// phases replace this.
#include "phases/common/PhaseLayer.h"

class QorImage;

template <class LayerBase>
class PlaceholderPhase : public PhaseLayer<LayerBase> {
public:
    // What a tool button does until its phase is written.
    void func_tool_placeholder(engine::Ref*) {}

protected:
    PlaceholderPhase(const phaseframe::PhaseFrameTable& table, const char* background)
        : PhaseLayer<LayerBase>(table), backgroundFile_(background) {}
    bool initPlaceholder();

private:
    const char* backgroundFile_;
    QorImage* background_ = nullptr;
};

extern template class PlaceholderPhase<XTLayer>;
extern template class PlaceholderPhase<engine::Layer>;
