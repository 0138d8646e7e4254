#include "phases/common/PlaceholderPhase.h"

#include "shell/ScreenFitting.h"
#include "toolkit/QorImage.h"

using namespace ScreenFitting;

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

template class PlaceholderPhase<XTLayer>;
template class PlaceholderPhase<engine::Layer>;
