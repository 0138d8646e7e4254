/*
 * Keeps an object, a mask picture and an off-screen texture, and composes the first two into the
 * third on request. Every pass checks ready, opens the texture, draws, and closes it again;
 * drawMaskAlphaOnly is the step they share and needs an open texture. The result stays in the
 * texture between passes, so later ones can build on it.
 */
#include "toolkit/MaskNode.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "toolkit/QorAssert.h"

namespace {
constexpr engine::BlendFunc kMaskBlend{engine::blend::kZero, engine::blend::kOneMinusSrcAlpha};
constexpr engine::BlendFunc kMaskedBlend{engine::blend::kSrcAlpha, engine::blend::kOneMinusSrcAlpha};
}  // namespace

MaskNode* MaskNode::createMaskForObject(engine::Node* object, engine::Sprite* mask) {
    auto* node = new MaskNode();
    if (!node->initWithObject(object, mask)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool MaskNode::initWithObject(engine::Node* object, engine::Sprite* mask) {
    // A failed assertion only logs, so a null object or mask still gives a node; ready then holds
    // back the passes until the setters fill the gap.
    QOR_ASSERT(object != nullptr, kSourceFile, "Invalid sprite for object");
    QOR_ASSERT(mask != nullptr, kSourceFile, "Invalid sprite for mask");
    object_.reset(object);
    setMask(mask);

    engine::Size win = engine::Director::instance().getWinSize();
    masked_.reset(engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height)));
    if (masked_) {
        if (engine::Sprite* picture = masked_->getSprite()) picture->setBlendFunc(kMaskedBlend);
        masked_->setPosition(win.width * 0.5f, win.height * 0.5f);
        addChild(masked_.get());
    }
    return true;
}

bool MaskNode::ready() const {
    return object_ && mask_ && masked_;
}

void MaskNode::drawMaskAlphaOnly() {
    engine::Renderer& r = engine::Director::instance().renderer();
    // Only alpha is written, so the object's colours survive under the mask. The full colour mask
    // must come back afterwards, or later drawing would lose its colours.
    r.setColorMask(false, false, false, true);
    masked_->drawNode(mask_.get());
    r.setColorMask(true, true, true, true);
}

void MaskNode::mask() {
    maskWithClear(0, 0, 0, 0);
}

void MaskNode::maskWithClear(float r, float g, float b, float a) {
    if (!ready()) return;
    masked_->beginWithClear(r, g, b, a);
    masked_->drawNode(object_.get());
    drawMaskAlphaOnly();
    masked_->end();
}

void MaskNode::maskWithoutClear() {
    if (!ready()) return;
    masked_->begin();
    masked_->drawNode(object_.get());
    drawMaskAlphaOnly();
    masked_->end();
}

// Erasing adds up: under a mask alpha of 0.5, a texture alpha of 1 falls to 0.5, then to 0.25 on
// the next redraw.
void MaskNode::reDrawMask() {
    if (!ready()) return;
    masked_->begin();
    drawMaskAlphaOnly();
    masked_->end();
}

void MaskNode::setObject(engine::Node* object) {
    object_.reset(object);
}

void MaskNode::setMask(engine::Sprite* mask) {
    mask_.reset(mask);
    // The blend is set on the caller's sprite itself, and again for each replacement.
    if (mask_) mask_->setBlendFunc(kMaskBlend);
}

void MaskNode::setMasked(engine::RenderTexture* masked) {
    if (masked == masked_.get()) return;
    masked_.reset(masked);
}
