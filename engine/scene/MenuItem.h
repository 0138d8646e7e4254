#pragma once
// Menu items: a node that a menu selects and activates. The sprite item
// shows a normal picture, a selected picture while pressed and, when it
// has one, a disabled picture while disabled.
#include <string>

#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class MenuItem : public Node {
public:
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    bool init() override;
    bool init(Ref* target, SEL_MenuHandler selector) { return initWithTarget(target, selector); }
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);

    // The touchable area in the item's own space.
    Rect rect() const { return {0, 0, contentSize_.width, contentSize_.height}; }
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void setTarget(Ref* target, SEL_MenuHandler selector) {
        target_ = target;
        selector_ = selector;
    }

protected:
    Ref* target_ = nullptr;  // not retained: the scene owns both
    SEL_MenuHandler selector_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Ref* target = nullptr,
                                  SEL_MenuHandler selector = nullptr);
    bool init(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler selector);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;
    void setOpacity(uint8_t o) override;
    void setColor(const Color3B& c) override;

private:
    void replaceImage(Node*& slot, Node* image, int tag);
    void updateImagesVisibility();
    Node* normal_ = nullptr;  // children of the item
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

// An item made from picture files.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = {}, Ref* target = nullptr,
                                 SEL_MenuHandler selector = nullptr);
};

}  // namespace engine
