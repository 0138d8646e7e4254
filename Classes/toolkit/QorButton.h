#pragma once
// QorButton: the touchable container of menu items (an engine menu with the
// toolkit's operations). The touch-semantics menus derive from it.
#include "engine/scene/Menu.h"

class QorArray;

class QorButton : public engine::Menu {
public:
    static QorButton* create();
    ~QorButton() override = default;

    // A menu holding exactly `item`, placed at (x, y) and added to `parent`.
    // The variadic tail of the classic declaration is accepted and ignored.
    template <class... Ignored>
    static QorButton* btnAdd(engine::MenuItem* item, engine::Node* parent, float x, float y, Ignored&&...) {
        return btnAddAt(item, parent, x, y);
    }
    static QorButton* btnAdd(engine::MenuItem* item, engine::Node* parent);
    static QorButton* btnAdd(engine::Node* parent, engine::MenuItem* item) { return btnAdd(item, parent); }
    static QorButton* btnAddWithArray(QorArray* items);

    void applyEnabled(bool e) { setEnabled(e); }
    bool fetchEnable() const { return isEnabled(); }
    void applyTouchEnabled(bool e) { setTouchEnabled(e); }
    bool fetchTouchEnable() const { return isTouchEnabled(); }
    void applyAlpha(float a);
    float fetchAlpha() const { return static_cast<float>(getOpacity()); }
    void addObject(engine::Node* n) { addChild(n); }

    void applyPosition(float x, float y) { setPosition(x, y); }
    void applyPositionX(float x) { setPositionX(x); }
    void applyPositionY(float y) { setPositionY(y); }
    void applyRotation(float d) { setRotation(d); }
    void applyScale(float s) { setScale(s); }
    void applyScaleX(float s) { setScaleX(s); }
    void applyScaleY(float s) { setScaleY(s); }
    void applyHidden(bool h) { setVisible(!h); }
    void applyTag(int t) { setTag(t); }
    void applyAnchorPoint(float ax, float ay) { setAnchorPoint({ax, ay}); }
    void applyAction(engine::Action* a) { runAction(a); }
    void applyReorder(engine::Node* child, int z) { reorderChild(child, z); }

    float fetchPositionX() const { return getPositionX(); }
    float fetchPositionY() const { return getPositionY(); }
    float fetchScale() const { return getScale(); }
    float fetchScaleX() const { return getScaleX(); }
    float fetchScaleY() const { return getScaleY(); }
    float fetchRotation() const { return getRotation(); }
    int fetchTag() const { return getTag(); }
    unsigned fetchRunAction() const { return numberOfRunningActions(); }
    float fetchWidth() const { return getContentSize().width; }
    float fetchHeight() const { return getContentSize().height; }

private:
    static QorButton* btnAddAt(engine::MenuItem* item, engine::Node* parent, float x, float y);
};

// Opacity carried in a float: truncated to an unsigned integer (negative
// values give 0), low 8 bits kept.
uint8_t QorAlphaByte(float a);
