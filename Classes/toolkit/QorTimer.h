/*
 * Passes scheduling, pausing and update calls straight to the node given as the first argument.
 * Nothing is stored here, and the node is used without a check, so it must not be null.
 */
#pragma once
// QorTimer: the scheduler entries of one node.
#include "engine/scene/Node.h"

struct QorTimer {
    static void QorSchedule(engine::Node* node, engine::SEL_SCHEDULE selector) { node->schedule(selector); }
    static void QorSchedule(engine::Node* node, engine::SEL_SCHEDULE selector, float interval) {
        node->schedule(selector, interval);
    }
    static void QorSchedule(engine::Node* node, engine::SEL_SCHEDULE selector, float interval, unsigned repeat,
                            float delay) {
        node->schedule(selector, interval, repeat, delay);
    }
    static void QorScheduleOnce(engine::Node* node, engine::SEL_SCHEDULE selector, float delay) {
        node->scheduleOnce(selector, delay);
    }
    // The selector is the only key besides the node, so pass the one that was scheduled.
    static void QorUnschedule(engine::Node* node, engine::SEL_SCHEDULE selector) { node->unschedule(selector); }
    static void QorUnscheduleAllSelectors(engine::Node* node) { node->unscheduleAllSelectors(); }
    static void QorPauseSchedulerAndActions(engine::Node* node) { node->pauseSchedulerAndActions(); }
    static void QorResumeSchedulerAndActions(engine::Node* node) { node->resumeSchedulerAndActions(); }
    static void QorScheduleUpdate(engine::Node* node) { node->scheduleUpdate(); }
    static void QorUnscheduleUpdate(engine::Node* node) { node->unscheduleUpdate(); }
    // Calls the node's update directly, with seconds as the elapsed time, instead of waiting for
    // the scheduler.
    static void QorUpdate(engine::Node* node, float seconds) { node->update(seconds); }
};
