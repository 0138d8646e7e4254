// The frame's dispatch of fingers (PhaseLayer.h): one finger leads the
// phase's touch calls, a held tool hears only the finger that took it.
#include "engine/director/Director.h"
#include "phases/common/PhaseLayer.h"

using engine::TouchPhase;

// Finds the first tool that is out and has not yet had a finger. A tool already let go does not
// count, even while it is still out, so a later finger cannot pick it up again.
template <class LayerBase>
kit::HeldTool* PhaseLayer<LayerBase>::waitingTool() {
    for (kit::HeldTool& t : tools_)
        if (t.waitingForFinger()) return &t;
    return nullptr;
}

template <class LayerBase>
kit::HeldTool* PhaseLayer<LayerBase>::toolOfFinger(int touchId) {
    for (kit::HeldTool& t : tools_)
        if (t.boundTo(touchId)) return &t;
    return nullptr;
}

// Tools with slot 0 or below are passed over, because 0 is the answer for "nothing held".
template <class LayerBase>
int PhaseLayer<LayerBase>::heldSlot() const {
    for (const kit::HeldTool& t : tools_)
        if (t.bound() && t.slot() > 0) return t.slot();
    return 0;
}

// The touch goes from view to GL coordinates first; the layer's node space is then derived from
// the GL point.
template <class LayerBase>
engine::Vec2 PhaseLayer<LayerBase>::pointIn(kit::Space space, const engine::Touch* touch) const {
    const engine::Vec2 gl = engine::Director::instance().convertToGL(touch->getLocationInView());
    return space == kit::Space::Window ? gl : this->convertToNodeSpace(gl);
}

// During a delivery the point is worked out afresh from the touch, so it follows a layer that has
// moved since the delivery began. Outside one, the points stored by the last delivery are
// returned.
template <class LayerBase>
engine::Vec2 PhaseLayer<LayerBase>::fingerPoint(kit::Space space) const {
    if (delivering_) return pointIn(space, delivering_);
    return space == kit::Space::Window ? lastWindowPoint_ : lastLayerPoint_;
}

// The last points are left alone, so fingerPoint still answers after the finger has gone.
template <class LayerBase>
void PhaseLayer<LayerBase>::forgetLead() {
    lead_ = -1;
    leadTouch_ = nullptr;
}

// Hands one touch of the leading finger to the matching lead step. The touch, the cancel flag and
// the last points are set before the call, because moveHeldTool, endHeldTool and fingerPoint read
// them from inside it.
template <class LayerBase>
void PhaseLayer<LayerBase>::deliver(TouchPhase phase, engine::Touch* touch, engine::Event* event) {
    leadTouch_ = touch;
    delivering_ = touch;
    cancelling_ = phase == TouchPhase::Cancelled;
    lastWindowPoint_ = pointIn(kit::Space::Window, touch);
    lastLayerPoint_ = pointIn(kit::Space::Layer, touch);
    // The set is rebuilt with this touch alone, so a phase never sees other fingers in its lead
    // steps.
    leadSet_.clear();
    leadSet_.add(touch);
    switch (phase) {
        case TouchPhase::Began:
            leadTouchesBegan(leadSet_, event);
            break;
        case TouchPhase::Moved:
            leadTouchesMoved(leadSet_, event);
            break;
        case TouchPhase::Ended:
            leadTouchesEnded(leadSet_, event);
            break;
        case TouchPhase::Cancelled:
            leadTouchesCancelled(leadSet_, event);
            break;
    }
    // Cleared after the step, which makes moveHeldTool and endHeldTool do nothing when called
    // outside a delivery.
    delivering_ = nullptr;
    cancelling_ = false;
}

