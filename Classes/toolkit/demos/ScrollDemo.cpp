// The QorScroll demo: a row of twelve bright tiles to drag and flick across
// the middle, and a short column of three. A column shorter than the window
// rests against its top edge and snaps to its bottom edge after a lift, so it
// is kept short enough to clear the row in both places.
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "toolkit/QorScroll.h"
#include "toolkit/demos/WidgetDemoArt.h"
#include "toolkit/demos/WidgetDemos.h"

namespace {

const engine::Color3B kTileColors[] = {{255, 90, 90},  {255, 170, 40}, {255, 220, 60},  {90, 210, 90},
                                       {60, 190, 230}, {90, 120, 255}, {170, 110, 255}, {255, 110, 200}};

class ScrollDemoLayer : public engine::Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        engine::Size win = getContentSize();
        std::vector<engine::MenuItem*> row;
        for (int i = 0; i < 12; ++i) row.push_back(tile(i, 140));
        addChild(QorScroll::create(row, 20, {0, win.height * 0.5f}, SlideDirectionHorizontal, false));

        std::vector<engine::MenuItem*> column;
        for (int i = 0; i < 3; ++i) column.push_back(tile(20 + i, 100));
        addChild(QorScroll::create(column, 14, {win.width * 0.5f, 0}, SlideDirectionVertical, false));
        return true;
    }
    void onTile(engine::Ref* sender) {
        engine::log("scroll demo: tile %d", static_cast<engine::Node*>(sender)->getTag());
    }

private:
    engine::MenuItem* tile(int tag, float size) {
        engine::Color3B c = kTileColors[tag % 8];
        auto* item =
            engine::MenuItemSprite::create(WidgetDemoArt::roundedRect(size, size, size * 0.26f, c),
                                           WidgetDemoArt::roundedRect(size, size, size * 0.26f, {255, 255, 255}),
                                           nullptr, this, menu_selector(ScrollDemoLayer::onTile));
        item->setTag(tag);
        return item;
    }
};

}  // namespace

namespace WidgetDemos {

engine::Scene* scroll() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create({255, 236, 210, 255}));
    scene->addChild(engine::createAutoreleased<ScrollDemoLayer>());
    return scene;
}

}  // namespace WidgetDemos
