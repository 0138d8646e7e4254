// The AlertView and progress bar demo: a bar that fills, changing colour
// by band, and an alert that pops up over it.
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "toolkit/AlertView.h"
#include "toolkit/QorProgressTimerMulti.h"
#include "toolkit/demos/WidgetDemoArt.h"
#include "toolkit/demos/WidgetDemos.h"

namespace {

// Shows an alert above a plain rounded panel and logs which of its two buttons was chosen.
class AlertDemoLayer : public engine::Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        engine::Size win = getContentSize();
        // The width leaves 30 free on either side once the panel is centred. The next line finds
        // the panel again as the last child, so no other child may be added between the two.
        addChild(WidgetDemoArt::roundedRect(win.width - 60, 200, 60, {120, 210, 255}));
        getChildren().back()->setPosition(win.width / 2, win.height * 0.22f);
        AlertView* alert = AlertView::create(
            "Great job!", "The hippo's teeth are sparkling clean. Go on to the next one?", "Yes", "No", this,
            callfuncO_selector(AlertDemoLayer::onYes), callfuncO_selector(AlertDemoLayer::onNo));
        // The z-order of 10 keeps the alert above the panel, which has the default one.
        addChild(alert, 10);
        return true;
    }
    void onYes(engine::Ref*) { engine::log("alert demo: yes"); }
    void onNo(engine::Ref*) { engine::log("alert demo: no"); }
};

// Runs a progress bar from 0 to 100 over and over, with a different picture for each third of the
// range.
class ProgressDemoLayer : public engine::Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        engine::Size win = getContentSize();
        // A track behind a bar that turns from red to yellow to green.
        engine::Sprite* track = WidgetDemoArt::roundedRect(110, 460, 50, {90, 110, 150});
        track->setPosition(win.width / 2, win.height / 2);
        addChild(track);
        const int w = 420, h = 70, r = 34;
        // The first picture covers 0 to 33; the two addState calls below continue at 34 and 67, so
        // the bands do not overlap.
        bar_ = QorProgressBar::addProgressBar(WidgetDemoArt::roundedPictureName(w, h, r, {255, 90, 90}), 0, 33, 0,
                                              {win.width / 2, win.height / 2});
        bar_->addState(34, 66, WidgetDemoArt::roundedPictureName(w, h, r, {255, 210, 60}));
        bar_->addState(67, 100, WidgetDemoArt::roundedPictureName(w, h, r, {90, 210, 90}));
        addChild(bar_.get());
        // Without this the engine would not call update() and the bar would stay still. bar_ is
        // already set, which update() relies on.
        scheduleUpdate();
        return true;
    }
    void update(float dt) override {
        // Adds 60 percent a second whatever the frame rate: a frame of 0.05 s adds 3, and a full
        // run takes about 1.7 s.
        percent_ += dt * 60.0f;
        // Exactly 100 is still shown; anything above restarts at 0 and the surplus is dropped.
        if (percent_ > 100) percent_ = 0;
        bar_->setPercentage(percent_);
    }

private:
    engine::RefPtr<QorProgressTimerMulti> bar_;
    float percent_ = 0;
};

}  // namespace

namespace WidgetDemos {

// The background goes in first so that the demo layer, with the same z-order, is drawn over it.
engine::Scene* alert() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create({255, 244, 214, 255}));
    scene->addChild(engine::createAutoreleased<AlertDemoLayer>());
    return scene;
}

engine::Scene* progress() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create({210, 240, 255, 255}));
    scene->addChild(engine::createAutoreleased<ProgressDemoLayer>());
    return scene;
}

}  // namespace WidgetDemos
