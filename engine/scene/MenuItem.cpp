/*
 * Calls a target's method when an item is activated, and swaps pictures to show the item's state.
 * Each picture is a child node held in one of three slots, and every change of slot, selection or
 * enabling ends in updateImagesVisibility, which works out afresh what to show. The normal picture
 * alone sets the item's size, and with it the touchable area.
 */
#include "engine/scene/MenuItem.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {
constexpr int kNormalTag = 0x1;
constexpr int kSelectedTag = 0x2;
constexpr int kDisabledTag = 0x3;
}  // namespace

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    return createAutoreleased<MenuItem>(target, selector);
}

bool MenuItem::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    init();
    target_ = target;
    selector_ = selector;
    return true;
}

void MenuItem::activate() {
    // Checked here as well as in the menu's hit test, because an item may be disabled during a
    // touch or activated directly.
    if (!enabled_) return;
    if (target_ && selector_) {
        RefPtr<Ref> keep(this);  // the callback may replace the scene
        (target_->*selector_)(this);
    }
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled, target, selector);
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler selector) {
    initWithTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (normal_) setContentSize(normal_->getContentSize());
    return true;
}

// The slot is a reference to the member itself, so one routine serves all three pictures. A null
// image empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    // Without this, setting the same picture again would add a child that is already there and
    // then remove it.
    if (image == slot) return;
    if (image) {
        addChild(image, 0, tag);
        // Puts the picture's corner at the item's origin, so that it lines up with rect().
        image->setAnchorPoint({0, 0});
    }
    if (slot) removeChild(slot, true);
    slot = image;
    // Also hides or shows the new picture correctly when it is swapped during a press.
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image, kNormalTag);
    // Clearing the normal picture keeps the last size, so the item can still be touched.
    if (normal_) setContentSize(normal_->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image, kSelectedTag);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image, kDisabledTag);
}

void MenuItemSprite::updateImagesVisibility() {
    if (enabled_) {
        // A pressed item without a selected picture goes on showing the normal one.
        if (normal_) normal_->setVisible(!(selected_ && selectedImage_));
        if (selectedImage_) selectedImage_->setVisible(selected_);
        if (disabled_) disabled_->setVisible(false);
    } else if (disabled_) {
        if (normal_) normal_->setVisible(false);
        if (selectedImage_) selectedImage_->setVisible(false);
        disabled_->setVisible(true);
    } else {
        // Disabled without a picture for it: the normal one is shown, even if the item was
        // selected.
        if (normal_) normal_->setVisible(true);
        if (selectedImage_) selectedImage_->setVisible(false);
    }
}

void MenuItemSprite::selected() {
    // The base sets the flag that updateImagesVisibility reads, so it must run first; unselected
    // and setEnabled keep the same order.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    updateImagesVisibility();
}

void MenuItemSprite::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    // Hidden pictures get the value too, so the look stays the same when another one is shown.
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setOpacity(o);
}

void MenuItemSprite::setColor(const Color3B& c) {
    Node::setColor(c);
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setColor(c);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, SEL_MenuHandler selector) {
    auto* item = new MenuItemImage();
    // An empty name leaves its slot null, which the visibility rules allow for.
    Node* d = disabled.empty() ? nullptr : Sprite::create(disabled);
    item->MenuItemSprite::init(Sprite::create(normal), selected.empty() ? nullptr : Sprite::create(selected), d, target,
                               selector);
    item->autorelease();
    return item;
}

}  // namespace engine
