// AlertView: its nodes, the pop-in, the two callbacks on the frame after
// a press, the clean-up, and that nothing behind it can be pressed.
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Label.h"
#include "tests/CaseNames.h"
#include "tests/game/widgets_stage.h"
#include "toolkit/AlertView.h"
#include "toolkit/QorBeganMenu.h"

using engine::Vec2;
using widgets_test::Finger;
using widgets_test::Stage;

namespace {

// The target given to the alert. Each callback appends its own number and the object it was
// passed, so a test can tell which one ran, how often, in what order and with which argument.
class Answers : public engine::Ref {
public:
    void onFirst(engine::Ref* o) { calls.push_back({1, o}); }
    void onSecond(engine::Ref* o) { calls.push_back({2, o}); }
    std::vector<std::pair<int, engine::Ref*>> calls;
};

class AlertViewTest : public ::testing::Test {
protected:
    // The resource root is set before the alert is created, because its nodes load their pictures
    // and font from there.
    void SetUp() override {
        engine::FileUtils::instance().setResourceRoot(AD_BINARY_DIR "/Resources");
        answers = engine::RefPtr<Answers>::adopt(new Answers());
        alert = AlertView::create(
            "Well done!",
            "Your patient is smiling again. Shall we go on to the next treatment, or stay a little longer?", "Yes",
            "No", answers.get(), callfuncO_selector(Answers::onFirst), callfuncO_selector(Answers::onSecond));
        ASSERT_NE(alert, nullptr);
        // The fixture takes its own reference before the alert goes on stage, so the raw pointer
        // can still be read after a press has removed it.
        keep.reset(alert);
        stage.scene->addChild(alert);
    }
    // The cast is unchecked, so i must be 0 (the "Yes" button) or 1 (the "No" button).
    engine::MenuItem* button(int i) { return static_cast<engine::MenuItem*>(alert->fetchButtons()->getChildren()[i]); }
    // Converts the middle of the button's own box to world space: for a button 100 by 40 that is
    // local (50, 20). The answer depends on the body's scale at that moment, so the press tests
    // first run 0.5 s, past the end of the pop-in.
    Vec2 buttonCentre(int i) {
        engine::Size s = button(i)->getContentSize();
        return button(i)->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // Down and up at one point with no frame in between, so the caller has to run the stage to see
    // what the alert does about it.
    void tap(Vec2 p) {
        finger.down(p.x, p.y);
        finger.up(p.x, p.y);
    }
    // Looks at direct children only and keeps their order. The button captions are nested deeper,
    // so they do not show up among the body's labels.
    template <class T>
    static std::vector<T*> childrenOf(engine::Node* n) {
        std::vector<T*> out;
        for (engine::Node* c : n->getChildren())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }

    // Declared first, so it is destroyed last, after the references below it have been let go.
    Stage stage;
    engine::RefPtr<Answers> answers;
    AlertView* alert = nullptr;
    engine::RefPtr<AlertView> keep;  // to look at it after it left the scene
    Finger finger;
};

TEST_F(AlertViewTest, BuildsTheShadeBodyButtonsAndTexts) {
    EXPECT_EQ(alert->getPosition(), (Vec2{384, 512}));
    engine::Sprite* shade = alert->fetchShade();
    engine::Sprite* body = alert->fetchBody();
    EXPECT_EQ(shade->getZOrder(), 1000);
    EXPECT_EQ(body->getZOrder(), 1001);
    EXPECT_EQ(shade->getColor(), (engine::Color3B{255, 0, 0}));
    // No frame has run yet, so the fade has not begun to raise the opacity.
    EXPECT_EQ(shade->getOpacity(), 0);
    for (engine::Sprite* n : {shade, body}) {
        EXPECT_EQ(n->getParent(), alert);
        EXPECT_EQ(n->getPosition(), (Vec2{0, 0}));
    }
    ASSERT_GT(body->getContentSize().width, 0) << "alert_body.png is built with the resources";

    engine::Size bs = body->getContentSize();
    engine::Menu* menu = alert->fetchButtons();
    EXPECT_EQ(menu->getParent(), body);
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    // For a button 60 high the expected y is 30 + 16 = 46.
    EXPECT_EQ(menu->getPosition(), (Vec2{bs.width * 0.5f, button(0)->getContentSize().height * 0.5f + 16}));
    // The two buttons sit side by side, 7 points apart.
    float gap = button(1)->getPositionX() - button(0)->getPositionX() - button(0)->getContentSize().width;
    // Both buttons are equally wide, so the distance between their positions less one width is the
    // free space: 107 apart and 100 wide leaves 7.
    EXPECT_FLOAT_EQ(gap, 7);

    auto labels = childrenOf<engine::Label>(body);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->getString(), "Well done!");
    EXPECT_FLOAT_EQ(labels[0]->getFontSize(), 25);
    EXPECT_EQ(labels[0]->getPosition(), (Vec2{bs.width * 0.5f, bs.height - 40}));
    EXPECT_GT(labels[0]->getContentSize().width, 0) << "the alert font renders";
    EXPECT_FLOAT_EQ(labels[1]->getFontSize(), 20);
    EXPECT_FLOAT_EQ(labels[1]->getBoxWidth(), bs.width - 20);
    EXPECT_EQ(labels[1]->getPosition(), (Vec2{bs.width * 0.5f, bs.height - 100}));
    // The message uses the smaller font, 20 against 25, so it can only be taller than the title by
    // taking more than one line.
    EXPECT_GT(labels[1]->getContentSize().height, labels[0]->getContentSize().height) << "the message wraps";

