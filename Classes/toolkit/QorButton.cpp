/*
 * Creates menus holding no, one or many items, and turns float opacity into a byte. The creators
 * build on create(), so a null item, array or parent still gives a usable autoreleased menu.
 */
#include "toolkit/QorButton.h"

#include <cmath>

#include "engine/base/Ref.h"
#include "toolkit/QorArray.h"

QorButton* QorButton::create() {
    return engine::createAutoreleased<QorButton>();
}

QorButton* QorButton::btnAdd(engine::MenuItem* item, engine::Node* parent) {
    QorButton* menu = create();
    if (item) menu->addChild(item);
    if (parent) parent->addChild(menu);
    return menu;
}

QorButton* QorButton::btnAddAt(engine::MenuItem* item, engine::Node* parent, float x, float y) {
    QorButton* menu = btnAdd(item, parent);
    menu->setPosition(x, y);
    return menu;
}

QorButton* QorButton::btnAddWithArray(QorArray* items) {
    QorButton* menu = create();
    if (!items) return menu;
    for (unsigned i = 0; i < items->fetchObjectCount(); ++i) {
        // Only nodes can be shown; anything else in the array is skipped.
        if (auto* node = dynamic_cast<engine::Node*>(items->fetchObject(i))) menu->addChild(node);
    }
    return menu;
}

void QorButton::applyAlpha(float a) {
    setOpacity(QorAlphaByte(a));
}

uint8_t QorAlphaByte(float a) {
    if (!(a > 0)) return 0;  // negative values and NaN
    double t = std::floor(static_cast<double>(a));
    // Casting a double of 2^32 or more to uint32_t is undefined, so large finite values wrap
    // first. An ordinary 300.7 skips this, floors to 300 and keeps the low byte, 44.
    if (t >= 4294967296.0) t = std::fmod(t, 4294967296.0);
    return static_cast<uint8_t>(static_cast<uint32_t>(t) & 0xffu);
}
