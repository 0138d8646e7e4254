#pragma once
// QorLayer: a layer used as a container (plain, transparent) or filled with
// one colour. Both kinds are one class so that the scenes can hold either
// as a QorLayer*; a plain layer simply draws no fill.
#include "engine/scene/Layer.h"
#include "toolkit/QorNodeOps.h"

class QorLayer : public QorNodeOps<engine::ColorLayer> {
public:
    static QorLayer* layerAdd(engine::Node* parent);
    // Filled with the colour (each component its low byte), window-sized.
    static QorLayer* layerAdd(engine::Node* parent, int r, int g, int b, int a);
    static QorLayer* layerAdd(engine::Node* parent, int r, int g, int b, int a, float width, float height);

    void applyContentSize(float width, float height) { setContentSize({width, height}); }
    bool checkHidden() const { return !isVisible(); }
    bool checkTouchEnabled() const { return isTouchEnabled(); }
    engine::Vec2 QorconvertToNodeSpace(engine::Vec2 world) const { return convertToNodeSpace(world); }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

private:
    bool filled_ = false;
};