    for (int i = 0; i < 2; ++i) {
        auto captions = childrenOf<engine::Label>(button(i));
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_EQ(captions[0]->getString(), i == 0 ? "Yes" : "No");
        EXPECT_EQ(captions[0]->getColor(), (engine::Color3B{0, 0, 0}));
        engine::Size s = button(i)->getContentSize();
        EXPECT_EQ(captions[0]->getPosition(), (Vec2{s.width / 2, s.height / 2}));
        // Same picture in both states; the pressed one is shaded darker.
        auto* item = dynamic_cast<engine::MenuItemSprite*>(button(i));
        ASSERT_TRUE(item);
        auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        auto* pressed = dynamic_cast<engine::Sprite*>(item->getSelectedImage());
        ASSERT_TRUE(normal && pressed);
        EXPECT_EQ(normal->getColor(), (engine::Color3B{255, 255, 255}));
        EXPECT_EQ(pressed->getColor(), (engine::Color3B{205, 185, 150}));
    }
}

TEST_F(AlertViewTest, ShadeFadesInAndTheBodyPops) {
    engine::Sprite* body = alert->fetchBody();
    stage.run(0.05);
    // Half of 225 is 112.5, so a tolerance of 1 accepts either way of rounding.
    EXPECT_NEAR(alert->fetchShade()->getOpacity(), 112, 1) << "half-way through the 0.1 s fade";
    stage.run(0.05);
    EXPECT_EQ(alert->fetchShade()->getOpacity(), 225);
    stage.run(0.05);
    // The runs add up: the scale is 1.1 at 0.15 s, 0.9 at 0.25 s and back to 1.0 at 0.3 s.
    EXPECT_NEAR(body->getScale(), 1.1f, 1e-4);
    stage.run(0.1);
    EXPECT_NEAR(body->getScale(), 0.9f, 1e-4);
    stage.run(0.05);
    EXPECT_NEAR(body->getScale(), 1.0f, 1e-4);
}

// Pairs a button's index in the menu with the number Answers records for it: 0 gives 1, and 1
// gives 2.
struct PressCase {
    int button;
    int expectedCall;
};

class AlertPress : public AlertViewTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(AlertPress, CallsBackWithTheTargetAndLeavesOnTheNextFrame) {
    stage.run(0.5);
    tap(buttonCentre(GetParam().button));
    EXPECT_TRUE(answers->calls.empty()) << "nothing before the next frame";
    EXPECT_EQ(alert->getParent(), stage.scene);
    stage.run(1.0 / 60);
    ASSERT_EQ(answers->calls.size(), 1u);
    EXPECT_EQ(answers->calls[0].first, GetParam().expectedCall);
    // The argument is the target itself, not the pressed menu item.
    EXPECT_EQ(answers->calls[0].second, answers.get());
    EXPECT_EQ(alert->getParent(), nullptr);
    EXPECT_EQ(alert->numberOfRunningActions(), 0u);
    EXPECT_FALSE(engine::Director::instance().touchDispatcher().isRegistered(alert));
}

INSTANTIATE_TEST_SUITE_P(Buttons, AlertPress, ::testing::Values(PressCase{0, 1}, PressCase{1, 2}),
                         [](const auto& i) { return casenames::caseName("Button", i.param.button); });

// Both taps land before a frame runs, so the first one decides. The 0.1 s run spans several
// frames, so a late second callback would be counted too.
TEST_F(AlertViewTest, ASecondPressBeforeTheNextFrameIsIgnored) {
    stage.run(0.5);
    tap(buttonCentre(0));
    tap(buttonCentre(1));
    stage.run(0.1);
    ASSERT_EQ(answers->calls.size(), 1u);
    EXPECT_EQ(answers->calls[0].first, 1);
}

TEST_F(AlertViewTest, NothingBehindTheAlertCanBePressed) {
    int pressed = 0;
    // Both items behind the alert share this counter, so one zero covers both spots. It writes
    // through a pointer to the test's local variable.
    struct Counter : engine::Ref {
        int* n;
        void on(engine::Ref*) { ++*n; }
    };
    auto counter = engine::RefPtr<Counter>::adopt(new Counter());
    counter->n = &pressed;
    engine::MenuItem* behind = engine::MenuItem::create(counter.get(), menu_selector(Counter::on));
    behind->setContentSize({200, 200});
    // An ordinary menu and a tool button registered before the alert.
    keep->removeFromParentAndCleanup(false);
    auto* plain = engine::Menu::createWithItems({behind});
    plain->setPosition(100, 100);
    stage.scene->addChild(plain);
    engine::MenuItem* tool = engine::MenuItem::create(counter.get(), menu_selector(Counter::on));
    tool->setContentSize({200, 200});
    QorBeganMenu::btnAdd(stage.scene, 650, 900, tool, nullptr);
    // Going back in last makes the alert the newest arrival. The fixture's reference kept it alive
    // while it was off the scene.
    stage.scene->addChild(alert);
    stage.run(0.5);

    tap({100, 100});
    tap({650, 900});
    stage.run(0.1);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(answers->calls.empty());

    tap(buttonCentre(1));
    stage.run(0.1);
    EXPECT_EQ(answers->calls.size(), 1u) << "the alert's own buttons still work";
    tap({100, 100});
    // No frame is run after this tap: an ordinary menu fires at the lift itself.
    EXPECT_EQ(pressed, 1) << "once the alert is gone, the scene answers again";
}

TEST_F(AlertViewTest, WithoutATargetTheButtonsOnlyClose) {
    AlertView* bare = AlertView::create("T", "M", "A", "B", nullptr, nullptr, nullptr);
    // The fixture's alert has to go first, or it could take the tap meant for the new one.
    keep->removeFromParentAndCleanup(true);
    stage.scene->addChild(bare);
    stage.run(0.5);
    engine::MenuItem* b = static_cast<engine::MenuItem*>(bare->fetchButtons()->getChildren()[0]);
    engine::Size s = b->getContentSize();
    Vec2 p = b->convertToWorldSpace({s.width / 2, s.height / 2});
    tap(p);
    // Keeps the alert alive through the frame that detaches it, so its parent can still be read.
    engine::RefPtr<AlertView> hold(bare);
    stage.run(0.1);
    EXPECT_EQ(bare->getParent(), nullptr);
}

}  // namespace
