#pragma once
// Runs the actions of every node. A node with running actions is retained
// until its last action ends or is removed. Actions may be added or removed
// (on any node) from inside an action's update; removals take effect
// without disturbing the iteration, additions run from the next frame.
// A removed action is stopped (Action::stop), so a composite action that
// a callback stopped half-way through its step does nothing more.
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    // Frees the elements kept for reuse (after removeAllActions, when the
    // director starts afresh): what follows costs what it would in a new
    // process, whatever ran before.
    void freePool();
    void removeAllActionsFromTarget(const Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    // One frame of `dt` seconds.
    void update(double dt);

private:
    struct Element {
        Node* target = nullptr;        // retained
        std::vector<Action*> actions;  // retained; nullptr marks a removed slot
        bool paused = false;
        bool dead = false;  // all actions removed; reclaimed after the update
        // Actions added during update number `updateSerial` start at index
        // `firstAdded`: they are not stepped before the next frame.
        unsigned updateSerial = 0;
        std::size_t firstAdded = 0;
    };
    Element* find(const Node* target) const;
    void clearSlot(Element& e, std::size_t i);
    void reclaim();

    std::vector<Element*> elements_;
    std::unordered_map<const Node*, Element*> byTarget_;
    std::vector<Element*> pool_;
    std::vector<Node*> releasing_;
    unsigned updateSerial_ = 0;
    bool updating_ = false;
    bool reclaiming_ = false;
    bool needsReclaim_ = false;
};

}  // namespace engine
