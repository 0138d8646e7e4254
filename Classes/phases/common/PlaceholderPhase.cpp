/*
 * Builds a minimal phase scene by running the shared frame's build steps between frameBegin and
 * frameEnd, adding the background before the buttons.
 */
#include "phases/common/PlaceholderPhase.h"

#include "phases/common/PhaseFitting.h"
#include "toolkit/QorImage.h"

using namespace PhaseFitting;

template <class LayerBase>
bool PlaceholderPhase<LayerBase>::initPlaceholder() {
    if (!engine::Layer::init()) return false;
    this->frameBegin();
    const engine::Vec2 centre = refPoint(512, 384);
    background_ = QorImage::imageAdd(this, backgroundFile_, centre.x, centre.y);
    background_->applyScale(pictureScale());
    this->buildNextButton();
    this->buildMenuButton();
    this->buildBag();
    this->frameEnd();
    this->EnableSettingButtons();
    return true;
}

// These match the header's `extern template` lines, which keep other files from instantiating the
// class themselves.
template class PlaceholderPhase<XTLayer>;
template class PlaceholderPhase<engine::Layer>;
