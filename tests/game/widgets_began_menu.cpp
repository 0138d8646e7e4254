// QorBeganMenu, QorMenuPanel, QorMoveMenu: when items fire, and that the
// layers beneath still see the touch.
#include <gtest/gtest.h>

#include "tests/game/widgets_stage.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorMenuPanel.h"
#include "toolkit/QorMoveMenu.h"
#include "toolkit/QorScrollview.h"

using engine::Vec2;
using widgets_test::Finger;
using widgets_test::makeItem;
using widgets_test::Recorder;
using widgets_test::Stage;

namespace {

// A multi-touch layer that counts what reaches it.
class Beneath : public engine::Layer {
public:
    static Beneath* create() { return engine::createAutoreleased<Beneath>(); }
    // The three counters count calls, not touches, which is the same thing here because the tests
    // use one finger.
    void touchesBegan(const engine::TouchSet&, engine::Event*) override { ++began; }
    void touchesMoved(const engine::TouchSet&, engine::Event*) override { ++moved; }
    void touchesEnded(const engine::TouchSet&, engine::Event*) override { ++ended; }
    int began = 0, moved = 0, ended = 0;
};

class MenuTest : public ::testing::Test {
protected:
    // The layer goes into the scene before any menu a test adds, and its touches are switched on
    // so that it can count what the menus let through.
    void SetUp() override {
        rec = engine::RefPtr<Recorder>::adopt(new Recorder());
        beneath = Beneath::create();
        beneath->setTouchEnabled(true);
        stage.scene->addChild(beneath);
    }
    Stage stage;
    engine::RefPtr<Recorder> rec;
    Beneath* beneath = nullptr;
    Finger finger;
};

// The menu tracks the touch without swallowing it. Item 7 fires at the touch-down and not again,
// while the layer still gets one down, two moves and one lift, even though the finger ends at
// (400, 500), far off the item.
TEST_F(MenuTest, BeganMenuFiresOnceAtTouchDownAndTheLayerBeneathGetsTheWholeTouch) {
    engine::MenuItem* item = makeItem(rec.get(), 7);
    QorBeganMenu* menu = QorBeganMenu::btnAdd(stage.scene, 200, 300, item, nullptr);
    ASSERT_NE(menu, nullptr);

    finger.down(210, 290);
    EXPECT_EQ(rec->fired, std::vector<int>{7});
    EXPECT_TRUE(item->isSelected());
    finger.move(260, 320);
    finger.move(400, 500);
    finger.up(400, 500);

    EXPECT_EQ(rec->fired, std::vector<int>{7}) << "the lift does not fire again";
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
    EXPECT_EQ(beneath->began, 1);
    EXPECT_EQ(beneath->moved, 2);
    EXPECT_EQ(beneath->ended, 1);
}

// The item's callback disables its own menu (as the tools do).
class Disabler : public engine::Ref {
public:
    void onItem(engine::Ref*) {
        ++calls;
        // The item needs its target before the menu can be built around it, so this pointer is
        // null until the test fills it in afterwards.
        if (menu) menu->setEnabled(false);
    }
    engine::Menu* menu = nullptr;
    int calls = 0;
};

// The callback disables the menu in the middle of the touch-down. The lift must still reach the
// menu and unselect the item; only the next touch-down is refused, which leaves the count at 1.
TEST_F(MenuTest, BeganMenuItemIsUnselectedAtTheLiftEvenIfItsCallbackDisabledTheMenu) {
    auto dis = engine::RefPtr<Disabler>::adopt(new Disabler());
    engine::MenuItem* item = engine::MenuItem::create(dis.get(), menu_selector(Disabler::onItem));
    item->setContentSize({80, 80});
    QorBeganMenu* menu = QorBeganMenu::btnAdd(stage.scene, 384, 512, item, nullptr);
    dis->menu = menu;

    finger.down(384, 512);
    EXPECT_EQ(dis->calls, 1);
    EXPECT_TRUE(item->isSelected());
    finger.up(384, 512);
    EXPECT_FALSE(item->isSelected());
    finger.down(384, 512);
    EXPECT_EQ(dis->calls, 1) << "a disabled menu claims nothing";
}

TEST_F(MenuTest, EngineMenusAreServedFirstAndSwallow) {
    // An ordinary menu (priority -128) over the same spot takes the touch.
    auto* plain = engine::Menu::createWithItems({makeItem(rec.get(), 1)});
    stage.scene->addChild(plain);
    // Both menus have an item at (384, 512). The ordinary one swallows the touch, so item 2 stays
    // silent and the layer counts nothing.
    QorBeganMenu::btnAdd(stage.scene, 384, 512, makeItem(rec.get(), 2), nullptr);
    finger.down(384, 512);
    finger.up(384, 512);
    EXPECT_EQ(rec->fired, std::vector<int>{1});
    EXPECT_EQ(beneath->began, 0);
}

// The item list ends at the first null, so c after it is left out and a leading null gives an
// empty menu. The array form takes only menu items and passes over other nodes.
TEST_F(MenuTest, CreatorsHoldTheItemsUpToTheNull) {
    engine::MenuItem* a = makeItem(rec.get(), 1);
    engine::MenuItem* b = makeItem(rec.get(), 2);
    engine::MenuItem* c = makeItem(rec.get(), 3);

    QorMenuPanel* two = QorMenuPanel::create(a, b, nullptr, c);
    ASSERT_EQ(two->getChildrenCount(), 2u);
    EXPECT_EQ(two->getChildren()[0], a);
    EXPECT_EQ(two->getChildren()[1], b);
    EXPECT_EQ(two->getPosition(), (Vec2{384, 512})) << "a new menu sits at the window centre";

    EXPECT_EQ(QorMoveMenu::create(nullptr, c, nullptr)->getChildrenCount(), 0u);
    EXPECT_EQ(QorBeganMenu::create()->getChildrenCount(), 0u);
    EXPECT_EQ(QorScrollingMenu::createWithArray({c})->getChildrenCount(), 1u);
    // The first item is a separate argument and the rest come as a list that ends at its null, so
    // 4 and 5 make two children.
    EXPECT_EQ(QorScrollingMenu_MyRequire::createWithItems(makeItem(rec.get(), 4), {makeItem(rec.get(), 5), nullptr})
                  ->getChildrenCount(),
              2u);

    QorArray* array =
        QorArray::setObjects(makeItem(rec.get(), 7), engine::Node::create(), makeItem(rec.get(), 8), nullptr);
    QorBeganMenu* fromArray = QorBeganMenu::createWithArray(array);
    ASSERT_EQ(fromArray->getChildrenCount(), 2u) << "the plain node is no item";
    // With the plain node skipped, item 8 moves up from place 2 in the array to place 1 in the
    // menu.
    EXPECT_EQ(fromArray->getChildren()[1]->getTag(), 8);

    auto* parent = engine::Node::create();
    QorMoveMenu* added = QorMoveMenu::btnAdd(parent, 10, 20, makeItem(rec.get(), 6), nullptr);
    EXPECT_EQ(added->getParent(), parent);
    EXPECT_EQ(added->getPosition(), (Vec2{10, 20}));
    EXPECT_EQ(added->getZOrder(), 0);
}

// Slides over two items side by side: A at x 284, B at x 484 (100 wide).
struct SlideCase {
    // Becomes the test's name suffix, so it may hold only letters, digits and underscores.
    const char* name;
    std::vector<Vec2> path;  // down at the first point, moves, up at the last
    // Item tags in the order they must fire, over the whole path including the lift.
    std::vector<int> fired;
};

// One table serves both sliding menus, which must give the same result for every path.
class MenuPanelSlides : public MenuTest, public ::testing::WithParamInterface<SlideCase> {};

// Puts two items into a menu of type M and plays the path over them. The menu sits at x 384, so
// offsets of -100 and 100 give the 284 and 484 used in the table. Wherever the path ends, neither
// item may stay selected.
template <class M>
void runSlide(MenuTest& t, Finger& finger, const SlideCase& c, Recorder* rec, engine::Scene* scene) {
    engine::MenuItem* a = makeItem(rec, 1);
    engine::MenuItem* b = makeItem(rec, 2);
    a->setPosition(-100, 0);
    b->setPosition(100, 0);
    scene->addChild(M::create(a, b, nullptr));
    finger.down(c.path.front().x, c.path.front().y);
    // Sends the middle points only: of four points, 1 and 2 are moves and 3 is the lift. A path of
    // two points is a plain tap with no move.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) finger.move(c.path[i].x, c.path[i].y);
    finger.up(c.path.back().x, c.path.back().y);
    EXPECT_EQ(rec->fired, c.fired);
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
}

TEST_P(MenuPanelSlides, QorMenuPanel) {
    runSlide<QorMenuPanel>(*this, finger, GetParam(), rec.get(), stage.scene);
}
TEST_P(MenuPanelSlides, QorMoveMenu) {
    runSlide<QorMoveMenu>(*this, finger, GetParam(), rec.get(), stage.scene);
}

// An item fires when the finger leaves it and when the finger enters it, but not at the down or
// the lift. For A to B and back, the first move fires 1 then 2 and the second fires 2 then 1. A
// touch that starts on empty space is not claimed, so sliding onto B later does nothing.
INSTANTIATE_TEST_SUITE_P(
    Slides, MenuPanelSlides,
    ::testing::Values(SlideCase{"TapFiresNothing", {{284, 512}, {284, 512}}, {}},
                      SlideCase{"MoveWithinAFiresNothing", {{284, 512}, {300, 520}, {300, 520}}, {}},
                      SlideCase{"AOntoBFiresAThenB", {{284, 512}, {484, 512}, {484, 512}}, {1, 2}},
                      SlideCase{"AOntoEmptyFiresA", {{284, 512}, {384, 700}, {384, 700}}, {1}},
                      SlideCase{"AToBAndBack", {{284, 512}, {484, 512}, {284, 512}, {284, 512}}, {1, 2, 2, 1}},
                      SlideCase{"EmptyOntoBClaimsNothing", {{384, 700}, {484, 512}, {484, 512}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the kind, a menu that cannot claim leaves the item alone.
using MenuFactory = engine::Menu* (*)(engine::MenuItem*);
// The name is used in the expected assert text as well as in test names, so it has to match the
// class name exactly.
struct Kind {
    const char* name;
    MenuFactory make;
};
// The order matters: the invalid-state and fire-order cases pick their kinds by index. Each lambda
// spells out its return type because one returning the derived pointer would not convert to
// MenuFactory.
const Kind kKinds[] = {
    {"QorBeganMenu", [](engine::MenuItem* i) -> engine::Menu* { return QorBeganMenu::create(i, nullptr); }},
    {"QorMenuPanel", [](engine::MenuItem* i) -> engine::Menu* { return QorMenuPanel::create(i, nullptr); }},
    {"QorMoveMenu", [](engine::MenuItem* i) -> engine::Menu* { return QorMoveMenu::create(i, nullptr); }},
    {"QorScrollingMenu", [](engine::MenuItem* i) -> engine::Menu* { return QorScrollingMenu::create(i, nullptr); }},
    {"QorScrollingMenu_MyRequire",
     [](engine::MenuItem* i) -> engine::Menu* { return QorScrollingMenu_MyRequire::create(i, nullptr); }},
};

// The single obstacle put in the way of a claim. None is the control case, which shows that the
// same setup does claim when nothing blocks it.
enum class Block { None, InvisibleMenu, DisabledMenu, InvisibleParent, DisabledItem, InvisibleItem, Outside };
struct ClaimCase {
    Kind kind;
    Block block;
};

class MenuClaims : public MenuTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(MenuClaims, ClaimOnlyWhenEverythingIsVisibleAndEnabled) {
    const ClaimCase& c = GetParam();
    engine::MenuItem* item = makeItem(rec.get(), 1);
    engine::Menu* menu = c.kind.make(item);
    // The extra node allows an ancestor to be hidden while the menu itself stays visible.
    auto* parent = engine::Node::create();
    parent->addChild(menu);
    stage.scene->addChild(parent);
    switch (c.block) {
        case Block::None:
            break;
        case Block::InvisibleMenu:
            menu->setVisible(false);
            break;
        case Block::DisabledMenu:
            menu->setEnabled(false);
            break;
        case Block::InvisibleParent:
            parent->setVisible(false);
            break;
        case Block::DisabledItem:
            item->setEnabled(false);
            break;
        case Block::InvisibleItem:
            item->setVisible(false);
            break;
        case Block::Outside:
            break;
    }
    Vec2 at = c.block == Block::Outside ? Vec2{384, 800} : Vec2{384, 512};
    finger.down(at.x, at.y);
    // Read between down and up, because the lift puts the menu back to Waiting in any case.
    bool claimed = menu->getState() == engine::Menu::State::TrackingTouch;
    EXPECT_EQ(claimed, c.block == Block::None);
    EXPECT_EQ(item->isSelected(), c.block == Block::None);
    finger.up(at.x, at.y);
    // An unblocked tap is left out on purpose: some kinds fire on a tap and others do not, so only
    // the blocked cases share one answer.
    if (c.block != Block::None) {
        EXPECT_TRUE(rec->fired.empty());
    }
    EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
}

// Crosses the 5 kinds with the 7 blocks, giving 35 cases.
std::vector<ClaimCase> claimCases() {
    std::vector<ClaimCase> out;
    for (const Kind& k : kKinds)
        for (Block b : {Block::None, Block::InvisibleMenu, Block::DisabledMenu, Block::InvisibleParent,
                        Block::DisabledItem, Block::InvisibleItem, Block::Outside})
            out.push_back({k, b});
    return out;
}

// Gives the second half of the test name, so each text has to be different. The return after the
// switch is reached only by a value outside the enum.
const char* blockName(Block b) {
    switch (b) {
        case Block::None:
            return "Claims";
        case Block::InvisibleMenu:
            return "InvisibleMenu";
        case Block::DisabledMenu:
            return "DisabledMenu";
        case Block::InvisibleParent:
            return "InvisibleParent";
        case Block::DisabledItem:
            return "DisabledItem";
        case Block::InvisibleItem:
            return "InvisibleItem";
        case Block::Outside:
            return "Outside";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(AllKinds, MenuClaims, ::testing::ValuesIn(claimCases()), [](const auto& info) {
    return std::string(info.param.kind.name) + "_" + blockName(info.param.block);
});

// Move, lift and cancel without a tracked touch are programming errors.
struct InvalidCase {
    Kind kind;
    int handler;  // 0 move, 1 lift, 2 cancel
    // The start of the log line expected from this kind's handler, up to the word "function".
    const char* source;
};

class MenuInvalidState : public MenuTest, public ::testing::WithParamInterface<InvalidCase> {};

// Calls one handler directly on a menu in the Waiting state. It must log both the assert message
// and a platform error line, and leave the item unfired and unselected although the touch lies
// right over it.
TEST_P(MenuInvalidState, AssertsAndChangesNothing) {
    const InvalidCase& c = GetParam();
    engine::MenuItem* item = makeItem(rec.get(), 1);
    engine::Menu* menu = c.kind.make(item);
    stage.scene->addChild(menu);
    Finger f;
    f.place(384, 512);  // over the item, but the menu never saw a touch-down
    const char* names[] = {"touchMoved", "touchEnded", "touchCancelled"};
    if (c.handler == 0) menu->touchMoved(f.touch(), nullptr);
    if (c.handler == 1) menu->touchEnded(f.touch(), nullptr);
    if (c.handler == 2) menu->touchCancelled(f.touch(), nullptr);

    // For the panel and a move this gives "Assert failed: [QorMenuPanel touchMoved] -- invalid
    // state".
    std::string message = std::string("Assert failed: [") + c.kind.name + " " + names[c.handler] + "] -- invalid state";
    EXPECT_TRUE(stage.log.contains(message)) << message;
    bool platformLine = false;
    // Searching backwards from position 0 tests for a prefix. The line number that follows is left
    // open, so the test does not depend on where the assert stands in its source.
    for (auto& l : stage.log.lines())
        if (l.level == engine::LogLevel::Error &&
            l.text.rfind(std::string(c.source) + " function:" + names[c.handler] + " line:", 0) == 0)
            platformLine = true;
    EXPECT_TRUE(platformLine);
    EXPECT_TRUE(rec->fired.empty());
    EXPECT_FALSE(item->isSelected());
}

const char* handlerName(int h) {
    return h == 0 ? "Move" : h == 1 ? "Lift" : "Cancel";
}

// The sources run parallel to kKinds, so a new kind needs an entry in both and a higher loop
// bound. The two scrolling kinds share one source. Five kinds with three handlers make 15 cases.
std::vector<InvalidCase> invalidCases() {
    const char* sources[] = {"jni/../../Classes/QorBeganMenu", "jni/../../Classes/QorMenuPanel",
                             "jni/../../Classes/QorMoveMenu", "jni/../../Classes/QorScrollview",
                             "jni/../../Classes/QorScrollview"};
    std::vector<InvalidCase> out;
    for (int k = 0; k < 5; ++k)
        for (int h = 0; h < 3; ++h) out.push_back({kKinds[k], h, sources[k]});
    return out;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, MenuInvalidState, ::testing::ValuesIn(invalidCases()), [](const auto& info) {
    return std::string(info.param.kind.name) + "_" + handlerName(info.param.handler);
});

}  // namespace

namespace {

// The item's callback takes its own item out of the menu (a tool used up).
class Remover : public engine::Ref {
public:
    // Runs while the menu is still handling the touch-down, so the item leaves its parent in the
    // middle of that work.
    void onItem(engine::Ref* sender) { static_cast<engine::Node*>(sender)->removeFromParent(); }
};

// After the frame below, the menu's child list is the item's last owner, and the callback takes it
// off that list. The menu therefore has to hold the item itself until the lift, then let go of it
// and report no selected item.
TEST_F(MenuTest, AnItemRemovedByItsOwnCallbackIsReleasedSafely) {
    auto remover = engine::RefPtr<Remover>::adopt(new Remover());
    engine::MenuItem* item = engine::MenuItem::create(remover.get(), menu_selector(Remover::onItem));
    item->setContentSize({80, 80});
    engine::RefPtr<QorBeganMenu> menu(QorBeganMenu::btnAdd(stage.scene, 384, 512, item, nullptr));
    stage.run(1.0 / 60);  // the pool lets go of the item: the menu held it alone
    finger.down(384, 512);
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    finger.move(390, 512);
    finger.up(390, 512);  // unselects the removed item, which is still alive
    EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

// Removing the menu has to do what a lift would: unselect the item and return to Waiting. The
// test's reference keeps the menu alive, and the menu in turn keeps the item, so both can be
// checked after the removal.
TEST_F(MenuTest, LeavingTheStageMidTouchEndsIt) {
    engine::MenuItem* item = makeItem(rec.get(), 1);
    engine::RefPtr<QorMenuPanel> menu(QorMenuPanel::create(item, nullptr));
    stage.scene->addChild(menu.get());
    stage.run(1.0 / 60);
    finger.down(384, 512);
    EXPECT_TRUE(item->isSelected());
    menu->removeFromParent();
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
    finger.up(384, 512);
    EXPECT_TRUE(rec->fired.empty());
}

}  // namespace

namespace {

// Records, at each fire, the item's tag and whether it showed selected:
// the order of "select"/"unselect" and "fire" within one event.
class LookRecorder : public engine::Ref {
public:
    // The look is read during the callback, since after the event it would no longer show whether
    // selecting or firing came first.
    void onItem(engine::Ref* sender) {
        auto* item = static_cast<engine::MenuItem*>(sender);
        fired.push_back({item->getTag(), item->isSelected()});
    }
    std::vector<std::pair<int, bool>> fired;
};

struct OrderCase {
    Kind kind;
    std::vector<Vec2> path;  // down, moves, up
    std::vector<std::pair<int, bool>> fired;
};

class MenuFireOrder : public MenuTest, public ::testing::WithParamInterface<OrderCase> {};

// Each kind has its own order, and callbacks can see it through the item's look, so the table
// fixes it kind by kind.
TEST_P(MenuFireOrder, SelectsBeforeAndUnselectsBeforeFiring) {
    const OrderCase& c = GetParam();
    auto looks = engine::RefPtr<LookRecorder>::adopt(new LookRecorder());
    auto item = [&](int tag, float x) {
        engine::MenuItem* i = engine::MenuItem::create(looks.get(), menu_selector(LookRecorder::onItem));
        i->setContentSize({100, 100});
        i->setTag(tag);
        i->setPosition(x, 0);
        return i;
    };
    // The factory takes a single item, so the second one is added afterwards.
    engine::Menu* menu = c.kind.make(item(1, -100));
    menu->addChild(item(2, 100));
    stage.scene->addChild(menu);
    finger.down(c.path.front().x, c.path.front().y);
    for (size_t i = 1; i + 1 < c.path.size(); ++i) finger.move(c.path[i].x, c.path[i].y);
    finger.up(c.path.back().x, c.path.back().y);
    EXPECT_EQ(looks->fired, c.fired);
}

// Item 1 at x 284, item 2 at x 484; a slide goes from 1 onto 2.
const std::vector<Vec2> kTap{{284, 512}, {284, 512}};
const std::vector<Vec2> kSlide{{284, 512}, {484, 512}, {484, 512}};

// The began menu fires item 1 while it is selected and ignores the slide. The two sliding kinds
// unselect 1 before firing it and select 2 before firing that. On a tap, QorScrollingMenu
// unselects first, while QorScrollingMenu_MyRequire fires with the item still selected.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, MenuFireOrder,
    ::testing::Values(OrderCase{kKinds[0], kTap, {{1, true}}}, OrderCase{kKinds[0], kSlide, {{1, true}}},
                      OrderCase{kKinds[1], kSlide, {{1, false}, {2, true}}},
                      OrderCase{kKinds[2], kSlide, {{1, false}, {2, true}}}, OrderCase{kKinds[3], kTap, {{1, false}}},
                      OrderCase{kKinds[4], kTap, {{1, true}}}),
    [](const auto& info) {
        // A path of two points is the tap and one of three is the slide, which keeps the two began
        // menu cases apart by name.
        return std::string(info.param.kind.name) + (info.param.path.size() == 2 ? "_Tap" : "_Slide");
    });

}  // namespace

namespace {

class MenuTouchOff : public MenuTest, public ::testing::WithParamInterface<Kind> {};

// The lift of a touch cannot reach a menu whose touches were switched off
// during it; the menu must not stay stuck tracking that touch.
TEST_P(MenuTouchOff, SwitchingTouchesOffMidTouchEndsIt) {
    engine::MenuItem* item = makeItem(rec.get(), 1);
    engine::Menu* menu = GetParam().make(item);
    stage.scene->addChild(menu);
    finger.down(384, 512);
    ASSERT_EQ(menu->getState(), engine::Menu::State::TrackingTouch);
    // This call has to end the touch by itself, as the state, the look and the selected item are
    // checked before the finger lifts.
    menu->setTouchEnabled(false);
    EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    finger.up(384, 512);
    EXPECT_FALSE(stage.log.contains("invalid state")) << "the lift does not reach it";

    // A second full touch shows that switching off left nothing behind that would stop the menu
    // from claiming.
    menu->setTouchEnabled(true);
    finger.down(384, 512);
    EXPECT_EQ(menu->getState(), engine::Menu::State::TrackingTouch) << "claims again";
    finger.up(384, 512);
    EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, MenuTouchOff, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Item 1's callback switches its sliding menu's touches off: the slide
// from 1 onto 2 ends there, and 2 neither fires nor stays selected.
class SwitchOff : public engine::Ref {
public:
    void onItem(engine::Ref* sender) {
        fired.push_back(static_cast<engine::Node*>(sender)->getTag());
        // The tag is stored first, so the size is 1 only on the first fire. If item 2 fired as
        // well, its tag would be recorded and the comparison would fail.
        if (fired.size() == 1) menu->setTouchEnabled(false);
    }
    engine::Menu* menu = nullptr;
    std::vector<int> fired;
};

// The single move would normally fire 1 and then 2. The callback of 1 runs in the middle of it, so
// the menu has to notice that its touch has ended before it selects and fires 2.
template <class M>
void slideOffSwitchesOff(MenuTest& t, Finger& finger, engine::Scene* scene) {
    auto off = engine::RefPtr<SwitchOff>::adopt(new SwitchOff());
    auto item = [&](int tag, float x) {
        engine::MenuItem* i = engine::MenuItem::create(off.get(), menu_selector(SwitchOff::onItem));
        i->setContentSize({100, 100});
        i->setTag(tag);
        i->setPosition(x, 0);
        return i;
    };
    engine::MenuItem* a = item(1, -100);
    engine::MenuItem* b = item(2, 100);
    M* menu = M::create(a, b, nullptr);
    // Must be set before the first touch, because the callback uses the pointer without checking
    // it.
    off->menu = menu;
    scene->addChild(menu);
    finger.down(284, 512);
    finger.move(484, 512);
    finger.up(484, 512);
    EXPECT_EQ(off->fired, std::vector<int>{1});
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
}

TEST_F(MenuTest, QorMenuPanelSwitchedOffByTheItemItLeftFiresNoMore) {
    slideOffSwitchesOff<QorMenuPanel>(*this, finger, stage.scene);
}
TEST_F(MenuTest, QorMoveMenuSwitchedOffByTheItemItLeftFiresNoMore) {
    slideOffSwitchesOff<QorMoveMenu>(*this, finger, stage.scene);
}

}  // namespace
