/*
 * Creates plain or colour-filled layers and decides at draw time whether the fill appears. The
 * colour overloads set filled_ before attach() adds the layer to its parent, and draw() reads that
 * flag.
 */
#include "toolkit/QorLayer.h"

#include "engine/director/Director.h"

namespace {
// Components wrap to their low byte: 300 becomes 44 and -1 becomes 255.
engine::Color4B colour(int r, int g, int b, int a) {
    return {static_cast<uint8_t>(r & 0xff), static_cast<uint8_t>(g & 0xff), static_cast<uint8_t>(b & 0xff),
            static_cast<uint8_t>(a & 0xff)};
}

// A null parent is allowed: the layer is returned unattached, for the caller to add.
QorLayer* attach(QorLayer* layer, engine::Node* parent) {
    if (layer && parent) parent->addChild(layer);
    return layer;
}
}  // namespace

QorLayer* QorLayer::layerAdd(engine::Node* parent) {
    // A plain layer keeps full opacity and white so that nothing it would
    // pass on looks faded; it just draws no fill.
    return attach(engine::createAutoreleased<QorLayer>(engine::Color4B{255, 255, 255, 255}), parent);
}

QorLayer* QorLayer::layerAdd(engine::Node* parent, int r, int g, int b, int a) {
    QorLayer* layer = engine::createAutoreleased<QorLayer>(colour(r, g, b, a));
    if (layer) layer->filled_ = true;
    return attach(layer, parent);
}

QorLayer* QorLayer::layerAdd(engine::Node* parent, int r, int g, int b, int a, float width, float height) {
    QorLayer* layer = engine::createAutoreleased<QorLayer>(colour(r, g, b, a), width, height);
    if (layer) layer->filled_ = true;
    return attach(layer, parent);
}

void QorLayer::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    // filled_ starts false, so without this test a plain layer would paint its opaque white
    // colour.
    if (filled_) engine::ColorLayer::draw(renderer, nodeToWorld);
}
