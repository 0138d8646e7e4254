/*
 * Checks how touches travel from the touch dispatcher to handlers and menus. The tests register
 * delegates or show a menu, push touches through send() or tap(), and compare g_seen, the log the
 * delegates share, or the hit count of a menu item's target. One-touch handlers are asked first,
 * in rising priority; one that claims a touch gets its later phases, and if it also swallows,
 * multi-touch handlers do not see that touch. Delegates are locals of a test, so a test that adds
 * them removes them before it ends.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
std::vector<std::string> g_seen;

struct OneTouch : TouchDelegate {
    std::string name;
    // The answer of touchBegan: with false the handler gets neither moved nor ended for that
    // touch.
    bool claim = true;
    bool touchBegan(Touch*, Event*) override {
        g_seen.push_back(name + ":began");
        return claim;
    }
    void touchMoved(Touch*, Event*) override { g_seen.push_back(name + ":moved"); }
    void touchEnded(Touch*, Event*) override { g_seen.push_back(name + ":ended"); }
};

struct MultiTouch : TouchDelegate {
    std::string name;
    void touchesBegan(const TouchSet&, Event*) override { g_seen.push_back(name + ":touchesBegan"); }
    void touchesMoved(const TouchSet&, Event*) override { g_seen.push_back(name + ":touchesMoved"); }
    void touchesEnded(const TouchSet&, Event*) override { g_seen.push_back(name + ":touchesEnded"); }
};

class TouchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_seen.clear();
    }
    // Every call reuses touch_ under id 0. Only Began calls start(), so the later phases move the
    // same touch on instead of opening a new one.
    void send(TouchPhase phase, Vec2 view = {10, 10}) {
        if (phase == TouchPhase::Began)
            touch_.start(0, view);
        else
            touch_.setTouchInfo(0, view);
        TouchSet set;
        set.add(&touch_);
        director().touchDispatcher().dispatch(phase, set);
    }
    void tap() {
        send(TouchPhase::Began);
        send(TouchPhase::Moved);
        send(TouchPhase::Ended);
    }
    Touch touch_;
};
}  // namespace

TEST_F(TouchTest, SwallowingHandlerHidesTheTouchFromMultiTouchHandlers) {
    auto& td = director().touchDispatcher();
    OneTouch a;
    a.name = "a";
    MultiTouch m;
    m.name = "m";
    td.addStandardDelegate(&m, -1000);  // priority does not put it before one-touch handlers
    td.addTargetedDelegate(&a, 0, true);
    tap();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"a:began", "a:moved", "a:ended"}));
    td.removeAllDelegates();
}

TEST_F(TouchTest, NonSwallowingHandlerSharesTheTouchAndPriorityOrdersHandlers) {
    auto& td = director().touchDispatcher();
    OneTouch late, early, refuses;
    late.name = "late";
    early.name = "early";
    refuses.name = "refuses";
    refuses.claim = false;
    MultiTouch m;
    m.name = "m";
    td.addStandardDelegate(&m, 0);
    td.addTargetedDelegate(&late, 0, false);
    // Asks to swallow but refuses the touch. Swallowing takes effect only with a claim, so late
    // and m still get the touch, and refuses logs nothing after its began.
    td.addTargetedDelegate(&refuses, -5, true);
    td.addTargetedDelegate(&early, -128, false);
    tap();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"early:began", "refuses:began", "late:began", "m:touchesBegan",
                                                "early:moved", "late:moved", "m:touchesMoved", "early:ended",
                                                "late:ended", "m:touchesEnded"}));
    td.removeAllDelegates();
}

TEST_F(TouchTest, HandlersAddedDuringADispatchStartWithTheNextEvent) {
    auto& td = director().touchDispatcher();
    struct Adder : OneTouch {
        OneTouch* toAdd = nullptr;
        bool touchBegan(Touch* t, Event* e) override {
            // Priority -1 sorts before the adder's 0. The running dispatch must not take in the
            // new handler, though it counts as registered at once.
            Director::instance().touchDispatcher().addTargetedDelegate(toAdd, -1, false);
            return OneTouch::touchBegan(t, e);
        }
    } adder;
    adder.name = "adder";
    OneTouch added;
    added.name = "added";
    adder.toAdd = &added;
    td.addTargetedDelegate(&adder, 0, false);
    send(TouchPhase::Began);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"adder:began"}));
    EXPECT_TRUE(td.isRegistered(&added));
    td.removeAllDelegates();
}

TEST_F(TouchTest, MenuHitsOnlyVisibleEnabledItemsAndActivatesOnLift) {
    Scene* scene = runScene();
    struct Target : Ref {
        int hits = 0;
        void pressed(Ref*) { ++hits; }
    } target;
    // Items are placed relative to the menu: x of -100, 0 and 100 lands at window x 284, 384 and
    // 484, and the 40-wide boxes do not overlap.
    auto makeItem = [&](float x) {
        auto* item = MenuItem::create(&target, menu_selector(Target::pressed));
        item->setContentSize({40, 40});
        item->setPosition(x, 0);
        return item;
    };
    MenuItem* shown = makeItem(-100);
    MenuItem* hidden = makeItem(0);
    MenuItem* disabled = makeItem(100);
    hidden->setVisible(false);
    disabled->setEnabled(false);
    Menu* menu = Menu::createWithItems({shown, hidden, disabled});
    scene->addChild(menu);  // at the window's centre (384, 512)
    // View points count down from the top of the 1024-high window and scene points up from the
    // bottom, so y has to be turned over.
    auto viewAt = [](float x, float y) { return Vec2{x, 1024 - y}; };
    for (float x : {284.f, 384.f, 484.f}) {
        send(TouchPhase::Began, viewAt(x, 512));
        send(TouchPhase::Ended, viewAt(x, 512));
    }
    EXPECT_EQ(target.hits, 1);
    // A hidden menu must not take the touch either: the same point that scored before leaves the
    // count at 1.
    menu->setVisible(false);
    send(TouchPhase::Began, viewAt(284, 512));
    send(TouchPhase::Ended, viewAt(284, 512));
    EXPECT_EQ(target.hits, 1);
}

TEST_F(TouchTest, MenuWhoseTouchesGoOffDuringATouchTakesTheNextOne) {
    Scene* scene = runScene();
    struct Target : Ref {
        int hits = 0;
        void pressed(Ref*) { ++hits; }
    } target;
    auto* item = MenuItem::create(&target, menu_selector(Target::pressed));
    item->setContentSize({40, 40});
    Menu* menu = Menu::createWithItems({item});
    scene->addChild(menu);
    Vec2 centre{384, 512};
    send(TouchPhase::Began, centre);
    menu->setTouchEnabled(false);  // the lift will never reach it
    send(TouchPhase::Ended, centre);
    menu->setTouchEnabled(true);
    send(TouchPhase::Began, centre);
    send(TouchPhase::Ended, centre);
    // Only the second tap counts, since the first lost its lift. A menu still tracking the first
    // touch would have turned the second away and left this at 0.
    EXPECT_EQ(target.hits, 1);
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);
}

TEST_F(TouchTest, ADispatchInsideAHandlerLeavesTheOuterEventWhole) {
    auto& td = director().touchDispatcher();
    struct Injector : OneTouch {
        Touch other;
        // The inner dispatch calls this same handler again, so the name changes before it, or the
        // handler would inject without end. It is also why both log entries read done:began: the
        // inner call logs first, then the outer one.
        bool touchBegan(Touch* t, Event* e) override {
            if (name == "injector") {
                name = "done";  // once
                other.start(1, {50, 50});
                TouchSet inner;
                inner.add(&other);
                Director::instance().touchDispatcher().dispatch(TouchPhase::Began, inner);
            }
            OneTouch::touchBegan(t, e);
            return false;  // never claims: the outer touch goes on
        }
    } injector;
    injector.name = "injector";
    struct Ids : TouchDelegate {
        void touchesBegan(const TouchSet& set, Event*) override {
            for (Touch* t : set) g_seen.push_back("m:" + std::to_string(t->getId()));
        }
    } m;
    td.addTargetedDelegate(&injector, 0, false);
    td.addStandardDelegate(&m, 0);
    send(TouchPhase::Began);
    // The inner touch (1) reached both handlers, and the outer one (0) still
    // reached the multi-touch handler after the inner dispatch had finished.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"done:began", "m:1", "done:began", "m:0"}));
    td.removeAllDelegates();
}

TEST_F(TouchTest, ATouchThatBeginsTwiceIsClaimedOnce) {
    auto& td = director().touchDispatcher();
    OneTouch a;
    a.name = "a";
    td.addTargetedDelegate(&a, 0, false);
    send(TouchPhase::Began);
    send(TouchPhase::Began);
    send(TouchPhase::Ended);
    send(TouchPhase::Moved);  // no longer claimed
    // Two begins but one end: a second claim on the same touch would have logged a:ended twice.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"a:began", "a:began", "a:ended"}));
    td.removeAllDelegates();
}
