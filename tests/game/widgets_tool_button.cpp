// A phase's tool button as the scenes build it: a one-item QorBeganMenu of
// a QorButtonImage over an XTLayer. The press fires at touch-down and the
// same finger goes on dragging in the layer.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/widgets_stage.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/XTLayer.h"

namespace {

class ToolScene : public XTLayer {
public:
    bool init() override {
        if (!XTLayer::init()) return false;
        QorButtonImage* brush = QorButtonImage::imageAdd("alert_button1.png", "alert_button1.png", this,
                                                         menu_selector(ToolScene::func_brush_Action));
        button = QorBeganMenu::btnAdd(this, 200, 150, brush, nullptr);
        setTouchEnabled(true);
        return true;
    }
    void func_brush_Action(engine::Ref*) {
        events.push_back("pick");
        button->setEnabled(false);  // the frame disables the buttons while a tool is in use
    }
    void xtTouchesBegan(engine::Vec2) override { events.push_back("began"); }
    void xtTouchesMoved(engine::Vec2 p) override {
        events.push_back("moved");
        last = p;
    }
    void xtTouchesEnded(engine::Vec2) override { events.push_back("ended"); }

    QorBeganMenu* button = nullptr;
    std::vector<std::string> events;
    engine::Vec2 last;
};

TEST(ToolButton, PickUpAtTouchDownThenTheLayerFollowsTheSameFinger) {
    widgets_test::Stage stage;
    auto* scene = engine::createAutoreleased<ToolScene>();
    stage.scene->addChild(scene);
    widgets_test::Finger finger;
    finger.down(200, 150);
    finger.move(300, 400);
    finger.move(320, 420);
    finger.up(320, 420);
    EXPECT_EQ(scene->events, (std::vector<std::string>{"pick", "began", "moved", "moved", "ended"}));
    EXPECT_EQ(scene->last, (engine::Vec2{320, 420}));
    finger.down(200, 150);
    finger.up(200, 150);
    EXPECT_EQ(std::count(scene->events.begin(), scene->events.end(), "pick"), 1) << "disabled while in use";
}

}  // namespace
