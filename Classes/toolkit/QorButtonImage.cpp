/*
 * Builds menu items from picture files and changes their pictures or tint later. The imageAdd
 * overloads differ only in what they leave out; they all end in make(), which loads the files
 * through QorImage and hands the pictures to the new item.
 */
#include "toolkit/QorButtonImage.h"

#include "toolkit/QorImage.h"

QorButtonImage* QorButtonImage::make(const std::string& normal, const std::string& selected,
                                     const std::string* disabled, engine::Ref* target,
                                     engine::SEL_MenuHandler selector) {
    // A pointer is used so that null can mean "no disabled picture". A given name that fails to
    // load still yields an empty picture node, not null.
    engine::Node* disabledImage = disabled ? QorImage::imageAdd(*disabled) : nullptr;
    return engine::createAutoreleased<QorButtonImage>(QorImage::imageAdd(normal), QorImage::imageAdd(selected),
                                                      disabledImage, target, selector);
}

QorButtonImage* QorButtonImage::imageAdd(const std::string& normal, const std::string& selected, engine::Ref* target,
                                         engine::SEL_MenuHandler selector) {
    return make(normal, selected, nullptr, target, selector);
}

QorButtonImage* QorButtonImage::imageAdd(const std::string& normal, const std::string& selected) {
    // Target and selector are both null here, so the item starts without a callback.
    return make(normal, selected, nullptr, nullptr, nullptr);
}

QorButtonImage* QorButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                         const std::string& disabled) {
    return make(normal, selected, &disabled, nullptr, nullptr);
}

QorButtonImage* QorButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, engine::Ref* target,
                                         engine::SEL_MenuHandler selector) {
    return make(normal, selected, &disabled, target, selector);
}

void QorButtonImage::changeNormalImage(const std::string& file) {
    setNormalImage(QorImage::imageAdd(file));
}

void QorButtonImage::changeSelectedImage(const std::string& file) {
    setSelectedImage(QorImage::imageAdd(file));
}

void QorButtonImage::applyColor(float r, float g, float b) {
    // Components run from 0 to 255, not 0 to 1: 127.9 gives 127, 0.5 gives 0, a negative gives 0
    // and 256 wraps to 0.
    setColor({QorAlphaByte(r), QorAlphaByte(g), QorAlphaByte(b)});
}
