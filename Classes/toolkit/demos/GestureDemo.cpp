// The XTLayer demo: a ball that answers each gesture.
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "toolkit/XTLayer.h"
#include "toolkit/demos/WidgetDemoArt.h"
#include "toolkit/demos/WidgetDemos.h"

namespace {

// Each gesture leaves its own mark on the ball: a double tap changes size and colour, a long tap
// or a swipe only the colour. A single tap puts size and colour back, so it serves as the reset.
class GestureDemoLayer : public XTLayer {
public:
    bool init() override {
        if (!XTLayer::init()) return false;
        engine::Size win = getContentSize();
        ball_ = WidgetDemoArt::disc(120, {255, 200, 40});
        ball_->setPosition(win.width / 2, win.height / 2);
        addChild(ball_, 1);
        // Enabled after ball_ is set, since the handlers use it without a null check.
        setTouchEnabled(true);
        return true;
    }
    // Runs for every move, also for those of a stroke that ends as a swipe, so the ball is already
    // under the finger when the swipe recolours it.
    void xtTouchesMoved(engine::Vec2 p) override { ball_->setPosition(p); }
    void xtTapGesture(engine::Vec2 p) override {
        engine::log("gesture demo: tap %d %d", static_cast<int>(p.x), static_cast<int>(p.y));
        ball_->setPosition(p);
        ball_->setScale(1.0f);
        ball_->setColor({255, 200, 40});
    }
    void xtDoubleTapGesture(engine::Vec2 p) override {
        engine::log("gesture demo: double tap %d %d", static_cast<int>(p.x), static_cast<int>(p.y));
        ball_->setScale(1.6f);
        ball_->setColor({255, 90, 170});
    }
    void xtLongTapGesture(engine::Vec2 p) override {
        engine::log("gesture demo: long tap %d %d", static_cast<int>(p.x), static_cast<int>(p.y));
        ball_->setColor({90, 210, 90});
    }
    void xtSwipeGesture(XTTouchDirection d, float distance, float speed) override {
        engine::log("gesture demo: swipe %d %d %.2f", static_cast<int>(d), static_cast<int>(distance), speed);
        // Indexed by XTTouchDirection, so the order must follow that enum: right orange, left
        // blue, down violet, up teal. The mask with 3 keeps the index within the four entries.
        static const engine::Color3B kColors[] = {{255, 140, 30}, {60, 170, 255}, {160, 100, 255}, {40, 200, 200}};
        ball_->setColor(kColors[static_cast<int>(d) & 3]);
    }

private:
    // A plain pointer: the ball is used only while it is a child of this layer.
    engine::Sprite* ball_ = nullptr;
};

}  // namespace

namespace WidgetDemos {

engine::Scene* gestures() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create({120, 200, 255, 255}));
    scene->addChild(engine::createAutoreleased<GestureDemoLayer>());
    return scene;
}

}  // namespace WidgetDemos
