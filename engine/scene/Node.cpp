/*
 * Keeps a tree of reference-counted nodes and carries life-cycle calls, transforms and drawing
 * down it. Adding ends in the three-argument addChild, which links the child and, under a running
 * parent, makes it enter at once; removal ends in detachChild, which undoes this. Timers and
 * actions live in the director's scheduler and action manager with the node as target, and
 * running_ decides whether new ones start paused. Adding or reordering only marks children_ as
 * unsorted, and visit sorts it just before drawing. Transforms are worked out from the fields on
 * each request, so the setters have nothing to invalidate.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// One counter serves all parents, so arrivals are comparable across the whole tree. It is raised
// before use, which leaves 0 for a node that was never added.
uint64_t g_arrival = 0;

// Children with (z, arrival) of (0, 9), (-1, 12) and (0, 5) sort to (-1, 12), (0, 5), (0, 9).
bool childLess(const Node* a, const Node* b) {
    if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}
}  // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A node that dies without a clean-up (its last holder let go) must not
    // leave timers behind that point at it.
    if (Director::exists()) {
        // Both calls go through the director, hence the check above for a node destroyed when
        // there is none.
        Director::instance().scheduler().unscheduleAllForTarget(this);
        Director::instance().actionManager().removeAllActionsFromTarget(this);
    }
    for (Node* c : children_) {
        // A child that someone else still holds outlives this node, so its back pointer is cleared
        // before the reference is dropped.
        c->parent_ = nullptr;
        c->release();
    }
    if (grid_) grid_->release();
}

void Node::addChild(Node* child) {
    // The shorter overloads fill in the child's present z and tag. Null gets harmless defaults
    // here and is turned away by the last overload.
    addChild(child, child ? child->zOrder_ : 0);
}
void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->tag_ : kNodeTagInvalid);
}

void Node::addChild(Node* child, int z, int tag) {
    // A child that already has a parent is ignored without notice. To move a node, remove it
    // first, and hold a reference meanwhile if the old parent has the only one.
    if (!child || child->parent_ || child == this) return;
    child->tag_ = tag;
    insertChild(child, z);
    // Set before the enter calls, so that onEnter can already reach the parent.
    child->parent_ = this;
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    child->retain();
    child->zOrder_ = z;
    child->arrival_ = ++g_arrival;
    children_.push_back(child);
    // The child goes to the back whatever its z, so children_ may be out of draw order until the
    // next sort.
    reorderDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    if (child->parent_ != this) return;
    // From the back: the children removed are most often the last added
    // (bursts, trails, labels), and removing them newest first is then
    // linear in all rather than quadratic.
    auto it = std::find(children_.rbegin(), children_.rend(), child);
    if (it == children_.rend()) return;
    // A reverse iterator at the last of 5 children gives 5 - 0 - 1 = 4, the forward index.
    detachChild(child, static_cast<size_t>(children_.rend() - it - 1), cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // The exit calls come while the child is still linked, so its handlers can still use
    // getParent.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The child's exit may have removed siblings (or the child itself):
    // find it again rather than trust the index.
    if (index >= children_.size() || children_[index] != child) {
        auto it = std::find(children_.begin(), children_.end(), child);
        if (it == children_.end()) return;  // already detached and released
        index = static_cast<size_t>(it - children_.begin());
    }
    // The link and the list entry go before the release, which may destroy the child.
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // Removes one child at most; others with the same tag stay.
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = z;
    // A fresh arrival is given even when z is unchanged, so the child moves behind its equals in
    // the list and is drawn over them.
    child->arrival_ = ++g_arrival;
    reorderDirty_ = true;
}

Node* Node::getChildByTag(int tag) const {
    // Returns the first match in the current list order, which a sort can change when tags repeat.
    // Asking for kNodeTagInvalid finds the first untagged child.
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    // Ties of z keep their order of arrival: the arrival is part of the key
    // (and unique), so an unstable sort gives the stable order, in n log n
    // and without the buffer a stable sort would allocate.
    std::sort(children_.begin(), children_.end(), childLess);
    reorderDirty_ = false;
}

void Node::setPosition(const Vec2& p) {
    position_ = p;
}
void Node::setAnchorPoint(const Vec2& a) {
    anchor_ = a;
}
void Node::setContentSize(const Size& s) {
    contentSize_ = s;
}
void Node::setScale(float s) {
    // Writes both fields directly, so overrides of setScaleX and setScaleY are not called; the
    // two-argument form does go through them.
    scaleX_ = scaleY_ = s;
}
void Node::setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}
void Node::setScaleX(float s) {
    scaleX_ = s;
}
void Node::setScaleY(float s) {
    scaleY_ = s;
}
void Node::setRotation(float d) {
    rotation_ = d;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
}

AffineTransform Node::nodeToParentTransform() const {
    Vec2 ap = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // Moving the pivot by the anchor offset cancels the shift made below at scale 1 without
    // rotation, which puts the lower left corner at the position.
    if (ignoreAnchor_) {
        x += ap.x;
        y += ap.y;
    }
    // Clockwise rotation in degrees, as the y-up engine has always used.
    float c = 1, s = 0;
    if (rotation_ != 0) {
        // Negated because a positive angle in the matrix turns counter-clockwise with y up. At 90
        // degrees, (1, 0) maps to (0, -1).
        float r = -degreesToRadians(rotation_);
        c = std::cos(r);
        s = std::sin(r);
    }
    AffineTransform t{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x, y};
    // Shifts the origin so that the anchor lands on (x, y). With size 100x50, anchor (0.5, 0.5),
    // position (200, 100) and scale 2, tx = 200 - 2 * 50 = 100 and ty = 100 - 2 * 25 = 50; the
    // local centre (50, 25) then maps to (200, 100).
    if (ap.x != 0 || ap.y != 0) {
        t.tx += t.a * -ap.x + t.c * -ap.y;
        t.ty += t.b * -ap.x + t.d * -ap.y;
    }
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies on the left, so the node's own transform applies first and the
    // root's last. The cost grows with depth on every call.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::boundingBox() const {
    // Covers the node's own content size only; children reaching beyond it do not count.
    return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

void Node::onEnter() {
    running_ = true;
    // Children may be added or removed while entering; iterate by index.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
    // The node's own timers and actions resume only after its children have entered.
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children leave, so whatever this node schedules from their exit handlers
    // starts paused.
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action given to a node outside the running scene is added paused and waits for onEnter to
    // resume it.
    Director::instance().actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    Director::instance().actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* a) {
    // Only the action is passed on; this node plays no part in finding it, unlike the lookups by
    // tag.
    Director::instance().actionManager().removeAction(a);
}
void Node::stopActionByTag(int tag) {
    Director::instance().actionManager().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return Director::instance().actionManager().getActionByTag(tag, this);
}
unsigned Node::numberOfRunningActions() const {
    return Director::instance().actionManager().numberOfRunningActionsInTarget(this);
}

void Node::schedule(SEL_SCHEDULE sel) {
    schedule(sel, 0.0f, kRepeatForever, 0.0f);
}
void Node::schedule(SEL_SCHEDULE sel, float interval) {
    schedule(sel, interval, kRepeatForever, 0.0f);
}
void Node::schedule(SEL_SCHEDULE sel, float interval, unsigned repeat, float delay) {
    Director::instance().scheduler().schedule(sel, this, interval, repeat, delay, !running_);
}
void Node::scheduleOnce(SEL_SCHEDULE sel, float delay) {
    // A single run is written as zero repeats after the delay.
    schedule(sel, 0.0f, 0, delay);
}
void Node::unschedule(SEL_SCHEDULE sel) {
    Director::instance().scheduler().unschedule(sel, this);
}
void Node::unscheduleAllSelectors() {
    Director::instance().scheduler().unscheduleAllForTarget(this);
}
void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}
void Node::scheduleUpdateWithPriority(int priority) {
    Director::instance().scheduler().scheduleUpdate(this, priority, !running_);
}
void Node::unscheduleUpdate() {
    Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::pauseSchedulerAndActions() {
    Director::instance().scheduler().pauseTarget(this);
    Director::instance().actionManager().pauseTarget(this);
}
void Node::resumeSchedulerAndActions() {
    Director::instance().scheduler().resumeTarget(this);
    Director::instance().actionManager().resumeTarget(this);
}

void Node::setGridEffect(GridEffectTarget* grid) {
    if (grid == grid_) return;
    // The new grid is retained before the old one is released, in case the old one held the last
    // other reference to it. Null just clears the effect.
    if (grid) grid->retain();
    if (grid_) grid_->release();
    grid_ = grid;
}

void Node::visitChildren(Renderer& r, const AffineTransform& world, bool negativeZ) {
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i];
        if ((c->zOrder_ < 0) != negativeZ) continue;
        c->visit(r, world);
    }
}

void Node::visit(Renderer& r, const AffineTransform& parentToWorld) {
    // An invisible node hides its whole subtree, and its children are not sorted meanwhile.
    if (!visible_) return;
    AffineTransform world = parentToWorld * nodeToParentTransform();
    // Asked once and kept, so that a capture which was begun is also ended if the grid's state
    // changes while drawing.
    bool gridded = grid_ && grid_->isActive();
    if (gridded) grid_->beginCapture(r, *this);
    sortAllChildren();
    // Children with negative z lie under the node's own picture and the rest over it: z of -1, 0
    // and 3 draw as -1, the node, 0, 3.
    visitChildren(r, world, true);
    draw(r, world);
    visitChildren(r, world, false);
    if (gridded) grid_->endCaptureAndDraw(r, *this, parentToWorld);
}

}  // namespace engine