template <class LayerBase>
void PhaseLayer<LayerBase>::touchesBegan(const engine::TouchSet& touches, engine::Event* event) {
    for (engine::Touch* t : touches) {
        const int id = t->getId();
        // Example: finger 0 leads and finger 1 presses a tool's button. Finger 0 is delivered as
        // cancelled and loses any tool it held; finger 1 is then bound, becomes the lead and gets
        // its began step.
        if (kit::HeldTool* taken = waitingTool()) {
            // This finger pressed the tool's button: it holds the tool and
            // leads. A finger that led before lets go of what it did.
            if (lead_ != -1 && lead_ != id && leadTouch_) {
                // Kept in a local because the phase's cancel step may switch touch off, which
                // clears leadTouch_ through forgetLead.
                engine::Touch* old = leadTouch_;
                deliver(TouchPhase::Cancelled, old, event);
                if (kit::HeldTool* h = toolOfFinger(old->getId())) h->letGo();
            }
            // Bound before the began step is delivered, so that the phase already finds the tool
            // in this finger's hand.
            taken->bind(id);
            lead_ = id;
        } else if (lead_ == -1) {
            // With no tool waiting, the first finger down leads and later ones are ignored until
            // it is gone. They do not inherit the lead when it lifts; a new press is needed, or a
            // move while a tool is waiting.
            lead_ = id;
        }
        if (lead_ == id) deliver(TouchPhase::Began, t, event);
    }
}

template <class LayerBase>
void PhaseLayer<LayerBase>::touchesMoved(const engine::TouchSet& touches, engine::Event* event) {
    for (engine::Touch* t : touches) {
        const int id = t->getId();
        // A tool taken while the layer's touch was off never saw its
        // finger come down: the first finger that moves on it takes it.
        if (kit::HeldTool* taken = waitingTool(); taken && lead_ == -1) {
            // The phase gets no began step for this finger; its first call is the move delivered
            // below.
            taken->bind(id);
            lead_ = id;
        }
        if (lead_ == id) deliver(TouchPhase::Moved, t, event);
    }
}

template <class LayerBase>
void PhaseLayer<LayerBase>::touchesEnded(const engine::TouchSet& touches, engine::Event* event) {
    for (engine::Touch* t : touches) {
        const int id = t->getId();
        if (lead_ != id) continue;  // a free finger's lift ends nothing
        deliver(TouchPhase::Ended, t, event);
        // Let go only after the delivery, since endHeldTool must still find the tool by its
        // finger. If the phase already called endHeldTool, the tool is unbound and this finds
        // nothing.
        if (kit::HeldTool* h = toolOfFinger(id)) h->letGo();
        forgetLead();
    }
}

template <class LayerBase>
void PhaseLayer<LayerBase>::touchesCancelled(const engine::TouchSet& touches, engine::Event* event) {
    for (engine::Touch* t : touches) {
        const int id = t->getId();
        if (lead_ != id) continue;  // a free finger's cancel cancels only itself
        deliver(TouchPhase::Cancelled, t, event);
        // The same order as for a lift: the cancelled step needs the binding, and the lead is
        // given up last.
        if (kit::HeldTool* h = toolOfFinger(id)) h->letGo();
        forgetLead();
    }
}

// Switching touch off drops the lead and unbinds held tools without running their ended or
// cancelled steps. A lead left behind would keep every new finger from leading. Tools still
// waiting for a finger are not touched, so touchesMoved can bind them later.
template <class LayerBase>
void PhaseLayer<LayerBase>::setTouchEnabled(bool enabled) {
    LayerBase::setTouchEnabled(enabled);
    if (enabled) return;
    for (kit::HeldTool& t : tools_)
        if (t.bound()) t.letGo();
    forgetLead();
}

// For a phase's moved step to call. False comes only from the tool's own moved step and tells the
// phase to skip the rest of the event; with no delivery or no held tool the answer is true.
template <class LayerBase>
bool PhaseLayer<LayerBase>::moveHeldTool() {
    if (!delivering_) return true;
    const kit::HeldTool* held = toolOfFinger(delivering_->getId());
    return held ? held->moved(pointIn(held->space(), delivering_)) : true;
}

// For a phase's lift step to call. The flag set by deliver picks the cancelled or the ended step,
// so one call serves both. The tool is still bound while its step runs and is let go afterwards,
// so a second call in the same delivery does nothing.
template <class LayerBase>
void PhaseLayer<LayerBase>::endHeldTool() {
    if (!delivering_) return;
    kit::HeldTool* held = toolOfFinger(delivering_->getId());
    if (!held) return;
    const engine::Vec2 at = pointIn(held->space(), delivering_);
    if (cancelling_)
        held->cancelled(at);
    else
        held->ended(at);
    held->letGo();
}

