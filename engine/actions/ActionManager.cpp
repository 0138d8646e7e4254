/*
 * Keeps one element per node, holding that node's actions in the order they were added, and steps
 * them once per update(). Removal happens in two stages: clearSlot() stops an action and leaves a
 * null in its place, then reclaim() drops the nulls, releases nodes without actions and puts their
 * elements in a pool for reuse. During an update the second stage waits until the loop is over, so
 * indices and element pointers stay valid while actions add and remove others.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
    reclaim();
    // reclaim() moves emptied elements into the pool, so the pool is deleted last.
    for (Element* e : pool_) delete e;
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        if (!pool_.empty()) {
            e = pool_.back();
            pool_.pop_back();
        } else {
            e = new Element();
        }
        e->target = target;
        e->paused = paused;
        e->dead = false;
        target->retain();
        elements_.push_back(e);
        byTarget_[target] = e;
    }
    // An element emptied earlier in this update is still in the list and is used again. An
    // existing element also keeps its own paused state: the `paused` argument counts only when the
    // element is set up.
    e->dead = false;
    // Only the first addition of an update records the boundary. With 3 slots in use, two
    // additions both leave firstAdded at 3, so neither is stepped in this update.
    if (updating_ && e->updateSerial != updateSerial_) {
        e->updateSerial = updateSerial_;
        e->firstAdded = e->actions.size();
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::clearSlot(Element& e, size_t i) {
    Action* a = e.actions[i];
    if (!a) return;
    // The slot is emptied before stop() and release(), because either may lead back here and must
    // not find the action a second time. The vector keeps its size, so update() can go on by
    // index.
    e.actions[i] = nullptr;
    if (a->getTarget()) a->stop();  // not yet stopped
    a->release();
    needsReclaim_ = true;
}

void ActionManager::freePool() {
    if (updating_) return;
    for (Element* e : pool_) delete e;
    pool_.clear();
    pool_.shrink_to_fit();
}

void ActionManager::removeAllActions() {
    for (Element* e : elements_) {
        for (size_t i = 0; i < e->actions.size(); ++i) clearSlot(*e, i);
        // Makes a running update() leave this element at once, even between two of its actions.
        e->dead = true;
    }
    if (!updating_) reclaim();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) clearSlot(*e, i);
    e->dead = true;
    if (!updating_) reclaim();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // Uses the original target because stop() clears the current one and setTarget() can change
    // it.
    Element* e = find(action->getOriginalTarget());
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] == action) {
            clearSlot(*e, i);
            break;
        }
    if (!updating_) reclaim();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            clearSlot(*e, i);
            break;
        }
    if (!updating_) reclaim();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    // Counts the slots that are not null, so actions of a paused node are included.
    return static_cast<unsigned>(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a; }));
}

void ActionManager::pauseTarget(const Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(double dt) {
    updating_ = true;
    ++updateSerial_;
    // Elements and actions added during the update are stepped from the
    // next frame.
    size_t count = elements_.size();
    for (size_t ei = 0; ei < count; ++ei) {
        Element* e = elements_[ei];
        if (e->paused || e->dead) continue;
        // Slots from firstAdded on were filled during this update, by an action of this node or of
        // an earlier one, and wait for the next frame.
        size_t n = e->updateSerial == updateSerial_ ? e->firstAdded : e->actions.size();
        for (size_t i = 0; i < n && !e->dead; ++i) {
            Action* a = e->actions[i];
            if (!a) continue;
            a->retain();  // the action may be removed by its own step
            a->step(dt);
            // The step may have removed the action, which empties the slot; it has then been
            // stopped and released already. The slot is read again by index because an addition
            // can reallocate the vector.
            if (e->actions[i] == a && a->isDone()) clearSlot(*e, i);  // stops it
            a->release();
        }
    }
    updating_ = false;
    reclaim();
}

void ActionManager::reclaim() {
    // Releasing a target can destroy it and, with it, other nodes that had
    // actions; their removals only mark elements, collected by the next pass.
    if (reclaiming_) return;
    reclaiming_ = true;
    while (needsReclaim_) {
        // Cleared before the pass, so that removals caused by the releases below set it again and
        // bring another pass.
        needsReclaim_ = false;
        // One pass that keeps the living elements in order: many actions
        // ending in the same frame cost what one does, not one shift each.
        size_t kept = 0;
        for (Element* e : elements_) {
            std::erase(e->actions, nullptr);
            e->dead = false;
            if (e->actions.empty()) {
                // The map entry goes before the node is released, since the node may be destroyed
                // and its address used again.
                byTarget_.erase(e->target);
                releasing_.push_back(e->target);
                e->target = nullptr;
                pool_.push_back(e);
            } else {
                // Living elements move down over the gaps: of A, B, C with B empty, A and C remain
                // and `kept` ends at 2.
                elements_[kept++] = e;
            }
        }
        elements_.resize(kept);
        // Releases wait until the lists are consistent again, because a node's destruction can
        // call back into the manager.
        for (size_t i = 0; i < releasing_.size(); ++i) releasing_[i]->release();
        releasing_.clear();
    }
    reclaiming_ = false;
}

}  // namespace engine
