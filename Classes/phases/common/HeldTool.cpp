/*
 * Carries out a held tool's effects on its nodes and sounds: placing it at the finger, sending it
 * home and running its loops. setUp must come first, since the other node methods read the nodes
 * and places it stores. A missing picture, probe or icon is skipped.
 */
#include "phases/common/HeldTool.h"

#include "engine/scene/Node.h"
#include "toolkit/QorActions.h"
#include "toolkit/QorSound.h"

namespace kit {

namespace {
constexpr float kRestAfterGlide = 0.5f;
}  // namespace

void HeldTool::setUp(int slot, const ToolNodes& nodes, const ToolPlaces& places) {
    slot_ = slot;
    nodes_ = nodes;
    places_ = places;
    // A side of 0 or less leaves the probe at its own size.
    if (places.probeSide > 0) sizeProbe(nodes.probe, places.probeSide);
}

engine::Rect HeldTool::hitBox() const {
    if (nodes_.probe) return nodes_.probe->boundingBox();
    if (nodes_.picture) return nodes_.picture->boundingBox();
    return {};
}

void HeldTool::place(engine::Vec2 at) const {
    if (nodes_.picture) nodes_.picture->setPosition(offsetFrom(at, places_.picture));
    if (nodes_.probe) {
        nodes_.probe->setVisible(false);
        nodes_.probe->setPosition(offsetFrom(at, places_.probe));
    }
}

void HeldTool::goHome(float seconds, bool stopPicture) const {
    if (engine::Node* picture = nodes_.picture) {
        if (stopPicture) picture->stopAllActions();
        const engine::Vec2 back = toPoints(places_.returnTo);
        // The closing delay keeps the sequence running for 0.5 s after the picture has arrived;
        // nullptr ends the argument list.
        picture->runAction(QorSequence::applySequence(QorMoveTo::applyMove(seconds, back.x, back.y),
                                                      QorDelayTime::applyDelayTime(kRestAfterGlide), nullptr));
    }
    park(nodes_.probe);
    sendIconOut();
}

void HeldTool::sendIconOut() const {
    engine::Node* icon = nodes_.icon;
    if (!icon) return;
    // An earlier move still running would pull the icon against the new one.
    icon->stopAllActions();
    const engine::Vec2 out = toPoints(places_.iconOut);
    icon->runAction(QorMoveTo::applyMove(places_.iconOutTime, out.x, out.y));
}

unsigned HeldTool::loopSound(const std::string& file) {
    const unsigned id = QorSound::playEffect(file, true);
    keepSound(id);
    return id;
}

void HeldTool::pauseSounds() const {
    // The ids are kept, so stopSounds can still end the paused loops.
    for (unsigned id : sounds_) QorSound::pauseEffect(id);
}

void HeldTool::stopSounds() {
    for (unsigned id : sounds_) QorSound::stopEffect(id);
    sounds_.clear();
}

}  // namespace kit
