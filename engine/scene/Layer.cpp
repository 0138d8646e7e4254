/*
 * Connects a node's time on stage with the touch and keypad dispatchers. The enabled flags hold
 * what is wanted; a dispatcher is told when a running layer's flag changes, on entering and on
 * leaving. The colour layer adds a filled rectangle drawn from the node's own size, colour and
 * opacity.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/QuadBuilder.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    Director::instance().touchDispatcher().addStandardDelegate(this, 0);
}

void Layer::setTouchEnabled(bool enabled) {
    // A repeated call stops here, so a running layer is not registered twice.
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Outside a running scene only the flag changes; onEnter acts on it later.
    if (!running_) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        Director::instance().touchDispatcher().removeDelegate(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!running_) return;
    if (enabled)
        Director::instance().keypadDispatcher().addDelegate(this);
    else
        Director::instance().keypadDispatcher().removeDelegate(this);
}

void Layer::onEnter() {
    // A virtual call, so a subclass chooses its own kind of registration, as Menu does.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
    if (keypadEnabled_) Director::instance().keypadDispatcher().addDelegate(this);
}

void Layer::onExit() {
    if (touchEnabled_) Director::instance().touchDispatcher().removeDelegate(this);
    if (keypadEnabled_) Director::instance().keypadDispatcher().removeDelegate(this);
    Node::onExit();
}

ColorLayer* ColorLayer::create(const Color4B& color) {
    return createAutoreleased<ColorLayer>(color);
}
ColorLayer* ColorLayer::create(const Color4B& color, float w, float h) {
    return createAutoreleased<ColorLayer>(color, w, h);
}

bool ColorLayer::initWithColor(const Color4B& color) {
    Size s = Director::instance().getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float w, float h) {
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    // Must follow Layer::init, which has just set the window's size.
    setContentSize({w, h});
    return true;
}

void ColorLayer::draw(Renderer& r, const AffineTransform& world) {
    // Built afresh at each draw, so changes of size, colour or opacity need no further step.
    Quad q = makeQuad(world, Rect{0, 0, contentSize_.width, contentSize_.height}, Rect{0, 0, 1, 1},
                      Color4B{color_.r, color_.g, color_.b, opacity_});
    r.drawQuads(nullptr, blend_, {&q, 1});
}

}  // namespace engine
