/*
 * Adds a common set of setters and readers to an engine node type by deriving from it, so
 * QorNodeOps<engine::Sprite> is itself a Sprite and QorImage builds on that. The methods forward
 * to the base and hold no state of their own, so mixing them with direct engine calls cannot leave
 * two differing copies of a value.
 */
#pragma once
// The operations that every node wrapper shares (apply… sets, fetch…
// reads), mixed into a wrapper over one engine node type. Opacity is carried
// in a float and truncated to its low byte; hidden is the inverse of visible.
#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "toolkit/QorButton.h"

template <class Base>
class QorNodeOps : public Base {
public:
    // this-> is needed throughout: Base is a template parameter, and an unqualified setPosition
    // would not be looked up in it.
    void applyPosition(float x, float y) { this->setPosition(x, y); }
    void applyPositionX(float x) { this->setPositionX(x); }
    void applyPositionY(float y) { this->setPositionY(y); }
    void applyRotation(float degrees) { this->setRotation(degrees); }
    void applyScale(float s) { this->setScale(s); }
    void applyScaleX(float s) { this->setScaleX(s); }
    void applyScaleY(float s) { this->setScaleY(s); }
    void applyHidden(bool hidden) { this->setVisible(!hidden); }
    // The scale is 0 to 255, not 0 to 1: 0.5 gives 0 and 256 wraps to 0. QorAlphaByte is the
    // reason for including QorButton.h.
    void applyAlpha(float a) { this->setOpacity(QorAlphaByte(a)); }
    void applyTag(int tag) { this->setTag(tag); }
    void applyAnchorPoint(float ax, float ay) { this->setAnchorPoint({ax, ay}); }
    void applyAction(engine::Action* action) { this->runAction(action); }
    void addObject(engine::Node* child) { this->addChild(child); }
    void applyReorder(engine::Node* child, int z) { this->reorderChild(child, z); }

    engine::Vec2 fetchPosition() const { return this->getPosition(); }
    float fetchPositionX() const { return this->getPositionX(); }
    float fetchPositionY() const { return this->getPositionY(); }
    float fetchScale() const { return this->getScale(); }
    float fetchScaleX() const { return this->getScaleX(); }
    float fetchScaleY() const { return this->getScaleY(); }
    float fetchRotation() const { return this->getRotation(); }
    int fetchTag() const { return this->getTag(); }
    bool fetchHidden() const { return !this->isVisible(); }
    // Reads the stored byte, so a fraction is lost on the way: after applyAlpha(127.9) the byte
    // handed over was 127.
    float fetchAlpha() const { return static_cast<float>(this->getOpacity()); }
    unsigned fetchRunAction() const { return this->numberOfRunningActions(); }
    float fetchWidth() const { return this->getContentSize().width; }
    float fetchHeight() const { return this->getContentSize().height; }
};
