/*
 * Tracks one touch over the menu's items with two pieces of state: whether a touch is being
 * followed, and which item is under it. A claimed touch selects its item, moves pass the selection
 * on, and a lift deselects and then activates. Leaving the stage or losing touch input ends the
 * tracking without activation. The align methods lay out the children around the menu's origin.
 */
#include "engine/scene/Menu.h"

#include "engine/director/Director.h"

namespace engine {

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* m = new Menu();
    if (!m->initWithItems(items)) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

bool Menu::init() {
    return initWithItems({});
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    Size s = Director::instance().getWinSize();
    setPosition(s.width / 2, s.height / 2);
    for (MenuItem* item : items)
        if (item) addChild(item);
    // Set directly, since there is nothing to register yet: Layer::onEnter reads the flag.
    touchEnabled_ = true;
    return true;
}

void Menu::registerWithTouchDispatcher() {
    // The priority is read here, so a later setHandlerPriority counts only from the next
    // registration.
    Director::instance().touchDispatcher().addTargetedDelegate(this, priority_, true);
}

void Menu::setTouchEnabled(bool enabled) {
    if (!enabled && state_ == State::TrackingTouch) {
        if (selected_) selected_->unselected();
        selected_ = nullptr;
        state_ = State::Waiting;
    }
    Layer::setTouchEnabled(enabled);
}

void Menu::onExit() {
    if (state_ == State::TrackingTouch) {
        if (selected_) selected_->unselected();
        state_ = State::Waiting;
        selected_ = nullptr;
    }
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // The state stays TrackingTouch, so the finger can still slide on to another item.
    if (child && child == selected_) selected_ = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildren(bool cleanup) {
    selected_ = nullptr;
    Layer::removeAllChildren(cleanup);
}

bool Menu::canClaimTouches() const {
    if (!visible_ || !enabled_) return false;
    for (const Node* p = parent_; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    Vec2 world = touch->getLocation();
    // Where items overlap, the first match in child order wins.
    for (Node* c : children_) {
        auto* item = dynamic_cast<MenuItem*>(c);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Shrunk to nothing (scale 0 on it or an ancestor): it covers no
        // point, and its space has no inverse to test the touch in.
        AffineTransform toWorld = item->nodeToWorldTransform();
        if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) continue;
        // Testing in the item's own space takes its scale and rotation into account.
        if (item->rect().containsPoint(toWorld.inverted().apply(world))) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch, Event*) {
    // While one touch is followed a second is declined, as is one that hits no item.
    if (state_ != State::Waiting || !canClaimTouches()) return false;
    selected_ = itemForTouch(touch);
    if (!selected_) return false;
    state_ = State::TrackingTouch;
    selected_->selected();
    return true;
}

void Menu::touchMoved(Touch* touch, Event*) {
    if (state_ != State::TrackingTouch) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selected_) return;
    if (selected_) selected_->unselected();
    // Null while the finger is off all items; sliding back on to one selects it again.
    selected_ = item;
    if (selected_) selected_->selected();
}

void Menu::touchEnded(Touch*, Event*) {
    if (state_ != State::TrackingTouch) return;
    // Goes back to Waiting before the callback, so switching touches off or leaving the scene
    // there does not deselect the item a second time.
    state_ = State::Waiting;
    if (MenuItem* item = selected_) {
        // Holds the item through both calls, as the callback may remove it. Nothing after activate
        // uses the menu's members.
        RefPtr<MenuItem> keep(item);
        item->unselected();
        item->activate();
    }
}

void Menu::touchCancelled(Touch*, Event*) {
    if (state_ != State::TrackingTouch) return;
    if (selected_) selected_->unselected();
    state_ = State::Waiting;
}

void Menu::alignItemsHorizontallyWithPadding(float p) {
    if (children_.empty()) return;
    // Starting at -p cancels the padding after the last item. Widths 100 and 60 with padding 5
    // give 165, so x starts at -82.5 and the centres fall at -32.5 and 52.5. This relies on items
    // anchored at their middle, as MenuItem::init sets them.
    float width = -p;
    for (Node* c : children_) width += c->getContentSize().width * c->getScaleX() + p;
    float x = -width * 0.5f;
    for (Node* c : children_) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w * 0.5f, 0);
        x += w + p;
    }
}

void Menu::alignItemsVerticallyWithPadding(float p) {
    if (children_.empty()) return;
    float height = -p;
    for (Node* c : children_) height += c->getContentSize().height * c->getScaleY() + p;
    // Runs from the top down: heights 40 and 20 with padding 10 give 70, so the centres are at 15
    // and -25.
    float y = height * 0.5f;
    for (Node* c : children_) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h * 0.5f);
        y -= h + p;
    }
}

void Menu::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    // Overwrites each child's own opacity; items added later do not receive it.
    for (Node* c : children_) c->setOpacity(o);
}

void Menu::setColor(const Color3B& c) {
    Node::setColor(c);
    for (Node* ch : children_) ch->setColor(c);
}

}  // namespace engine