// The default lead steps pass the touch on to the base layer. The qualified call matters: an
// unqualified touchesBegan would come back into the dispatch above.
template <class LayerBase>
void PhaseLayer<LayerBase>::leadTouchesBegan(const engine::TouchSet& touches, engine::Event* event) {
    LayerBase::touchesBegan(touches, event);
}
template <class LayerBase>
void PhaseLayer<LayerBase>::leadTouchesMoved(const engine::TouchSet& touches, engine::Event* event) {
    LayerBase::touchesMoved(touches, event);
}
template <class LayerBase>
void PhaseLayer<LayerBase>::leadTouchesEnded(const engine::TouchSet& touches, engine::Event* event) {
    LayerBase::touchesEnded(touches, event);
}
// XTLayer ends a cancelled touch like a lift that counts as no gesture; a
// plain-layer phase gets its lift.
template <class LayerBase>
void PhaseLayer<LayerBase>::leadTouchesCancelled(const engine::TouchSet& touches, engine::Event* event) {
    // On a plain layer a cancel goes through the lift step, but cancelling_ is still set, so
    // endHeldTool called there runs the tool's cancelled step.
    if constexpr (std::is_same_v<LayerBase, engine::Layer>)
        leadTouchesEnded(touches, event);
    else
        LayerBase::touchesCancelled(touches, event);
}

// The class itself is instantiated in PhaseLayer.cpp; these members are
// defined here, for both kinds of phase layer.
template kit::HeldTool* PhaseLayer<XTLayer>::waitingTool();
// These templates are defined in this source file, so other files can link to them only through
// the instantiations listed here. A member added above needs a line for each of the two bases.
template kit::HeldTool* PhaseLayer<XTLayer>::toolOfFinger(int);
template int PhaseLayer<XTLayer>::heldSlot() const;
template engine::Vec2 PhaseLayer<XTLayer>::pointIn(kit::Space, const engine::Touch*) const;
template engine::Vec2 PhaseLayer<XTLayer>::fingerPoint(kit::Space) const;
template void PhaseLayer<XTLayer>::forgetLead();
template void PhaseLayer<XTLayer>::deliver(TouchPhase, engine::Touch*, engine::Event*);
template void PhaseLayer<XTLayer>::touchesBegan(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<XTLayer>::touchesMoved(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<XTLayer>::touchesEnded(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<XTLayer>::touchesCancelled(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<XTLayer>::leadTouchesBegan(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<XTLayer>::leadTouchesMoved(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<XTLayer>::leadTouchesEnded(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<XTLayer>::leadTouchesCancelled(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<XTLayer>::setTouchEnabled(bool);
template bool PhaseLayer<XTLayer>::moveHeldTool();
template void PhaseLayer<XTLayer>::endHeldTool();
// The same list for plain layers; it has to stay in step with the one for XTLayer.
template kit::HeldTool* PhaseLayer<engine::Layer>::waitingTool();
template kit::HeldTool* PhaseLayer<engine::Layer>::toolOfFinger(int);
template int PhaseLayer<engine::Layer>::heldSlot() const;
template engine::Vec2 PhaseLayer<engine::Layer>::pointIn(kit::Space, const engine::Touch*) const;
template engine::Vec2 PhaseLayer<engine::Layer>::fingerPoint(kit::Space) const;
template void PhaseLayer<engine::Layer>::forgetLead();
template void PhaseLayer<engine::Layer>::deliver(TouchPhase, engine::Touch*, engine::Event*);
template void PhaseLayer<engine::Layer>::touchesBegan(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<engine::Layer>::touchesMoved(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<engine::Layer>::touchesEnded(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<engine::Layer>::touchesCancelled(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<engine::Layer>::leadTouchesBegan(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<engine::Layer>::leadTouchesMoved(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<engine::Layer>::leadTouchesEnded(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<engine::Layer>::leadTouchesCancelled(const engine::TouchSet&, engine::Event*);
template void PhaseLayer<engine::Layer>::setTouchEnabled(bool);
template bool PhaseLayer<engine::Layer>::moveHeldTool();
template void PhaseLayer<engine::Layer>::endHeldTool();
