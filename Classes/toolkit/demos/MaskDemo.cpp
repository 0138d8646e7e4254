// The MaskNode demo: a bright card that the finger wipes away stroke by
// stroke (the mask picture follows the finger and is redrawn each move).
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "toolkit/MaskNode.h"
#include "toolkit/demos/WidgetDemoArt.h"
#include "toolkit/demos/WidgetDemos.h"

namespace {

class MaskDemoLayer : public engine::Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        engine::Size win = getContentSize();
        // The object: a card with a sun on it. It has no parent; the mask
        // node draws it into its texture.
        card_.reset(WidgetDemoArt::roundedRect(520, 520, 80, {255, 140, 60}));
        card_->setPosition(win.width / 2, win.height / 2);
        engine::Sprite* sun = WidgetDemoArt::disc(220, {255, 230, 60});
        sun->setPosition(260, 260);
        card_->addChild(sun);
        brush_.reset(WidgetDemoArt::disc(90, {255, 255, 255}));
        brush_->setPosition(-1000, -1000);  // off screen: the first pass erases nothing
        mask_ = MaskNode::createMaskForObject(card_.get(), brush_.get());
        addChild(mask_);
        mask_->mask();
        setTouchEnabled(true);
        return true;
    }
    void registerWithTouchDispatcher() override {
        engine::Director::instance().touchDispatcher().addTargetedDelegate(this, 0, true);
    }
    bool touchBegan(engine::Touch* touch, engine::Event*) override {
        wipeAt(touch->getLocation());
        return true;
    }
    void touchMoved(engine::Touch* touch, engine::Event*) override { wipeAt(touch->getLocation()); }
    void touchEnded(engine::Touch*, engine::Event*) override { engine::log("mask demo: stroke ended"); }

private:
    void wipeAt(engine::Vec2 p) {
        brush_->setPosition(p);
        mask_->reDrawMask();
    }
    engine::RefPtr<engine::Sprite> card_;
    engine::RefPtr<engine::Sprite> brush_;
    MaskNode* mask_ = nullptr;
};

}  // namespace

namespace WidgetDemos {

engine::Scene* maskNode() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create({150, 220, 120, 255}));
    scene->addChild(engine::createAutoreleased<MaskDemoLayer>());
    return scene;
}

}  // namespace WidgetDemos
