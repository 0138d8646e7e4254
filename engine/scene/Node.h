#pragma once
// The scene graph's node.
//
// Position is in the parent's space. The anchor point (0..1 of the content
// size) is the pivot of scale and rotation and, unless the node ignores it
// for positioning (layers and scenes do), the point placed at `position`.
// Rotation is in degrees, clockwise. Children draw in z-order; ties keep
// their order of arrival. Opacity (0..255) and tint are the node's own;
// nothing cascades except where a subclass says so (menus).
//
// Lifetime: a parent holds a reference to each child; running actions hold
// their target. A node's timers and actions are paused until it enters the
// running scene, resumed on entering and paused again on leaving; removal
// with clean-up stops them for good.
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {

class Action;
class Renderer;
class Touch;
class GridEffectTarget;

inline constexpr int kNodeTagInvalid = -1;
inline constexpr unsigned kRepeatForever = 0xfffffffe;

class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Hierarchy.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    int getZOrder() const { return zOrder_; }
    uint64_t getOrderOfArrival() const { return arrival_; }

    // Geometry.
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float s);
    void setScale(float sx, float sy);
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    const Color3B& getColor() const { return color_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    void setUserData(void* d) { userData_ = d; }
    void* getUserData() const { return userData_; }

    // Transforms and spaces.
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(const Vec2& local) const { return nodeToWorldTransform().apply(local); }
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space.
    virtual Rect boundingBox() const;

    // Life cycle, called by the parent and the director.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and all descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // Timers.
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing. visit() draws this node and its children in z-order;
    // draw() draws the node itself with its node-to-world transform.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld) {}
    // A grid effect captures the node and its children and draws them over
    // a deformed mesh; set by the grid actions.
    void setGridEffect(GridEffectTarget* grid);
    GridEffectTarget* getGridEffect() const { return grid_; }

    // Re-sorts children by (z, arrival) when needed; called by visit.
    void sortAllChildren();

protected:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, size_t index, bool cleanup);
    void visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld, bool negativeZ);

    std::vector<Node*> children_;  // each child retained
    Node* parent_ = nullptr;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    int zOrder_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = kNodeTagInvalid;
    void* userData_ = nullptr;
    uint8_t opacity_ = 255;
    Color3B color_ = kWhite3B;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool reorderDirty_ = false;
    GridEffectTarget* grid_ = nullptr;  // retained
};

// Implemented by grid effects: draw the node through an off-screen texture
// and a mesh. Declared here so that Node can call it without knowing GL.
class GridEffectTarget : public Ref {
public:
    virtual bool isActive() const = 0;
    // Bind the capture target; drawing of the node and its children follows.
    virtual void beginCapture(Renderer& renderer, const Node& node) = 0;
    // Unbind and draw the captured picture over the deformed mesh.
    virtual void endCaptureAndDraw(Renderer& renderer, const Node& node, const AffineTransform& parentToWorld) = 0;
};

}  // namespace engine
