// The menus demo: a touch-down button, a panel of keys lit by sliding over
// them, and a row of lift-to-fire buttons.
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "toolkit/QorBeganMenu.h"
#include "toolkit/QorMenuPanel.h"
#include "toolkit/QorScrollview.h"
#include "toolkit/demos/WidgetDemoArt.h"
#include "toolkit/demos/WidgetDemos.h"

namespace {

// The count of five is repeated by hand in the key loop and in the modulo of onBegan, so a change
// of length must reach both.
const engine::Color3B kKeyColors[] = {{255, 90, 90}, {255, 190, 40}, {90, 210, 90}, {60, 170, 255}, {170, 110, 255}};

// Builds a button that turns white while pressed and has no disabled picture. The tag travels with
// the item, which lets several buttons share one callback and still be told apart.
engine::MenuItemSprite* roundedItem(engine::Ref* target, engine::SEL_MenuHandler sel, engine::Color3B c, int tag) {
    engine::Sprite* normal = WidgetDemoArt::roundedRect(130, 130, 34, c);
    engine::Sprite* pressed = WidgetDemoArt::roundedRect(130, 130, 34, {255, 255, 255});
    auto* item = engine::MenuItemSprite::create(normal, pressed, nullptr, target, sel);
    item->setTag(tag);
    return item;
}

// Puts three kinds of menu on one layer, each with its own callback. The items are all built
// alike, so the difference in when they fire comes from the menu class that holds them.
class MenuDemoLayer : public engine::Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        engine::Size win = getContentSize();
        // btnAdd also places the menu and adds it to this layer, so the result needs no keeping.
        // The closing nullptr ends the item list.
        QorBeganMenu::btnAdd(this, win.width / 2, win.height * 0.8f,
                             roundedItem(this, menu_selector(MenuDemoLayer::onBegan), kKeyColors[1], 0), nullptr);

        std::vector<engine::MenuItem*> keys;
        // Colour and tag are both i, so the tag that onKey logs is also the key's index in
        // kKeyColors.
        for (int i = 0; i < 5; ++i)
            keys.push_back(roundedItem(this, menu_selector(MenuDemoLayer::onKey), kKeyColors[i], i));
        QorMenuPanel* panel = QorMenuPanel::createWithArray(keys);
        panel->alignItemsHorizontallyWithPadding(12);
        panel->setPosition(win.width / 2, win.height / 2);
        addChild(panel);

        std::vector<engine::MenuItem*> row;
        // Takes the colours from the end of the table: buttons 0, 1 and 2 get entries 4, 3 and 2.
        for (int i = 0; i < 3; ++i)
            row.push_back(roundedItem(this, menu_selector(MenuDemoLayer::onLift), kKeyColors[4 - i], i));
        QorScrollingMenu* lift = QorScrollingMenu::createWithArray(row);
        lift->alignItemsHorizontallyWithPadding(30);
        lift->setPosition(win.width / 2, win.height * 0.2f);
        addChild(lift);
        return true;
    }
    void onBegan(engine::Ref* sender) {
        engine::log("menu demo: began button");
        auto* item = static_cast<engine::MenuItemSprite*>(sender);
        // The count goes up before the modulo, so presses pick entries 1, 2, 3, 4, 0 and then 1
        // again. The cast above holds because roundedItem makes only MenuItemSprite objects.
        item->getNormalImage()->setColor(kKeyColors[(++presses_) % 5]);
    }
    void onKey(engine::Ref* sender) {
        int tag = static_cast<engine::Node*>(sender)->getTag();
        engine::log("menu demo: panel key %d", tag);
    }
    void onLift(engine::Ref* sender) {
        // The casts to int are needed to match %d; they cut off any fraction.
        engine::log("menu demo: lift button %d at %d %d", static_cast<engine::Node*>(sender)->getTag(),
                    static_cast<int>(getposX), static_cast<int>(getposY));
    }

private:
    int presses_ = 0;
};

}  // namespace

namespace WidgetDemos {

engine::Scene* menus() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create({255, 240, 200, 255}));
    scene->addChild(engine::createAutoreleased<MenuDemoLayer>());
    return scene;
}

}  // namespace WidgetDemos
