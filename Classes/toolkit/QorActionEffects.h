#pragma once
// QorActionEffects: canned animations of one node: entering from off
// screen, leaving it, a pulse, a shake and a jelly wobble. All positions
// are taken at the moment of the call.
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

enum ActionEffects {
    EffectEnterFromTop = 0,
    EffectEnterFromBottom,
    EffectEnterFromLeft,
    EffectEnterFromRight,
    EffectExitToTop,
    EffectExitToBottom,
    EffectExitToLeft,
    EffectExitToRight,
    EffectPulse,
    EffectShake,
    EffectJelly,
};

struct QorActionEffects {
    // d: duration, t: delay before the effect; a value outside 0..10 does
    // nothing.
    static void QorEntryAction(engine::Sprite* node, float d, float t, int effect) { run(node, d, t, effect); }
    static void QorEntryAction(engine::Sprite* node, float d, int effect) { run(node, d, 0, effect); }
    static void QorEntryAction(engine::Sprite* node, int effect) { run(node, 0, 0, effect); }
    static void QorEntryAction(engine::MenuItem* node, float d, float t, int effect) { run(node, d, t, effect); }
    static void QorEntryAction(engine::MenuItem* node, float d, int effect) { run(node, d, 0, effect); }
    static void QorEntryAction(engine::MenuItem* node, int effect) { run(node, 0, 0, effect); }
    static void QorEntryAction(engine::Menu* node, float d, float t, int effect) { run(node, d, t, effect); }
    static void QorEntryAction(engine::Menu* node, float d, int effect) { run(node, d, 0, effect); }
    static void QorEntryAction(engine::Menu* node, int effect) { run(node, 0, 0, effect); }

private:
    static void run(engine::Node* node, float d, float t, int effect);
};
